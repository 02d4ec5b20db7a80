/*
 * Converts coordinate records between flat-earth, geodetic, ECEF, ECI and tangent-plane systems.
 * convert() picks a route and chains pairwise steps through temporaries, with ECEF as the hub
 * between the inertial, geodetic and tangent-plane systems. The pairwise steps check their input,
 * map the position and carry the optional parts along, through fillParts or, for ECI,
 * convertEciEcef_. Flat and tangent-plane steps hang on a reference origin, so one must be set
 * first; setting it fills the radii, matrices and ECEF origin that they share. Conversions with a
 * status return 0 on success and 1 on refusal.
 */
#include "core/geodesy/CoordinateConverter.h"

#include <cmath>
#include <limits>

#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{

/// Inverse radius used when a radius of curvature is too small to invert (the largest 32-bit float).
constexpr double HUGE_INVERSE_RADIUS = 3.4028234663852886e38;
/// Radii below this (m) count as zero.
constexpr double MIN_RADIUS = 1e-5;
/// An origin latitude within this (rad) of a pole makes the flat-earth frames degenerate.
constexpr double POLE_TOLERANCE = 1e-5;

/// Logs a refused conversion at error severity, the text followed by the source line; returns 1.
int refuse(const char* text, int line)
{
  // The level is tested first so that no message is put together when errors are switched off. The
  // 1 comes back either way, which lets a caller log and fail in one return statement.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << text << line << std::endl;
  return 1;
}

/// Logs the warning of a getter read before any origin was set.
void warnIfUnset(bool unset, const char* text)
{
  if (unset && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << text << std::endl;
}

// Relies on the order of the enumerators: a system that lies outside the range from NED to GTP is
// refused by convert().
bool isValid(CoordinateSystem system)
{
  return system >= COORD_SYS_NED && system <= COORD_SYS_GTP;
}

/// The local axes of a flat frame or a local level frame.
enum class Axes
{
  NED,
  NWU,
  ENU
};

// Whatever is neither NED nor NWU comes out as ENU, even a system that is not flat, so the
// conversions check isFlatEarth before they ask.
Axes axesOf(CoordinateSystem system)
{
  return system == COORD_SYS_NED ? Axes::NED : system == COORD_SYS_NWU ? Axes::NWU : Axes::ENU;
}

Axes axesOf(LocalLevelFrame frame)
{
  return frame == LOCAL_LEVEL_FRAME_NED ? Axes::NED : frame == LOCAL_LEVEL_FRAME_NWU ? Axes::NWU : Axes::ENU;
}

/// An east, north, up vector in the given axes.
Vec3 enuToAxes(Axes axes, const Vec3& enu)
{
  // Starts as a copy because ENU axes need no change. East, north, up (1, 2, 3) becomes (2, 1, -3)
  // in NED and (2, -1, 3) in NWU.
  Vec3 out = enu;
  if (axes == Axes::NED)
    CoordinateConverter::swapNedEnu(enu, out);
  else if (axes == Axes::NWU)
    CoordinateConverter::convertEnuToNwu(enu, out);
  return out;
}

/// A vector in the given axes as east, north, up.
Vec3 axesToEnu(Axes axes, const Vec3& local)
{
  Vec3 out = local;
  if (axes == Axes::NED)
    CoordinateConverter::swapNedEnu(local, out);
  else if (axes == Axes::NWU)
    CoordinateConverter::convertNwuToEnu(local, out);
  return out;
}

// Identity map handed to fillParts for parts that both systems express in the same way.
Vec3 keep(const Vec3& v)
{
  return v;
}

/// m v.
Vec3 times(const double m[][3], const Vec3& v)
{
  Vec3 out;
  d3Mv3Mult(m, v, out);
  return out;
}

/// m^T v.
Vec3 timesTransposed(const double m[][3], const Vec3& v)
{
  Vec3 out;
  d3MTv3Mult(m, v, out);
  return out;
}

/// Orientation whose DCM is DCM(orientation) m, or DCM(orientation) m^T when transposed.
Vec3 turnOrientation(const Vec3& orientation, const double m[][3], bool transposed)
{
  // The DCM takes reference axes to body axes, so a factor on its right replaces the reference and
  // leaves the body alone. A local-to-earth matrix m takes ECEF components to local ones; plain m
  // therefore turns a local orientation into an ECEF one, and m^T does the reverse.
  double dcm[3][3];
  double turned[3][3];
  d3EulertoDCM(orientation, dcm);
  if (transposed)
    d3MMTmult(dcm, m, turned);
  else
    d3MMmult(dcm, m, turned);
  Vec3 out;
  d3DCMtoEuler(turned, out);
  return out;
}

/// Clears output to system with the input's ECI time and fills it from input: the given
/// position, each velocity and acceleration through mapVector and the orientation through
/// mapOrientation. Output must be another object than input.
template <typename VectorMap, typename OrientationMap>
void fillParts(const Coordinate& input, Coordinate& output, CoordinateSystem system, const Vec3& position,
               VectorMap mapVector, OrientationMap mapOrientation)
{
  // Clearing first drops parts left over in output, so a flag ends up set there only if the input
  // has that part. For the same reason position must not refer to a vector inside output.
  output.clear(system, input.elapsedEciTime());
  output.setPosition(position);
  if (input.hasVelocity())
    output.setVelocity(mapVector(input.velocity()));
  if (input.hasAcceleration())
    output.setAcceleration(mapVector(input.acceleration()));
  if (input.hasOrientation())
    output.setOrientation(mapOrientation(input.orientation()));
}

/// Input as it is, relabelled to system.
Coordinate relabelled(const Coordinate& input, CoordinateSystem system)
{
  Coordinate out;
  fillParts(input, out, system, input.position(), keep, keep);
  return out;
}

/// Input without its orientation.
Coordinate withoutOrientation(const Coordinate& input)
{
  Coordinate out(input.coordinateSystem(), input.position(), input.elapsedEciTime());
  if (input.hasVelocity())
    out.setVelocity(input.velocity());
  if (input.hasAcceleration())
    out.setAcceleration(input.acceleration());
  return out;
}

/// Shifts the position by shiftBefore, turns it and the velocity and acceleration by the
/// angle of cosine c and sine s about the vertical, then shifts the position by shiftAfter;
/// the yaw turns by yawTurn and is brought into [0, 2pi).
void turnInPlane(Coordinate& coordinate, const Vec3& shiftBefore, double c, double s, const Vec3& shiftAfter,
                 double yawTurn)
{
  // Counterclockwise seen from above for a positive s: with c = 0 and s = 1, (1, 0, z) becomes (0,
  // 1, z).
  const auto turn = [c, s](const Vec3& v) { return Vec3(c * v[0] - s * v[1], s * v[0] + c * v[1], v[2]); };
  coordinate.setPosition(turn(coordinate.position() + shiftBefore) + shiftAfter);
  if (coordinate.hasOrientation())
  {
    // Yaw grows clockwise from north while the turn runs counterclockwise, so callers pass a
    // yawTurn of the opposite sign. A turn about the vertical leaves pitch and roll alone.
    const Vec3& o = coordinate.orientation();
    coordinate.setOrientation(angFix(o[0] + yawTurn, EXTENTS_ZERO_TO_TWO_PI), o[1], o[2]);
  }
  if (coordinate.hasVelocity())
    coordinate.setVelocity(turn(coordinate.velocity()));
  if (coordinate.hasAcceleration())
    coordinate.setAcceleration(turn(coordinate.acceleration()));
}

/// Whole-coordinate axis swap of an input in system from (or, when reversible, in system to):
/// position, velocity and acceleration go through swap, the orientation is kept. A refused
/// input is logged with message and the line of the caller's check.
int swapCoordinate(const Coordinate& input, Coordinate& output, CoordinateSystem from, CoordinateSystem to,
                   bool reversible, void (*swap)(const Vec3&, Vec3&), const char* message, int line)
{
  // Tested before anything is written, because fillParts clears the output before it reads the
  // input's parts.
  if (&input == &output)
    return 1;
  const CoordinateSystem system = input.coordinateSystem();
  if (system != from && !(reversible && system == to))
    return refuse(message, line);
  const auto map = [swap](const Vec3& v) {
    Vec3 out;
    swap(v, out);
    return out;
  };
  // When reversible is false, the check above has left system equal to from, so the result is in
  // system to. The orientation is kept because it is held against north-east-down in whichever
  // flat frame the record uses; only the vectors follow the axes.
  fillParts(input, output, system == from ? to : from, map(input.position()), map, keep);
  return 0;
}

}

