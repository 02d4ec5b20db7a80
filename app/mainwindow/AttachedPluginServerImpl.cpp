#include "app/mainwindow/AttachedPluginServerImpl.h"

#include "pluginserver/server/PluginServer.h"

namespace Orvane { namespace Gui {

AttachedPluginServerImpl::AttachedPluginServerImpl(PluginServer& server, FX::FXApp* foxApplication)
  : server_(server),
    foxApplication_(foxApplication)
{
}

void AttachedPluginServerImpl::doCallbacks()
{
  server_.doCallbacks();
}

void AttachedPluginServerImpl::writeFoxRegistry()
{
  if (foxApplication_)
    foxApplication_->reg().write();
}

void AttachedPluginServerImpl::unloadAllPlugins()
{
  server_.unloadAllPlugins(true);
}

} }
