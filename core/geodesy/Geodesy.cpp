#include "core/geodesy/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/InitConverter.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{

/// Arc (rad on the auxiliary sphere) short of the antipode below which the inverse series is bounded by the antipode: about 640 km.
constexpr double ANTIPODAL_ARC = 0.1;

/// Semi-major axis, semi-minor axis and flattening of the WGS-84 ellipsoid with both axes raised by an altitude.
struct RaisedEllipsoid
{
  explicit RaisedEllipsoid(double altitude)
    : a(WGS_A + altitude),
      b(WGS_B_OVER_A * a),
      f(1.0 - b / a)
  {
  }

  /// Reduced (parametric) latitude of a geodetic latitude.
  double reducedLatitude(double latitude) const { return std::atan2(b * std::sin(latitude), a * std::cos(latitude)); }

  /// Half the length of a meridian, the longest geodesic: pi (a + b) / 2 (1 + n^2/4 + n^4/64 + n^6/256).
  double halfMeridian() const
  {
    const double n = (a - b) / (a + b);
    const double n2 = n * n;
    return PI * (a + b) / 2.0 * (1.0 + n2 / 4.0 + n2 * n2 / 64.0 + n2 * n2 * n2 / 256.0);
  }

  double a;
  double b;
  double f;
};

/// The spherical point of the reference: the one given, or that of `refLla`.
Vec3 sphericalOrigin(const Vec3& refLla, const Vec3* refSphere)
{
  if (refSphere)
    return *refSphere;
  Vec3 origin;
  geodeticToSpherical(refLla[0], refLla[1], refLla[2], origin);
  return origin;
}

/// Converts both coordinates into `system` through `cc`; false with a warning when either is refused.
bool convertBoth(const CoordinateConverter& cc, const Coordinate& fromLla, const Coordinate& toLla,
  CoordinateSystem system, Coordinate& fromOut, Coordinate& toOut)
{
  if (cc.convert(fromLla, fromOut, system) == 0 && cc.convert(toLla, toOut, system) == 0)
    return true;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not convert location, conversion failed: " << __LINE__ << std::endl;
  return false;
}

}

void sodanoDirect(double lat, double lon, double refAlt, double dist, double az,
  double* latOut, double* lonOut, double* backAz)
{
  if (!latOut && !lonOut && !backAz)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "sodanoDirect, invalid output params: " << __LINE__ << std::endl;
    return;
  }
  const RaisedEllipsoid e(refAlt);
  const double ep2 = (e.a * e.a - e.b * e.b) / (e.b * e.b);  // second eccentricity squared
  const double sigma0 = dist / e.b;
  const double s0 = std::sin(sigma0);
  const double c0 = std::cos(sigma0);
  const double beta1 = e.reducedLatitude(lat);
  const double sb = std::sin(beta1);
  const double cb = std::cos(beta1);
  const double sa = std::sin(az);
  const double ca = std::cos(az);

  const double g = cb * sa;
  const double k = 1.0 + 0.5 * ep2 * sb * sb;
  const double m = 0.5 * (1.0 - g * g) * k;
  const double n = 0.5 * k * (sb * sb * c0 + sb * cb * ca * s0);
  const double mp = ep2 * m;
  const double np = ep2 * n;

  // Arc length on the auxiliary sphere.
  const double sigma = sigma0 - np * s0 + 0.5 * mp * (s0 * c0 - sigma0) + 2.5 * np * np * s0 * c0
    + (mp * mp / 16.0) * (11.0 * sigma0 - 13.0 * s0 * c0 - 8.0 * sigma0 * c0 * c0 + 10.0 * s0 * c0 * c0 * c0)
    + 0.5 * mp * np * (3.0 * s0 + 2.0 * sigma0 * c0 - 5.0 * s0 * c0 * c0);
  const double ss = std::sin(sigma);
  const double cs = std::cos(sigma);

  if (latOut || lonOut)
  {
    const double bigB = cb * ca * cs - sb * ss;
    const double endLat = std::atan2(e.a * (sb * cs + cb * ca * ss), e.b * std::sqrt(g * g + bigB * bigB));
    const double lambda = std::atan2(sa * ss, cb * cs - sb * ss * ca);
    const double f = e.f;
    const double endLon = lon + lambda + g * (-f * sigma0 + 3.0 * f * f * n * s0 + 1.5 * f * f * m * (sigma0 - s0 * c0));
    if (latOut)
      *latOut = endLat;
    if (lonOut)
      *lonOut = endLon;
  }
  if (backAz)
    *backAz = std::atan2(-cb * sa, sb * ss - cb * ca * cs);
}

