#pragma once
// The host's real data API with its clock running live and a live-logging service bound to it, so that
// every change the plug-in calls make to the store is echoed to the service as the host does. Header-only;
// the program links pluginServer, pluginServerDataApi and pluginServerDispatchTesting.

#include <memory>
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

class LiveLoggingHost : public PluginDataHost
{
public:
  LiveLoggingHost()
  {
    api.setLiveLoggingManager(&manager_);
    scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  }
  ~LiveLoggingHost()
  {
    unbind();
    api.setLiveLoggingManager(nullptr);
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

}
