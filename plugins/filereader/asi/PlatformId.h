#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a platform under its file id, with the scenario's reference frame at this line.
class PlatformId : public PlatformParser
{
public:
  explicit PlatformId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }

protected:
  uint64_t platformId_ = 0;
};

}
