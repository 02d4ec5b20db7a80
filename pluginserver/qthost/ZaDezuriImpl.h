#pragma once

#include <memory>
#include <string>
#include <vector>
#include "pluginserver/dispatch/ZaDezuriApi.h"

class QStatusBar;
namespace kelCore
{
class FileSearch;
}
namespace kelQt
{
class ActionRegistry;
class SettingsModel;
class Toast;
}
namespace osg
{
class Group;
}
namespace osgViewer
{
class View;
}

namespace PIServer
{

class ActionManager;
class BaseScenario;
class EphemerisCalculations;
class LiveLoggingManager;
class OverlayTextManager;
class PluginServerQt;

/**
 * The common calls of the legacy plug-in API on the Qt host: server status,
 * console and status messages, message boxes and toasts, file dialogs,
 * cursors, identity, named services, the earth-eclipse test, FOX version
 * checks, actions and hot keys, settings values and files, overlay texts and
 * the file export and open delegates. The application's name, its viewports
 * and range calculations are the application's own, in a derived class.
 * Every collaborator may be missing: a call then answers its failure value,
 * usually without a message. Messages go to the plug-in server's console, one
 * line each, handed over as data. GUI thread only.
 */
class ZaDezuriImpl : public ZaDezuriApi
{
public:
  ZaDezuriImpl();
  ~ZaDezuriImpl() override;
  ZaDezuriImpl(const ZaDezuriImpl&) = delete;
  ZaDezuriImpl& operator=(const ZaDezuriImpl&) = delete;

  // Collaborators, none owned
  void setPluginServer(PluginServerQt* server) { server_ = server; }
  void setActionManager(ActionManager* manager) { actionManager_ = manager; }
  void setActionRegistry(kelQt::ActionRegistry* registry) { actionRegistry_ = registry; }
  void setSettings(kelQt::SettingsModel* settings) { settings_ = settings; }
  void setToast(kelQt::Toast* toast) { toast_ = toast; }
  void setFileSearch(kelCore::FileSearch* fileSearch) { fileSearch_ = fileSearch; }
  void setLiveLoggingManager(LiveLoggingManager* manager) { liveLoggingManager_ = manager; }
  void setScenario(BaseScenario* scenario) { scenario_ = scenario; }
  void setEphemerisCalculations(EphemerisCalculations* calculations) { ephemeris_ = calculations; }
  void setStatusBar(QStatusBar* statusBar) { statusBar_ = statusBar; }
  /// Makes the overlay texts' manager for the HUD view and group; keeps the current one when either is null.
  void initializeOverlayTextManager(osgViewer::View* hudView, osg::Group* hudGroup);

  void notifyPluginStop(const PluginClientData* plugin) override;

  // File dialogs
  std::string showLoadDialog(const std::string& caption, const std::string& registryKey, const std::string& filter,
                             const std::string& keyPrefix, bool multiple, void* parent,
                             const std::string& initialDirectory) override;
  std::string showSaveDialog(const std::string& caption, const std::string& registryKey, const std::string& filter,
                             bool flag, const std::string& keyPrefix, void* parent,
                             const std::string& initialDirectory) override;
  void setStoredDirectory(const std::string& registryKey, const std::string& directory,
                          const std::string& keyPrefix) override;
  std::string showDirectorySelectDialog(const std::string& caption, const std::string& registryKey,
                                        const std::string& keyPrefix, void* parent,
                                        const std::string& initialDirectory) override;

  // Identity, status text and message boxes
  int getApplicationID() override;
  double getApplicationVersion() override;
  void printStatusText(const std::string& text) override;
  void debugMessageBox(void* parent, const std::string& title, const std::string& text) override;

  // Overlay texts
  int createOverlayText(const ZADezuri::PIOverlayText* record) override;
  int updateOverlayText(int id, const ZADezuri::PIOverlayText* record) override;
  int removeOverlayText(int id) override;
  int getOverlayText(int id, ZADezuri::PIOverlayText* record) override;
  int setOverlayTextBackgroundColor(int id, unsigned int color) override;
  int getOverlayTextBackgroundColor(int id, unsigned int* color) override;

  // Server status
  void setServerStatus(ZADezuri::PIServerStatus_t status) override;
  ZADezuri::PIServerStatus_t getServerStatus() override;
  void setServerStatusColor(unsigned int color) override;
  unsigned int getServerStatusColor() override;

  // Redraw, earth eclipse and cursors
  void forceOpenGLRedraw() override;
  int checkEarthEclipse(unsigned long id, bool* isEclipsed) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;
  void beginCursorOverride(ZADezuri::PICursorShape_t shape) override;
  void endCursorOverride() override;

  // FOX toolkit version
  int registerFoxVersion(PluginClientData* plugin, int major, int minor) override;
  int verifyFoxVersion(PluginClientData* plugin) override;
  int verifyFoxVersionDirectAccess(PluginClientData* plugin) override;

