#include "pluginserver/dispatch/NullPiOrvane.h"

namespace PIServer
{

// BEGIN GENERATED PiOrvaneApi null definitions
// Plug-in stop
void NullPiOrvane::notifyPluginStop(const PluginClientData*)
{
}

// Overhead mode, cursor, selection and magnetic variance
bool NullPiOrvane::getOverheadMode()
{
  return false;
}

bool NullPiOrvane::getMostRecentCursorLatLon(double*, double*)
{
  return false;
}

unsigned long NullPiOrvane::getCurrentSelection()
{
  return 0;
}

void NullPiOrvane::setCurrentSelection(unsigned long)
{
}

double NullPiOrvane::getMagneticVariance(double, double, double, double)
{
  return 0.0;
}

double NullPiOrvane::getMagneticVariance(unsigned long, double)
{
  return 0.0;
}

// Three-dimensional landmarks
int NullPiOrvane::createSim3dLandmark(PIORVANE::PISim3dLandmark const*)
{
  return 0;
}

int NullPiOrvane::updateSim3dLandmark(int, PIORVANE::PISim3dLandmark const*)
{
  return 0;
}

int NullPiOrvane::getSim3dLandmark(int, PIORVANE::PISim3dLandmark*)
{
  return 0;
}

int NullPiOrvane::removeSim3dLandmark(int)
{
  return 0;
}

int NullPiOrvane::setSim3dLandmarkColor(int, bool, unsigned int)
{
  return 0;
}

bool NullPiOrvane::getSim3dLandmarkUsingOverrideColor(int)
{
  return false;
}

unsigned int NullPiOrvane::getSim3dLandmarkOverrideColor(int)
{
  return 0;
}

int NullPiOrvane::setLandmarkPreference(int, std::string const&, std::string const&)
{
  return 1;
}

int NullPiOrvane::getLandmarkPreference(int, std::string const&, std::string*)
{
  return 1;
}

// Drawn lines and circles
int NullPiOrvane::createAnimatedLine(double, double, double, double, double, double, unsigned int, unsigned int,
                                     unsigned int, unsigned int, double, int, double, double, double, bool)
{
  return 0;
}

int NullPiOrvane::createCircle(double, double, double, double, unsigned int, double, double, double, bool)
{
  return 0;
}

void NullPiOrvane::removeAnimatedLine(int)
{
}

// Alpha volume
void NullPiOrvane::setAlphaVolume(unsigned long, bool)
{
}

bool NullPiOrvane::getAlphaVolume(unsigned long)
{
  return false;
}

// Range tool and entity calculations
void NullPiOrvane::rangeRemoveAll()
{
}

int NullPiOrvane::loadRangeConfiguration(std::string const&, bool, std::string const&)
{
  return 1;
}

std::string NullPiOrvane::getRangeConfiguration()
{
  return {};
}

void NullPiOrvane::rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t)
{
}

int NullPiOrvane::calculateEntityValue(PIORVANE::PIEntityCalculation, unsigned long, double, std::vector<double>&)
{
  return 1;
}

// Bookmark events
int NullPiOrvane::addBookmarkEvent(double, std::string const&, std::string const&, void**)
{
  return 1;
}

int NullPiOrvane::removeBookmarkEvent(void*)
{
  return 1;
}

int NullPiOrvane::getAllBookmarkEvents(std::vector<void*>*)
{
  return 1;
}

int NullPiOrvane::getBookmarkEventData(void*, double*, std::string*, std::string*)
{
  return 1;
}

int NullPiOrvane::getBookmarkEvent(void*, double*, std::string*, std::string*)
{
  return 1;
}

// Entity hooks
void NullPiOrvane::getEntityHooks(std::vector<unsigned long>&)
{
}

int NullPiOrvane::setEntityHooked(unsigned long, bool)
{
  return 1;
}

bool NullPiOrvane::isEntityHooked(unsigned long)
{
  return false;
}

int NullPiOrvane::unhookAllEntities()
{
  return 1;
}

int NullPiOrvane::registerHookObserver(PluginClientData*, PIORVANE::HookObserver*)
{
  return 1;
}

int NullPiOrvane::removeHookObserver(PIORVANE::HookObserver*)
{
  return 1;
}

