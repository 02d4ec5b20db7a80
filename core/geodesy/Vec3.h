#pragma once

namespace kelCore
{

/// Three 64-bit components, indexed 0, 1 and 2, copied by value. The meaning of
/// the components depends on use: x, y, z of a Cartesian position, velocity or
/// acceleration; latitude, longitude, altitude of a geodetic position; yaw,
/// pitch, roll of an orientation.
class Vec3
{
public:
  /// All three components zero.
  constexpr Vec3() = default;
  /// The three components in index order.
  constexpr Vec3(double v0, double v1, double v2) : v_{v0, v1, v2} {}

  /// Component i (0, 1 or 2).
  constexpr double operator[](int i) const { return v_[i]; }
  /// Writable component i (0, 1 or 2).
  constexpr double& operator[](int i) { return v_[i]; }

  /// Component 0.
  constexpr double x() const { return v_[0]; }
  /// Component 1.
  constexpr double y() const { return v_[1]; }
  /// Component 2.
  constexpr double z() const { return v_[2]; }

  /// Replaces component 0.
  constexpr void setX(double v) { v_[0] = v; }
  /// Replaces component 1.
  constexpr void setY(double v) { v_[1] = v; }
  /// Replaces component 2.
  constexpr void setZ(double v) { v_[2] = v; }
  /// Replaces all three components.
  constexpr void set(double v0, double v1, double v2) { v_[0] = v0; v_[1] = v1; v_[2] = v2; }
  /// Sets all three components to zero.
  constexpr void zero() { set(0.0, 0.0, 0.0); }

  /// Component-by-component sum.
  constexpr Vec3 operator+(const Vec3& o) const { return Vec3(v_[0] + o.v_[0], v_[1] + o.v_[1], v_[2] + o.v_[2]); }
  /// Component-by-component difference.
  constexpr Vec3 operator-(const Vec3& o) const { return Vec3(v_[0] - o.v_[0], v_[1] - o.v_[1], v_[2] - o.v_[2]); }
  /// Every component negated.
  constexpr Vec3 operator-() const { return Vec3(-v_[0], -v_[1], -v_[2]); }
  /// Every component multiplied by s.
  constexpr Vec3 operator*(double s) const { return Vec3(v_[0] * s, v_[1] * s, v_[2] * s); }
  /// Every component divided by s.
  constexpr Vec3 operator/(double s) const { return Vec3(v_[0] / s, v_[1] / s, v_[2] / s); }
  /// Adds o component by component.
  constexpr Vec3& operator+=(const Vec3& o) { *this = *this + o; return *this; }
  /// Subtracts o component by component.
  constexpr Vec3& operator-=(const Vec3& o) { *this = *this - o; return *this; }
  /// Multiplies every component by s.
  constexpr Vec3& operator*=(double s) { *this = *this * s; return *this; }

  /// True when all three components are exactly equal (NaN equals nothing).
  constexpr bool operator==(const Vec3& o) const { return v_[0] == o.v_[0] && v_[1] == o.v_[1] && v_[2] == o.v_[2]; }
  /// Negation of operator==.
  constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }

private:
  double v_[3] = {0.0, 0.0, 0.0};
};

/// s times v, component by component.
constexpr Vec3 operator*(double s, const Vec3& v) { return v * s; }

}
