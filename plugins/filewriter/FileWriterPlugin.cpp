/*
 * Ties the file writer to its host. StartUp registers the two services, gives the host either the
 * live-logging or the export entry, and then adds the export handlers. From then on the host's
 * events, periodic calls and redraws reach the live-logging adapter, which is part of the plug-in
 * object and so needs no test. The manager and the export window are made on demand and go in
 * Close, so code that uses them must test for null.
 */
#include "plugins/filewriter/FileWriterPlugin.h"

#include <unistd.h>
#include "core/time/Calendar.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriFileHandlers.h"
#include "plugins/filewriter/MainWindow.h"
#include "plugins/filewriter/exportoptions/ExportDelegates.h"
#include "plugins/filewriter/livelogging/LiveLoggingManager.h"
#include "utils/system/Version.h"
#include "utils/time/TimeString.h"

namespace
{

/// The host keeps export filters in ascending weight: ASI files before scenario archives.
constexpr int ASI_EXPORT_WEIGHT = 10;
constexpr int ZIP_EXPORT_WEIGHT = 30;
// Both the creation of the action and the binding of its hot key use this text, and the two must
// agree for the key to find the action.
const char EXPORT_ACTION[] = "Show ASI Export";

}

FileWriterPlugin::FileWriterPlugin() = default;

// Defined here, where the window and manager classes are complete. The header only declares them,
// and a unique_ptr needs the whole class to delete its object.
FileWriterPlugin::~FileWriterPlugin() = default;

std::string FileWriterPlugin::Name()
{
  return "File_Writer_Plugin";
}

int FileWriterPlugin::Callback()
{
  // A live log's file reaches its disk by the wall clock also while its feed is silent.
  liveLogging().flushWhenDue();
  return 0;
}

int FileWriterPlugin::Close()
{
  // The window and the manager go while both services are still registered, so their destructors
  // run before anything is withdrawn. A failed withdrawal is only reported: the other service is
  // still tried, and the result stays 0.
  exportWindow_.reset();
  liveLoggingManager_.reset();
  if (fileWriterService_.unregisterSelf() != 0)
    ZADezuri::debugPrint("FileWriterPlugin: Error unregistering file writer service.\n");
  if (liveLoggingService_.unregisterSelf() != 0)
    ZADezuri::debugPrint("FileWriterPlugin: Error unregistering live logging service.\n");
  return 0;
}

bool FileWriterPlugin::LoadInORVANE()
{
  return true;
}

bool FileWriterPlugin::LoadInLintra()
{
  return true;
}

bool FileWriterPlugin::LoadInKestro()
{
  return false;
}

bool FileWriterPlugin::LoadInPellam()
{
  return false;
}

std::string FileWriterPlugin::Description() const
{
  return "ORVANE/Lintra Plug-in for exporting to various formats.";
}

std::string FileWriterPlugin::Author() const
{
  return KVS::companyName();
}

std::string FileWriterPlugin::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string FileWriterPlugin::URL() const
{
  return KVS::companyInfo();
}

std::string FileWriterPlugin::ContactInfo() const
{
  return KVS::companyContact();
}

bool FileWriterPlugin::LoadInORVANE10()
{
  return true;
}

int FileWriterPlugin::ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const
{
  // A static call, since the manager does not exist yet: StartUp makes it later and hands it the
  // parsed arguments.
  FileWriterLib::LiveLoggingManager::configureCommandLine(registration);
  return 0;
}

