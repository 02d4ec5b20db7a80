/*
 * Declares a command that stores its text in stage 1 and hands out copies of it.
 */
#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The scenario's description.
class ScenarioInfo : public BaseParser
{
public:
  explicit ScenarioInfo(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  std::string description() const { return description_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  // Empty until stage 1 accepts a line.
  std::string description_;
};

}