// Latitude and longitude start as infinity, so a getter read too early returns something that
// cannot pass for a place. The conversions test originState_, not these values.
CoordinateConverter::CoordinateConverter()
  : referenceOrigin_(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0.0)
{
}

void CoordinateConverter::setReferenceOrigin(double latitude, double longitude, double altitude)
{
  calculateReferenceRadius_(latitude, longitude, altitude);
}

void CoordinateConverter::setReferenceOrigin(const Vec3& origin)
{
  calculateReferenceRadius_(origin[0], origin[1], origin[2]);
}

void CoordinateConverter::setReferenceOriginDegrees(double latitude, double longitude, double altitude)
{
  calculateReferenceRadius_(latitude * DEG2RAD, longitude * DEG2RAD, altitude);
}

void CoordinateConverter::setReferenceOriginDegrees(const Vec3& origin)
{
  calculateReferenceRadius_(origin[0] * DEG2RAD, origin[1] * DEG2RAD, origin[2]);
}

// Stores the origin and derives what the flat and tangent-plane conversions read: two radii with
// their inverses, two matrices and the ECEF position of the origin. The four public origin setters
// end here, so the derived values cannot lag behind the origin. A new quantity that depends on the
// origin belongs here too.
void CoordinateConverter::calculateReferenceRadius_(double latitude, double longitude, double altitude)
{
  const Vec3 origin(angFix(latitude, EXTENTS_MINUS_HALF_PI_TO_HALF_PI), angFix(longitude, EXTENTS_MINUS_PI_TO_PI),
                    altitude);
  // The comparison is exact and made after wrapping; an equal origin leaves the derived values as
  // they stand. The state is tested as well because nothing has been derived before the first
  // call.
  if (originState_ != ORIGIN_UNSET && origin == referenceOrigin_)
    return;
  referenceOrigin_ = origin;

  const double s = std::sin(origin[0]);
  // n is the radius of curvature in the prime vertical and latRadius_ the one along the meridian;
  // lonRadius_ is the radius of the parallel. On the equator s = 0 and w = 1, so latRadius_ is
  // WGS_A times 1 - e^2, about 6335 km, and lonRadius_ is WGS_A, about 6378 km. The origin's
  // altitude enters neither.
  const double w = 1.0 - WGS_E2 * s * s;
  const double n = WGS_A / std::sqrt(w);
  latRadius_ = WGS_ONE_MINUS_E2 * n / w;
  lonRadius_ = n * std::cos(origin[0]);
  // lonRadius_ shrinks towards zero at a pole and is still about 64 m at the edge of
  // POLE_TOLERANCE, so an origin is marked as polar well before MIN_RADIUS comes into play. The
  // flat conversions refuse that state; the tangent-plane ones use neither radius and carry on.
  originState_ = std::fabs(std::fabs(origin[0]) - HALF_PI) < POLE_TOLERANCE ? ORIGIN_AT_POLE : ORIGIN_SET;
  invLatRadius_ = std::fabs(latRadius_) < MIN_RADIUS ? HUGE_INVERSE_RADIUS : 1.0 / latRadius_;
  invLonRadius_ = std::fabs(lonRadius_) < MIN_RADIUS ? HUGE_INVERSE_RADIUS : 1.0 / lonRadius_;

  // Everything derived from the origin uses the stored (wrapped and clamped) values, so that
  // the flat and the tangent-plane frames hang on the same point.
  setLocalToEarthMatrix(origin[0], origin[1], LOCAL_LEVEL_FRAME_NED, nedMatrix_);
  // Vectors in XEAST are east, north, up, while orientations there are against north-east-down.
  // That is why both matrices are kept for the same origin.
  setLocalToEarthMatrix(origin[0], origin[1], LOCAL_LEVEL_FRAME_ENU, enuMatrix_);
  convertGeodeticPosToEcef(origin, originEcef_, WGS_A, WGS_E2);
}

