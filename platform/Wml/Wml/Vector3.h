#pragma once

#include <cmath>

namespace Wml
{

/// A point or direction in space: three components of type Real, copied by value.
template <class Real>
class Vector3
{
public:
  /// All components zero.
  Vector3() = default;
  /// The components x, y and z.
  Vector3(Real x, Real y, Real z) : v_{x, y, z} {}

  /// The first component.
  Real X() const { return v_[0]; }
  /// The second component.
  Real Y() const { return v_[1]; }
  /// The third component.
  Real Z() const { return v_[2]; }
  /// Component i (0, 1 or 2).
  Real operator[](int i) const { return v_[i]; }
  /// Writable component i (0, 1 or 2).
  Real& operator[](int i) { return v_[i]; }

  /// Component by component sum.
  Vector3 operator+(const Vector3& o) const { return Vector3(v_[0] + o.v_[0], v_[1] + o.v_[1], v_[2] + o.v_[2]); }
  /// Component by component difference.
  Vector3 operator-(const Vector3& o) const { return Vector3(v_[0] - o.v_[0], v_[1] - o.v_[1], v_[2] - o.v_[2]); }
  /// Every component times s.
  Vector3 operator*(Real s) const { return Vector3(v_[0] * s, v_[1] * s, v_[2] * s); }
  /// Adds o component by component.
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }

  /// The dot product.
  Real Dot(const Vector3& o) const { return v_[0] * o.v_[0] + v_[1] * o.v_[1] + v_[2] * o.v_[2]; }
  /// The Euclidean length.
  Real Length() const { return std::sqrt(Dot(*this)); }

private:
  Real v_[3] = {Real(0), Real(0), Real(0)};
};

}
