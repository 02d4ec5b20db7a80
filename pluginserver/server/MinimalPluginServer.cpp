/*
 * Check-loads plug-in libraries, collects their command-line options and catches the exceptions
 * that their calls raise. A library passes through createHandle_, which consults the crash record,
 * opens it, tests its version and symbols, gives it the function map and asks whether it wants
 * this host; releaseCheckedHandle_ then lets it go unless a plug-in record uses the handle. Calls
 * in the other direction enter at respondToPlugin and go to the virtual handlePluginFunction.
 * Where crash tracking is on, prepareForCriticalError before plug-in code and markSafe after it
 * form a pair: a path left between them marks the library that brought the process down.
 */
#include "pluginserver/server/MinimalPluginServer.h"

#include <fx.h>
#include <iostream>
#include "core/text/FileUtils.h"
#include "core/time/Calendar.h"
#include "pluginapi/PIVersion.h"
#include "pluginserver/server/ArgumentsManager.h"
#include "pluginserver/server/DllPluginHandleFactory.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "pluginserver/server/PrefixPluginNameProxy.h"
#include "pluginserver/server/ServerSettings.h"
#include "utils/system/AbstractConsole.h"
#include "utils/time/TimeString.h"

// Shares ownership with the server's engineFunctor_, so the map lives until the last of its owners
// lets go.
std::shared_ptr<Functor__> g_ExecuteApiFunctor;

Functor__* XPI_GetFunctionMap()
{
  return g_ExecuteApiFunctor.get();
}

