#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the reference time of the scenario's inertial frame, 0 to 86400 seconds (0 with a warning outside).
class ReferenceTimeEci : public BaseParser
{
public:
  explicit ReferenceTimeEci(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