double sodanoInverse(double lat1, double lon1, double refAlt, double lat2, double lon2,
  double* azimuth, double* backAzimuth)
{
  if (lat1 == lat2 && lon1 == lon2)
  {
    if (azimuth)
      *azimuth = 0.0;
    if (backAzimuth)
      *backAzimuth = 0.0;
    return 0.0;
  }
  const RaisedEllipsoid e(refAlt);
  const double f = e.f;
  const double f2 = f * f;
  const double ff = f + f2;
  const double bigL = lon2 - lon1;
  const double beta1 = e.reducedLatitude(lat1);
  const double beta2 = e.reducedLatitude(lat2);
  const double sb1 = std::sin(beta1);
  const double cb1 = std::cos(beta1);
  const double sb2 = std::sin(beta2);
  const double cb2 = std::cos(beta2);
  const double bigA = sb1 * sb2;
  const double bigB = cb1 * cb2;
  const double n = (e.a - e.b) / (e.a + e.b);
  const double n2 = n * n;
  const double n3 = n2 * n;

  const double dLat = lat2 - lat1;
  const double bigD = dLat + 2.0 * (bigA * (n + n2 + n3) - bigB * (n - n2 + n3)) * std::sin(dLat);
  const double t = std::sin(bigD);
  const double sL = std::sin(bigL);
  const double sHalfL = std::sin(bigL / 2.0);
  const double cross = t + 2.0 * sb1 * cb2 * sHalfL * sHalfL;
  const double s = std::sqrt(sL * sL * cb2 * cb2 + cross * cross);
  const double p = bigB * std::cos(bigL) + bigA;

  // The series divides by the sine and the tangent of the arc. Where the sine vanishes the
  // points are either too close to separate (distance 0) or antipodal, where the shortest
  // route is a meridian over a pole, as long as the half meridian. The series' own reduced
  // latitudes put an exact antipode up to 6e-9 rad off, hence the width of the antipodal test.
  const double halfMeridian = e.halfMeridian();
  const bool coincident = (s == 0.0 && p > 0.0);
  const bool antipodal = (s < 1e-8 && p < 0.0);
  if (coincident || antipodal)
  {
    if (azimuth)
      *azimuth = 0.0;
    if (backAzimuth)
      *backAzimuth = 0.0;
    return antipodal ? halfMeridian : 0.0;
  }

  const double phi = std::atan2(s, p);
  const double c = bigB * sL / s;
  const double m = 1.0 - c * c;
  const double phi2 = phi * phi;
  const double tanPhi = std::tan(phi);

  const double dist = e.b * ((1.0 + f + f2) * phi + bigA * (ff * s - f2 * phi2 / (2.0 * s))
    - 0.5 * m * (ff * (phi + s * p) - f2 * phi2 / tanPhi) - 0.5 * bigA * bigA * f2 * s * p
    + (f2 * m * m / 16.0) * (phi + s * p - 2.0 * s * p * p * p - 8.0 * phi2 / tanPhi)
    + 0.5 * m * bigA * f2 * (s * p * p + phi2 / s));

  if (azimuth || backAzimuth)
  {
    const double lambda = bigL + c * (ff * phi - 0.5 * bigA * f2 * (s + 2.0 * phi2 / s)
      + 0.25 * f2 * m * (s * p - 5.0 * phi + 4.0 * phi2 / tanPhi));
    const double sLambda = std::sin(lambda);
    const double sHalfLambda = std::sin(lambda / 2.0);
    const double sHalfLambda2 = sHalfLambda * sHalfLambda;
    if (azimuth)
      *azimuth = std::atan2(cb2 * sLambda, t + 2.0 * sb1 * cb2 * sHalfLambda2);
    if (backAzimuth)
      *backAzimuth = std::atan2(-cb1 * sLambda, 2.0 * sb2 * cb1 * sHalfLambda2 - t);
  }
  if (!(phi >= PI - ANTIPODAL_ARC))  // also for NaN, which must not reach the bound below
    return dist;
  // Near the antipode the series diverges. There the distance lies between the half meridian
  // less the distance from point 2 to the antipode of point 1 (triangle inequality) and the
  // half meridian, and that short second distance is well inside the reach of the series.
  const double toAntipode = sodanoInverse(lat2, lon2, refAlt, -lat1, lon1 + PI, nullptr, nullptr);
  return std::min(std::max(dist, halfMeridian - toAntipode), halfMeridian);
}

