#pragma once

#include "pluginapi/PIBase.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/test/TestPluginClient.h"

namespace PIServerTest
{

/**
 * The function map of a host made of the dispatcher alone: binds this copy
 * of the client library to it with the plug-in as its context, hands every
 * request to the dispatcher's execute and answers null for the codes that the
 * dispatcher does not handle (the older map's codes, such as the override
 * stack query that precedes every client call). Destroying it restores the
 * previous binding.
 */
class DispatchingFunctionMap : public Functor__
{
public:
  DispatchingFunctionMap(PIServer::Demarshall& dispatcher, PluginClientData& plugin);
  ~DispatchingFunctionMap() override;
  DispatchingFunctionMap(const DispatchingFunctionMap&) = delete;
  DispatchingFunctionMap& operator=(const DispatchingFunctionMap&) = delete;

  void* operator()(void* context, PIServerFunctions_t code, void* record) override;
  void* Call(void* context, PIServerFunctions_t code, void* record) override;

private:
  PIServer::Demarshall& dispatcher_;
  Functor__* previousFunctionMap_;
  void* previousThis_;
};

}