// The warning does not stop the read: the stored value is returned regardless, which before the
// first origin is the constructor's infinity. The other origin getters follow the same pattern.
double CoordinateConverter::referenceLat() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter reference latitude has not been set");
  return referenceOrigin_[0];
}

double CoordinateConverter::referenceLon() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter reference longitude has not been set");
  return referenceOrigin_[1];
}

double CoordinateConverter::referenceAlt() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter reference altitude has not been set");
  return referenceOrigin_[2];
}

const Vec3& CoordinateConverter::referenceOrigin() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter reference origin has not been set");
  return referenceOrigin_;
}

double CoordinateConverter::latRadius() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter latitude radius has not been set");
  return latRadius_;
}

double CoordinateConverter::lonRadius() const
{
  warnIfUnset(!hasReferenceOrigin(), "CoordinateConverter longitude radius has not been set");
  return lonRadius_;
}

// The offsets are measured in XEAST axes. applyTPOffsetRotate_ takes them off before it turns, so
// changing the rotation does not call for new offsets.
void CoordinateConverter::setTangentPlaneOffsets(double xOffset, double yOffset, double rotation)
{
  tangentPlaneXOffset_ = xOffset;
  tangentPlaneYOffset_ = yOffset;
  setTangentPlaneRotation(rotation);
}

// Cosine and sine are kept for turning vectors and the angle itself for turning the yaw, so the
// three members must change together or positions and headings would disagree.
void CoordinateConverter::setTangentPlaneRotation(double rotation)
{
  tangentPlaneRotation_ = rotation;
  cosTangentPlaneRotation_ = std::cos(rotation);
  sinTangentPlaneRotation_ = std::sin(rotation);
}

// ---------------------------------------------------------------------------
// Local-to-earth matrices, geodetic and geocentric conversions

