#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The colour of a laser from a time on.
class LaserColor : public LaserParser
{
public:
  explicit LaserColor(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  double time() const { return time_; }
  PIColor_t color() const { return color_; }

protected:
  uint64_t laserId_ = 0;
  double time_ = 0.0;
  PIColor_t color_ = 0;
};

}
