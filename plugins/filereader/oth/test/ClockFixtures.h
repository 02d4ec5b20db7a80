#pragma once

// The clock the OTH tests set when what they read depends on the current year.
namespace othTest
{

/// 2024-03-01 00:00:00 UTC: the current year of the tests that read the clock.
inline constexpr double MARCH_2024 = 1709251200.0;

}
