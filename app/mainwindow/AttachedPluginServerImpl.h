#pragma once

#include "app/mainwindow/AttachedPluginServerApi.h"

namespace FX { class FXApp; }
namespace PIServer { class PluginServerQt; }

namespace Orvane { namespace Gui {

/// The main window's view of the plug-in server and the FOX application whose registry it writes.
class AttachedPluginServerImpl : public AttachedPluginServerApi
{
public:
  /// Over the server and the FOX application of its windows (may be null: no registry to write).
  AttachedPluginServerImpl(PIServer::PluginServerQt& server, FX::FXApp* foxApplication);

  PluginServer* server() override;
  PIServer::PluginServerQt* qtServer() override;
  PIServer::ServiceManager* serviceManager() override;
  void doCallbacks() override;
  void preDrawOnRefresh(int width, int height) override;
  void writeFoxRegistry() override;
  PluginClientData* pluginForSuffix(const QString& suffix) const override;
  void openFile(PluginClientData* plugin, const QString& path) override;
  QString senderPluginName() const override;
  void unloadAllPlugins() override;

private:
  PIServer::PluginServerQt& server_;
  FX::FXApp* foxApplication_;
};

} }
