#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PluginClientData;
namespace ZADezuri
{
class Service;
class ServiceClient;
}

namespace PIServer
{

/**
 * The registry of named services. A provider registers a service under the
 * name the service reports; clients bind to a name, before or after its
 * provider comes, and are told when a provider connects and disconnects.
 * A name stays known once it was named. Providers and clients belong to
 * their creators: the registry only points to them. Results are 0 for
 * success and 1 for failure.
 */
class ServiceManager
{
public:
  /// One service name: its provider (null while there is none), its clients in binding order and its type.
  class NamedService
  {
  public:
    explicit NamedService(const std::string& name) : name(name) {}
    virtual ~NamedService() = default;

    std::string name;
    ZADezuri::Service* provider = nullptr;
    PluginClientData* providerPlugin = nullptr; ///< the plug-in that registered the provider; null for the host
    std::vector<std::pair<PluginClientData*, ZADezuri::ServiceClient*>> clients;
    std::string type;
  };

  ServiceManager();
  /// Disconnects the clients of every connected name.
  virtual ~ServiceManager();
  ServiceManager(const ServiceManager&) = delete;
  ServiceManager& operator=(const ServiceManager&) = delete;

  /// Makes the service the provider of its name (registered by the plug-in, null for the host) and connects the bound clients; 1 when the name has a provider.
  int registerService(ZADezuri::Service* service, PluginClientData* plugin = nullptr);
  /// Disconnects the clients of the service's name and forgets its provider; 1 for an unknown name.
  int unregisterService(ZADezuri::Service* service);
  /// Binds the client of the plug-in (null for the host) to the name, connecting it at once when a provider is there; 0.
  int bindToService(PluginClientData* plugin, const std::string& name, ZADezuri::ServiceClient* client);
  /// Removes every binding of the client to the name, without calling it; 1 for an unknown name.
  int unbindClient(const std::string& name, ZADezuri::ServiceClient* client);
  /// Tags the service's name with the type; 1 when the name is unknown or has a type already.
  int registerServiceType(const std::string& type, ZADezuri::Service* service);
  /// Appends, in name order, the names of the type; 1 for a null list.
  int getServiceNamesByServiceType(const std::string& type, std::vector<std::string>* names) const;
  /// Drops what the stopped plug-in left: its providers are unregistered and its clients unbound.
  void removePlugin(const PluginClientData* plugin);

private:
  /// The entry of the name, created without provider when missing.
  NamedService& entry_(const std::string& name);
  /// Disconnects the clients of the entry and forgets its provider.
  void disconnect_(NamedService& service);

  std::map<std::string, std::unique_ptr<NamedService>> services_;
};

}
