#pragma once

#include <memory>
#include "pluginapi/LiveLoggingInterface.h"

namespace PIServer
{

class ServiceManager;

/// The host's client of the live-logging service: bound for as long as it lives, it knows the connected provider.
/// (The file writer plug-in's FileWriterLib::LiveLoggingManager is the plug-in's own controller of live logging.)
class LiveLoggingManager
{
public:
  /// The binding to the service name.
  class LiveLoggingClient : public ZADezuri::ServiceClient
  {
  public:
    /// Keeps the interface as a live-logging interface (null for one of another type); a null interface changes nothing.
    void onServiceConnected(ZADezuri::BindableInterface* iface) override;
    void onServiceDisconnected() override;
    /// The connected interface; null while there is none.
    PluginClient::Interfaces::LiveLoggingInterface* interface() const { return interface_; }

  private:
    PluginClient::Interfaces::LiveLoggingInterface* interface_ = nullptr;
  };

  /// Binds the client to the live-logging service.
  explicit LiveLoggingManager(ServiceManager& registry);
  /// Unbinds the client.
  virtual ~LiveLoggingManager();
  LiveLoggingManager(const LiveLoggingManager&) = delete;
  LiveLoggingManager& operator=(const LiveLoggingManager&) = delete;

  /// The connected live-logging service; null while no provider is registered.
  PluginClient::Interfaces::LiveLoggingInterface* getInterface() const;

private:
  ServiceManager& registry_;
  std::unique_ptr<LiveLoggingClient> client_;
};

}
