#pragma once

#include <string>
#include "pluginapi/LiveLoggingInterface.h"

namespace PIServerTest
{

/// A live-logging interface that takes its settings and keeps none of them; logging starts and
/// stops with success. Tests derive from it to watch what they need.
class NullLiveLogging : public PluginClient::Interfaces::LiveLoggingInterface
{
public:
  void setFilename(const std::string&) override {}
  void setForceOverwrite(bool) override {}
  void setInterval(bool, double) override {}
  void setOrganizeByDate(bool) override {}
  void setHaltTime(double) override {}
  void setStartTime(double) override {}
  int startLogging(double) override { return 0; }
  int stopLogging() override { return 0; }
};

}
