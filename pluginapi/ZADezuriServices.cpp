#include "pluginapi/ZADezuriServices.h"

#include <cstdint>
#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum ServicesSelector : int32_t
{
  SERVICES_BIND = 0,
  SERVICES_UNBIND = 1,
  SERVICES_REGISTER = 2,
  SERVICES_UNREGISTER = 3,
  SERVICES_REGISTER_TYPE = 4,
  SERVICES_NAMES_BY_TYPE = 5
};

/// One registry request: ints [selector, preset 1], the strings given, pointers [object]; the answer is ints[1].
int servicesRequest(ServicesSelector selector, std::vector<std::string> strings, void* object)
{
  return CatchAllRequest(PI_SERVERFUNC_COMMON_SERVICES)
    .ints({selector, 1})
    .strings(std::move(strings))
    .pointers({object})
    .send()
    .ints[1];
}

}

BindableInterface::~BindableInterface() = default;

Service::~Service() = default;

int Service::registerSelf()
{
  return servicesRequest(SERVICES_REGISTER, {}, this);
}

int Service::unregisterSelf()
{
  return servicesRequest(SERVICES_UNREGISTER, {}, this);
}

BasicService::BasicService(const std::string& serviceName, BindableInterface* iface)
  : interface_(iface), name_(serviceName)
{
}

BindableInterface* BasicService::getInterface()
{
  return interface_;
}

std::string BasicService::getName() const
{
  return name_;
}

ServiceClient::~ServiceClient() = default;

int ServiceClient::bind(const std::string& serviceName)
{
  return servicesRequest(SERVICES_BIND, {serviceName}, this);
}

int ServiceClient::unbind(const std::string& serviceName)
{
  return servicesRequest(SERVICES_UNBIND, {serviceName}, this);
}

int registerServiceType(const std::string& serviceType, Service* service)
{
  return servicesRequest(SERVICES_REGISTER_TYPE, {serviceType}, service);
}

int getServiceNamesByServiceType(const std::string& serviceType, std::vector<std::string>* names)
{
  return servicesRequest(SERVICES_NAMES_BY_TYPE, {serviceType}, names);
}

}
