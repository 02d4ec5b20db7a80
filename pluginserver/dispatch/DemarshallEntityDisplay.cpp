// The handlers of the application calls that change how one entity is drawn:
// alias use, preferences, alpha volume, text and label settings, label
// visibility, drawing flags, highlight circle, track history, override
// colours and track style. The entity travels as the address of the caller's
// 64-bit id in pointers[0]; a null address fails the call.

#include "pluginserver/dispatch/Demarshall.h"

#include <istream>
#include <ostream>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

// Reads or sets whether one entity uses its alias. It shows the pattern of the handlers below that
// have several operations: catchAll_ yields the record, selector_ picks the operation, and
// require_ then checks the counts for that operation before its slots are touched. An unknown
// selector throws under the handler's own name.
void* Demarshall::orvaneAlias(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneAlias");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "orvaneAlias.getUseAlias");
    r.ints[1] = api_->getUseAlias(at_<uint64_t>(r.pointers[0], "orvaneAlias.getUseAlias")) ? 1 : 0;
    break;
  case 1:
    require_(r, 3, 0, 1, 0, "orvaneAlias.setUseAlias");
    // The new setting occupies ints[1], so the result moves to ints[2] and three ints are
    // required.
    r.ints[2] = api_->setUseAlias(at_<uint64_t>(r.pointers[0], "orvaneAlias.setUseAlias"), r.ints[1] != 0);
    break;
  default:
    throw InvalidParameters("orvaneAlias");
  }
  return nullptr;
}

// Gets and sets single preferences, lists them, and saves or loads them through streams. Its
// operations fail under their bare names, such as getPreference, without the handler prefix that
// the other handlers with a selector use.
void* Demarshall::orvanePreferences(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvanePreferences");
  auto& p = r.pointers;
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "getPreference";
    require_(r, 2, 0, 2, 1, name);
    // Read in a separate statement so that the id address is checked before the output address.
    // Inside one argument list the order would be left to the compiler.
    const uint64_t id = at_<uint64_t>(p[0], name);
    r.ints[1] = api_->getPreference(id, r.strings[0], &at_<std::string>(p[1], name));
    break;
  }
  case 1:
    require_(r, 2, 0, 1, 2, "setPreference");
    r.ints[1] = api_->setPreference(at_<uint64_t>(p[0], "setPreference"), r.strings[0], r.strings[1]);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "savePreferencesStream");
    // No entity is involved, so pointers[0] is the stream itself. The caller must have converted
    // its object to std::ostream* before it became a void pointer: in a std::stringstream, for
    // instance, the ostream part need not lie at the start of the object, and the wrong address
    // would be used.
    r.ints[1] = api_->savePreferencesStream(at_<std::ostream>(p[0], "savePreferencesStream"));
    break;
  case 3:
    require_(r, 2, 0, 1, 0, "loadPreferencesStream");
    // The same rule holds for input: the address must be that of the std::istream part of the
    // caller's stream.
    r.ints[1] = api_->loadPreferencesStream(at_<std::istream>(p[0], "loadPreferencesStream"));
    break;
  case 4:
  {
    const char* name = "saveEntityPreferencesStream";
    require_(r, 2, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(p[0], name);
    // With an entity involved, the id takes pointers[0] and the stream moves to pointers[1].
    r.ints[1] = api_->saveEntityPreferencesStream(id, at_<std::ostream>(p[1], name));
    break;
  }
  case 5:
  {
    const char* name = "loadEntityPreferencesStream";
    require_(r, 2, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(p[0], name);
    r.ints[1] = api_->loadEntityPreferencesStream(id, at_<std::istream>(p[1], name));
    break;
  }
  case 6:
  {
    const char* name = "getPreferenceList";
    require_(r, 3, 0, 1, 0, name);
    // Selects by object type and not by entity, so pointers[0] is the list to fill. The type comes
    // from ints[2] because ints[1] is kept for the result.
    r.ints[1] = api_->getPreferenceList(DOVeri::PIScenarioObjectType_t(r.ints[2]),
                                        at_<std::vector<PIORVANE::PISetPreferenceEntry>>(p[0], name));
    break;
  }
  default:
    throw InvalidParameters("orvanePreferences");
  }
  return nullptr;
}

// Has one fixed operation and no selector, so no ints are required. The answer leaves through an
// int32_t whose address the caller puts in pointers[1].
void* Demarshall::orvaneGetAlphaVolume(PluginClientData*, void* record)
{
  const char* name = "orvaneGetAlphaVolume";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  // The record is checked while it is still a pointer, and nothing in it is read until the check
  // has passed.
  if (!validCatchAll_(r, 0, 0, 2, 0))
    throw InvalidParameters(name);
  const uint64_t id = at_<uint64_t>(r->pointers[0], name);
  // Both addresses are resolved before the query, so a bad output address fails the call without
  // the query being made.
  int32_t& on = at_<int32_t>(r->pointers[1], name);
  on = api_->getAlphaVolume(id) ? 1 : 0;
  return nullptr;
}

