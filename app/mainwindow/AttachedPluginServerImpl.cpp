/*
 * Carries the main window's requests to the application's plug-in server, so that the window can
 * work with the abstract interface alone. Strings are converted between Qt and the standard
 * library where the server needs it, and suffix questions go to the server's file helpers. Neither
 * the server nor the FOX application is owned, so both must outlive this object.
 */
#include "app/mainwindow/AttachedPluginServerImpl.h"

#include "app/adapter/KelPluginServer.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/SettingsFile.h"

namespace Orvane { namespace Gui {

AttachedPluginServerImpl::AttachedPluginServerImpl(Plugin::KelPluginServer& server, FX::FXApp* foxApplication)
  : server_(server),
    foxApplication_(foxApplication)
{
}

PIServer::ServiceManager* AttachedPluginServerImpl::serviceManager()
{
  return &server_.serviceManager();
}

PluginServer* AttachedPluginServerImpl::server()
{
  // The same object as qtServer and applicationServer return, seen through another of its types.
  return &server_;
}

PIServer::PluginServerQt* AttachedPluginServerImpl::qtServer()
{
  return &server_;
}

Plugin::KelPluginServer* AttachedPluginServerImpl::applicationServer()
{
  return &server_;
}

void AttachedPluginServerImpl::doCallbacks()
{
  server_.doCallbacks();
}

void AttachedPluginServerImpl::preDrawOnRefresh(int width, int height)
{
  server_.preDrawOnRefresh(nullptr, width, height);
}

void AttachedPluginServerImpl::writeFoxRegistry()
{
  if (foxApplication_)
    PIServer::writeRegistry(foxApplication_->reg());
}

void AttachedPluginServerImpl::showPluginManager()
{
  server_.showPluginManager();
}

PluginClientData* AttachedPluginServerImpl::pluginForSuffix(const QString& suffix) const
{
  // The query object lives for this call only; the plug-in data it finds is not owned by the
  // caller.
  return PIServer::FileExtensionQuery(&server_).dataForExtension(suffix.toStdString());
}

bool AttachedPluginServerImpl::hasOpenDelegateForSuffix(const QString& suffix) const
{
  // Only the presence of a filter counts here.
  return server_.fileOpenDelegateManager()->filterForExtension(suffix) != nullptr;
}

void AttachedPluginServerImpl::openFile(PluginClientData* plugin, const QString& path, int count)
{
  server_.openFile(plugin, path, count);
}

QString AttachedPluginServerImpl::senderPluginName() const
{
  return QString::fromStdString(server_.senderPluginName());
}

void AttachedPluginServerImpl::unloadAllPlugins()
{
  server_.unloadAllPlugins(true);
}

} }