namespace PIServer
{

namespace
{

/// What the server needs to know of each host program.
struct HostEntry
{
  ZADezuri::PIApplicationHost_t host;
  const char* segment;           ///< names the host's ini files
  PIClientFunctions_t loadInCode; ///< asks a plug-in whether it loads in the host
  const char* loadInContext;     ///< names that question in exception reports
};

// A host without a row here still works in part: its ini files get the segment "unknown", and
// loadsInHost_ accepts plug-ins without asking them.
const HostEntry HOSTS[] = {
  {ZADezuri::PI_APPLICATIONHOST_ORVANE, "orvane", PI_CLIENTFUNC_LOADINORVANE, "during loadInORVANE() dispatch"},
  {ZADezuri::PI_APPLICATIONHOST_LINTRA, "lintra", PI_CLIENTFUNC_LOADINLINTRA, "during loadInLintra() dispatch"},
  {ZADezuri::PI_APPLICATIONHOST_KESTRO, "kestro", PI_CLIENTFUNC_LOADINKESTRO, "during loadInKestro() dispatch"},
  {ZADezuri::PI_APPLICATIONHOST_PELLAM, "pellam", PI_CLIENTFUNC_LOADINPELLAM, "during loadInPellam() dispatch"},
  {ZADezuri::PI_APPLICATIONHOST_ORVANE10, "orvane10", PI_CLIENTFUNC_LOADINORVANE10, "during loadInORVANE10() dispatch"},
  {ZADezuri::PI_APPLICATIONHOST_LINTRA10, "lintra10", PI_CLIENTFUNC_LOADINLINTRA10, "during loadInLintra10() dispatch"},
};

/// The entry of the host; null for an unknown host.
const HostEntry* hostEntry(ZADezuri::PIApplicationHost_t host)
{
  for (const HostEntry& entry : HOSTS)
  {
    if (entry.host == host)
      return &entry;
  }
  return nullptr;
}

/// The file-name segment of the host's ini files; "unknown" for an unknown host.
std::string filenameSegment(ZADezuri::PIApplicationHost_t host)
{
  const HostEntry* entry = hostEntry(host);
  return entry ? entry->segment : "unknown";
}

/// The arguments of a program's argv, without the program name.
std::vector<std::string> argumentVector(int argc, char** argv)
{
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program name; an argc of 0 or 1 gives an empty list.
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(argv[i]);
  return arguments;
}

/// The current wall-clock time as the server's exception reports write it.
std::string reportTime()
{
  return UTILS::getTimeString(1970, kelCore::getSystemTime(), kelCore::TIMEFORMAT_ORDINAL, 5, true, false,
                              UTILS::NUMERIC_BASE_DECIMAL);
}

}

// The crash record and the function map receive the server itself, so they are made in the body,
// once the host, the home-file mode, the arguments and the handle factory are set. There is no
// console yet, so the registry settings start with a null one and get theirs through setConsole.
MinimalPluginServer::MinimalPluginServer(ZADezuri::PIApplicationHost_t host, const std::vector<std::string>& arguments,
  HomeFiles homeFiles, const std::string& sessionList)
  : host_(host),
    homeFiles_(homeFiles),
    argumentsManager_(std::make_unique<ArgumentsManager>(arguments)),
    handleFactory_(std::make_unique<DllPluginHandleFactory>())
{
  loadErrors_ = std::make_unique<PluginLoadErrors>(*this);
  engineFunctor_ = std::make_shared<PluginServerEngineFunc>(this);
  // Replaces whatever map the process published before, including that of another server.
  g_ExecuteApiFunctor = engineFunctor_;
  initializeRegistry_(sessionList);
}

MinimalPluginServer::MinimalPluginServer(ZADezuri::PIApplicationHost_t host, int argc, char** argv,
  const std::string& sessionList)
  : MinimalPluginServer(host, argumentVector(argc, argv), HomeFiles::WRITTEN, sessionList)
{
}

MinimalPluginServer::~MinimalPluginServer()
{
  g_ExecuteApiFunctor.reset();
  // A plug-in that still holds the function map gets null answers instead of a dead server.
  if (auto* engine = dynamic_cast<PluginServerEngineFunc*>(engineFunctor_.get()); engine && engine->target() == this)
    engine->setTarget(nullptr);
  // Gives up only this server's share of the map. Another owner can keep the object alive, which
  // is why its target was cleared first.
  engineFunctor_.reset();
  loadErrors_.reset();
  console_.reset();
  registrySettings_.reset();
  argumentsManager_.reset();
  // Deleting the factory deletes its handles; no library is closed.
  handleFactory_.reset();
}

void* MinimalPluginServer::handlePluginFunction(PluginClientData*, PIServerFunctions_t, void*)
{
  return nullptr;
}

// Directories and files

std::string MinimalPluginServer::getPluginDirectory()
{
  // With ORVANE_DIR set to "/opt/orvane" this gives "/opt/orvane/plugins/".
  return kelCore::getEnvVar("ORVANE_DIR") + "/plugins/";
}

std::string MinimalPluginServer::getPluginIniDirectory()
{
  return kelCore::getEnvVar("ORVANE_HOME");
}

std::string MinimalPluginServer::makeAppFilenameSegment_() const
{
  return filenameSegment(host_);
}

std::string MinimalPluginServer::makeDefaultRegistryFilename_() const
{
  return defaultRegistryFilename(host_);
}

std::string MinimalPluginServer::defaultRegistryFilename(ZADezuri::PIApplicationHost_t host)
{
  // For the orvane10 host and an ORVANE_HOME of "/home/u/.orvane" the result is
  // "/home/u/.orvane/plugins.orvane10.ini".
  return getPluginIniDirectory() + "/plugins." + filenameSegment(host) + ".ini";
}

void MinimalPluginServer::initializeRegistry_(const std::string& sessionList)
{
  // The session's registry is given before anything is read, so that the home's, which may be missing after a
  // damaged one was kept aside, is never read and written afresh as an empty list.
  if (sessionList.empty())
    replaceSettings_(makeDefaultRegistryFilename_());
  else
    registrySettings_ = std::make_unique<ServerSettings>(sessionList, console_.get(), false);
}

void MinimalPluginServer::replaceSettings_(const std::string& filename)
{
  // The old settings are destroyed before the new ones are constructed, so two settings objects of
  // this server never exist at once. A pointer taken earlier from settings_() is no longer valid
  // after this.
  registrySettings_.reset();
  registrySettings_ = std::make_unique<ServerSettings>(filename, console_.get(), homeFiles_ == HomeFiles::WRITTEN);
}

void MinimalPluginServer::setPluginsIniFile(const std::string& path)
{
  const std::string filename = kelCore::expandEnv(path);
  // The comparison is on the expanded text alone, so another spelling of the current file's path
  // counts as a different file and replaces the settings.
  if (filename.empty() || (registrySettings_ && registrySettings_->filename() == filename))
    return;
  replaceSettings_(filename);
}

ServerSettings* MinimalPluginServer::settings_() const
{
  return registrySettings_.get();
}

void MinimalPluginServer::setDefaultAction(PluginDefaultAction_t action)
{
  registrySettings_->setDefaultAction(action);
}

PluginDefaultAction_t MinimalPluginServer::getDefaultAction() const
{
  return registrySettings_->defaultAction();
}

std::string MinimalPluginServer::rawFileExtensions() const
{
  return handleFactory_->rawFileExtensions();
}

std::string MinimalPluginServer::extensionsWithDescriptions() const
{
  return handleFactory_->extensionsWithDescriptions();
}

// Plug-in records

const std::vector<PluginClientData*>& MinimalPluginServer::getPluginVector() const
{
  return plugins_;
}

PluginClientData* MinimalPluginServer::getPluginByFilename(const std::string& path) const
{
  // Only the argument is normalised here; a record is found only if its own file name was stored
  // in the same normalised form.
  const std::string filename = normalizeFilename_(path);
  for (PluginClientData* plugin : plugins_)
  {
    if (plugin && plugin->filename() == filename)
      return plugin;
  }
  return nullptr;
}

PluginClientData* MinimalPluginServer::getPluginByPluginName(const std::string& name) const
{
  const auto found = pluginsByName_.find(name);
  return found == pluginsByName_.end() ? nullptr : found->second;
}

PluginClientData* MinimalPluginServer::getPluginByHandle_(const PluginHandle* handle) const
{
  for (PluginClientData* plugin : plugins_)
  {
    // Null entries in the vector are skipped, here and in the search by file name.
    if (plugin && plugin->handle() == handle)
      return plugin;
  }
  return nullptr;
}

std::string MinimalPluginServer::normalizeFilename_(const std::string& path)
{
  // Expansion comes first, so that separators and dots brought in by a variable are simplified
  // too. For example, with a home of "/home/u", "~/p//x/../a.so" becomes "/home/u/p/a.so".
  const FX::FXString simplified = FX::FXPath::simplify(FX::FXPath::expand(FX::FXString(path.c_str())));
  return std::string(simplified.text(), static_cast<size_t>(simplified.length()));
}

PluginArguments& MinimalPluginServer::commandLineArguments_(const std::string& pluginName, const std::string& alias)
{
  return argumentsManager_->findOrCreate(pluginName, alias);
}

// Host identity and state

ZADezuri::PIApplicationHost_t MinimalPluginServer::getApplicationHost() const
{
  return host_;
}

void MinimalPluginServer::disable_()
{
  // createHandle_ and isRightOptimization_ test this flag before they open anything. Libraries
  // that are already open are not closed by it.
  pluginsDisabled_ = true;
}

bool MinimalPluginServer::getDisablePluginsFlag() const
{
  return pluginsDisabled_;
}

void MinimalPluginServer::setConsole(UTILS::AbstractConsole* console)
{
  // Resetting a unique_ptr to the pointer it already owns would delete the console and keep a
  // dangling pointer, so the same console is left alone.
  if (console == console_.get())
    return;
  console_.reset(console);
  if (registrySettings_)
    registrySettings_->setConsole(console);
}

UTILS::AbstractConsole* MinimalPluginServer::getConsole() const
{
  return console_.get();
}

// Function map

Functor__* MinimalPluginServer::executeApiFunctor() const
{
  return engineFunctor_.get();
}

// createHandle_ gives the new map to libraries it checks from now on; those checked earlier are
// not told of the change.
void MinimalPluginServer::setEngineFunctor(std::shared_ptr<Functor__> functor)
{
  engineFunctor_ = std::move(functor);
  g_ExecuteApiFunctor = engineFunctor_;
}

void MinimalPluginServer::setHandleFactory(PluginHandleFactory* factory)
{
  // The same factory is kept, since resetting to it would delete it. A different one deletes the
  // old factory, and with a DllPluginHandleFactory its handles too, so no plug-in record may still
  // be using one of them.
  if (factory != handleFactory_.get())
    handleFactory_.reset(factory);
}

// API call boundary

void* MinimalPluginServer::respondToPlugin(void* context, PIServerFunctions_t code, void* record)
{
  // The cast is unchecked: the context must be a PluginClientData pointer or null.
  auto* plugin = static_cast<PluginClientData*>(context);
  try
  {
    // The call is virtual, so exceptions from a derived server's dispatching are caught here as
    // well.
    return handlePluginFunction(plugin, code, record);
  }
  catch (...)
  {
    reportCurrentException_(plugin, "during respondToPlugin() with PIServerFunctions_t " +
                                      std::to_string(static_cast<int>(code)) +
                                      ". Plug-in Developer: cross reference with PIBase/PIServerFunctions from Plug-in API");
  }
  return nullptr;
}

void MinimalPluginServer::reportCurrentException_(const PluginClientData* plugin, const std::string& context) const
{
  // Throwing again inside this function recovers the type of the exception that the caller's catch
  // (...) has lost. With no exception being handled, the bare throw would end the process.
  // Handlers are tried in order, so the toolkit exception stands before the general
  // std::exception.
  try
  {
    throw;
  }
  catch (const PluginFOXException& exception)
  {
    catchFoxException_(plugin, context, exception);
  }
  catch (const std::exception& exception)
  {
    catchStdException(plugin, context, exception);
  }
  catch (...)
  {
    catchUnknownException(plugin, context);
  }
}

void MinimalPluginServer::catchFoxException_(const PluginClientData*, const std::string&,
                                             const PluginFOXException& exception) const
{
  // The plug-in to blame is taken from the exception; the record passed by the caller is not used.
  PluginClientData* plugin = exception.plugin();
  const std::string name = plugin ? plugin->metaData().name : "Unknown";
  std::cerr << "\nERROR: Attempting to call FOX code from plug-in detected (" << name << "), closing plug-in.\n";
  if (console_)
    console_->addError("\nERROR: Attempting to call FOX code from plug-in detected (%s), closing plug-in.\n",
                       name.c_str());
  // This only sets a mark, so the plug-in's code stays mapped while the exception unwinds through
  // it.
  if (plugin)
    plugin->markForUnload();
}

void MinimalPluginServer::catchStdException(const PluginClientData* plugin, const std::string& context,
                                            const std::exception& exception)
{
  // Without a record, or with a record that has no handle yet, the report is written below.
  if (plugin && plugin->handle())
  {
    plugin->handle()->handleStdException(plugin, context, exception);
    return;
  }
  std::cerr << "\n< PISERVER STD EXC > The following exception was raised @ " << reportTime() << " " << context
            << ":\n\t " << exception.what() << std::endl;
  if (plugin)
    std::cerr << plugin->metaData().name << std::endl;
}

void MinimalPluginServer::catchUnknownException(const PluginClientData* plugin, const std::string& context)
{
  std::cerr << "\n< PISERVER UNKNOWN EXC > An unexpected exception was raised @ " << reportTime() << " " << context
            << "." << std::endl;
  if (plugin)
    std::cerr << plugin->metaData().name << std::endl;
}

// A null result therefore has two causes, a library that the factory could not open and an
// exception already reported; callers treat them alike.
PluginHandle* MinimalPluginServer::dlopen_(const std::string& path) const
{
  try
  {
    return handleFactory_->dlOpen(path);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during opening of library file");
  }
  return nullptr;
}

void MinimalPluginServer::dlClose_(PluginHandle* handle, bool force) const
{
  try
  {
    handleFactory_->dlClose(handle, force);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during close of library file");
  }
}

// This-pointer override stack

int MinimalPluginServer::pushOverrideThisPointer(void* context)
{
  overrideStack_.push(context);
  return 0;
}

int MinimalPluginServer::popOverrideThisPointer()
{
  // The result is an error code, not a truth value: 0 means that a context was removed.
  return overrideStack_.pop() ? 0 : 1;
}

void* MinimalPluginServer::getOverriddenThisPointer() const
{
  return overrideStack_.top();
}

// Crash record and check-loading

MinimalPluginServer::PluginLoadErrors* MinimalPluginServer::pluginLoadErrors_() const
{
  return loadErrors_.get();
}

void MinimalPluginServer::clearErrors(PluginClientData* plugin)
{
  if (plugin)
    loadErrors_->markSafe(plugin->filename());
}

void MinimalPluginServer::restoreFaultyPlugin()
{
  // An empty path means that the crash record named no plug-in. Otherwise the entry is written
  // without a matching markSafe, which is what keeps it in the record.
  const std::string faulty = loadErrors_->lastFaultyPlugin();
  if (!faulty.empty())
    loadErrors_->prepareForCriticalError(faulty, PluginLoadErrors::LOADING);
}

void MinimalPluginServer::releaseCheckedHandle_(PluginHandle* handle, bool force) const
{
  // A listed record's handle belongs to a plug-in that may be running: its
  // clean-up would destroy the plug-in's objects under it.
  if (getPluginByHandle_(handle))
    return;
  // The clean-up runs code inside the library, so it has to come before the close.
  handle->XPI_CleanUpPlugin();
  dlClose_(handle, force);
}

// Returns null so that createHandle_ can release and refuse in one statement. The plug-in's
// clean-up code may throw; the exception ends here and the refusal stands.
PluginHandle* MinimalPluginServer::refuseHandle_(PluginHandle* handle) const
{
  try
  {
    releaseCheckedHandle_(handle, false);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during bad host optimization check cleanup");
  }
  return nullptr;
}

bool MinimalPluginServer::loadsInHost_(PluginHandle* handle) const
{
  const HostEntry* host = hostEntry(host_);
  // An unknown host has no question to ask, so the plug-in is accepted.
  if (!host)
    return true;
  PIFunctionParams_t params;
  try
  {
    handle->XPI_PluginDispatchFunction(host->loadInCode, &params);
  }
  catch (...)
  {
    // The question counts as unanswered.
    reportCurrentException_(nullptr, host->loadInContext);
  }
  // Only an explicit 0 refuses: a missing return value gives true, 0 gives false and 1 gives true.
  const auto answer = params.intMap.find(PI_PARAMNAME_RETURNVALUE);
  return answer == params.intMap.end() || answer->second != 0;
}

PluginHandle* MinimalPluginServer::createHandle_(const std::string& path, bool crashTracking) const
{
  // Both tests come before dlopen, because opening a library already runs its static initialisers.
  if (pluginsDisabled_ || !loadErrors_->isSafe(path))
    return nullptr;
  PluginHandle* handle = nullptr;
  try
  {
    // A crash inside dlopen leaves the path in the crash record.
    if (crashTracking)
      loadErrors_->prepareForCriticalError(path, PluginLoadErrors::LOADING);
    // markSafe follows even when the result is null: a library that merely fails to open did not
    // crash the process and must not stay in the crash record.
    handle = dlopen_(path);
    if (crashTracking)
      loadErrors_->markSafe(path);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "while checking plug-in optimization");
    return nullptr;
  }
  if (!handle)
    return nullptr;
  try
  {
    const int minimum = handle->XPI_MinimumVersion();
    // The factory may return the handle of a plug-in that is already listed. It is accepted as it
    // is, without repeating the checks or passing the function map again to a library that may be
    // running.
    if (getPluginByHandle_(handle))
      return handle;
    // The build must be at least the plug-in's minimum: build 1200 refuses a minimum of 1300 and
    // accepts one of 1200.
    if (PIBase::buildNumber() < minimum || handle->XPI_IsDebugMode() != 0 || !handle->hasMinimumRequiredSymbols())
      return refuseHandle_(handle);
    // The map has to be in place before loadsInHost_, which runs plug-in code that may call back
    // into the host.
    handle->XPI_InitializeFunctionMap(engineFunctor_.get(), nullptr);
    if (!loadsInHost_(handle))
      return refuseHandle_(handle);
    return handle;
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during Optimization Check");
  }
  // Reached only after an exception in the checks above, when the handle is open and still has to
  // be released.
  return refuseHandle_(handle);
}

