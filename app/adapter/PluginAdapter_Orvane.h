#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "kelUtil/GogManager.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "qttoolkit/console/GuardedBlock.h"

namespace PIServer {
class BaseScenario;
class EntityStatusManager;
class MinimalPluginServer;
}

namespace kelData {
class DataStore;
class PrefRule;
class PrefRulesManager;
class ScenarioProperties;
}

namespace osg {
class Node;
class Vec3d;
}

namespace kelCore {
class FileSearch;
}

namespace kelUtil {
class GogObject;
class HudPositionEditor;
}

namespace kelVis {
class EyePositionManager;
class FocusManager;
class SceneManager;
class View;
}

namespace Orvane::Plugin {

class ReplayCallback;
class Support;

/**
 * The main program's host-application calls of the plug-in API. It keeps what plug-ins ask of the
 * application (replay disablers) and drives the scene through the main window's support object:
 * named views and the camera of every viewport. Calls of families this class does not carry out
 * answer as the do-nothing default does. Messages to plug-in authors go to the plug-in server's
 * console, one complete line each. Everything runs on the GUI thread.
 */
class PluginAdapter_Orvane : public PIServer::NullPiOrvane
{
public:
  /// Over the plug-in server (for its console) and the main window's support object (may be null).
  PluginAdapter_Orvane(PIServer::MinimalPluginServer& server, Support* support);
  ~PluginAdapter_Orvane() override;
  PluginAdapter_Orvane(const PluginAdapter_Orvane&) = delete;
  PluginAdapter_Orvane& operator=(const PluginAdapter_Orvane&) = delete;

  // Replay
  /// Takes the observer of the replay state, which it deletes (the former one too).
  void setReplayCallback(ReplayCallback* callback);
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

  // Scenario overlays
  void setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t format) override;
  PIORVANE::PISimOverlayInfo_t getSimOverlayFormat() override;
  void showHeadingCompass(bool show) override;
  void showWindCompass(bool show) override;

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
  /// The API context's shared entity-status manager, made over the scenario's store and clock at the
  /// first registration (neither owned; the scenario may be null).
  void setEntityStatusManager(std::shared_ptr<PIServer::EntityStatusManager>& manager, PIServer::BaseScenario* scenario);
  void* regCBEntityStatus(PluginClientData* plugin, PIORVANE::EntityStatusCallback* callback) override;
  int removeCBEntityStatus(void* handle) override;

  /// Drops what the stopping plug-in keeps here: its GOG observers, then its HUD windows.
  void notifyPluginStop(const PluginClientData* plugin) override;

  // Scene options
  double getSimOption(PIORVANE::SimOptionName_t option) override;
  void setSimOption(PIORVANE::SimOptionName_t option, double value) override;

private:
  class GogObserver;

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

  /// Writes the flag to the settings key; nothing without settings.
  void setSettingsFlag_(const char* key, bool value) const;
  /// The flag under the settings key; false without settings or value.
  bool settingsFlag_(const char* key) const;
  /// Whether any range tool of the scene shows its drawings.
  bool rangeOverlayShown_() const;
  /// Shows or hides the drawings of every range tool of the scene.
  void showRangeOverlay_(bool show) const;

  /// Runs the work on the entity's common preferences (platform preferences for a platform's
  /// operation) inside a transaction, committed when `commit`; false after reporting the operation's
  /// error when the entity has none.
  template <typename Work>
  bool commonPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const;
  template <typename Work>
  bool platformPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const;

  /// The installed GOG manager; null without a support object.
  kelUtil::GogManager* gogManager_() const;
  /// The overlay the handle stands for while the manager holds it; empty otherwise.
  std::shared_ptr<kelUtil::GogObject> toGogObject_(const void* gog) const;
  /// Observes the manager from now on with a new observer of this adapter.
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
  unsigned int nextPrefRuleId_ = 1;
  std::multimap<unsigned int, kelData::PrefRule*> prefRules_;
  std::shared_ptr<kelUtil::GogManager::GogChangeObserver> gogObserver_;
  std::map<PIORVANE::GOGEventObserver*, const PluginClientData*> gogObservers_;
  kelUtil::HudPositionEditor* hudPositionEditor_ = nullptr;
  std::map<std::string, const PluginClientData*> hudWindows_;
  std::shared_ptr<PIServer::EntityStatusManager>* entityStatusManager_ = nullptr;
  PIServer::BaseScenario* scenario_ = nullptr;
  std::map<std::string, std::string> replayDisablers_;
  std::unique_ptr<ReplayCallback> replayCallback_;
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