namespace
{

/// The local axes of frame as rows in ECEF axes at a latitude and longitude given by their sines and cosines.
void fillLocalToEarthMatrix(double sLat, double cLat, double sLon, double cLon, LocalLevelFrame frame, double m[][3])
{
  // The three axes are unit vectors at right angles, so the transpose of the finished matrix is
  // its inverse; timesTransposed relies on that. At latitude 0 and longitude 0 north is (0, 0, 1),
  // east (0, 1, 0) and up (1, 0, 0), which gives the NED rows (0, 0, 1), (0, 1, 0) and (-1, 0, 0).
  const Vec3 north(-sLat * cLon, -sLat * sLon, cLat);
  const Vec3 east(-sLon, cLon, 0.0);
  const Vec3 up(cLat * cLon, cLat * sLon, sLat);
  Vec3 rows[3];
  switch (axesOf(frame))
  {
  case Axes::NED:
    rows[0] = north;
    rows[1] = east;
    rows[2] = -up;
    break;
  case Axes::NWU:
    rows[0] = north;
    rows[1] = -east;
    rows[2] = up;
    break;
  case Axes::ENU:
    rows[0] = east;
    rows[1] = north;
    rows[2] = up;
    break;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      m[i][j] = rows[i][j];
}

/// The closed form of the geodetic latitude of a point at distance p from the axis and absZ from the
/// equatorial plane: its magnitude is atan(sn / cc); cn = 0 only deep inside the earth, where it degenerates.
struct LatitudeTangent
{
  LatitudeTangent(double p, double absZ);
  double cn;
  double sn;
  double cc;
};

// Leaves the tangent as a fraction instead of taking the arctangent, so that one caller can form
// the angle and another can normalise sn and cc straight into a sine and cosine. It divides only
// by constants; the callers deal with a zero cn and with overflow. The argument absZ must not be
// negative, as the callers add the hemisphere's sign themselves.
LatitudeTangent::LatitudeTangent(double p, double absZ)
{
  // Closed form with one Halley-type correction of the reduced latitude.
  const double bigP = p / WGS_A;
  const double s = WGS_EC * absZ / WGS_A;
  const double c = WGS_ONE_MINUS_E2 * bigP;
  const double a = std::sqrt(s * s + c * c);
  const double a3 = a * a * a;
  const double b = WGS_1_5_E2 * s * c * c * ((bigP * s - s * c) * a - WGS_E2 * s * c);
  const double d = s * a3 + WGS_E2 * s * s * s;
  const double f = bigP * a3 - WGS_E2 * c * c * c;
  // In the equatorial plane s = 0, so b = 0 and cn is c^6 (bigP - e^2)^2. It reaches zero where
  // bigP equals WGS_E2, about 43 km from the axis, which is the degenerate zone the callers
  // refuse.
  cn = f * f - b * c;
  sn = d * f - b * s;
  cc = WGS_EC * cn;
}

}

void CoordinateConverter::setLocalToEarthMatrix(double latitude, double longitude, LocalLevelFrame frame,
                                                double m[][3])
{
  fillLocalToEarthMatrix(std::sin(latitude), std::cos(latitude), std::sin(longitude), std::cos(longitude), frame, m);
}

// The argument up must have unit length: its z component is used directly as the sine of the
// latitude, and the length of its x, y part as the cosine. Straight above a pole that part is zero
// and gives no longitude, so longitude 0 (sine 0, cosine 1) is taken instead of dividing by zero.
void CoordinateConverter::setLocalToEarthMatrix(const Vec3& up, LocalLevelFrame frame, double m[][3])
{
  const double cLat = std::sqrt(up[0] * up[0] + up[1] * up[1]);
  if (cLat > 0.0)
    fillLocalToEarthMatrix(up[2], cLat, up[1] / cLat, up[0] / cLat, frame, m);
  else
    fillLocalToEarthMatrix(up[2], 0.0, 0.0, 1.0, frame, m);
}


// The inputs are read into locals before ecef is written, so both arguments may be the same
// vector. At latitude 0, longitude 0 and height 0 the result is (semiMajorAxis, 0, 0). Towards the
// poles the factor 1 - e^2 on z alone accounts for the flattening.
void CoordinateConverter::convertGeodeticPosToEcef(const Vec3& lla, Vec3& ecef, double semiMajorAxis,
                                                   double eccentricitySquared)
{
  const double sLat = std::sin(lla[0]);
  const double cLat = std::cos(lla[0]);
  const double n = semiMajorAxis / std::sqrt(1.0 - eccentricitySquared * sLat * sLat);
  const double h = lla[2];
  const double lon = lla[1];
  ecef.set((n + h) * cLat * std::cos(lon), (n + h) * cLat * std::sin(lon),
           ((1.0 - eccentricitySquared) * n + h) * sLat);
}


// Gives the matrix that convertEcefToGeodeticPos followed by setLocalToEarthMatrix would give, but
// reaches the sines and cosines by division and square roots instead of trigonometric calls. It
// returns 1 and leaves m untouched when the point is not finite or has no usable latitude.
int CoordinateConverter::setLocalToEarthMatrixAtEcef(const Vec3& ecef, LocalLevelFrame frame, double m[][3])
{
  const double x = ecef[0];
  const double y = ecef[1];
  const double z = ecef[2];
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    return 1;
  const double p = std::sqrt(x * x + y * y);
  // This case cannot be left to the closed form: with p = 0 both c and f vanish there, cn becomes
  // 0 and each point on the axis would be refused.
  if (p == 0.0)
  {
    // On the polar axis (the centre counts as the north pole).
    fillLocalToEarthMatrix(z < 0.0 ? -1.0 : 1.0, 0.0, 0.0, 1.0, frame, m);
    return 0;
  }
  const LatitudeTangent tangent(p, std::fabs(z));
  const double length = std::sqrt(tangent.sn * tangent.sn + tangent.cc * tangent.cc);
  if (tangent.cn == 0.0 || !std::isfinite(length) || length == 0.0)
    return 1;
  // The latitude's magnitude is atan(sn / cc), whose cosine is positive.
  const double sign = (z > 0.0 ? 1.0 : z < 0.0 ? -1.0 : 0.0) * (tangent.cc < 0.0 ? -1.0 : 1.0);
  // A negative cc makes the arctangent negative, so the sign moves to the sine and the cosine
  // stays positive. With z > 0, sn = 3 and cc = -4 the length is 5, the sine -0.6 and the cosine
  // 0.8. The ratios y / p and x / p are the sine and cosine of the longitude.
  fillLocalToEarthMatrix(sign * tangent.sn / length, std::fabs(tangent.cc) / length, y / p, x / p, frame, m);
  return 0;
}

// The argument up must be a unit normal of the ellipsoid, as in the matrix overload that takes
// one. The result is that of convertGeodeticPosToEcef for the WGS ellipsoid, without any sine or
// cosine call.
void CoordinateConverter::convertGeodeticNormalToEcef(const Vec3& up, double height, Vec3& ecef)
{
  // The normal's components are cos(lat) cos(lon), cos(lat) sin(lon) and sin(lat).
  const double n = WGS_A / std::sqrt(1.0 - WGS_E2 * up[2] * up[2]);
  ecef.set((n + height) * up[0], (n + height) * up[1], (WGS_ONE_MINUS_E2 * n + height) * up[2]);
}

// Works in closed form, without iteration. The longitude comes from x and y alone, the latitude
// and altitude from the distance to the axis and |z|, and the sign of z is put back at the end. On
// a return of 1 lla is unchanged.
int CoordinateConverter::convertEcefToGeodeticPos(const Vec3& ecef, Vec3& lla)
{
  if (&ecef == &lla)
    return 1;
  const double x = ecef[0];
  const double y = ecef[1];
  const double z = ecef[2];
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    return 1;

  double lon = 0.0;
  // The cases with x = 0 are split up so that points on the polar axis fall through to the last
  // branch. There cn would be 0 and the general form below would reject them, although their
  // latitude and altitude are plain.
  if (x != 0.0)
    lon = std::atan2(y, x);
  else if (y > 0.0)
    lon = HALF_PI;
  else if (y < 0.0)
    lon = -HALF_PI;
  else
  {
    // On the polar axis (the centre counts as the north pole).
    lla.set(z < 0.0 ? -HALF_PI : HALF_PI, 0.0, std::fabs(z) - WGS_B);
    return 0;
  }

  const double p = std::sqrt(x * x + y * y);
  const double absZ = std::fabs(z);
  const LatitudeTangent tangent(p, absZ);
  const double cn = tangent.cn;
  const double sn = tangent.sn;
  const double cc = tangent.cc;
  const double sign = z > 0.0 ? 1.0 : z < 0.0 ? -1.0 : 0.0;
  // With z = 0 the sign is 0 and so is the latitude. A zero cc can still give a finite arctangent
  // of pi/2, which is why cn is tested by itself below and not just the results.
  const double lat = sign * std::atan(sn / cc);
  // For a point in the equatorial plane sn = 0, and with a positive cn this reduces to p - WGS_B /
  // WGS_EC, the distance from the axis less the equatorial radius.
  const double alt = (p * cc + absZ * sn - WGS_B * std::sqrt(cn * cn + sn * sn)) / std::sqrt(sn * sn + cc * cc);
  // Cn = 0 happens only deep inside the earth, where the form degenerates; overflow of
  // absurdly large inputs shows as a non-finite result.
  if (cn == 0.0 || !std::isfinite(lat) || !std::isfinite(alt))
    return 1;
  lla.set(lat, lon, alt);
  return 0;
}

// The vectors of an LLA record are east, north, up whatever the frame, so they go into the frame's
// axes first and then through the transposed matrix. For them the frame cancels out; it matters
// for the orientation, which is read against it. At latitude 0 and longitude 0 a velocity of (1,
// 0, 0), due east, becomes (0, 1, 0) in ECEF.
int CoordinateConverter::convertGeodeticToEcef(const Coordinate& input, Coordinate& output, LocalLevelFrame frame)
{
  if (&input == &output)
    return 1;
  if (input.coordinateSystem() != COORD_SYS_LLA)
    return refuse("convertGeodeticToEcef, invalid coordinate system: ", __LINE__);
  Vec3 position;
  convertGeodeticPosToEcef(input.position(), position, WGS_A, WGS_E2);
  double m[3][3];
  setLocalToEarthMatrix(input.position()[0], input.position()[1], frame, m);
  const Axes axes = axesOf(frame);
  fillParts(
    input, output, COORD_SYS_ECEF, position,
    [&](const Vec3& enu) { return timesTransposed(m, enuToAxes(axes, enu)); },
    [&](const Vec3& orientation) { return turnOrientation(orientation, m, false); });
  return 0;
}

int CoordinateConverter::convertEcefToGeodetic(const Coordinate& input, Coordinate& output, LocalLevelFrame frame)
{
  if (&input == &output)
    return 1;
  if (input.coordinateSystem() != COORD_SYS_ECEF)
    return refuse("convertEcefToGeodetic, invalid coordinate system: ", __LINE__);
  Vec3 lla;
  // The position is solved first because the matrix needs its latitude and longitude. A failure
  // here returns before fillParts, so output keeps its old contents.
  if (convertEcefToGeodeticPos(input.position(), lla) != 0)
    return refuse("convertEcefToGeodetic, position has no geodetic solution: ", __LINE__);
  double m[3][3];
  setLocalToEarthMatrix(lla[0], lla[1], frame, m);
  const Axes axes = axesOf(frame);
  fillParts(
    input, output, COORD_SYS_LLA, lla, [&](const Vec3& v) { return axesToEnu(axes, times(m, v)); },
    [&](const Vec3& orientation) { return turnOrientation(orientation, m, true); });
  return 0;
}

// The velocity is only turned into the local axes at lla and stays in length per time; it does not
// become a rate of latitude and longitude. The value is complete before it is assigned, so the
// input and output vectors may be the same.
void CoordinateConverter::convertEcefToGeodeticVel(const Vec3& lla, const Vec3& ecefVelocity, Vec3& llaVelocity,
                                                   LocalLevelFrame frame)
{
  double m[3][3];
  setLocalToEarthMatrix(lla[0], lla[1], frame, m);
  llaVelocity = axesToEnu(axesOf(frame), times(m, ecefVelocity));
}

// A pure turn of axes, the same as for velocity: no term for the motion or curvature of the local
// frame is added.
void CoordinateConverter::convertEcefToGeodeticAccel(const Vec3& lla, const Vec3& ecefAcceleration,
                                                     Vec3& llaAcceleration, LocalLevelFrame frame)
{
  convertEcefToGeodeticVel(lla, ecefAcceleration, llaAcceleration, frame);
}

// Uses the transposed matrix, which makes it the inverse of convertGeodeticOriToEcef when both are
// given the same lla and frame.
void CoordinateConverter::convertEcefToGeodeticOri(const Vec3& lla, const Vec3& ecefOrientation,
                                                   Vec3& llaOrientation, LocalLevelFrame frame)
{
  double m[3][3];
  setLocalToEarthMatrix(lla[0], lla[1], frame, m);
  llaOrientation = turnOrientation(ecefOrientation, m, true);
}

void CoordinateConverter::convertGeodeticOriToEcef(const Vec3& lla, const Vec3& llaOrientation,
                                                   Vec3& ecefOrientation, LocalLevelFrame frame)
{
  double m[3][3];
  setLocalToEarthMatrix(lla[0], lla[1], frame, m);
  ecefOrientation = turnOrientation(llaOrientation, m, false);
}

void CoordinateConverter::convertGeodeticOriToEcef(const double localToEarth[][3], const Vec3& llaOrientation,
                                                   Vec3& ecefOrientation)
{
  // turnOrientation's product, worked out only for the entries the angles are read from away from the
  // vertical, in the same order: an interpolated platform takes this at every frame.
  double dcm[3][3];
  d3EulertoDCM(llaOrientation, dcm);
  const auto entry = [&dcm, localToEarth](int row, int column) {
    return dcm[row][0] * localToEarth[0][column] + dcm[row][1] * localToEarth[1][column] +
           dcm[row][2] * localToEarth[2][column];
  };
  // This entry is minus the sine of the pitch. Close to 1 or -1 the entries behind yaw and roll
  // both shrink to nearly zero and their arctangents lose meaning, so the full path takes over.
  // The limit of 1e-6 corresponds to a nose within about 0.08 degrees of the vertical.
  const double m02 = entry(0, 2);
  if (std::fabs(m02 - 1.0) < 1e-6 || std::fabs(m02 + 1.0) < 1e-6)
  {
    ecefOrientation = turnOrientation(llaOrientation, localToEarth, false);
    return;
  }
  // Needs five of the nine entries of the product: the first row for yaw and pitch, the last
  // column for roll. The result must agree with turnOrientation, so a change to the angle
  // convention has to be made in both.
  ecefOrientation.set(angFix(std::atan2(entry(0, 1), entry(0, 0)), EXTENTS_ZERO_TO_TWO_PI), inverseSine(-m02),
                      std::atan2(entry(1, 2), entry(2, 2)));
}

// ---------------------------------------------------------------------------
// Axis swaps between the flat frames

void CoordinateConverter::swapNedEnu(const Vec3& in, Vec3& out)
{
  // Its own inverse: (1, 2, 3) becomes (2, 1, -3) and then (1, 2, 3) again. The result is built
  // before the assignment, so in and out may be the same vector; that holds for the three swaps
  // below as well.
  out = Vec3(in[1], in[0], -in[2]);
}

void CoordinateConverter::swapNedNwu(const Vec3& in, Vec3& out)
{
  out = Vec3(in[0], -in[1], -in[2]);
}

void CoordinateConverter::convertEnuToNwu(const Vec3& in, Vec3& out)
{
  // Not its own inverse, unlike the two NED swaps: (1, 2, 3) becomes (2, -1, 3), and
  // convertNwuToEnu is needed to get back. Hence the separate functions for the two directions.
  out = Vec3(in[1], -in[0], in[2]);
}

void CoordinateConverter::convertNwuToEnu(const Vec3& in, Vec3& out)
{
  out = Vec3(-in[1], in[0], in[2]);
}

int CoordinateConverter::swapNedEnu(const Coordinate& input, Coordinate& output)
{
  // The function pointer type of the parameter selects the Vec3 overload here, not this function.
  // Passing true accepts either system as input, which the ENU and NWU conversions further down do
  // not.
  return swapCoordinate(input, output, COORD_SYS_NED, COORD_SYS_ENU, true, &swapNedEnu,
                        "swapNedEnu, invalid coordinate system: ", __LINE__);
}

int CoordinateConverter::swapNedNwu(const Coordinate& input, Coordinate& output)
{
  return swapCoordinate(input, output, COORD_SYS_NED, COORD_SYS_NWU, true, &swapNedNwu,
                        "swapNedNwu, invalid coordinate system: ", __LINE__);
}

int CoordinateConverter::convertEnuToNwu(const Coordinate& input, Coordinate& output)
{
  return swapCoordinate(input, output, COORD_SYS_ENU, COORD_SYS_NWU, false, &convertEnuToNwu,
                        "convertEnuToNwu, invalid coordinate system: ", __LINE__);
}

int CoordinateConverter::convertNwuToEnu(const Coordinate& input, Coordinate& output)
{
  return swapCoordinate(input, output, COORD_SYS_NWU, COORD_SYS_ENU, false, &convertNwuToEnu,
                        "convertNwuToEnu, invalid coordinate system: ", __LINE__);
}

// ---------------------------------------------------------------------------
// Flat-earth frames

int CoordinateConverter::convertGeodeticToFlat_(const Coordinate& input, Coordinate& output,
                                                CoordinateSystem target) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertGeodeticToFlat, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_LLA)
    return refuse("convertGeodeticToFlat, input system is not LLA: ", __LINE__);
  if (!isFlatEarth(target))
    return refuse("convertGeodeticToFlat, invalid local coordinate system: ", __LINE__);
  if (originState_ == ORIGIN_AT_POLE)
    return refuse("convertGeodeticToFlat, degenerate reference origin at/near pole: ", __LINE__);
  const Vec3& lla = input.position();
  // Differences are wrapped so that a point across the antimeridian stays near the origin.
  const Vec3 enu(lonRadius_ * angFix(lla[1] - referenceOrigin_[1], EXTENTS_MINUS_PI_TO_PI),
                 latRadius_ * angFix(lla[0] - referenceOrigin_[0], EXTENTS_MINUS_PI_TO_PI),
                 lla[2] - referenceOrigin_[2]);
  // The flat frame scales angle differences by the radii at the origin instead of rotating in
  // space. Vectors therefore just change axes, and the orientation stays against north-east-down.
  // From an origin at longitude 179 degrees to a point at -179 the raw difference of -358 degrees
  // wraps to 2, which puts the point a little to the east.
  const Axes axes = axesOf(target);
  fillParts(
    input, output, target, enuToAxes(axes, enu), [axes](const Vec3& v) { return enuToAxes(axes, v); }, keep);
  return 0;
}

