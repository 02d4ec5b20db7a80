#pragma once

// The host's real scenario data of PluginDataHost.h with the plug-in contexts and the named services
// of the host's plug-in server: its dispatcher server also serves the this-pointer override stack, so
// code that pushes a plug-in's context around its calls makes them as that plug-in, and binds clients
// to named services such as the signal service; and the named actions of the common services,
// recorded. Header-only; the program links pluginServerDataApi and
// pluginServerDispatchTesting.

#include <map>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/SignalManager.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The dispatching server that answers, as the host's plug-in server does, the override stack's get
/// (0), push (1) and pop (2), and the named services' bind (0), unbind (1), register (2) and
/// unregister (3) over its registry, which offers the signal service.
class ContextAndServicesPluginServer : public PIServerTest::DispatchingPluginServer
{
public:
  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override
  {
    auto* request = static_cast<PI_DATA_CATCHALL*>(record);
    const bool served = code == PI_SERVERFUNC_ENGINE_THISPOINTER || code == PI_SERVERFUNC_COMMON_SERVICES;
    if (!served || !request || request->ints.empty())
      return DispatchingPluginServer::handlePluginFunction(plugin, code, record);
    if (code == PI_SERVERFUNC_ENGINE_THISPOINTER)
      serveOverrideStack_(*request);
    else
      serveServices_(plugin, *request);
    return nullptr;
  }

  PIServer::ServiceManager services;

private:
  void serveOverrideStack_(PI_DATA_CATCHALL& request)
  {
    const int selector = request.ints[0];
    if (selector == 0 && !request.pointers.empty())
      request.pointers[0] = getOverriddenThisPointer();
    else if (selector == 1 && request.ints.size() > 1 && !request.pointers.empty())
      request.ints[1] = pushOverrideThisPointer(request.pointers[0]);
    else if (selector == 2 && request.ints.size() > 1)
      request.ints[1] = popOverrideThisPointer();
  }

  void serveServices_(PluginClientData* plugin, PI_DATA_CATCHALL& request)
  {
    if (request.ints.size() < 2 || request.pointers.empty() || !request.pointers[0])
      return;
    const int selector = request.ints[0];
    void* pointer = request.pointers[0];
    const bool named = !request.strings.empty();
    if (selector == 0 && named)
      request.ints[1] = services.bindToService(plugin, request.strings[0], static_cast<ZADezuri::ServiceClient*>(pointer));
    else if (selector == 1 && named)
      request.ints[1] = services.unbindClient(request.strings[0], static_cast<ZADezuri::ServiceClient*>(pointer));
    else if (selector == 2)
      request.ints[1] = services.registerService(static_cast<ZADezuri::Service*>(pointer), plugin);
    else if (selector == 3)
      request.ints[1] = services.unregisterService(static_cast<ZADezuri::Service*>(pointer));
  }

  PIServer::SignalManager signals_{services};
};

/// The host's named actions: the names that exist with the call-backs that plug-ins made them with,
/// and the ones executed in order.
class RecordingActions : public PIServer::NullZaDezuri
{
public:
  int createAction(PluginClientData*, const std::string&, const std::string& name, FunctorTwoParams__* callback) override
  {
    names.insert(name);
    callbacks[name] = callback;
    return 0;
  }
  bool doesActionExist(const std::string& name) override { return names.count(name) != 0; }
  int executeAction(const std::string& name) override
  {
    executed.push_back(name);
    return 0;
  }

  std::set<std::string> names;
  std::map<std::string, FunctorTwoParams__*> callbacks;
  std::vector<std::string> executed;
};

/// The host's real scenario data of PluginDataHost.h with the override stack served.
using PluginContextHost = PluginDataHostOver<ContextAndServicesPluginServer>;

}
