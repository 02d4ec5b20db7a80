#pragma once

#include "pluginserver/dispatch/PiOrvaneApi.h"

namespace PIServer
{

/**
 * The application's calls while none are installed: does nothing and
 * answers 0, false, an empty string or a null handle, except the calls that
 * answer 1 (failure) below, geodeticToScreenXY (GTSXY_INVALID_INPUT, outputs
 * unchanged) and getPreference (1 for a null output, else the output emptied
 * and 0).
 */
class NullPiOrvane : public PiOrvaneApi
{
public:
  // BEGIN GENERATED PiOrvaneApi null declarations
  // Plug-in stop
  void notifyPluginStop(const PluginClientData*) override;

  // Overhead mode, cursor, selection and magnetic variance
  bool getOverheadMode() override;
  bool getMostRecentCursorLatLon(double*, double*) override;
  unsigned long getCurrentSelection() override;
  void setCurrentSelection(unsigned long) override;
  double getMagneticVariance(double, double, double, double) override;
  double getMagneticVariance(unsigned long, double) override;

  // Three-dimensional landmarks
  int createSim3dLandmark(PIORVANE::PISim3dLandmark const*) override;
  int updateSim3dLandmark(int, PIORVANE::PISim3dLandmark const*) override;
  int getSim3dLandmark(int, PIORVANE::PISim3dLandmark*) override;
  int removeSim3dLandmark(int) override;
  int setSim3dLandmarkColor(int, bool, unsigned int) override;
  bool getSim3dLandmarkUsingOverrideColor(int) override;
  unsigned int getSim3dLandmarkOverrideColor(int) override;
  int setLandmarkPreference(int, std::string const&, std::string const&) override;
  int getLandmarkPreference(int, std::string const&, std::string*) override;

  // Drawn lines and circles
  int createAnimatedLine(double, double, double, double, double, double, unsigned int, unsigned int, unsigned int,
                         unsigned int, double, int, double, double, double, bool) override;
  int createCircle(double, double, double, double, unsigned int, double, double, double, bool) override;
  void removeAnimatedLine(int) override;

  // Alpha volume
  void setAlphaVolume(unsigned long, bool) override;
  bool getAlphaVolume(unsigned long) override;

  // Range tool and entity calculations
  void rangeRemoveAll() override;
  int loadRangeConfiguration(std::string const&, bool, std::string const&) override;
  std::string getRangeConfiguration() override;
  void rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t) override;
  int calculateEntityValue(PIORVANE::PIEntityCalculation, unsigned long, double, std::vector<double>&) override;

  // Bookmark events
  int addBookmarkEvent(double, std::string const&, std::string const&, void**) override;
  int removeBookmarkEvent(void*) override;
  int getAllBookmarkEvents(std::vector<void*>*) override;
  int getBookmarkEventData(void*, double*, std::string*, std::string*) override;
  int getBookmarkEvent(void*, double*, std::string*, std::string*) override;

  // Entity hooks
  void getEntityHooks(std::vector<unsigned long>&) override;
  int setEntityHooked(unsigned long, bool) override;
  bool isEntityHooked(unsigned long) override;
  int unhookAllEntities() override;
  int registerHookObserver(PluginClientData*, PIORVANE::HookObserver*) override;
  int removeHookObserver(PIORVANE::HookObserver*) override;

  // Text and label settings, label visibility and preference draw flags
  int getTextSettings(unsigned long, PIORVANE::PISimTextSettings*) override;
  int setTextSettings(unsigned long, PIORVANE::PISimTextSettings const*, bool) override;
  int getLabelSettings(unsigned long, PIORVANE::PISimLabelSettings*) override;
  int setLabelSettings(unsigned long, PIORVANE::PISimLabelSettings const*, bool) override;
  bool getLabelVisibility(unsigned long) override;
  void setLabelVisibility(unsigned long, bool, bool) override;
  void setPrefDrawFlag(unsigned long, bool, bool) override;
  bool getPrefDrawFlag(unsigned long) override;

