#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One point of a target gate with its colour: time, colour, width, height, minimum and maximum range, and an
/// optional centroid (0 when absent).
class TargetGateData : public GateParser
{
public:
  explicit TargetGateData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  DOVeri::PIGatePoint point() const { return point_; }
  PIColor_t color() const { return color_; }

protected:
  uint64_t gateId_ = 0;
  DOVeri::PIGatePoint point_;
  PIColor_t color_ = 0;
};

}
