#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The horizontal width of a beam, in degrees; a width of 0 becomes 360 degrees with a warning.
class HorzBW : public BeamParser
{
public:
  explicit HorzBW(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
