#pragma once

namespace Wml
{

/// Planar convex-hull constants; only the collinearity tolerance is offered.
template <class Real>
class ConvexHull2
{
public:
  /// Three points p0, p1, p2 count as collinear when c^2 <= COLLINEAR_EPSILON * |A|^2 * |B|^2,
  /// with A = p2 - p1, B = p0 - p1 and c the cross product of A and B: a relative test, the sine of
  /// the angle at p1 at most 1e-3.
  static constexpr Real COLLINEAR_EPSILON = Real(1e-6);
};

}