// The counterpart of the handler above. As there is no selector, ints[0] is the flag itself, and
// no result is written back.
void* Demarshall::orvaneSetAlphaVolume(PluginClientData*, void* record)
{
  const char* name = "orvaneSetAlphaVolume";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 1, 0, 1, 0))
    throw InvalidParameters(name);
  api_->setAlphaVolume(at_<uint64_t>(r->pointers[0], name), r->ints[0] != 0);
  return nullptr;
}

void* Demarshall::orvaneTextSettings(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneTextSettings");
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneTextSettings.getTextSettings";
    require_(r, 2, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(r.pointers[0], name);
    // The settings are filled in directly in the caller's object, whose layout must match the
    // server's. The int result is separate, in ints[1].
    r.ints[1] = api_->getTextSettings(id, &at_<PIORVANE::PISimTextSettings>(r.pointers[1], name));
    break;
  }
  case 1:
  {
    const char* name = "orvaneTextSettings.setTextSettings";
    require_(r, 3, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(r.pointers[0], name);
    // The flag is in ints[2], so ints[1] can stay the result slot, just as in the getter. Compare
    // the alias setter, where the input comes first and the result after it.
    r.ints[1] = api_->setTextSettings(id, &at_<PIORVANE::PISimTextSettings>(r.pointers[1], name), r.ints[2] != 0);
    break;
  }
  default:
    throw InvalidParameters("orvaneTextSettings");
  }
  return nullptr;
}

// Follows the same two operations and slot layout as the text settings, with the label structure
// in pointers[1].
void* Demarshall::orvaneLabelSettings(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneLabelSettings");
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneLabelSettings.getLabelSettings";
    require_(r, 2, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(r.pointers[0], name);
    r.ints[1] = api_->getLabelSettings(id, &at_<PIORVANE::PISimLabelSettings>(r.pointers[1], name));
    break;
  }
  case 1:
  {
    const char* name = "orvaneLabelSettings.setLabelSettings";
    require_(r, 3, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(r.pointers[0], name);
    r.ints[1] = api_->setLabelSettings(id, &at_<PIORVANE::PISimLabelSettings>(r.pointers[1], name), r.ints[2] != 0);
    break;
  }
  default:
    throw InvalidParameters("orvaneLabelSettings");
  }
  return nullptr;
}

void* Demarshall::orvaneTextVisibility(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneTextVisibility");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "orvaneTextVisibility.getLabelVisibility");
    r.ints[1] =
      api_->getLabelVisibility(at_<uint64_t>(r.pointers[0], "orvaneTextVisibility.getLabelVisibility")) ? 1 : 0;
    break;
  case 1:
    require_(r, 3, 0, 1, 0, "orvaneTextVisibility.setLabelVisibility");
    // Takes two independent flags in ints[1] and ints[2]. Nothing is written back, so the caller
    // learns of a failure only if the call throws.
    api_->setLabelVisibility(at_<uint64_t>(r.pointers[0], "orvaneTextVisibility.setLabelVisibility"), r.ints[1] != 0,
                             r.ints[2] != 0);
    break;
  default:
    throw InvalidParameters("orvaneTextVisibility");
  }
  return nullptr;
}

// Note that selector 0 sets and selector 1 reads, the reverse of the alias, text and label
// handlers.
void* Demarshall::orvanePrefsDraw(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvanePrefsDraw");
  switch (selector_(r))
  {
  case 0:
    require_(r, 3, 0, 1, 0, "orvanePrefsDraw.setPrefDrawFlag");
    api_->setPrefDrawFlag(at_<uint64_t>(r.pointers[0], "orvanePrefsDraw.setPrefDrawFlag"), r.ints[1] != 0,
                          r.ints[2] != 0);
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvanePrefsDraw.getPrefDrawFlag");
    r.ints[1] = api_->getPrefDrawFlag(at_<uint64_t>(r.pointers[0], "orvanePrefsDraw.getPrefDrawFlag")) ? 1 : 0;
    break;
  case 2:
  {
    const char* name = "orvanePrefsDraw.setEntityAcceptsProjector";
    require_(r, 3, 0, 2, 0, name);
    const uint64_t id = at_<uint64_t>(r.pointers[0], name);
    // Two ids are needed here, each behind its own address: the entity in pointers[0] and the
    // projector in pointers[1]. The entity's address is checked first.
    r.ints[1] = api_->setEntityAcceptsProjector(id, at_<uint64_t>(r.pointers[1], name), r.ints[2] != 0);
    break;
  }
  default:
    throw InvalidParameters("orvanePrefsDraw");
  }
  return nullptr;
}

