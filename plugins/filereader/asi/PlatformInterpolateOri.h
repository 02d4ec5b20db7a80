#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformInterpolate.h"

namespace AsiInterface
{

/// Whether the host interpolates a platform's orientations; read like PlatformInterpolate.
class PlatformInterpolateOri : public PlatformInterpolate
{
public:
  explicit PlatformInterpolateOri(std::shared_ptr<ScenarioProvider> scenario);
};

}
