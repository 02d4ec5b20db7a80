#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The colour of a gate from a time on.
class GateColorCmd : public GateParser
{
public:
  explicit GateColorCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  double time() const { return time_; }
  PIColor_t color() const { return color_; }

protected:
  uint64_t gateId_ = 0;
  double time_ = 0.0;
  PIColor_t color_ = 0;
};

}
