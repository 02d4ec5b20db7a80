#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Points a beam at the entity of a file id from a time on (0 for none).
class BeamTargetIdCmd : public BeamParser
{
public:
  explicit BeamTargetIdCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  uint64_t targetId() const { return targetId_; }
  double time() const { return time_; }

protected:
  uint64_t beamId_ = 0;
  uint64_t targetId_ = 0;
  double time_ = 0.0;
};

}
