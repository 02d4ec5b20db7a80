#pragma once

#include "pluginserver/server/PluginServer.h"

/**
 * The plug-in server's own call-back: new plug-in files are shown in the
 * modal "New Plug-ins Found" dialog over the owner window; failed files are
 * not shown. Without an owner window nothing is asked, and the files stay new
 * for the next start.
 */
class LegacyPluginManagerCallback : public PluginServer::PluginServerCallback
{
public:
  /// The call-back of the server, which outlives it.
  explicit LegacyPluginManagerCallback(PluginServer& server);

  /// Runs the new plug-ins dialog under the mouse cursor until the user ends it.
  void showNewPluginsDialog(const std::vector<std::string>& files, FX::FXWindow* parent) override;
  /// Shows nothing.
  void showFailedPluginsDialog(const std::vector<std::string>& files, FX::FXWindow* parent) override;

private:
  PluginServer& server_;
};
