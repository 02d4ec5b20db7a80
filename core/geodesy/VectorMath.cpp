/*
 * Works out vector, matrix, quaternion and Euler-angle formulas as free functions that share no
 * state. Matrix products go through two local helpers, where a flag selects the transposed form.
 * Euler angles can be turned into a matrix or a quaternion and read back from either, and the
 * readers treat pitch near +-pi/2 apart because yaw cannot be told from roll there.
 */
#include "core/geodesy/VectorMath.h"

#include <cmath>

#include "core/time/Angle.h"

namespace kelCore
{

// The comparison is strict, so a tolerance of 0 gives false even for identical vectors, as does a
// NaN component.
bool v3AreEqual(const Vec3& a, const Vec3& b, double tolerance)
{
  return std::fabs(a[0] - b[0]) < tolerance && std::fabs(a[1] - b[1]) < tolerance && std::fabs(a[2] - b[2]) < tolerance;
}

namespace
{

/// v turned by angle about the X axis (axis 0) or the Y axis (axis 1); out may be v.
void rotateAbout(int axis, const Vec3& v, double angle, Vec3& out)
{
  // A zero angle copies v exactly and skips the trigonometry.
  if (angle == 0.0)
  {
    out = v;
    return;
  }
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // The copy lets out be v, since the formulas need the old components. About Y, a quarter turn
  // takes (1, 0, 0) to (0, 0, -1), up to rounding.
  const Vec3 in = v;
  if (axis == 0)
    out.set(in[0], in[1] * c - in[2] * s, in[1] * s + in[2] * c);
  else
    out.set(in[0] * c + in[2] * s, in[1], -in[0] * s + in[2] * c);
}

}

void v3RotX(const Vec3& v, double angle, Vec3& out)
{
  rotateAbout(0, v, angle, out);
}

void v3RotY(const Vec3& v, double angle, Vec3& out)
{
  rotateAbout(1, v, angle, out);
}

double v3Dot(const Vec3& a, const Vec3& b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 v3Cross(const Vec3& a, const Vec3& b)
{
  return Vec3(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}

double v3Length(const Vec3& v)
{
  return std::sqrt(v3Dot(v, v));
}

Vec3 v3Unit(const Vec3& v)
{
  const double length = v3Length(v);
  // A NaN length also fails this test and gives the zero vector.
  return length > 0.0 ? v / length : Vec3();
}

double v3Angle(const Vec3& a, const Vec3& b)
{
  const double lengths = v3Length(a) * v3Length(b);
  if (lengths == 0.0)
    return 0.0;
  return inverseCosine(v3Dot(a, b) / lengths);
}

namespace
{

/// c = a b, or a b^T when transposed; zero-filled when a or b is missing.
void multiply(const double a[][3], const double b[][3], double c[][3], bool transposed)
{
  if (!c)
    return;
  if (!a || !b)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        c[i][j] = 0.0;
    return;
  }
  if (transposed)
  {
    // Entry (i, j) is row i of a times row j of b, so no transposed copy of b is built.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        c[i][j] = a[i][0] * b[j][0] + a[i][1] * b[j][1] + a[i][2] * b[j][2];
    return;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

/// out = m v, or m^T v when transposed; zero when m is missing, nothing when out is v.
void multiply(const double m[][3], const Vec3& v, Vec3& out, bool transposed)
{
  // Components of out are written while v is still being read, so a shared object would mix old
  // and new values; it is left unchanged instead.
  if (&v == &out)
    return;
  for (int i = 0; i < 3; ++i)
  {
    if (!m)
      out[i] = 0.0;
    else if (transposed)
      out[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
    else
      out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  }
}

}

void d3MMmult(const double a[][3], const double b[][3], double c[][3])
{
  multiply(a, b, c, false);
}

void d3MMTmult(const double a[][3], const double b[][3], double c[][3])
{
  multiply(a, b, c, true);
}

void d3Mv3Mult(const double m[][3], const Vec3& v, Vec3& out)
{
  multiply(m, v, out, false);
}

void d3MTv3Mult(const double m[][3], const Vec3& v, Vec3& out)
{
  multiply(m, v, out, true);
}

void dQNorm(const double q[4], double out[4], double tolerance)
{
  if (!q || !out)
    return;
  if (q[0] == 0.0 && q[1] == 0.0 && q[2] == 0.0 && q[3] == 0.0)
  {
    for (int i = 0; i < 4; ++i)
      out[i] = 0.0;
    return;
  }
  const double norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  for (int i = 0; i < 4; ++i)
  {
    out[i] = q[i] / norm;
    // Small components are cleared after the division and the rest are not rescaled, so the length
    // can end slightly below 1.
    if (std::fabs(out[i]) < tolerance)
      out[i] = 0.0;
  }
}

void dQMult(const double p[4], const double q[4], double out[4])
{
  if (!p || !q || !out)
    return;
  // All four results are formed before out is written, which permits aliasing. Operand order
  // matters: (0,1,0,0) times (0,0,1,0) is (0,0,0,1), and swapping them negates it.
  const double r0 = p[0] * q[0] - p[1] * q[1] - p[2] * q[2] - p[3] * q[3];
  const double r1 = p[0] * q[1] + p[1] * q[0] + p[2] * q[3] - p[3] * q[2];
  const double r2 = p[0] * q[2] - p[1] * q[3] + p[2] * q[0] + p[3] * q[1];
  const double r3 = p[0] * q[3] + p[1] * q[2] - p[2] * q[1] + p[3] * q[0];
  out[0] = r0;
  out[1] = r1;
  out[2] = r2;
  out[3] = r3;
}

void d3EulertoDCM(const Vec3& euler, double dcm[][3])
{
  if (!dcm)
    return;
  // Yaw pi/2 with no pitch or roll makes the first row (0, 1, 0): the body X axis points east.
  const double cy = std::cos(euler[0]);
  const double sy = std::sin(euler[0]);
  const double cp = std::cos(euler[1]);
  const double sp = std::sin(euler[1]);
  const double cr = std::cos(euler[2]);
  const double sr = std::sin(euler[2]);
  dcm[0][0] = cp * cy;
  dcm[0][1] = cp * sy;
  dcm[0][2] = -sp;
  dcm[1][0] = sr * sp * cy - cr * sy;
  dcm[1][1] = sr * sp * sy + cr * cy;
  dcm[1][2] = sr * cp;
  dcm[2][0] = cr * sp * cy + sr * sy;
  dcm[2][1] = cr * sp * sy - sr * cy;
  dcm[2][2] = cr * cp;
}

void d3DCMtoEuler(const double dcm[][3], Vec3& euler)
{
  if (!dcm)
  {
    euler.zero();
    return;
  }
  // Within 1e-6 of pitch -pi/2 or +pi/2 yaw and roll turn about the same axis;
  // the whole turn is given to roll.
  const double m = dcm[0][2];
  // m is -sin(pitch), and 1e-6 here spans about 0.0014 rad of pitch, which is snapped to the pole.
  // At -pi/2 the first column holds -sin and -cos of roll + yaw, hence the negations; at +pi/2 it
  // holds sin and cos of roll - yaw. Yaw 0.5 and roll 0.2 thus come back as roll 0.7 or -0.3.
  if (std::fabs(m - 1.0) < 1e-6)
    euler.set(0.0, -HALF_PI, std::atan2(-dcm[1][0], -dcm[2][0]));
  else if (std::fabs(m + 1.0) < 1e-6)
    euler.set(0.0, HALF_PI, std::atan2(dcm[1][0], dcm[2][0]));
  else
    euler.set(angFix(std::atan2(dcm[0][1], dcm[0][0]), EXTENTS_ZERO_TO_TWO_PI), inverseSine(-m),
              std::atan2(dcm[1][2], dcm[2][2]));
}

void d3EulertoQ(const Vec3& euler, double q[4])
{
  if (!q)
    return;
  const double cy = std::cos(euler[0] / 2.0);
  const double sy = std::sin(euler[0] / 2.0);
  const double cp = std::cos(euler[1] / 2.0);
  const double sp = std::sin(euler[1] / 2.0);
  const double cr = std::cos(euler[2] / 2.0);
  const double sr = std::sin(euler[2] / 2.0);
  // Expanded product of the yaw, pitch and roll quaternions, in that order. Yaw pi alone gives (0,
  // 0, 0, 1).
  q[0] = cy * cp * cr + sy * sp * sr;
  q[1] = cy * cp * sr - sy * sp * cr;
  q[2] = cy * sp * cr + sy * cp * sr;
  q[3] = sy * cp * cr - cy * sp * sr;
}

void d3QtoEuler(const double q[4], Vec3& euler)
{
  if (!q)
  {
    euler.zero();
    return;
  }
  // For a unit q, x and y are the matrix entries [0][0] and [0][1]. q is not normalized here, and
  // the pitch term grows with the square of its length, so pass a unit quaternion.
  const double x = q[0] * q[0] + q[1] * q[1] - q[2] * q[2] - q[3] * q[3];
  const double y = 2.0 * (q[1] * q[2] + q[0] * q[3]);
  const double pitch = -inverseSine(2.0 * (q[1] * q[3] - q[0] * q[2]));
  // x and y both carry the factor cos(pitch), so near the poles their atan2 would return rounding
  // noise.
  if (std::fabs(x) > 1e-6 || std::fabs(y) > 1e-6)
  {
    euler.set(angFix(std::atan2(y, x), EXTENTS_ZERO_TO_TWO_PI), pitch,
              std::atan2(2.0 * (q[2] * q[3] + q[0] * q[1]), q[0] * q[0] - q[1] * q[1] - q[2] * q[2] + q[3] * q[3]));
  }
  else
  {
    // Pitch at +-pi/2: yaw and roll are one turn, given to roll.
    euler.set(0.0, pitch,
              -std::atan2(2.0 * (q[1] * q[2] - q[0] * q[3]), q[0] * q[0] - q[1] * q[1] + q[2] * q[2] - q[3] * q[3]));
  }
}

double toScientific(double value, int* exponent)
{
  int power = 0;
  double mantissa = value;
  if (value != 0.0 && std::isfinite(value))
  {
    // The logarithm needs a positive argument, so the sign is put back afterwards. For -1250, p is
    // 3 and the result is -1.25 with exponent 3.
    const double magnitude = std::fabs(value);
    const double p = std::floor(std::log10(magnitude));
    // 10^p underflows to 0 below about 1e-308; scale subnormal magnitudes up first.
    const double scaled = p < -300.0 ? magnitude * 1e300 / std::pow(10.0, p + 300.0) : magnitude / std::pow(10.0, p);
    mantissa = std::copysign(scaled, value);
    power = static_cast<int>(p);
  }
  else if (value == 0.0)
  {
    // Turns a negative zero into plain 0.
    mantissa = 0.0;
  }
  if (exponent)
    *exponent = power;
  return mantissa;
}

}
