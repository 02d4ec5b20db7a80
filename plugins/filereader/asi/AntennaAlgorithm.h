#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The antenna of a beam computed by a named algorithm.
class AntennaAlgorithm : public BeamParser
{
public:
  explicit AntennaAlgorithm(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  PIORVANE::PIAntennaAlgorithm_t algorithm() const { return algorithm_; }

protected:
  uint64_t beamId_ = 0;
  PIORVANE::PIAntennaAlgorithm_t algorithm_ = PIORVANE::PI_ANTALGO_NONE;
};

}
