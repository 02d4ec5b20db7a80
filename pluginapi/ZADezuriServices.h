#pragma once

#include <string>
#include <vector>

/**
 * Named services shared between plug-ins, the host and the extensions
 * through the host's registry. A provider registers a Service under a text
 * identifier (ServiceNames.h); a client binds a ServiceClient to the
 * identifier and receives the provider's interface as soon as the provider is
 * present, at once or later. Connect and disconnect call-backs run on the GUI
 * thread inside the call that causes them, so a client is fully built before
 * it binds. The registry keeps raw pointers: a provider unregisters before
 * its service object dies, and a client unbinds every identifier it bound
 * before it dies. Every call answers 0 for success and 1 for failure or when
 * the request is not served.
 */
namespace ZADezuri
{

/**
 * The common base of every service interface; a client recovers the concrete
 * interface with dynamic_cast. The cast also works between plug-ins built
 * with hidden symbols, each holding its own copy of the interface's type
 * information, because the GNU C++ runtime that the host and the plug-ins
 * share matches type information by the type's mangled name.
 */
class BindableInterface
{
public:
  virtual ~BindableInterface();
};

/// What a provider registers.
class Service
{
public:
  virtual ~Service();
  /// The object handed to clients; it stays valid while the service is registered.
  virtual BindableInterface* getInterface() = 0;
  /// The service identifier.
  virtual std::string getName() const = 0;

  /// Becomes the provider of getName() and connects every bound client; 1 when the identifier has a provider already.
  int registerSelf();
  /// Stops providing getName() and disconnects every bound client, whose bindings stay; 1 when the identifier is unknown.
  int unregisterSelf();
};

/// A ready-made service: an identifier and an interface that it does not own.
class BasicService : public Service
{
public:
  /// A service named serviceName that hands out iface.
  BasicService(const std::string& serviceName, BindableInterface* iface);

  BindableInterface* getInterface() override;
  std::string getName() const override;

private:
  BindableInterface* interface_;
  std::string name_;
};

/// What a client binds.
class ServiceClient
{
public:
  virtual ~ServiceClient();
  /// The provider's interface has become available.
  virtual void onServiceConnected(BindableInterface* iface) = 0;
  /// The provider went away.
  virtual void onServiceDisconnected() = 0;

  /// Binds to the identifier; connects at once, before returning, when a provider is present.
  int bind(const std::string& serviceName);
  /// Removes the binding without a call-back; 1 when the identifier was never named.
  int unbind(const std::string& serviceName);
};

/**
 * A client of one interface type. It stays invalid while the provider hands
 * out an interface of another type. Its destructor does not unbind.
 */
template <typename Interface>
class BasicClient : public ServiceClient
{
public:
  /// Keeps iface as an Interface (null when it is of another type); a null iface changes nothing.
  void onServiceConnected(BindableInterface* iface) override
  {
    if (iface)
      interface_ = dynamic_cast<Interface*>(iface);
  }
  /// Drops the interface.
  void onServiceDisconnected() override { interface_ = nullptr; }

  /// Whether an interface of the right type is connected.
  bool isValid() const { return interface_ != nullptr; }
  /// The connected interface; null while there is none.
  Interface* getInterface() const { return interface_; }

private:
  Interface* interface_ = nullptr;
};

/// Tags the registered service with a type; 1 for a null service, an unknown identifier or one that has a type.
int registerServiceType(const std::string& serviceType, Service* service);
/// Appends, in ascending order, the identifiers of every service of the type to names; 1 for a null names.
int getServiceNamesByServiceType(const std::string& serviceType, std::vector<std::string>* names);

}
