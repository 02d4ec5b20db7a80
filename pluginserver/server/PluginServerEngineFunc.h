#pragma once

#include "pluginapi/PIBase.h"

namespace PIServer
{

class MinimalPluginServer;

/**
 * The host's function map handed to every legacy plug-in: forwards each call
 * to the plug-in server it targets. The target may be none, and the owner may
 * change it on the GUI thread while no plug-in runs.
 */
class PluginServerEngineFunc : public Functor__
{
public:
  /// A function map over the given server, or none.
  explicit PluginServerEngineFunc(MinimalPluginServer* target = nullptr);

  /// The same as Call.
  void* operator()(void* context, PIServerFunctions_t code, void* record) override;
  /// The target's answer to the call; null, doing nothing, when there is no target.
  void* Call(void* context, PIServerFunctions_t code, void* record) override;

  /// Points the function map at another server, or at none.
  void setTarget(MinimalPluginServer* target);
  /// The server the calls go to; null when none.
  MinimalPluginServer* target() const;

private:
  MinimalPluginServer* target_;
};

}
