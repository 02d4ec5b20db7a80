#include "pluginserver/server/PluginServerEngineFunc.h"

#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServer
{

PluginServerEngineFunc::PluginServerEngineFunc(MinimalPluginServer* target)
  : target_(target)
{
}

void* PluginServerEngineFunc::operator()(void* context, PIServerFunctions_t code, void* record)
{
  return Call(context, code, record);
}

void* PluginServerEngineFunc::Call(void* context, PIServerFunctions_t code, void* record)
{
  // Exceptions are the server's business: its respondToPlugin catches them.
  return target_ ? target_->respondToPlugin(context, code, record) : nullptr;
}

void PluginServerEngineFunc::setTarget(MinimalPluginServer* target)
{
  target_ = target;
}

MinimalPluginServer* PluginServerEngineFunc::target() const
{
  return target_;
}

}
