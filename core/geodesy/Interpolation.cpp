#include "core/geodesy/Interpolation.h"

#include <cmath>

#include "core/time/Angle.h"

namespace kelCore
{

Vec3 linearInterpolate(const Vec3& a, const Vec3& b, double t)
{
  return Vec3(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t);
}

AngleSpan::AngleSpan(double from, double by, AngleExtents extents)
  : from_(from), by_(by), extents_(extents)
{
}

AngleSpan AngleSpan::heading(double a, double b)
{
  a = angFix(a, EXTENTS_ZERO_TO_TWO_PI);
  b = angFix(b, EXTENTS_ZERO_TO_TWO_PI);
  // Half a turn apart both ways are as short: the way that does not cross 0.
  if (std::fabs(b - a) <= PI || isHalfTurn(b - a))
    return AngleSpan(a, b - a, EXTENTS_UNCHANGED);
  // The short way crosses 0: lift the smaller angle by a full turn.
  if (a < b)
    a += TWO_PI;
  else
    b += TWO_PI;
  return AngleSpan(a, b - a, EXTENTS_ZERO_TO_TWO_PI);
}

AngleSpan AngleSpan::signedAngle(double a, double b)
{
  // Half a turn apart both ways are as short: the way of increasing angle.
  const double difference = angleDifference(a, b);
  return AngleSpan(a, isHalfTurn(difference) ? std::fabs(difference) : difference, EXTENTS_MINUS_PI_TO_PI);
}

double AngleSpan::at(double t) const
{
  const double angle = from_ + by_ * t;
  return extents_ == EXTENTS_UNCHANGED ? angle : angFix(angle, extents_);
}

double linearInterpolateAngle(double a, double b, double t)
{
  return AngleSpan::heading(a, b).at(t);
}

double linearInterpolateAngle(double low, double high, double xLow, double x, double xHigh)
{
  if (xLow == xHigh)
    return high;
  return linearInterpolateAngle(low, high, (x - xLow) / (xHigh - xLow));
}

int newtonInterp(double x, const double xs[3], const double ys[3], double& y)
{
  if ((x < xs[0] && x < xs[2]) || (x > xs[0] && x > xs[2]))
    return 1;
  const double g = (ys[2] - ys[1]) / (xs[2] - xs[1]);
  y = ys[1] + g * (x - xs[1]) + (x - xs[2]) * (x - xs[1]) * (g - (ys[1] - ys[0]) / (xs[1] - xs[0])) / (xs[2] - xs[0]);
  return 0;
}

int invLinearInterp(double y, const double xs[3], const double ys[3], double tolerance, double& x)
{
  if ((y < ys[0] && y < ys[2]) || (y > ys[0] && y > ys[2]))
    return 1;
  const int maxSteps = 50;
  double estimate = xs[2] + (xs[0] - xs[2]) * (y - ys[2]) / (ys[0] - ys[2]);
  double previous = y;
  for (int count = 1; count <= maxSteps; ++count)
  {
    double value = 0.0;
    const int rc = newtonInterp(estimate, xs, ys, value);
    if (rc != 0)
      return rc + 30;
    if (std::fabs(value - previous) <= tolerance)
    {
      x = estimate;
      return 0;
    }
    // False position between the estimate and the end point on the far side of y.
    const bool towardsLast = (y >= value && y <= ys[2]) || (y <= value && y >= ys[2]);
    const double xe = towardsLast ? xs[2] : xs[0];
    const double ye = towardsLast ? ys[2] : ys[0];
    previous = value;
    estimate = xe + (estimate - xe) * (y - ye) / (value - ye);
  }
  return 2;
}

}
