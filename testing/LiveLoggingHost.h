#pragma once
// The host's real data API with its clock running live and a live-logging service bound to it, so that
// every change the plug-in calls make to the store is echoed to the service as the host does: over the data
// host of the tests or of the fuzz targets. Header-only; the program links pluginServer, pluginServerDataApi and,
// over the tests' host, pluginServerDispatchTesting.

#include <memory>
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The live host over a data host that offers the data API as `api` and the scenario as `scenario`.
template <typename DataHost>
class LiveLoggingHostOver : public DataHost
{
public:
  LiveLoggingHostOver()
  {
    this->api.setLiveLoggingManager(&manager_);
    this->scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  }
  ~LiveLoggingHostOver()
  {
    unbind();
    this->api.setLiveLoggingManager(nullptr);
  }

  /// Offers the service under the live-logging service name; it must outlive the binding.
  void bind(PluginClient::Interfaces::LiveLoggingInterface& logging)
  {
    unbind();
    service_ = std::make_unique<ZADezuri::BasicService>(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, &logging);
    registry_.registerService(service_.get());
  }
  void unbind()
  {
    if (service_)
      registry_.unregisterService(service_.get());
    service_.reset();
  }

private:
  PIServer::ServiceManager registry_;
  PIServer::LiveLoggingManager manager_{registry_};
  std::unique_ptr<ZADezuri::BasicService> service_;
};

using LiveLoggingHost = LiveLoggingHostOver<PluginDataHost>;

}
