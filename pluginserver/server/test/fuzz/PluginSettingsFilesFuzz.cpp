// Feeds arbitrary bytes to the plug-in server's two settings files, the crash
// record and the plug-in registry, and reads them back as a starting server
// does. The files lie in a scratch home of the fuzzer's own.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include "pluginserver/server/MinimalPluginServer.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/ServerSettings.h"

namespace
{

char home[] = "/tmp/PluginSettingsFilesFuzz.XXXXXX";

/// A server that reads the files of the scratch home.
class ReadingServer : public PIServer::MinimalPluginServer
{
public:
  ReadingServer() : MinimalPluginServer(ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>()) {}

  /// Asks everything the start-up asks of the two files.
  void readBack()
  {
    std::map<std::string, PluginRegistrationStatus_t> registered;
    settings_()->getRegisteredPlugins(registered);
    for (const auto& entry : registered)
      pluginLoadErrors_()->isSafe(entry.first);
    pluginLoadErrors_()->isSafe(pluginLoadErrors_()->lastFaultyPlugin());
    getDefaultAction();
    restoreFaultyPlugin();
    pluginLoadErrors_()->markSafe("/p/a.so");
  }
};

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  if (!mkdtemp(home))
    std::abort();
  setenv("ORVANE_HOME", home, 1);
  std::atexit([] {
    unlink((std::string(home) + "/faultyPlugins.orvane10.ini").c_str());
    unlink((std::string(home) + "/plugins.orvane10.ini").c_str());
    rmdir(home);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first half is the crash record, the whole input the registry.
  std::ofstream(std::string(home) + "/faultyPlugins.orvane10.ini", std::ios::binary | std::ios::trunc)
    << text.substr(0, size / 2);
  std::ofstream(std::string(home) + "/plugins.orvane10.ini", std::ios::binary | std::ios::trunc) << text;
  ReadingServer server;
  server.readBack();
  return 0;
}
