#include "pluginserver/dispatch/test/RecordingZaDezuri.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

// BEGIN GENERATED ZaDezuriApi recording definitions
// Plug-in stop
void RecordingZaDezuri::notifyPluginStop(const PluginClientData* a1)
{
  log_.record<void>("notifyPluginStop", {describe(a1)});
}

// File dialogs
std::string RecordingZaDezuri::showLoadDialog(std::string const& a1, std::string const& a2, std::string const& a3,
                                              std::string const& a4, bool a5, void* a6, std::string const& a7)
{
  return log_.record<std::string>("showLoadDialog", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

std::string RecordingZaDezuri::showSaveDialog(std::string const& a1, std::string const& a2, std::string const& a3,
                                              bool a4, std::string const& a5, void* a6, std::string const& a7)
{
  return log_.record<std::string>("showSaveDialog", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

void RecordingZaDezuri::setStoredDirectory(std::string const& a1, std::string const& a2, std::string const& a3)
{
  log_.record<void>("setStoredDirectory", {describe(a1), describe(a2), describe(a3)});
}

std::string RecordingZaDezuri::showDirectorySelectDialog(std::string const& a1, std::string const& a2,
                                                         std::string const& a3, void* a4, std::string const& a5)
{
  return log_.record<std::string>("showDirectorySelectDialog", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

// Application identity, status text and message box
std::string RecordingZaDezuri::getApplicationName()
{
  return log_.record<std::string>("getApplicationName", {});
}

int RecordingZaDezuri::getApplicationID()
{
  return log_.record<int>("getApplicationID", {});
}

double RecordingZaDezuri::getApplicationVersion()
{
  return log_.record<double>("getApplicationVersion", {});
}

void RecordingZaDezuri::printStatusText(std::string const& a1)
{
  log_.record<void>("printStatusText", {describe(a1)});
}

void RecordingZaDezuri::debugMessageBox(void* a1, std::string const& a2, std::string const& a3)
{
  log_.record<void>("debugMessageBox", {describe(a1), describe(a2), describe(a3)});
}

// Viewports
void RecordingZaDezuri::setViewport(std::string const& a1)
{
  log_.record<void>("setViewport", {describe(a1)});
}

std::string RecordingZaDezuri::getViewport(int a1)
{
  return log_.record<std::string>("getViewport", {describe(a1)});
}

int RecordingZaDezuri::getNumViewports()
{
  return log_.record<int>("getNumViewports", {});
}

void RecordingZaDezuri::nextViewport()
{
  log_.record<void>("nextViewport", {});
}

int RecordingZaDezuri::deleteViewport(std::string const& a1)
{
  return log_.record<int>("deleteViewport", {describe(a1)});
}

void RecordingZaDezuri::deleteAllViewports()
{
  log_.record<void>("deleteAllViewports", {});
}

int RecordingZaDezuri::createViewport(int a1, std::string const& a2, double a3, double a4, double a5, double a6)
{
  return log_.record<int>("createViewport", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

int RecordingZaDezuri::toggleViewport(std::string const& a1, bool a2)
{
  return log_.record<int>("toggleViewport", {describe(a1), describe(a2)});
}

// Overlay text
int RecordingZaDezuri::createOverlayText(ZADezuri::PIOverlayText const* a1)
{
  return log_.record<int>("createOverlayText", {describe(a1)});
}

int RecordingZaDezuri::updateOverlayText(int a1, ZADezuri::PIOverlayText const* a2)
{
  return log_.record<int>("updateOverlayText", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::removeOverlayText(int a1)
{
  return log_.record<int>("removeOverlayText", {describe(a1)});
}

int RecordingZaDezuri::getOverlayText(int a1, ZADezuri::PIOverlayText* a2)
{
  return log_.record<int>("getOverlayText", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setOverlayTextBackgroundColor(int a1, unsigned int a2)
{
  return log_.record<int>("setOverlayTextBackgroundColor", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::getOverlayTextBackgroundColor(int a1, unsigned int* a2)
{
  return log_.record<int>("getOverlayTextBackgroundColor", {describe(a1), describe(a2)});
}

// Server status
void RecordingZaDezuri::setServerStatus(ZADezuri::PIServerStatus_t a1)
{
  log_.record<void>("setServerStatus", {describe(a1)});
}

ZADezuri::PIServerStatus_t RecordingZaDezuri::getServerStatus()
{
  return log_.record<ZADezuri::PIServerStatus_t>("getServerStatus", {});
}

void RecordingZaDezuri::setServerStatusColor(unsigned int a1)
{
  log_.record<void>("setServerStatusColor", {describe(a1)});
}

unsigned int RecordingZaDezuri::getServerStatusColor()
{
  return log_.record<unsigned int>("getServerStatusColor", {});
}

// Redraw, range calculation, earth eclipse and wait cursor
void RecordingZaDezuri::forceOpenGLRedraw()
{
  log_.record<void>("forceOpenGLRedraw", {});
}

double RecordingZaDezuri::rangeCalculateValue(unsigned long a1, unsigned long a2, unsigned long a3,
                                              ZADezuri::PIEarthModelCalculations_t a4)
{
  return log_.record<double>("rangeCalculateValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingZaDezuri::checkEarthEclipse(unsigned long a1, bool* a2)
{
  return log_.record<int>("checkEarthEclipse", {describe(a1), describe(a2)});
}

void RecordingZaDezuri::beginWaitCursor()
{
  log_.record<void>("beginWaitCursor", {});
}

void RecordingZaDezuri::endWaitCursor()
{
  log_.record<void>("endWaitCursor", {});
}

// FOX toolkit version checks
int RecordingZaDezuri::registerFoxVersion(PluginClientData* a1, int a2, int a3)
{
  return log_.record<int>("registerFoxVersion", {describe(a1), describe(a2), describe(a3)});
}

int RecordingZaDezuri::verifyFoxVersion(PluginClientData* a1)
{
  return log_.record<int>("verifyFoxVersion", {describe(a1)});
}

int RecordingZaDezuri::verifyFoxVersionDirectAccess(PluginClientData* a1)
{
  return log_.record<int>("verifyFoxVersionDirectAccess", {describe(a1)});
}

// Actions and hot keys
unsigned int RecordingZaDezuri::parseAccelerator(std::string const& a1)
{
  return log_.record<unsigned int>("parseAccelerator", {describe(a1)});
}

std::string RecordingZaDezuri::unparseAccelerator(unsigned int a1)
{
  return log_.record<std::string>("unparseAccelerator", {describe(a1)});
}

int RecordingZaDezuri::createAction(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                    FunctorTwoParams__* a4)
{
  return log_.record<int>("createAction", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingZaDezuri::executeAction(std::string const& a1)
{
  return log_.record<int>("executeAction", {describe(a1)});
}

bool RecordingZaDezuri::doesActionExist(std::string const& a1)
{
  return log_.record<bool>("doesActionExist", {describe(a1)});
}

unsigned int RecordingZaDezuri::getHotKey(std::string const& a1, int a2)
{
  return log_.record<unsigned int>("getHotKey", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setHotKey(std::string const& a1, unsigned int a2, int a3)
{
  return log_.record<int>("setHotKey", {describe(a1), describe(a2), describe(a3)});
}

std::string RecordingZaDezuri::getActionForHotKey(unsigned int a1)
{
  return log_.record<std::string>("getActionForHotKey", {describe(a1)});
}

bool RecordingZaDezuri::isActionEnabled(std::string const& a1)
{
  return log_.record<bool>("isActionEnabled", {describe(a1)});
}

bool RecordingZaDezuri::isActionChecked(std::string const& a1)
{
  return log_.record<bool>("isActionChecked", {describe(a1)});
}

bool RecordingZaDezuri::isActionShown(std::string const& a1)
{
  return log_.record<bool>("isActionShown", {describe(a1)});
}

int RecordingZaDezuri::setActionEnabled(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return log_.record<int>("setActionEnabled", {describe(a1), describe(a2), describe(a3)});
}

int RecordingZaDezuri::setActionChecked(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return log_.record<int>("setActionChecked", {describe(a1), describe(a2), describe(a3)});
}

int RecordingZaDezuri::setActionVisible(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return log_.record<int>("setActionVisible", {describe(a1), describe(a2), describe(a3)});
}

void RecordingZaDezuri::getActionNames(std::vector<std::string>& a1)
{
  log_.record<void>("getActionNames", {describe(a1)});
}

int RecordingZaDezuri::loadHotKeyFile(std::string const& a1)
{
  return log_.record<int>("loadHotKeyFile", {describe(a1)});
}

void RecordingZaDezuri::saveHotKeyFile(std::string const& a1)
{
  log_.record<void>("saveHotKeyFile", {describe(a1)});
}

// Preference files
int RecordingZaDezuri::loadPrefsFile(std::string const& a1)
{
  return log_.record<int>("loadPrefsFile", {describe(a1)});
}

void RecordingZaDezuri::savePrefsFile(std::string const& a1)
{
  log_.record<void>("savePrefsFile", {describe(a1)});
}

// File export and open handlers
int RecordingZaDezuri::registerFileExportHandler(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                 ZADezuri::FileImportExportDelegate* a4, int a5)
{
  return log_.record<int>("registerFileExportHandler", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingZaDezuri::registerFileOpenAdvancedGui(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                   ZADezuri::FileImportExportDelegate* a4, int a5)
{
  return log_.record<int>("registerFileOpenAdvancedGui", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingZaDezuri::registerFileExportHandler(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                 ZADezuri::FileExportDelegate* a4, int a5)
{
  return log_.record<int>("registerFileExportHandler", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingZaDezuri::registerFileOpenAdvancedGui(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                   ZADezuri::FileExportDelegate* a4)
{
  return log_.record<int>("registerFileOpenAdvancedGui", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

// Recording
ZADezuri::PIRecording_t RecordingZaDezuri::startRecording(std::string const& a1, bool a2, bool a3, double a4, bool a5,
                                                          double a6, double a7)
{
  return log_.record<ZADezuri::PIRecording_t>("startRecording", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

ZADezuri::PIRecording_t RecordingZaDezuri::stopRecording()
{
  return log_.record<ZADezuri::PIRecording_t>("stopRecording", {});
}

// Toasts and notification
int RecordingZaDezuri::showToastNotification(std::string const& a1, ZADezuri::ToastDuration a2)
{
  return log_.record<int>("showToastNotification", {describe(a1), describe(a2)});
}

void RecordingZaDezuri::setNotifyLevel(ZADezuri::NotifySeverity a1)
{
  log_.record<void>("setNotifyLevel", {describe(a1)});
}

ZADezuri::NotifySeverity RecordingZaDezuri::getNotifyLevel()
{
  return log_.record<ZADezuri::NotifySeverity>("getNotifyLevel", {});
}

void RecordingZaDezuri::notify(std::string const& a1, ZADezuri::NotifySeverity a2, std::string const& a3)
{
  log_.record<void>("notify", {describe(a1), describe(a2), describe(a3)});
}

// Services
int RecordingZaDezuri::registerService(ZADezuri::Service* a1)
{
  return log_.record<int>("registerService", {describe(a1)});
}

int RecordingZaDezuri::unregisterService(ZADezuri::Service* a1)
{
  return log_.record<int>("unregisterService", {describe(a1)});
}

// Cursor override
void RecordingZaDezuri::beginCursorOverride(ZADezuri::PICursorShape_t a1)
{
  log_.record<void>("beginCursorOverride", {describe(a1)});
}

void RecordingZaDezuri::endCursorOverride()
{
  log_.record<void>("endCursorOverride", {});
}

// Settings values
int RecordingZaDezuri::setSettingsValueStr(std::string const& a1, std::string const& a2)
{
  return log_.record<int>("setSettingsValueStr", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setSettingsValueInt(std::string const& a1, int a2)
{
  return log_.record<int>("setSettingsValueInt", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setSettingsValueDouble(std::string const& a1, double a2)
{
  return log_.record<int>("setSettingsValueDouble", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setSettingsValueBool(std::string const& a1, bool a2)
{
  return log_.record<int>("setSettingsValueBool", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setSettingsValueColor(std::string const& a1, unsigned int a2)
{
  return log_.record<int>("setSettingsValueColor", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::setSettingsValueStringVec(std::string const& a1, std::vector<std::string> const& a2)
{
  return log_.record<int>("setSettingsValueStringVec", {describe(a1), describe(a2)});
}

std::string RecordingZaDezuri::getSettingsValueStr(std::string const& a1, std::string const& a2)
{
  return log_.record<std::string>("getSettingsValueStr", {describe(a1), describe(a2)});
}

int RecordingZaDezuri::getSettingsValueInt(std::string const& a1, int a2)
{
  return log_.record<int>("getSettingsValueInt", {describe(a1), describe(a2)});
}

double RecordingZaDezuri::getSettingsValueDouble(std::string const& a1, double a2)
{
  return log_.record<double>("getSettingsValueDouble", {describe(a1), describe(a2)});
}

bool RecordingZaDezuri::getSettingsValueBool(std::string const& a1, bool a2)
{
  return log_.record<bool>("getSettingsValueBool", {describe(a1), describe(a2)});
}

unsigned int RecordingZaDezuri::getSettingsValueColor(std::string const& a1, unsigned int a2)
{
  return log_.record<unsigned int>("getSettingsValueColor", {describe(a1), describe(a2)});
}

std::vector<std::string> RecordingZaDezuri::getSettingsValueStringVec(std::string const& a1,
                                                                      std::vector<std::string> const& a2)
{
  return log_.record<std::vector<std::string>>("getSettingsValueStringVec", {describe(a1), describe(a2)});
}

bool RecordingZaDezuri::doesSettingExist(std::string const& a1)
{
  return log_.record<bool>("doesSettingExist", {describe(a1)});
}
// END GENERATED ZaDezuriApi recording definitions

}
