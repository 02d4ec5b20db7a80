#include "pluginserver/dispatch/NullZaDezuri.h"

namespace PIServer
{

// BEGIN GENERATED ZaDezuriApi null definitions
// Plug-in stop
void NullZaDezuri::notifyPluginStop(const PluginClientData*)
{
}

// File dialogs
std::string NullZaDezuri::showLoadDialog(std::string const&, std::string const&, std::string const&, std::string const&,
                                         bool, void*, std::string const&)
{
  return {};
}

std::string NullZaDezuri::showSaveDialog(std::string const&, std::string const&, std::string const&, bool,
                                         std::string const&, void*, std::string const&)
{
  return {};
}

void NullZaDezuri::setStoredDirectory(std::string const&, std::string const&, std::string const&)
{
}

std::string NullZaDezuri::showDirectorySelectDialog(std::string const&, std::string const&, std::string const&, void*,
                                                    std::string const&)
{
  return {};
}

// Application identity, status text and message box
std::string NullZaDezuri::getApplicationName()
{
  return {};
}

int NullZaDezuri::getApplicationID()
{
  return 0;
}

double NullZaDezuri::getApplicationVersion()
{
  return 0.0;
}

void NullZaDezuri::printStatusText(std::string const&)
{
}

void NullZaDezuri::debugMessageBox(void*, std::string const&, std::string const&)
{
}

// Viewports
void NullZaDezuri::setViewport(std::string const&)
{
}

std::string NullZaDezuri::getViewport(int)
{
  return {};
}

int NullZaDezuri::getNumViewports()
{
  return 0;
}

void NullZaDezuri::nextViewport()
{
}

int NullZaDezuri::deleteViewport(std::string const&)
{
  return 0;
}

void NullZaDezuri::deleteAllViewports()
{
}

int NullZaDezuri::createViewport(int, std::string const&, double, double, double, double)
{
  return 0;
}

int NullZaDezuri::toggleViewport(std::string const&, bool)
{
  return 0;
}

// Overlay text
int NullZaDezuri::createOverlayText(ZADezuri::PIOverlayText const*)
{
  return 0;
}

int NullZaDezuri::updateOverlayText(int, ZADezuri::PIOverlayText const*)
{
  return 0;
}

int NullZaDezuri::removeOverlayText(int)
{
  return 0;
}

int NullZaDezuri::getOverlayText(int, ZADezuri::PIOverlayText*)
{
  return 0;
}

int NullZaDezuri::setOverlayTextBackgroundColor(int, unsigned int)
{
  return 0;
}

int NullZaDezuri::getOverlayTextBackgroundColor(int, unsigned int*)
{
  return 0;
}

// Server status
void NullZaDezuri::setServerStatus(ZADezuri::PIServerStatus_t)
{
}

ZADezuri::PIServerStatus_t NullZaDezuri::getServerStatus()
{
  return {};
}

void NullZaDezuri::setServerStatusColor(unsigned int)
{
}

unsigned int NullZaDezuri::getServerStatusColor()
{
  return 0;
}

// Redraw, range calculation, earth eclipse and wait cursor
void NullZaDezuri::forceOpenGLRedraw()
{
}

double NullZaDezuri::rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                                         ZADezuri::PIEarthModelCalculations_t)
{
  return 0.0;
}

int NullZaDezuri::checkEarthEclipse(unsigned long, bool*)
{
  return 0;
}

void NullZaDezuri::beginWaitCursor()
{
}

void NullZaDezuri::endWaitCursor()
{
}

// FOX toolkit version checks
int NullZaDezuri::registerFoxVersion(PluginClientData*, int, int)
{
  return 0;
}

int NullZaDezuri::verifyFoxVersion(PluginClientData*)
{
  return 0;
}

int NullZaDezuri::verifyFoxVersionDirectAccess(PluginClientData*)
{
  return 0;
}

// Actions and hot keys
unsigned int NullZaDezuri::parseAccelerator(std::string const&)
{
  return 0;
}

std::string NullZaDezuri::unparseAccelerator(unsigned int)
{
  return {};
}

int NullZaDezuri::createAction(PluginClientData*, std::string const&, std::string const&, FunctorTwoParams__*)
{
  return 0;
}

int NullZaDezuri::executeAction(std::string const&)
{
  return 0;
}

bool NullZaDezuri::doesActionExist(std::string const&)
{
  return false;
}

unsigned int NullZaDezuri::getHotKey(std::string const&, int)
{
  return 0;
}

int NullZaDezuri::setHotKey(std::string const&, unsigned int, int)
{
  return 0;
}

