#pragma once

namespace kelCore
{

/// The value that stands for "no radar cross section": square metres and its decibel form.
inline constexpr float NO_RCS_SM = 1e-30f;
inline constexpr float NO_RCS_DB = -300.0f;

/// The linear interpolation of the pattern between (x0, v0) and (x1, v1) at x, clamped to the two
/// samples (the lower one when x1 equals x0), computed in double and returned as float.
inline float interpolateRcs(double x0, double v0, double x1, double v1, double x)
{
  const double t = x <= x0 ? 0.0 : (x >= x1 || x1 == x0) ? 1.0 : (x - x0) / (x1 - x0);
  return static_cast<float>(v0 + (v1 - v0) * t);
}

/// 10 log10 of a value in square metres; NO_RCS_DB for 0 or less.
float rcsDecibels(float squareMetres);

/// dBsm to square metres: 10^(0.1 value) in double, stored as float.
float rcsSquareMetres(double decibels);

/// Degrees to radians in double, stored as float.
float rcsRadians(double degrees);

}
