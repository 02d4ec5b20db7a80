#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a named laser of a platform under its file id.
class LaserId : public LaserParser
{
public:
  explicit LaserId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }

protected:
  uint64_t laserId_ = 0;
};

}
