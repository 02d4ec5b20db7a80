#include "pluginserver/dispatch/test/RecordingPiOrvane.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

// BEGIN GENERATED PiOrvaneApi recording definitions
// Plug-in stop
void RecordingPiOrvane::notifyPluginStop(const PluginClientData* a1)
{
  log_.record<void>("notifyPluginStop", {describe(a1)});
}

// Overhead mode, cursor, selection and magnetic variance
bool RecordingPiOrvane::getOverheadMode()
{
  return log_.record<bool>("getOverheadMode", {});
}

bool RecordingPiOrvane::getMostRecentCursorLatLon(double* a1, double* a2)
{
  return log_.record<bool>("getMostRecentCursorLatLon", {describe(a1), describe(a2)});
}

unsigned long RecordingPiOrvane::getCurrentSelection()
{
  return log_.record<unsigned long>("getCurrentSelection", {});
}

void RecordingPiOrvane::setCurrentSelection(unsigned long a1)
{
  log_.record<void>("setCurrentSelection", {describe(a1)});
}

double RecordingPiOrvane::getMagneticVariance(double a1, double a2, double a3, double a4)
{
  return log_.record<double>("getMagneticVariance", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

double RecordingPiOrvane::getMagneticVariance(unsigned long a1, double a2)
{
  return log_.record<double>("getMagneticVariance", {describe(a1), describe(a2)});
}

// Three-dimensional landmarks
int RecordingPiOrvane::createSim3dLandmark(PIORVANE::PISim3dLandmark const* a1)
{
  return log_.record<int>("createSim3dLandmark", {describe(a1)});
}

int RecordingPiOrvane::updateSim3dLandmark(int a1, PIORVANE::PISim3dLandmark const* a2)
{
  return log_.record<int>("updateSim3dLandmark", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getSim3dLandmark(int a1, PIORVANE::PISim3dLandmark* a2)
{
  return log_.record<int>("getSim3dLandmark", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeSim3dLandmark(int a1)
{
  return log_.record<int>("removeSim3dLandmark", {describe(a1)});
}

int RecordingPiOrvane::setSim3dLandmarkColor(int a1, bool a2, unsigned int a3)
{
  return log_.record<int>("setSim3dLandmarkColor", {describe(a1), describe(a2), describe(a3)});
}

bool RecordingPiOrvane::getSim3dLandmarkUsingOverrideColor(int a1)
{
  return log_.record<bool>("getSim3dLandmarkUsingOverrideColor", {describe(a1)});
}

unsigned int RecordingPiOrvane::getSim3dLandmarkOverrideColor(int a1)
{
  return log_.record<unsigned int>("getSim3dLandmarkOverrideColor", {describe(a1)});
}

int RecordingPiOrvane::setLandmarkPreference(int a1, std::string const& a2, std::string const& a3)
{
  return log_.record<int>("setLandmarkPreference", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getLandmarkPreference(int a1, std::string const& a2, std::string* a3)
{
  return log_.record<int>("getLandmarkPreference", {describe(a1), describe(a2), describe(a3)});
}

// Drawn lines and circles
int RecordingPiOrvane::createAnimatedLine(double a1, double a2, double a3, double a4, double a5, double a6,
                                          unsigned int a7, unsigned int a8, unsigned int a9, unsigned int a10,
                                          double a11, int a12, double a13, double a14, double a15, bool a16)
{
  return log_.record<int>("createAnimatedLine", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12), describe(a13), describe(a14), describe(a15), describe(a16)});
}

int RecordingPiOrvane::createCircle(double a1, double a2, double a3, double a4, unsigned int a5, double a6, double a7,
                                    double a8, bool a9)
{
  return log_.record<int>("createCircle", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9)});
}

void RecordingPiOrvane::removeAnimatedLine(int a1)
{
  log_.record<void>("removeAnimatedLine", {describe(a1)});
}

// Alpha volume
void RecordingPiOrvane::setAlphaVolume(unsigned long a1, bool a2)
{
  log_.record<void>("setAlphaVolume", {describe(a1), describe(a2)});
}

bool RecordingPiOrvane::getAlphaVolume(unsigned long a1)
{
  return log_.record<bool>("getAlphaVolume", {describe(a1)});
}

// Range tool and entity calculations
void RecordingPiOrvane::rangeRemoveAll()
{
  log_.record<void>("rangeRemoveAll", {});
}

int RecordingPiOrvane::loadRangeConfiguration(std::string const& a1, bool a2, std::string const& a3)
{
  return log_.record<int>("loadRangeConfiguration", {describe(a1), describe(a2), describe(a3)});
}

std::string RecordingPiOrvane::getRangeConfiguration()
{
  return log_.record<std::string>("getRangeConfiguration", {});
}

void RecordingPiOrvane::rangeAssociationOptions(unsigned long a1, unsigned long a2, bool a3,
                                                PIORVANE::EEarthModelCalculations_t a4)
{
  log_.record<void>("rangeAssociationOptions", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::calculateEntityValue(PIORVANE::PIEntityCalculation a1, unsigned long a2, double a3,
                                            std::vector<double>& a4)
{
  return log_.record<int>("calculateEntityValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

// Bookmark events
int RecordingPiOrvane::addBookmarkEvent(double a1, std::string const& a2, std::string const& a3, void** a4)
{
  return log_.record<int>("addBookmarkEvent", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::removeBookmarkEvent(void* a1)
{
  return log_.record<int>("removeBookmarkEvent", {describe(a1)});
}

int RecordingPiOrvane::getAllBookmarkEvents(std::vector<void*>* a1)
{
  return log_.record<int>("getAllBookmarkEvents", {describe(a1)});
}

int RecordingPiOrvane::getBookmarkEventData(void* a1, double* a2, std::string* a3, std::string* a4)
{
  return log_.record<int>("getBookmarkEventData", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::getBookmarkEvent(void* a1, double* a2, std::string* a3, std::string* a4)
{
  return log_.record<int>("getBookmarkEvent", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

// Entity hooks
void RecordingPiOrvane::getEntityHooks(std::vector<unsigned long>& a1)
{
  log_.record<void>("getEntityHooks", {describe(a1)});
}

int RecordingPiOrvane::setEntityHooked(unsigned long a1, bool a2)
{
  return log_.record<int>("setEntityHooked", {describe(a1), describe(a2)});
}

bool RecordingPiOrvane::isEntityHooked(unsigned long a1)
{
  return log_.record<bool>("isEntityHooked", {describe(a1)});
}

int RecordingPiOrvane::unhookAllEntities()
{
  return log_.record<int>("unhookAllEntities", {});
}

int RecordingPiOrvane::registerHookObserver(PluginClientData* a1, PIORVANE::HookObserver* a2)
{
  return log_.record<int>("registerHookObserver", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeHookObserver(PIORVANE::HookObserver* a1)
{
  return log_.record<int>("removeHookObserver", {describe(a1)});
}

// Text and label settings, label visibility and preference draw flags
int RecordingPiOrvane::getTextSettings(unsigned long a1, PIORVANE::PISimTextSettings* a2)
{
  return log_.record<int>("getTextSettings", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setTextSettings(unsigned long a1, PIORVANE::PISimTextSettings const* a2, bool a3)
{
  return log_.record<int>("setTextSettings", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getLabelSettings(unsigned long a1, PIORVANE::PISimLabelSettings* a2)
{
  return log_.record<int>("getLabelSettings", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setLabelSettings(unsigned long a1, PIORVANE::PISimLabelSettings const* a2, bool a3)
{
  return log_.record<int>("setLabelSettings", {describe(a1), describe(a2), describe(a3)});
}

bool RecordingPiOrvane::getLabelVisibility(unsigned long a1)
{
  return log_.record<bool>("getLabelVisibility", {describe(a1)});
}

void RecordingPiOrvane::setLabelVisibility(unsigned long a1, bool a2, bool a3)
{
  log_.record<void>("setLabelVisibility", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiOrvane::setPrefDrawFlag(unsigned long a1, bool a2, bool a3)
{
  log_.record<void>("setPrefDrawFlag", {describe(a1), describe(a2), describe(a3)});
}

bool RecordingPiOrvane::getPrefDrawFlag(unsigned long a1)
{
  return log_.record<bool>("getPrefDrawFlag", {describe(a1)});
}

// Data, media, audio, scenario export and bookmark files
int RecordingPiOrvane::saveDataFile(std::string const& a1, std::map<std::string, std::string> const& a2)
{
  return log_.record<int>("saveDataFile", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::saveDataFile(std::string const& a1, std::string const& a2, DOVeri::PICoordSystem_t a3,
                                    DOVeri::PITimeFormat_t a4, bool a5, bool a6, bool a7)
{
  return log_.record<int>("saveDataFile", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

void RecordingPiOrvane::loadMediaFile(std::string const& a1)
{
  log_.record<void>("loadMediaFile", {describe(a1)});
}

void RecordingPiOrvane::loadAudioFile(std::string const& a1, double a2, double a3)
{
  log_.record<void>("loadAudioFile", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::exportAsi(std::string const& a1, double a2, double a3, DOVeri::PICoordSystem_t a4,
                                 DOVeri::PITimeFormat_t a5, bool a6, bool a7, double a8, PIORVANE::PIFilenameType_t a9,
                                 bool a10, bool a11, bool a12, bool a13)
{
  return log_.record<int>("exportAsi", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12), describe(a13)});
}

int RecordingPiOrvane::saveBookmarksFile(std::string const& a1)
{
  return log_.record<int>("saveBookmarksFile", {describe(a1)});
}

// Views and camera
void RecordingPiOrvane::cycleEyeView(bool a1)
{
  log_.record<void>("cycleEyeView", {describe(a1)});
}

void RecordingPiOrvane::createView(std::string const& a1)
{
  log_.record<void>("createView", {describe(a1)});
}

int RecordingPiOrvane::changeView(std::string const& a1, std::string const& a2)
{
  return log_.record<int>("changeView", {describe(a1), describe(a2)});
}

void RecordingPiOrvane::deleteView(std::string const& a1)
{
  log_.record<void>("deleteView", {describe(a1)});
}

int RecordingPiOrvane::setViewportFov(std::string const& a1, double a2, bool a3, double a4)
{
  return log_.record<int>("setViewportFov", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingPiOrvane::changeFrustum(double a1, double a2, double a3, double a4, std::string const& a5, bool a6)
{
  log_.record<void>("changeFrustum", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

int RecordingPiOrvane::motionFrame(std::string const& a1, unsigned int a2, std::string const& a3)
{
  return log_.record<int>("motionFrame", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::motionTime(std::string const& a1, double a2, std::string const& a3)
{
  return log_.record<int>("motionTime", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiOrvane::motionStop(std::string const& a1)
{
  log_.record<void>("motionStop", {describe(a1)});
}

std::string RecordingPiOrvane::getCurrentViewport()
{
  return log_.record<std::string>("getCurrentViewport", {});
}

std::string RecordingPiOrvane::getViewString(std::string const& a1)
{
  return log_.record<std::string>("getViewString", {describe(a1)});
}

int RecordingPiOrvane::tetherCamera(std::string const& a1, unsigned long a2)
{
  return log_.record<int>("tetherCamera", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::tetherCamera(std::string const& a1, std::vector<unsigned long> const& a2)
{
  return log_.record<int>("tetherCamera", {describe(a1), describe(a2)});
}

unsigned long RecordingPiOrvane::getCameraTetherId(std::string const& a1)
{
  return log_.record<unsigned long>("getCameraTetherId", {describe(a1)});
}

int RecordingPiOrvane::getCameraTetherIds(std::vector<unsigned long>& a1, std::string const& a2)
{
  return log_.record<int>("getCameraTetherIds", {describe(a1), describe(a2)});
}

void RecordingPiOrvane::loadViewFile(std::string const& a1)
{
  log_.record<void>("loadViewFile", {describe(a1)});
}

int RecordingPiOrvane::saveViewFile(std::string const& a1)
{
  return log_.record<int>("saveViewFile", {describe(a1)});
}

void RecordingPiOrvane::setCameraCenterPos(double a1, double a2, double a3)
{
  log_.record<void>("setCameraCenterPos", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiOrvane::setCameraRAE(double a1, double a2, double a3)
{
  log_.record<void>("setCameraRAE", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getCameraCenterPos(double* a1, double* a2, double* a3)
{
  return log_.record<int>("getCameraCenterPos", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getCameraRAE(double* a1, double* a2, double* a3)
{
  return log_.record<int>("getCameraRAE", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getEyePosition(double* a1, double* a2, double* a3)
{
  return log_.record<int>("getEyePosition", {describe(a1), describe(a2), describe(a3)});
}

// Scenario overlays and compasses
void RecordingPiOrvane::setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t a1)
{
  log_.record<void>("setSimOverlayFormat", {describe(a1)});
}

void RecordingPiOrvane::setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t a1)
{
  log_.record<void>("setSimOverlayTimeFormat", {describe(a1)});
}

void RecordingPiOrvane::showHeadingCompass(bool a1)
{
  log_.record<void>("showHeadingCompass", {describe(a1)});
}

void RecordingPiOrvane::showWindCompass(bool a1)
{
  log_.record<void>("showWindCompass", {describe(a1)});
}

PIORVANE::PISimOverlayInfo_t RecordingPiOrvane::getSimOverlayFormat()
{
  return log_.record<PIORVANE::PISimOverlayInfo_t>("getSimOverlayFormat", {});
}

PIORVANE::PISimOverlayTimeFormat_t RecordingPiOrvane::getSimOverlayTimeFormat()
{
  return log_.record<PIORVANE::PISimOverlayTimeFormat_t>("getSimOverlayTimeFormat", {});
}

// Circle highlight
int RecordingPiOrvane::setCircleHighlight(unsigned long a1, bool a2, unsigned int a3, bool a4)
{
  return log_.record<int>("setCircleHighlight", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

bool RecordingPiOrvane::getCircleHighlightEnabled(unsigned long a1)
{
  return log_.record<bool>("getCircleHighlightEnabled", {describe(a1)});
}

unsigned int RecordingPiOrvane::getCircleHighlightColor(unsigned long a1)
{
  return log_.record<unsigned int>("getCircleHighlightColor", {describe(a1)});
}

// Alias use
bool RecordingPiOrvane::getUseAlias(unsigned long a1)
{
  return log_.record<bool>("getUseAlias", {describe(a1)});
}

int RecordingPiOrvane::setUseAlias(unsigned long a1, bool a2)
{
  return log_.record<int>("setUseAlias", {describe(a1), describe(a2)});
}

// Preferences
int RecordingPiOrvane::setPreference(unsigned long a1, std::string const& a2, std::string const& a3)
{
  return log_.record<int>("setPreference", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getPreference(unsigned long a1, std::string const& a2, std::string* a3)
{
  return log_.record<int>("getPreference", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::savePreferencesStream(std::ostream& a1)
{
  return log_.record<int>("savePreferencesStream", {describe(a1)});
}

int RecordingPiOrvane::loadPreferencesStream(std::istream& a1)
{
  return log_.record<int>("loadPreferencesStream", {describe(a1)});
}

int RecordingPiOrvane::saveEntityPreferencesStream(unsigned long a1, std::ostream& a2)
{
  return log_.record<int>("saveEntityPreferencesStream", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::loadEntityPreferencesStream(unsigned long a1, std::istream& a2)
{
  return log_.record<int>("loadEntityPreferencesStream", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getPreferenceList(DOVeri::PIScenarioObjectType_t a1,
                                         std::vector<PIORVANE::PISetPreferenceEntry>& a2)
{
  return log_.record<int>("getPreferenceList", {describe(a1), describe(a2)});
}

// Options
double RecordingPiOrvane::getSimOption(PIORVANE::SimOptionName_t a1)
{
  return log_.record<double>("getSimOption", {describe(a1)});
}

void RecordingPiOrvane::setSimOption(PIORVANE::SimOptionName_t a1, double a2)
{
  log_.record<void>("setSimOption", {describe(a1), describe(a2)});
}

// Cursor position, screen coordinates, terrain altitude and entity under the cursor
int RecordingPiOrvane::getMouseCursorLLA(double* a1, double* a2, double* a3, DOVeri::PIVerticalDatum_t a4)
{
  return log_.record<int>("getMouseCursorLLA", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::getMouseCursorLLA(int a1, int a2, double* a3, double* a4, double* a5,
                                         DOVeri::PIVerticalDatum_t a6)
{
  return log_.record<int>("getMouseCursorLLA", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

PIORVANE::GTSXYReturnCode RecordingPiOrvane::geodeticToScreenXY(double a1, double a2, double a3, double* a4, double* a5,
                                                                std::string const& a6)
{
  return log_.record<PIORVANE::GTSXYReturnCode>("geodeticToScreenXY", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

double RecordingPiOrvane::getAltitudeForLL(double a1, double a2, DOVeri::PIVerticalDatum_t a3)
{
  return log_.record<double>("getAltitudeForLL", {describe(a1), describe(a2), describe(a3)});
}

unsigned long RecordingPiOrvane::getMouseCursorEntity()
{
  return log_.record<unsigned long>("getMouseCursorEntity", {});
}

unsigned long RecordingPiOrvane::getMouseCursorPlatform()
{
  return log_.record<unsigned long>("getMouseCursorPlatform", {});
}

// Track history and override colours
void RecordingPiOrvane::setTrackHistory(unsigned long a1, int a2)
{
  log_.record<void>("setTrackHistory", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getTrackHistory(unsigned long a1)
{
  return log_.record<int>("getTrackHistory", {describe(a1)});
}

void RecordingPiOrvane::setTrackOverrideColor(unsigned long a1, unsigned int a2, bool a3)
{
  log_.record<void>("setTrackOverrideColor", {describe(a1), describe(a2), describe(a3)});
}

unsigned int RecordingPiOrvane::getTrackOverrideColor(unsigned long a1)
{
  return log_.record<unsigned int>("getTrackOverrideColor", {describe(a1)});
}

bool RecordingPiOrvane::getUseTrackOverrideColor(unsigned long a1)
{
  return log_.record<bool>("getUseTrackOverrideColor", {describe(a1)});
}

void RecordingPiOrvane::setOverrideColor(unsigned long a1, unsigned int a2, bool a3)
{
  log_.record<void>("setOverrideColor", {describe(a1), describe(a2), describe(a3)});
}

unsigned int RecordingPiOrvane::getOverrideColor(unsigned long a1)
{
  return log_.record<unsigned int>("getOverrideColor", {describe(a1)});
}

bool RecordingPiOrvane::getUseOverrideColor(unsigned long a1)
{
  return log_.record<bool>("getUseOverrideColor", {describe(a1)});
}

// Overlay (GOG) and WVS files
void* RecordingPiOrvane::loadGOGFile(std::string const& a1, unsigned long a2, bool a3)
{
  return log_.record<void*>("loadGOGFile", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::unloadGOGFile(void* a1)
{
  return log_.record<int>("unloadGOGFile", {describe(a1)});
}

int RecordingPiOrvane::showGOGFile(void* a1, bool a2)
{
  return log_.record<int>("showGOGFile", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setGOGLineColor(void* a1, unsigned int a2)
{
  return log_.record<int>("setGOGLineColor", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setGOGFillColor(void* a1, unsigned int a2)
{
  return log_.record<int>("setGOGFillColor", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getAllGOGObjects(std::vector<void*>* a1, PIORVANE::GOGStorageType a2)
{
  return log_.record<int>("getAllGOGObjects", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getGOGFilename(void* a1, std::string* a2)
{
  return log_.record<int>("getGOGFilename", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setGOGOrientationOffsets(void* a1, bool a2, bool a3, bool a4, double a5, double a6, double a7)
{
  return log_.record<int>("setGOGOrientationOffsets", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

int RecordingPiOrvane::getGOGOrientationOffsets(void* a1, bool* a2, bool* a3, bool* a4, double* a5, double* a6,
                                                double* a7)
{
  return log_.record<int>("getGOGOrientationOffsets", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

unsigned long RecordingPiOrvane::getGOGHost(void* a1)
{
  return log_.record<unsigned long>("getGOGHost", {describe(a1)});
}

void* RecordingPiOrvane::loadWVSFile(std::string const& a1)
{
  return log_.record<void*>("loadWVSFile", {describe(a1)});
}

int RecordingPiOrvane::unloadWVSFile(void* a1)
{
  return log_.record<int>("unloadWVSFile", {describe(a1)});
}

int RecordingPiOrvane::showWVSFile(void* a1, bool a2)
{
  return log_.record<int>("showWVSFile", {describe(a1), describe(a2)});
}

void* RecordingPiOrvane::loadGOGStream(std::istream& a1, unsigned long a2)
{
  return log_.record<void*>("loadGOGStream", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::serializeGOGToStream(void* a1, std::ostream& a2)
{
  return log_.record<int>("serializeGOGToStream", {describe(a1), describe(a2)});
}

void* RecordingPiOrvane::getGOGObject(std::string const& a1)
{
  return log_.record<void*>("getGOGObject", {describe(a1)});
}

int RecordingPiOrvane::registerGOGObserver(PluginClientData* a1, PIORVANE::GOGEventObserver* a2)
{
  return log_.record<int>("registerGOGObserver", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeGOGObserver(PIORVANE::GOGEventObserver* a1)
{
  return log_.record<int>("removeGOGObserver", {describe(a1)});
}

// Beam antennas
int RecordingPiOrvane::setAntennaInfo(unsigned long a1, PIORVANE::PIAntennaName_t a2, PIORVANE::PIAntennaAlgorithm_t a3,
                                      PIORVANE::PIAntennaPolarity_t a4, std::string const& a5, double a6, double a7,
                                      double a8)
{
  return log_.record<int>("setAntennaInfo", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8)});
}

void RecordingPiOrvane::clearAntennaInfo(unsigned long a1)
{
  log_.record<void>("clearAntennaInfo", {describe(a1)});
}

int RecordingPiOrvane::setAntennaGain(unsigned long a1, double a2)
{
  return log_.record<int>("setAntennaGain", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setAntennaPower(unsigned long a1, double a2)
{
  return log_.record<int>("setAntennaPower", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setAntennaFrequency(unsigned long a1, double a2)
{
  return log_.record<int>("setAntennaFrequency", {describe(a1), describe(a2)});
}

PIORVANE::PIAntennaName_t RecordingPiOrvane::getAntennaName(unsigned long a1)
{
  return log_.record<PIORVANE::PIAntennaName_t>("getAntennaName", {describe(a1)});
}

PIORVANE::PIAntennaAlgorithm_t RecordingPiOrvane::getAntennaAlgorithm(unsigned long a1)
{
  return log_.record<PIORVANE::PIAntennaAlgorithm_t>("getAntennaAlgorithm", {describe(a1)});
}

std::string RecordingPiOrvane::getAntennaFilename(unsigned long a1)
{
  return log_.record<std::string>("getAntennaFilename", {describe(a1)});
}

double RecordingPiOrvane::getAntennaGain(unsigned long a1)
{
  return log_.record<double>("getAntennaGain", {describe(a1)});
}

double RecordingPiOrvane::getAntennaPower(unsigned long a1)
{
  return log_.record<double>("getAntennaPower", {describe(a1)});
}

double RecordingPiOrvane::getAntennaFrequency(unsigned long a1)
{
  return log_.record<double>("getAntennaFrequency", {describe(a1)});
}

double RecordingPiOrvane::getAntennaPatternGain(unsigned long a1, double a2, double a3)
{
  return log_.record<double>("getAntennaPatternGain", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::setAntennaPolarity(unsigned long a1, PIORVANE::PIAntennaPolarity_t a2)
{
  return log_.record<int>("setAntennaPolarity", {describe(a1), describe(a2)});
}

PIORVANE::PIAntennaPolarity_t RecordingPiOrvane::getAntennaPolarity(unsigned long a1)
{
  return log_.record<PIORVANE::PIAntennaPolarity_t>("getAntennaPolarity", {describe(a1)});
}

// Preference rules
int RecordingPiOrvane::loadPrefRuleFile(std::string const& a1, std::vector<unsigned int>* a2)
{
  return log_.record<int>("loadPrefRuleFile", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::savePrefRuleFile(std::string const& a1)
{
  return log_.record<int>("savePrefRuleFile", {describe(a1)});
}

int RecordingPiOrvane::removePrefRule(unsigned int a1)
{
  return log_.record<int>("removePrefRule", {describe(a1)});
}

void RecordingPiOrvane::forceApplyAllPrefRules()
{
  log_.record<void>("forceApplyAllPrefRules", {});
}

int RecordingPiOrvane::addPrefRule(std::string const& a1, unsigned int* a2, int a3)
{
  return log_.record<int>("addPrefRule", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::removeAllPrefRules()
{
  return log_.record<int>("removeAllPrefRules", {});
}

// Screen text
int RecordingPiOrvane::loadScreenTextFile(std::string const& a1, std::vector<unsigned int>* a2)
{
  return log_.record<int>("loadScreenTextFile", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeScreenText(unsigned int a1)
{
  return log_.record<int>("removeScreenText", {describe(a1)});
}

int RecordingPiOrvane::addScreenText(std::string const& a1, unsigned int* a2)
{
  return log_.record<int>("addScreenText", {describe(a1), describe(a2)});
}

// RF propagation
int RecordingPiOrvane::rfpropRegister()
{
  return log_.record<int>("rfpropRegister", {});
}

int RecordingPiOrvane::rfpropSetModelType(unsigned long a1, PIORVANE::PIRFPropModelType_t a2)
{
  return log_.record<int>("rfpropSetModelType", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetRadarParams(unsigned long a1, float a2, float a3, float a4, float a5, float a6,
                                            float a7, float a8, float a9, float a10,
                                            PIORVANE::PIRFPropAntPatternType_t a11,
                                            PIORVANE::PIRFPropAntPolarType_t a12)
{
  return log_.record<int>("rfpropSetRadarParams", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12)});
}

int RecordingPiOrvane::rfpropSetPODLossThreshold(unsigned long a1, std::vector<float> const* a2)
{
  return log_.record<int>("rfpropSetPODLossThreshold", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetColorMap(unsigned long a1, PIORVANE::PIRFPropThresholdType_t a2,
                                         std::map<float, unsigned int> const* a3)
{
  return log_.record<int>("rfpropSetColorMap", {describe(a1), describe(a2), describe(a3)});
}

double RecordingPiOrvane::rfpropGetPOD(unsigned long a1, float a2, float a3, float a4)
{
  return log_.record<double>("rfpropGetPOD", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

double RecordingPiOrvane::rfpropGetLoss(unsigned long a1, float a2, float a3, float a4)
{
  return log_.record<double>("rfpropGetLoss", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

double RecordingPiOrvane::rfpropGetPPF(unsigned long a1, float a2, float a3, float a4)
{
  return log_.record<double>("rfpropGetPPF", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

double RecordingPiOrvane::rfpropGetSNR(unsigned long a1, float a2, float a3, float a4, float a5, float a6, float a7,
                                       float a8)
{
  return log_.record<double>("rfpropGetSNR", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8)});
}

double RecordingPiOrvane::rfpropGetCNR(unsigned long a1, float a2, float a3)
{
  return log_.record<double>("rfpropGetCNR", {describe(a1), describe(a2), describe(a3)});
}

double RecordingPiOrvane::rfpropGetOneWayPower(unsigned long a1, float a2, float a3, float a4, float a5, float a6,
                                               float a7)
{
  return log_.record<double>("rfpropGetOneWayPower", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

double RecordingPiOrvane::rfpropGetReceivedPower(unsigned long a1, float a2, float a3, float a4, float a5, float a6,
                                                 float a7, float a8)
{
  return log_.record<double>("rfpropGetReceivedPower", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8)});
}

int RecordingPiOrvane::rfpropSetInputFiles(unsigned long a1, std::vector<std::string> const* a2)
{
  return log_.record<int>("rfpropSetInputFiles", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetDisplay(unsigned long a1, bool a2)
{
  return log_.record<int>("rfpropSetDisplay", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetPreCalc(unsigned long a1, bool a2)
{
  return log_.record<int>("rfpropSetPreCalc", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetRangeTool(unsigned long a1, bool a2)
{
  return log_.record<int>("rfpropSetRangeTool", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetAGLHeight(unsigned long a1, bool a2, double a3)
{
  return log_.record<int>("rfpropSetAGLHeight", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::rfpropSetDrawSpace(unsigned long a1, PIORVANE::PIRFPropDrawSpaceType_t a2)
{
  return log_.record<int>("rfpropSetDrawSpace", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetHeight(unsigned long a1, double a2)
{
  return log_.record<int>("rfpropSetHeight", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetThickness(unsigned long a1, int a2)
{
  return log_.record<int>("rfpropSetThickness", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetHistory(unsigned long a1, int a2)
{
  return log_.record<int>("rfpropSetHistory", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetTransparency(unsigned long a1, int a2)
{
  return log_.record<int>("rfpropSetTransparency", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetThresholdMode(unsigned long a1, PIORVANE::PIRFPropDisplayThresholdType_t a2)
{
  return log_.record<int>("rfpropSetThresholdMode", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetThresholdType(unsigned long a1, PIORVANE::PIRFPropThresholdType_t a2)
{
  return log_.record<int>("rfpropSetThresholdType", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetThresholdValue(unsigned long a1, int a2)
{
  return log_.record<int>("rfpropSetThresholdValue", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetAboveColor(unsigned long a1, unsigned int a2)
{
  return log_.record<int>("rfpropSetAboveColor", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetBelowColor(unsigned long a1, unsigned int a2)
{
  return log_.record<int>("rfpropSetBelowColor", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropClearCache(unsigned long a1, bool a2)
{
  return log_.record<int>("rfpropClearCache", {describe(a1), describe(a2)});
}

bool RecordingPiOrvane::rfpropSlotExists(unsigned long a1, double a2)
{
  return log_.record<bool>("rfpropSlotExists", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropSetSlotData(unsigned long a1, std::vector<PIORVANE::PIRFPropSlotData*> const* a2)
{
  return log_.record<int>("rfpropSetSlotData", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::rfpropGetSlotData(unsigned long a1, std::vector<PIORVANE::PIRFPropSlotData>* a2, double a3)
{
  return log_.record<int>("rfpropGetSlotData", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::rfpropGetInputFiles(unsigned long a1, std::vector<std::string>* a2)
{
  return log_.record<int>("rfpropGetInputFiles", {describe(a1), describe(a2)});
}

bool RecordingPiOrvane::rfpropValid(unsigned long a1)
{
  return log_.record<bool>("rfpropValid", {describe(a1)});
}

// Scenario file information and streams
int RecordingPiOrvane::getSoundFile(std::string* a1, double* a2, double* a3)
{
  return log_.record<int>("getSoundFile", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getDEDFiles(std::vector<std::string>* a1)
{
  return log_.record<int>("getDEDFiles", {describe(a1)});
}

int RecordingPiOrvane::getWVSFiles(std::vector<std::string>* a1)
{
  return log_.record<int>("getWVSFiles", {describe(a1)});
}

int RecordingPiOrvane::getGOGFiles(std::vector<std::string>* a1)
{
  return log_.record<int>("getGOGFiles", {describe(a1)});
}

std::string RecordingPiOrvane::getViewFile()
{
  return log_.record<std::string>("getViewFile", {});
}

std::string RecordingPiOrvane::getMediaFile()
{
  return log_.record<std::string>("getMediaFile", {});
}

std::string RecordingPiOrvane::getITConfigFile()
{
  return log_.record<std::string>("getITConfigFile", {});
}

std::string RecordingPiOrvane::getRuleFile()
{
  return log_.record<std::string>("getRuleFile", {});
}

int RecordingPiOrvane::getAttachedGOGFiles(unsigned long a1, std::vector<std::string>* a2)
{
  return log_.record<int>("getAttachedGOGFiles", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getMediaFiles(std::vector<std::string>* a1)
{
  return log_.record<int>("getMediaFiles", {describe(a1)});
}

int RecordingPiOrvane::deserializeStream(PIORVANE::FileFormat a1, std::istream& a2,
                                         std::map<std::string, std::string> const& a3)
{
  return log_.record<int>("deserializeStream", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::serializeToStream(PIORVANE::FileFormat a1, std::ostream& a2,
                                         std::map<std::string, std::string> const& a3)
{
  return log_.record<int>("serializeToStream", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::getFileMetadata(PIORVANE::FileFormat a1, std::map<std::string, std::string>* a2)
{
  return log_.record<int>("getFileMetadata", {describe(a1), describe(a2)});
}

// Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
int RecordingPiOrvane::loadTerrainConfiguration(std::string const& a1, bool a2)
{
  return log_.record<int>("loadTerrainConfiguration", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::createSphere(std::string const& a1, int* a2)
{
  return log_.record<int>("createSphere", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::deleteSphere(int a1)
{
  return log_.record<int>("deleteSphere", {describe(a1)});
}

int RecordingPiOrvane::deleteAllSpheres()
{
  return log_.record<int>("deleteAllSpheres", {});
}

int RecordingPiOrvane::findSphere(std::string const& a1, int* a2)
{
  return log_.record<int>("findSphere", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setSphereRadius(int a1, double a2)
{
  return log_.record<int>("setSphereRadius", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setSphereHorizonCullingRadius(int a1, double a2)
{
  return log_.record<int>("setSphereHorizonCullingRadius", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setSphereFacingMode(int a1, PIORVANE::PISphereFacingMode_t a2)
{
  return log_.record<int>("setSphereFacingMode", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setSphereSemiTransparent(int a1, bool a2)
{
  return log_.record<int>("setSphereSemiTransparent", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::addSphereToViewport(std::string const& a1, int a2)
{
  return log_.record<int>("addSphereToViewport", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeSphereFromViewport(std::string const& a1, int a2)
{
  return log_.record<int>("removeSphereFromViewport", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::addTextureLayer(int a1, int a2, std::string const& a3, int* a4)
{
  return log_.record<int>("addTextureLayer", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::removeTextureLayer(int a1, int a2)
{
  return log_.record<int>("removeTextureLayer", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getTerrainLayers(std::vector<int>& a1)
{
  return log_.record<int>("getTerrainLayers", {describe(a1)});
}

std::string RecordingPiOrvane::getLayerName(int a1)
{
  return log_.record<std::string>("getLayerName", {describe(a1)});
}

int RecordingPiOrvane::setTextureLayerActive(int a1, int a2, bool a3)
{
  return log_.record<int>("setTextureLayerActive", {describe(a1), describe(a2), describe(a3)});
}

bool RecordingPiOrvane::getTextureLayerActive(int a1)
{
  return log_.record<bool>("getTextureLayerActive", {describe(a1)});
}

int RecordingPiOrvane::setTextureLayerOpacity(int a1, double a2)
{
  return log_.record<int>("setTextureLayerOpacity", {describe(a1), describe(a2)});
}

double RecordingPiOrvane::getTextureLayerOpacity(int a1)
{
  return log_.record<double>("getTextureLayerOpacity", {describe(a1)});
}

int RecordingPiOrvane::setTextureLayerCloudTransparency(int a1, int a2, bool a3, int a4, int a5)
{
  return log_.record<int>("setTextureLayerCloudTransparency", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiOrvane::setTextureLayerAltitude(int a1, double a2)
{
  return log_.record<int>("setTextureLayerAltitude", {describe(a1), describe(a2)});
}

double RecordingPiOrvane::getTextureLayerAltitude(int a1)
{
  return log_.record<double>("getTextureLayerAltitude", {describe(a1)});
}

std::string RecordingPiOrvane::getTextureLayerFilenameOrUrl(int a1)
{
  return log_.record<std::string>("getTextureLayerFilenameOrUrl", {describe(a1)});
}

int RecordingPiOrvane::setTextureLayerWaterMask(int a1, int a2, bool a3)
{
  return log_.record<int>("setTextureLayerWaterMask", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addAltitudeLayer(int a1, int a2, std::string const& a3, int* a4)
{
  return log_.record<int>("addAltitudeLayer", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::removeAltitudeLayer(int a1, int a2)
{
  return log_.record<int>("removeAltitudeLayer", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setAltitudeLayerActive(int a1, int a2, bool a3)
{
  return log_.record<int>("setAltitudeLayerActive", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addSqliteDbFileRasterSet(std::string const& a1, int* a2, std::string const& a3)
{
  return log_.record<int>("addSqliteDbFileRasterSet", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addSqliteDbFileRasterSetCache(std::string const& a1, int* a2, int a3)
{
  return log_.record<int>("addSqliteDbFileRasterSetCache", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addOgcWmsRasterSet(std::string const& a1, double a2, double a3, double a4, double a5, int* a6)
{
  return log_.record<int>("addOgcWmsRasterSet", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

int RecordingPiOrvane::addProjectedTextureRasterSet(std::string const& a1, int* a2)
{
  return log_.record<int>("addProjectedTextureRasterSet", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::addGeoreferencedFileRasterSet(std::string const& a1, bool a2, bool a3, std::string const& a4,
                                                     int* a5)
{
  return log_.record<int>("addGeoreferencedFileRasterSet", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiOrvane::addTimedGroupRasterSet(std::string const& a1, int* a2)
{
  return log_.record<int>("addTimedGroupRasterSet", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::addSimpleWaveRasterSet(double a1, double a2, double a3, double a4, int* a5)
{
  return log_.record<int>("addSimpleWaveRasterSet", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiOrvane::addPluginRasterSet(std::string const& a1, std::string const& a2, int* a3)
{
  return log_.record<int>("addPluginRasterSet", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addInMemoryGeographicRasterSet(long a1, double a2, double a3, double a4, double a5, bool a6,
                                                      int* a7)
{
  return log_.record<int>("addInMemoryGeographicRasterSet", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

int RecordingPiOrvane::setRasterSetExtents(int a1, double a2, double a3, double a4, double a5, bool a6)
{
  return log_.record<int>("setRasterSetExtents", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

int RecordingPiOrvane::removeRasterSet(int a1)
{
  return log_.record<int>("removeRasterSet", {describe(a1)});
}

double RecordingPiOrvane::getLayerOption(int a1, PIORVANE::LayerOptionName a2)
{
  return log_.record<double>("getLayerOption", {describe(a1), describe(a2)});
}

std::string RecordingPiOrvane::getLayerOptionString(int a1, PIORVANE::LayerOptionName a2)
{
  return log_.record<std::string>("getLayerOptionString", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::setLayerOption(int a1, PIORVANE::LayerOptionName a2, double a3)
{
  return log_.record<int>("setLayerOption", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::setLayerOptionString(int a1, PIORVANE::LayerOptionName a2, std::string const& a3)
{
  return log_.record<int>("setLayerOptionString", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::addOrUpdateGeographicRaster(long* a1, std::string const& a2, double* a3, bool a4, void* a5,
                                                   int a6, int a7, int a8, unsigned int a9, unsigned int a10)
{
  return log_.record<int>("addOrUpdateGeographicRaster", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10)});
}

// Textures
int RecordingPiOrvane::addTextureFile(std::string const& a1, int a2, int a3, int a4, long* a5)
{
  return log_.record<int>("addTextureFile", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiOrvane::addTexture(unsigned int a1, int a2, int a3, int a4, int a5, int a6, unsigned int a7,
                                  unsigned int a8, void* a9, std::string const& a10, long* a11)
{
  return log_.record<int>("addTexture", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11)});
}

int RecordingPiOrvane::addTextureStream(std::istream& a1, int a2, std::string const& a3, long* a4)
{
  return log_.record<int>("addTextureStream", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::updateTexture(long a1, unsigned int a2, int a3, int a4, int a5, int a6, int a7, unsigned int a8,
                                     unsigned int a9, void const* a10)
{
  return log_.record<int>("updateTexture", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10)});
}

int RecordingPiOrvane::updateTexture(long a1, std::string const& a2)
{
  return log_.record<int>("updateTexture", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::updateTextureStream(long a1, std::istream& a2, int a3, int a4)
{
  return log_.record<int>("updateTextureStream", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::removeTexture(long a1)
{
  return log_.record<int>("removeTexture", {describe(a1)});
}

int RecordingPiOrvane::setPlatformTextureIcon(unsigned long a1, long a2)
{
  return log_.record<int>("setPlatformTextureIcon", {describe(a1), describe(a2)});
}

// Projector acceptance
int RecordingPiOrvane::setEntityAcceptsProjector(unsigned long a1, unsigned long a2, bool a3)
{
  return log_.record<int>("setEntityAcceptsProjector", {describe(a1), describe(a2), describe(a3)});
}

// DISCN files
int RecordingPiOrvane::loadDISCNFile(std::string const& a1)
{
  return log_.record<int>("loadDISCNFile", {describe(a1)});
}

// Radar cross section
PIORVANE::PIAntennaPolarity_t RecordingPiOrvane::getRCSPolarization(unsigned long a1)
{
  return log_.record<PIORVANE::PIAntennaPolarity_t>("getRCSPolarization", {describe(a1)});
}

void RecordingPiOrvane::setRCSPolarization(unsigned long a1, PIORVANE::PIAntennaPolarity_t a2)
{
  log_.record<void>("setRCSPolarization", {describe(a1), describe(a2)});
}

float RecordingPiOrvane::getRCSFrequency(unsigned long a1)
{
  return log_.record<float>("getRCSFrequency", {describe(a1)});
}

void RecordingPiOrvane::setRCSFrequency(unsigned long a1, float a2)
{
  log_.record<void>("setRCSFrequency", {describe(a1), describe(a2)});
}

double RecordingPiOrvane::getRCSdB(unsigned long a1, double a2, double a3, double a4, PIORVANE::PIAntennaPolarity_t a5)
{
  return log_.record<double>("getRCSdB", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

// Context menus
int RecordingPiOrvane::registerContextMenuCallback(PluginClientData* a1, PIORVANE::ContextMenuCallback* a2)
{
  return log_.record<int>("registerContextMenuCallback", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeContextMenuCallback(PIORVANE::ContextMenuCallback* a1)
{
  return log_.record<int>("removeContextMenuCallback", {describe(a1)});
}

int RecordingPiOrvane::addContextMenuItem(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                          int a5, void* a6, bool a7)
{
  return log_.record<int>("addContextMenuItem", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

int RecordingPiOrvane::addContextMenuSeparator(void* a1, int a2)
{
  return log_.record<int>("addContextMenuSeparator", {describe(a1), describe(a2)});
}

void* RecordingPiOrvane::addContextMenuSubMenu(void* a1, std::string const& a2, int a3)
{
  return log_.record<void*>("addContextMenuSubMenu", {describe(a1), describe(a2), describe(a3)});
}

// Track draw mode
int RecordingPiOrvane::setPlatformTrackDrawMode(unsigned long a1, DOVeri::PITrackStyle_t a2)
{
  return log_.record<int>("setPlatformTrackDrawMode", {describe(a1), describe(a2)});
}

// Entity status call-backs
void* RecordingPiOrvane::regCBEntityStatus(PluginClientData* a1, PIORVANE::EntityStatusCallback* a2)
{
  return log_.record<void*>("regCBEntityStatus", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::removeCBEntityStatus(void* a1)
{
  return log_.record<int>("removeCBEntityStatus", {describe(a1)});
}

// HUD windows
int RecordingPiOrvane::registerHudWindow(PluginClientData* a1, std::string const& a2, double a3, double a4)
{
  return log_.record<int>("registerHudWindow", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::removeHudWindow(PluginClientData* a1, std::string const& a2)
{
  return log_.record<int>("removeHudWindow", {describe(a1), describe(a2)});
}

int RecordingPiOrvane::getAllHudWindows(std::vector<std::string>* a1)
{
  return log_.record<int>("getAllHudWindows", {describe(a1)});
}

int RecordingPiOrvane::getHudWindowPosition(std::string const& a1, double* a2, double* a3)
{
  return log_.record<int>("getHudWindowPosition", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::setHudWindowPosition(std::string const& a1, double a2, double a3)
{
  return log_.record<int>("setHudWindowPosition", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiOrvane::resetHudWindowPosition(std::string const& a1)
{
  return log_.record<int>("resetHudWindowPosition", {describe(a1)});
}

int RecordingPiOrvane::resetAllHudWindowPositions()
{
  return log_.record<int>("resetAllHudWindowPositions", {});
}

int RecordingPiOrvane::getHudWindowSize(std::string const& a1, double* a2, double* a3, double* a4, double* a5)
{
  return log_.record<int>("getHudWindowSize", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiOrvane::setHudWindowSize(PluginClientData* a1, std::string const& a2, double a3, double a4, double a5,
                                        double a6)
{
  return log_.record<int>("setHudWindowSize", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

// Replay
int RecordingPiOrvane::enableReplay(bool a1, std::string const& a2, std::string const& a3)
{
  return log_.record<int>("enableReplay", {describe(a1), describe(a2), describe(a3)});
}

// Shaders
int RecordingPiOrvane::attachShader(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                    std::string const& a4)
{
  return log_.record<int>("attachShader", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::setShaderValueB(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<bool> const& a4)
{
  return log_.record<int>("setShaderValueB", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::setShaderValueI(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<int> const& a4)
{
  return log_.record<int>("setShaderValueI", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::setShaderValueF(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<float> const& a4)
{
  return log_.record<int>("setShaderValueF", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::getShaderValueB(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<bool>* a4)
{
  return log_.record<int>("getShaderValueB", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::getShaderValueI(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<int>* a4)
{
  return log_.record<int>("getShaderValueI", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiOrvane::getShaderValueF(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                       std::vector<float>* a4)
{
  return log_.record<int>("getShaderValueF", {describe(a1), describe(a2), describe(a3), describe(a4)});
}
// END GENERATED PiOrvaneApi recording definitions

}
