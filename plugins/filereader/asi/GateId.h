#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a gate of a beam under its file id.
class GateId : public GateParser
{
public:
  explicit GateId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }

protected:
  uint64_t gateId_ = 0;
};

}
