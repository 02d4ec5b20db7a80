#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The vertical width of a beam, in degrees; a width of 0 becomes 1 degree with a warning.
class VertBW : public BeamParser
{
public:
  explicit VertBW(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
