#pragma once

#include <cstdint>
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"

namespace kelQtTest {

/// The time the seconds and nanoseconds into 2024, the reference year of the time entry tests.
inline kelCore::TimeStamp at(int64_t seconds, int32_t nanoseconds = 0)
{
  return kelCore::TimeStamp(2024, kelCore::Seconds(seconds, nanoseconds));
}

}
