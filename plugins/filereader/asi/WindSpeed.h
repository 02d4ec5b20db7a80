/*
 * Holds the number that executeStage1 takes from its line, so speed() gives 0 until a line has
 * been read.
 */
#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The speed of the scenario's wind, as written.
class WindSpeed : public BaseParser
{
public:
  explicit WindSpeed(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  double speed() const { return speed_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  double speed_ = 0.0;
};

}