double calculateGroundDist(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc)
{
  if (model == WGS_84)
    return sodanoInverse(fromLla[0], fromLla[1], 0.0, toLla[0], toLla[1], nullptr, nullptr);
  Vec3 delta;
  if (localFrameDifference(fromLla, toLla, model, cc, delta))
    return std::sqrt(delta[0] * delta[0] + delta[1] * delta[1]);
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate \"ground\" distance: " << __LINE__ << std::endl;
  return 0.0;
}

double calculateAltitude(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc)
{
  if (model == WGS_84)
    return toLla[2] - fromLla[2];
  Vec3 delta;
  if (localFrameDifference(fromLla, toLla, model, cc, delta))
    return delta[2];
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not calculate altitude: " << __LINE__ << std::endl;
  return 0.0;
}

double calculateEarthRadius(double latitude)
{
  const double c = std::cos(latitude);
  const double s = std::sin(latitude);
  const double a2c = WGS_A2 * c;
  const double b2s = WGS_B2 * s;
  const double ac = WGS_A * c;
  const double bs = WGS_B * s;
  return std::sqrt((a2c * a2c + b2s * b2s) / (ac * ac + bs * bs));
}

bool hasUniqueGeodeticPos(const Vec3& ecef)
{
  if (!std::isfinite(ecef[0]) || !std::isfinite(ecef[1]) || !std::isfinite(ecef[2]))
    return false;
  // The evolute of the meridian ellipse is the astroid (a p / c)^(2/3) + (b z / c)^(2/3) = 1 with
  // c = a^2 - b^2; a point outside it is the foot of exactly one normal.
  const double c = WGS_A2 - WGS_B2;
  // The astroid lies within c / a of the axis and c / b of the equatorial plane: a point twice as far out
  // on either is outside it, without the roots.
  const double axisBound = 2.0 * c / WGS_A;
  const double planeBound = 2.0 * c / WGS_B;
  if (std::fabs(ecef[2]) > planeBound || std::fabs(ecef[0]) > axisBound || std::fabs(ecef[1]) > axisBound)
    return true;
  const double p = std::hypot(ecef[0], ecef[1]);
  return std::cbrt(WGS_A * p * WGS_A * p / (c * c)) + std::cbrt(WGS_B * ecef[2] * WGS_B * ecef[2] / (c * c)) >= 1.0;
}

Vec3 clampEcefPointToGeodeticSurface(const Vec3& ecef)
{
  Vec3 lla;
  if (CoordinateConverter::convertEcefToGeodeticPos(ecef, lla) != 0 || std::fabs(lla[2]) < 0.005)
    return ecef;
  lla[2] = 0.0;
  Vec3 surface;
  CoordinateConverter::convertGeodeticPosToEcef(lla, surface, WGS_A, WGS_E2);
  return surface;
}

double calculateHorizonDist(const Vec3& lla, HorizonCalculations calc, double firstFactor, double secondFactor)
{
  const double h = lla[2];
  if (h <= 0.0)
    return 0.0;
  double k = 1.0;
  if (calc == FIRST_FACTOR_HORIZON)
    k = firstFactor;
  else if (calc == SECOND_FACTOR_HORIZON)
    k = secondFactor;
  return std::sqrt(2.0 * calculateEarthRadius(lla[0]) * k * h + h * h);
}

bool convertLocations(const Coordinate& fromLla, const Coordinate& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, Coordinate& fromOut, Coordinate& toOut)
{
  if (&toLla == &fromOut)
    return false;
  switch (model)
  {
  case WGS_84:
    if (cc)
      return convertBoth(*cc, fromLla, toLla, COORD_SYS_ECEF, fromOut, toOut);
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not convert location, CoordinateConverter not set for WGS_84: " << __LINE__ << std::endl;
    return false;
  case FLAT_EARTH:
    if (cc && cc->hasReferenceOrigin())
      return convertBoth(*cc, fromLla, toLla, COORD_SYS_ENU, fromOut, toOut);
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not convert location, CoordinateConverter not set for FLAT_EARTH: " << __LINE__ << std::endl;
    return false;
  case TANGENT_PLANE:
  {
    CoordinateConverter local;
    local.setReferenceOrigin(fromLla.position());
    return convertBoth(local, fromLla, toLla, COORD_SYS_XEAST, fromOut, toOut);
  }
  default:
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not convert location, Unknown coord system: " << __LINE__ << std::endl;
    return false;
  }
}

void calculateVelFromGeodeticPos(const Vec3& currentLla, const Vec3& prevLla, double deltaTime, Vec3& velocity)
{
  if (std::fabs(deltaTime) < 1e-6 || v3AreEqual(currentLla, prevLla, 1e-9))
  {
    velocity.zero();
    return;
  }
  CoordinateConverter cc;
  cc.setReferenceOrigin(currentLla);
  Vec3 current;
  Vec3 previous;
  if (!convertPosition(cc, currentLla, COORD_SYS_XEAST, current) || !convertPosition(cc, prevLla, COORD_SYS_XEAST, previous))
  {
    velocity.zero();
    return;
  }
  velocity = (current - previous) / deltaTime;
}

