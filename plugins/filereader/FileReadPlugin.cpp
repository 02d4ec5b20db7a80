#include "plugins/filereader/FileReadPlugin.h"

#include <filesystem>
#include <system_error>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/FileLoadTelling.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/NotifyRecorder.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/PUOptionsProcessor.h"
#include "pluginapi/ScenarioReplacing.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "pluginapi/ZADezuriFileHandlers.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriServices.h"
#include "plugins/filereader/NotifyFilterHandler.h"
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asi/MetadataResolver.h"
#include "plugins/filereader/asireader/AsiReader.h"
#include "plugins/filereader/engine/FileReader.h"
#include "plugins/filereader/readers/LegacyReader.h"
#include "plugins/filereader/readers/ZipReader.h"
#include "utils/system/Version.h"

namespace FileReaderPlugin
{

namespace
{

const char ACTION_CATEGORY[] = "File Reader";
const char IMPORT_ACTION[] = "Show ASI Import";
const char APPEND_ACTION[] = "Show ASI Append";
/// The priority of the file handlers; the host prefers lower ones.
constexpr unsigned HANDLER_PRIORITY = 3;
/// The weight of the open delegates.
constexpr int DELEGATE_WEIGHT = 2;

/// The console line of a read's result, and its severity, which every road of opening writes: its words send the
/// user to the console, and the host's telling of the load quotes them. None for a read without errors, for a
/// refusal, whose reason told is all there is to tell, nor for a result that no reader gives.
struct ConsoleLine
{
  std::string text;
  ZADezuri::NotifySeverity severity = ZADezuri::NOTIFY_ERROR;
};

ConsoleLine consoleLine(FileReaderEngine::Result result)
{
  const std::string check = "  Check console for messages.\n";
  switch (result)
  {
  case FileReaderEngine::READ:
  case FileReaderEngine::REFUSED:
    return {};
  case FileReaderEngine::CANCELED:
    return {"File loading canceled by user.\n", ZADezuri::NOTIFY_WARN};
  case FileReaderEngine::READ_WITH_ERRORS:
    return {"File was loaded but errors were detected." + check};
  case FileReaderEngine::FAILED:
    return {"Failed to load file due to errors." + check};
  case FileReaderEngine::TOO_MANY_ERRORS:
    return {"Stopped after encountering too many errors." + check};
  }
  return {};
}

/// Writes the console line of the read's result.
void writeConsoleLine(FileReaderEngine::Result result)
{
  const ConsoleLine line = consoleLine(result);
  if (!line.text.empty())
    ZADezuri::notify(line.text, line.severity, "");
}

/// Whether the file is the one the scenario shown is named after (both named files the same on disk): read by another
/// plug-in, or written by File > Export.
bool isScenarioFile(const std::string& fileName)
{
  if (!DOVeri::isScenarioInitialized())
    return false;
  std::error_code error;
  return std::filesystem::equivalent(fileName, DOVeri::getScenarioFileName(), error);
}

/// Whether the read left nothing of the file in the scenario: a failure or a refusal.
bool readNothing(FileReaderEngine::Result result)
{
  return result == FileReaderEngine::FAILED || result == FileReaderEngine::REFUSED;
}

/// Whether the read left the file unloaded, as far as it came: nothing read, or a stop after too many errors.
bool didNotLoad(FileReaderEngine::Result result)
{
  return readNothing(result) || result == FileReaderEngine::TOO_MANY_ERRORS;
}

/// Shows the telling as the host shows it: a box, or a text over the view; where the host shows no text over the
/// view (a host without a view), in a box where the telling asks for one.
void show(const ZADezuri::FileLoadTelling& told)
{
  if (told.shape == ZADezuri::FileLoadTelling::TOAST &&
      (ZADezuri::showToastNotification(told.text, ZADezuri::TOASTDURATION_LONG) == 0 || !told.boxWithoutView))
    return;
  ZADezuri::debugMsgBox(told.title, told.text);
}

/// Fires the signal of the host's signal service with the data; nothing when no one provides the service.
void fireSignal(const char* signal, PluginClient::Interfaces::SignalData* data)
{
  ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface> client;
  client.bind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
  if (client.isValid())
    client.getInterface()->fireCallbacks(signal, data);
  client.unbind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
}

/// Tells the listeners of the host's signal service that data were appended.
void announceAppendedData()
{
  fireSignal(PluginClient::Interfaces::APPEND_DATA_SIGNAL, nullptr);
}

/// Whether the scenario shown may go for the file read in its place: a listener of the host's signal service whose
/// work would go with it (an editor's unapplied edits) asks the user first, who may keep it. True without a scenario.
bool scenarioMayGo(const std::string& fileName)
{
  if (!DOVeri::isScenarioInitialized())
    return true;
  PluginClient::Interfaces::ScenarioReplacing replacing(fileName);
  fireSignal(PluginClient::Interfaces::SCENARIO_REPLACING, &replacing);
  return !replacing.kept;
}

}

FileReadPlugin::FileReadPlugin()
  : FileReadPlugin(&FileReadPlugin::readerPrototypes)
{
}

FileReadPlugin::FileReadPlugin(ReaderFactory::PrototypeBuilder buildReaders)
  : buildReaders_(std::move(buildReaders))
{
}

FileReadPlugin::~FileReadPlugin() = default;

std::vector<std::unique_ptr<FileReader>> FileReadPlugin::readerPrototypes(PUUnzip::Unzip& unzip)
{
  // The zip reader reads its members with copies of the ASI prototype, which the factory keeps as long.
  std::vector<std::unique_ptr<FileReader>> readers;
  readers.push_back(std::make_unique<AsiReader::AsiReader>());
  readers.push_back(std::make_unique<ZipReader>(unzip, *readers.front()));
  readers.push_back(std::make_unique<LegacyReader>(unzip));
  return readers;
}

std::string FileReadPlugin::Name()
{
  return "File_Reader_Plugin";
}

int FileReadPlugin::StartUp()
{
  readerFactory_.reset(new ReaderFactory(buildReaders_));

  ZADezuri::createAction(ACTION_CATEGORY, IMPORT_ACTION,
                         CustomCallbackFunctor<FileReadPlugin>::create(this, &FileReadPlugin::onCmdImportFile));
  ZADezuri::initializeHotKey(IMPORT_ACTION, ZADezuri::parseAccelerator("Ctrl+Shift+I"));
  ZADezuri::createAction(ACTION_CATEGORY, APPEND_ACTION,
                         CustomCallbackFunctor<FileReadPlugin>::create(this, &FileReadPlugin::onCmdAppendFile));
  ZADezuri::initializeHotKey(APPEND_ACTION, ZADezuri::parseAccelerator("Ctrl+Shift+A"));

  std::map<std::string, std::string> extensions;
  readerFactory_->getSupportedFileExtensions(extensions);
  for (const auto& [pattern, description] : extensions)
  {
    ZADezuri::registerFileHandler(pattern, description, HANDLER_PRIORITY);
    ZADezuri::registerFileOpenAdvancedGui(pattern, description, new AsiExportDelegate(*this), DELEGATE_WEIGHT);
  }

  if (PIGUI::PIRegistry::getValue(ALWAYS_APPEND_BY_NAME).empty())
    PIGUI::PIRegistry::setValue(ALWAYS_APPEND_BY_NAME, "False");
  return 0;
}

int FileReadPlugin::Callback()
{
  return 0;
}

int FileReadPlugin::Close()
{
  readerFactory_.reset();
  resolver_.reset();
  return 0;
}

bool FileReadPlugin::LoadInORVANE()
{
  return true;
}

bool FileReadPlugin::LoadInLintra()
{
  return true;
}

bool FileReadPlugin::LoadInKestro()
{
  return false;
}

bool FileReadPlugin::LoadInPellam()
{
  return false;
}

bool FileReadPlugin::LoadInORVANE10()
{
  return true;
}

std::string FileReadPlugin::Description() const
{
  return "ORVANE/Lintra Plug-in for reading the ASI format.";
}

std::string FileReadPlugin::Author() const
{
  return KVS::companyName();
}

std::string FileReadPlugin::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string FileReadPlugin::URL() const
{
  return KVS::companyInfo();
}

std::string FileReadPlugin::ContactInfo() const
{
  return KVS::companyContact();
}

FileReaderEngine::Result FileReadPlugin::openFile_(const std::string& fileName, bool append)
{
  scenarioKept_ = false;
  // An append where no scenario is starts one.
  if (append && !DOVeri::isScenarioInitialized())
    loaded_.clear();
  // Its points would all be held twice, and every export would write each of its lines twice.
  if (append && (loaded_.contains(fileName) || isScenarioFile(fileName)))
  {
    ZADezuri::notify("The file \"" + kelCore::toNativeSeparators(fileName) +
                       "\" is already loaded into the scenario; it was not appended again.\n",
                     ZADezuri::NOTIFY_ERROR);
    return FileReaderEngine::REFUSED;
  }
  // The user who keeps the scenario for the work it holds cancels the read before anything of it goes.
  if (!append && !scenarioMayGo(fileName))
  {
    scenarioKept_ = true;
    writeConsoleLine(FileReaderEngine::CANCELED);
    return FileReaderEngine::CANCELED;
  }
  const FileReaderEngine::Result result = readFiltered_(fileName, append);
  // The line of a read's result; a refusal, the reader's or the one above, has none: its box states the refusal
  // alone.
  writeConsoleLine(result);
  // A read that neither failed nor was refused left data of the file in the scenario, all of it or as far as it
  // came; read anew, the file began the scenario.
  if (!readNothing(result))
  {
    if (!append)
      loaded_.clear();
    loaded_.add(fileName);
  }
  // The announcement comes after the error filter is gone: what its listeners report is theirs, unfiltered.
  if (result == FileReaderEngine::READ && append)
    announceAppendedData();
  return result;
}

FileReaderEngine::Result FileReadPlugin::readFiltered_(const std::string& fileName, bool append)
{
  // Time exceptions are reported by the readers in their own words.
  const std::shared_ptr<kelNotify::NotifyHandler> previous = kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR);
  kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, std::make_shared<NotifyFilterHandler>(previous));
  struct RestoreHandler
  {
    std::shared_ptr<kelNotify::NotifyHandler> handler;
    ~RestoreHandler() { kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, handler); }
  } restore{previous};

  const std::shared_ptr<FileReader> reader = readerFactory_ ? readerFactory_->createReader(fileName) : nullptr;
  if (!reader)
    return FileReaderEngine::FAILED;
  std::string identifier;
  if (const FileReaderEngine::Result examined = reader->getScenarioIdentifier(fileName, identifier);
      examined != FileReaderEngine::READ)
    return examined;
  chooseResolver_(identifier, append);
  reader->setAppend(append, resolver_.get());
  const FileReaderEngine::Result result = reader->read(fileName);
  const bool plotting = PILintra::runningInLintra() || PILintra::runningInLintra10();
  DOVeri::clockSetTime(plotting ? DOVeri::clockGetEnd() : DOVeri::clockGetBegin(), 0);
  return result;
}

