#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The application's own calls of the legacy plug-in API: overhead mode,
 * cursor and selection, landmarks, drawn lines and circles, range tool,
 * bookmarks, entity hooks, text and label settings, files, views and camera,
 * scenario overlays, preferences and options, track history and override
 * colours, overlay files, beam antennas, preference rules, screen text, RF
 * propagation, file information, terrain and raster layers, textures, radar
 * cross section, context menus, entity status call-backs, HUD windows,
 * replay and shaders. Overlay objects, bookmarks, menus and call-backs cross
 * as opaque handles.
 */
class PiOrvaneApi
{
public:
  virtual ~PiOrvaneApi() = default;

  // BEGIN GENERATED PiOrvaneApi interface
  // Plug-in stop
  /// Called when a plug-in stops
  virtual void notifyPluginStop(const PluginClientData*) = 0;

  // Overhead mode, cursor, selection and magnetic variance
  /// Code 400
  virtual bool getOverheadMode() = 0;
  /// Code 401
  virtual bool getMostRecentCursorLatLon(double*, double*) = 0;
  /// Code 402
  virtual unsigned long getCurrentSelection() = 0;
  /// Code 402
  virtual void setCurrentSelection(unsigned long) = 0;
  /// Code 403
  virtual double getMagneticVariance(double, double, double, double) = 0;
  /// Code 403
  virtual double getMagneticVariance(unsigned long, double) = 0;

  // Three-dimensional landmarks
  /// Code 425
  virtual int createSim3dLandmark(PIORVANE::PISim3dLandmark const*) = 0;
  /// Code 425
  virtual int updateSim3dLandmark(int, PIORVANE::PISim3dLandmark const*) = 0;
  /// Code 425
  virtual int getSim3dLandmark(int, PIORVANE::PISim3dLandmark*) = 0;
  /// Code 425
  virtual int removeSim3dLandmark(int) = 0;
  /// Code 425
  virtual int setSim3dLandmarkColor(int, bool, unsigned int) = 0;
  /// Code 425
  virtual bool getSim3dLandmarkUsingOverrideColor(int) = 0;
  /// Code 425
  virtual unsigned int getSim3dLandmarkOverrideColor(int) = 0;
  /// Code 425
  virtual int setLandmarkPreference(int, std::string const&, std::string const&) = 0;
  /// Code 425
  virtual int getLandmarkPreference(int, std::string const&, std::string*) = 0;

  // Drawn lines and circles
  /// Code 419
  virtual int createAnimatedLine(double, double, double, double, double, double, unsigned int, unsigned int,
                                 unsigned int, unsigned int, double, int, double, double, double, bool) = 0;
  /// Code 420
  virtual int createCircle(double, double, double, double, unsigned int, double, double, double, bool) = 0;
  /// Code 411
  virtual void removeAnimatedLine(int) = 0;

  // Alpha volume
  /// Code 405
  virtual void setAlphaVolume(unsigned long, bool) = 0;
  /// Code 404
  virtual bool getAlphaVolume(unsigned long) = 0;

