#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"
#include "pluginapi/DOVeriTypes.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Shows (any number but 0) or hides a gate from a time on.
class GateOnOffCmd : public GateParser
{
public:
  explicit GateOnOffCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  double time() const { return time_; }
  DOVeri::PIVisibilityStatus_t state() const { return state_; }

protected:
  uint64_t gateId_ = 0;
  double time_ = 0.0;
  DOVeri::PIVisibilityStatus_t state_ = DOVeri::PI_STATUS_HIDDEN;
};

}
