#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the offsets (as written) and the rotation (an angle in degrees) of the scenario's tangent plane; all or
/// nothing.
class TangentPlaneOffset : public BaseParser
{
public:
  explicit TangentPlaneOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
