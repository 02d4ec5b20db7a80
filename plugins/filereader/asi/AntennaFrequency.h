#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The frequency of a beam's antenna, as written.
class AntennaFrequency : public BeamParser
{
public:
  explicit AntennaFrequency(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double frequency() const { return frequency_; }

protected:
  uint64_t beamId_ = 0;
  double frequency_ = 0.0;
};

}