// Text and label settings, label visibility and preference draw flags
int NullPiOrvane::getTextSettings(unsigned long, PIORVANE::PISimTextSettings*)
{
  return 0;
}

int NullPiOrvane::setTextSettings(unsigned long, PIORVANE::PISimTextSettings const*, bool)
{
  return 0;
}

int NullPiOrvane::getLabelSettings(unsigned long, PIORVANE::PISimLabelSettings*)
{
  return 0;
}

int NullPiOrvane::setLabelSettings(unsigned long, PIORVANE::PISimLabelSettings const*, bool)
{
  return 0;
}

bool NullPiOrvane::getLabelVisibility(unsigned long)
{
  return false;
}

void NullPiOrvane::setLabelVisibility(unsigned long, bool, bool)
{
}

void NullPiOrvane::setPrefDrawFlag(unsigned long, bool, bool)
{
}

bool NullPiOrvane::getPrefDrawFlag(unsigned long)
{
  return false;
}

// Data, media, audio, scenario export and bookmark files
int NullPiOrvane::saveDataFile(std::string const&, std::map<std::string, std::string> const&)
{
  return 1;
}

int NullPiOrvane::saveDataFile(std::string const&, std::string const&, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t,
                               bool, bool, bool)
{
  return 0;
}

void NullPiOrvane::loadMediaFile(std::string const&)
{
}

void NullPiOrvane::loadAudioFile(std::string const&, double, double)
{
}

int NullPiOrvane::exportAsi(std::string const&, double, double, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool,
                            bool, double, PIORVANE::PIFilenameType_t, bool, bool, bool, bool)
{
  return 0;
}

int NullPiOrvane::saveBookmarksFile(std::string const&)
{
  return 0;
}

// Views and camera
void NullPiOrvane::cycleEyeView(bool)
{
}

void NullPiOrvane::createView(std::string const&)
{
}

int NullPiOrvane::changeView(std::string const&, std::string const&)
{
  return 0;
}

void NullPiOrvane::deleteView(std::string const&)
{
}

int NullPiOrvane::setViewportFov(std::string const&, double, bool, double)
{
  return 0;
}

void NullPiOrvane::changeFrustum(double, double, double, double, std::string const&, bool)
{
}

int NullPiOrvane::motionFrame(std::string const&, unsigned int, std::string const&)
{
  return 0;
}

int NullPiOrvane::motionTime(std::string const&, double, std::string const&)
{
  return 0;
}

void NullPiOrvane::motionStop(std::string const&)
{
}

std::string NullPiOrvane::getCurrentViewport()
{
  return {};
}

std::string NullPiOrvane::getViewString(std::string const&)
{
  return {};
}

int NullPiOrvane::tetherCamera(std::string const&, unsigned long)
{
  return 0;
}

int NullPiOrvane::tetherCamera(std::string const&, std::vector<unsigned long> const&)
{
  return 0;
}

unsigned long NullPiOrvane::getCameraTetherId(std::string const&)
{
  return 0;
}

int NullPiOrvane::getCameraTetherIds(std::vector<unsigned long>&, std::string const&)
{
  return 0;
}

void NullPiOrvane::loadViewFile(std::string const&)
{
}

int NullPiOrvane::saveViewFile(std::string const&)
{
  return 0;
}

void NullPiOrvane::setCameraCenterPos(double, double, double)
{
}

void NullPiOrvane::setCameraRAE(double, double, double)
{
}

int NullPiOrvane::getCameraCenterPos(double*, double*, double*)
{
  return 0;
}

int NullPiOrvane::getCameraRAE(double*, double*, double*)
{
  return 0;
}

int NullPiOrvane::getEyePosition(double*, double*, double*)
{
  return 0;
}

// Scenario overlays and compasses
void NullPiOrvane::setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t)
{
}

void NullPiOrvane::setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t)
{
}

void NullPiOrvane::showHeadingCompass(bool)
{
}

void NullPiOrvane::showWindCompass(bool)
{
}

PIORVANE::PISimOverlayInfo_t NullPiOrvane::getSimOverlayFormat()
{
  return {};
}

PIORVANE::PISimOverlayTimeFormat_t NullPiOrvane::getSimOverlayTimeFormat()
{
  return {};
}

