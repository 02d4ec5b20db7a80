#pragma once

#include "Wml/Vector2.h"

namespace Wml
{

/**
 * Whether the point (x, y) lies in the convex polygon of n vertices given
 * counter-clockwise, the boundary included. A binary search over the fan of
 * triangles around vertex 0 finds the wedge that holds the point in O(log n)
 * steps; one edge test then decides. Fewer than three vertices hold no point.
 */
template <class Real>
bool PointInConvexOrderLogN(int n, const Vector2<Real>* vertices, Real x, Real y)
{
  if (n < 3)
    return false;
  const Vector2<Real> point(x, y);
  const Vector2<Real>& apex = vertices[0];
  const Vector2<Real> offset = point - apex;
  // Outside the wedge between the first and the last edge at the apex.
  if ((vertices[1] - apex).Kross(offset) < Real(0) || (vertices[n - 1] - apex).Kross(offset) > Real(0))
    return false;
  // Find the fan triangle (apex, vertices[low], vertices[low + 1]) whose wedge holds the point.
  int low = 1;
  int high = n - 1;
  while (high - low > 1)
  {
    const int middle = (low + high) / 2;
    if ((vertices[middle] - apex).Kross(offset) >= Real(0))
      low = middle;
    else
      high = middle;
  }
  return (vertices[high] - vertices[low]).Kross(point - vertices[low]) >= Real(0);
}

}
