/*
 * Passes requests on to the application's plug-in server, bridging the places where the two
 * interfaces differ with fixed arguments, a short-lived query object or a downcast. The server is
 * held by reference, so it must outlive this object.
 */
#include "app/adapter/PluginServerAnnouncer.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/PluginServer.h"

namespace Orvane::Plugin {

// The answer is 0 for every plug-in and event; nothing from the server's call feeds into it.
int PluginServerAnnouncer::listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data)
{
  server_.listenToEvents(plugin, event, data);
  return 0;
}

UTILS::AbstractConsole* PluginServerAnnouncer::console() const
{
  return server_.getConsole();
}

std::string PluginServerAnnouncer::handlerDescription(const std::string& location, const PluginClientData* plugin) const
{
  return server_.getHandlerDescription(location, plugin);
}

PluginClientData* PluginServerAnnouncer::dataForExtension(const std::string& suffix) const
{
  return PIServer::FileExtensionQuery(&server_).dataForExtension(suffix);
}

void PluginServerAnnouncer::openLocation(PluginClientData* plugin, const std::string& location)
{
  server_.openLocation(plugin, location, 0, DOVeri::PINetworkProtocol_t(0));
}

// With another kind of server the cast gives null and the call does nothing.
void PluginServerAnnouncer::fireLoadFilePending()
{
  // Only the Qt plug-in server has listeners for the pending load.
  if (auto* qtServer = dynamic_cast<PIServer::PluginServerQt*>(&server_))
    qtServer->fireLoadFilePending();
}

}
