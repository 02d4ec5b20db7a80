// Loading, starting, stopping and unloading one plug-in.
#include "pluginserver/server/PluginServer.h"

#include <algorithm>
#include <dlfcn.h>
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/NetworkTypeHandler.h"
#include "pluginserver/server/PluginArguments.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/PluginHandle.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"
#include "pluginserver/server/ServiceManager.h"
#include "utils/files/FileHelpers.h"
#include "utils/system/AbstractConsole.h"

using PIServer::PluginHandle;
using PIServer::MinimalPluginServer;

namespace
{

const char* const LOADING_DISABLED = "Loading of plug-ins has been disabled by the user.";
const char* const ALREADY_STARTED = "Plug-in already started.";

/// The file's name without directory and extension.
std::string fileTitle(const std::string& path)
{
  const FX::FXString title = FX::FXPath::title(path.c_str());
  return std::string(title.text(), static_cast<size_t>(title.length()));
}

/// Whether a plug-in list holds the record.
bool isListed(const std::vector<PluginClientData*>& plugins, const PluginClientData* plugin)
{
  return std::find(plugins.begin(), plugins.end(), plugin) != plugins.end();
}

/// The message of a library that did not open, with the dynamic loader's own error.
std::string openFailureMessage(const std::string& path)
{
  std::string message;
  if (FX::FXStat::exists(path.c_str()))
    message = "ERROR: Could find but not load " + path + "." +
              "\n  Plug-in may be missing key library dependencies.  Try running command:" + "\n    > ldd [-r] " +
              path + "\n  ... to determine if all required dependencies are found.\n" +
              "\n  Alternatively, try linking with '-z defs' to print a report of static" +
              "\n  dependencies not found.\n" + "\n";
  else
    message = "ERROR: Could not find file " + path + "\n";
  const char* systemError = dlerror();
  return message + "\n\nSystem Reported Errors:\n" + (systemError ? systemError : "") + "\n";
}

}

void PluginServer::reportLoadError_(const std::string& message)
{
  lastError_ = message;
  if (UTILS::AbstractConsole* console = getConsole())
    console->addError("%s\n", message.c_str());
}

void PluginServer::initialOpen(const std::string&)
{
}

PluginClientData* PluginServer::loadPlugin(std::string path, bool crashSafety)
{
  if (getDisablePluginsFlag())
  {
    reportLoadError_(LOADING_DISABLED);
    return nullptr;
  }
  path = normalizeFilename_(path);
  initialOpen(path);
  lastError_ = LOAD_ERROR_NONE;
  std::string resolved = findFile_(path);
  if (resolved.empty())
    resolved = path;
  if (PluginClientData* loaded = getPluginByFilename(resolved))
  {
    reportLoadError_("Plug-in with name " + loaded->metaData().name + " is already loaded as " + loaded->filename() +
                     ".  Aborting load.");
    return loaded;
  }
  auto* plugin = new PluginClientData(resolved);
  listPlugin_(plugin);
  if (startPlugin(plugin, crashSafety) < 0)
  {
    plugins_.pop_back();
    // Calls that the plug-in's threads queued during the start end with a null result before the record is retired.
    threadCommands_->forgetPlugin(plugin);
    // A start-up that failed stopped the plug-in; the call-backs and objects it made stay in its library.
    plugin->deleteAllGarbage();
    if (PluginHandle* handle = plugin->libraryHandle())
      releaseCheckedHandle_(handle, true);
    retirePlugin_(plugin);
    return nullptr;
  }
  plugin->setErrorMessage(lastError_);
  pluginsByName_[plugin->metaData().name] = plugin;
  return plugin;
}

void PluginServer::releaseRefusedHandle_(PluginClientData* plugin, PluginHandle* handle, const std::string& context)
{
  try
  {
    plugin->deleteAllGarbage();
    handle->XPI_CleanUpPlugin();
    dlClose_(handle, false);
  }
  catch (...)
  {
    reportCurrentException_(plugin, context);
  }
}

