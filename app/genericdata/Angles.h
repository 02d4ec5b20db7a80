#pragma once

// Angle helpers of the generic-data commands.

namespace Orvane::Plugin {

inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double PI = 3.141592653589793;

/// The angle brought into [0, 2 pi); a remainder within 1e-10 of 0 is 0.
double angleFix2Pi(double radians);

}