void calculateGeodeticOffsetPos(const Vec3& startLla, const Vec3& bodyOri, const Vec3& bodyOffset, Vec3& offsetLla)
{
  // (forward, left, up) into the body axes forward, right, down, then into NED and ECEF.
  const Vec3 body(bodyOffset[0], -bodyOffset[1], -bodyOffset[2]);
  double dcm[3][3];
  d3EulertoDCM(bodyOri, dcm);
  Vec3 local;
  d3MTv3Mult(dcm, body, local);
  double localToEarth[3][3];
  CoordinateConverter::setLocalToEarthMatrix(startLla[0], startLla[1], LOCAL_LEVEL_FRAME_NED, localToEarth);
  Vec3 earthOffset;
  d3MTv3Mult(localToEarth, local, earthOffset);
  Vec3 ecef;
  CoordinateConverter::convertGeodeticPosToEcef(startLla, ecef, WGS_A, WGS_E2);
  ecef += earthOffset;
  if (CoordinateConverter::convertEcefToGeodeticPos(ecef, offsetLla) != 0)
  {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    offsetLla.set(nan, nan, nan);
  }
}

void calculateGeodeticEndPoint(const Vec3& startLla, double azimuth, double elevation, double range, Vec3& endLla)
{
  if (std::fabs(range) < 1e-6)
  {
    endLla = startLla;
    return;
  }
  calculateGeodeticOffsetPos(startLla, Vec3(azimuth, elevation, 0.0), Vec3(range, 0.0, 0.0), endLla);
}

void calculateGeodeticMidPoint(const Vec3& firstLla, const Vec3& secondLla, bool highResolution, Vec3& midpoint,
  bool* wrappedDateLine)
{
  const double firstLon = angFix(firstLla[1], EXTENTS_MINUS_PI_TO_PI);
  const double secondLon = angFix(secondLla[1], EXTENTS_MINUS_PI_TO_PI);
  const double altitude = (firstLla[2] + secondLla[2]) / 2.0;
  double lat;
  double lon;
  bool wrapped;
  if (highResolution)
  {
    double azimuth = 0.0;
    const double dist = sodanoInverse(firstLla[0], firstLla[1], 0.0, secondLla[0], secondLla[1], &azimuth, nullptr);
    sodanoDirect(firstLla[0], firstLla[1], 0.0, dist / 2.0, azimuth, &lat, &lon, nullptr);
    wrapped = firstLon > secondLon;
  }
  else
  {
    lat = angFix((firstLla[0] + secondLla[0]) / 2.0, EXTENTS_MINUS_HALF_PI_TO_HALF_PI);
    const double meanLon = (firstLon + secondLon) / 2.0;
    // Going east from the first longitude to a smaller second one crosses the date line.
    wrapped = secondLon < firstLon;
    lon = angFix(wrapped ? meanLon + PI : meanLon, EXTENTS_MINUS_PI_TO_PI);
  }
  midpoint.set(lat, lon, altitude);
  if (wrappedDateLine)
    *wrappedDateLine = wrapped;
}

void geodeticToSpherical(double lat, double lon, double alt, Vec3& point)
{
  const double r = WGS_A + alt;
  const double cosLat = std::cos(lat);
  point.set(-r * cosLat * std::cos(lon), -r * cosLat * std::sin(lon), r * std::sin(lat));
}

void sphere2TangentPlane(const Vec3& refLla, const Vec3& spherePoint, Vec3& tangentPoint, const Vec3* refSphere)
{
  if (&refLla == &tangentPoint)
    return;
  const Vec3 d = spherePoint - sphericalOrigin(refLla, refSphere);
  Vec3 t(-d[1], d[2], -d[0]);
  v3RotY(t, -refLla[1], t);
  v3RotX(t, refLla[0], t);
  tangentPoint = t;
}

void tangentPlane2Sphere(const Vec3& refLla, const Vec3& tangentPoint, Vec3& spherePoint, const Vec3* refSphere)
{
  if (&refLla == &spherePoint)
    return;
  const Vec3 origin = sphericalOrigin(refLla, refSphere);
  Vec3 u;
  v3RotX(tangentPoint, -refLla[0], u);
  v3RotY(u, refLla[1], u);
  spherePoint = Vec3(-u[2], -u[0], u[1]) + origin;
}

}
