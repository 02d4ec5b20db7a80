#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Whether the host interpolates a beam's data: a non-negative integer, not 0 for yes.
class BeamInterpolate : public BeamParser
{
public:
  explicit BeamInterpolate(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  bool interpolate() const { return interpolate_; }

protected:
  uint64_t beamId_ = 0;
  bool interpolate_ = true;
};

}
