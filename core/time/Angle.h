#pragma once

// Angle helpers: wrapping into a standard range, comparing and subtracting angles on
// the circle, clamped inverse trigonometric functions and the composition of two
// Euler rotations. Wrapping uses the exact floating remainder (fmod) by the double
// value of a full turn, so a wrapped angle equals the input modulo that turn up to the
// one rounding of adding or subtracting it (about 4.4e-16 rad); in radians a remainder below 1e-10 in
// magnitude is snapped to exactly 0, so multiples of a turn wrap to 0. Differences
// and comparisons inherit that accuracy. The Euler composition goes through unit
// quaternions and is good to a few 1e-15 rad away from pitch +-pi/2.

namespace kelCore
{

class Vec3;

/// Mathematical constants of the angle helpers (radians unless named otherwise).
inline constexpr double PI = 3.141592653589793;
inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double HALF_PI = 1.5707963267948966;
/// Multiply degrees by this to get radians.
inline constexpr double DEG2RAD = 0.017453292519943295;
/// Multiply radians by this to get degrees.
inline constexpr double RAD2DEG = 57.29577951308232;
/// A remainder of the radian wrapping smaller than this in magnitude becomes exactly 0.
inline constexpr double ANGLE_SNAP_THRESHOLD = 1e-10;

/// The range an angle is wrapped into; any other value leaves the angle unchanged.
enum AngleExtents : int
{
  EXTENTS_UNCHANGED = 0,                ///< no change
  EXTENTS_ZERO_TO_TWO_PI = 1,           ///< [0, 2pi), degrees [0, 360)
  EXTENTS_MINUS_PI_TO_PI = 2,           ///< (-pi, pi]; an input within [-pi, pi] is unchanged
  EXTENTS_MINUS_HALF_PI_TO_HALF_PI = 3  ///< wrapped as (-pi, pi], then clamped to [-pi/2, pi/2]
};

/// Wraps an angle in radians into the given extents.
double angFix(double angle, AngleExtents extents);

/// Wraps an angle in degrees into the given extents (no snap to zero).
double angFixDegrees(double angle, AngleExtents extents);

/// True when the two angles (radians) differ by less than `tolerance` on the circle; a tolerance <= 0 is always false.
bool areAnglesEqual(double a, double b, double tolerance);

/// areAnglesEqual on each of the three components.
bool v3AreAnglesEqual(const Vec3& a, const Vec3& b, double tolerance);

/// second - first on the circle, in (-pi, pi]; positive when `second` lies less than pi ahead of `first`.
double angleDifference(double first, double second);

/// True when an angle (radians) is half a turn in magnitude to within ANGLE_SNAP_THRESHOLD: angles half a turn
/// apart, written with whole turns more or less, wrap to values whose difference lies a few units of the last
/// place on either side of pi.
bool isHalfTurn(double angle);

/// second - first on the circle for angles in degrees, in (-180, 180].
double angleDifferenceDeg(double first, double second);

/// Arc cosine clamped to its domain: pi at or below -1, 0 at or above 1.
double inverseCosine(double x);

/// Arc sine clamped to its domain: -pi/2 at or below -1, pi/2 at or above 1.
double inverseSine(double x);

/// Euler angles (yaw in [0, 2pi), pitch, roll) of rotation `first` composed with `second` (quaternion product first * second).
Vec3 rotateEulerAngle(const Vec3& first, const Vec3& second);

}
