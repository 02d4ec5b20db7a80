#pragma once

#include <map>
#include <set>
#include <osg/Image>
#include <osg/Texture2D>
#include <osg/ref_ptr>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QObject>
#include <QVariantMap>
#include <google/protobuf/repeated_field.h>
#include "core/text/FileSearch.h"
#include "kelUtil/GogManager.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/threads/WorkerThreads.h"

namespace PIServer {
class BaseScenario;
class DiscnManager;
class EntityStatusManager;
class MinimalPluginServer;
class PluginApi;
class PluginServerQt;
}

namespace Orvane::Extensions {
class BookmarkTocManager;
class HookManager;
class RangeCalculationManager;
class ServiceProvider;
class SstFormatManager;
}

namespace kelData {
class BeamPrefs;
class DataStore;
class PrefRule;
class PrefRulesManager;
class ScenarioProperties;
}

namespace osg {
class Node;
class Vec3d;
}

namespace kelRF {
class Profile;
class ProfileDataProvider;
class RFPropagationFacade;
class RFPropagationManager;
}

namespace kelUtil {
class GogObject;
class HudPositionEditor;
class MousePositionManipulator;
}

namespace kelVis {
class EyePositionManager;
class FocusManager;
class SceneManager;
class View;
}

namespace Orvane::Plugin {

class ContextMenuListener;
class DrawnObjectManager;
class ReplayCallback;
class ShaderManager;
class Support;
class TerrainManager;

/**
 * The main program's host-application calls of the plug-in API. It keeps what plug-ins ask of the
 * application (replay disablers, HUD windows, GOG, hook observers and pop-up menu call-backs,
 * textures, rule ids, drawn objects) and drives the scene and the scenario through the main window's
 * support object, the extension services, the API context and the scenario: views and camera,
 * overlays, preferences, data files and streams, RF propagation, antennas and range values. Calls of
 * families this class does not carry out answer as the do-nothing default does. Messages to plug-in
 * authors go to the plug-in server's console, one complete line each. Everything runs on the GUI
 * thread.
 */
class PluginAdapter_Orvane : public QObject, public PIServer::NullPiOrvane
{
  Q_OBJECT

public:
  /// Over the plug-in server (for its console) and the main window's support object (may be null).
  PluginAdapter_Orvane(PIServer::MinimalPluginServer& server, Support* support);
  ~PluginAdapter_Orvane() override;
  PluginAdapter_Orvane(const PluginAdapter_Orvane&) = delete;
  PluginAdapter_Orvane& operator=(const PluginAdapter_Orvane&) = delete;

  // Wiring
  /// The extension services (not owned): the scene services, the entity picker, hooks, selection and the
  /// datum converter; null: none of them. The adapter observes every GOG manager they install from now on.
  void setServiceProvider(Orvane::Extensions::ServiceProvider* provider);
  /// The API context (not owned) for the clock, the scenario and entity data; null: none.
  void setPluginApi(PIServer::PluginApi* api);
  /// The scenario (not owned) with its clock and data limits, which also times the drawn objects; null:
  /// none. A new scenario starts with no drawn objects. It must outlive the adapter or be replaced first.
  void setScenario(PIServer::BaseScenario* scenario);
  /// The mouse position read-out (not owned); null is reported and kept.
  void setMousePositions(const kelUtil::MousePositionManipulator* manipulator);

  // Replay
  /// Takes the observer of the replay state in place of the former one.
  void setReplayCallback(std::unique_ptr<ReplayCallback> callback);
  /// True exactly when no plug-in keeps replay off.
  bool isReplayEnabled() const;
  /// The map becomes the names of those that keep replay off, each with its reason.
  void whoDisabledReplay(std::map<std::string, std::string>& disablers) const;
  int enableReplay(bool enable, const std::string& who, const std::string& why) override;

  // Views and camera
  void cycleEyeView(bool forward) override;
  void createView(const std::string& eyePositionString) override;
  int changeView(const std::string& name, const std::string& viewport) override;
  void deleteView(const std::string& name) override;
  int setViewportFov(const std::string& viewport, double fovY, bool enableFovX, double fovX) override;
  void changeFrustum(double, double, double, double, const std::string&, bool) override;
  int motionFrame(const std::string& name, unsigned int frames, const std::string& viewport) override;
  int motionTime(const std::string& name, double seconds, const std::string& viewport) override;
  void motionStop(const std::string& viewport) override;
  std::string getCurrentViewport() override;
  std::string getViewString(const std::string& viewport) override;
  int tetherCamera(const std::string& viewport, unsigned long id) override;
  int tetherCamera(const std::string& viewport, const std::vector<unsigned long>& ids) override;
  unsigned long getCameraTetherId(const std::string& viewport) override;
  int getCameraTetherIds(std::vector<unsigned long>& ids, const std::string& viewport) override;
  void loadViewFile(const std::string& file) override;
  int saveViewFile(const std::string& file) override;
  void setCameraCenterPos(double lat, double lon, double alt) override;
  void setCameraRAE(double range, double azimuth, double elevation) override;
  int getCameraCenterPos(double* lat, double* lon, double* alt) override;
  int getCameraRAE(double* range, double* azimuth, double* elevation) override;
  int getEyePosition(double* lat, double* lon, double* alt) override;

