/*
 * Reads and writes how entities are drawn in the host: text and label settings, draw flags, circle
 * highlight, track history, colours, alias and alpha volume. Most calls go through three helpers:
 * one reads an int, one writes without a status, and one passes a settings object. Calls whose
 * result slot lies elsewhere build their request directly. Nothing is cached, so each getter asks
 * the host again.
 */
#include "pluginapi/PIORVANEEntityDisplay.h"

#include <utility>
#include <vector>

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

/// The selectors of the codes that have one getter and one setter (text and label settings, label visibility, alias).
enum GetSetSelector : int32_t
{
  GET_VALUE = 0,
  SET_VALUE = 1
};

// Setting is 0 and getting is 1 here, the reverse of GetSetSelector, so the two enumerations must
// not be swapped.
enum PrefsDrawSelector : int32_t
{
  SET_DRAW_FLAG = 0,
  GET_DRAW_FLAG = 1,
  ACCEPTS_PROJECTOR = 2
};

enum CircleSelector : int32_t
{
  SET_CIRCLE = 0,
  GET_CIRCLE_ENABLED = 1,
  GET_CIRCLE_COLOR = 2
};

enum TrackSelector : int32_t
{
  SET_TRACK_HISTORY = 0,
  GET_TRACK_HISTORY = 1,
  SET_TRACK_COLOR = 2,
  GET_TRACK_COLOR = 3,
  GET_USE_TRACK_COLOR = 4
};

enum OverrideColorSelector : int32_t
{
  SET_OVERRIDE_COLOR = 0,
  GET_OVERRIDE_COLOR = 1,
  GET_USE_OVERRIDE_COLOR = 2
};

/// A getter of one entity value: ints [selector, preset 0], answered in ints[1].
int32_t entityValue(PIServerFunctions_t code, int32_t selector, DOVeri::UniqueID_t& entityId)
{
  // The reference binds to the calling function's own by-value parameter, so the address sent
  // stays valid until that function returns.
  return CatchAllRequest(code).ints({selector, 0}).pointers({&entityId}).send().ints[1];
}

/// A setter without a status: the ints as given, then the entity.
void setEntityValue(PIServerFunctions_t code, std::vector<int32_t> ints, DOVeri::UniqueID_t& entityId)
{
  // Nothing is read back, so the ints need no preset and the arguments start at ints[1].
  CatchAllRequest(code).ints(std::move(ints)).pointers({&entityId}).send();
}

/// Reads or writes a settings object of the entity: ints [selector, preset 1, extra...], status in ints[1].
int settingsRequest(PIServerFunctions_t code, std::vector<int32_t> ints, DOVeri::UniqueID_t& entityId,
                    const PI_DATA_BASE_CLASS* settings)
{
  // The host only reads the settings of a setter; the record's pointers are untyped.
  void* object = const_cast<PI_DATA_BASE_CLASS*>(settings);
  // The caller must supply the preset at ints[1]; a list with the selector alone would leave no
  // status slot to read.
  return CatchAllRequest(code).ints(std::move(ints)).pointers({&entityId, object}).send().ints[1];
}

}

int getTextSettings(DOVeri::UniqueID_t entityId, PISimTextSettings* settings)
{
  // The settings object is the output here: the host fills it through the untyped pointer,
  // although the helper takes it as const.
  return settingsRequest(PI_SERVERFUNC_ORVANE_TEXTSETTINGS, {GET_VALUE, 1}, entityId, settings);
}

int setTextSettings(DOVeri::UniqueID_t entityId, const PISimTextSettings* settings, bool forceChange)
{
  // The bool becomes 0 or 1 at ints[2], after the status slot.
  return settingsRequest(PI_SERVERFUNC_ORVANE_TEXTSETTINGS, {SET_VALUE, 1, forceChange}, entityId, settings);
}

int getLabelSettings(DOVeri::UniqueID_t entityId, PISimLabelSettings* settings)
{
  return settingsRequest(PI_SERVERFUNC_ORVANE_LABELSETTINGS, {GET_VALUE, 1}, entityId, settings);
}

int setLabelSettings(DOVeri::UniqueID_t entityId, const PISimLabelSettings* settings, bool forceChange)
{
  return settingsRequest(PI_SERVERFUNC_ORVANE_LABELSETTINGS, {SET_VALUE, 1, forceChange}, entityId, settings);
}

bool getLabelVisibility(DOVeri::UniqueID_t entityId)
{
  return entityValue(PI_SERVERFUNC_ORVANE_TEXTVISIBILITY, GET_VALUE, entityId) != 0;
}

void setLabelVisibility(DOVeri::UniqueID_t entityId, bool nowVisible, bool forceChange)
{
  // Visibility is at ints[1] and forceChange at ints[2]; there is no status slot between them and
  // the selector.
  setEntityValue(PI_SERVERFUNC_ORVANE_TEXTVISIBILITY, {SET_VALUE, nowVisible, forceChange}, entityId);
}

void setPrefDrawFlag(DOVeri::UniqueID_t entityId, bool drawIt, bool forceChange)
{
  setEntityValue(PI_SERVERFUNC_ORVANE_PREFSDRAW, {SET_DRAW_FLAG, drawIt, forceChange}, entityId);
}

bool getPrefDrawFlag(DOVeri::UniqueID_t entityId)
{
  return entityValue(PI_SERVERFUNC_ORVANE_PREFSDRAW, GET_DRAW_FLAG, entityId) != 0;
}

