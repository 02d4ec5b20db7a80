#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamTargetIdCmd.h"

namespace AsiInterface
{

/// Points a beam at the first platform of a name (NULL for none) from a time on.
class BeamTargetCmd : public BeamTargetIdCmd
{
public:
  explicit BeamTargetCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
