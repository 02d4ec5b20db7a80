#pragma once

#include "Wml/Vector3.h"

namespace Wml
{

/// An oriented box: a centre, three mutually perpendicular unit axes and the half-extent along each axis.
template <class Real>
class Box3
{
public:
  /// A box at the origin along the coordinate axes, with zero extents.
  Box3() : axis_{Vector3<Real>(1, 0, 0), Vector3<Real>(0, 1, 0), Vector3<Real>(0, 0, 1)} {}

  /// The centre.
  const Vector3<Real>& Center() const { return center_; }
  /// The writable centre.
  Vector3<Real>& Center() { return center_; }
  /// Unit axis i (0, 1 or 2).
  const Vector3<Real>& Axis(int i) const { return axis_[i]; }
  /// Writable unit axis i.
  Vector3<Real>& Axis(int i) { return axis_[i]; }
  /// Half-extent along axis i.
  Real Extent(int i) const { return extent_[i]; }
  /// Writable half-extent along axis i.
  Real& Extent(int i) { return extent_[i]; }

private:
  Vector3<Real> center_;
  Vector3<Real> axis_[3];
  Real extent_[3] = {Real(0), Real(0), Real(0)};
};

}
