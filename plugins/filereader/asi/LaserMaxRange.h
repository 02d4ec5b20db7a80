#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The maximum range of a laser from a time on, as written.
class LaserMaxRange : public LaserParser
{
public:
  explicit LaserMaxRange(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  double time() const { return time_; }
  double range() const { return range_; }

protected:
  uint64_t laserId_ = 0;
  double time_ = 0.0;
  double range_ = 0.0;
};

}
