#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The peak power of a beam's antenna, as written.
class AntennaPeakPower : public BeamParser
{
public:
  explicit AntennaPeakPower(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  double peakPower() const { return peakPower_; }

protected:
  uint64_t beamId_ = 0;
  double peakPower_ = 0.0;
};

}
