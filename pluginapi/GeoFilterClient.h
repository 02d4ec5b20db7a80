#pragma once

#include "utils/geofilters/GeoFilterInterface.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginUtils
{

/**
 * A client of the host's geo-filter service. It keeps the service's interface as a geo-filter
 * interface while connected (none while the service hands out another kind of object) and
 * forgets it when the service goes. A client that bound itself with bind() and is still bound
 * when it dies unbinds in its destructor, so that the host never calls a freed client; one bound
 * by its owner in another way is left for that owner to unbind.
 */
class GeoFilterClient : public ZADezuri::ServiceClient
{
public:
  GeoFilterClient();
  ~GeoFilterClient() override;
  GeoFilterClient(const GeoFilterClient&) = delete;
  GeoFilterClient& operator=(const GeoFilterClient&) = delete;

  /// Binds to the geo-filter service; connects before returning when the service is registered. The binding's result.
  int bind();
  /// Removes the binding and forgets the interface whatever the result; the unbinding's result.
  int unbind();
  /// The connected service's interface; null while not connected.
  UTILS::GeoFilterInterface* getInterface() const;

  /// Keeps the interface when it is a geo-filter interface (null when not); a null iface changes nothing.
  void onServiceConnected(ZADezuri::BindableInterface* iface) override;
  /// Forgets the interface.
  void onServiceDisconnected() override;

private:
  UTILS::GeoFilterInterface* interface_ = nullptr;
  bool bound_ = false;
};

}
