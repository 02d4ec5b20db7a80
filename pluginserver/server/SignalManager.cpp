/*
 * Creates the signal service and keeps it registered from constructor to destructor, so the
 * registry must outlive the manager.
 */
#include "pluginserver/server/SignalManager.h"

#include "pluginapi/ServiceNames.h"
#include "pluginserver/server/ServiceManager.h"

namespace PIServer
{

ZADezuri::BindableInterface* SignalManager::SignalService::getInterface()
{
  return &adapter_;
}

std::string SignalManager::SignalService::getName() const
{
  return PluginClient::Interfaces::SIGNAL_SERVICE_NAME;
}

SignalManager::SignalManager(ServiceManager& registry)
  : registry_(&registry), service_(std::make_unique<SignalService>())
{
  registry_->registerService(service_.get());
}

SignalManager::~SignalManager()
{
  // The member service_ is destroyed after this body, so clients are disconnected while the
  // service still exists.
  registry_->unregisterService(service_.get());
}

}
