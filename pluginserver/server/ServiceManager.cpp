/*
 * Keeps a map from service name to one entry that holds the provider, the bound clients and a
 * type. Registering and binding may come in either order: whichever comes second finds the other
 * in the entry and triggers the connect call. Unregistering, plug-in removal and destruction share
 * disconnect_, which tells the clients before it forgets the provider. Calls into clients go
 * through notifyClient, so an exception from one is reported for its plug-in and the remaining
 * clients are still called.
 */
#include "pluginserver/server/ServiceManager.h"

#include <algorithm>
#include <exception>
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServer
{

namespace
{

/// Calls the client, reporting what it throws for its plug-in with the context.
template <typename Call>
void notifyClient(PluginClientData* plugin, const char* context, Call call)
{
  try
  {
    call();
  }
  catch (const std::exception& exception)
  {
    MinimalPluginServer::catchStdException(plugin, context, exception);
  }
  catch (...)
  {
    MinimalPluginServer::catchUnknownException(plugin, context);
  }
}

}

ServiceManager::ServiceManager() = default;

ServiceManager::~ServiceManager()
{
  for (auto& service : services_)
  {
    if (service.second->provider)
      disconnect_(*service.second);
  }
}

ServiceManager::NamedService& ServiceManager::entry_(const std::string& name)
{
  // A new name gets an empty pointer here, which is then filled. As the map holds pointers and no
  // method erases one, the returned reference stays valid while other names are added.
  std::unique_ptr<NamedService>& service = services_[name];
  if (!service)
    service = std::make_unique<NamedService>(name);
  return *service;
}

int ServiceManager::registerService(ZADezuri::Service* service, PluginClientData* plugin)
{
  if (!service)
    return 1;
  std::string name;
  try
  {
    name = service->getName();
    const auto found = services_.find(name);
    if (found == services_.end())
    {
      // A name seen for the first time has no clients, so there is nobody to call.
      NamedService& added = entry_(name);
      added.provider = service;
      added.providerPlugin = plugin;
      return 0;
    }
    NamedService& named = *found->second;
    if (named.provider)
      return 1;
    // Set before the clients are called: one that binds to this name from inside its notification
    // is connected by bindToService, and as it is missing from the copy below it is not told
    // twice.
    named.provider = service;
    named.providerPlugin = plugin;
    ZADezuri::BindableInterface* iface = service->getInterface();
    const auto clients = named.clients;
    for (const auto& client : clients)
      notifyClient(client.first, "notifying service connected", [&] { client.second->onServiceConnected(iface); });
    return 0;
  }
  catch (...)
  {
    reportCaughtException(("While binding during registration of Plug-in API Service: " + name).c_str());
  }
  return 1;
}

void ServiceManager::disconnect_(NamedService& service)
{
  // Walks a copy, since a client may bind or unbind during its call and so change the vector. The
  // provider stays set until the last call returns, so registering a replacement from inside one
  // is refused.
  const auto clients = service.clients;
  for (const auto& client : clients)
    notifyClient(client.first, "notifying service disconnected", [&] { client.second->onServiceDisconnected(); });
  service.provider = nullptr;
  service.providerPlugin = nullptr;
}

int ServiceManager::unregisterService(ZADezuri::Service* service)
{
  if (!service)
    return 1;
  const auto found = services_.find(service->getName());
  if (found == services_.end())
    return 1;
  NamedService& named = *found->second;
  // A service that was refused as the provider of its name does not take the provider's place away.
  if (named.provider && named.provider != service)
    return 1;
  // A known name without a provider also gives 0, so unregistering twice succeeds.
  if (named.provider)
    disconnect_(named);
  return 0;
}

int ServiceManager::bindToService(PluginClientData* plugin, const std::string& name, ZADezuri::ServiceClient* client)
{
  // Looked up before the client is checked, so a null client still makes the name known.
  NamedService& service = entry_(name);
  if (!client)
    return 0;
  // Duplicates are kept: a client bound twice to a name is called twice, and one unbindClient
  // removes both.
  service.clients.emplace_back(plugin, client);
  if (service.provider)
  {
    ZADezuri::BindableInterface* iface = service.provider->getInterface();
    notifyClient(plugin, "notifying service connected", [&] { client->onServiceConnected(iface); });
  }
  return 0;
}

int ServiceManager::unbindClient(const std::string& name, ZADezuri::ServiceClient* client)
{
  const auto found = services_.find(name);
  if (found == services_.end())
    return 1;
  auto& clients = found->second->clients;
  clients.erase(std::remove_if(clients.begin(), clients.end(),
                               [client](const auto& bound) { return bound.second == client; }),
                clients.end());
  return 0;
}

int ServiceManager::registerServiceType(const std::string& type, ZADezuri::Service* service)
{
  if (!service)
    return 1;
  const auto found = services_.find(service->getName());
  if (found == services_.end() || !found->second->type.empty())
    return 1;
  found->second->type = type;
  return 0;
}

int ServiceManager::getServiceNamesByServiceType(const std::string& type, std::vector<std::string>* names) const
{
  if (!names)
    return 1;
  for (const auto& service : services_)
  {
    if (service.second->type == type)
      names->push_back(service.first);
  }
  return 0;
}

void ServiceManager::removePlugin(const PluginClientData* plugin)
{
  // Null marks the host's own providers and clients; going on with it would drop those.
  if (!plugin)
    return;
  // Its clients are dropped first: they must not hear of its own providers going.
  for (auto& service : services_)
  {
    auto& clients = service.second->clients;
    clients.erase(std::remove_if(clients.begin(), clients.end(),
                                 [plugin](const auto& bound) { return bound.first == plugin; }),
                  clients.end());
  }
  for (auto& service : services_)
  {
    if (service.second->provider && service.second->providerPlugin == plugin)
      disconnect_(*service.second);
  }
}

}
