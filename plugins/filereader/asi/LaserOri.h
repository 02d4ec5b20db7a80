#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The pointing of a laser from a time on: azimuth, elevation and roll in the scenario's angle unit.
class LaserOri : public LaserParser
{
public:
  explicit LaserOri(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  DOVeri::PILaserPoint point() const { return point_; }

protected:
  uint64_t laserId_ = 0;
  DOVeri::PILaserPoint point_;
};

}
