#pragma once

#include "core/time/TimeStamp.h"

namespace Ternelo2Test
{

/// The stamp `seconds` into 2019, the reference year of the media tests' clocks and playlists.
inline kelCore::TimeStamp at(double seconds)
{
  return kelCore::TimeStamp(2019, kelCore::Seconds(seconds));
}

}
