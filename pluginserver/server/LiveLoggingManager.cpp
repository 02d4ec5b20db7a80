/*
 * Keeps a typed pointer to the live-logging provider up to date through the service registry's
 * connect and disconnect calls.
 */
#include "pluginserver/server/LiveLoggingManager.h"

#include "pluginapi/ServiceNames.h"
#include "pluginserver/server/ServiceManager.h"

namespace PIServer
{

void LiveLoggingManager::LiveLoggingClient::onServiceConnected(ZADezuri::BindableInterface* iface)
{
  // A failed cast stores null, which also replaces an interface kept before.
  if (iface)
    interface_ = dynamic_cast<PluginClient::Interfaces::LiveLoggingInterface*>(iface);
}

void LiveLoggingManager::LiveLoggingClient::onServiceDisconnected()
{
  interface_ = nullptr;
}

LiveLoggingManager::LiveLoggingManager(ServiceManager& registry)
  : registry_(registry), client_(std::make_unique<LiveLoggingClient>())
{
  registry_.bindToService(nullptr, PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, client_.get());
}

LiveLoggingManager::~LiveLoggingManager()
{
  // The registry was given the raw client pointer, so the client is unbound before client_ deletes
  // it.
  registry_.unbindClient(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, client_.get());
}

PluginClient::Interfaces::LiveLoggingInterface* LiveLoggingManager::getInterface() const
{
  return client_->interface();
}

}
