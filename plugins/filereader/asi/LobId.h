#pragma once

#include <memory>
#include "plugins/filereader/asi/LobParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a line-of-bearing group of a platform under its file id.
class LobId : public LobParser
{
public:
  explicit LobId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The group's file id.
  uint64_t lobId() const { return lobId_; }

protected:
  uint64_t lobId_ = 0;
};

}
