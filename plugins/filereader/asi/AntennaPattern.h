#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The antenna pattern of a beam: a pattern file of a named format, the file kept as written.
class AntennaPattern : public BeamParser
{
public:
  explicit AntennaPattern(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  PIORVANE::PIAntennaName_t pattern() const { return pattern_; }
  std::string fileName() const { return fileName_; }

protected:
  uint64_t beamId_ = 0;
  PIORVANE::PIAntennaName_t pattern_ = PIORVANE::PI_ANTNAME_NONE;
  std::string fileName_;
};

}
