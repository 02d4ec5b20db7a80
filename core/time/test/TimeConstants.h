#pragma once

namespace kelTest
{

/// Seconds of a day.
inline constexpr double DAY = 86400.0;

}
