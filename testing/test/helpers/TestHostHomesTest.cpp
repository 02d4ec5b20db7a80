#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/ZADezuriApplication.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "testing/EnvironmentGuard.h"
#include "testing/LiveLoggingHost.h"
#include "testing/PluginContextHost.h"
#include "testing/PluginDataHost.h"
#include "testing/PluginRegistryHost.h"

namespace
{

/// Where the plug-in server of a host found its home while the host lived, and whether its registry was there.
struct HostedRegistry
{
  std::string home;
  bool written = false;
};

template <typename Host, typename... Arguments>
HostedRegistry registryWhileHosting(const Arguments&... arguments)
{
  const Host host(arguments...);
  return {PIServer::MinimalPluginServer::getPluginIniDirectory(),
    std::filesystem::exists(PIServer::MinimalPluginServer::defaultRegistryFilename(ZADezuri::PI_APPLICATIONHOST_ORVANE10))};
}

// A test program runs without ORVANE_HOME, where the plug-in server would write its registry into the file system's
// root, shared by every test program that runs at the time. Each host that makes a plug-in server gives it a scratch
// home of its own, which goes with the host and gives the variable back.
TEST(TestHostHomesTest, EveryHostOfAPluginServerWritesTheRegistryIntoAScratchHomeThatGoesWithIt)
{
  kelTest::EnvironmentGuard environment;
  environment.unset("ORVANE_HOME");
  const std::vector<std::pair<std::string, std::function<HostedRegistry()>>> hosts = {
    {"PluginDataHost", registryWhileHosting<kelTest::PluginDataHost>},
    {"PluginContextHost", registryWhileHosting<kelTest::PluginContextHost>},
    {"LiveLoggingHost", registryWhileHosting<kelTest::LiveLoggingHost>},
    {"PluginRegistryHost", [] { return registryWhileHosting<kelTest::PluginRegistryHost>(std::string("plugin")); }},
  };
  for (const auto& [name, hosting] : hosts)
  {
    SCOPED_TRACE(name);
    const HostedRegistry registry = hosting();
    EXPECT_FALSE(registry.home.empty()) << "the host had a home";
    EXPECT_TRUE(registry.written) << "the registry was written in it";
    EXPECT_FALSE(std::filesystem::exists(registry.home)) << "the home went with the host";
    EXPECT_EQ(nullptr, std::getenv("ORVANE_HOME"));
  }
}

}
