#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamInterpolate.h"

namespace AsiInterface
{

/// Whether the host interpolates a beam's data, under its second keyword.
class BeamInterpolatePos : public BeamInterpolate
{
public:
  explicit BeamInterpolatePos(std::shared_ptr<ScenarioProvider> scenario);
};

}
