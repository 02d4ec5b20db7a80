#pragma once

#include "pluginapi/PIServerFunctions.h"

namespace PIServer
{

/**
 * The core of a plug-in server as the host's function map sees it: the
 * boundary through which every call of a legacy plug-in enters the host.
 */
class MinimalPluginServer
{
public:
  virtual ~MinimalPluginServer() = default;

  /// Handles one call of the plug-in with the given context and returns its pointer-sized result; catches every exception of the call.
  virtual void* respondToPlugin(void* context, PIServerFunctions_t code, void* record) = 0;
};

}