int CoordinateConverter::convertFlatToGeodetic_(const Coordinate& input, Coordinate& output) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertFlatToGeodetic, reference origin not set: ", __LINE__);
  if (!isFlatEarth(input.coordinateSystem()))
    return refuse("convertFlatToGeodetic, invalid local coordinate system: ", __LINE__);
  if (originState_ == ORIGIN_AT_POLE)
    return refuse("convertFlatToGeodetic, degenerate reference origin at/near pole: ", __LINE__);
  const Axes axes = axesOf(input.coordinateSystem());
  // Undoes the forward steps in reverse order: first the axes, then the scaling, then the shift by
  // the origin. From an origin on the equator 6378 m east is about 0.001 rad of longitude.
  const Vec3 enu = axesToEnu(axes, input.position());
  const Vec3 lla(referenceOrigin_[0] + invLatRadius_ * enu[1], referenceOrigin_[1] + invLonRadius_ * enu[0],
                 referenceOrigin_[2] + enu[2]);
  fillParts(
    input, output, COORD_SYS_LLA, lla, [axes](const Vec3& v) { return axesToEnu(axes, v); }, keep);
  return 0;
}

int CoordinateConverter::convertEcefToFlat_(const Coordinate& input, Coordinate& output,
                                            CoordinateSystem target) const
{
  // No test for identical objects is needed here: the input is fully read into a temporary before
  // output is written. The remaining checks come first so that a call that must fail does not
  // solve for the latitude.
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertEcefToFlat, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_ECEF)
    return refuse("convertEcefToFlat, input system is not ECEF: ", __LINE__);
  if (!isFlatEarth(target))
    return refuse("convertEcefToFlat, invalid local coordinate system: ", __LINE__);
  if (originState_ == ORIGIN_AT_POLE)
    return refuse("convertEcefToFlat, degenerate reference origin at/near pole: ", __LINE__);
  Coordinate lla;
  // The frame must be NED because the flat step passes the orientation on unchanged and flat
  // orientations are against north-east-down.
  if (convertEcefToGeodetic(input, lla, LOCAL_LEVEL_FRAME_NED) != 0)
    return 1;
  return convertGeodeticToFlat_(lla, output, target);
}

