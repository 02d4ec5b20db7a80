#pragma once

#include "pluginserver/dispatch/ZaDezuriApi.h"

namespace PIServer
{

/**
 * The common services while none are installed: does nothing and answers 0,
 * false, an empty string or a null handle, except that the file-handler
 * registrations and the named services answer 1, recording answers
 * PI_RECORDING_NO_SERVICE, the notification level is NOTIFY_INFO and the
 * settings getters answer the default they are given.
 */
class NullZaDezuri : public ZaDezuriApi
{
public:
  // BEGIN GENERATED ZaDezuriApi null declarations
  // Plug-in stop
  void notifyPluginStop(const PluginClientData*) override;

  // File dialogs
  std::string showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&, bool,
                             void*, std::string const&) override;
  std::string showSaveDialog(std::string const&, std::string const&, std::string const&, bool, std::string const&,
                             void*, std::string const&) override;
  void setStoredDirectory(std::string const&, std::string const&, std::string const&) override;
  std::string showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*,
                                        std::string const&) override;

  // Application identity, status text and message box
  std::string getApplicationName() override;
  int getApplicationID() override;
  double getApplicationVersion() override;
  void printStatusText(std::string const&) override;
  void debugMessageBox(void*, std::string const&, std::string const&) override;

  // Viewports
  void setViewport(std::string const&) override;
  std::string getViewport(int) override;
  int getNumViewports() override;
  void nextViewport() override;
  int deleteViewport(std::string const&) override;
  void deleteAllViewports() override;
  int createViewport(int, std::string const&, double, double, double, double) override;
  int toggleViewport(std::string const&, bool) override;

  // Overlay text
  int createOverlayText(ZADezuri::PIOverlayText const*) override;
  int updateOverlayText(int, ZADezuri::PIOverlayText const*) override;
  int removeOverlayText(int) override;
  int getOverlayText(int, ZADezuri::PIOverlayText*) override;
  int setOverlayTextBackgroundColor(int, unsigned int) override;
  int getOverlayTextBackgroundColor(int, unsigned int*) override;

  // Server status
  void setServerStatus(ZADezuri::PIServerStatus_t) override;
  ZADezuri::PIServerStatus_t getServerStatus() override;
  void setServerStatusColor(unsigned int) override;
  unsigned int getServerStatusColor() override;

  // Redraw, range calculation, earth eclipse and wait cursor
  void forceOpenGLRedraw() override;
  double rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                             ZADezuri::PIEarthModelCalculations_t) override;
  int checkEarthEclipse(unsigned long, bool*) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;

  // FOX toolkit version checks
  int registerFoxVersion(PluginClientData*, int, int) override;
  int verifyFoxVersion(PluginClientData*) override;
  int verifyFoxVersionDirectAccess(PluginClientData*) override;

  // Actions and hot keys
  unsigned int parseAccelerator(std::string const&) override;
  std::string unparseAccelerator(unsigned int) override;
  int createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*) override;
  int executeAction(std::string const&) override;
  bool doesActionExist(std::string const&) override;
  unsigned int getHotKey(std::string const&, int) override;
  int setHotKey(std::string const&, unsigned int, int) override;
  std::string getActionForHotKey(unsigned int) override;
  bool isActionEnabled(std::string const&) override;
  bool isActionChecked(std::string const&) override;
  bool isActionShown(std::string const&) override;
  int setActionEnabled(const PluginClientData*, std::string const&, bool) override;
  int setActionChecked(const PluginClientData*, std::string const&, bool) override;
  int setActionVisible(const PluginClientData*, std::string const&, bool) override;
  void getActionNames(std::vector<std::string>&) override;
  int loadHotKeyFile(std::string const&) override;
  void saveHotKeyFile(std::string const&) override;

  // Preference files
  int loadPrefsFile(std::string const&) override;
  void savePrefsFile(std::string const&) override;

  // File export and open handlers
  int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                ZADezuri::FileImportExportDelegate*, int) override;
  int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                  ZADezuri::FileImportExportDelegate*, int) override;
  int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                ZADezuri::FileExportDelegate*, int) override;
  int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                  ZADezuri::FileExportDelegate*) override;

  // Recording
  ZADezuri::PIRecording_t startRecording(std::string const&, bool, bool, double, bool, double, double) override;
  ZADezuri::PIRecording_t stopRecording() override;

  // Toasts and notification
  int showToastNotification(std::string const&, ZADezuri::ToastDuration) override;
  void setNotifyLevel(ZADezuri::NotifySeverity) override;
  ZADezuri::NotifySeverity getNotifyLevel() override;
  void notify(std::string const&, ZADezuri::NotifySeverity, std::string const&) override;

  // Services
  int registerService(ZADezuri::Service*) override;
  int unregisterService(ZADezuri::Service*) override;

  // Cursor override
  void beginCursorOverride(ZADezuri::PICursorShape_t) override;
  void endCursorOverride() override;

  // Settings values
  int setSettingsValueStr(std::string const&, std::string const&) override;
  int setSettingsValueInt(std::string const&, int) override;
  int setSettingsValueDouble(std::string const&, double) override;
  int setSettingsValueBool(std::string const&, bool) override;
  int setSettingsValueColor(std::string const&, unsigned int) override;
  int setSettingsValueStringVec(std::string const&, std::vector<std::string> const&) override;
  std::string getSettingsValueStr(std::string const&, std::string const&) override;
  int getSettingsValueInt(std::string const&, int) override;
  double getSettingsValueDouble(std::string const&, double) override;
  bool getSettingsValueBool(std::string const&, bool) override;
  unsigned int getSettingsValueColor(std::string const&, unsigned int) override;
  std::vector<std::string> getSettingsValueStringVec(std::string const&, std::vector<std::string> const&) override;
  bool doesSettingExist(std::string const&) override;
  // END GENERATED ZaDezuriApi null declarations
};

}