  // Actions and hot keys
  unsigned int parseAccelerator(const std::string& text) override;
  std::string unparseAccelerator(unsigned int key) override;
  int createAction(PluginClientData* plugin, const std::string& group, const std::string& name,
                   FunctorTwoParams__* callback) override;
  int executeAction(const std::string& name) override;
  bool doesActionExist(const std::string& name) override;
  unsigned int getHotKey(const std::string& name, int index) override;
  int setHotKey(const std::string& name, unsigned int key, int index) override;
  std::string getActionForHotKey(unsigned int key) override;
  bool isActionEnabled(const std::string& name) override;
  bool isActionChecked(const std::string& name) override;
  bool isActionShown(const std::string& name) override;
  int setActionEnabled(const PluginClientData* plugin, const std::string& name, bool value) override;
  int setActionChecked(const PluginClientData* plugin, const std::string& name, bool value) override;
  int setActionVisible(const PluginClientData* plugin, const std::string& name, bool value) override;
  void getActionNames(std::vector<std::string>& names) override;
  int loadHotKeyFile(const std::string& filename) override;
  void saveHotKeyFile(const std::string& filename) override;

  // Settings files and values
  int loadPrefsFile(const std::string& filename) override;
  void savePrefsFile(const std::string& filename) override;
  int setSettingsValueStr(const std::string& name, const std::string& value) override;
  int setSettingsValueInt(const std::string& name, int value) override;
  int setSettingsValueDouble(const std::string& name, double value) override;
  int setSettingsValueBool(const std::string& name, bool value) override;
  int setSettingsValueColor(const std::string& name, unsigned int color) override;
  int setSettingsValueStringVec(const std::string& name, const std::vector<std::string>& value) override;
  std::string getSettingsValueStr(const std::string& name, const std::string& defaultValue) override;
  int getSettingsValueInt(const std::string& name, int defaultValue) override;
  double getSettingsValueDouble(const std::string& name, double defaultValue) override;
  bool getSettingsValueBool(const std::string& name, bool defaultValue) override;
  unsigned int getSettingsValueColor(const std::string& name, unsigned int defaultColor) override;
  std::vector<std::string> getSettingsValueStringVec(const std::string& name,
                                                     const std::vector<std::string>& defaultValue) override;
  bool doesSettingExist(const std::string& name) override;

  // File export and open delegates
  int registerFileExportHandler(PluginClientData* plugin, const std::string& patterns, const std::string& description,
                                ZADezuri::FileImportExportDelegate* delegate, int weight) override;
  int registerFileOpenAdvancedGui(PluginClientData* plugin, const std::string& patterns,
                                  const std::string& description, ZADezuri::FileImportExportDelegate* delegate,
                                  int weight) override;
  int registerFileExportHandler(PluginClientData* plugin, const std::string& patterns, const std::string& description,
                                ZADezuri::FileExportDelegate* delegate, int weight) override;
  int registerFileOpenAdvancedGui(PluginClientData* plugin, const std::string& patterns,
                                  const std::string& description, ZADezuri::FileExportDelegate* delegate) override;

  // Recording, toasts, notification and named services
  ZADezuri::PIRecording_t startRecording(const std::string& filename, bool overwrite, bool useInterval,
                                         double interval, bool organizeByDate, double startTime,
                                         double haltTime) override;
  ZADezuri::PIRecording_t stopRecording() override;
  int showToastNotification(const std::string& text, ZADezuri::ToastDuration duration) override;
  void setNotifyLevel(ZADezuri::NotifySeverity severity) override;
  ZADezuri::NotifySeverity getNotifyLevel() override;
  void notify(const std::string& text, ZADezuri::NotifySeverity severity, const std::string& channel) override;
  int registerService(ZADezuri::Service* service) override;
  int unregisterService(ZADezuri::Service* service) override;

protected:
  /// Writes the text as one error line of the plug-in server's console.
  void errorMsg_(const std::string& text) const;
  /// Writes the text as one warning line of the plug-in server's console.
  void warningMsg_(const std::string& text) const;
  PluginServerQt* pluginServer_() const { return server_; }

private:
  /// The QAction state the three action setters change.
  enum class ActionProperty
  {
    ENABLED,
    CHECKED,
    VISIBLE
  };
  /// Changes the state of an action the plug-in owns; the texts name the operation.
  int setActionProperty_(const PluginClientData* plugin, const std::string& name, bool value,
                         ActionProperty property, const char* operation);
  /// Registers the delegate on the server's export or open manager.
  int registerDelegate_(bool open, PluginClientData* plugin, const std::string& patterns,
                        const std::string& description, ZADezuri::FileImportExportDelegate* delegate, int weight);

  PluginServerQt* server_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  kelQt::ActionRegistry* actionRegistry_ = nullptr;
  kelQt::SettingsModel* settings_ = nullptr;
  kelQt::Toast* toast_ = nullptr;
  kelCore::FileSearch* fileSearch_ = nullptr;
  LiveLoggingManager* liveLoggingManager_ = nullptr;
  BaseScenario* scenario_ = nullptr;
  EphemerisCalculations* ephemeris_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  std::unique_ptr<OverlayTextManager> overlayTextManager_;
};

}
