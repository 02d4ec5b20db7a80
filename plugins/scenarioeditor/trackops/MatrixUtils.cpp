/*
 * Implements small matrix, vector and quaternion operations on plain double arrays, with some
 * products and rotations handed to kelCore through temporary Vec3 values. Matrices from d3Melrot,
 * d3Mantisym, d3Mupdate and d3QtoDCM share one sign convention: they turn the frame, so a positive
 * angle about z puts +sin in row 0, column 1. The d3VrotZ and d3VrotV functions turn the vector
 * instead, which is the opposite sense. Where a result may overwrite its input, the values are
 * computed into locals first or element by element, and that order has to be kept.
 */
#include "plugins/scenarioeditor/trackops/MatrixUtils.h"

#include <algorithm>
#include <cmath>
#include "core/geodesy/VectorMath.h"

namespace
{

// A null pointer gives a default Vec3, which is how callers such as d3MVmult accept a null vector.
kelCore::Vec3 toVec3(const double v[3])
{
  return v ? kelCore::Vec3(v[0], v[1], v[2]) : kelCore::Vec3();
}

void fromVec3(const kelCore::Vec3& v, double out[3])
{
  out[0] = v.x();
  out[1] = v.y();
  out[2] = v.z();
}

double length(const double v[3])
{
  return std::sqrt(UTILS::d3Vdot(v, v));
}

/// The elementwise combination out = a + sign b, safe when out is a or b.
void combine(const double a[][3], const double b[][3], double sign, double out[][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = a[i][j] + sign * b[i][j];
}

/// out = m v through a copy of v, so that out may be v.
void rotateVec3(const double v[3], double out[3], void (*rotate)(const kelCore::Vec3&, double, kelCore::Vec3&),
  double angle)
{
  if (!out)
    return;
  kelCore::Vec3 result;
  rotate(toVec3(v), angle, result);
  fromVec3(result, out);
}

}

void d3MSmult(double s, const double a[][3], double out[][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = s * a[i][j];
}

namespace UTILS
{

void d3MMadd(const double a[][3], const double b[][3], double out[][3])
{
  combine(a, b, 1.0, out);
}

void d3Msubtract(const double a[][3], const double b[][3], double out[][3])
{
  combine(a, b, -1.0, out);
}

void d3Mequate(const double a[][3], double out[][3])
{
  // Relies on the three rows lying next to each other as nine doubles.
  std::copy(&a[0][0], &a[0][0] + 9, &out[0][0]);
}

void d3Midentity(double out[][3])
{
  d3Mzero(out);
  out[0][0] = out[1][1] = out[2][2] = 1.0;
}

void d3Mzero(double out[][3])
{
  std::fill(&out[0][0], &out[0][0] + 9, 0.0);
}

void d3Mtranspose(const double a[][3], double out[][3])
{
  // The local copy lets out be a; swapping directly into out would overwrite elements that are
  // still to be read.
  double t[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      t[j][i] = a[i][j];
  d3Mequate(t, out);
}

double d3Mtrace(const double a[][3])
{
  return a[0][0] + a[1][1] + a[2][2];
}

double d3Mdet(const double a[][3])
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

void d3MTMmult(const double a[][3], const double b[][3], double out[][3])
{
  double at[3][3];
  d3Mtranspose(a, at);
  kelCore::d3MMmult(at, b, out);
}

// When a is a rotation from one frame to another, this expresses the matrix b in the new frame.
void d3MsimXform(const double a[][3], const double b[][3], double out[][3])
{
  double ab[3][3];
  kelCore::d3MMmult(a, b, ab);
  kelCore::d3MMTmult(ab, a, out);
}

// Divides the cofactors by the determinant, which is expanded along the first column and reuses
// c00, c10 and c20. For the diagonal 2, 4, 5, c00 is 20 and det is 40, so out[0][0] is 0.5.
// Elements above the diagonal of a are never read.
void d3MsymInverse(const double a[][3], double out[][3])
{
  const double a00 = a[0][0], a10 = a[1][0], a11 = a[1][1], a20 = a[2][0], a21 = a[2][1], a22 = a[2][2];
  const double c00 = a11 * a22 - a21 * a21;
  const double c10 = a21 * a20 - a10 * a22;
  const double c20 = a10 * a21 - a11 * a20;
  const double det = a00 * c00 + a10 * c10 + a20 * c20;
  out[0][0] = c00 / det;
  out[1][0] = out[0][1] = c10 / det;
  out[2][0] = out[0][2] = c20 / det;
  out[1][1] = (a00 * a22 - a20 * a20) / det;
  out[2][1] = out[1][2] = (a10 * a20 - a00 * a21) / det;
  out[2][2] = (a00 * a11 - a10 * a10) / det;
}

void d3Morthog(const double a[][3], double out[][3])
{
  double s[3][3];
  d3MTMmult(a, a, s);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s[i][j] = (i == j ? 1.5 : 0.0) - 0.5 * s[i][j];
  kelCore::d3MMmult(a, s, out);
}

// Multiplying this matrix by v gives v x w, not w x v. The sign matches the frame rotation of
// d3Melrot for small angles.
void d3Mantisym(const double w[3], double out[][3])
{
  out[0][0] = 0.0;
  out[0][1] = w[2];
  out[0][2] = -w[1];
  out[1][0] = -w[2];
  out[1][1] = 0.0;
  out[1][2] = w[0];
  out[2][0] = w[1];
  out[2][1] = -w[0];
  out[2][2] = 0.0;
}

// Higher powers of w are dropped, so the result is not exactly orthogonal and the error builds up
// over many updates.
void d3Mupdate(const double w[3], const double a[][3], double out[][3])
{
  double omega[3][3];
  double omegaA[3][3];
  d3Mantisym(w, omega);
  kelCore::d3MMmult(omega, a, omegaA);
  d3MMadd(a, omegaA, out);
}

void d3Melrot(int axis, double angle, double out[][3])
{
  if (axis < 1 || axis > 3)
    return;
  // Zero-based indices of the two axes that turn, in cyclic order: axis 2 gives 2 and 0, which
  // places the sine signs correctly without a separate case.
  const int first = axis % 3;
  const int second = (axis + 1) % 3;
  // Axis 1 turns y and z, axis 2 z and x, axis 3 x and y.
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  d3Midentity(out);
  out[first][first] = c;
  out[first][second] = s;
  out[second][first] = -s;
  out[second][second] = c;
}

double d3quadForm(const double v[3], const double a[][3])
{
  double av[3];
  d3MVmult(a, v, av);
  return d3Vdot(v, av);
}

void d3MVmult(const double a[][3], const double v[3], double out[3])
{
  if (!out)
    return;
  kelCore::Vec3 result;
  kelCore::d3Mv3Mult(a, toVec3(v), result);
  fromVec3(result, out);
}

void d3MTVmult(const double a[][3], const double v[3], double out[3])
{
  if (!out)
    return;
  kelCore::Vec3 result;
  kelCore::d3MTv3Mult(a, toVec3(v), result);
  fromVec3(result, out);
}

// Without normalisation the matrix scales with the squared length of q: (2, 0, 0, 0) gives 4 I.
// The quaternions q and -q give the same matrix.
void d3QtoDCM(const double q[4], double out[][3])
{
  const double q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
  out[0][0] = q0 * q0 + q1 * q1 - q2 * q2 - q3 * q3;
  out[1][1] = q0 * q0 - q1 * q1 + q2 * q2 - q3 * q3;
  out[2][2] = q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3;
  out[0][1] = 2.0 * (q1 * q2 + q0 * q3);
  out[0][2] = 2.0 * (q1 * q3 - q0 * q2);
  out[1][0] = 2.0 * (q1 * q2 - q0 * q3);
  out[1][2] = 2.0 * (q2 * q3 + q0 * q1);
  out[2][0] = 2.0 * (q1 * q3 + q0 * q2);
  out[2][1] = 2.0 * (q2 * q3 - q0 * q1);
}

void d3DCMtoQ(const double a[][3], double q[4])
{
  // For a proper rotation this equals 4 q0 squared. The identity gives t = 4, s = 0.25 and q0 = 1.
  const double t = a[0][0] + a[1][1] + a[2][2] + 1.0;
  if (t > 0.0)
  {
    const double s = 0.5 / std::sqrt(t);
    q[0] = 0.25 / s;
    q[1] = (a[1][2] - a[2][1]) * s;
    q[2] = (a[2][0] - a[0][2]) * s;
    q[3] = (a[0][1] - a[1][0]) * s;
  }
  else if (a[0][0] > a[1][1] && a[0][0] > a[2][2])
  {
    // Here q1 is the divisor, chosen because the first diagonal element is the largest. A half
    // turn about x, with diagonal 1, -1, -1, has t = 0 and gives s = 0.25 and q1 = 1. The two
    // branches below do the same with q2 and q3.
    const double s = 0.5 / std::sqrt(a[0][0] + 1.0 - a[1][1] - a[2][2]);
    q[1] = 0.25 / s;
    q[2] = (a[1][0] + a[0][1]) * s;
    q[3] = (a[2][0] + a[0][2]) * s;
    q[0] = (a[1][2] - a[2][1]) * s;
  }
  else if (a[1][1] > a[2][2])
  {
    const double s = 0.5 / std::sqrt(a[1][1] + 1.0 - a[0][0] - a[2][2]);
    q[2] = 0.25 / s;
    q[1] = (a[1][0] + a[0][1]) * s;
    q[3] = (a[2][1] + a[1][2]) * s;
    q[0] = (a[2][0] - a[0][2]) * s;
  }
  else
  {
    const double s = 0.5 / std::sqrt(a[2][2] + 1.0 - a[0][0] - a[1][1]);
    q[3] = 0.25 / s;
    q[1] = (a[2][0] + a[0][2]) * s;
    q[2] = (a[2][1] + a[1][2]) * s;
    q[0] = (a[0][1] - a[1][0]) * s;
  }
}

double d3Vdot(const double a[3], const double b[3])
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void d3Vcross(const double a[3], const double b[3], double out[3])
{
  fromVec3(kelCore::v3Cross(toVec3(a), toVec3(b)), out);
}

void d3Vscale(double s, const double v[3], double out[3])
{
  if (out)
    fromVec3(toVec3(v) * s, out);
}

double d3Vunit(double v[3])
{
  if (!v)
    return 0.0;
  const double len = length(v);
  if (len > 0.0)
    for (int i = 0; i < 3; ++i)
      v[i] /= len;
  return len;
}

void d3Vnorm(const double v[3], double out[3])
{
  if (!out)
    return;
  const double len = v ? length(v) : 0.0;
  for (int i = 0; i < 3; ++i)
  {
    // Dividing only by a positive length keeps a zero vector at zero instead of producing NaN.
    const double component = len > 0.0 ? v[i] / len : 0.0;
    out[i] = std::fabs(component) < 1e-9 ? 0.0 : component;
  }
}

double d3Vangle(const double a[3], const double b[3])
{
  const double lengths = length(a) * length(b);
  if (lengths == 0.0)
    return 0.0;
  // Rounding can push the dot product slightly past the product of the lengths, and acos would
  // then return NaN; the clamp keeps its argument within -1 to 1.
  return std::acos(std::clamp(d3Vdot(a, b), -lengths, lengths) / lengths);
}

void d3VrotX(const double v[3], double angle, double out[3])
{
  rotateVec3(v, out, kelCore::v3RotX, angle);
}

void d3VrotY(const double v[3], double angle, double out[3])
{
  rotateVec3(v, out, kelCore::v3RotY, angle);
}

// Turns the vector, not the frame: (1, 0, 0) by 90 degrees becomes (0, 1, 0), whereas multiplying
// it by d3Melrot(3, ...) gives (0, -1, 0).
void d3VrotZ(const double v[3], double angle, double out[3])
{
  if (angle == 0.0)
  {
    std::copy(v, v + 3, out);
    return;
  }
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double x = v[0];
  const double y = v[1];
  out[0] = x * c - y * s;
  out[1] = x * s + y * c;
  out[2] = v[2];
}

// Splits v into a part along the axis, which stays, and a part across it, which turns. The axis
// may have any positive length because it is normalised first.
double d3VrotV(const double v[3], double angle, const double axis[3], double out[3])
{
  if (angle == 0.0)
  {
    std::copy(v, v + 3, out);
    return 0.0;
  }
  double n[3];
  d3Vnorm(axis, n);
  const double p = d3Vdot(v, n);
  // A vector parallel to the axis, or a zero vector, does not move.
  if (length(v) == std::fabs(p))
  {
    std::copy(v, v + 3, out);
    return 0.0;
  }
  double along[3];
  double across[3];
  d3Vscale(p, n, along);
  for (int i = 0; i < 3; ++i)
    across[i] = v[i] - along[i];
  double normal[3];
  double w[3];
  d3Vcross(n, across, normal);
  d3Vnorm(normal, w);
  // Now w is perpendicular to both the axis and the across part and as long as the latter, so the
  // cosine and sine sum below moves along a circle. For v along x, the axis along z and 90
  // degrees, w is (0, 1, 0), and so is the result.
  d3Vscale(length(across), w, w);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int i = 0; i < 3; ++i)
    out[i] = along[i] + c * across[i] + s * w[i];
  return 0.0;
}

// The third component points down, so a positive pitch makes it negative. A yaw of 90 degrees with
// no pitch gives (0, 1, 0), which is east.
void d3VBodyUnitX(double yaw, double pitch, double out[3])
{
  if (!out)
    return;
  out[0] = std::cos(yaw) * std::cos(pitch);
  out[1] = std::sin(yaw) * std::cos(pitch);
  out[2] = -std::sin(pitch);
}

// Level flight to the north gives (0, 1, 0); a roll of 90 degrees turns this axis to (0, 0, 1),
// straight down.
void d3VBodyUnitY(double yaw, double pitch, double roll, double out[3])
{
  if (!out)
    return;
  const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const double cr = std::cos(roll), sr = std::sin(roll);
  out[0] = cy * sp * sr - sy * cr;
  out[1] = sy * sp * sr + cy * cr;
  out[2] = cp * sr;
}

// Level flight gives (0, 0, 1), straight down; a roll of 90 degrees when heading north gives (0,
// -1, 0), west.
void d3VBodyUnitZ(double yaw, double pitch, double roll, double out[3])
{
  if (!out)
    return;
  const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const double cr = std::cos(roll), sr = std::sin(roll);
  out[0] = cy * sp * cr + sy * sr;
  out[1] = sy * sp * cr - cy * sr;
  out[2] = cp * cr;
}

// Reverses d3VBodyUnitX and expects a unit vector, since asin has no result for magnitudes above
// 1.
void d3VBodyUnitXtoYawPitch(const double v[3], double* yaw, double* pitch)
{
  if (!v || !yaw || !pitch)
    return;
  // Near the vertical the horizontal components almost vanish and no longer define a yaw. Down is
  // positive, so a third component of 1 means nose down and a pitch of -90 degrees.
  if (std::fabs(v[2] - 1.0) <= 1e-6)
  {
    *yaw = 0.0;
    *pitch = -M_PI_2;
  }
  else if (std::fabs(v[2] + 1.0) <= 1e-6)
  {
    *yaw = 0.0;
    *pitch = M_PI_2;
  }
  else
  {
    *yaw = std::atan2(v[1], v[0]);
    *pitch = std::asin(-v[2]);
  }
}

}