  // Preferences by field path
  int setPreference(unsigned long id, const std::string& path, const std::string& value) override;
  int getPreference(unsigned long id, const std::string& path, std::string* value) override;
  int getPreferenceList(DOVeri::PIScenarioObjectType_t kind,
    std::vector<PIORVANE::PISetPreferenceEntry>& entries) override;

  // Entity preference shortcuts
  bool getLabelVisibility(unsigned long id) override;
  void setLabelVisibility(unsigned long id, bool visible, bool) override;
  bool getPrefDrawFlag(unsigned long id) override;
  void setPrefDrawFlag(unsigned long id, bool draw, bool) override;
  bool getUseAlias(unsigned long id) override;
  int setUseAlias(unsigned long id, bool useAlias) override;
  unsigned int getOverrideColor(unsigned long id) override;
  bool getUseOverrideColor(unsigned long id) override;
  void setOverrideColor(unsigned long id, unsigned int color, bool useOverride) override;
  bool getCircleHighlightEnabled(unsigned long id) override;
  unsigned int getCircleHighlightColor(unsigned long id) override;
  int setCircleHighlight(unsigned long id, bool enable, unsigned int color, bool) override;
  int getTrackHistory(unsigned long id) override;
  void setTrackHistory(unsigned long id, int length) override;
  unsigned int getTrackOverrideColor(unsigned long id) override;
  bool getUseTrackOverrideColor(unsigned long id) override;
  void setTrackOverrideColor(unsigned long id, unsigned int color, bool useOverride) override;
  int setPlatformTrackDrawMode(unsigned long id, DOVeri::PITrackStyle_t style) override;
  void setAlphaVolume(unsigned long id, bool alphaVolume) override;
  bool getAlphaVolume(unsigned long id) override;
  int getTextSettings(unsigned long id, PIORVANE::PISimTextSettings* settings) override;
  int setTextSettings(unsigned long id, const PIORVANE::PISimTextSettings* settings, bool) override;
  int getLabelSettings(unsigned long id, PIORVANE::PISimLabelSettings* settings) override;
  int setLabelSettings(unsigned long id, const PIORVANE::PISimLabelSettings* settings, bool) override;

  // Preference rules and the scenario's files
  int addPrefRule(const std::string& ruleText, unsigned int* ruleId, int fileVersion) override;
  int removePrefRule(unsigned int ruleId) override;
  int removeAllPrefRules() override;
  void forceApplyAllPrefRules() override;
  int loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds) override;
  int savePrefRuleFile(const std::string& file) override;
  std::string getRuleFile() override;
  std::string getITConfigFile() override;
  std::string getViewFile() override;

  // Documents as streams, saving the scenario, and the scenario's media and data-initialisation files
  int serializeToStream(PIORVANE::FileFormat format, std::ostream& out,
    const std::map<std::string, std::string>& options) override;
  int deserializeStream(PIORVANE::FileFormat format, std::istream& in,
    const std::map<std::string, std::string>& options) override;
  int getFileMetadata(PIORVANE::FileFormat format, std::map<std::string, std::string>* metadata) override;
  int saveDataFile(const std::string& fileName, const std::map<std::string, std::string>& options) override;
  int saveDataFile(const std::string& fctFile, const std::string& asiFile, DOVeri::PICoordSystem_t coordinates,
    DOVeri::PITimeFormat_t timeFormat, bool noDialog, bool zip, bool includeModels) override;
  int exportAsi(const std::string& file, double start, double end, DOVeri::PICoordSystem_t coordinates,
    DOVeri::PITimeFormat_t timeFormat, bool noDialog, bool cull, double cullAngle, PIORVANE::PIFilenameType_t names,
    bool, bool, bool zip, bool includeModels) override;
  /// 0 when the media file was found and loaded; the failure is reported.
  int loadMediaFile(const std::string& file) override;
  void loadAudioFile(const std::string&, double, double) override;
  int getSoundFile(std::string*, double*, double*) override;
  std::string getMediaFile() override;
  int getMediaFiles(std::vector<std::string>* files) override;
  int loadDISCNFile(const std::string& file) override;

  // Preference streams through the preference serialization service
  int savePreferencesStream(std::ostream& out) override;
  int loadPreferencesStream(std::istream& in) override;
  int saveEntityPreferencesStream(unsigned long id, std::ostream& out) override;
  int loadEntityPreferencesStream(unsigned long id, std::istream& in) override;

