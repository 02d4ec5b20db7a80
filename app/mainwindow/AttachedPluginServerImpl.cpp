#include "app/mainwindow/AttachedPluginServerImpl.h"

#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/PluginServer.h"

namespace Orvane { namespace Gui {

AttachedPluginServerImpl::AttachedPluginServerImpl(PluginServer& server, FX::FXApp* foxApplication)
  : server_(server),
    foxApplication_(foxApplication)
{
}

PluginServer* AttachedPluginServerImpl::server()
{
  return &server_;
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

PluginClientData* AttachedPluginServerImpl::pluginForSuffix(const QString& suffix) const
{
  // The handlers' patterns name files: a name that is only the dot and the suffix matches "*.<suffix>".
  const FileTypeHandler* handler = server_.getFileLoader("." + suffix.toStdString());
  return handler ? handler->plugin : nullptr;
}

void AttachedPluginServerImpl::openFile(PluginClientData* plugin, const QString& path)
{
  server_.openLocation(plugin, path.toStdString(), 0, DOVeri::PINetworkProtocol_t(0));
}

void AttachedPluginServerImpl::unloadAllPlugins()
{
  server_.unloadAllPlugins(true);
}

} }
