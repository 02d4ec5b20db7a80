#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The colour of a beam from a time on.
class BeamColorCmd : public BeamParser
{
public:
  explicit BeamColorCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double time() const { return time_; }
  PIColor_t color() const { return color_; }

protected:
  uint64_t beamId_ = 0;
  double time_ = 0.0;
  PIColor_t color_ = 0;
};

}