int MinimalPluginServer::isRightOptimization_(const std::string& path, bool crashTracking) const
{
  if (pluginsDisabled_)
    return 0;
  // A file of the crash record is answered without being opened. Its result is the host's own
  // build number, which sets it apart from the 0 of a file that cannot be loaded.
  if (!loadErrors_->isSafe(path))
    return PIBase::buildNumber();
  PluginHandle* handle = createHandle_(path, crashTracking);
  if (!handle)
    return 0;
  int version = 0;
  try
  {
    // The version is stored before the release, so an exception during clean-up is reported and
    // the version is still returned.
    version = handle->XPI_MinimumVersion();
    releaseCheckedHandle_(handle, false);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during bad host optimization check cleanup");
  }
  return version;
}

// Command-line options of the plug-ins

int MinimalPluginServer::configureCommandLine_(PluginHandle* handle, PIApp::CommandLineRegistration& registration) const
{
  PIFunctionParams_t params;
  // The plug-in receives the address of the caller's registration object. It may be a proxy on the
  // caller's stack, so it is valid only during this dispatch.
  params.ptrMap[PI_PARAMNAME_ARGSREGISTER] = &registration;
  try
  {
    return handle->XPI_PluginDispatchFunction(PI_CLIENTFUNC_REGISTERCMDLINE, &params);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during command line registration");
  }
  return 0;
}

