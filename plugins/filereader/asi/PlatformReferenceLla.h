#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the reference origin of a platform's later data lines: latitude and longitude in degrees, altitude in
/// metres.
class PlatformReferenceLla : public PlatformParser
{
public:
  explicit PlatformReferenceLla(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }

protected:
  uint64_t platformId_ = 0;
};

}
