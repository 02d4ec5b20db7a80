#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The common services of the legacy plug-in API: file dialogs, the
 * application's identity, status text and message boxes, viewports, overlay
 * text, server status, redraw, range calculation and earth eclipse, wait and
 * override cursors, FOX toolkit version checks, actions and hot keys,
 * preference files, file export and open handlers, recording, toasts and
 * notification, named services and settings values. Each operation notes the
 * function codes that reach it through the API context.
 */
class ZaDezuriApi
{
public:
  virtual ~ZaDezuriApi() = default;

  // BEGIN GENERATED ZaDezuriApi interface
  // Plug-in stop
  /// Called when a plug-in stops
  virtual void notifyPluginStop(const PluginClientData*) = 0;

  // File dialogs
  /// Codes 116, 163
  virtual std::string showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&,
                                     bool, void*, std::string const&) = 0;
  /// Codes 117, 163
  virtual std::string showSaveDialog(std::string const&, std::string const&, std::string const&, bool,
                                     std::string const&, void*, std::string const&) = 0;
  /// Code 163
  virtual void setStoredDirectory(std::string const&, std::string const&, std::string const&) = 0;
  /// Code 163
  virtual std::string showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*,
                                                std::string const&) = 0;

  // Application identity, status text and message box
  /// Code 300
  virtual std::string getApplicationName() = 0;
  /// Code 301
  virtual int getApplicationID() = 0;
  /// Code 302
  virtual double getApplicationVersion() = 0;
  /// Code 307
  virtual void printStatusText(std::string const&) = 0;
  /// Code 306
  virtual void debugMessageBox(void*, std::string const&, std::string const&) = 0;

  // Viewports
  /// Code 310
  virtual void setViewport(std::string const&) = 0;
  /// Code 311
  virtual std::string getViewport(int) = 0;
  /// Code 312
  virtual int getNumViewports() = 0;
  /// Code 313
  virtual void nextViewport() = 0;
  /// Code 314
  virtual int deleteViewport(std::string const&) = 0;
  /// Code 314
  virtual void deleteAllViewports() = 0;
  /// Code 315
  virtual int createViewport(int, std::string const&, double, double, double, double) = 0;
  /// Code 320
  virtual int toggleViewport(std::string const&, bool) = 0;

  // Overlay text
  /// Code 308
  virtual int createOverlayText(ZADezuri::PIOverlayText const*) = 0;
  /// Code 308
  virtual int updateOverlayText(int, ZADezuri::PIOverlayText const*) = 0;
  /// Code 308
  virtual int removeOverlayText(int) = 0;
  /// Code 308
  virtual int getOverlayText(int, ZADezuri::PIOverlayText*) = 0;
  /// Code 308
  virtual int setOverlayTextBackgroundColor(int, unsigned int) = 0;
  /// Code 308
  virtual int getOverlayTextBackgroundColor(int, unsigned int*) = 0;

  // Server status
  /// Code 309
  virtual void setServerStatus(ZADezuri::PIServerStatus_t) = 0;
  /// Code 309
  virtual ZADezuri::PIServerStatus_t getServerStatus() = 0;
  /// Code 309
  virtual void setServerStatusColor(unsigned int) = 0;
  /// Code 309
  virtual unsigned int getServerStatusColor() = 0;

  // Redraw, range calculation, earth eclipse and wait cursor
  /// Code 316
  virtual void forceOpenGLRedraw() = 0;
  /// Code 436
  virtual double rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                                     ZADezuri::PIEarthModelCalculations_t) = 0;
  /// Code 438
  virtual int checkEarthEclipse(unsigned long, bool*) = 0;
  /// Code 318
  virtual void beginWaitCursor() = 0;
  /// Code 318
  virtual void endWaitCursor() = 0;

  // FOX toolkit version checks
  /// Code 15
  virtual int registerFoxVersion(PluginClientData*, int, int) = 0;
  /// Code 15
  virtual int verifyFoxVersion(PluginClientData*) = 0;
  /// Code 15
  virtual int verifyFoxVersionDirectAccess(PluginClientData*) = 0;

  // Actions and hot keys
  /// Code 319
  virtual unsigned int parseAccelerator(std::string const&) = 0;
  /// Code 319
  virtual std::string unparseAccelerator(unsigned int) = 0;
  /// Code 319
  virtual int createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*) = 0;
  /// Code 319
  virtual int executeAction(std::string const&) = 0;
  /// Code 319
  virtual bool doesActionExist(std::string const&) = 0;
  /// Code 319
  virtual unsigned int getHotKey(std::string const&, int) = 0;
  /// Code 319
  virtual int setHotKey(std::string const&, unsigned int, int) = 0;
  /// Code 319
  virtual std::string getActionForHotKey(unsigned int) = 0;
  /// Code 319
  virtual bool isActionEnabled(std::string const&) = 0;
  /// Code 319
  virtual bool isActionChecked(std::string const&) = 0;
  /// Code 319
  virtual bool isActionShown(std::string const&) = 0;
  /// Code 319
  virtual int setActionEnabled(const PluginClientData*, std::string const&, bool) = 0;
  /// Code 319
  virtual int setActionChecked(const PluginClientData*, std::string const&, bool) = 0;
  /// Code 319
  virtual int setActionVisible(const PluginClientData*, std::string const&, bool) = 0;
  /// Code 319
  virtual void getActionNames(std::vector<std::string>&) = 0;
  /// Code 319
  virtual int loadHotKeyFile(std::string const&) = 0;
  /// Code 319
  virtual void saveHotKeyFile(std::string const&) = 0;

  // Preference files
  /// Code 321
  virtual int loadPrefsFile(std::string const&) = 0;
  /// Code 321
  virtual void savePrefsFile(std::string const&) = 0;

  // File export and open handlers
  /// Code 323
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                        ZADezuri::FileImportExportDelegate*, int) = 0;
  /// Code 323
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                          ZADezuri::FileImportExportDelegate*, int) = 0;
  /// Code 323
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                        ZADezuri::FileExportDelegate*, int) = 0;
  /// Code 323
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                          ZADezuri::FileExportDelegate*) = 0;

  // Recording
  /// Code 323
  virtual ZADezuri::PIRecording_t startRecording(std::string const&, bool, bool, double, bool, double, double) = 0;
  /// Code 323
  virtual ZADezuri::PIRecording_t stopRecording() = 0;

  // Toasts and notification
  /// Code 324
  virtual int showToastNotification(std::string const&, ZADezuri::ToastDuration) = 0;
  /// Code 325
  virtual void setNotifyLevel(ZADezuri::NotifySeverity) = 0;
  /// Code 325
  virtual ZADezuri::NotifySeverity getNotifyLevel() = 0;
  /// Code 325
  virtual void notify(std::string const&, ZADezuri::NotifySeverity, std::string const&) = 0;

  // Services
  /// No function code reaches it
  virtual int registerService(ZADezuri::Service*) = 0;
  /// No function code reaches it
  virtual int unregisterService(ZADezuri::Service*) = 0;

  // Cursor override
  /// Code 318
  virtual void beginCursorOverride(ZADezuri::PICursorShape_t) = 0;
  /// Code 318
  virtual void endCursorOverride() = 0;

  // Settings values
  /// Code 423
  virtual int setSettingsValueStr(std::string const&, std::string const&) = 0;
  /// Code 423
  virtual int setSettingsValueInt(std::string const&, int) = 0;
  /// Code 423
  virtual int setSettingsValueDouble(std::string const&, double) = 0;
  /// Code 423
  virtual int setSettingsValueBool(std::string const&, bool) = 0;
  /// Code 423
  virtual int setSettingsValueColor(std::string const&, unsigned int) = 0;
  /// Code 423
  virtual int setSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0;
  /// Code 423
  virtual std::string getSettingsValueStr(std::string const&, std::string const&) = 0;
  /// Code 423
  virtual int getSettingsValueInt(std::string const&, int) = 0;
  /// Code 423
  virtual double getSettingsValueDouble(std::string const&, double) = 0;
  /// Code 423
  virtual bool getSettingsValueBool(std::string const&, bool) = 0;
  /// Code 423
  virtual unsigned int getSettingsValueColor(std::string const&, unsigned int) = 0;
  /// Code 423
  virtual std::vector<std::string> getSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0;
  /// Code 423
  virtual bool doesSettingExist(std::string const&) = 0;
  // END GENERATED ZaDezuriApi interface
};

}