int CoordinateConverter::convertFlatToEcef_(const Coordinate& input, Coordinate& output) const
{
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertFlatToEcef, reference origin not set: ", __LINE__);
  if (!isFlatEarth(input.coordinateSystem()))
    return refuse("convertFlatToEcef, invalid local coordinate system: ", __LINE__);
  if (originState_ == ORIGIN_AT_POLE)
    return refuse("convertFlatToEcef, degenerate reference origin at/near pole: ", __LINE__);
  Coordinate lla;
  // The result can be ignored: the three checks above are the ones this call makes, and lla is a
  // different object from input.
  convertFlatToGeodetic_(input, lla);
  return convertGeodeticToEcef(lla, output, LOCAL_LEVEL_FRAME_NED);
}

// ---------------------------------------------------------------------------
// Tangent-plane frames

int CoordinateConverter::convertEcefToXEast_(const Coordinate& input, Coordinate& output) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertEcefToXEast, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_ECEF)
    return refuse("convertEcefToXEast, input system is not ECEF: ", __LINE__);
  // The origin is taken off the position before the turn, while velocity and acceleration are
  // directions and are only turned. A polar origin is not refused, since the tangent plane is well
  // defined there.
  fillParts(
    input, output, COORD_SYS_XEAST, times(enuMatrix_, input.position() - originEcef_),
    [this](const Vec3& v) { return times(enuMatrix_, v); },
    [this](const Vec3& orientation) { return turnOrientation(orientation, nedMatrix_, true); });
  return 0;
}

