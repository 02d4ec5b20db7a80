#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Says that a platform's later data lines carry quaternions, with the scalar at position 0 to 3.
class PlatformUsesQuaternion : public PlatformParser
{
public:
  explicit PlatformUsesQuaternion(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