  // Range tool and entity calculations
  /// Code 407
  virtual void rangeRemoveAll() = 0;
  /// Code 442
  virtual int loadRangeConfiguration(std::string const&, bool, std::string const&) = 0;
  /// Code 442
  virtual std::string getRangeConfiguration() = 0;
  /// Code 408
  virtual void rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t) = 0;
  /// Code 443
  virtual int calculateEntityValue(PIORVANE::PIEntityCalculation, unsigned long, double, std::vector<double>&) = 0;

  // Bookmark events
  /// Code 444
  virtual int addBookmarkEvent(double, std::string const&, std::string const&, void**) = 0;
  /// Code 444
  virtual int removeBookmarkEvent(void*) = 0;
  /// Code 444
  virtual int getAllBookmarkEvents(std::vector<void*>*) = 0;
  /// Code 444
  virtual int getBookmarkEventData(void*, double*, std::string*, std::string*) = 0;
  /// Code 444
  virtual int getBookmarkEvent(void*, double*, std::string*, std::string*) = 0;

  // Entity hooks
  /// Code 445
  virtual void getEntityHooks(std::vector<unsigned long>&) = 0;
  /// Code 445
  virtual int setEntityHooked(unsigned long, bool) = 0;
  /// Code 445
  virtual bool isEntityHooked(unsigned long) = 0;
  /// Code 445
  virtual int unhookAllEntities() = 0;
  /// Code 445
  virtual int registerHookObserver(PluginClientData*, PIORVANE::HookObserver*) = 0;
  /// Code 445
  virtual int removeHookObserver(PIORVANE::HookObserver*) = 0;

  // Text and label settings, label visibility and preference draw flags
  /// Code 413
  virtual int getTextSettings(unsigned long, PIORVANE::PISimTextSettings*) = 0;
  /// Code 413
  virtual int setTextSettings(unsigned long, PIORVANE::PISimTextSettings const*, bool) = 0;
  /// Code 437
  virtual int getLabelSettings(unsigned long, PIORVANE::PISimLabelSettings*) = 0;
  /// Code 437
  virtual int setLabelSettings(unsigned long, PIORVANE::PISimLabelSettings const*, bool) = 0;
  /// Code 415
  virtual bool getLabelVisibility(unsigned long) = 0;
  /// Code 415
  virtual void setLabelVisibility(unsigned long, bool, bool) = 0;
  /// Code 416
  virtual void setPrefDrawFlag(unsigned long, bool, bool) = 0;
  /// Code 416
  virtual bool getPrefDrawFlag(unsigned long) = 0;

  // Data, media, audio, scenario export and bookmark files
  /// Code 417
  virtual int saveDataFile(std::string const&, std::map<std::string, std::string> const&) = 0;
  /// Code 417
  virtual int saveDataFile(std::string const&, std::string const&, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t,
                           bool, bool, bool) = 0;
  /// Code 417
  virtual void loadMediaFile(std::string const&) = 0;
  /// Code 417
  virtual void loadAudioFile(std::string const&, double, double) = 0;
  /// Code 417
  virtual int exportAsi(std::string const&, double, double, DOVeri::PICoordSystem_t, DOVeri::PITimeFormat_t, bool, bool,
                        double, PIORVANE::PIFilenameType_t, bool, bool, bool, bool) = 0;
  /// Code 417
  virtual int saveBookmarksFile(std::string const&) = 0;

  // Views and camera
  /// Code 418
  virtual void cycleEyeView(bool) = 0;
  /// Code 418
  virtual void createView(std::string const&) = 0;
  /// Code 418
  virtual int changeView(std::string const&, std::string const&) = 0;
  /// Code 418
  virtual void deleteView(std::string const&) = 0;
  /// Code 418
  virtual int setViewportFov(std::string const&, double, bool, double) = 0;
  /// Code 418
  virtual void changeFrustum(double, double, double, double, std::string const&, bool) = 0;
  /// Code 418
  virtual int motionFrame(std::string const&, unsigned int, std::string const&) = 0;
  /// Code 418
  virtual int motionTime(std::string const&, double, std::string const&) = 0;
  /// Code 418
  virtual void motionStop(std::string const&) = 0;
  /// Code 418
  virtual std::string getCurrentViewport() = 0;
  /// Code 418
  virtual std::string getViewString(std::string const&) = 0;
  /// Code 418
  virtual int tetherCamera(std::string const&, unsigned long) = 0;
  /// Code 418
  virtual int tetherCamera(std::string const&, std::vector<unsigned long> const&) = 0;
  /// Code 418
  virtual unsigned long getCameraTetherId(std::string const&) = 0;
  /// Code 418
  virtual int getCameraTetherIds(std::vector<unsigned long>&, std::string const&) = 0;
  /// Code 418
  virtual void loadViewFile(std::string const&) = 0;
  /// Code 418
  virtual int saveViewFile(std::string const&) = 0;
  /// Code 418
  virtual void setCameraCenterPos(double, double, double) = 0;
  /// Code 418
  virtual void setCameraRAE(double, double, double) = 0;
  /// Code 418
  virtual int getCameraCenterPos(double*, double*, double*) = 0;
  /// Code 418
  virtual int getCameraRAE(double*, double*, double*) = 0;
  /// Code 418
  virtual int getEyePosition(double*, double*, double*) = 0;

  // Scenario overlays and compasses
  /// Code 421
  virtual void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t) = 0;
  /// Code 421
  virtual void setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t) = 0;
  /// Code 421
  virtual void showHeadingCompass(bool) = 0;
  /// Code 421
  virtual void showWindCompass(bool) = 0;
  /// Code 421
  virtual PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() = 0;
  /// Code 421
  virtual PIORVANE::PISimOverlayTimeFormat_t getSimOverlayTimeFormat() = 0;

  // Circle highlight
  /// Code 422
  virtual int setCircleHighlight(unsigned long, bool, unsigned int, bool) = 0;
  /// Code 422
  virtual bool getCircleHighlightEnabled(unsigned long) = 0;
  /// Code 422
  virtual unsigned int getCircleHighlightColor(unsigned long) = 0;

  // Alias use
  /// Code 275
  virtual bool getUseAlias(unsigned long) = 0;
  /// Code 275
  virtual int setUseAlias(unsigned long, bool) = 0;

  // Preferences
  /// Code 280
  virtual int setPreference(unsigned long, std::string const&, std::string const&) = 0;
  /// Code 280
  virtual int getPreference(unsigned long, std::string const&, std::string*) = 0;
  /// Code 280
  virtual int savePreferencesStream(std::ostream&) = 0;
  /// Code 280
  virtual int loadPreferencesStream(std::istream&) = 0;
  /// Code 280
  virtual int saveEntityPreferencesStream(unsigned long, std::ostream&) = 0;
  /// Code 280
  virtual int loadEntityPreferencesStream(unsigned long, std::istream&) = 0;
  /// Code 280
  virtual int getPreferenceList(DOVeri::PIScenarioObjectType_t, std::vector<PIORVANE::PISetPreferenceEntry>&) = 0;

  // Options
  /// Code 423
  virtual double getSimOption(PIORVANE::SimOptionName_t) = 0;
  /// Code 423
  virtual void setSimOption(PIORVANE::SimOptionName_t, double) = 0;

  // Cursor position, screen coordinates, terrain altitude and entity under the cursor
  /// Code 424
  virtual int getMouseCursorLLA(double*, double*, double*, DOVeri::PIVerticalDatum_t) = 0;
  /// Code 424
  virtual int getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t) = 0;
  /// Code 424
  virtual PIORVANE::GTSXYReturnCode geodeticToScreenXY(double, double, double, double*, double*,
                                                       std::string const&) = 0;
  /// Code 424
  virtual double getAltitudeForLL(double, double, DOVeri::PIVerticalDatum_t) = 0;
  /// Code 424
  virtual unsigned long getMouseCursorEntity() = 0;
  /// Code 424
  virtual unsigned long getMouseCursorPlatform() = 0;

  // Track history and override colours
  /// Code 426
  virtual void setTrackHistory(unsigned long, int) = 0;
  /// Code 426
  virtual int getTrackHistory(unsigned long) = 0;
  /// Code 426
  virtual void setTrackOverrideColor(unsigned long, unsigned int, bool) = 0;
  /// Code 426
  virtual unsigned int getTrackOverrideColor(unsigned long) = 0;
  /// Code 426
  virtual bool getUseTrackOverrideColor(unsigned long) = 0;
  /// Code 427
  virtual void setOverrideColor(unsigned long, unsigned int, bool) = 0;
  /// Code 427
  virtual unsigned int getOverrideColor(unsigned long) = 0;
  /// Code 427
  virtual bool getUseOverrideColor(unsigned long) = 0;

  // Overlay (GOG) and WVS files
  /// Code 428
  virtual void* loadGOGFile(std::string const&, unsigned long, bool) = 0;
  /// Code 428
  virtual int unloadGOGFile(void*) = 0;
  /// Code 428
  virtual int showGOGFile(void*, bool) = 0;
  /// Code 428
  virtual int setGOGLineColor(void*, unsigned int) = 0;
  /// Code 428
  virtual int setGOGFillColor(void*, unsigned int) = 0;
  /// Code 428
  virtual int getAllGOGObjects(std::vector<void*>*, PIORVANE::GOGStorageType) = 0;
  /// Code 428
  virtual int getGOGFilename(void*, std::string*) = 0;
  /// Code 428
  virtual int setGOGOrientationOffsets(void*, bool, bool, bool, double, double, double) = 0;
  /// Code 428
  virtual int getGOGOrientationOffsets(void*, bool*, bool*, bool*, double*, double*, double*) = 0;
  /// Code 428
  virtual unsigned long getGOGHost(void*) = 0;
  /// Code 428
  virtual void* loadWVSFile(std::string const&) = 0;
  /// Code 428
  virtual int unloadWVSFile(void*) = 0;
  /// Code 428
  virtual int showWVSFile(void*, bool) = 0;
  /// Code 428
  virtual void* loadGOGStream(std::istream&, unsigned long) = 0;
  /// Code 428
  virtual int serializeGOGToStream(void*, std::ostream&) = 0;
  /// Code 428
  virtual void* getGOGObject(std::string const&) = 0;
  /// Code 428
  virtual int registerGOGObserver(PluginClientData*, PIORVANE::GOGEventObserver*) = 0;
  /// Code 428
  virtual int removeGOGObserver(PIORVANE::GOGEventObserver*) = 0;

  // Beam antennas
  /// Code 429
  virtual int setAntennaInfo(unsigned long, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t,
                             PIORVANE::PIAntennaPolarity_t, std::string const&, double, double, double) = 0;
  /// Code 429
  virtual void clearAntennaInfo(unsigned long) = 0;
  /// Code 429
  virtual int setAntennaGain(unsigned long, double) = 0;
  /// Code 429
  virtual int setAntennaPower(unsigned long, double) = 0;
  /// Code 429
  virtual int setAntennaFrequency(unsigned long, double) = 0;
  /// Code 429
  virtual PIORVANE::PIAntennaName_t getAntennaName(unsigned long) = 0;
  /// Code 429
  virtual PIORVANE::PIAntennaAlgorithm_t getAntennaAlgorithm(unsigned long) = 0;
  /// Code 429
  virtual std::string getAntennaFilename(unsigned long) = 0;
  /// Code 429
  virtual double getAntennaGain(unsigned long) = 0;
  /// Code 429
  virtual double getAntennaPower(unsigned long) = 0;
  /// Code 429
  virtual double getAntennaFrequency(unsigned long) = 0;
  /// Code 429
  virtual double getAntennaPatternGain(unsigned long, double, double) = 0;
  /// Code 429
  virtual int setAntennaPolarity(unsigned long, PIORVANE::PIAntennaPolarity_t) = 0;
  /// Code 429
  virtual PIORVANE::PIAntennaPolarity_t getAntennaPolarity(unsigned long) = 0;

  // Preference rules
  /// Code 431
  virtual int loadPrefRuleFile(std::string const&, std::vector<unsigned int>*) = 0;
  /// Code 431
  virtual int savePrefRuleFile(std::string const&) = 0;
  /// Code 431
  virtual int removePrefRule(unsigned int) = 0;
  /// Code 431
  virtual void forceApplyAllPrefRules() = 0;
  /// Code 431
  virtual int addPrefRule(std::string const&, unsigned int*, int) = 0;
  /// Code 431
  virtual int removeAllPrefRules() = 0;

  // Screen text
  /// Code 432
  virtual int loadScreenTextFile(std::string const&, std::vector<unsigned int>*) = 0;
  /// Code 432
  virtual int removeScreenText(unsigned int) = 0;
  /// Code 432
  virtual int addScreenText(std::string const&, unsigned int*) = 0;

  // RF propagation
  /// Code 433
  virtual int rfpropRegister() = 0;
  /// Code 433
  virtual int rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t) = 0;
  /// Code 433
  virtual int rfpropSetRadarParams(unsigned long, float, float, float, float, float, float, float, float, float,
                                   PIORVANE::PIRFPropAntPatternType_t, PIORVANE::PIRFPropAntPolarType_t) = 0;
  /// Code 433
  virtual int rfpropSetPODLossThreshold(unsigned long, std::vector<float> const*) = 0;
  /// Code 433
  virtual int rfpropSetColorMap(unsigned long, PIORVANE::PIRFPropThresholdType_t,
                                std::map<float, unsigned int> const*) = 0;
  /// Code 433
  virtual double rfpropGetPOD(unsigned long, float, float, float) = 0;
  /// Code 433
  virtual double rfpropGetLoss(unsigned long, float, float, float) = 0;
  /// Code 433
  virtual double rfpropGetPPF(unsigned long, float, float, float) = 0;
  /// Code 433
  virtual double rfpropGetSNR(unsigned long, float, float, float, float, float, float, float) = 0;
  /// Code 433
  virtual double rfpropGetCNR(unsigned long, float, float) = 0;
  /// Code 433
  virtual double rfpropGetOneWayPower(unsigned long, float, float, float, float, float, float) = 0;
  /// Code 433
  virtual double rfpropGetReceivedPower(unsigned long, float, float, float, float, float, float, float) = 0;
  /// Code 433
  virtual int rfpropSetInputFiles(unsigned long, std::vector<std::string> const*) = 0;
  /// Code 433
  virtual int rfpropSetDisplay(unsigned long, bool) = 0;
  /// Code 433
  virtual int rfpropSetPreCalc(unsigned long, bool) = 0;
  /// Code 433
  virtual int rfpropSetRangeTool(unsigned long, bool) = 0;
  /// Code 433
  virtual int rfpropSetAGLHeight(unsigned long, bool, double) = 0;
  /// Code 433
  virtual int rfpropSetDrawSpace(unsigned long, PIORVANE::PIRFPropDrawSpaceType_t) = 0;
  /// Code 433
  virtual int rfpropSetHeight(unsigned long, double) = 0;
  /// Code 433
  virtual int rfpropSetThickness(unsigned long, int) = 0;
  /// Code 433
  virtual int rfpropSetHistory(unsigned long, int) = 0;
  /// Code 433
  virtual int rfpropSetTransparency(unsigned long, int) = 0;
  /// Code 433
  virtual int rfpropSetThresholdMode(unsigned long, PIORVANE::PIRFPropDisplayThresholdType_t) = 0;
  /// Code 433
  virtual int rfpropSetThresholdType(unsigned long, PIORVANE::PIRFPropThresholdType_t) = 0;
  /// Code 433
  virtual int rfpropSetThresholdValue(unsigned long, int) = 0;
  /// Code 433
  virtual int rfpropSetAboveColor(unsigned long, unsigned int) = 0;
  /// Code 433
  virtual int rfpropSetBelowColor(unsigned long, unsigned int) = 0;
  /// Code 433
  virtual int rfpropClearCache(unsigned long, bool) = 0;
  /// Code 433
  virtual bool rfpropSlotExists(unsigned long, double) = 0;
  /// Code 433
  virtual int rfpropSetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData*> const*) = 0;
  /// Code 433
  virtual int rfpropGetSlotData(unsigned long, std::vector<PIORVANE::PIRFPropSlotData>*, double) = 0;
  /// Code 433
  virtual int rfpropGetInputFiles(unsigned long, std::vector<std::string>*) = 0;
  /// Code 433
  virtual bool rfpropValid(unsigned long) = 0;

  // Scenario file information and streams
  /// Code 439
  virtual int getSoundFile(std::string*, double*, double*) = 0;
  /// Code 439
  virtual int getDEDFiles(std::vector<std::string>*) = 0;
  /// Code 439
  virtual int getWVSFiles(std::vector<std::string>*) = 0;
  /// Code 439
  virtual int getGOGFiles(std::vector<std::string>*) = 0;
  /// Code 439
  virtual std::string getViewFile() = 0;
  /// Code 439
  virtual std::string getMediaFile() = 0;
  /// Code 439
  virtual std::string getITConfigFile() = 0;
  /// Code 439
  virtual std::string getRuleFile() = 0;
  /// Code 439
  virtual int getAttachedGOGFiles(unsigned long, std::vector<std::string>*) = 0;
  /// Code 439
  virtual int getMediaFiles(std::vector<std::string>*) = 0;
  /// Code 439
  virtual int deserializeStream(PIORVANE::FileFormat, std::istream&, std::map<std::string, std::string> const&) = 0;
  /// Code 439
  virtual int serializeToStream(PIORVANE::FileFormat, std::ostream&, std::map<std::string, std::string> const&) = 0;
  /// Code 439
  virtual int getFileMetadata(PIORVANE::FileFormat, std::map<std::string, std::string>*) = 0;

  // Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
  /// Code 430
  virtual int loadTerrainConfiguration(std::string const&, bool) = 0;
  /// Code 430
  virtual int createSphere(std::string const&, int*) = 0;
  /// Code 430
  virtual int deleteSphere(int) = 0;
  /// Code 430
  virtual int deleteAllSpheres() = 0;
  /// Code 430
  virtual int findSphere(std::string const&, int*) = 0;
  /// Code 430
  virtual int setSphereRadius(int, double) = 0;
  /// Code 430
  virtual int setSphereHorizonCullingRadius(int, double) = 0;
  /// Code 430
  virtual int setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t) = 0;
  /// Code 430
  virtual int setSphereSemiTransparent(int, bool) = 0;
  /// Code 430
  virtual int addSphereToViewport(std::string const&, int) = 0;
  /// Code 430
  virtual int removeSphereFromViewport(std::string const&, int) = 0;
  /// Code 430
  virtual int addTextureLayer(int, int, std::string const&, int*) = 0;
  /// Code 430
  virtual int removeTextureLayer(int, int) = 0;
  /// Code 430
  virtual int getTerrainLayers(std::vector<int>&) = 0;
  /// Code 430
  virtual std::string getLayerName(int) = 0;
  /// Code 430
  virtual int setTextureLayerActive(int, int, bool) = 0;
  /// Code 430
  virtual bool getTextureLayerActive(int) = 0;
  /// Code 430
  virtual int setTextureLayerOpacity(int, double) = 0;
  /// Code 430
  virtual double getTextureLayerOpacity(int) = 0;
  /// Code 430
  virtual int setTextureLayerCloudTransparency(int, int, bool, int, int) = 0;
  /// Code 430
  virtual int setTextureLayerAltitude(int, double) = 0;
  /// Code 430
  virtual double getTextureLayerAltitude(int) = 0;
  /// Code 430
  virtual std::string getTextureLayerFilenameOrUrl(int) = 0;
  /// Code 430
  virtual int setTextureLayerWaterMask(int, int, bool) = 0;
  /// Code 430
  virtual int addAltitudeLayer(int, int, std::string const&, int*) = 0;
  /// Code 430
  virtual int removeAltitudeLayer(int, int) = 0;
  /// Code 430
  virtual int setAltitudeLayerActive(int, int, bool) = 0;
  /// Code 430
  virtual int addSqliteDbFileRasterSet(std::string const&, int*, std::string const&) = 0;
  /// Code 430
  virtual int addSqliteDbFileRasterSetCache(std::string const&, int*, int) = 0;
  /// Code 430
  virtual int addOgcWmsRasterSet(std::string const&, double, double, double, double, int*) = 0;
  /// Code 430
  virtual int addProjectedTextureRasterSet(std::string const&, int*) = 0;
  /// Code 430
  virtual int addGeoreferencedFileRasterSet(std::string const&, bool, bool, std::string const&, int*) = 0;
  /// Code 430
  virtual int addTimedGroupRasterSet(std::string const&, int*) = 0;
  /// Code 430
  virtual int addSimpleWaveRasterSet(double, double, double, double, int*) = 0;
  /// Code 430
  virtual int addPluginRasterSet(std::string const&, std::string const&, int*) = 0;
  /// Code 430
  virtual int addInMemoryGeographicRasterSet(long, double, double, double, double, bool, int*) = 0;
  /// Code 430
  virtual int setRasterSetExtents(int, double, double, double, double, bool) = 0;
  /// Code 430
  virtual int removeRasterSet(int) = 0;
  /// Code 430
  virtual double getLayerOption(int, PIORVANE::LayerOptionName) = 0;
  /// Code 430
  virtual std::string getLayerOptionString(int, PIORVANE::LayerOptionName) = 0;
  /// Code 430
  virtual int setLayerOption(int, PIORVANE::LayerOptionName, double) = 0;
  /// Code 430
  virtual int setLayerOptionString(int, PIORVANE::LayerOptionName, std::string const&) = 0;
  /// Code 430
  virtual int addOrUpdateGeographicRaster(long*, std::string const&, double*, bool, void*, int, int, int, unsigned int,
                                          unsigned int) = 0;

  // Textures
  /// Code 435
  virtual int addTextureFile(std::string const&, int, int, int, long*) = 0;
  /// Code 435
  virtual int addTexture(unsigned int, int, int, int, int, int, unsigned int, unsigned int, void*, std::string const&,
                         long*) = 0;
  /// Code 435
  virtual int addTextureStream(std::istream&, int, std::string const&, long*) = 0;
  /// Code 435
  virtual int updateTexture(long, unsigned int, int, int, int, int, int, unsigned int, unsigned int, void const*) = 0;
  /// Code 435
  virtual int updateTexture(long, std::string const&) = 0;
  /// Code 435
  virtual int updateTextureStream(long, std::istream&, int, int) = 0;
  /// Code 435
  virtual int removeTexture(long) = 0;
  /// Code 435
  virtual int setPlatformTextureIcon(unsigned long, long) = 0;

  // Projector acceptance
  /// Code 416
  virtual int setEntityAcceptsProjector(unsigned long, unsigned long, bool) = 0;

  // DISCN files
  /// Code 434
  virtual int loadDISCNFile(std::string const&) = 0;

  // Radar cross section
  /// Code 264
  virtual PIORVANE::PIAntennaPolarity_t getRCSPolarization(unsigned long) = 0;
  /// Code 264
  virtual void setRCSPolarization(unsigned long, PIORVANE::PIAntennaPolarity_t) = 0;
  /// Code 264
  virtual float getRCSFrequency(unsigned long) = 0;
  /// Code 264
  virtual void setRCSFrequency(unsigned long, float) = 0;
  /// Code 264
  virtual double getRCSdB(unsigned long, double, double, double, PIORVANE::PIAntennaPolarity_t) = 0;

  // Context menus
  /// Code 440
  virtual int registerContextMenuCallback(PluginClientData*, PIORVANE::ContextMenuCallback*) = 0;
  /// Code 440
  virtual int removeContextMenuCallback(PIORVANE::ContextMenuCallback*) = 0;
  /// Code 440
  virtual int addContextMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, int, void*,
                                 bool) = 0;
  /// Code 440
  virtual int addContextMenuSeparator(void*, int) = 0;
  /// Code 440
  virtual void* addContextMenuSubMenu(void*, std::string const&, int) = 0;

  // Track draw mode
  /// Code 441
  virtual int setPlatformTrackDrawMode(unsigned long, DOVeri::PITrackStyle_t) = 0;

  // Entity status call-backs
  /// Code 265
  virtual void* regCBEntityStatus(PluginClientData*, PIORVANE::EntityStatusCallback*) = 0;
  /// Code 265
  virtual int removeCBEntityStatus(void*) = 0;

  // HUD windows
  /// Code 446
  virtual int registerHudWindow(PluginClientData*, std::string const&, double, double) = 0;
  /// Code 446
  virtual int removeHudWindow(PluginClientData*, std::string const&) = 0;
  /// Code 446
  virtual int getAllHudWindows(std::vector<std::string>*) = 0;
  /// Code 446
  virtual int getHudWindowPosition(std::string const&, double*, double*) = 0;
  /// Code 446
  virtual int setHudWindowPosition(std::string const&, double, double) = 0;
  /// Code 446
  virtual int resetHudWindowPosition(std::string const&) = 0;
  /// Code 446
  virtual int resetAllHudWindowPositions() = 0;
  /// Code 446
  virtual int getHudWindowSize(std::string const&, double*, double*, double*, double*) = 0;
  /// Code 446
  virtual int setHudWindowSize(PluginClientData*, std::string const&, double, double, double, double) = 0;

  // Replay
  /// Code 447
  virtual int enableReplay(bool, std::string const&, std::string const&) = 0;

  // Shaders
  /// Code 448
  virtual int attachShader(PIORVANE::ShaderContext, unsigned long, std::string const&, std::string const&) = 0;
  /// Code 448
  virtual int setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const&) = 0;
  /// Code 448
  virtual int setShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int> const&) = 0;
  /// Code 448
  virtual int setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&,
                              std::vector<float> const&) = 0;
  /// Code 448
  virtual int getShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool>*) = 0;
  /// Code 448
  virtual int getShaderValueI(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<int>*) = 0;
  /// Code 448
  virtual int getShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float>*) = 0;
  // END GENERATED PiOrvaneApi interface
};

}