void MinimalPluginServer::preconfigureCommandLine_(PluginHandle* handle,
                                                   PIApp::CommandLineRegistration& registration) const
{
  // The proxy starts with an empty prefix because the name is known only after the metadata has
  // been read. It must be set before the plug-in registers anything: an option "size" of a plug-in
  // "foo" then arrives as "foo:size".
  PrefixPluginNameProxy proxy("", registration);
  PluginClientData::MetaData metaData("", PluginClientData::DATA_NOT_RETRIEVED);
  try
  {
    metaData.retrieve(*handle);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "while retrieving metadata");
    // Without a name the options could not be told apart from those of other plug-ins, so none are
    // registered.
    return;
  }
  proxy.setPrefix(metaData.name);
  configureCommandLine_(handle, proxy);
}

void MinimalPluginServer::preconfigureCommandLine_(const std::string& path,
                                                   PIApp::CommandLineRegistration& registration,
                                                   bool crashTracking) const
{
  // createHandle_ has cleared its own crash entry by the time it returns, so the steps below need
  // a new one.
  PluginHandle* handle = createHandle_(path, crashTracking);
  if (!handle)
    return;
  // The plug-in's own code runs while it names itself and registers its options: a crash there
  // leaves the path in the crash record, so that the next start does not crash on it again.
  if (crashTracking)
    loadErrors_->prepareForCriticalError(path, PluginLoadErrors::INITIALIZING);
  // Exceptions from the plug-in are caught inside this call, so markSafe is reached after them
  // too; only a crash leaves the entry behind.
  preconfigureCommandLine_(handle, registration);
  if (crashTracking)
    loadErrors_->markSafe(path);
  try
  {
    releaseCheckedHandle_(handle, false);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during preconfigure command line plug-in cleanup");
  }
}

