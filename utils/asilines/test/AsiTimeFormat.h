#pragma once

#include "core/time/TimeFormatter.h"

// The time format the tests of the line writers write their times in.

namespace kelTest
{

/// Times written as decimal seconds since the start of the reference year.
inline constexpr kelCore::TimeFormat SECS = kelCore::TIMEFORMAT_SECONDS;

}
