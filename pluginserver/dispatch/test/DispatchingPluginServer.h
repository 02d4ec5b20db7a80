#pragma once

#include <memory>
#include <string>
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/PluginServerLink.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServerTest
{

/**
 * The plug-in server core with the dispatcher in front of its handler map,
 * as the host's Qt plug-in server puts it: every call that reaches
 * handlePluginFunction goes to the dispatcher's execute first and only the
 * codes it does not handle (the older map's codes, such as the override stack
 * query that precedes every client call) go on to the core, which answers
 * null. It keeps the override plug-in name of the API context. Serving binds
 * this copy of the client library to the server's own function map with the
 * plug-in as its context; destroying the server restores the previous binding.
 */
class DispatchingPluginServer : public PIServer::MinimalPluginServer, public PIServer::PluginServerLink
{
public:
  DispatchingPluginServer();
  ~DispatchingPluginServer() override;

  /// Builds the dispatcher over the API and makes the plug-in the caller of the client library's calls.
  void serve(PIServer::PluginApi& api, PluginClientData& plugin);

  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record) override;

  const std::string& overridePluginName() const override;
  void setOverridePluginName(const std::string& name) override;

private:
  std::unique_ptr<PIServer::Demarshall> dispatcher_;
  std::string overridePluginName_;
  Functor__* previousFunctionMap_;
  void* previousThis_;
};

}
