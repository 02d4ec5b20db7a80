/*
 * Routes client library calls through a server that asks the dispatcher first and the core second.
 * The previous binding is saved on construction, but the new one starts only with serve.
 */
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"

#include "pluginapi/PIBase.h"

namespace PIServerTest
{

DispatchingPluginServer::DispatchingPluginServer()
  : MinimalPluginServer(ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>()),
    previousFunctionMap_(g_FunctionMap),
    previousThis_(g_This)
{
}

DispatchingPluginServer::~DispatchingPluginServer()
{
  PIBase::bindFunctionMap(previousFunctionMap_, previousThis_);
}

void DispatchingPluginServer::serve(PIServer::PluginApi& api, PluginClientData& plugin)
{
  // Built before the binding, so the first bound call already finds a dispatcher.
  dispatcher_ = std::make_unique<PIServer::Demarshall>(&api);
  PIBase::bindFunctionMap(executeApiFunctor(), &plugin);
}

void* DispatchingPluginServer::handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record)
{
  bool handled = false;
  void* answer = dispatcher_ ? dispatcher_->execute(plugin, code, record, &handled) : nullptr;
  // Decided by the flag, not the answer, because a handled call may rightly return null.
  return handled ? answer : MinimalPluginServer::handlePluginFunction(plugin, code, record);
}

const std::string& DispatchingPluginServer::overridePluginName() const
{
  return overridePluginName_;
}

void DispatchingPluginServer::setOverridePluginName(const std::string& name)
{
  overridePluginName_ = name;
}

}