int setEntityAcceptsProjector(DOVeri::UniqueID_t entityId, DOVeri::UniqueID_t projectorId, bool drawOnTop)
{
  const int32_t status = CatchAllRequest(PI_SERVERFUNC_ORVANE_PREFSDRAW)
                           .ints({ACCEPTS_PROJECTOR, 1, drawOnTop})
                           .pointers({&entityId, &projectorId})
                           .send()
                           .ints[1];
  // Any nonzero status is folded to 1, so a status of 7 or -1 returns 1 and just 0 returns 0. An
  // unanswered request keeps its preset and also returns 1.
  return status != 0 ? 1 : 0;
}

int setPlatformAcceptsProjector(DOVeri::UniqueID_t platformId, DOVeri::UniqueID_t projectorId, bool drawOnTop)
{
  // Sends the same request as for any entity; nothing here checks that the identifier names a
  // platform.
  return setEntityAcceptsProjector(platformId, projectorId, drawOnTop);
}

int setCircleHighlight(DOVeri::UniqueID_t platformId, bool enable, PIColor_t color, bool forceChange)
{
  // The result slot comes last: the ints are [0, enable, colour, force, 1] and the status is read
  // from ints[4]. Adding an argument before it would shift the slot, and the index must move with
  // it.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT)
    .ints({SET_CIRCLE, enable, toInt(color), forceChange, 1})
    .pointers({&platformId})
    .send()
    .ints[4];
}

bool getCircleHighlightEnabled(DOVeri::UniqueID_t platformId)
{
  return entityValue(PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, GET_CIRCLE_ENABLED, platformId) != 0;
}

PIColor_t getCircleHighlightColor(DOVeri::UniqueID_t platformId)
{
  // The colour crosses as a signed int with the same bits: 0xFF0000FF travels as -16776961 and
  // fromInt restores it. Unanswered, the preset gives colour 0.
  return fromInt(entityValue(PI_SERVERFUNC_ORVANE_CIRCLEHIGHLIGHT, GET_CIRCLE_COLOR, platformId));
}

void setTrackHistory(DOVeri::UniqueID_t platform, int trackHist)
{
  setEntityValue(PI_SERVERFUNC_ORVANE_TRACKHISTORY, {SET_TRACK_HISTORY, trackHist}, platform);
}

int getTrackHistory(DOVeri::UniqueID_t platform)
{
  // An unanswered request returns 0, which the caller cannot tell from a real value of 0.
  return entityValue(PI_SERVERFUNC_ORVANE_TRACKHISTORY, GET_TRACK_HISTORY, platform);
}

void setTrackOverrideColor(DOVeri::UniqueID_t id, PIColor_t color, bool useOverride)
{
  // Colour and use flag are sent together, so changing one means passing the current value of the
  // other as well.
  setEntityValue(PI_SERVERFUNC_ORVANE_TRACKHISTORY, {SET_TRACK_COLOR, toInt(color), useOverride}, id);
}

PIColor_t getTrackOverrideColor(DOVeri::UniqueID_t id)
{
  return fromInt(entityValue(PI_SERVERFUNC_ORVANE_TRACKHISTORY, GET_TRACK_COLOR, id));
}

bool getUseTrackOverrideColor(DOVeri::UniqueID_t id)
{
  return entityValue(PI_SERVERFUNC_ORVANE_TRACKHISTORY, GET_USE_TRACK_COLOR, id) != 0;
}

void setOverrideColor(DOVeri::UniqueID_t entityId, PIColor_t color, bool useOverride)
{
  // Same layout as the track colour setter but under another code and with selector 0, so the two
  // overrides are separate requests.
  setEntityValue(PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, {SET_OVERRIDE_COLOR, toInt(color), useOverride}, entityId);
}

PIColor_t getOverrideColor(DOVeri::UniqueID_t entityId)
{
  return fromInt(entityValue(PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, GET_OVERRIDE_COLOR, entityId));
}

bool getUseOverrideColor(DOVeri::UniqueID_t entityId)
{
  return entityValue(PI_SERVERFUNC_ORVANE_OVERRIDECOLOR, GET_USE_OVERRIDE_COLOR, entityId) != 0;
}

bool getUseAlias(DOVeri::UniqueID_t entityId)
{
  return entityValue(PI_SERVERFUNC_ORVANE_ALIAS, GET_VALUE, entityId) != 0;
}

int setUseAlias(DOVeri::UniqueID_t entityId, bool useAlias)
{
  // The new value takes ints[1], which pushes the status slot to ints[2]; reading ints[1] would
  // just return the argument.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ALIAS).ints({SET_VALUE, useAlias, 1}).pointers({&entityId}).send().ints[2];
}

bool getAlphaVolume(DOVeri::UniqueID_t platformId)
{
  // The answer comes through this variable's address rather than a list slot. Starting at 0 makes
  // an unanswered request return false.
  int32_t drawn = 0;
  // This code carries no selector, so the ints list is left out altogether.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_GETALPHAVOLUME).pointers({&platformId, &drawn}).send();
  return drawn != 0;
}

void setAlphaVolume(DOVeri::UniqueID_t platformId, bool newValue)
{
  // Without a selector the flag itself is ints[0]; putting one in front would make it be taken for
  // the value.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_SETALPHAVOLUME).ints({newValue}).pointers({&platformId}).send();
}

}
