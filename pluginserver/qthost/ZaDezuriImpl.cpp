/*
 * Answers plug-in calls by passing them to the Qt host's objects, which the setters supply and
 * this class does not own. The file dialogs share one path: build a key, preset its directory,
 * then show the dialog over the main window. The eclipse test and the recording take the current
 * time from the plug-in API's clock, reached through the server. FOX registration leaves a mark on
 * the plug-in that the later check reads. Several enums cross between the plug-in API and the host
 * by plain number, so their values must stay equal on both sides.
 */
#include "pluginserver/qthost/ZaDezuriImpl.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include "core/geodesy/Vec3.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "pluginserver/qthost/EphemerisCalculations.h"
#include "pluginserver/qthost/MessageBoxes.h"
#include "pluginserver/qthost/OverlayTextManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/PluginFOXException.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/Toast.h"
#include "core/text/FileUtils.h"
#include "core/time/TimeStamp.h"
#include "utils/system/AbstractConsole.h"
#include "utils/system/ConsoleLine.h"

namespace PIServer
{

namespace
{

/// This application's host identifier.
constexpr int APPLICATION_ID = ZADezuri::PI_APPLICATIONHOST_ORVANE10;
/// The directory a file dialog key starts in before the user chose one: the user's home folder, as every dialog
/// of the program (kelQt::FileDialog), not the program's settings folder, where a save could overwrite its files.
const char* const DEFAULT_DIALOG_DIRECTORY = "$(HOME)";

/// The dialog key of the plug-in's registry key: "prefix/key", or empty so that nothing is remembered.
QString dialogKey(const QString& keyPrefix, const QString& registryKey)
{
  // Both parts go in with a single arg() call, so a "%2" inside the prefix stays as it is and is
  // not replaced by the key. An empty registry key gives an empty result even when there is a
  // prefix.
  return registryKey.isEmpty() ? QString() : QString("%1/%2").arg(keyPrefix, registryKey);
}

/// Stores the initial directory under the key unless the key remembers one already.
void presetDirectory(const QString& key, const std::string& initialDirectory)
{
  // The closing false keeps a remembered directory, so a user's last choice wins over the
  // plug-in's initial one; setStoredDirectory() passes true to replace it.
  kelQt::FileDialog::setRegistryDir(
    key, QFile::decodeName(initialDirectory.empty() ? DEFAULT_DIALOG_DIRECTORY : initialDirectory.c_str()), false);
}

}

ZaDezuriImpl::ZaDezuriImpl() = default;

// Defined here and not in the header, because the unique_ptr member needs the complete
// OverlayTextManager to delete it and the header only declares that class.
ZaDezuriImpl::~ZaDezuriImpl() = default;

void ZaDezuriImpl::errorMsg_(const std::string& text) const
{
  UTILS::writeErrorLine(server_ ? server_->getConsole() : nullptr, text);
}

void ZaDezuriImpl::warningMsg_(const std::string& text) const
{
  UTILS::writeWarningLine(server_ ? server_->getConsole() : nullptr, text);
}

void ZaDezuriImpl::notifyPluginStop(const PluginClientData*)
{
}

std::string ZaDezuriImpl::showLoadDialog(const std::string& caption, const std::string& registryKey,
                                         const std::string& filter, const std::string& keyPrefix, bool multiple,
                                         void*, const std::string& initialDirectory)
{
  if (!server_)
    return std::string();
  const QString key = dialogKey(QString::fromStdString(keyPrefix), QString::fromStdString(registryKey));
  presetDirectory(key, initialDirectory);
  QWidget* owner = server_->qtMainWindow();
  // Caption and filter are read as Latin-1, one character for each byte, while the key parts and
  // the returned path are UTF-8. The parent argument is unused; the main window owns the dialog.
  const QString qCaption = QString::fromLatin1(caption.c_str());
  const QString qFilter = QString::fromLatin1(filter.c_str());
  // Several paths come back as one text, for example "/a/one.txt;/a/two.txt", which the caller
  // splits at the semicolons.
  if (multiple)
    return kelQt::FileDialog::loadFiles(owner, qCaption, key, qFilter).join(";").toStdString();
  return kelQt::FileDialog::loadFile(owner, qCaption, key, qFilter).toStdString();
}

std::string ZaDezuriImpl::showSaveDialog(const std::string& caption, const std::string& registryKey,
                                         const std::string& filter, bool, const std::string& keyPrefix, void*,
                                         const std::string& initialDirectory)
{
  if (!server_)
    return std::string();
  const QString key = dialogKey(QString::fromStdString(keyPrefix), QString::fromStdString(registryKey));
  presetDirectory(key, initialDirectory);
  return kelQt::FileDialog::saveFile(server_->qtMainWindow(), QString::fromLatin1(caption.c_str()), key,
                                     QString::fromLatin1(filter.c_str()))
    .toStdString();
}

void ZaDezuriImpl::setStoredDirectory(const std::string& registryKey, const std::string& directory,
                                      const std::string& keyPrefix)
{
  const QString key = dialogKey(QString::fromStdString(keyPrefix), QString::fromStdString(registryKey));
  // Needs no server, so it also works before one is set. An empty directory puts the key back to
  // the home folder.
  kelQt::FileDialog::setRegistryDir(
    key, QFile::decodeName(directory.empty() ? DEFAULT_DIALOG_DIRECTORY : directory.c_str()), true);
}

std::string ZaDezuriImpl::showDirectorySelectDialog(const std::string& caption, const std::string& registryKey,
                                                    const std::string& keyPrefix, void*,
                                                    const std::string& initialDirectory)
{
  if (!server_)
    return std::string();
  // The key parts are read as every other dialog and setStoredDirectory read them, so that they name one memory.
  const QString key = dialogKey(QString::fromStdString(keyPrefix), QString::fromStdString(registryKey));
  presetDirectory(key, initialDirectory);
  return kelQt::FileDialog::findDirectory(server_->qtMainWindow(), QString::fromStdString(caption), key)
    .toStdString();
}

int ZaDezuriImpl::getApplicationID()
{
  // The server's own host identifier wins; the constant only answers while no server is set.
  return server_ ? server_->getApplicationHost() : APPLICATION_ID;
}

double ZaDezuriImpl::getApplicationVersion()
{
  return 10.0;
}

void ZaDezuriImpl::printStatusText(const std::string& text)
{
  // A status bar set explicitly goes before the main window's. QMainWindow::statusBar() creates a
  // bar if the window has none, so it is asked only when needed. The text disappears after 3000
  // milliseconds.
  QStatusBar* bar = statusBar_;
  if (!bar && server_ && server_->qtMainWindow())
    bar = server_->qtMainWindow()->statusBar();
  if (bar)
    bar->showMessage(QString::fromStdString(text), 3000);
}

void ZaDezuriImpl::debugMessageBox(void* parent, const std::string& title, const std::string& text)
{
  if (!server_)
    return;
  QMainWindow* mainWindow = server_->qtMainWindow();
  if (mainWindow)
    mainWindow->activateWindow();
  // The cast from void* adjusts nothing, so the caller must have passed a QWidget pointer, not a
  // pointer to a derived class whose QWidget part lies at another address.
  QWidget* owner = parent ? static_cast<QWidget*>(parent) : mainWindow;
  server_->messageBoxes().information(owner, QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()));
}

