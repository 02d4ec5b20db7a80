/*
 * Supplies stateless conversions that build on a few shared pieces. tran_g2e makes the
 * north-east-down matrix, and llh2xtp and vel_e2g apply such a matrix transposed to bring
 * earth-fixed vectors into its frame. rotaxs is the single elementary turn; the attitude functions
 * chain it through rotateInPlace, so the order of those calls is the rotation sequence. boresight
 * joins both lines: matrix, three turns, then projection by llh2xtp. The ellipsoid constants are
 * in feet, which binds rllxyz and mode 1 of llh2xtp to that unit.
 */
#include "plugins/filereader/legacy/FrameMath.h"

#include <cmath>
#include "core/geodesy/EarthConstants.h"

namespace UTILS
{

namespace
{

constexpr double EARTH_RATE = 7.292115e-05;
constexpr double EQUATORIAL_RADIUS = 20925646.3;
constexpr double ECCENTRICITY_SQUARED = kelCore::WGS_E2;
// Equals the equatorial radius times sqrt(1 - squared eccentricity). It is written out as a
// number, so it must change together with the two constants above.
constexpr double POLAR_RADIUS = 20855486.569918666;
// Equals the squared eccentricity times the equatorial radius, and has to follow them in the same
// way.
constexpr double ECCENTRICITY_SQUARED_RADIUS = 140084.2278714211;
// Compared with x^2 + y^2, so it corresponds to a distance of about 0.457 ft from the axis.
constexpr double POLAR_THRESHOLD = 0.209256463;
constexpr double TOLERANCE = 1e-8;
constexpr double QUARTER_TURN = 1.5707963267948966;
/// Passes after which the earth-fixed to geodetic iteration stops; convergence counts only up to the earlier one.
constexpr int LAST_PASS = 26;
constexpr int LAST_CONVERGED_PASS = 24;

void copyMatrix(const double (*in)[3], double (*out)[3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = in[i][j];
}

/// m = rotaxs(m, axis, angle) through a scratch copy.
void rotateInPlace(double (*m)[3], int axis, double angle)
{
  // The copy is needed because rotaxs writes column j of a row before it reads the same column
  // again for column l.
  double turned[3][3];
  rotaxs(m, axis, angle, turned);
  copyMatrix(turned, m);
}

double length(const double* v)
{
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}

void eci2ecf(double time, const double* eciState, double* ecfState)
{
  const double angle = EARTH_RATE * time;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  ecfState[0] = eciState[0] * c + eciState[1] * s;
  ecfState[1] = -eciState[0] * s + eciState[1] * c;
  ecfState[2] = eciState[2];
  // Takes away the velocity of the rotating earth at this position while still in inertial axes,
  // then turns the rest. At time 0 a point at (R, 0, 0) moving with (0, EARTH_RATE * R, 0) comes
  // out at rest.
  const double u = eciState[3] + EARTH_RATE * eciState[1];
  const double v = eciState[4] - EARTH_RATE * eciState[0];
  ecfState[3] = u * c + v * s;
  ecfState[4] = -u * s + v * c;
  ecfState[5] = eciState[5];
}

void ecf2eci(double time, const double* ecfState, double* eciState)
{
  const double angle = EARTH_RATE * time;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  eciState[0] = ecfState[0] * c - ecfState[1] * s;
  eciState[1] = ecfState[0] * s + ecfState[1] * c;
  eciState[2] = ecfState[2];
  // The mirror of eci2ecf: the rotation velocity is added in earth-fixed axes, from the
  // earth-fixed position, before the turn.
  const double u = ecfState[3] - EARTH_RATE * ecfState[1];
  const double v = ecfState[4] + EARTH_RATE * ecfState[0];
  eciState[3] = u * c - v * s;
  eciState[4] = u * s + v * c;
  eciState[5] = ecfState[5];
}

int rllxyz(int mode, double* ecf, double* geodetic)
{
  if (mode == 1)
  {
    // The triple runs height, longitude, latitude, the reverse of the argument order of llh2xtp.
    const double height = geodetic[0];
    const double longitude = geodetic[1];
    const double latitude = geodetic[2];
    const double sinLat = std::sin(latitude);
    // The length of the ellipsoid's normal from the surface to the polar axis. It equals the
    // equatorial radius at latitude 0 and grows towards the poles.
    const double n = EQUATORIAL_RADIUS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * sinLat * sinLat);
    ecf[0] = (n + height) * std::cos(latitude) * std::cos(longitude);
    ecf[1] = (n + height) * std::cos(latitude) * std::sin(longitude);
    // The normal meets the axis off the centre, so z loses the squared eccentricity times n. At
    // the north pole this leaves the polar radius plus the height.
    ecf[2] = (n + height - ECCENTRICITY_SQUARED * n) * sinLat;
    return 1;
  }

  const double x = ecf[0];
  const double y = ecf[1];
  const double z = ecf[2];
  const double rhoSquared = x * x + y * y;
  // Near the axis the longitude has no usable direction. Leaving here also keeps the earth's
  // centre away from the division by zero in the first estimate below.
  if (rhoSquared <= POLAR_THRESHOLD)
  {
    geodetic[0] = (z >= 0.0 ? z : -z) - POLAR_RADIUS;
    geodetic[1] = 0.0;
    geodetic[2] = z > 0.0 ? QUARTER_TURN : -QUARTER_TURN;
    return 0;
  }

  // Iterates the shift dZ of z that turns the geocentric direction of (rho, z + dZ) into the geodetic normal.
  double dZ = ECCENTRICITY_SQUARED_RADIUS * z / std::sqrt(z * z + rhoSquared);
  double r = 0.0;
  double sinPhi = 0.0;
  double n = 0.0;
  int result = 0;
  // The first estimate uses the geocentric latitude. For z = 0 it is 0, newDZ is 0 too, and the
  // first pass converges with r equal to the distance from the axis and n to the equatorial
  // radius.
  for (int pass = 1; pass <= LAST_PASS; ++pass)
  {
    const double zt = z + dZ;
    // After the shift, r is measured from the point where the normal crosses the polar axis, so at
    // convergence it is n plus the height.
    r = std::sqrt(zt * zt + rhoSquared);
    sinPhi = zt / r;
    n = EQUATORIAL_RADIUS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * sinPhi * sinPhi);
    const double newDZ = ECCENTRICITY_SQUARED * n * sinPhi;
    if (std::fabs(newDZ - dZ) <= TOLERANCE + TOLERANCE * std::fabs(newDZ))
    {
      // Convergence on pass 25 or 26 still ends the loop but is reported as 0.
      result = pass <= LAST_CONVERGED_PASS ? 1 : 0;
      break;
    }
    dZ = newDZ;
  }
  // The triple is written whatever the result, so with 0 it holds the last values reached.
  geodetic[0] = r - n;
  geodetic[1] = std::atan2(y, x);
  geodetic[2] = std::asin(sinPhi);
  return result;
}

void tran_g2e(double latitude, double longitude, double (*matrix)[3])
{
  const double sinPhi = std::sin(latitude);
  const double cosPhi = std::cos(latitude);
  const double sinLam = std::sin(longitude);
  const double cosLam = std::cos(longitude);
  // At latitude 0 and longitude 0 the columns are north (0, 0, 1), east (0, 1, 0) and down (-1, 0,
  // 0).
  matrix[0][0] = -sinPhi * cosLam;
  matrix[0][1] = -sinLam;
  matrix[0][2] = -cosPhi * cosLam;
  matrix[1][0] = -sinPhi * sinLam;
  matrix[1][1] = cosLam;
  matrix[1][2] = -cosPhi * sinLam;
  matrix[2][0] = cosPhi;
  matrix[2][1] = 0.0;
  matrix[2][2] = -sinPhi;
}

void llh2xtp(int mode, double c1, double c2, double c3, const double* origin, const double (*matrix)[3],
  double* out)
{
  double point[3] = {c1, c2, c3};
  if (mode == 1)
  {
    // Reorders latitude, longitude, height into the triple that rllxyz expects; the call then
    // overwrites point with the earth-fixed position.
    double geodetic[3] = {c3, c2, c1};
    rllxyz(1, point, geodetic);
  }
  const double d[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
  // Multiplies by the transpose, which projects d on each column. This undoes the matrix only
  // because its columns are orthogonal unit vectors.
  for (int i = 0; i < 3; ++i)
    out[i] = matrix[0][i] * d[0] + matrix[1][i] * d[1] + matrix[2][i] * d[2];
}

void vel_e2g(const double* ecfVelocity, const double (*matrix)[3], double* ned, double* speedPathHeading)
{
  for (int i = 0; i < 3; ++i)
    ned[i] = matrix[0][i] * ecfVelocity[0] + matrix[1][i] * ecfVelocity[1] + matrix[2][i] * ecfVelocity[2];
  speedPathHeading[0] = length(ned);
  // Down is negated so that climbing is positive: (3, 4, -12) gives speed 13, path angle 1.176 and
  // heading 0.927. With atan2 a vertical velocity needs no division by zero.
  speedPathHeading[1] = std::atan2(-ned[2], std::sqrt(ned[0] * ned[0] + ned[1] * ned[1]));
  speedPathHeading[2] = std::atan2(ned[1], ned[0]);
}

void rotaxs(const double (*in)[3], int axis, double angle, double (*out)[3])
{
  // The other two axes in cyclic order, which keeps the turn right-handed for every axis: axis 1
  // gives j = 2 and l = 0.
  const int j = (axis + 1) % 3;
  const int l = (axis + 2) % 3;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int row = 0; row < 3; ++row)
  {
    // Works on columns, that is, multiplies from the right, so chained calls turn about axes that
    // were already turned. A quarter turn about z puts the old y column in place of x.
    out[row][axis] = in[row][axis];
    out[row][j] = c * in[row][j] + s * in[row][l];
    out[row][l] = -s * in[row][j] + c * in[row][l];
  }
}

void BodyLLfromQuaternion(const double* quaternion, double* dcm, double* yaw, double* pitch, double* roll)
{
  // Expects unit length, since nothing is normalised here: a longer quaternion scales the matrix
  // and can push the pitch's arcsine out of range. DCM2Quaternion puts the scalar first, so its
  // result must be reordered before it comes here.
  const double q0 = quaternion[0];
  const double q1 = quaternion[1];
  const double q2 = quaternion[2];
  const double q3 = quaternion[3];
  // For (0, 0, 0.7071, 0.7071) this element is 0 and dcm[3] is 1, which gives a yaw of a quarter
  // turn.
  dcm[0] = q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3;
  dcm[1] = 2.0 * (q0 * q1 - q2 * q3);
  dcm[2] = 2.0 * (q1 * q3 + q0 * q2);
  dcm[3] = 2.0 * (q0 * q1 + q2 * q3);
  dcm[4] = -q0 * q0 + q1 * q1 - q2 * q2 + q3 * q3;
  dcm[5] = 2.0 * (q1 * q2 - q0 * q3);
  dcm[6] = 2.0 * (q0 * q2 - q1 * q3);
  dcm[7] = 2.0 * (q0 * q3 + q1 * q2);
  dcm[8] = -q0 * q0 - q1 * q1 + q2 * q2 + q3 * q3;
  *yaw = std::atan2(dcm[3], dcm[0]);
  *pitch = std::asin(-dcm[6]);
  *roll = std::atan2(dcm[7], dcm[8]);
}

void DCM2Quaternion(const double* dcm, double* quaternion, int* formula)
{
  const double c00 = dcm[0], c01 = dcm[1], c02 = dcm[2];
  const double c10 = dcm[3], c11 = dcm[4], c12 = dcm[5];
  const double c20 = dcm[6], c21 = dcm[7], c22 = dcm[8];
  // The identity has trace 3 and takes the first branch with q0 = 1. A half turn about x, diagonal
  // (1, -1, -1), has trace -1 and takes the second with q1 = 1 and q0 = 0.
  const double trace = c00 + c11 + c22;
  double& q0 = quaternion[0];
  double& q1 = quaternion[1];
  double& q2 = quaternion[2];
  double& q3 = quaternion[3];
  // Each branch takes the square root of the largest of 1 + trace and 1 + 2 Cii - trace, so it never divides by a
  // small component.
  if (trace >= c00 && trace >= c11 && trace >= c22)
  {
    q0 = std::sqrt(1.0 + trace) / 2.0;
    q1 = (c21 - c12) / (4.0 * q0);
    q2 = (c02 - c20) / (4.0 * q0);
    q3 = (c10 - c01) / (4.0 * q0);
    *formula = 1;
  }
  else if (c00 > c11 && c00 > c22)
  {
    q1 = std::sqrt(1.0 + 2.0 * c00 - trace) / 2.0;
    q0 = (c21 - c12) / (4.0 * q1);
    q2 = (c10 + c01) / (4.0 * q1);
    q3 = (c02 + c20) / (4.0 * q1);
    *formula = 2;
  }
  else if (c11 >= c22)
  {
    q2 = std::sqrt(1.0 + 2.0 * c11 - trace) / 2.0;
    q0 = (c02 - c20) / (4.0 * q2);
    q1 = (c10 + c01) / (4.0 * q2);
    q3 = (c21 + c12) / (4.0 * q2);
    *formula = 3;
  }
  else
  {
    q3 = std::sqrt(1.0 + 2.0 * c22 - trace) / 2.0;
    q0 = (c10 - c01) / (4.0 * q3);
    q1 = (c02 + c20) / (4.0 * q3);
    q2 = (c21 + c12) / (4.0 * q3);
    *formula = 4;
  }
  // A quaternion and its negative describe the same rotation, so the sign is fixed by the scalar.
  // Sign and size must be known before the loop, because q0 to q3 refer to the array it
  // overwrites.
  const double sign = q0 < 0.0 ? -1.0 : 1.0;
  const double size = std::sqrt(q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3);
  for (int i = 0; i < 4; ++i)
    quaternion[i] = sign * quaternion[i] / size;
}

void Euler_ECF_to_Loc(double yaw, double pitch, double roll, double latitude, double longitude, double* localYaw,
  double* localPitch, double* localRoll)
{
  const double cy = std::cos(yaw), sy = std::sin(yaw);
  const double cp = std::cos(pitch), sp = std::sin(pitch);
  const double cr = std::cos(roll), sr = std::sin(roll);
  // The rows are the body axes in earth-fixed coordinates.
  double m[3][3] = {
    {cy * cp, sy * cp, -sp},
    {-cr * sy + sr * sp * cy, cr * cy + sr * sp * sy, sr * cp},
    {sr * sy + cr * sp * cy, -sr * cy + cr * sp * sy, cr * cp}};
  // These two turns equal the matrix of tran_g2e, so m then holds the body axes in
  // north-east-down, from which the local angles are read.
  rotateInPlace(m, 2, longitude);
  rotateInPlace(m, 1, -(latitude + QUARTER_TURN));
  *localYaw = std::atan2(m[0][1], m[0][0]);
  *localPitch = -std::asin(m[0][2]);
  *localRoll = std::atan2(m[1][2], m[2][2]);
}

void boresight(const double* origin, const double* point, double latitude, double longitude, double yaw, double pitch,
  double roll, double* azimuth, double* elevation)
{
  double bodyToEarth[3][3];
  tran_g2e(latitude, longitude, bodyToEarth);
  // Yaw, pitch and roll must follow in this order, each about the axes left by the one before. The
  // columns end as the body axes in earth-fixed coordinates.
  rotateInPlace(bodyToEarth, 2, yaw);
  rotateInPlace(bodyToEarth, 1, pitch);
  rotateInPlace(bodyToEarth, 0, roll);
  double d[3];
  // Mode 2 takes the point as earth-fixed x, y, z, and d is the line of sight in body axes. Body z
  // points down, hence the minus in the elevation.
  llh2xtp(2, point[0], point[1], point[2], origin, bodyToEarth, d);
  const double range = length(d);
  if (range == 0.0)
  {
    *azimuth = 0.0;
    *elevation = 0.0;
    return;
  }
  *azimuth = std::atan2(d[1], d[0]);
  *elevation = std::asin(-d[2] / range);
}

void alphat(double latitude, double longitude, const double* ecfVelocity, double yaw, double pitch, double roll,
  double* attack, double* sideslip, double* totalAttack, double* velocityRoll)
{
  const double speed = length(ecfVelocity);
  // Written as a negation so that a speed that is not a number also ends here.
  if (!(speed > 0.0))
  {
    *attack = 0.0;
    *sideslip = 0.0;
    *totalAttack = 0.0;
    *velocityRoll = 0.0;
    return;
  }
  const double u[3] = {ecfVelocity[0] / speed, ecfVelocity[1] / speed, ecfVelocity[2] / speed};
  // Builds the transpose of the matrix in boresight: the same turns in reverse order with opposite
  // angles, starting from the identity.
  double earthToBody[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  rotateInPlace(earthToBody, 0, -roll);
  rotateInPlace(earthToBody, 1, -pitch);
  rotateInPlace(earthToBody, 2, -yaw);
  rotateInPlace(earthToBody, 1, latitude + QUARTER_TURN);
  rotateInPlace(earthToBody, 2, -longitude);
  // The direction of motion in body axes. For (0.8, 0, 0.6) attack and total attack are both
  // 0.6435 and the sideslip is 0.
  double w[3];
  for (int i = 0; i < 3; ++i)
    w[i] = earthToBody[i][0] * u[0] + earthToBody[i][1] * u[1] + earthToBody[i][2] * u[2];
  *attack = std::atan(w[2] / w[0]);
  *sideslip = std::atan2(w[1], w[0]);
  *totalAttack = std::atan2(std::sqrt(w[1] * w[1] + w[2] * w[2]), w[0]);
  *velocityRoll = std::atan2(-w[1], w[2]);
}

}
