/*
 * Swaps the client library's global binding for the lifetime of the object. The old binding is
 * saved before the new one is set, so nested instances must be destroyed in reverse order.
 */
#include "pluginserver/dispatch/test/DispatchingFunctionMap.h"

namespace PIServerTest
{

DispatchingFunctionMap::DispatchingFunctionMap(PIServer::Demarshall& dispatcher, PluginClientData& plugin)
  : dispatcher_(dispatcher), previousFunctionMap_(g_FunctionMap), previousThis_(g_This)
{
  PIBase::bindFunctionMap(this, &plugin);
}

DispatchingFunctionMap::~DispatchingFunctionMap()
{
  PIBase::bindFunctionMap(previousFunctionMap_, previousThis_);
}

void* DispatchingFunctionMap::operator()(void* context, PIServerFunctions_t code, void* record)
{
  return Call(context, code, record);
}

void* DispatchingFunctionMap::Call(void* context, PIServerFunctions_t code, void* record)
{
  bool handled = false;
  // The flag is dropped, so callers see null for an unhandled code.
  return dispatcher_.execute(static_cast<PluginClientData*>(context), code, record, &handled);
}

}
