#include "pluginserver/server/PluginServer.h"

#include <memory>

#include "utils/geofilters/GeoFilterManager.h"
#include "pluginserver/fox/PluginManager.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/GeoFilterAdapter.h"
#include "pluginserver/server/NetworkTypeHandler.h"
#include "pluginserver/server/PluginHandleFactory.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/SignalManager.h"
#include "core/text/StringUtils.h"
#include "utils/system/Win7TaskbarProgress.h"

// The cross-thread wake-up is the one message the server maps itself.
FXDEFMAP(PluginServer) PluginServerMap[] = {
  FXMAPFUNC(FX::SEL_IO_READ, PluginServer::ID_THREAD_SIGNAL, PluginServer::onCmdThreadSignal),
};

FXIMPLEMENT(PluginServer, FX::FXObject, PluginServerMap, ARRAYNUMBER(PluginServerMap))

const char* const PluginServer::LOAD_ERROR_NONE =
  "No errors detected.\n\nIf plug-in did not load, this might be due to plug-in errors.  Check the console for "
  "possible messages.";

namespace
{
/// Set by the first initialize of the process.
bool s_InitCalled = false;
}

PluginServer::PluginServer()
  : MinimalPluginServer(ZADezuri::PI_APPLICATIONHOST_UNKNOWN, std::vector<std::string>()),
    lastError_(LOAD_ERROR_NONE)
{
}

PluginServer::PluginServer(ZADezuri::PIApplicationHost_t host, FX::FXObject* target, FX::FXuint objectMessage,
                           FX::FXuint firstTimerMessage, FX::FXMainWindow* mainWindow, int argc, char** argv,
                           const std::string& sessionList)
  : MinimalPluginServer(host, argc, argv, sessionList),
    target_(target),
    objectMessage_(objectMessage),
    firstTimerMessage_(firstTimerMessage),
    mainWindow_(mainWindow),
    lastError_(LOAD_ERROR_NONE),
    taskbarProgress_(std::make_unique<UTILS::Win7TaskbarProgress>()),
    serviceManager_(std::make_unique<PIServer::ServiceManager>())
{
  signalManager_ = std::make_unique<PIServer::SignalManager>(*serviceManager_);
  if (FX::FXApp* application = application_())
  {
    threadSignal_ = std::make_unique<FX::FXGUISignal>(application, this, ID_THREAD_SIGNAL, nullptr);
    threadCommands_->setWakeUp([signal = threadSignal_.get()] { signal->signal(); });
  }
  initFoxLayer_();
  initMessageMap_();
}

PluginServer::~PluginServer()
{
  // Threads still waiting for their calls wake with a null result.
  threadCommands_->finishAll();
  unloadAllPlugins(true);
  releaseGeoFilters_();
  releaseFoxLayer_();
  threadCommands_->setWakeUp(nullptr);
  threadSignal_.reset();
  fileHandlers_.clear();
  networkHandlers_.clear();
  signalManager_.reset();
  serviceManager_.reset();
  taskbarProgress_.reset();
}

FX::FXApp* PluginServer::application_() const
{
  return mainWindow_ ? mainWindow_->getApp() : nullptr;
}

void PluginServer::initialize(bool disable, FX::FXWindow* parent)
{
  if (s_InitCalled)
    return;
  s_InitCalled = true;
  if (disable)
  {
    disable_();
    functionHandlers_.clear();
    return;
  }
  const std::string faulty = pluginLoadErrors_()->lastFaultyPlugin();
  if (!faulty.empty())
  {
    // A box that the end of the program closed was not read: the record stays for the next run, and no plug-in
    // is loaded for a start that goes no further.
    if (!alertUserToFaultyPlugin_(faulty))
      return;
    pluginLoadErrors_()->clearPersistentFaultyPlugin();
  }
  std::map<std::string, PluginRegistrationStatus_t> registered;
  loadRegistryPlugins_(registered);
  if (getDefaultAction() == PLUGIN_ACTION_FORBID_DISCOVERY)
    return;

  const std::string directory = getPluginDirectory();
  FX::FXString* names = nullptr;
  const FX::FXint count =
    FX::FXDir::listFiles(names, directory.c_str(), rawFileExtensions().c_str(),
                         FX::FXDir::NoDirs | FX::FXDir::CaseFold | FX::FXDir::HiddenFiles);
  const std::unique_ptr<FX::FXString[]> listed(names);
  std::vector<std::string> newPlugins;
  for (FX::FXint i = 0; i < count; ++i)
  {
    const std::string name(names[i].text(), static_cast<size_t>(names[i].length()));
    const std::string lower = kelCore::lowerCase(name);
    if (lower.rfind("msvc", 0) == 0 || lower.rfind("vcruntime", 0) == 0)
      continue;
    const auto status = registered.find(name);
    if (status != registered.end() && status->second != PLUGIN_STATUS_NONE &&
        status->second != PLUGIN_STATUS_IGNORE_SESSION)
      continue;
    const std::string path = directory + "/" + name;
    if (isRightOptimization_(path, false) != 0)
      newPlugins.push_back(path);
  }
  if (!newPlugins.empty())
    notifyUserNewPlugins_(newPlugins, parent ? parent : mainWindow_);
}

void PluginServer::unloadAllPlugins(bool flag)
{
  if (getDisablePluginsFlag())
    return;
  const std::vector<PluginClientData*> plugins = plugins_;
  for (PluginClientData* plugin : plugins)
    unloadPlugin(plugin, flag);
  plugins_.clear();
  mouseGrabbers_.clear();
  pluginsByName_.clear();
  for (unsigned slot = 0; slot < TIMEOUT_SLOTS; ++slot)
  {
    if (timeouts_[slot])
      removeTimeout_(firstTimerMessage_ + slot);
  }
}

void PluginServer::setCallback(std::shared_ptr<PluginServerCallback> callback)
{
  callback_ = std::move(callback);
}

UTILS::Win7TaskbarProgress* PluginServer::taskbarProgress() const
{
  return taskbarProgress_.get();
}

FX::FXWindow* PluginServer::createIfNeeded_(FX::FXWindow* window) const
{
  if (window && !window->id() && window->getParent() && window->getParent()->id())
  {
    window->create();
    window->getParent()->recalc();
  }
  return window;
}

bool PluginServer::isSubClassOf(const FX::FXObject* object, const char* className)
{
  if (!object)
    return false;
  for (const FX::FXMetaClass* meta = object->getMetaClass(); meta; meta = meta->getBaseClass())
  {
    if (std::string(meta->getClassName()) == className)
      return true;
  }
  return false;
}

std::string PluginServer::getExecutableDirectory(const std::string& argv0)
{
  FX::FXString directory = FX::FXPath::directory(argv0.c_str());
  if (!directory.empty())
    directory = FX::FXPath::absolute(directory);
  else
  {
    directory = FX::FXPath::directory(FX::FXPath::search(FX::FXSystem::getExecPath(), argv0.c_str()));
    if (directory.empty())
      directory = FX::FXSystem::getCurrentDirectory();
  }
  std::string result(directory.text(), static_cast<size_t>(directory.length()));
  if (result.size() >= 3 && (result.compare(result.size() - 2, 2, "/.") == 0 ||
                             result.compare(result.size() - 2, 2, "\\.") == 0))
    result.erase(result.size() - 2);
  return result;
}
