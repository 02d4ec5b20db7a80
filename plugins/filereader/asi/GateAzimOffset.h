#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The azimuth offset of a gate, in degrees, kept in radians.
class GateAzimOffset : public GateParser
{
public:
  explicit GateAzimOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  double angle() const { return angle_; }

protected:
  uint64_t gateId_ = 0;
  double angle_ = 0.0;
};

}
