#pragma once

#include <iosfwd>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIORVANECallFrame.h"

/**
 * GOG overlays (and WVS files) in the main program: loading from files and
 * streams, optionally attached to an entity, showing, unloading, colours,
 * orientation offsets relative to the host entity, writing back to a stream,
 * look-ups and observers. An overlay is named by the handle its loading call
 * returns; null means nothing was loaded or found. Unanswered status calls
 * return 1.
 */
namespace PIORVANE
{

/// Which overlays a listing returns.
enum GOGStorageType : int
{
  GOG_TYPE_FINALIZED = 0,
  GOG_TYPE_PROVISIONAL = 1,
  GOG_TYPE_FINALIZED_AND_PROVISIONAL = 2
};

/**
 * Told by the host when overlays come and go. The plug-in owns it; it stays
 * registered, and must stay alive, until removeGOGObserver is called with it.
 * Slot order is part of the binary interface.
 */
class GOGEventObserver
{
public:
  virtual ~GOGEventObserver() = default;
  /// An overlay was added.
  virtual void newGOG(PIGOGObject_t gogId) = 0;
  /// An overlay is about to be removed.
  virtual void preRemoveGOG(PIGOGObject_t gogId) = 0;
  /// An overlay has been removed.
  virtual void removedGOG(PIGOGObject_t gogId) = 0;
};

/// Loads a GOG file, attached to the entity id when it is not 0; the new overlay or null.
PIGOGObject_t loadGOGFile(const std::string& gogFile, DOVeri::UniqueID_t id = 0, bool finalized = true);
/// Unloads an overlay.
int unloadGOGFile(PIGOGObject_t gog);
/// Shows or hides an overlay.
int showGOGFile(PIGOGObject_t gog, bool showIt = true);
/// Loads a WVS file; the new overlay or null.
PIGOGObject_t loadWVSFile(const std::string& wvsFile);
/// Unloads a WVS overlay.
int unloadWVSFile(PIGOGObject_t gog);
/// Shows or hides a WVS overlay.
int showWVSFile(PIGOGObject_t gog, bool showIt);
/// Loads an overlay from the stream, which the host reads during the call; the new overlay or null.
PIGOGObject_t loadGOGStream(std::istream& stream, DOVeri::UniqueID_t id = 0);
/// Writes an overlay to the stream during the call.
int serializeGOGToStream(PIGOGObject_t gog, std::ostream& stream);
/// The overlay loaded from the file; null when there is none.
PIGOGObject_t getGOGObject(const std::string& filename);
/// Registers an observer of overlays; it must outlive its registration.
int registerGOGObserver(GOGEventObserver* observer);
/// Removes an observer registered before.
int removeGOGObserver(GOGEventObserver* observer);
/// Sets the line colour of an overlay.
int setGOGLineColor(PIGOGObject_t gog, PIColor_t color);
/// Sets the fill colour of an overlay.
int setGOGFillColor(PIGOGObject_t gog, PIColor_t color);
/// Fills gogs with the overlays of the storage type; gogs stays untouched when unanswered.
int getAllGOGObjects(std::vector<PIGOGObject_t>* gogs, GOGStorageType gogType = GOG_TYPE_FINALIZED);
/// Writes the file an overlay was loaded from to filename; untouched when unanswered.
int getGOGFilename(PIGOGObject_t gog, std::string* filename);
/// Sets which host-entity angles the overlay follows and its angle offsets (radians).
int setGOGOrientationOffsets(PIGOGObject_t gog, bool followYaw, bool followPitch, bool followRoll, double yawOffset,
                             double pitchOffset, double rollOffset);
/// Writes which angles the overlay follows and its offsets to the outputs; untouched when unanswered.
int getGOGOrientationOffsets(PIGOGObject_t gog, bool* followYaw, bool* followPitch, bool* followRoll,
                             double* yawOffset, double* pitchOffset, double* rollOffset);
/// The entity the overlay is attached to; 0 when none or unanswered.
DOVeri::UniqueID_t getGOGHost(PIGOGObject_t gog);

}