void MinimalPluginServer::preconfigureCommandLines(PIApp::CommandLineRegistration& registration)
{
  if (argumentsManager_->noPlugins())
    return;
  // The ini file named on the command line must take effect before the registered plug-ins are
  // read, or the list would come from the previous registry.
  if (!argumentsManager_->pluginsIniFile().empty())
    setPluginsIniFile(argumentsManager_->pluginsIniFile());
  std::map<std::string, PluginRegistrationStatus_t> registered;
  registrySettings_->getRegisteredPlugins(registered);
  // Registry entries are file names relative to this directory: "a.so" becomes
  // "/opt/orvane/plugins/a.so".
  const std::string directory = getPluginDirectory();
  // The map is sorted by name, so plug-ins register their options in that order and not in the
  // order of the ini file.
  for (const auto& entry : registered)
  {
    if (entry.second == PLUGIN_STATUS_LOAD)
      preconfigureCommandLine_(normalizeFilename_(directory + entry.first), registration, true);
  }
  // Plug-ins named on the command line keep their given order and use their own paths, without the
  // plug-in directory. A crash in one is not recorded here, but createHandle_ still refuses a file
  // that the crash record already holds.
  for (const std::string& plugin : argumentsManager_->commandLinePlugins())
    preconfigureCommandLine_(normalizeFilename_(plugin), registration, false);
}

}
