#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Switches a beam on (any number but 0) or off from a time on.
class BeamOnOffCmd : public BeamParser
{
public:
  explicit BeamOnOffCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double time() const { return time_; }
  uint32_t on() const { return on_; }

protected:
  uint64_t beamId_ = 0;
  double time_ = 0.0;
  uint32_t on_ = 0;
};

}