int CoordinateConverter::convertXEastToEcef_(const Coordinate& input, Coordinate& output) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertXEastToEcef, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_XEAST)
    return refuse("convertXEastToEcef, input system is not XEAST: ", __LINE__);
  // The reverse order of convertEcefToXEast_: turn back with the transposed matrix first, then add
  // the origin, which is given in ECEF axes.
  fillParts(
    input, output, COORD_SYS_ECEF, timesTransposed(enuMatrix_, input.position()) + originEcef_,
    [this](const Vec3& v) { return timesTransposed(enuMatrix_, v); },
    [this](const Vec3& orientation) { return turnOrientation(orientation, nedMatrix_, false); });
  return 0;
}

int CoordinateConverter::convertGeodeticToXEast_(const Coordinate& input, Coordinate& output) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertGeodeticToXEast, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_LLA)
    return refuse("convertGeodeticToXEast, input system is not LLA: ", __LINE__);
  // Orientations in XEAST are against north-east-down like those in LLA: they pass unchanged.
  Coordinate ecef;
  // Neither step can fail here, as the system, the origin and the separate objects are already
  // settled. Leaving the orientation out avoids taking it from the local axes at the point to
  // those at the origin, which would alter it.
  convertGeodeticToEcef(withoutOrientation(input), ecef, LOCAL_LEVEL_FRAME_NED);
  convertEcefToXEast_(ecef, output);
  // Has to come after the conversion, which clears output before filling it.
  if (input.hasOrientation())
    output.setOrientation(input.orientation());
  return 0;
}

int CoordinateConverter::convertXEastToGeodetic_(const Coordinate& input, Coordinate& output) const
{
  if (&input == &output)
    return 1;
  if (originState_ == ORIGIN_UNSET)
    return refuse("convertXEastToGeodetic, reference origin not set: ", __LINE__);
  if (input.coordinateSystem() != COORD_SYS_XEAST)
    return refuse("convertXEastToGeodetic, input system is not XEAST: ", __LINE__);
  Coordinate ecef;
  // The orientation is left out on the way and copied at the end, which mirrors
  // convertGeodeticToXEast_ and makes a round trip return it unchanged.
  convertXEastToEcef_(withoutOrientation(input), ecef);
  if (convertEcefToGeodetic(ecef, output, LOCAL_LEVEL_FRAME_NED) != 0)
    return 1;
  if (input.hasOrientation())
    output.setOrientation(input.orientation());
  return 0;
}

// Moves the origin by the offsets and then turns by the rotation. With offsets (10, 0) and a
// rotation of 90 degrees the point (11, 0) goes to (1, 0) and ends at (0, 1), up to rounding; a
// yaw of 90 degrees becomes 0.
void CoordinateConverter::applyTPOffsetRotate_(Coordinate& coordinate) const
{
  turnInPlane(coordinate, Vec3(-tangentPlaneXOffset_, -tangentPlaneYOffset_, 0.0), cosTangentPlaneRotation_,
              sinTangentPlaneRotation_, Vec3(), -tangentPlaneRotation_);
}

// Turns back first and adds the offsets afterwards. The order matters, because the offsets belong
// to the unturned axes.
void CoordinateConverter::reverseTPOffsetRotate_(Coordinate& coordinate) const
{
  turnInPlane(coordinate, Vec3(), cosTangentPlaneRotation_, -sinTangentPlaneRotation_,
              Vec3(tangentPlaneXOffset_, tangentPlaneYOffset_, 0.0), tangentPlaneRotation_);
}

// ---------------------------------------------------------------------------
// Inertial frame

void CoordinateConverter::convertEciEcef_(const Coordinate& input, Coordinate& output)
{
  // The direction is read from the system already stored in output, so callers must clear output
  // to the target system before the call. The sign of w then serves the angle as well as the
  // velocity and acceleration terms.
  const double w = output.coordinateSystem() == COORD_SYS_ECEF ? -EARTH_ROTATION_RATE : EARTH_ROTATION_RATE;
  // Wrapping keeps the angle small for long elapsed times. After a quarter turn of the earth theta
  // is 3 pi / 2 on the way to ECEF, and (1, 0, 0) becomes (0, -1, 0).
  const double theta = angFix(w * input.elapsedEciTime(), EXTENTS_ZERO_TO_TWO_PI);
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const auto turn = [c, s](double x, double y, double z) { return Vec3(c * x - s * y, s * x + c * y, z); };
  const Vec3& p = input.position();
  output.setPosition(turn(p[0], p[1], p[2]));
  if (input.hasOrientation())
  {
    // This is the transpose of the matrix that turns the vectors: it takes output axes to input
    // axes, as needed for a factor on the right of the DCM.
    const double r[3][3] = {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}};
    output.setOrientation(turnOrientation(input.orientation(), r, false));
  }
  // An acceleration is carried over only together with a velocity, because its Coriolis term
  // cannot be formed without one.
  if (!input.hasVelocity())
    return;
  // The frames turn against each other: velocity gains w x r, acceleration the
  // Coriolis term 2 w x v and the centripetal term w x (w x r).
  const Vec3& v = input.velocity();
  // The added term is worked out in input axes and therefore goes in before the turn. A point at
  // rest in ECEF on the equator gains about 465 m/s eastward in ECI, and the opposite sign of w
  // takes it away again on the way back.
  output.setVelocity(turn(v[0] - w * p[1], v[1] + w * p[0], v[2]));
  if (input.hasAcceleration())
  {
    const Vec3& a = input.acceleration();
    // The velocity used is that of the input frame, which fits the plus sign of w x (w x r) in
    // both directions. For the same point at rest on the equator, - w * w * p[0] gives about 0.034
    // m/s^2 towards the axis.
    output.setAcceleration(turn(a[0] - 2.0 * w * v[1] - w * w * p[0], a[1] + 2.0 * w * v[0] - w * w * p[1], a[2]));
  }
}

