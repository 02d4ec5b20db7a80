#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Whether the host interpolates a gate's data: a non-negative integer, not 0 for yes.
class GateInterpolate : public GateParser
{
public:
  explicit GateInterpolate(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's file id.
  uint64_t gateId() const { return gateId_; }
  bool interpolate() const { return interpolate_; }

protected:
  uint64_t gateId_ = 0;
  bool interpolate_ = true;
};

}
