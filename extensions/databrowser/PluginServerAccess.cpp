/*
 * Asks the provider for its plug-in server on each call and returns a borrowed pointer, without
 * caching anything.
 */
#include "pluginserver/server/PluginServer.h"
#include "extensions/databrowser/PluginServerAccess.h"
#include "pluginapi/ServiceProvider.h"

namespace Orvane::DataBrowser
{

PIServer::ServiceManager* serviceManagerOf(const Orvane::Extensions::ServiceProvider& provider)
{
  PluginServer* server = provider.pluginServer();
  return server != nullptr ? &server->serviceManager() : nullptr;
}

}
