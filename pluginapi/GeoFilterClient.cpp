/*
 * Connects to the geo-filter service under its fixed name and tracks two separate states: bound_
 * follows bind() and unbind(), while interface_ follows the connection call-backs. A client can
 * therefore be bound and still have no interface.
 */
#include "pluginapi/GeoFilterClient.h"

#include "pluginapi/ServiceNames.h"

namespace PluginUtils
{

GeoFilterClient::GeoFilterClient() = default;

GeoFilterClient::~GeoFilterClient()
{
  if (bound_)
    unbind();
}

int GeoFilterClient::bind()
{
  const int result = ZADezuri::ServiceClient::bind(PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME);
  if (result == 0)
    bound_ = true;
  return result;
}

int GeoFilterClient::unbind()
{
  const int result = ZADezuri::ServiceClient::unbind(PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME);
  bound_ = false;
  interface_ = nullptr;
  return result;
}

UTILS::GeoFilterInterface* GeoFilterClient::getInterface() const
{
  return interface_;
}

void GeoFilterClient::onServiceConnected(ZADezuri::BindableInterface* iface)
{
  // The two interface types are unrelated bases, so only a run-time cast can cross between them.
  if (iface)
    interface_ = dynamic_cast<UTILS::GeoFilterInterface*>(iface);
}

void GeoFilterClient::onServiceDisconnected()
{
  interface_ = nullptr;
}

}
