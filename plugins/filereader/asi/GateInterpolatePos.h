#pragma once

#include <memory>
#include "plugins/filereader/asi/GateInterpolate.h"

namespace AsiInterface
{

/// Whether the host interpolates a gate's data, under its second keyword.
class GateInterpolatePos : public GateInterpolate
{
public:
  explicit GateInterpolatePos(std::shared_ptr<ScenarioProvider> scenario);
};

}
