#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"
#include "pluginapi/DOVeriTypes.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One point of a range gate with its colour: time, colour, azimuth, elevation, width, height, minimum and
/// maximum range, and an optional centroid. Sets the gate's kind.
class GateData : public GateParser
{
public:
  explicit GateData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  DOVeri::PIGatePoint point() const { return point_; }
  PIColor_t color() const { return color_; }
  DOVeri::PIGateType_t gateType() const { return type_; }

protected:
  uint64_t gateId_ = 0;
  DOVeri::PIGatePoint point_;
  PIColor_t color_ = 0;
  /// The kind of gate the keyword's lines carry.
  DOVeri::PIGateType_t type_ = DOVeri::PI_GATETYPE_RANGE;
};

}
