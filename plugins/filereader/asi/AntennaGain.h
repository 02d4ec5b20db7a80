#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The gain of a beam's antenna, as written.
class AntennaGain : public BeamParser
{
public:
  explicit AntennaGain(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double gain() const { return gain_; }

protected:
  uint64_t beamId_ = 0;
  double gain_ = 0.0;
};

}