// Circle highlight
int NullPiOrvane::setCircleHighlight(unsigned long, bool, unsigned int, bool)
{
  return 0;
}

bool NullPiOrvane::getCircleHighlightEnabled(unsigned long)
{
  return false;
}

unsigned int NullPiOrvane::getCircleHighlightColor(unsigned long)
{
  return 0;
}

// Alias use
bool NullPiOrvane::getUseAlias(unsigned long)
{
  return false;
}

int NullPiOrvane::setUseAlias(unsigned long, bool)
{
  return 0;
}

// Preferences
int NullPiOrvane::setPreference(unsigned long, std::string const&, std::string const&)
{
  return 0;
}

int NullPiOrvane::getPreference(unsigned long, std::string const&, std::string* a3)
{
  return a3 == nullptr ? 1 : (a3->clear(), 0);
}

int NullPiOrvane::savePreferencesStream(std::ostream&)
{
  return 0;
}

int NullPiOrvane::loadPreferencesStream(std::istream&)
{
  return 0;
}

int NullPiOrvane::saveEntityPreferencesStream(unsigned long, std::ostream&)
{
  return 0;
}

int NullPiOrvane::loadEntityPreferencesStream(unsigned long, std::istream&)
{
  return 0;
}

int NullPiOrvane::getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>&)
{
  return 0;
}

// Options
double NullPiOrvane::getSimOption(PIORVANE::SimOptionName_t)
{
  return 0.0;
}

void NullPiOrvane::setSimOption(PIORVANE::SimOptionName_t, double)
{
}

// Cursor position, screen coordinates, terrain altitude and entity under the cursor
int NullPiOrvane::getMouseCursorLLA(double*, double*, double*, DOVeri::PIVerticalDatum_t)
{
  return 0;
}

int NullPiOrvane::getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t)
{
  return 0;
}

PIORVANE::GTSXYReturnCode NullPiOrvane::geodeticToScreenXY(double, double, double, double*, double*, std::string const&)
{
  return PIORVANE::GTSXY_INVALID_INPUT;
}

double NullPiOrvane::getAltitudeForLL(double, double, DOVeri::PIVerticalDatum_t)
{
  return 0.0;
}

unsigned long NullPiOrvane::getMouseCursorEntity()
{
  return 0;
}

unsigned long NullPiOrvane::getMouseCursorPlatform()
{
  return 0;
}

// Track history and override colours
void NullPiOrvane::setTrackHistory(unsigned long, int)
{
}

int NullPiOrvane::getTrackHistory(unsigned long)
{
  return 0;
}

void NullPiOrvane::setTrackOverrideColor(unsigned long, unsigned int, bool)
{
}

unsigned int NullPiOrvane::getTrackOverrideColor(unsigned long)
{
  return 0;
}

bool NullPiOrvane::getUseTrackOverrideColor(unsigned long)
{
  return false;
}

void NullPiOrvane::setOverrideColor(unsigned long, unsigned int, bool)
{
}

unsigned int NullPiOrvane::getOverrideColor(unsigned long)
{
  return 0;
}

bool NullPiOrvane::getUseOverrideColor(unsigned long)
{
  return false;
}

// Overlay (GOG) and WVS files
void* NullPiOrvane::loadGOGFile(std::string const&, unsigned long, bool)
{
  return nullptr;
}

int NullPiOrvane::unloadGOGFile(void*)
{
  return 0;
}

int NullPiOrvane::showGOGFile(void*, bool)
{
  return 0;
}

int NullPiOrvane::setGOGLineColor(void*, unsigned int)
{
  return 0;
}

int NullPiOrvane::setGOGFillColor(void*, unsigned int)
{
  return 0;
}

int NullPiOrvane::getAllGOGObjects(std::vector<void*>*, PIORVANE::GOGStorageType)
{
  return 0;
}

int NullPiOrvane::getGOGFilename(void*, std::string*)
{
  return 0;
}

int NullPiOrvane::setGOGOrientationOffsets(void*, bool, bool, bool, double, double, double)
{
  return 0;
}

int NullPiOrvane::getGOGOrientationOffsets(void*, bool*, bool*, bool*, double*, double*, double*)
{
  return 0;
}

