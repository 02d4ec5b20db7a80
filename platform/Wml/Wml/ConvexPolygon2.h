#pragma once

#include <cmath>
#include <vector>
#include "Wml/Vector2.h"

namespace Wml
{

/**
 * A polygon in the plane, given by its vertices in order (either sense of
 * rotation), that is meant to be convex. ValidateHalfSpaceProperty checks it:
 * every edge, from each vertex to the next and from the last back to the
 * first, lies on a line whose unit normal points to the average of the
 * vertices; the polygon is convex when every vertex has a signed distance of
 * at least the tolerance from every edge line (positive on the average's
 * side). A negative tolerance lets a vertex lie that far outside a line. A
 * polygon with two equal consecutive vertices has an edge without a line and
 * fails the check.
 */
template <class Real>
class ConvexPolygon2
{
public:
  /// The polygon over a copy of the vertices.
  explicit ConvexPolygon2(const std::vector<Vector2<Real>>& vertices) : vertices_(vertices) {}

  /// The vertices, in the order given.
  const std::vector<Vector2<Real>>& GetVertices() const { return vertices_; }

  /// True when every vertex lies at least `tolerance` on the inner side of every edge line.
  bool ValidateHalfSpaceProperty(Real tolerance) const
  {
    const size_t n = vertices_.size();
    if (n == 0)
      return false;
    Vector2<Real> average;
    for (const Vector2<Real>& v : vertices_)
      average = average + v;
    average = average * (Real(1) / Real(n));

    for (size_t i = 0; i < n; ++i)
    {
      const Vector2<Real>& origin = vertices_[i];
      const Vector2<Real> edge = vertices_[(i + 1) % n] - origin;
      const Real length = std::sqrt(edge.SquaredLength());
      if (!(length > Real(0)))
        return false;
      Vector2<Real> normal(edge.Y() / length, -edge.X() / length);
      if (normal.Dot(average - origin) < Real(0))
        normal = normal * Real(-1);
      for (const Vector2<Real>& v : vertices_)
      {
        // Written so that a NaN distance fails as well.
        if (!(normal.Dot(v - origin) >= tolerance))
          return false;
      }
    }
    return true;
  }

private:
  std::vector<Vector2<Real>> vertices_;
};

}
