#pragma once

// The host that the editor's shell meets in its tests: the Qt plug-in server with the scenario data over
// a memory store, the plug-in registry in the host's settings and a listener on the signal service; and
// entities made through the client calls.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "testing/PluginHost.h"

namespace ShellTest
{

/// Records every signal of modified entities with its ids.
class SignalListener : public PluginClient::Interfaces::SignalCallback
{
public:
  void callback(const std::string& name, PluginClient::Interfaces::SignalData* data) override
  {
    const auto* payload = dynamic_cast<PluginClient::Interfaces::ModifiedEntities*>(data);
    received.emplace_back(name, payload ? payload->ids : std::vector<uint64_t>{});
  }

  std::vector<std::pair<std::string, std::vector<uint64_t>>> received;
};

/// The running host with the registry served and the signal listener added.
class EditorHost
{
public:
  EditorHost()
  {
    host.serveWidgetServices();
    host.host.server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::SIGNAL_SERVICE_NAME,
                                                    &signalService);
    signalService.getInterface()->addCallback(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modifications);
  }

  ~EditorHost()
  {
    signalService.getInterface()->removeCallback(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modifications);
    host.host.server.serviceManager().unbindClient(PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &signalService);
  }

  EditorHost(const EditorHost&) = delete;
  EditorHost& operator=(const EditorHost&) = delete;

  PluginHostTest::PluginHost host;
  ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface> signalService;
  SignalListener modifications;
};

inline DOVeri::PIPlatformPoint platformPoint(double time)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                 DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// A platform with one point at the time.
inline uint64_t platform(const std::string& name, double time = 10.0)
{
  const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
  const DOVeri::PIPlatformPoint point = platformPoint(time);
  return DOVeri::createPlatform(&header, &point);
}

inline void addPlatformPoint(uint64_t platform, double time)
{
  const std::vector<DOVeri::PIPlatformPoint> points{platformPoint(time)};
  DOVeri::addDataPoints(platform, &points);
}

inline uint64_t beam(uint64_t host, const std::string& name, double time = 10.0)
{
  const DOVeri::PIBeamHeader header(name);
  const DOVeri::PIBeamPoint point(time, 0.1, 0.2, 1000.0);
  return DOVeri::createBeam(host, &header, &point);
}

inline uint64_t gate(uint64_t host, const std::string& name, double time = 10.0)
{
  const DOVeri::PIGateHeader header(name);
  const DOVeri::PIGatePoint point(time, 0.1, 0.2, 0.1, 0.1, 100.0, 200.0, 150.0);
  return DOVeri::createGate(host, &header, &point);
}

}