std::string NullZaDezuri::getActionForHotKey(unsigned int)
{
  return {};
}

bool NullZaDezuri::isActionEnabled(std::string const&)
{
  return false;
}

bool NullZaDezuri::isActionChecked(std::string const&)
{
  return false;
}

bool NullZaDezuri::isActionShown(std::string const&)
{
  return false;
}

int NullZaDezuri::setActionEnabled(const PluginClientData*, std::string const&, bool)
{
  return 0;
}

int NullZaDezuri::setActionChecked(const PluginClientData*, std::string const&, bool)
{
  return 0;
}

int NullZaDezuri::setActionVisible(const PluginClientData*, std::string const&, bool)
{
  return 0;
}

void NullZaDezuri::getActionNames(std::vector<std::string>&)
{
}

int NullZaDezuri::loadHotKeyFile(std::string const&)
{
  return 0;
}

void NullZaDezuri::saveHotKeyFile(std::string const&)
{
}

// Preference files
int NullZaDezuri::loadPrefsFile(std::string const&)
{
  return 0;
}

void NullZaDezuri::savePrefsFile(std::string const&)
{
}

// File export and open handlers
int NullZaDezuri::registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                            ZADezuri::FileImportExportDelegate*, int)
{
  return 1;
}

int NullZaDezuri::registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                              ZADezuri::FileImportExportDelegate*, int)
{
  return 1;
}

int NullZaDezuri::registerFileExportHandler(PluginClientData*, std::string const&, std::string const&,
                                            ZADezuri::FileExportDelegate*, int)
{
  return 1;
}

int NullZaDezuri::registerFileOpenAdvancedGui(PluginClientData*, std::string const&, std::string const&,
                                              ZADezuri::FileExportDelegate*)
{
  return 1;
}

// Recording
ZADezuri::PIRecording_t NullZaDezuri::startRecording(std::string const&, bool, bool, double, bool, double, double)
{
  return ZADezuri::PI_RECORDING_NO_SERVICE;
}

ZADezuri::PIRecording_t NullZaDezuri::stopRecording()
{
  return ZADezuri::PI_RECORDING_NO_SERVICE;
}

// Toasts and notification
int NullZaDezuri::showToastNotification(std::string const&, ZADezuri::ToastDuration)
{
  return 0;
}

void NullZaDezuri::setNotifyLevel(ZADezuri::NotifySeverity)
{
}

ZADezuri::NotifySeverity NullZaDezuri::getNotifyLevel()
{
  return ZADezuri::NOTIFY_INFO;
}

void NullZaDezuri::notify(std::string const&, ZADezuri::NotifySeverity, std::string const&)
{
}

// Services
int NullZaDezuri::registerService(ZADezuri::Service*)
{
  return 1;
}

int NullZaDezuri::unregisterService(ZADezuri::Service*)
{
  return 1;
}

// Cursor override
void NullZaDezuri::beginCursorOverride(ZADezuri::PICursorShape_t)
{
}

void NullZaDezuri::endCursorOverride()
{
}

// Settings values
int NullZaDezuri::setSettingsValueStr(std::string const&, std::string const&)
{
  return 0;
}

int NullZaDezuri::setSettingsValueInt(std::string const&, int)
{
  return 0;
}

int NullZaDezuri::setSettingsValueDouble(std::string const&, double)
{
  return 0;
}

int NullZaDezuri::setSettingsValueBool(std::string const&, bool)
{
  return 0;
}

int NullZaDezuri::setSettingsValueColor(std::string const&, unsigned int)
{
  return 0;
}

int NullZaDezuri::setSettingsValueStringVec(std::string const&, std::vector<std::string> const&)
{
  return 0;
}

std::string NullZaDezuri::getSettingsValueStr(std::string const&, std::string const& a2)
{
  return a2;
}

int NullZaDezuri::getSettingsValueInt(std::string const&, int a2)
{
  return a2;
}

double NullZaDezuri::getSettingsValueDouble(std::string const&, double a2)
{
  return a2;
}

bool NullZaDezuri::getSettingsValueBool(std::string const&, bool a2)
{
  return a2;
}

unsigned int NullZaDezuri::getSettingsValueColor(std::string const&, unsigned int a2)
{
  return a2;
}

std::vector<std::string> NullZaDezuri::getSettingsValueStringVec(std::string const&, std::vector<std::string> const& a2)
{
  return a2;
}

bool NullZaDezuri::doesSettingExist(std::string const&)
{
  return false;
}
// END GENERATED ZaDezuriApi null definitions

}
