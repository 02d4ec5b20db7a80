#pragma once

#include <memory>
#include "plugins/filereader/asi/LobParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Whether a line-of-bearing group's bearings are RELATIVE to its platform or ABSOLUTE (any case); once per
/// group.
class LobType : public LobParser
{
public:
  explicit LobType(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
