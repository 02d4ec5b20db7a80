#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The roll offset of a beam, in degrees, kept in radians.
class RollOffset : public BeamParser
{
public:
  explicit RollOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double rollOffset() const { return rollOffset_; }

protected:
  uint64_t beamId_ = 0;
  double rollOffset_ = 0.0;
};

}
