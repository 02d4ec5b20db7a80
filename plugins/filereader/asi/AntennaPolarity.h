#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The polarity of a beam's antenna; an unknown word gives the unknown polarity.
class AntennaPolarity : public BeamParser
{
public:
  explicit AntennaPolarity(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  PIORVANE::PIAntennaPolarity_t polarity() const { return polarity_; }

protected:
  uint64_t beamId_ = 0;
  PIORVANE::PIAntennaPolarity_t polarity_ = PIORVANE::PI_POLARITY_UNKNOWN;
};

}
