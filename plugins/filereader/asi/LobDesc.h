/*
 * Declares a line parser with no fields of its own: its result goes straight into the group's
 * entity.
 */
#pragma once

#include <memory>
#include "plugins/filereader/asi/LobParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names a line-of-bearing group.
class LobDesc : public LobParser
{
public:
  explicit LobDesc(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
