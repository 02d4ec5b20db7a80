#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Adds propagation input files to a beam, in order, when the line is read.
class AREPSPattern : public BeamParser
{
public:
  explicit AREPSPattern(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }

protected:
  uint64_t beamId_ = 0;
};

}
