#pragma once

#include "app/mainwindow/AttachedPluginServerApi.h"

namespace FX { class FXApp; }
namespace Orvane::Plugin { class KelPluginServer; }

namespace Orvane { namespace Gui {

/// The main window's view of the plug-in server and the FOX application whose registry it writes.
class AttachedPluginServerImpl : public AttachedPluginServerApi
{
public:
  /// Over the server and the FOX application of its windows (may be null: no registry to write).
  AttachedPluginServerImpl(Plugin::KelPluginServer& server, FX::FXApp* foxApplication);

  PluginServer* server() override;
  PIServer::PluginServerQt* qtServer() override;
  Plugin::KelPluginServer* applicationServer() override;
  PIServer::ServiceManager* serviceManager() override;
  void doCallbacks() override;
  void preDrawOnRefresh(int width, int height) override;
  void writeFoxRegistry() override;
  void showPluginManager() override;
  PluginClientData* pluginForSuffix(const QString& suffix) const override;
  bool hasOpenDelegateForSuffix(const QString& suffix) const override;
  void openFile(PluginClientData* plugin, const QString& path, int count) override;
  QString senderPluginName() const override;
  void unloadAllPlugins() override;

private:
  Plugin::KelPluginServer& server_;
  FX::FXApp* foxApplication_;
};

} }