  // Data, media, audio, scenario export and bookmark files
  int saveDataFile(std::string const&, std::map<std::string, std::string> const&) override;
  int saveDataFile(std::string const&, std::string const&, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool,
                   bool) override;
  void loadMediaFile(std::string const&) override;
  void loadAudioFile(std::string const&, double, double) override;
  int exportAsi(std::string const&, double, double, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool, double,
                PIORVANE::PIFilenameType_t, bool, bool, bool, bool) override;
  int saveBookmarksFile(std::string const&) override;

  // Views and camera
  void cycleEyeView(bool) override;
  void createView(std::string const&) override;
  int changeView(std::string const&, std::string const&) override;
  void deleteView(std::string const&) override;
  int setViewportFov(std::string const&, double, bool, double) override;
  void changeFrustum(double, double, double, double, std::string const&, bool) override;
  int motionFrame(std::string const&, unsigned int, std::string const&) override;
  int motionTime(std::string const&, double, std::string const&) override;
  void motionStop(std::string const&) override;
  std::string getCurrentViewport() override;
  std::string getViewString(std::string const&) override;
  int tetherCamera(std::string const&, unsigned long) override;
  int tetherCamera(std::string const&, std::vector<unsigned long> const&) override;
  unsigned long getCameraTetherId(std::string const&) override;
  int getCameraTetherIds(std::vector<unsigned long>&, std::string const&) override;
  void loadViewFile(std::string const&) override;
  int saveViewFile(std::string const&) override;
  void setCameraCenterPos(double, double, double) override;
  void setCameraRAE(double, double, double) override;
  int getCameraCenterPos(double*, double*, double*) override;
  int getCameraRAE(double*, double*, double*) override;
  int getEyePosition(double*, double*, double*) override;

