// A small host for the tests of the Python modules: the plug-in server's dispatcher in front of the
// data API over a memory store, answering host-application and plotting calls, and the Qt host's
// plug-in registry in a settings file of a scratch folder, in a library that a python3 process loads
// with global symbols, as a host that runs Python is loaded. It exports XPI_GetFunctionMap, through
// which the modules bind at import, and the few calls below, through which the tests drive the host
// with ctypes.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include "pluginapi/PIBase.h"
#include "pluginapi/ZADezuriServices.h"
#include "testing/HostApplicationCalls.h"
#include "testing/PlottingCalls.h"
#include "testing/PluginContextHost.h"
#include "testing/PluginRegistryHost.h"

namespace
{

/// The host and the plug-ins whose contexts the tests push.
struct PythonTestHost
{
  PythonTestHost()
  {
    data.context.setZaDezuri(actions);
    data.context.setPiGui(registry.gui);
    data.context.setPiOrvane(application);
    data.context.setPiLintra(plotting);
  }

  // The registry outlives the data host, whose context holds the services that use it.
  kelTest::SettingsRegistry registry;
  kelTest::PluginContextHost data;
  std::shared_ptr<kelTest::RecordingActions> actions = std::make_shared<kelTest::RecordingActions>();
  std::shared_ptr<kelTest::HostApplicationCalls> application = std::make_shared<kelTest::HostApplicationCalls>();
  std::shared_ptr<kelTest::PlottingCalls> plotting = std::make_shared<kelTest::PlottingCalls>();
  PluginClientData pluginA{"pluginA.so"};
  PluginClientData pluginB{"pluginB.so"};
  /// The service that plug-in B offers while a test has it online.
  std::unique_ptr<ZADezuri::BasicService> offered;
};

std::unique_ptr<PythonTestHost> g_host;

/// The plug-in of a context number: 1 for A, 2 for B; null for any other.
PluginClientData* pluginOf(int context)
{
  if (!g_host)
    return nullptr;
  if (context == 1)
    return &g_host->pluginA;
  if (context == 2)
    return &g_host->pluginB;
  return nullptr;
}

}

extern "C"
{

/// Starts the host, with the context of plug-in A pushed as a host does before it runs Python; 0 when started.
__attribute__((visibility("default"))) int orvanePythonTestHostStart()
{
  if (g_host)
    return 1;
  g_host = std::make_unique<PythonTestHost>();
  // Ended at exit before the Qt data that its registry's first use set up, which exit ends in the
  // reverse order of their making.
  std::atexit([] { g_host.reset(); });
  return PIBase::pushOverrideThisPointer(&g_host->pluginA);
}

/// Pushes the context of plug-in 1 (A) or 2 (B) on the host's override stack; 0 when pushed.
__attribute__((visibility("default"))) int orvanePythonTestHostPushContext(int context)
{
  PluginClientData* plugin = pluginOf(context);
  return plugin ? PIBase::pushOverrideThisPointer(plugin) : 1;
}

/// Pops the top of the host's override stack; 0 when one was removed.
__attribute__((visibility("default"))) int orvanePythonTestHostPopContext()
{
  return PIBase::popOverrideThisPointer();
}

/// Makes the named action exist in the host.
__attribute__((visibility("default"))) void orvanePythonTestHostAddAction(const char* name)
{
  g_host->actions->names.insert(name);
}

/// Calls the named action's call-back, as the host does when the action is triggered; its result, -1
/// when no plug-in made the action, or -2 when the call-back failed.
__attribute__((visibility("default"))) long orvanePythonTestHostTriggerAction(const char* name)
{
  const auto callback = g_host->actions->callbacks.find(name);
  if (callback == g_host->actions->callbacks.end())
    return -1;
  try
  {
    return (*callback->second)(nullptr, nullptr);
  }
  catch (const std::exception&)
  {
    return -2;
  }
}

/// How many times the host executed the named action.
__attribute__((visibility("default"))) int orvanePythonTestHostActionRuns(const char* name)
{
  return static_cast<int>(std::count(g_host->actions->executed.begin(), g_host->actions->executed.end(), name));
}

/// The context on top of the host's override stack: 1 for A, 2 for B, 0 for none, -1 for another.
__attribute__((visibility("default"))) int orvanePythonTestHostCurrentContext()
{
  void* top = PIBase::getOverriddenThisPointer();
  if (!top)
    return 0;
  for (int context = 1; context <= 2; ++context)
    if (top == pluginOf(context))
      return context;
  return -1;
}

/// Plug-in B offers the named service, without an interface, or withdraws it when online is 0; the
/// service's clients are told of either. 0 when done, 1 when the service is already in that state.
__attribute__((visibility("default"))) int orvanePythonTestHostOfferService(const char* name, int online)
{
  PIServer::ServiceManager& services = g_host->data.dispatcher.services;
  if (!online)
  {
    if (!g_host->offered || services.unregisterService(g_host->offered.get()) != 0)
      return 1;
    g_host->offered.reset();
    return 0;
  }
  if (g_host->offered)
    return 1;
  g_host->offered = std::make_unique<ZADezuri::BasicService>(name, nullptr);
  return services.registerService(g_host->offered.get(), &g_host->pluginB);
}

/// What the host's last stream-reading call read; its length goes to `length`.
__attribute__((visibility("default"))) const char* orvanePythonTestHostLastRead(size_t* length)
{
  *length = g_host->application->lastRead.size();
  return g_host->application->lastRead.data();
}

}
