#pragma once

#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"

namespace csvTest
{

/// The linear motion the reader gives each platform it makes.
inline const LinearPlatMotionUD& motionOf(const PlatformUD* platform)
{
  return *dynamic_cast<const LinearPlatMotionUD*>(platform->motion());
}

}
