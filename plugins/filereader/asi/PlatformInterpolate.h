#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Whether the host interpolates a platform's positions: a non-negative integer, not 0 for yes.
class PlatformInterpolate : public PlatformParser
{
public:
  explicit PlatformInterpolate(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  bool interpolate() const { return interpolate_; }

protected:
  uint64_t platformId_ = 0;
  bool interpolate_ = true;
};

}
