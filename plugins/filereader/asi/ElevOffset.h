#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The elevation offset of a beam from its platform, in degrees, not wrapped.
class ElevOffset : public BeamParser
{
public:
  explicit ElevOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
