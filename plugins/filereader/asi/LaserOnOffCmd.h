#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"
#include "pluginapi/DOVeriTypes.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Shows (any number but 0) or hides a laser from a time on.
class LaserOnOffCmd : public LaserParser
{
public:
  explicit LaserOnOffCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  double time() const { return time_; }
  DOVeri::PIVisibilityStatus_t state() const { return state_; }

protected:
  uint64_t laserId_ = 0;
  double time_ = 0.0;
  DOVeri::PIVisibilityStatus_t state_ = DOVeri::PI_STATUS_HIDDEN;
};

}
