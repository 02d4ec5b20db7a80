#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a beam of a platform under its file id.
class BeamId : public BeamParser
{
public:
  explicit BeamId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }

protected:
  uint64_t beamId_ = 0;
};

}
