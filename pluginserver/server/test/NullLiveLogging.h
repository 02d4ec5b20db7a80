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
  std::string filename() const override { return {}; }
  void setFilename(const std::string&) override {}
  bool forceOverwrite() const override { return false; }
  void setForceOverwrite(bool) override {}
  void interval(bool& useInterval, double& seconds) const override
  {
    useInterval = false;
    seconds = 0.0;
  }
  void setInterval(bool, double) override {}
  bool organizeByDate() const override { return false; }
  void setOrganizeByDate(bool) override {}
  double startTime() const override { return -1.0; }
  void setStartTime(double) override {}
  double haltTime() const override { return -1.0; }
  void setHaltTime(double) override {}
  int startLogging(double) override { return 0; }
  int stopLogging() override { return 0; }
};

}
