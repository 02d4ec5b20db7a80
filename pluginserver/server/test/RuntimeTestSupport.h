#pragma once

#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>
#include "pluginserver/server/PluginServer.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "pluginserver/server/test/fixtures/RecordingFixtureState.h"

namespace PIServerTest
{

/// A plug-in server without toolkit windows whose protected operations the tests use.
class TestPluginServer : public PluginServer
{
public:
  explicit TestPluginServer(ZADezuri::PIApplicationHost_t host = ZADezuri::PI_APPLICATIONHOST_ORVANE10,
                            FX::FXMainWindow* mainWindow = nullptr, const std::string& sessionList = std::string())
    : PluginServer(host, nullptr, 0, 100, mainWindow, 0, nullptr, sessionList)
  {
  }

  using PluginServer::addFileHandler_;
  using PluginServer::addNetworkHandler_;
  using PluginServer::addTimeout_;
  using PluginServer::alertUserToFaultyPlugin_;
  using PluginServer::createBadPCDVecEntry_;
  using PluginServer::disable_;
  using PluginServer::doesNamedPluginExist_;
  using PluginServer::findFile_;
  using PluginServer::geoFilterFilename_;
  using PluginServer::geoFilterManager_;
  using PluginServer::getAvailableTimeout_;
  using PluginServer::getBadThreadPlugins_;
  using PluginServer::hostApplicationName_;
  using PluginServer::loadRegistryPlugin_;
  using PluginServer::mapFunctionHandler_;
  using PluginServer::mouseGrabbers_;
  using PluginServer::notifyUserNewPlugins_;
  using PluginServer::objectFunctions_;
  using PluginServer::objectSenders_;
  using PluginServer::pluginLoadErrors_;
  using PluginServer::pluginsByDrawOrder_;
  using PluginServer::queuedCallCount_;
  using PluginServer::removeTimeout_;
  using PluginServer::setThreadCallTimeLimit_;
  using PluginServer::settings_;
  using PluginServer::threadQueuePluginFunction_;

  /// Lists a record made by the test; the server owns it from now on.
  void addPlugin(PluginClientData* plugin)
  {
    listPlugin_(plugin);
    pluginsByName_[plugin->metaData().name] = plugin;
  }

  /// Files shown to the user by the faulty-plug-in alert.
  std::vector<std::string> faultyAlerts;
  /// Whether the user reads the faulty-plug-in alert, rather than the end of the program closing it.
  bool alertRead = true;
  /// Every message box shown: its title and text.
  std::vector<std::pair<std::string, std::string>> boxes;
  /// What the user answers to questions.
  bool answer = true;

protected:
  bool alertUserToFaultyPlugin_(const std::string& path) override
  {
    faultyAlerts.push_back(path);
    return alertRead;
  }
  bool showMessageBox_(MessageBoxKind, const std::string& title, const std::string& text) override
  {
    boxes.emplace_back(title, text);
    return answer;
  }
};

/// The state of the recording fixture at the path, which must be loaded.
inline RecordingFixtureState& fixtureState(const char* path)
{
  void* library = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
  auto accessor = reinterpret_cast<RecordingFixtureStateFunction>(dlsym(library, "recordingFixtureState"));
  dlclose(library);
  return *accessor();
}

/// A call-back for the new plug-ins dialog that records what it was shown.
class RecordingCallback : public PluginServer::PluginServerCallback
{
public:
  void showNewPluginsDialog(const std::vector<std::string>& files, FX::FXWindow*) override { shown.push_back(files); }
  void showFailedPluginsDialog(const std::vector<std::string>&, FX::FXWindow*) override {}
  std::vector<std::vector<std::string>> shown;
};

/// A console for the server whose entries the test reads.
inline std::shared_ptr<std::vector<ConsoleEntry>> attachConsole(PIServer::MinimalPluginServer& server)
{
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  server.setConsole(new RecordingConsole(entries));
  return entries;
}

}
