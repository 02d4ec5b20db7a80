#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the scenario's vertical datum: WGS84, MSL or a user offset in metres.
class VerticalDatum : public BaseParser
{
public:
  explicit VerticalDatum(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
