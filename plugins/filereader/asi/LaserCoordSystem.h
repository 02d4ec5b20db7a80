#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the coordinate system of a laser's frame.
class LaserCoordSystem : public LaserParser
{
public:
  explicit LaserCoordSystem(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