void ZaDezuriImpl::setServerStatus(ZADezuri::PIServerStatus_t status)
{
  if (scenario_)
    scenario_->setServerStatus(static_cast<BaseScenario::ServerStatus>(status));
}

ZADezuri::PIServerStatus_t ZaDezuriImpl::getServerStatus()
{
  if (!scenario_)
    return ZADezuri::PI_SERVERSTATUS_UNKNOWN;
  return static_cast<ZADezuri::PIServerStatus_t>(scenario_->serverStatus());
}

void ZaDezuriImpl::setServerStatusColor(unsigned int color)
{
  if (scenario_)
    scenario_->setServerStatusColor(color);
}

unsigned int ZaDezuriImpl::getServerStatusColor()
{
  return scenario_ ? scenario_->serverStatusColor() : 0;
}

void ZaDezuriImpl::forceOpenGLRedraw()
{
}

// Returns 0 when the question was answered and -1 when it was not; *isEclipsed is written only in
// the first case, so the caller must look at the return value first.
int ZaDezuriImpl::checkEarthEclipse(unsigned long id, bool* isEclipsed)
{
  if (!server_)
    return -1;
  const std::shared_ptr<PluginApi> api = server_->pluginApi();
  if (!api || !ephemeris_)
    return -1;
  if (!isEclipsed)
  {
    errorMsg_("checkEarthEclipse(): NULL isEclipsed parameter.");
    return -1;
  }
  // Read once and used for both the position and the time stamp, so that the platform and the sun
  // are compared at the same moment.
  const double now = api->clockGetTime();
  DOVeri::PIPlatformPoint point;
  if (api->getDataPoint(id, now, &point, DOVeri::PI_RETRIEVE_INTERPOLATE,
                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)) != 0)
  {
    errorMsg_("checkEarthEclipse(): Error while retrieving data for Unique ID.  Refer to supplementary getDataPoint "
              "error message.\n");
    return -1;
  }
  const kelCore::TimeStamp time(api->getReferenceYear(), kelCore::Seconds(now));
  const int result =
    ephemeris_->isEclipsed(time, kelCore::Vec3(point.position.x, point.position.y, point.position.z));
  // The calculation has three outcomes: -1 is a failure and leaves the output alone, 0 means not
  // eclipsed, and other values mean eclipsed.
  if (result == -1)
    return -1;
  *isEclipsed = result != 0;
  return 0;
}