  // Scenario overlays
  void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t format) override;
  PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() override;
  void showHeadingCompass(bool show) override;
  void showWindCompass(bool show) override;

  void setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t format) override;
  PIORVANE::PISimOverlayTimeFormat_t getSimOverlayTimeFormat() override;

  // Screen texts
  int addScreenText(const std::string& text, unsigned int* id) override;
  int removeScreenText(unsigned int id) override;
  int loadScreenTextFile(const std::string& file, std::vector<unsigned int>* ids) override;

  // Spheres: not supported; there are never any to find or delete
  int createSphere(const std::string&, int*) override;
  int deleteSphere(int) override;
  int deleteAllSpheres() override;
  int findSphere(const std::string& name, int* sphereId) override;
  int setSphereRadius(int, double) override;
  int setSphereHorizonCullingRadius(int, double) override;
  int setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t) override;
  int setSphereSemiTransparent(int, bool) override;
  int addSphereToViewport(const std::string&, int) override;
  int removeSphereFromViewport(const std::string&, int) override;

  // The mouse cursor, terrain altitudes and magnetic variance
  unsigned long getMouseCursorEntity() override;
  unsigned long getMouseCursorPlatform() override;
  bool getMostRecentCursorLatLon(double* lat, double* lon) override;
  int getMouseCursorLLA(double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t datum) override;
  int getMouseCursorLLA(int x, int y, double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t datum) override;
  double getAltitudeForLL(double lat, double lon, DOVeri::PIVerticalDatum_t datum) override;
  double getMagneticVariance(double lat, double lon, double alt, double time) override;
  double getMagneticVariance(unsigned long id, double time) override;

  // Screen positions and the overhead mode
  PIORVANE::GTSXYReturnCode geodeticToScreenXY(double lat, double lon, double alt, double* x, double* y,
    const std::string& viewName) override;
  bool getOverheadMode() override;

  // GOG overlays
  void* loadGOGFile(const std::string& gogFile, unsigned long id, bool finalized) override;
  void* loadGOGStream(std::istream& in, unsigned long id) override;
  int unloadGOGFile(void* gog) override;
  int showGOGFile(void* gog, bool showIt) override;
  int setGOGLineColor(void* gog, unsigned int color) override;
  int setGOGFillColor(void* gog, unsigned int color) override;
  int getGOGFilename(void* gog, std::string* fileName) override;
  int serializeGOGToStream(void* gog, std::ostream& out) override;
  void* getGOGObject(const std::string& fileName) override;
  int setGOGOrientationOffsets(void* gog, bool followYaw, bool followPitch, bool followRoll, double yawOffset,
    double pitchOffset, double rollOffset) override;
  int getGOGOrientationOffsets(void* gog, bool* followYaw, bool* followPitch, bool* followRoll, double* yawOffset,
    double* pitchOffset, double* rollOffset) override;
  unsigned long getGOGHost(void* gog) override;
  int getAllGOGObjects(std::vector<void*>* gogs, PIORVANE::GOGStorageType gogType) override;
  int registerGOGObserver(PluginClientData* plugin, PIORVANE::GOGEventObserver* observer) override;
  int removeGOGObserver(PIORVANE::GOGEventObserver* observer) override;
  int getGOGFiles(std::vector<std::string>* files) override;
  int getAttachedGOGFiles(unsigned long platformId, std::vector<std::string>* files) override;

  // HUD windows
  /// The editor that keeps the HUD windows' positions (not owned); null: HUD management is not configured.
  void setHudPositionEditor(kelUtil::HudPositionEditor* editor);
  int registerHudWindow(PluginClientData* plugin, const std::string& name, double x, double y) override;
  int removeHudWindow(PluginClientData* plugin, const std::string& name) override;
  int getAllHudWindows(std::vector<std::string>* names) override;
  int getHudWindowPosition(const std::string& name, double* x, double* y) override;
  int setHudWindowPosition(const std::string& name, double x, double y) override;
  int resetHudWindowPosition(const std::string& name) override;
  int resetAllHudWindowPositions() override;
  int getHudWindowSize(const std::string& name, double* left, double* bottom, double* right, double* top) override;
  int setHudWindowSize(PluginClientData* plugin, const std::string& name, double left, double bottom, double right,
    double top) override;

  // Entity-status call-backs
  /// The API context's shared entity-status manager (not owned), made over the scenario's store and
  /// clock at the first registration.
  void setEntityStatusManager(std::shared_ptr<PIServer::EntityStatusManager>& manager);
  void* regCBEntityStatus(PluginClientData* plugin, PIORVANE::EntityStatusCallback* callback) override;
  int removeCBEntityStatus(void* handle) override;

  // RF propagation
  int rfpropRegister() override;
  bool rfpropValid(unsigned long beamId) override;
  int rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t model) override;
  int rfpropSetRadarParams(unsigned long beamId, float, float hbw, float antGain, float xmtPower, float freq, float,
    float pulseWidth, float systemLoss, float noiseFigure, PIORVANE::PIRFPropAntPatternType_t,
    PIORVANE::PIRFPropAntPolarType_t) override;
  int rfpropSetPODLossThreshold(unsigned long beamId, const std::vector<float>* podLoss) override;
  int rfpropSetColorMap(unsigned long beamId, PIORVANE::PIRFPropThresholdType_t type,
    const std::map<float, unsigned int>* colors) override;
  double rfpropGetPOD(unsigned long beamId, float azimuth, float groundRange, float height) override;
  double rfpropGetLoss(unsigned long beamId, float azimuth, float groundRange, float height) override;
  double rfpropGetPPF(unsigned long beamId, float azimuth, float groundRange, float height) override;
  double rfpropGetCNR(unsigned long beamId, float azimuth, float groundRange) override;
  double rfpropGetSNR(unsigned long beamId, float azimuth, float slantRange, float height, float xmtGain,
    float rcvGain, float rcs, float groundRange) override;
  double rfpropGetOneWayPower(unsigned long beamId, float azimuth, float slantRange, float height, float xmtGain,
    float groundRange, float rcvGain) override;
  double rfpropGetReceivedPower(unsigned long beamId, float azimuth, float slantRange, float height, float xmtGain,
    float rcvGain, float rcs, float groundRange) override;
  int rfpropSetSlotData(unsigned long beamId, const std::vector<PIORVANE::PIRFPropSlotData*>* records) override;
  int rfpropGetSlotData(unsigned long beamId, std::vector<PIORVANE::PIRFPropSlotData>* records,
    double trueAzimuth) override;
  int rfpropSetInputFiles(unsigned long beamId, const std::vector<std::string>* files) override;
  int rfpropGetInputFiles(unsigned long beamId, std::vector<std::string>* files) override;
  int rfpropSetDisplay(unsigned long beamId, bool option) override;
  int rfpropSetPreCalc(unsigned long, bool) override;
  int rfpropSetRangeTool(unsigned long, bool) override;
  int rfpropSetAGLHeight(unsigned long beamId, bool option, double height) override;
  int rfpropSetDrawSpace(unsigned long beamId, PIORVANE::PIRFPropDrawSpaceType_t space) override;
  int rfpropSetHeight(unsigned long beamId, double height) override;
  int rfpropSetThickness(unsigned long beamId, int thickness) override;
  int rfpropSetHistory(unsigned long beamId, int length) override;
  int rfpropSetTransparency(unsigned long beamId, int transparency) override;
  int rfpropSetThresholdMode(unsigned long beamId, PIORVANE::PIRFPropDisplayThresholdType_t mode) override;
  int rfpropSetThresholdType(unsigned long beamId, PIORVANE::PIRFPropThresholdType_t type) override;
  int rfpropSetThresholdValue(unsigned long beamId, int value) override;
  int rfpropSetAboveColor(unsigned long beamId, unsigned int color) override;
  int rfpropSetBelowColor(unsigned long beamId, unsigned int color) override;
  int rfpropClearCache(unsigned long beamId, bool reset) override;
  bool rfpropSlotExists(unsigned long beamId, double trueAzimuth) override;

  // Drawn objects and the scenario's WVS and DED files
  int createSim3dLandmark(const PIORVANE::PISim3dLandmark* landmark) override;
  int updateSim3dLandmark(int id, const PIORVANE::PISim3dLandmark* landmark) override;
  int getSim3dLandmark(int id, PIORVANE::PISim3dLandmark* landmark) override;
  int removeSim3dLandmark(int id) override;
  int setSim3dLandmarkColor(int id, bool useOverride, unsigned int color) override;
  bool getSim3dLandmarkUsingOverrideColor(int id) override;
  unsigned int getSim3dLandmarkOverrideColor(int id) override;
  int setLandmarkPreference(int id, const std::string& fieldPath, const std::string& value) override;
  int getLandmarkPreference(int id, const std::string& fieldPath, std::string* value) override;
  int createAnimatedLine(double latBegin, double lonBegin, double altBegin, double latEnd, double lonEnd,
    double altEnd, unsigned int stipple1, unsigned int stipple2, unsigned int color1, unsigned int color2,
    double lineWidth, int, double shiftsPerSecond, double beginTime, double endTime, bool disableDepth) override;
  int createCircle(double lat, double lon, double alt, double radius, unsigned int color, double lineWidth,
    double beginTime, double endTime, bool disableDepth) override;
  void removeAnimatedLine(int id) override;
  void* loadWVSFile(const std::string& fileName) override;
  int unloadWVSFile(void*) override;
  int showWVSFile(void*, bool) override;
  int getWVSFiles(std::vector<std::string>* files) override;
  int getDEDFiles(std::vector<std::string>* files) override;

  // Map layers and raster sets
  int addTextureLayer(int, int rasterSetId, const std::string& layerName, int* layerId) override;
  int addAltitudeLayer(int, int rasterSetId, const std::string& layerName, int* layerId) override;
  int removeTextureLayer(int, int layerId) override;
  int removeAltitudeLayer(int, int layerId) override;
  int getTerrainLayers(std::vector<int>& layerIds) override;
  std::string getLayerName(int layerId) override;
  int setTextureLayerActive(int, int layerId, bool active) override;
  bool getTextureLayerActive(int layerId) override;
  int setAltitudeLayerActive(int, int layerId, bool active) override;
  int setTextureLayerOpacity(int layerId, double opacity) override;
  double getTextureLayerOpacity(int layerId) override;
  int setTextureLayerCloudTransparency(int, int layerId, bool useCloudTransparency, int opaqueThreshold, int clearThreshold) override;
  int setTextureLayerAltitude(int layerId, double altitude) override;
  double getTextureLayerAltitude(int layerId) override;
  std::string getTextureLayerFilenameOrUrl(int layerId) override;
  double getLayerOption(int layerId, PIORVANE::LayerOptionName option) override;
  std::string getLayerOptionString(int layerId, PIORVANE::LayerOptionName option) override;
  int setLayerOption(int layerId, PIORVANE::LayerOptionName option, double value) override;
  int setLayerOptionString(int layerId, PIORVANE::LayerOptionName option, const std::string& value) override;
  int loadTerrainConfiguration(const std::string& fileName, bool store) override;
  int addSqliteDbFileRasterSet(const std::string& fileName, int* rasterSetId, const std::string&) override;
  int addGeoreferencedFileRasterSet(const std::string& fileName, bool, bool, const std::string&,
    int* rasterSetId) override;
  int addInMemoryGeographicRasterSet(long textureId, double minLat, double maxLat, double minLon, double maxLon,
    bool spansLon180, int* rasterSetId) override;
  int setRasterSetExtents(int rasterSetId, double minLat, double maxLat, double minLon, double maxLon, bool) override;
  int removeRasterSet(int rasterSetId) override;

  // Raster sets and layers this program refuses
  int setTextureLayerWaterMask(int, int, bool) override;
  int addSqliteDbFileRasterSetCache(const std::string&, int*, int) override;
  int addOgcWmsRasterSet(const std::string&, double, double, double, double, int*) override;
  int addProjectedTextureRasterSet(const std::string&, int*) override;
  int addTimedGroupRasterSet(const std::string&, int*) override;
  int addSimpleWaveRasterSet(double, double, double, double, int*) override;
  int addPluginRasterSet(const std::string&, const std::string&, int*) override;
  int addOrUpdateGeographicRaster(long*, const std::string&, double*, bool, void*, int, int, int, unsigned int,
    unsigned int) override;

  // Textures
  int addTexture(unsigned int target, int level, int internalFormat, int width, int height, int border,
    unsigned int pixelFormat, unsigned int dataType, void* pixels, const std::string& name, long* textureId) override;
  int addTextureFile(const std::string& fileName, int, int, int border, long* textureId) override;
  int addTextureStream(std::istream& in, int border, const std::string& name, long* textureId) override;
  int updateTexture(long textureId, unsigned int, int, int xOffset, int yOffset, int width, int height,
    unsigned int pixelFormat, unsigned int dataType, const void* pixels) override;
  int updateTexture(long textureId, const std::string& fileName) override;
  int updateTextureStream(long textureId, std::istream& in, int xOffset, int yOffset) override;
  int removeTexture(long textureId) override;
  int setPlatformTextureIcon(unsigned long platformId, long textureId) override;
  int setEntityAcceptsProjector(unsigned long entityId, unsigned long projectorId, bool accept) override;
  // Shaders and shader values, of the shader manager
  int attachShader(PIORVANE::ShaderContext context, unsigned long id, const std::string& shaderName,
    const std::string& shader) override;
  int setShaderValueB(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    const std::vector<bool>& values) override;
  int setShaderValueI(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    const std::vector<int>& values) override;
  int setShaderValueF(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    const std::vector<float>& values) override;
  int getShaderValueB(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    std::vector<bool>* values) override;
  int getShaderValueI(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    std::vector<int>* values) override;
  int getShaderValueF(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
    std::vector<float>* values) override;

  /// Whether a texture of that id is there.
  bool isValidTextureId(int64_t textureId) const;
  /// The image of the texture; null for an unknown id.
  osg::Image* imageForTextureId(int64_t textureId) const;

  // Antennas, radar cross sections and range calculations
  int setAntennaInfo(unsigned long beamId, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm,
    PIORVANE::PIAntennaPolarity_t polarity, const std::string& fileName, double gain, double power,
    double frequency) override;
  void clearAntennaInfo(unsigned long beamId) override;
  int setAntennaGain(unsigned long beamId, double gain) override;
  int setAntennaPower(unsigned long beamId, double power) override;
  int setAntennaFrequency(unsigned long beamId, double frequency) override;
  int setAntennaPolarity(unsigned long beamId, PIORVANE::PIAntennaPolarity_t polarity) override;
  PIORVANE::PIAntennaName_t getAntennaName(unsigned long beamId) override;
  PIORVANE::PIAntennaAlgorithm_t getAntennaAlgorithm(unsigned long beamId) override;
  std::string getAntennaFilename(unsigned long beamId) override;
  double getAntennaGain(unsigned long beamId) override;
  double getAntennaPower(unsigned long beamId) override;
  double getAntennaFrequency(unsigned long beamId) override;
  PIORVANE::PIAntennaPolarity_t getAntennaPolarity(unsigned long beamId) override;
  double getAntennaPatternGain(unsigned long beamId, double azimuth, double elevation) override;
  PIORVANE::PIAntennaPolarity_t getRCSPolarization(unsigned long platformId) override;
  void setRCSPolarization(unsigned long platformId, PIORVANE::PIAntennaPolarity_t polarity) override;
  float getRCSFrequency(unsigned long platformId) override;
  void setRCSFrequency(unsigned long platformId, float frequency) override;
  double getRCSdB(unsigned long platformId, double frequency, double azimuth, double elevation,
    PIORVANE::PIAntennaPolarity_t polarity) override;
  void rangeRemoveAll() override;
  int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& fileName) override;
  std::string getRangeConfiguration() override;
  void rangeAssociationOptions(unsigned long, unsigned long, bool, PIORVANE::EEarthModelCalculations_t) override;
  int calculateEntityValue(PIORVANE::PIEntityCalculation calculation, unsigned long id, double seconds,
    std::vector<double>& values) override;

  // Entity hooks, the selection, pop-up menus and bookmarks
  void getEntityHooks(std::vector<unsigned long>& ids) override;
  int setEntityHooked(unsigned long id, bool hook) override;
  bool isEntityHooked(unsigned long id) override;
  int unhookAllEntities() override;
  int registerHookObserver(PluginClientData* plugin, PIORVANE::HookObserver* observer) override;
  int removeHookObserver(PIORVANE::HookObserver* observer) override;
  unsigned long getCurrentSelection() override;
  void setCurrentSelection(unsigned long id) override;
  int registerContextMenuCallback(PluginClientData* plugin, PIORVANE::ContextMenuCallback* callback) override;
  int removeContextMenuCallback(PIORVANE::ContextMenuCallback* callback) override;
  int addContextMenuItem(PluginClientData* plugin, void* menu, const std::string& text, FunctorTwoParams__* callback,
    int weight, void* icon, bool enabled) override;
  int addContextMenuSeparator(void* menu, int weight) override;
  void* addContextMenuSubMenu(void* parentMenu, const std::string& text, int weight) override;
  int saveBookmarksFile(const std::string& fileName) override;
  int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** bookmark) override;
  int removeBookmarkEvent(void* bookmark) override;
  int getAllBookmarkEvents(std::vector<void*>* all) override;
  int getBookmarkEvent(void* bookmark, double* time, std::string* category, std::string* text) override;
  int getBookmarkEventData(void* bookmark, double* time, std::string* category, std::string* text) override;

  /// Drops what the stopping plug-in keeps here: its GOG observers, hook observers, pop-up menu
  /// call-backs, then its HUD windows.
  void notifyPluginStop(const PluginClientData* plugin) override;

  // Scene options
  double getSimOption(PIORVANE::SimOptionName_t option) override;
  void setSimOption(PIORVANE::SimOptionName_t option, double value) override;