unsigned long NullPiOrvane::getGOGHost(void*)
{
  return 0;
}

void* NullPiOrvane::loadWVSFile(std::string const&)
{
  return nullptr;
}

int NullPiOrvane::unloadWVSFile(void*)
{
  return 0;
}

int NullPiOrvane::showWVSFile(void*, bool)
{
  return 0;
}

void* NullPiOrvane::loadGOGStream(std::istream&, unsigned long)
{
  return nullptr;
}

int NullPiOrvane::serializeGOGToStream(void*, std::ostream&)
{
  return 0;
}

void* NullPiOrvane::getGOGObject(std::string const&)
{
  return nullptr;
}

int NullPiOrvane::registerGOGObserver(PluginClientData*, PIORVANE::GOGEventObserver*)
{
  return 0;
}

int NullPiOrvane::removeGOGObserver(PIORVANE::GOGEventObserver*)
{
  return 0;
}

// Beam antennas
int NullPiOrvane::setAntennaInfo(unsigned long, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t,
                                 PIORVANE::PIAntennaPolarity_t, std::string const&, double, double, double)
{
  return 0;
}

void NullPiOrvane::clearAntennaInfo(unsigned long)
{
}

int NullPiOrvane::setAntennaGain(unsigned long, double)
{
  return 0;
}

int NullPiOrvane::setAntennaPower(unsigned long, double)
{
  return 0;
}

int NullPiOrvane::setAntennaFrequency(unsigned long, double)
{
  return 0;
}

PIORVANE::PIAntennaName_t NullPiOrvane::getAntennaName(unsigned long)
{
  return {};
}

PIORVANE::PIAntennaAlgorithm_t NullPiOrvane::getAntennaAlgorithm(unsigned long)
{
  return {};
}

std::string NullPiOrvane::getAntennaFilename(unsigned long)
{
  return {};
}

double NullPiOrvane::getAntennaGain(unsigned long)
{
  return 0.0;
}

double NullPiOrvane::getAntennaPower(unsigned long)
{
  return 0.0;
}

double NullPiOrvane::getAntennaFrequency(unsigned long)
{
  return 0.0;
}

double NullPiOrvane::getAntennaPatternGain(unsigned long, double, double)
{
  return 0.0;
}

int NullPiOrvane::setAntennaPolarity(unsigned long, PIORVANE::PIAntennaPolarity_t)
{
  return 0;
}

PIORVANE::PIAntennaPolarity_t NullPiOrvane::getAntennaPolarity(unsigned long)
{
  return {};
}

// Preference rules
int NullPiOrvane::loadPrefRuleFile(std::string const&, std::vector<unsigned int>*)
{
  return 0;
}

int NullPiOrvane::savePrefRuleFile(std::string const&)
{
  return 0;
}

int NullPiOrvane::removePrefRule(unsigned int)
{
  return 0;
}

void NullPiOrvane::forceApplyAllPrefRules()
{
}

int NullPiOrvane::addPrefRule(std::string const&, unsigned int*, int)
{
  return 0;
}

int NullPiOrvane::removeAllPrefRules()
{
  return 0;
}

// Screen text
int NullPiOrvane::loadScreenTextFile(std::string const&, std::vector<unsigned int>*)
{
  return 0;
}

int NullPiOrvane::removeScreenText(unsigned int)
{
  return 0;
}

int NullPiOrvane::addScreenText(std::string const&, unsigned int*)
{
  return 0;
}

// RF propagation
int NullPiOrvane::rfpropRegister()
{
  return 0;
}

int NullPiOrvane::rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t)
{
  return 0;
}

int NullPiOrvane::rfpropSetRadarParams(unsigned long, float, float, float, float, float, float, float, float, float,
                                       PIORVANE::PIRFPropAntPatternType_t, PIORVANE::PIRFPropAntPolarType_t)
{
  return 0;
}

int NullPiOrvane::rfpropSetPODLossThreshold(unsigned long, std::vector<float> const*)
{
  return 0;
}

int NullPiOrvane::rfpropSetColorMap(unsigned long, PIORVANE::PIRFPropThresholdType_t,
                                    std::map<float, unsigned int> const*)
{
  return 0;
}

