#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The kind of a beam: ABSOLUTE, BODY, TARGET or UNKNOWN in any case; once per beam.
class BeamType : public BeamParser
{
public:
  explicit BeamType(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