  // Scenario overlays and compasses
  void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t) override;
  void setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t) override;
  void showHeadingCompass(bool) override;
  void showWindCompass(bool) override;
  PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() override;
  PIORVANE::PISimOverlayTimeFormat_t getSimOverlayTimeFormat() override;

  // Circle highlight
  int setCircleHighlight(unsigned long, bool, unsigned int, bool) override;
  bool getCircleHighlightEnabled(unsigned long) override;
  unsigned int getCircleHighlightColor(unsigned long) override;

  // Alias use
  bool getUseAlias(unsigned long) override;
  int setUseAlias(unsigned long, bool) override;

  // Preferences
  int setPreference(unsigned long, std::string const&, std::string const&) override;
  int getPreference(unsigned long, std::string const&, std::string*) override;
  int savePreferencesStream(std::ostream&) override;
  int loadPreferencesStream(std::istream&) override;
  int saveEntityPreferencesStream(unsigned long, std::ostream&) override;
  int loadEntityPreferencesStream(unsigned long, std::istream&) override;
  int getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>&) override;

  // Options
  double getSimOption(PIORVANE::SimOptionName_t) override;
  void setSimOption(PIORVANE::SimOptionName_t, double) override;

  // Cursor position, screen coordinates, terrain altitude and entity under the cursor
  int getMouseCursorLLA(double*, double*, double*, DOVeri::PIVerticalDatum_t) override;
  int getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t) override;
  PIORVANE::GTSXYReturnCode geodeticToScreenXY(double, double, double, double*, double*, std::string const&) override;
  double getAltitudeForLL(double, double, DOVeri::PIVerticalDatum_t) override;
  unsigned long getMouseCursorEntity() override;
  unsigned long getMouseCursorPlatform() override;

  // Track history and override colours
  void setTrackHistory(unsigned long, int) override;
  int getTrackHistory(unsigned long) override;
  void setTrackOverrideColor(unsigned long, unsigned int, bool) override;
  unsigned int getTrackOverrideColor(unsigned long) override;
  bool getUseTrackOverrideColor(unsigned long) override;
  void setOverrideColor(unsigned long, unsigned int, bool) override;
  unsigned int getOverrideColor(unsigned long) override;
  bool getUseOverrideColor(unsigned long) override;

  // Overlay (GOG) and WVS files
  void* loadGOGFile(std::string const&, unsigned long, bool) override;
  int unloadGOGFile(void*) override;
  int showGOGFile(void*, bool) override;
  int setGOGLineColor(void*, unsigned int) override;
  int setGOGFillColor(void*, unsigned int) override;
  int getAllGOGObjects(std::vector<void*>*, PIORVANE::GOGStorageType) override;
  int getGOGFilename(void*, std::string*) override;
  int setGOGOrientationOffsets(void*, bool, bool, bool, double, double, double) override;
  int getGOGOrientationOffsets(void*, bool*, bool*, bool*, double*, double*, double*) override;
  unsigned long getGOGHost(void*) override;
  void* loadWVSFile(std::string const&) override;
  int unloadWVSFile(void*) override;
  int showWVSFile(void*, bool) override;
  void* loadGOGStream(std::istream&, unsigned long) override;
  int serializeGOGToStream(void*, std::ostream&) override;
  void* getGOGObject(std::string const&) override;
  int registerGOGObserver(PluginClientData*, PIORVANE::GOGEventObserver*) override;
  int removeGOGObserver(PIORVANE::GOGEventObserver*) override;

  // Beam antennas
  int setAntennaInfo(unsigned long, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t,
                     PIORVANE::PIAntennaPolarity_t, std::string const&, double, double, double) override;
  void clearAntennaInfo(unsigned long) override;
  int setAntennaGain(unsigned long, double) override;
  int setAntennaPower(unsigned long, double) override;
  int setAntennaFrequency(unsigned long, double) override;
  PIORVANE::PIAntennaName_t getAntennaName(unsigned long) override;
  PIORVANE::PIAntennaAlgorithm_t getAntennaAlgorithm(unsigned long) override;
  std::string getAntennaFilename(unsigned long) override;
  double getAntennaGain(unsigned long) override;
  double getAntennaPower(unsigned long) override;
  double getAntennaFrequency(unsigned long) override;
  double getAntennaPatternGain(unsigned long, double, double) override;
  int setAntennaPolarity(unsigned long, PIORVANE::PIAntennaPolarity_t) override;
  PIORVANE::PIAntennaPolarity_t getAntennaPolarity(unsigned long) override;

  // Preference rules
  int loadPrefRuleFile(std::string const&, std::vector<unsigned int>*) override;
  int savePrefRuleFile(std::string const&) override;
  int removePrefRule(unsigned int) override;
  void forceApplyAllPrefRules() override;
  int addPrefRule(std::string const&, unsigned int*, int) override;
  int removeAllPrefRules() override;

  // Screen text
  int loadScreenTextFile(std::string const&, std::vector<unsigned int>*) override;
  int removeScreenText(unsigned int) override;
  int addScreenText(std::string const&, unsigned int*) override;

  // RF propagation
  int rfpropRegister() override;
  int rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t) override;
  int rfpropSetRadarParams(unsigned long, float, float, float, float, float, float, float, float, float,
                           PIORVANE::PIRFPropAntPatternType_t, PIORVANE::PIRFPropAntPolarType_t) override;
  int rfpropSetPODLossThreshold(unsigned long, std::vector<float> const*) override;
  int rfpropSetColorMap(unsigned long, PIORVANE::PIRFPropThresholdType_t,
                        std::map<float, unsigned int> const*) override;
  double rfpropGetPOD(unsigned long, float, float, float) override;
  double rfpropGetLoss(unsigned long, float, float, float) override;
  double rfpropGetPPF(unsigned long, float, float, float) override;
  double rfpropGetSNR(unsigned long, float, float, float, float, float, float, float) override;
  double rfpropGetCNR(unsigned long, float, float) override;
  double rfpropGetOneWayPower(unsigned long, float, float, float, float, float, float) override;
  double rfpropGetReceivedPower(unsigned long, float, float, float, float, float, float, float) override;
  int rfpropSetInputFiles(unsigned long, std::vector<std::string> const*) override;
  int rfpropSetDisplay(unsigned long, bool) override;
  int rfpropSetPreCalc(unsigned long, bool) override;
  int rfpropSetRangeTool(unsigned long, bool) override;
  int rfpropSetAGLHeight(unsigned long, bool, double) override;
  int rfpropSetDrawSpace(unsigned long, PIORVANE::PIRFPropDrawSpaceType_t) override;
  int rfpropSetHeight(unsigned long, double) override;
  int rfpropSetThickness(unsigned long, int) override;
  int rfpropSetHistory(unsigned long, int) override;
  int rfpropSetTransparency(unsigned long, int) override;
  int rfpropSetThresholdMode(unsigned long, PIORVANE::PIRFPropDisplayThresholdType_t) override;
  int rfpropSetThresholdType(unsigned long, PIORVANE::PIRFPropThresholdType_t) override;
  int rfpropSetThresholdValue(unsigned long, int) override;
  int rfpropSetAboveColor(unsigned long, unsigned int) override;
  int rfpropSetBelowColor(unsigned long, unsigned int) override;
  int rfpropClearCache(unsigned long, bool) override;
  bool rfpropSlotExists(unsigned long, double) override;
  int rfpropSetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData*> const*) override;
  int rfpropGetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData>*, double) override;
  int rfpropGetInputFiles(unsigned long, std::vector<std::string>*) override;
  bool rfpropValid(unsigned long) override;

  // Scenario file information and streams
  int getSoundFile(std::string*, double*, double*) override;
  int getDEDFiles(std::vector<std::string>*) override;
  int getWVSFiles(std::vector<std::string>*) override;
  int getGOGFiles(std::vector<std::string>*) override;
  std::string getViewFile() override;
  std::string getMediaFile() override;
  std::string getITConfigFile() override;
  std::string getRuleFile() override;
  int getAttachedGOGFiles(unsigned long, std::vector<std::string>*) override;
  int getMediaFiles(std::vector<std::string>*) override;
  int deserializeStream(PIORVANE::FileFormat, std::istream&, std::map<std::string, std::string> const&) override;
  int serializeToStream(PIORVANE::FileFormat, std::ostream&, std::map<std::string, std::string> const&) override;
  int getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>*) override;

  // Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
  int loadTerrainConfiguration(std::string const&, bool) override;
  int createSphere(std::string const&, int*) override;
  int deleteSphere(int) override;
  int deleteAllSpheres() override;
  int findSphere(std::string const&, int*) override;
  int setSphereRadius(int, double) override;
  int setSphereHorizonCullingRadius(int, double) override;
  int setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t) override;
  int setSphereSemiTransparent(int, bool) override;
  int addSphereToViewport(std::string const&, int) override;
  int removeSphereFromViewport(std::string const&, int) override;
  int addTextureLayer(int, int, std::string const&, int*) override;
  int removeTextureLayer(int, int) override;
  int getTerrainLayers(std::vector<int>&) override;
  std::string getLayerName(int) override;
  int setTextureLayerActive(int, int, bool) override;
  bool getTextureLayerActive(int) override;
  int setTextureLayerOpacity(int, double) override;
  double getTextureLayerOpacity(int) override;
  int setTextureLayerCloudTransparency(int, int, bool, int, int) override;
  int setTextureLayerAltitude(int, double) override;
  double getTextureLayerAltitude(int) override;
  std::string getTextureLayerFilenameOrUrl(int) override;
  int setTextureLayerWaterMask(int, int, bool) override;
  int addAltitudeLayer(int, int, std::string const&, int*) override;
  int removeAltitudeLayer(int, int) override;
  int setAltitudeLayerActive(int, int, bool) override;
  int addSqliteDbFileRasterSet(std::string const&, int*, std::string const&) override;
  int addSqliteDbFileRasterSetCache(std::string const&, int*, int) override;
  int addOgcWmsRasterSet(std::string const&, double, double, double, double, int*) override;
  int addProjectedTextureRasterSet(std::string const&, int*) override;
  int addGeoreferencedFileRasterSet(std::string const&, bool, bool, std::string const&, int*) override;
  int addTimedGroupRasterSet(std::string const&, int*) override;
  int addSimpleWaveRasterSet(double, double, double, double, int*) override;
  int addPluginRasterSet(std::string const&, std::string const&, int*) override;
  int addInMemoryGeographicRasterSet(long, double, double, double, double, bool, int*) override;
  int setRasterSetExtents(int, double, double, double, double, bool) override;
  int removeRasterSet(int) override;
  double getLayerOption(int, PIORVANE::LayerOptionName) override;
  std::string getLayerOptionString(int, PIORVANE::LayerOptionName) override;
  int setLayerOption(int, PIORVANE::LayerOptionName, double) override;
  int setLayerOptionString(int, PIORVANE::LayerOptionName, std::string const&) override;
  int addOrUpdateGeographicRaster(long*, std::string const&, double*, bool, void*, int, int, int, unsigned int,
                                  unsigned int) override;

  // Textures
  int addTextureFile(std::string const&, int, int, int, long*) override;
  int addTexture(unsigned int, int, int, int, int, int, unsigned int, unsigned int, void*, std::string const&,
                 long*) override;
  int addTextureStream(std::istream&, int, std::string const&, long*) override;
  int updateTexture(long, unsigned int, int, int, int, int, int, unsigned int, unsigned int, void const*) override;
  int updateTexture(long, std::string const&) override;
  int updateTextureStream(long, std::istream&, int, int) override;
  int removeTexture(long) override;
  int setPlatformTextureIcon(unsigned long, long) override;

  // Projector acceptance
  int setEntityAcceptsProjector(unsigned long, unsigned long, bool) override;

  // DISCN files
  int loadDISCNFile(std::string const&) override;

  // Radar cross section
  PIORVANE::PIAntennaPolarity_t getRCSPolarization(unsigned long) override;
  void setRCSPolarization(unsigned long, PIORVANE::PIAntennaPolarity_t) override;
  float getRCSFrequency(unsigned long) override;
  void setRCSFrequency(unsigned long, float) override;
  double getRCSdB(unsigned long, double, double, double, PIORVANE::PIAntennaPolarity_t) override;

  // Context menus
  int registerContextMenuCallback(PluginClientData*, PIORVANE::ContextMenuCallback*) override;
  int removeContextMenuCallback(PIORVANE::ContextMenuCallback*) override;
  int addContextMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, int, void*, bool) override;
  int addContextMenuSeparator(void*, int) override;
  void* addContextMenuSubMenu(void*, std::string const&, int) override;

  // Track draw mode
  int setPlatformTrackDrawMode(unsigned long, DOVeri::PITrackStyle_t) override;

  // Entity status call-backs
  void* regCBEntityStatus(PluginClientData*, PIORVANE::EntityStatusCallback*) override;
  int removeCBEntityStatus(void*) override;

  // HUD windows
  int registerHudWindow(PluginClientData*, std::string const&, double, double) override;
  int removeHudWindow(PluginClientData*, std::string const&) override;
  int getAllHudWindows(std::vector<std::string>*) override;
  int getHudWindowPosition(std::string const&, double*, double*) override;
  int setHudWindowPosition(std::string const&, double, double) override;
  int resetHudWindowPosition(std::string const&) override;
  int resetAllHudWindowPositions() override;
  int getHudWindowSize(std::string const&, double*, double*, double*, double*) override;
  int setHudWindowSize(PluginClientData*, std::string const&, double, double, double, double) override;

  // Replay
  int enableReplay(bool, std::string const&, std::string const&) override;

  // Shaders
  int attachShader(PIORVANE::ShaderContext, unsigned long, std::string const&, std::string const&) override;
  int setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const&) override;
  int setShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int> const&) override;
  int setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float> const&) override;
  int getShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool>*) override;
  int getShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int>*) override;
  int getShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float>*) override;
  // END GENERATED PiOrvaneApi null declarations
};

}
