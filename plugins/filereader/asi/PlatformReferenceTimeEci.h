#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the inertial reference time of a platform's later data lines, 0 to 86400 seconds (the scenario's outside,
/// with a warning).
class PlatformReferenceTimeEci : public PlatformParser
{
public:
  explicit PlatformReferenceTimeEci(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }

protected:
  uint64_t platformId_ = 0;
};

}
