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
  virtual void notifyPluginStop(const PluginClientData*) = 0; // called when a plug-in stops

  // File dialogs
  virtual std::string showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&, bool, void*, std::string const&) = 0; // codes 116, 163
  virtual std::string showSaveDialog(std::string const&, std::string const&, std::string const&, bool, std::string const&, void*, std::string const&) = 0; // codes 117, 163
  virtual void setStoredDirectory(std::string const&, std::string const&, std::string const&) = 0; // code 163
  virtual std::string showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*, std::string const&) = 0; // code 163

  // Application identity, status text and message box
  virtual std::string getApplicationName() = 0; // code 300
  virtual int getApplicationID() = 0; // code 301
  virtual double getApplicationVersion() = 0; // code 302
  virtual void printStatusText(std::string const&) = 0; // code 307
  virtual void debugMessageBox(void*, std::string const&, std::string const&) = 0; // code 306

  // Viewports
  virtual void setViewport(std::string const&) = 0; // code 310
  virtual std::string getViewport(int) = 0; // code 311
  virtual int getNumViewports() = 0; // code 312
  virtual void nextViewport() = 0; // code 313
  virtual int deleteViewport(std::string const&) = 0; // code 314
  virtual void deleteAllViewports() = 0; // code 314
  virtual int createViewport(int, std::string const&, double, double, double, double) = 0; // code 315
  virtual int toggleViewport(std::string const&, bool) = 0; // code 320

  // Overlay text
  virtual int createOverlayText(ZADezuri::PIOverlayText const*) = 0; // code 308
  virtual int updateOverlayText(int, ZADezuri::PIOverlayText const*) = 0; // code 308
  virtual int removeOverlayText(int) = 0; // code 308
  virtual int getOverlayText(int, ZADezuri::PIOverlayText*) = 0; // code 308
  virtual int setOverlayTextBackgroundColor(int, unsigned int) = 0; // code 308
  virtual int getOverlayTextBackgroundColor(int, unsigned int*) = 0; // code 308

  // Server status
  virtual void setServerStatus(ZADezuri::PIServerStatus_t) = 0; // code 309
  virtual ZADezuri::PIServerStatus_t getServerStatus() = 0; // code 309
  virtual void setServerStatusColor(unsigned int) = 0; // code 309
  virtual unsigned int getServerStatusColor() = 0; // code 309

  // Redraw, range calculation, earth eclipse and wait cursor
  virtual void forceOpenGLRedraw() = 0; // code 316
  virtual double rangeCalculateValue(unsigned long, unsigned long, unsigned long, ZADezuri::PIEarthModelCalculations_t) = 0; // code 436
  virtual int checkEarthEclipse(unsigned long, bool*) = 0; // code 438
  virtual void beginWaitCursor() = 0; // code 318
  virtual void endWaitCursor() = 0; // code 318

  // FOX toolkit version checks
  virtual int registerFoxVersion(PluginClientData*, int, int) = 0; // code 15
  virtual int verifyFoxVersion(PluginClientData*) = 0; // code 15
  virtual int verifyFoxVersionDirectAccess(PluginClientData*) = 0; // code 15

  // Actions and hot keys
  virtual unsigned int parseAccelerator(std::string const&) = 0; // code 319
  virtual std::string unparseAccelerator(unsigned int) = 0; // code 319
  virtual int createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*) = 0; // code 319
  virtual int executeAction(std::string const&) = 0; // code 319
  virtual bool doesActionExist(std::string const&) = 0; // code 319
  virtual unsigned int getHotKey(std::string const&, int) = 0; // code 319
  virtual int setHotKey(std::string const&, unsigned int, int) = 0; // code 319
  virtual std::string getActionForHotKey(unsigned int) = 0; // code 319
  virtual bool isActionEnabled(std::string const&) = 0; // code 319
  virtual bool isActionChecked(std::string const&) = 0; // code 319
  virtual bool isActionShown(std::string const&) = 0; // code 319
  virtual int setActionEnabled(const PluginClientData*, std::string const&, bool) = 0; // code 319
  virtual int setActionChecked(const PluginClientData*, std::string const&, bool) = 0; // code 319
  virtual int setActionVisible(const PluginClientData*, std::string const&, bool) = 0; // code 319
  virtual void getActionNames(std::vector<std::string>&) = 0; // code 319
  virtual int loadHotKeyFile(std::string const&) = 0; // code 319
  virtual void saveHotKeyFile(std::string const&) = 0; // code 319

  // Preference files
  virtual int loadPrefsFile(std::string const&) = 0; // code 321
  virtual void savePrefsFile(std::string const&) = 0; // code 321

  // File export and open handlers
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&, ZADezuri::FileImportExportDelegate*, int) = 0; // code 323
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&, ZADezuri::FileImportExportDelegate*, int) = 0; // code 323
  virtual int registerFileExportHandler(PluginClientData*, std::string const&, std::string const&, ZADezuri::FileExportDelegate*, int) = 0; // code 323
  virtual int registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&, ZADezuri::FileExportDelegate*) = 0; // code 323

  // Recording
  virtual ZADezuri::PIRecording_t startRecording(std::string const&, bool, bool, double, bool, double, double) = 0; // code 323
  virtual ZADezuri::PIRecording_t stopRecording() = 0; // code 323

  // Toasts and notification
  virtual int showToastNotification(std::string const&, ZADezuri::ToastDuration) = 0; // code 324
  virtual void setNotifyLevel(ZADezuri::NotifySeverity) = 0; // code 325
  virtual ZADezuri::NotifySeverity getNotifyLevel() = 0; // code 325
  virtual void notify(std::string const&, ZADezuri::NotifySeverity, std::string const&) = 0; // code 325

  // Services
  virtual int registerService(ZADezuri::Service*) = 0; // no function code reaches it
  virtual int unregisterService(ZADezuri::Service*) = 0; // no function code reaches it

  // Cursor override
  virtual void beginCursorOverride(ZADezuri::PICursorShape_t) = 0; // code 318
  virtual void endCursorOverride() = 0; // code 318

  // Settings values
  virtual int setSettingsValueStr(std::string const&, std::string const&) = 0; // code 423
  virtual int setSettingsValueInt(std::string const&, int) = 0; // code 423
  virtual int setSettingsValueDouble(std::string const&, double) = 0; // code 423
  virtual int setSettingsValueBool(std::string const&, bool) = 0; // code 423
  virtual int setSettingsValueColor(std::string const&, unsigned int) = 0; // code 423
  virtual int setSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0; // code 423
  virtual std::string getSettingsValueStr(std::string const&, std::string const&) = 0; // code 423
  virtual int getSettingsValueInt(std::string const&, int) = 0; // code 423
  virtual double getSettingsValueDouble(std::string const&, double) = 0; // code 423
  virtual bool getSettingsValueBool(std::string const&, bool) = 0; // code 423
  virtual unsigned int getSettingsValueColor(std::string const&, unsigned int) = 0; // code 423
  virtual std::vector<std::string> getSettingsValueStringVec(std::string const&, std::vector<std::string> const&) = 0; // code 423
  virtual bool doesSettingExist(std::string const&) = 0; // code 423
  // END GENERATED ZaDezuriApi interface
};

}
