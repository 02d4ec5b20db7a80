#pragma once

#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEValueTypes.h"

/**
 * The calls that read and change how the main program draws one entity:
 * label appearance, content and visibility, the draw flag of its
 * preferences, projection onto it, the highlight circle of a platform, track
 * history and track colour, the override colour, the alias as displayed name,
 * and the alpha volume of a platform. The entity travels as the address of
 * the stub's copy of its identifier. Unanswered, getters return false or 0
 * and setters with a status return 1. forceChange reaches the host as 0 or 1.
 */
namespace PIORVANE
{

/// Fills settings with the entity's label text appearance; 1 and settings untouched when unanswered.
int getTextSettings(DOVeri::UniqueID_t entityId, PISimTextSettings* settings);
/// Sets the entity's label text appearance; the host's status, 1 when unanswered.
int setTextSettings(DOVeri::UniqueID_t entityId, const PISimTextSettings* settings, bool forceChange = true);
/// Fills settings with the entity's label content; 1 and settings untouched when unanswered.
int getLabelSettings(DOVeri::UniqueID_t entityId, PISimLabelSettings* settings);
/// Sets the entity's label content; the host's status, 1 when unanswered.
int setLabelSettings(DOVeri::UniqueID_t entityId, const PISimLabelSettings* settings, bool forceChange = true);
/// Whether the entity's label is shown.
bool getLabelVisibility(DOVeri::UniqueID_t entityId);
/// Shows or hides the entity's label.
void setLabelVisibility(DOVeri::UniqueID_t entityId, bool nowVisible, bool forceChange = true);
/// Sets the draw flag of the entity's preferences.
void setPrefDrawFlag(DOVeri::UniqueID_t entityId, bool drawIt, bool forceChange = true);
/// The draw flag of the entity's preferences.
bool getPrefDrawFlag(DOVeri::UniqueID_t entityId);
/// Lets the projector project onto the entity; 1 when the host answers a non-zero status or nothing, else 0.
/// The host reads `drawOnTop` as whether the entity accepts the projector: false makes it drop the projector.
int setEntityAcceptsProjector(DOVeri::UniqueID_t entityId, DOVeri::UniqueID_t projectorId, bool drawOnTop);
/// The same as setEntityAcceptsProjector for a platform.
int setPlatformAcceptsProjector(DOVeri::UniqueID_t platformId, DOVeri::UniqueID_t projectorId, bool drawOnTop);
/// Switches the platform's highlight circle and sets its colour; the host's status, 1 when unanswered.
int setCircleHighlight(DOVeri::UniqueID_t platformId, bool enable, PIColor_t color = 0, bool forceChange = true);
/// Whether the platform's highlight circle is on.
bool getCircleHighlightEnabled(DOVeri::UniqueID_t platformId);
/// The colour of the platform's highlight circle.
PIColor_t getCircleHighlightColor(DOVeri::UniqueID_t platformId);
/// Sets the platform's track history length.
void setTrackHistory(DOVeri::UniqueID_t platform, int trackHist);
/// The platform's track history length.
int getTrackHistory(DOVeri::UniqueID_t platform);
/// Sets the entity's track override colour and whether it is used.
void setTrackOverrideColor(DOVeri::UniqueID_t id, PIColor_t color, bool useOverride = true);
/// The entity's track override colour.
PIColor_t getTrackOverrideColor(DOVeri::UniqueID_t id);
/// Whether the entity's track override colour is used.
bool getUseTrackOverrideColor(DOVeri::UniqueID_t id);
/// Sets the entity's override colour and whether it is used.
void setOverrideColor(DOVeri::UniqueID_t entityId, PIColor_t color, bool useOverride = true);
/// The entity's override colour.
PIColor_t getOverrideColor(DOVeri::UniqueID_t entityId);
/// Whether the entity's override colour is used.
bool getUseOverrideColor(DOVeri::UniqueID_t entityId);
/// Whether the entity's alias is shown as its name.
bool getUseAlias(DOVeri::UniqueID_t entityId);
/// Chooses whether the entity's alias is shown as its name; the host's status, 1 when unanswered.
int setUseAlias(DOVeri::UniqueID_t entityId, bool useAlias);
/// Whether the platform's alpha volume is drawn.
bool getAlphaVolume(DOVeri::UniqueID_t platformId);
/// Switches the platform's alpha volume.
void setAlphaVolume(DOVeri::UniqueID_t platformId, bool newValue);

}