int FileWriterPlugin::StartUp(const PIApp::CommandLineArguments& args)
{
  // The services come first: an automatic start from the command line in a host that is live already
  // reaches the live-logging service through the host.
  if (fileWriterService_.registerSelf() != 0)
    ZADezuri::debugPrint("FileWriterPlugin: Error registering file writer service.\n");
  if (liveLoggingService_.registerSelf() != 0)
    ZADezuri::debugPrint("FileWriterPlugin: Error registering live logging service.\n");
  if (PIORVANE::runningInORVANE10())
  {
    // One callback serves the menu item and the action, so both lead to the same dialog.
    auto* callback = CustomCallbackFunctor<FileWriterPlugin>::create(this, &FileWriterPlugin::onDisplayLoggingWindow);
    new PIGUI::PIMenuItem(nullptr, "Live Logging...", callback);
    ZADezuri::createAction("Live Logging", "Show Live Logging", callback);
    // A manager that is already there is kept. It must exist before the arguments are processed on
    // the next line.
    if (!liveLoggingManager_)
      liveLoggingManager_ = std::make_unique<FileWriterLib::LiveLoggingManager>();
    liveLoggingManager_->processCommandLine(args);
  }
  else
  {
    auto* callback = CustomCallbackFunctor<FileWriterPlugin>::create(this, &FileWriterPlugin::onDisplayExportWindow);
    new PIGUI::PIMenuItem(nullptr, "File Export...", callback);
    ZADezuri::createAction("File Writer", EXPORT_ACTION, callback);
    // A key bound to another action keeps its binding.
    const ZADezuri::PIHotKey_t key = ZADezuri::parseAccelerator("Ctl-E");
    if (ZADezuri::getActionForHotKey(key).empty())
      ZADezuri::initializeHotKey(EXPORT_ACTION, key);
  }
  // Outside the branches above, so the 10-series program gets the export handlers too, although it
  // has no export window.
  ZADezuri::registerFileExportHandler("*.asi", "ORVANE ASCII Scenario Input File", new FileWriterLib::AsiExportDelegate,
    ASI_EXPORT_WEIGHT);
  ZADezuri::registerFileExportHandler("*.zip", "ZIP Archive of Supported Formats",
    new FileWriterLib::AsiZipExportDelegate, ZIP_EXPORT_WEIGHT);
  return 0;
}

void FileWriterPlugin::drawOnRefresh(int width, int)
{
  // The manager's presence stands for the 10-series program here, even though it is the service's
  // adapter that draws the box.
  if (liveLoggingManager_)
    liveLogging().drawGLLoggingBox(width);
}

void FileWriterPlugin::listenToEvents(PIApplicationEvents_t event, void* eventData)
{
  // Each live scenario is named by its start, the next one that a feed opens while the clock runs live as well, so
  // that the files logged of it do not pass for those of the one before.
  const auto nameLiveScenario = [this] {
    // The process id tells apart two hosts whose scenarios start at the same moment.
    liveLogging().setScenarioIdentifier("Scenario Started at " +
      UTILS::printTimeString(kelCore::systemTimeToSecsBgnYr(), kelCore::currentYear(), kelCore::TIMEFORMAT_ORDINAL, 6,
        false, false, UTILS::NUMERIC_BASE_DECIMAL) +
      " PID = " + std::to_string(getpid()));
  };
  switch (event)
  {
  case PI_APPEVENT_LOADFILE:
    // A load event alone does not tell whether a file or a live feed opened the scenario, so the
    // event's data decides. A file clears the name, which would otherwise still be that of the
    // last live scenario.
    if (FileWriterLib::LiveLoggingManager::loadBeginsLiveScenario(eventData))
      nameLiveScenario();
    else
      liveLogging().setScenarioIdentifier("");
    break;
  case PI_APPEVENT_CLOSEFILE:
  case PI_APPEVENT_LIVETOFILE:
    liveLogging().setScenarioIdentifier("");
    break;
  case PI_APPEVENT_TOLIVE:
    nameLiveScenario();
    break;
  default:
    break;
  }
  // Comes after the switch, so that the manager finds the identifier already set or cleared when
  // it handles the event.
  if (liveLoggingManager_)
    liveLoggingManager_->listenToEvents(event, eventData);
}

long FileWriterPlugin::onDisplayLoggingWindow(PIObject*, void*)
{
  if (liveLoggingManager_)
    liveLoggingManager_->showDialog();
  return 1;
}

long FileWriterPlugin::onDisplayExportWindow(PIObject*, void*)
{
  // Tested at every call, not just when the window is built, since the scenario may have been
  // closed between two showings.
  if (!DOVeri::isScenarioInitialized())
  {
    ZADezuri::debugMsgBox("File Export Setup Error", "A scenario must be loaded before exporting", nullptr);
    return 1;
  }
  if (!exportWindow_)
    exportWindow_ = std::make_unique<FileWriterLib::MainWindow>();
  exportWindow_->show();
  return 1;
}