int CoordinateConverter::convertEciToEcef(const Coordinate& input, Coordinate& output)
{
  if (&input == &output)
    return 1;
  if (input.coordinateSystem() != COORD_SYS_ECI)
    return refuse("convertEciToEcef, invalid coordinate system: ", __LINE__);
  // Clearing also stores the target system, from which convertEciEcef_ takes its direction, so it
  // cannot be moved below the call.
  output.clear(COORD_SYS_ECEF, input.elapsedEciTime());
  convertEciEcef_(input, output);
  return 0;
}

int CoordinateConverter::convertEcefToEci(const Coordinate& input, Coordinate& output)
{
  if (&input == &output)
    return 1;
  if (input.coordinateSystem() != COORD_SYS_ECEF)
    return refuse("convertEcefToEci, invalid coordinate system: ", __LINE__);
  output.clear(COORD_SYS_ECI, input.elapsedEciTime());
  convertEciEcef_(input, output);
  return 0;
}

// ---------------------------------------------------------------------------
// Dispatch

int CoordinateConverter::convert(const Coordinate& input, Coordinate& output, CoordinateSystem target) const
{
  // The same object is refused even when no conversion is needed, so callers get one consistent
  // rule.
  if (&input == &output)
    return 1;
  const CoordinateSystem source = input.coordinateSystem();
  // Comes before the range check, so a record whose system lies outside the valid range can still
  // be copied to the same system with a return of 0.
  if (target == source)
  {
    output = input;
    return 0;
  }
  if (!isValid(source) || !isValid(target))
    return 1;

  // ECI and GTP are reached only through ECEF and XEAST; each route below works on
  // temporaries and writes the output only in its last step.
  if (source == COORD_SYS_ECI)
  {
    Coordinate ecef;
    // Cannot fail, since the source is known to be ECI and ecef is a new object. The recursion
    // ends because the source is ECEF from here on.
    convertEciToEcef(input, ecef);
    return convert(ecef, output, target);
  }
  if (source == COORD_SYS_GTP)
  {
    // GTP is XEAST shifted and turned, so a relabelled copy is corrected in place. The label must
    // change first, or the nested convert() would come back to this branch.
    Coordinate xeast = relabelled(input, COORD_SYS_XEAST);
    reverseTPOffsetRotate_(xeast);
    return convert(xeast, output, target);
  }
  if (target == COORD_SYS_ECI)
  {
    if (source == COORD_SYS_ECEF)
      return convertEcefToEci(input, output);
    // The nested call works its way to ECEF from whatever the source is; the elapsed time travels
    // along in each step and sets the angle of the final turn.
    Coordinate ecef;
    if (convert(input, ecef, COORD_SYS_ECEF) != 0)
      return 1;
    return convertEcefToEci(ecef, output);
  }
  if (target == COORD_SYS_GTP)
  {
    // A flat input passes through several nested steps here: NED goes to LLA, ECEF and XEAST
    // before the plane is shifted and turned.
    Coordinate xeast;
    if (convert(input, xeast, COORD_SYS_XEAST) != 0)
      return 1;
    // Relabelling leaves the numbers as they are in XEAST; the call after it turns them into GTP
    // values, so the two lines belong together.
    output = relabelled(xeast, COORD_SYS_GTP);
    applyTPOffsetRotate_(output);
    return 0;
  }

  // Left: NED, NWU, ENU, LLA, ECEF and XEAST, source and target different.
  if (isFlatEarth(source) && isFlatEarth(target))
  {
    // The three flat frames share one origin and scaling, so these routes only swap axes and work
    // without a reference origin.
    if (target == COORD_SYS_NED)
      return source == COORD_SYS_NWU ? swapNedNwu(input, output) : swapNedEnu(input, output);
    if (target == COORD_SYS_NWU)
      return source == COORD_SYS_NED ? swapNedNwu(input, output) : convertEnuToNwu(input, output);
    return source == COORD_SYS_NED ? swapNedEnu(input, output) : convertNwuToEnu(input, output);
  }
  if ((isFlatEarth(source) && target == COORD_SYS_XEAST) || (source == COORD_SYS_XEAST && isFlatEarth(target)))
  {
    // ENU and XEAST have the same axis names but differ away from the origin: one scales angles,
    // the other is a true plane in space. A relabelling would be wrong, so the route goes through
    // ECEF.
    Coordinate ecef;
    if (convert(input, ecef, COORD_SYS_ECEF) != 0)
      return 1;
    return convert(ecef, output, target);
  }
  // Each case relies on the branches above having removed equal systems, ECI, GTP, flat to flat
  // and the pairs of flat and XEAST. A new system has to be routed before this point, or it would
  // be taken for a flat frame.
  switch (source)
  {
  case COORD_SYS_LLA:
    if (target == COORD_SYS_ECEF)
      return convertGeodeticToEcef(input, output, LOCAL_LEVEL_FRAME_NED);
    return target == COORD_SYS_XEAST ? convertGeodeticToXEast_(input, output)
                                     : convertGeodeticToFlat_(input, output, target);
  case COORD_SYS_ECEF:
    if (target == COORD_SYS_LLA)
      return convertEcefToGeodetic(input, output, LOCAL_LEVEL_FRAME_NED);
    return target == COORD_SYS_XEAST ? convertEcefToXEast_(input, output) : convertEcefToFlat_(input, output, target);
  case COORD_SYS_XEAST:
    // ECEF is the one target left besides LLA, because flat targets went through the ECEF detour
    // above.
    return target == COORD_SYS_LLA ? convertXEastToGeodetic_(input, output) : convertXEastToEcef_(input, output);
  default:  // a flat frame
    // Just LLA and ECEF remain as targets here, and the frame's own axes are read from the input's
    // system.
    return target == COORD_SYS_LLA ? convertFlatToGeodetic_(input, output) : convertFlatToEcef_(input, output);
  }
}

}
