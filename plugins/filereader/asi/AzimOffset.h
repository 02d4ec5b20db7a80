#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The azimuth offset of a beam from its platform, in degrees, not wrapped.
class AzimOffset : public BeamParser
{
public:
  explicit AzimOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
