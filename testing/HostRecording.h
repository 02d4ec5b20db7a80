#pragma once
// What the host's own recording call finds: its scenario, which the call puts in live mode, and its
// live-logging manager over the plug-in server's services, where the plug-in registers its service.
// Header-only; the program links the plug-in server and its Qt host.

#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/settings/Settings.h"

namespace kelTest
{

struct HostRecording
{
  HostRecording(PIServer::ServiceManager& services, kelQt::Settings& settings)
    : liveLogging(services), scenario(settings)
  {
  }

  PIServer::LiveLoggingManager liveLogging;
  PIServer::BaseScenarioImpl scenario;
};

}
