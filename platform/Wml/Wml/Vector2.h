#pragma once

namespace Wml
{

/// A point or direction in the plane: two components of type Real, copied by value.
template <class Real>
class Vector2
{
public:
  /// Both components zero.
  Vector2() = default;
  /// The components x and y.
  Vector2(Real x, Real y) : x_(x), y_(y) {}

  /// The first component.
  Real X() const { return x_; }
  /// The second component.
  Real Y() const { return y_; }

  /// Component by component sum.
  Vector2 operator+(const Vector2& o) const { return Vector2(x_ + o.x_, y_ + o.y_); }
  /// Component by component difference.
  Vector2 operator-(const Vector2& o) const { return Vector2(x_ - o.x_, y_ - o.y_); }
  /// Every component times s.
  Vector2 operator*(Real s) const { return Vector2(x_ * s, y_ * s); }
  /// Exact equality of both components.
  bool operator==(const Vector2& o) const { return x_ == o.x_ && y_ == o.y_; }

  /// The dot product.
  Real Dot(const Vector2& o) const { return x_ * o.x_ + y_ * o.y_; }
  /// The z component of the cross product of (x, y, 0) and (o.x, o.y, 0): positive when o lies counter-clockwise of this.
  Real Kross(const Vector2& o) const { return x_ * o.y_ - y_ * o.x_; }
  /// The squared length.
  Real SquaredLength() const { return Dot(*this); }

private:
  Real x_ = Real(0);
  Real y_ = Real(0);
};

}