int PluginServer::startPlugin(PluginClientData* plugin, bool crashSafety)
{
  if (getDisablePluginsFlag())
  {
    reportLoadError_(LOADING_DISABLED);
    return 0;
  }
  lastError_ = LOAD_ERROR_NONE;
  if (!plugin)
  {
    reportLoadError_("Attempting to start a NULL plug-in.  Unexpected exception.");
    return -1;
  }
  if (plugin->isStarted())
  {
    reportLoadError_(ALREADY_STARTED);
    return 0;
  }
  const std::string path = plugin->filename();
  PIServer::MinimalPluginServer::PluginLoadErrors& loadErrors = *pluginLoadErrors_();
  if (crashSafety && !loadErrors.isSafe(path))
  {
    reportLoadError_("Plug-in " + UTILS::fileBaseName(path) +
                     " marked as unsafe because of previous crash.  Re-enable using Plug-in Manager.");
    return -1;
  }

  PluginHandle* handle = nullptr;
  try
  {
    if (crashSafety)
      loadErrors.prepareForCriticalError(path, PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
    handle = dlopen_(path);
    if (crashSafety)
      loadErrors.markSafe(path);
  }
  catch (...)
  {
    reportCurrentException_(plugin, "during open on plug-in in startPlugin()");
    handle = nullptr;
  }
  if (!handle)
  {
    reportLoadError_(openFailureMessage(path));
    updateErrorMessage_(plugin, lastError_);
    return -2;
  }
  if (PluginClientData* owner = getPluginByHandle_(handle); owner && owner->isStarted())
  {
    lastError_ = ALREADY_STARTED;
    return 0;
  }
  if (!isListed(plugins_, plugin))
  {
    if (UTILS::AbstractConsole* console = getConsole())
      console->addError("%s", "\n< PISERVER UNKNOWN ERROR > Could not find plug-in in pluginClient_.\n");
    return -8;
  }

  // The checks of an opened library: message, close context and code of each refusal.
  const std::string unable = "Unable to successfully load plug-in " + path + ".\n" + "\n";
  struct Refusal
  {
    bool refused;
    std::string message;
    const char* context;
    int code;
  };
  for (const Refusal& refusal :
       {Refusal{handle->isBadVersion(getConsole()), unable, "during bad version close", -3},
        Refusal{handle->XPI_IsDebugMode() != 0,
                std::string("ERROR: Debug/Optimized mode mismatch! ") +
                  "Plug-in is DEBUG mode, Server is RELEASE mode." + "\n" +
                  " > Compile with the -O2 or -O3 parameter, and make certain that the \"NDEBUG\" symbol is "
                  "defined." +
                  "\n" + unable,
                "during optimization close", -4},
        Refusal{!handle->hasMinimumRequiredSymbols(), "ERROR: No initialization function found!\n\n",
                "during init func not found close", -5}})
  {
    if (!refusal.refused)
      continue;
    lastError_ = refusal.message;
    updateErrorMessage_(plugin, lastError_);
    releaseRefusedHandle_(plugin, handle, refusal.context);
    if (UTILS::AbstractConsole* console = getConsole())
      console->addError("%s\n", refusal.message.c_str());
    return refusal.code;
  }

  plugin->setFilename(path);
  plugin->setHandle(handle);
  plugin->setApiVersion(handle->actualApiVersion());
  try
  {
    if (crashSafety)
      loadErrors.prepareForCriticalError(path, PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
    handle->XPI_InitializeFunctionMap(executeApiFunctor(), plugin);
    if (crashSafety)
      loadErrors.markSafe(path);
  }
  catch (...)
  {
    if (UTILS::AbstractConsole* console = getConsole())
      console->addError("%s", "\n< PISERVER UNKNOWN EXC > An unexpected exception was raised during plug-in init function.\n");
    releaseRefusedHandle_(plugin, handle, "during plug-in init function");
    plugin->dlClose();
    return -6;
  }

  if (!loadsInHost_(handle))
  {
    lastError_ = "ERROR: Plug-in cannot be loaded in current host.\n\n";
    updateErrorMessage_(plugin, lastError_);
    releaseRefusedHandle_(plugin, handle, "during host refusal close");
    plugin->dlClose();
    if (UTILS::AbstractConsole* console = getConsole())
      console->addError("%s\n", lastError_.c_str());
    return -7;
  }

  const std::string title = fileTitle(path);
  PluginClientData::MetaData metaData(title, PluginClientData::DATA_NOT_RETRIEVED);
  try
  {
    metaData.retrieve(*handle);
  }
  catch (...)
  {
    reportCurrentException_(plugin, "during meta data retrieval");
  }
  plugin->metaData() = metaData;
  metaDataCache_.insert_or_assign(path, metaData);

  PIServer::PluginArguments& arguments = commandLineArguments_(metaData.name, title);
  configureCommandLine_(handle, arguments);
  arguments.reparseCommandLine();

  pluginsByDrawOrder_.emplace(0, plugin);

  uint64_t result = 1;
  try
  {
    if (crashSafety)
      loadErrors.prepareForCriticalError(path, PIServer::MinimalPluginServer::PluginLoadErrors::INITIALIZING);
    result = plugin->initialize(arguments);
    if (crashSafety)
      loadErrors.markSafe(path);
  }
  catch (...)
  {
    // The crash mark stays: the plug-in failed inside its start-up.
    reportCurrentException_(plugin, "during initialize() dispatch");
    result = 1;
  }

  auto setState = [&](PluginClientData::PluginState state) {
    plugin->metaData().state = state;
    metaDataCache_.at(path).state = state;
  };
  if (result == 0)
  {
    updateErrorMessage_(plugin, lastError_);
    setState(PluginClientData::OK);
    return 0;
  }
  setState(PluginClientData::LOADED_WITH_PROBLEMS);
  lastError_ = "ERROR: Plug-in returned bad value on StartUp(), stopping " + path + ".\n" + "\n";
  updateErrorMessage_(plugin, lastError_);
  removeFromPluginsByDrawOrder_(plugin);
  stopPlugin(plugin);
  if (UTILS::AbstractConsole* console = getConsole())
    console->addError("%s\n", lastError_.c_str());
  return handle->editableAtRuntime() ? 7 : -7;
}

void PluginServer::stopPlugin(PluginClientData* plugin)
{
  if (!plugin || !plugin->isStarted())
    return;
  networkHandlers_.erase(std::remove_if(networkHandlers_.begin(), networkHandlers_.end(),
                                        [plugin](const auto& handler) { return handler->plugin == plugin; }),
                         networkHandlers_.end());
  fileHandlers_.erase(std::remove_if(fileHandlers_.begin(), fileHandlers_.end(),
                                     [plugin](const auto& handler) { return handler->plugin == plugin; }),
                      fileHandlers_.end());
  if (!isListed(plugins_, plugin))
    return;
  mouseGrabbers_.erase(plugin);
  removeFromPluginsByDrawOrder_(plugin);
  try
  {
    dispatchToPlugin(plugin, PI_CLIENTFUNC_QUIT, nullptr);
  }
  catch (...)
  {
    reportCurrentException_(plugin, "during Quit() dispatch");
  }
  std::vector<FX::FXObject*>& objects = plugin->foxObjects();
  for (auto object = objects.rbegin(); object != objects.rend(); ++object)
  {
    objectFunctions_.erase(*object);
    objectSenders_.erase(*object);
    delete *object;
  }
  for (unsigned slot = 0; slot < TIMEOUT_SLOTS; ++slot)
  {
    if (timeouts_[slot] && timeouts_[slot]->plugin == plugin)
      removeTimeout_(firstTimerMessage_ + slot);
  }
  if (serviceManager_)
    serviceManager_->removePlugin(plugin);
  plugin->setStopped();
}

void PluginServer::unloadPlugin(PluginClientData* plugin, bool)
{
  if (!plugin)
    return;
  // Stopping forgets the record's handle; the library's clean-up still needs it, also after a stop long
  // before, which left the plug-in's call-backs and objects in its library.
  PluginHandle* handle = plugin->libraryHandle();
  stopPlugin(plugin);
  if (!isListed(plugins_, plugin))
    return;
  pluginsByName_.erase(plugin->metaData().name);
  mouseGrabbers_.erase(plugin);
  plugins_.erase(std::find(plugins_.begin(), plugins_.end(), plugin));
  // Calls still queued for the plug-in end with a null result, and the queue admits no more naming its record.
  threadCommands_->forgetPlugin(plugin);
  plugin->deleteAllGarbage();
  if (handle)
    releaseCheckedHandle_(handle, true);
  retirePlugin_(plugin);
}

void PluginServer::retirePlugin_(PluginClientData* plugin)
{
  retiredPlugins_.emplace_back(plugin);
}

PluginClientData::MetaData PluginServer::getMetaData(const std::string& path, bool crashSafety) const
{
  const std::string key = normalizeFilename_(path);
  const std::string title = fileTitle(key);
  if (getDisablePluginsFlag())
    return PluginClientData::MetaData(title, PluginClientData::DISABLED);
  std::string resolved = findFile_(key);
  if (resolved.empty())
    resolved = key;
  if (const auto cached = metaDataCache_.find(key); cached != metaDataCache_.end())
    return cached->second;
  auto cache = [&](const PluginClientData::MetaData& metaData) {
    metaDataCache_.insert_or_assign(key, metaData);
    return metaData;
  };
  if (PluginClientData* listed = getPluginByFilename(resolved))
    return cache(listed->metaData());
  PIServer::MinimalPluginServer::PluginLoadErrors& loadErrors = *pluginLoadErrors_();
  if (!loadErrors.isSafe(resolved))
    return PluginClientData::MetaData(title, PluginClientData::LOADED_WITH_PROBLEMS);

  PluginHandle* handle = nullptr;
  try
  {
    if (crashSafety)
      loadErrors.prepareForCriticalError(resolved, PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
    handle = dlopen_(resolved);
    if (crashSafety)
      loadErrors.markSafe(resolved);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during dlopen() on plug-in");
    handle = nullptr;
  }
  if (!handle)
    return cache(PluginClientData::MetaData(title, PluginClientData::FILE_NOT_FOUND));
  if (PluginClientData* owner = getPluginByHandle_(handle))
    return cache(owner->metaData());

  PluginClientData::MetaData metaData(title, PluginClientData::DATA_NOT_RETRIEVED);
  try
  {
    if (handle->isBadVersion(getConsole()))
    {
      metaData.state = PluginClientData::INVALID_VERSION;
      handle->XPI_CleanUpPlugin();
    }
    else if (handle->XPI_IsDebugMode() != 0)
    {
      metaData.state = PluginClientData::DEBUG_VERSION;
      handle->XPI_CleanUpPlugin();
    }
    else if (!handle->hasMinimumRequiredSymbols())
    {
      metaData.state = PluginClientData::MISSING_FUNCTIONS;
      handle->XPI_CleanUpPlugin();
    }
    else
    {
      if (crashSafety)
        loadErrors.prepareForCriticalError(resolved, PIServer::MinimalPluginServer::PluginLoadErrors::INITIALIZING);
      handle->XPI_InitializeFunctionMap(executeApiFunctor(), nullptr);
      metaData.state = PluginClientData::LOADED_WITH_PROBLEMS;
      try
      {
        metaData.retrieve(*handle);
        metaData.state = PluginClientData::OK;
        if (crashSafety)
          loadErrors.markSafe(resolved);
      }
      catch (...)
      {
        reportCurrentException_(nullptr, "during Meta Data retrieval");
      }
      cache(metaData);
      handle->XPI_CleanUpPlugin();
    }
    dlClose_(handle, false);
    return cache(metaData);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during coarse Meta Data retrieval");
  }
  metaData = PluginClientData::MetaData(title, PluginClientData::DISPATCH_ERROR);
  try
  {
    handle->XPI_CleanUpPlugin();
    dlClose_(handle, false);
  }
  catch (...)
  {
    reportCurrentException_(nullptr, "during error-cleanup close() execution");
  }
  return cache(metaData);
}

void PluginServer::createBadPCDVecEntry_(const std::string& path, PluginRegistrationStatus_t status)
{
  auto* plugin = new PluginClientData(path);
  plugin->metaData() = getMetaData(path, true);
  plugin->setApiVersion(isRightOptimization_(path, true));
  plugin->setRegistrationStatus(status);
  plugin->setErrorMessage(lastError_);
  listPlugin_(plugin);
  pluginsByName_[plugin->metaData().name] = plugin;
}

void PluginServer::listPlugin_(PluginClientData* plugin)
{
  plugins_.push_back(plugin);
  threadCommands_->admitPlugin(plugin);
}

void PluginServer::removeFromPluginsByDrawOrder_(const PluginClientData* plugin)
{
  for (auto entry = pluginsByDrawOrder_.begin(); entry != pluginsByDrawOrder_.end();)
    entry = entry->second == plugin ? pluginsByDrawOrder_.erase(entry) : std::next(entry);
}

void PluginServer::updateErrorMessage_(PluginClientData* plugin, const std::string& message)
{
  if (!getDisablePluginsFlag() && isListed(plugins_, plugin))
    plugin->setErrorMessage(message);
}
