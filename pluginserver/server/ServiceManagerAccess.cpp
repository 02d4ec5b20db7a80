/*
 * Turns a server pointer into a pointer to its service registry, passing null through.
 */
#include "pluginserver/server/ServiceManagerAccess.h"
#include "pluginserver/server/PluginServer.h"

namespace PIServer
{

ServiceManager* serviceManagerOf(PluginServer* server)
{
  return server != nullptr ? &server->serviceManager() : nullptr;
}

}
