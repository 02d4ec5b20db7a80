#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the scenario's reference origin: latitude and longitude (angles in degrees) and altitude in metres; all
/// or nothing.
class ReferenceLla : public BaseParser
{
public:
  explicit ReferenceLla(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