void FileReadPlugin::chooseResolver_(const std::string& identifier, bool append)
{
  if (kelCore::stringIsTrueToken(PIGUI::PIRegistry::getValue(ALWAYS_APPEND_BY_NAME)))
  {
    if (!append || !dynamic_cast<AsiInterface::MetadataResolver*>(resolver_.get()))
      resolver_ = std::make_unique<AsiInterface::MetadataResolver>();
    return;
  }
  if (!identifier.empty())
  {
    const auto* kept = dynamic_cast<AsiInterface::LliResolver*>(resolver_.get());
    if (!append || !kept || kept->getScenarioIdentifier() != identifier)
      resolver_ = std::make_unique<AsiInterface::LliResolver>(identifier);
    return;
  }
  if (append)
    resolver_ = std::make_unique<AsiInterface::MetadataResolver>();
  else
    resolver_ = std::make_unique<AsiInterface::LliResolver>("");
}

void FileReadPlugin::openLocation(std::string location, int, DOVeri::PINetworkProtocol_t)
{
  openAndTell_({location}, false);
}

void FileReadPlugin::listenToEvents(PIApplicationEvents_t event, void*)
{
  if (event == PI_APPEVENT_CLOSEFILE)
    loaded_.clear();
}

long FileReadPlugin::onCmdImportFile(PIObject*, void*)
{
  return openFileWithDialog_(false);
}

