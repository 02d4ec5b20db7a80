#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Switches a projector on (0 to 255, not 0) or off from a time on.
class ProjectorOn : public BaseParser
{
public:
  explicit ProjectorOn(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The projector id.
  uint64_t projectorId() const { return projectorId_; }
  double time() const { return time_; }
  bool state() const { return state_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t projectorId_ = 0;
  double time_ = 0.0;
  bool state_ = false;
};

}
