#pragma once

#include <cmath>
#include <cstdint>

namespace geoidgrid
{

/// The made-up geoid of the tests' grid, in whole centimetres at the post of the latitude and
/// longitude (whole degrees): smooth, with different heights at the two poles and along the
/// equator, and steep enough that a wrong post or fraction shows.
inline int32_t syntheticHeight(int latitude, int longitude)
{
  constexpr double DEG2RAD = 3.14159265358979323846 / 180.0;
  if (latitude == 90)
    return 1489;
  if (latitude == -90)
    return -3015;
  return static_cast<int32_t>(std::lround(1722.0 + 4000.0 * std::sin(latitude * DEG2RAD) * std::cos(2.0 * longitude * DEG2RAD) -
    2500.0 * std::sin(3.0 * longitude * DEG2RAD) * std::cos(latitude * DEG2RAD) + 7.0 * latitude));
}

/// The offset and scale of the tests' grid file: a pixel value v is offset + scale * v metres.
constexpr double SYNTHETIC_OFFSET = -100.0;
constexpr double SYNTHETIC_SCALE = 0.01;

}
