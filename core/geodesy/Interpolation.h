#pragma once

#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"

namespace kelCore
{

// Linear interpolation of vectors and angles, and three-point Newton
// interpolation with its inverse. Linear forms are exact to rounding. The
// Newton form is the quadratic through three points written in divided
// differences; its inverse solves it by repeated false-position steps between
// the estimate and an end point, stopping when successive function values
// differ by no more than the caller's tolerance or after 50 steps, so it ends
// for any input, also NaN.

/// a + (b - a) t, component by component.
Vec3 linearInterpolate(const Vec3& a, const Vec3& b, double t);

/// Angle from a towards b at fraction t, going the short way round the circle. When
/// the short way crosses 0 the result is reduced into [0, 2pi); otherwise it is
/// a + (b - a) t of a and b reduced into [0, 2pi). Angles half a turn apart, to within
/// ANGLE_SNAP_THRESHOLD, go the way that does not cross 0, however many turns either
/// carries.
double linearInterpolateAngle(double a, double b, double t);
/// The way from one angle to another the short way round the circle, worked out once for any
/// number of fractions along it.
class AngleSpan
{
public:
  /// As linearInterpolateAngle: reduced into [0, 2pi) where the short way crosses 0.
  static AngleSpan heading(double a, double b);
  /// From a by the signed difference to b in (-pi, pi], the result in (-pi, pi]. Angles half a turn
  /// apart, to within ANGLE_SNAP_THRESHOLD, go the way of increasing angle, however many turns either carries.
  static AngleSpan signedAngle(double a, double b);
  /// Stays at 0.
  AngleSpan() = default;

  /// The angle at fraction t of the way.
  double at(double t) const;

private:
  AngleSpan(double from, double by, AngleExtents extents);

  double from_ = 0.0;
  double by_ = 0.0;
  /// Where from + by t is wrapped into; EXTENTS_UNCHANGED where it needs no wrapping.
  AngleExtents extents_ = EXTENTS_UNCHANGED;
};

/// Angle interpolated between low (at xLow) and high (at xHigh) for abscissa x; high when xLow equals xHigh.
double linearInterpolateAngle(double low, double high, double xLow, double x, double xHigh);

/// Quadratic through (xs[i], ys[i]) evaluated at x into y. Returns 0, or 1 (y untouched) when x
/// lies outside the range spanned by xs[0] and xs[2] (the bounds are inside).
int newtonInterp(double x, const double xs[3], const double ys[3], double& y);

/// Solves newtonInterp(x) = y for x. Returns 0 (x written), 1 when y lies outside the range
/// spanned by ys[0] and ys[2], 2 when 50 steps did not settle within tolerance, or 31 when an
/// estimate left the abscissa range. x is written only on 0.
int invLinearInterp(double y, const double xs[3], const double ys[3], double tolerance, double& x);

}
