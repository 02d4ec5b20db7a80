#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The drawn width of a laser from a time on: a number truncated toward zero.
class LaserWidth : public LaserParser
{
public:
  explicit LaserWidth(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  double time() const { return time_; }
  int width() const { return width_; }

protected:
  uint64_t laserId_ = 0;
  double time_ = 0.0;
  int width_ = 0;
};

}