void* Demarshall::orvaneCircleHighlight(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneCircleHighlight");
  switch (selector_(r))
  {
  case 0:
    require_(r, 5, 0, 1, 0, "orvaneCircleHighlight.setCircleHighlight");
    // Three inputs fill ints[1] to ints[3], which pushes the result to ints[4] and makes this the
    // only operation here that requires five ints.
    r.ints[4] = api_->setCircleHighlight(at_<uint64_t>(r.pointers[0], "orvaneCircleHighlight.setCircleHighlight"),
                                         r.ints[1] != 0, uint32_t(r.ints[2]), r.ints[3] != 0);
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneCircleHighlight.getCircleHighlightEnabled");
    r.ints[1] = api_->getCircleHighlightEnabled(
                  at_<uint64_t>(r.pointers[0], "orvaneCircleHighlight.getCircleHighlightEnabled")) ? 1 : 0;
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneCircleHighlight.getCircleHighlightColor");
    // Colours are unsigned 32-bit values carried in signed ints with the same bits. 4278190335
    // (0xFF0000FF) arrives at the caller as -16776961, and casting that back to uint32_t gives the
    // original number, so a negative value is not an error code.
    r.ints[1] = int32_t(
      api_->getCircleHighlightColor(at_<uint64_t>(r.pointers[0], "orvaneCircleHighlight.getCircleHighlightColor")));
    break;
  default:
    throw InvalidParameters("orvaneCircleHighlight");
  }
  return nullptr;
}

void* Demarshall::orvaneTrackHistory(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneTrackHistory");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "orvaneTrackHistory.setTrackHistory");
    // The history value is passed on as a number, so it is not reduced to 0 or 1 as the flags are.
    api_->setTrackHistory(at_<uint64_t>(r.pointers[0], "orvaneTrackHistory.setTrackHistory"), r.ints[1]);
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneTrackHistory.getTrackHistory");
    r.ints[1] = api_->getTrackHistory(at_<uint64_t>(r.pointers[0], "orvaneTrackHistory.getTrackHistory"));
    break;
  case 2:
    require_(r, 3, 0, 1, 0, "orvaneTrackHistory.setTrackOverrideColor");
    // Colour and use flag are set together in one call, but they are read back by two separate
    // operations, selectors 3 and 4.
    api_->setTrackOverrideColor(at_<uint64_t>(r.pointers[0], "orvaneTrackHistory.setTrackOverrideColor"),
                                uint32_t(r.ints[1]), r.ints[2] != 0);
    break;
  case 3:
    require_(r, 2, 0, 1, 0, "orvaneTrackHistory.getTrackOverrideColor");
    r.ints[1] =
      int32_t(api_->getTrackOverrideColor(at_<uint64_t>(r.pointers[0], "orvaneTrackHistory.getTrackOverrideColor")));
    break;
  case 4:
    require_(r, 2, 0, 1, 0, "orvaneTrackHistory.getUseTrackOverrideColor");
    r.ints[1] = api_->getUseTrackOverrideColor(
                  at_<uint64_t>(r.pointers[0], "orvaneTrackHistory.getUseTrackOverrideColor")) ? 1 : 0;
    break;
  default:
    throw InvalidParameters("orvaneTrackHistory");
  }
  return nullptr;
}

// Mirrors the track colour operations for the entity's own override colour, with the selectors
// starting at 0.
void* Demarshall::orvaneOverrideColor(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneOverrideColor");
  switch (selector_(r))
  {
  case 0:
    require_(r, 3, 0, 1, 0, "orvaneOverrideColor.setOverrideColor");
    api_->setOverrideColor(at_<uint64_t>(r.pointers[0], "orvaneOverrideColor.setOverrideColor"), uint32_t(r.ints[1]),
                           r.ints[2] != 0);
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneOverrideColor.getOverrideColor");
    r.ints[1] = int32_t(api_->getOverrideColor(at_<uint64_t>(r.pointers[0], "orvaneOverrideColor.getOverrideColor")));
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneOverrideColor.getUseOverrideColor");
    r.ints[1] =
      api_->getUseOverrideColor(at_<uint64_t>(r.pointers[0], "orvaneOverrideColor.getUseOverrideColor")) ? 1 : 0;
    break;
  default:
    throw InvalidParameters("orvaneOverrideColor");
  }
  return nullptr;
}

void* Demarshall::orvaneTrackStyle(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneTrackStyle");
  // Only selector 0 exists, so a plain test replaces the switch. Anything else fails before the
  // counts are checked.
  if (selector_(r) != 0)
    throw InvalidParameters("orvaneTrackStyle");
  const char* name = "orvaneTrackStyle.setPlatformTrackDrawMode";
  require_(r, 3, 0, 1, 0, name);
  // The style is the input in ints[1], so the result goes to ints[2] and leaves the caller's style
  // value unchanged.
  r.ints[2] = api_->setPlatformTrackDrawMode(at_<uint64_t>(r.pointers[0], name), DOVeri::PITrackStyle_t(r.ints[1]));
  return nullptr;
}

}
