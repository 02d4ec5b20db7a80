#pragma once

// The host's real scenario data of PluginDataHost.h with the plug-in contexts of the host's
// plug-in server: its dispatcher server also serves the this-pointer override stack, so code that
// pushes a plug-in's context around its calls makes them as that plug-in; and the named actions of
// the common services, recorded. Header-only; the program links pluginServerDataApi and
// pluginServerDispatchTesting.

#include <map>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The dispatching server that answers the override stack's get (0), push (1) and pop (2) itself.
class ContextStackPluginServer : public PIServerTest::DispatchingPluginServer
{
public:
  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override
  {
    if (code != PI_SERVERFUNC_ENGINE_THISPOINTER || !record)
      return DispatchingPluginServer::handlePluginFunction(plugin, code, record);
    auto* request = static_cast<PI_DATA_CATCHALL*>(record);
    const int selector = request->ints.empty() ? -1 : request->ints[0];
    if (selector == 0 && !request->pointers.empty())
      request->pointers[0] = getOverriddenThisPointer();
    else if (selector == 1 && request->ints.size() > 1 && !request->pointers.empty())
      request->ints[1] = pushOverrideThisPointer(request->pointers[0]);
    else if (selector == 2 && request->ints.size() > 1)
      request->ints[1] = popOverrideThisPointer();
    return nullptr;
  }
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
using PluginContextHost = PluginDataHostOver<ContextStackPluginServer>;

}
