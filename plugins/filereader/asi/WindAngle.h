#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The direction of the scenario's wind, written in degrees, kept in radians.
class WindAngle : public BaseParser
{
public:
  explicit WindAngle(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  double angle() const { return angle_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  double angle_ = 0.0;
};

}
