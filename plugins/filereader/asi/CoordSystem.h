#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the coordinate system of the scenario's data and marks it as given.
class CoordSystem : public BaseParser
{
public:
  explicit CoordSystem(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
