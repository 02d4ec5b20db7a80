/*
 * Lets the user decide about new plug-in files in a modal dialog that lives only for one call; its
 * rows must be filled before its window is created and run.
 */
#include "pluginserver/fox/LegacyPluginManagerCallback.h"

#include "pluginserver/fox/PSNewPluginsDialog.h"

LegacyPluginManagerCallback::LegacyPluginManagerCallback(PluginServer& server) : server_(server)
{
}

void LegacyPluginManagerCallback::showNewPluginsDialog(const std::vector<std::string>& files, FX::FXWindow* parent)
{
  if (!parent || files.empty())
    return;
  PSNewPluginsDialog dialog(&server_, parent);
  dialog.initialize(files);
  dialog.create();
  dialog.execute(FX::PLACEMENT_CURSOR);
}

void LegacyPluginManagerCallback::showFailedPluginsDialog(const std::vector<std::string>&, FX::FXWindow*)
{
}