long FileReadPlugin::onCmdAppendFile(PIObject*, void*)
{
  return openFileWithDialog_(true);
}

int FileReadPlugin::openFileWithDialog_(bool append)
{
  const std::string chosen =
    ZADezuri::showFileLoadDialog(append ? "Append Files" : "Import Files", "LastFileReaderDirectory",
                                 kelCore::ORVANE_ASCII_FILE_PATTERNS, "SETTINGS", true, nullptr, "");
  std::vector<std::string> names;
  kelCore::stringTokenizer(names, chosen, ";", true, true);
  if (!names.empty())
    openAndTell_(names, append);
  return 1;
}

void FileReadPlugin::openAndTell_(const std::vector<std::string>& names, bool append)
{
  // Several files imported together form one new scenario.
  bool appendEach = append;
  if (!append && names.size() > 1)
  {
    if (!scenarioMayGo(names.front()))
    {
      show(ZADezuri::FileLoadTelling::cancelledBeforeReading(names.front()));
      return;
    }
    DOVeri::deleteScenario();
    appendEach = true;
  }
  // Told as the host's File > Open tells it: the files are read in turn until one does not load or the user
  // cancels, which is told of that file in its own reader's words, each file being recorded on its own; otherwise
  // what became of them all.
  // Each list names the files it tells of alone: a clean file is not among those with errors.
  std::string opened;
  std::string withErrors;
  std::string withWarnings;
  const auto list = [](std::string& names, const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
  for (const std::string& name : names)
  {
    // The console's lines of a file (its line numbers) follow the name of their file.
    if (names.size() > 1)
      ZADezuri::notify("Reading " + name + ":\n", ZADezuri::NOTIFY_INFO);
    const ZADezuri::NotifyRecorder recorded;
    const FileReaderEngine::Result result = openFile_(name, appendEach);
    if (result == FileReaderEngine::CANCELED || didNotLoad(result))
    {
      if (result != FileReaderEngine::CANCELED)
        show(ZADezuri::FileLoadTelling::didNotLoad(name, recorded.reasons()));
      else
        show(scenarioKept_ ? ZADezuri::FileLoadTelling::cancelledBeforeReading(name)
                           : ZADezuri::FileLoadTelling::cancelled(name));
      return;
    }
    list(opened, name);
    if (!recorded.reasons().empty())
      list(withErrors, name);
    else if (recorded.warned())
      list(withWarnings, name);
  }
  show(ZADezuri::FileLoadTelling::loaded(opened, withErrors, withWarnings, append));
}

FileReadPlugin::AsiExportDelegate::AsiExportDelegate(FileReadPlugin& plugin)
  : plugin_(plugin)
{
}

QWidget* FileReadPlugin::AsiExportDelegate::createEditor(QWidget*) const
{
  return nullptr;
}

int FileReadPlugin::AsiExportDelegate::fillOptions(const QWidget*, Options&) const
{
  return 0;
}

int FileReadPlugin::AsiExportDelegate::processFileWithOptions(const std::string& fullPath, const Options& options) const
{
  const bool append = PUOptionsProcessor(options).getBoolean(ZADezuri::FileImportExportDelegate::APPEND, false);
  const FileReaderEngine::Result result = plugin_.openFile_(fullPath, append);
  lastOpenCancelled_ = result == FileReaderEngine::CANCELED;
  return result == FileReaderEngine::READ_WITH_ERRORS ? FileReaderEngine::READ : result;
}

bool FileReadPlugin::AsiExportDelegate::lastOpenCancelled() const
{
  return lastOpenCancelled_;
}

bool FileReadPlugin::AsiExportDelegate::lastOpenCancelledBeforeReading() const
{
  return lastOpenCancelled_ && plugin_.scenarioKept_;
}

}
