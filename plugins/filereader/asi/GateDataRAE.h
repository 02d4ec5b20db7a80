#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One point of a gate without colour or kind: time, azimuth, elevation, width, height, minimum and maximum
/// range, and an optional centroid.
class GateDataRAE : public GateParser
{
public:
  explicit GateDataRAE(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  DOVeri::PIGatePoint point() const { return point_; }

protected:
  uint64_t gateId_ = 0;
  DOVeri::PIGatePoint point_;
};

}
