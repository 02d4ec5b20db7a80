#pragma once

#include "pluginserver/dataapi/PluginEventAnnouncer.h"

class PluginServer;

namespace Orvane::Plugin {

/// What the data services announce and ask of the plug-ins, sent through the application's plug-in server.
class PluginServerAnnouncer : public PIServer::PluginEventAnnouncer
{
public:
  explicit PluginServerAnnouncer(PluginServer& server) : server_(server) {}

  int listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) override;
  UTILS::AbstractConsole* console() const override;
  std::string handlerDescription(const std::string& location, const PluginClientData* plugin) const override;
  PluginClientData* dataForExtension(const std::string& suffix) const override;
  void openLocation(PluginClientData* plugin, const std::string& location) override;
  void fireLoadFilePending() override;

private:
  PluginServer& server_;
};

}