void ZaDezuriImpl::beginWaitCursor()
{
  // Qt keeps override cursors on a stack, so each begin needs its own end, or the cursor stays.
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ZaDezuriImpl::endWaitCursor()
{
  QApplication::restoreOverrideCursor();
}

void ZaDezuriImpl::beginCursorOverride(ZADezuri::PICursorShape_t shape)
{
  QApplication::setOverrideCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
}

void ZaDezuriImpl::endCursorOverride()
{
  // Both kinds of cursor lie on the same stack: an end removes the newest one, whichever call set
  // it. Nested pairs must therefore close in reverse order.
  endWaitCursor();
}

int ZaDezuriImpl::registerFoxVersion(PluginClientData* plugin, int major, int minor)
{
  if (!plugin)
    return 1;
  // Only 1.6 is accepted. The mark is written either way, so registering 1.7 after 1.6 withdraws
  // the earlier approval.
  const bool valid = major == 1 && minor == 6;
  plugin->setValidFOX(valid);
  if (valid)
    return 0;
  errorMsg_("Plug-in '" + plugin->metaData().name + "' uses unsupported FOX version " + std::to_string(major) + "." +
            std::to_string(minor) + ".\n");
  return 1;
}

int ZaDezuriImpl::verifyFoxVersion(PluginClientData* plugin)
{
  // Success is 1 here, whereas registerFoxVersion() answers 0 for it. A plug-in that is null or
  // without the mark ends in the exception, not in a return value.
  if (plugin && plugin->isValidFOX())
    return 1;
  throw PluginFOXException(plugin);
}

int ZaDezuriImpl::verifyFoxVersionDirectAccess(PluginClientData* plugin)
{
  // Throws even for a plug-in that registered a valid version; the call never returns.
  throw PluginFOXException(plugin);
}

ZADezuri::PIRecording_t ZaDezuriImpl::startRecording(const std::string& filename, bool overwrite, bool useInterval,
                                                     double interval, bool organizeByDate, double startTime,
                                                     double haltTime)
{
  PluginClient::Interfaces::LiveLoggingInterface* logging =
    liveLoggingManager_ ? liveLoggingManager_->getInterface() : nullptr;
  if (!logging)
    return ZADezuri::PI_RECORDING_NO_SERVICE;
  const std::shared_ptr<PluginApi> api = server_ ? server_->pluginApi() : nullptr;
  // Checked before the logging interface is touched, so a refused call leaves the settings of an
  // earlier recording as they were.
  if (!scenario_ || !scenario_->inLiveMode() || !api)
    return ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE;
  logging->setFilename(kelCore::expandEnv(filename));
  logging->setForceOverwrite(overwrite);
  logging->setInterval(useInterval, interval);
  logging->setOrganizeByDate(organizeByDate);
  const double now = api->clockGetTime();
  // A halt time that is not in the future is replaced: with the clock at 100, a halt time of 200
  // is kept, while 100 or 50 becomes -1.
  logging->setHaltTime(haltTime > now ? haltTime : -1.0);
  logging->setStartTime(startTime);
  // With the clock at 100, a start time of 150 is only stored and answered as pending, without
  // calling startLogging(); 100 or less starts logging at once.
  if (startTime > now)
    return ZADezuri::PI_RECORDING_PENDING;
  return static_cast<ZADezuri::PIRecording_t>(logging->startLogging(now));
}

ZADezuri::PIRecording_t ZaDezuriImpl::stopRecording()
{
  PluginClient::Interfaces::LiveLoggingInterface* logging =
    liveLoggingManager_ ? liveLoggingManager_->getInterface() : nullptr;
  if (!logging)
    return ZADezuri::PI_RECORDING_NO_SERVICE;
  // Unlike the start, stopping asks for neither live mode nor the plug-in API, so a recording can
  // still be ended after live mode is left.
  return static_cast<ZADezuri::PIRecording_t>(logging->stopLogging());
}

int ZaDezuriImpl::showToastNotification(const std::string& text, ZADezuri::ToastDuration duration)
{
  if (!toast_)
  {
    errorMsg_("showToastNotification() could not display toast notification\n");
    return 1;
  }
  // A duration other than the long one is shown as short.
  toast_->showText(QString::fromStdString(text), duration == ZADezuri::TOASTDURATION_LONG
                                                   ? kelQt::Toast::DURATION_LONG
                                                   : kelQt::Toast::DURATION_SHORT);
  return 0;
}

void ZaDezuriImpl::setNotifyLevel(ZADezuri::NotifySeverity severity)
{
  if (settings_)
    settings_->setValue(ZADezuri::NOTIFY_LEVEL_SETTING, static_cast<int>(severity));
}

ZADezuri::NotifySeverity ZaDezuriImpl::getNotifyLevel()
{
  if (!settings_)
    return ZADezuri::NOTIFY_INFO;
  // Reads back the number that setNotifyLevel() stored under the same setting name.
  return static_cast<ZADezuri::NotifySeverity>(settings_->value(ZADezuri::NOTIFY_LEVEL_SETTING).toInt());
}

void ZaDezuriImpl::notify(const std::string& text, ZADezuri::NotifySeverity severity, const std::string& channel)
{
  UTILS::AbstractConsole* console = server_ ? server_->getConsole() : nullptr;
  if (!console)
    return;
  // The line end is added only where it is missing: "ready" becomes "ready\n", "ready\n" stays,
  // and an empty text becomes a blank line. The emptiness test must come first, since back() on an
  // empty string is undefined.
  std::string line = text;
  if (line.empty() || line.back() != '\n')
    line += '\n';
  console->addText(static_cast<kelNotify::NotifySeverity>(severity), line, channel);
}

int ZaDezuriImpl::registerService(ZADezuri::Service* service)
{
  // Without a server both service calls answer 1 and nothing is registered or removed.
  return server_ ? server_->registerService(service) : 1;
}

int ZaDezuriImpl::unregisterService(ZADezuri::Service* service)
{
  return server_ ? server_->unregisterService(service) : 1;
}

}