private slots:
  /// Takes the image decoded for updateTextureStream into the texture named by the options.
  void finishUpdateTexture_(osg::ref_ptr<osg::Image> image, QVariantMap options);

private:
  class GogObserver;
  class GogInstallObserver;
  class MapLayers;

  /// The terrain manager, layer options and layer-tree integration, following the scene's map node and
  /// the provider's layer manager from now on.
  static std::shared_ptr<MapLayers> newMapLayers_(PIServer::MinimalPluginServer& server, Support* support);
  /// The terrain manager that holds the plug-ins' raster sets and the map's layers by id.
  TerrainManager& terrainManager_() const;
  /// Runs the layer operation; an exception is reported as "<operation>(): Exception during processing
  /// of layer ID <id>." with its text and gives the failure value.
  template <typename Result, typename Work>
  Result layerCall_(const char* operation, int layerId, Result failure, Work&& work) const;
  /// Adds a layer of the raster set, as elevation or image; the result of addTextureLayer.
  int addLayer_(bool elevation, int rasterSetId, const std::string& layerName, int* layerId) const;
  /// Takes the layer off the scene's map; the result of removeTextureLayer.
  int removeLayer_(const char* operation, int layerId) const;
  /// Registers a raster set of the file found as a raster file; the result of addSqliteDbFileRasterSet.
  template <typename MakeRasterSet>
  int addFileRasterSet_(const char* operation, const char* notFound, const char* notAdded, const char* context,
    const std::string& fileName, int* rasterSetId, MakeRasterSet&& make) const;

  /// A plug-in's texture: the texture over its image, and the name the plug-in gave it.
  struct TextureData
  {
    int64_t id;
    osg::ref_ptr<osg::Texture2D> texture;
    osg::ref_ptr<osg::Image> image;
    std::string name;
  };

  /// The next texture id: the smallest given back, else a new one.
  int64_t drawTextureId_();
  /// Files a new texture over the image under the id.
  void storeTexture_(int64_t id, osg::Image* image, int border, const std::string& name);
  /// The shader manager, made when first asked for.
  ShaderManager& shaders_();
  /// Makes the texture draw its image's new contents.
  void textureChanged_(TextureData& texture) const;

  /// Writes the text to the console as an error, completed to a line.
  void errorMsg_(const std::string& text) const;
  /// Writes the text to the console as a warning, completed to a line.
  void warningMsg_(const std::string& text) const;

  /// Runs the work inside the exception guard of the operation; a caught exception is reported and
  /// gives the failure value.
  template <typename Result, typename Work>
  static Result guarded_(const char* operation, Result failure, Work&& work);
  /// The same with the whole label of the guard's report.
  template <typename Result, typename Work>
  static Result guardedLabel_(const std::string& label, Result failure, Work&& work);

  /// The plug-in server as the Qt server it is in the main program; null otherwise.
  PIServer::PluginServerQt* qtServer_() const;
  /// The name of the plug-in whose call is running; empty when the server does not say.
  std::string senderPluginName_() const;

  /// Reports "<operation>(): not supported." and answers 1.
  int notSupported_(const char* operation) const;
  /// Reports "<operation>(): not implemented." and answers 1.
  int notImplemented_(const char* operation) const;
  /// The entity (or platform) under the mouse, for the operation's messages; 0 when none.
  unsigned long mouseCursorEntity_(const char* operation, bool platformOnly) const;
  /// The cursor position from the manipulator (latitude and longitude in degrees) at the point, or at the
  /// last mouse position without one; the result of getMouseCursorLLA.
  int mouseCursorLla_(const double* point, double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t datum);
  /// The altitude above WGS-84 at the position (radians, metres) in the vertical datum.
  double convertVDatumForLLA_(double lat, double lon, double alt, DOVeri::PIVerticalDatum_t datum) const;
  /// The magnetic variance at the position and time (scenario seconds) with the position brought into range.
  double magneticVariance_(double lat, double lon, double alt, double time) const;

  /// Writes the flag to the settings key; nothing without settings.
  void setSettingsFlag_(const char* key, bool value) const;
  /// The flag under the settings key; false without settings or value.
  bool settingsFlag_(const char* key) const;
  /// Whether any range tool of the scene shows its drawings.
  bool rangeOverlayShown_() const;
  /// Shows or hides the drawings of every range tool of the scene.
  void showRangeOverlay_(bool show) const;

  /// Runs the work on the entity's common preferences inside a transaction, committed when `commit`;
  /// false after reporting `missing` when the entity has none.
  template <typename Work>
  bool commonPrefs_(const std::string& missing, uint64_t id, bool commit, Work&& work) const;
  /// The same on a platform's preferences, reporting "<operation>(): cannot access NULL preferences."
  /// (nothing for a null operation).
  template <typename Work>
  bool platformPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const;

  /// The installed GOG manager; null without a support object.
  kelUtil::GogManager* gogManager_() const;
  /// The overlay the handle stands for while the manager holds it; empty otherwise.
  std::shared_ptr<kelUtil::GogObject> toGogObject_(const void* gog) const;
  /// Observes the manager from now on with a new observer of this adapter.
  /// Moves the observer of GOG-manager installs from one service provider to the other (each may be null).
  void observeGogInstalls_(Orvane::Extensions::ServiceProvider* from, Orvane::Extensions::ServiceProvider* to);
  void installGogObserver_(kelUtil::GogManager& manager);
  /// Forgets the GOG observers of the plug-in.
  void removePluginGogObservers_(const PluginClientData* plugin);
  /// Tells every plug-in observer of an overlay loaded, about to be removed, or removed.
  void fireAddGog_(void* gog);
  void firePreRemoveGog_(void* gog);
  void fireRemovedGog_(void* gog);
  /// The loop of the three: the call on each observer of a copy of the registry, in address order;
  /// what an observer throws is reported for its plug-in under the label and the others still hear.
  void fireGog_(const char* label, void (PIORVANE::GOGEventObserver::*event)(PIORVANE::PIGOGObject_t), void* gog);
  /// The file search, or a search that takes a name as it stands.
  kelCore::FileSearch& fileSearch_() const;
  /// The path the file search gives for the file; "" after a warning where it gives none: `notFound`, or,
  /// where something stands at the name that cannot be read (a folder, a FIFO, a file the user may not
  /// read), the sentence that says why.
  std::string foundOrWarn_(const std::string& file, kelCore::FileSearch::SearchFileType type,
    const std::string& notFound) const;

  /// Appends a file list of the scenario properties; nothing without a data store or vector.
  void appendScenarioFiles_(
    const google::protobuf::RepeatedPtrField<std::string>& (kelData::ScenarioProperties::*list)() const,
    std::vector<std::string>* files) const;
  /// The scenario properties' media files, in order; none without a data store.
  std::vector<std::string> mediaFiles_() const;
  /// Runs the stream work on the preference serialization service and the scenario's data store inside
  /// the operation's guard; 1 after reporting without extension services, 1 without a data store.
  template <typename Work>
  int prefsStream_(const char* operation, Work&& work);

  /// The same on a beam's preferences, reporting `missing` when the id has none.
  template <typename Work>
  bool beamPrefs_(const std::string& missing, uint64_t id, bool commit, Work&& work) const;
  /// Writes the antenna of setAntennaInfo (any name but the cruise pattern) into the beam's preferences.
  void setAntenna_(kelData::BeamPrefs& prefs, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm,
    PIORVANE::PIAntennaPolarity_t polarity, const std::string& fileName, double gain, double power,
    double frequency) const;
  /// The range calculation service; null after reporting "<operation>(): scenario not initialized", and
  /// null without extension services.
  Orvane::Extensions::RangeCalculationManager* rangeCalculations_(const char* operation) const;

  /// The support object's range calculation manager; null without a support object.
  Orvane::Extensions::RangeCalculationManager* rangeCalculationManager_() const;
  /// The support object's screen-text format manager; null without a support object.
  Orvane::Extensions::SstFormatManager* sstFormatManager_() const;
  /// The support object's DISCN manager; null without a support object.
  PIServer::DiscnManager* discnManager_() const;

  /// The installed RF propagation manager; null without extension services.
  kelRF::RFPropagationManager* rfPropagationManager_() const;
  /// The beam's propagation facade, made when asked to `create` and the id is a beam; null when none.
  kelRF::RFPropagationFacade* rfFacade_(uint64_t beamId, bool create) const;
  /// Runs the setting on the beam's facade (made when missing); 1 after the operation's beam report
  /// without one.
  template <typename Work>
  int rfSet_(const char* operation, uint64_t beamId, Work&& work);
  /// Runs the query on the beam's facade; `noValue` after the operation's no-data report without one.
  template <typename Work>
  double rfQuery_(const char* operation, uint64_t beamId, double noValue, Work&& work);
  /// 0 for a slot that can be tabulated; 1 after the report of what is wrong with it.
  int testValidSlot_(const PIORVANE::PIRFPropSlotData& slot) const;
  /// Fills the profile with the slot's tables and the providers computed from them, over the facade's
  /// detection thresholds and radar parameters; 0.
  int fromPIRFPropSlotData_(const PIORVANE::PIRFPropSlotData& slot, const kelRF::RFPropagationFacade& facade,
    kelRF::Profile& profile) const;
  /// The slot record of the profile's clutter, factor and loss tables.
  void toPIRFPropSlotData_(const kelRF::Profile& profile, PIORVANE::PIRFPropSlotData& slot) const;
  /// Copies the axes and the height-major values of a two-axis provider into the slot.
  void transferLossOrPpfData_(const kelRF::ProfileDataProvider& provider, PIORVANE::PIRFPropSlotData& slot,
    std::vector<float>& values) const;

  /// The installed hook manager; null without extension services.
  Orvane::Extensions::HookManager* hookManager_() const;
  /// Forgets the hook observers of the plug-in, also in the hook manager.
  void removePluginHookObservers_(const PluginClientData* plugin);
  /// The bookmark list; null after reporting "<operation>(): Scenario not initialized" or "... Bookmark
  /// manager not found".
  Orvane::Extensions::BookmarkTocManager* bookmarks_(const char* operation) const;
  /// One of the bookmark list's reads, into the fields the plug-in asked for.
  int bookmarkEvent_(const char* operation,
    int (Orvane::Extensions::BookmarkTocManager::*read)(void*, double*, std::string&, std::string&), void* bookmark,
    double* time, std::string* category, std::string* text) const;

  /// The HUD editor; null after reporting "<operation>(): HUD Management is not configured." without one.
  kelUtil::HudPositionEditor* hudEditor_(const char* operation) const;
  /// Whether the plug-in registered the window of that name.
  bool ownsHudWindow_(const PluginClientData* plugin, const std::string& name) const;
  /// Removes every HUD window of the plug-in.
  void removeHudWindows_(const PluginClientData* plugin);

  kelData::DataStore* dataStore_() const;
  /// The installed preference-rules manager; null (after reporting for the operation) without one.
  kelData::PrefRulesManager* rulesManager_(const char* operation) const;
  /// Whether the rules manager is only the no-op default.
  static bool isNullRules_(const kelData::PrefRulesManager& rules);
  /// A text field of the scenario properties; "" when it is not set or there is no store.
  std::string scenarioFile_(const std::string& (kelData::ScenarioProperties::*field)() const,
    bool (kelData::ScenarioProperties::*has)() const) const;
  kelVis::View* mainView_() const;
  kelVis::FocusManager* focusManager_() const;
  kelVis::SceneManager* sceneManager_() const;
  kelVis::EyePositionManager* eyePositionManager_() const;
  /// The focused view; null without a focus manager or focus.
  kelVis::View* focusedView_() const;
  /// Makes the view look at the point (latitude, longitude in radians, altitude in metres) at once,
  /// following nothing; heading, pitch and range stay.
  static void setCenter_(kelVis::View& view, const osg::Vec3d& lla);
  /// Tethers the view's camera to the node from its current viewpoint, at once.
  static void tetherViewTo_(kelVis::View& view, osg::Node* node);

  PIServer::MinimalPluginServer& server_;
  Support* support_;
  Orvane::Extensions::ServiceProvider* serviceProvider_ = nullptr;
  PIServer::PluginApi* pluginApi_ = nullptr;
  PIServer::BaseScenario* scenario_ = nullptr;
  const kelUtil::MousePositionManipulator* mousePositions_ = nullptr;
  unsigned int nextPrefRuleId_ = 1;
  std::multimap<unsigned int, kelData::PrefRule*> prefRules_;
  std::shared_ptr<kelUtil::GogManager::GogChangeObserver> gogObserver_;
  /// Registered with the service provider: observes each GOG manager installed from then on.
  std::shared_ptr<GogInstallObserver> gogInstallObserver_;
  std::map<PIORVANE::GOGEventObserver*, const PluginClientData*> gogObservers_;
  kelUtil::HudPositionEditor* hudPositionEditor_ = nullptr;
  std::map<std::string, const PluginClientData*> hudWindows_;
  std::shared_ptr<PIServer::EntityStatusManager>* entityStatusManager_ = nullptr;
  std::map<std::string, std::string> replayDisablers_;
  std::unique_ptr<ReplayCallback> replayCallback_;
  std::map<PIORVANE::HookObserver*, const PluginClientData*> hookObservers_;
  std::shared_ptr<ContextMenuListener> contextMenuListener_;
  std::unique_ptr<DrawnObjectManager> drawnObjects_;
  std::map<int64_t, TextureData> textures_;
  int64_t nextTextureId_ = 1;
  std::set<int64_t> freeTextureIds_;
  std::shared_ptr<MapLayers> mapLayers_ = newMapLayers_(server_, support_);
  /// The uniform values of plug-ins, made at the first shader call over the scene of that time.
  std::unique_ptr<ShaderManager> shaderManager_;
  /// Stream decodes of updateTextureStream started and not yet taken in.
  unsigned int pendingTextureStreams_ = 0;
  /// The threads of the stream decodes; the last member, so that running decodes end first.
  kelQt::WorkerThreads textureDecodes_{this};
};

template <typename Result, typename Work>
Result PluginAdapter_Orvane::guardedLabel_(const std::string& label, Result failure, Work&& work)
{
  Result result = failure;
  kelQt::runGuarded(label.c_str(), [&] { result = work(); });
  return result;
}

template <typename Result, typename Work>
Result PluginAdapter_Orvane::guarded_(const char* operation, Result failure, Work&& work)
{
  return guardedLabel_(std::string("during PluginAdapter_Orvane ") + operation, failure, std::forward<Work>(work));
}

}
