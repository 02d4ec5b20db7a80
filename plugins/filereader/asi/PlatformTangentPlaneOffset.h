#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the tangent-plane offsets and rotation (degrees) of a platform's later data lines.
class PlatformTangentPlaneOffset : public PlatformParser
{
public:
  explicit PlatformTangentPlaneOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }

protected:
  uint64_t platformId_ = 0;
};

}