double NullPiOrvane::rfpropGetPOD(unsigned long, float, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetLoss(unsigned long, float, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetPPF(unsigned long, float, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetSNR(unsigned long, float, float, float, float, float, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetCNR(unsigned long, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetOneWayPower(unsigned long, float, float, float, float, float, float)
{
  return 0.0;
}

double NullPiOrvane::rfpropGetReceivedPower(unsigned long, float, float, float, float, float, float, float)
{
  return 0.0;
}

int NullPiOrvane::rfpropSetInputFiles(unsigned long, std::vector<std::string> const*)
{
  return 0;
}

int NullPiOrvane::rfpropSetDisplay(unsigned long, bool)
{
  return 0;
}

int NullPiOrvane::rfpropSetPreCalc(unsigned long, bool)
{
  return 0;
}

int NullPiOrvane::rfpropSetRangeTool(unsigned long, bool)
{
  return 0;
}

int NullPiOrvane::rfpropSetAGLHeight(unsigned long, bool, double)
{
  return 0;
}

int NullPiOrvane::rfpropSetDrawSpace(unsigned long, PIORVANE::PIRFPropDrawSpaceType_t)
{
  return 0;
}

int NullPiOrvane::rfpropSetHeight(unsigned long, double)
{
  return 0;
}

int NullPiOrvane::rfpropSetThickness(unsigned long, int)
{
  return 0;
}

int NullPiOrvane::rfpropSetHistory(unsigned long, int)
{
  return 0;
}

int NullPiOrvane::rfpropSetTransparency(unsigned long, int)
{
  return 0;
}

int NullPiOrvane::rfpropSetThresholdMode(unsigned long, PIORVANE::PIRFPropDisplayThresholdType_t)
{
  return 0;
}

int NullPiOrvane::rfpropSetThresholdType(unsigned long, PIORVANE::PIRFPropThresholdType_t)
{
  return 0;
}

int NullPiOrvane::rfpropSetThresholdValue(unsigned long, int)
{
  return 0;
}

int NullPiOrvane::rfpropSetAboveColor(unsigned long, unsigned int)
{
  return 0;
}

int NullPiOrvane::rfpropSetBelowColor(unsigned long, unsigned int)
{
  return 0;
}

int NullPiOrvane::rfpropClearCache(unsigned long, bool)
{
  return 0;
}

bool NullPiOrvane::rfpropSlotExists(unsigned long, double)
{
  return false;
}

int NullPiOrvane::rfpropSetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData*> const*)
{
  return 0;
}

int NullPiOrvane::rfpropGetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData>*, double)
{
  return 0;
}

int NullPiOrvane::rfpropGetInputFiles(unsigned long, std::vector<std::string>*)
{
  return 0;
}

bool NullPiOrvane::rfpropValid(unsigned long)
{
  return false;
}

// Scenario file information and streams
int NullPiOrvane::getSoundFile(std::string*, double*, double*)
{
  return 0;
}

int NullPiOrvane::getDEDFiles(std::vector<std::string>*)
{
  return 0;
}

int NullPiOrvane::getWVSFiles(std::vector<std::string>*)
{
  return 0;
}

int NullPiOrvane::getGOGFiles(std::vector<std::string>*)
{
  return 0;
}

std::string NullPiOrvane::getViewFile()
{
  return {};
}

std::string NullPiOrvane::getMediaFile()
{
  return {};
}

std::string NullPiOrvane::getITConfigFile()
{
  return {};
}

std::string NullPiOrvane::getRuleFile()
{
  return {};
}

int NullPiOrvane::getAttachedGOGFiles(unsigned long, std::vector<std::string>*)
{
  return 0;
}

int NullPiOrvane::getMediaFiles(std::vector<std::string>*)
{
  return 0;
}

int NullPiOrvane::deserializeStream(PIORVANE::FileFormat, std::istream&, std::map<std::string, std::string> const&)
{
  return 0;
}

int NullPiOrvane::serializeToStream(PIORVANE::FileFormat, std::ostream&, std::map<std::string, std::string> const&)
{
  return 0;
}

int NullPiOrvane::getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>*)
{
  return 0;
}

// Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
int NullPiOrvane::loadTerrainConfiguration(std::string const&, bool)
{
  return 0;
}

int NullPiOrvane::createSphere(std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::deleteSphere(int)
{
  return 0;
}

int NullPiOrvane::deleteAllSpheres()
{
  return 0;
}

int NullPiOrvane::findSphere(std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::setSphereRadius(int, double)
{
  return 0;
}

int NullPiOrvane::setSphereHorizonCullingRadius(int, double)
{
  return 0;
}

int NullPiOrvane::setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t)
{
  return 0;
}

int NullPiOrvane::setSphereSemiTransparent(int, bool)
{
  return 0;
}

int NullPiOrvane::addSphereToViewport(std::string const&, int)
{
  return 0;
}

int NullPiOrvane::removeSphereFromViewport(std::string const&, int)
{
  return 0;
}

int NullPiOrvane::addTextureLayer(int, int, std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::removeTextureLayer(int, int)
{
  return 0;
}

int NullPiOrvane::getTerrainLayers(std::vector<int>&)
{
  return 0;
}

std::string NullPiOrvane::getLayerName(int)
{
  return {};
}

int NullPiOrvane::setTextureLayerActive(int, int, bool)
{
  return 0;
}

bool NullPiOrvane::getTextureLayerActive(int)
{
  return false;
}

int NullPiOrvane::setTextureLayerOpacity(int, double)
{
  return 0;
}

double NullPiOrvane::getTextureLayerOpacity(int)
{
  return 0.0;
}

int NullPiOrvane::setTextureLayerCloudTransparency(int, int, bool, int, int)
{
  return 0;
}

int NullPiOrvane::setTextureLayerAltitude(int, double)
{
  return 0;
}

double NullPiOrvane::getTextureLayerAltitude(int)
{
  return 0.0;
}

std::string NullPiOrvane::getTextureLayerFilenameOrUrl(int)
{
  return {};
}

int NullPiOrvane::setTextureLayerWaterMask(int, int, bool)
{
  return 0;
}

int NullPiOrvane::addAltitudeLayer(int, int, std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::removeAltitudeLayer(int, int)
{
  return 0;
}

int NullPiOrvane::setAltitudeLayerActive(int, int, bool)
{
  return 0;
}

int NullPiOrvane::addSqliteDbFileRasterSet(std::string const&, int*, std::string const&)
{
  return 0;
}

int NullPiOrvane::addSqliteDbFileRasterSetCache(std::string const&, int*, int)
{
  return 0;
}

int NullPiOrvane::addOgcWmsRasterSet(std::string const&, double, double, double, double, int*)
{
  return 0;
}

int NullPiOrvane::addProjectedTextureRasterSet(std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::addGeoreferencedFileRasterSet(std::string const&, bool, bool, std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::addTimedGroupRasterSet(std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::addSimpleWaveRasterSet(double, double, double, double, int*)
{
  return 0;
}

int NullPiOrvane::addPluginRasterSet(std::string const&, std::string const&, int*)
{
  return 0;
}

int NullPiOrvane::addInMemoryGeographicRasterSet(long, double, double, double, double, bool, int*)
{
  return 0;
}

int NullPiOrvane::setRasterSetExtents(int, double, double, double, double, bool)
{
  return 0;
}

int NullPiOrvane::removeRasterSet(int)
{
  return 0;
}

double NullPiOrvane::getLayerOption(int, PIORVANE::LayerOptionName)
{
  return 0.0;
}

std::string NullPiOrvane::getLayerOptionString(int, PIORVANE::LayerOptionName)
{
  return {};
}

int NullPiOrvane::setLayerOption(int, PIORVANE::LayerOptionName, double)
{
  return 1;
}

int NullPiOrvane::setLayerOptionString(int, PIORVANE::LayerOptionName, std::string const&)
{
  return 1;
}

int NullPiOrvane::addOrUpdateGeographicRaster(long*, std::string const&, double*, bool, void*, int, int, int,
                                              unsigned int, unsigned int)
{
  return 0;
}

// Textures
int NullPiOrvane::addTextureFile(std::string const&, int, int, int, long*)
{
  return 0;
}

int NullPiOrvane::addTexture(unsigned int, int, int, int, int, int, unsigned int, unsigned int, void*,
                             std::string const&, long*)
{
  return 0;
}

int NullPiOrvane::addTextureStream(std::istream&, int, std::string const&, long*)
{
  return 0;
}

int NullPiOrvane::updateTexture(long, unsigned int, int, int, int, int, int, unsigned int, unsigned int, void const*)
{
  return 0;
}

int NullPiOrvane::updateTexture(long, std::string const&)
{
  return 0;
}

int NullPiOrvane::updateTextureStream(long, std::istream&, int, int)
{
  return 0;
}

int NullPiOrvane::removeTexture(long)
{
  return 0;
}

int NullPiOrvane::setPlatformTextureIcon(unsigned long, long)
{
  return 0;
}

// Projector acceptance
int NullPiOrvane::setEntityAcceptsProjector(unsigned long, unsigned long, bool)
{
  return 0;
}

// DISCN files
int NullPiOrvane::loadDISCNFile(std::string const&)
{
  return 0;
}

// Radar cross section
PIORVANE::PIAntennaPolarity_t NullPiOrvane::getRCSPolarization(unsigned long)
{
  return {};
}

void NullPiOrvane::setRCSPolarization(unsigned long, PIORVANE::PIAntennaPolarity_t)
{
}

float NullPiOrvane::getRCSFrequency(unsigned long)
{
  return 0.0;
}

void NullPiOrvane::setRCSFrequency(unsigned long, float)
{
}

double NullPiOrvane::getRCSdB(unsigned long, double, double, double, PIORVANE::PIAntennaPolarity_t)
{
  return 0.0;
}

// Context menus
int NullPiOrvane::registerContextMenuCallback(PluginClientData*, PIORVANE::ContextMenuCallback*)
{
  return 0;
}

int NullPiOrvane::removeContextMenuCallback(PIORVANE::ContextMenuCallback*)
{
  return 0;
}

int NullPiOrvane::addContextMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, int, void*,
                                     bool)
{
  return 0;
}

int NullPiOrvane::addContextMenuSeparator(void*, int)
{
  return 0;
}

void* NullPiOrvane::addContextMenuSubMenu(void*, std::string const&, int)
{
  return nullptr;
}

// Track draw mode
int NullPiOrvane::setPlatformTrackDrawMode(unsigned long, DOVeri::PITrackStyle_t)
{
  return 0;
}

// Entity status call-backs
void* NullPiOrvane::regCBEntityStatus(PluginClientData*, PIORVANE::EntityStatusCallback*)
{
  return nullptr;
}

int NullPiOrvane::removeCBEntityStatus(void*)
{
  return 1;
}

// HUD windows
int NullPiOrvane::registerHudWindow(PluginClientData*, std::string const&, double, double)
{
  return 0;
}

int NullPiOrvane::removeHudWindow(PluginClientData*, std::string const&)
{
  return 0;
}

int NullPiOrvane::getAllHudWindows(std::vector<std::string>*)
{
  return 0;
}

int NullPiOrvane::getHudWindowPosition(std::string const&, double*, double*)
{
  return 0;
}

int NullPiOrvane::setHudWindowPosition(std::string const&, double, double)
{
  return 0;
}

int NullPiOrvane::resetHudWindowPosition(std::string const&)
{
  return 0;
}

int NullPiOrvane::resetAllHudWindowPositions()
{
  return 0;
}

int NullPiOrvane::getHudWindowSize(std::string const&, double*, double*, double*, double*)
{
  return 0;
}

int NullPiOrvane::setHudWindowSize(PluginClientData*, std::string const&, double, double, double, double)
{
  return 0;
}

// Replay
int NullPiOrvane::enableReplay(bool, std::string const&, std::string const&)
{
  return 0;
}

// Shaders
int NullPiOrvane::attachShader(PIORVANE::ShaderContext, unsigned long, std::string const&, std::string const&)
{
  return 0;
}

int NullPiOrvane::setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const&)
{
  return 0;
}

int NullPiOrvane::setShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int> const&)
{
  return 0;
}

int NullPiOrvane::setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float> const&)
{
  return 0;
}

int NullPiOrvane::getShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool>*)
{
  return 0;
}

int NullPiOrvane::getShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int>*)
{
  return 0;
}

int NullPiOrvane::getShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float>*)
{
  return 0;
}
// END GENERATED PiOrvaneApi null definitions

}
