#pragma once

#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/Vec3.h"

namespace kelCore
{

class CoordinateConverter;

// Distances, altitudes and points on the earth between geodetic positions
// (latitude and longitude in radians, altitude in metres above the WGS-84
// ellipsoid; azimuths from north towards east) under the four earth models.
//
// The direct and inverse geodesic problems use Sodano's non-iterative series
// on an ellipsoid whose axes are both raised by the reference altitude: the
// inverse to second order in the flattening f, the direct to second order in
// the second eccentricity squared e'^2. Their truncation sets the accuracy,
// measured against GeographicLib's exact WGS-84 geodesics on 4000 random pairs:
// - inverse distance off by at most 3.8e-8 of the distance (about f^3) for
//   points up to 90 degrees apart (0.36 m at 10000 km) and 5.9e-8 up to 150
//   degrees (0.97 m); azimuths to 2e-8 rad and 8e-7 rad respectively;
// - from 150 to 179 degrees apart the series degrades (272 m, 5.5e-3 rad);
//   next to the antipode the distance is bounded so that it is never further
//   off than the distance from the second point to the first one's antipode,
//   and exact antipodes give the half meridian, 20003931.4586 m on WGS-84,
//   with both azimuths 0 (the shortest route runs over a pole); azimuths there
//   are unreliable;
// - direct end point off by at most 2.9e-7 of the distance (about e'^6:
//   2.5 m at 20000 km), back azimuth to 9e-6 rad.
// Neither solution iterates. A non-finite input gives NaN outputs.
//
// Spherical earth: a sphere of radius 6378137 m plus altitude, with a frame of
// its own (x and y negated against ECEF) and exact transforms to and from the
// tangent plane at a reference position.
//
// All functions keep no state of their own and may be called from any thread.
// The TANGENT_PLANE forms of calculateGroundDist and calculateAltitude use the
// caller's converter when it is centred on the first position and otherwise
// aim a fallback converter kept per thread; the caller's converter is only read.

/// Radius used by calculateHorizonDist; any other value acts as TRUE_RADIUS_HORIZON.
enum HorizonCalculations : int
{
  TRUE_RADIUS_HORIZON = 0,    ///< the earth radius R
  FIRST_FACTOR_HORIZON = 1,   ///< R times the first factor
  SECOND_FACTOR_HORIZON = 2   ///< R times the second factor
};

/// The point reached from (lat, lon) along the geodesic of length dist at azimuth az, on the ellipsoid raised by refAlt; writes the non-null outputs (end longitude not wrapped; back azimuth points to the start). Error, nothing written, when all three are null.
void sodanoDirect(double lat, double lon, double refAlt, double dist, double az,
  double* latOut, double* lonOut, double* backAz);

/// Geodesic distance from (lat1, lon1) to (lat2, lon2) on the ellipsoid raised by refAlt; writes the azimuth at point 1 towards point 2 and at point 2 towards point 1 when wanted. Identical points give 0 and azimuths 0.
double sodanoInverse(double lat1, double lon1, double refAlt, double lat2, double lon2,
  double* azimuth, double* backAzimuth);

/// Ground distance between two geodetic positions under the earth model; 0 and a warning when the model cannot be served. FLAT_EARTH needs a converter with a reference origin.
double calculateGroundDist(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc);

/// Altitude of `toLla` minus altitude of `fromLla` under the earth model; 0 and a warning when the model cannot be served.
double calculateAltitude(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc);

/// Radius of the WGS-84 ellipsoid (m) at a geodetic latitude: a at the equator, b at the poles.
double calculateEarthRadius(double latitude);

/// Whether an ECEF point lies on exactly one normal of the WGS-84 ellipsoid, so that its geodetic position is unique: false inside the ellipsoid's evolute (within a^2 e^2 / a, about 42.7 km, of the centre in the equatorial plane and 42.8 km along the axis), where several normals cross, and for a non-finite point.
bool hasUniqueGeodeticPos(const Vec3& ecef);

/// The ECEF point moved along its geodetic normal onto the ellipsoid; returned unchanged when it lies within 0.005 m of the surface or cannot be converted to geodetic.
Vec3 clampEcefPointToGeodeticSurface(const Vec3& ecef);

/// Distance to the horizon from a geodetic position, sqrt(2 R k h + h^2) with k 1 or one of the factors; 0 at altitude 0 or below.
double calculateHorizonDist(const Vec3& lla, HorizonCalculations calc, double firstFactor, double secondFactor);

/// Converts two LLA coordinates into the common frame of the earth model (ECEF, ENU at the converter's origin, or XEAST at `fromLla`); true when both were converted. False with a warning when the model cannot be served or a conversion is refused, and at once when `toLla` is the same object as `fromOut`.
bool convertLocations(const Coordinate& fromLla, const Coordinate& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, Coordinate& fromOut, Coordinate& toOut);

/// Velocity (east, north, up in the tangent plane at `currentLla`) that moves `prevLla` to `currentLla` in deltaTime seconds; zero for |deltaTime| below 1e-6 or positions equal within 1e-9.
void calculateVelFromGeodeticPos(const Vec3& currentLla, const Vec3& prevLla, double deltaTime, Vec3& velocity);

/// The geodetic position at a body offset (forward, left, up) from `startLla` for a body orientation (yaw, pitch, roll); NaN components when the result cannot be converted back to geodetic.
void calculateGeodeticOffsetPos(const Vec3& startLla, const Vec3& bodyOri, const Vec3& bodyOffset, Vec3& offsetLla);

/// The geodetic position at a straight-line range along azimuth and elevation from `startLla`; the start itself for |range| below 1e-6.
void calculateGeodeticEndPoint(const Vec3& startLla, double azimuth, double elevation, double range, Vec3& endLla);

/// Midpoint of two geodetic positions (altitude the mean of both): along the geodesic when highResolution, else the mean of the angles. Writes through `wrappedDateLine`, when not null, whether the midpoint was taken across the date line.
void calculateGeodeticMidPoint(const Vec3& firstLla, const Vec3& secondLla, bool highResolution, Vec3& midpoint,
  bool* wrappedDateLine);

/// The point of the spherical-earth frame at (lat, lon, alt): radius 6378137 + alt, x and y negated against ECEF.
void geodeticToSpherical(double lat, double lon, double alt, Vec3& point);

/// A spherical-earth point as (east, north, up) on the tangent plane at `refLla`; `refSphere`, when not null, is the reference's spherical point. Does nothing when `tangentPoint` is the same object as `refLla`.
void sphere2TangentPlane(const Vec3& refLla, const Vec3& spherePoint, Vec3& tangentPoint, const Vec3* refSphere);

/// The inverse of sphere2TangentPlane. Does nothing when `spherePoint` is the same object as `refLla`.
void tangentPlane2Sphere(const Vec3& refLla, const Vec3& tangentPoint, Vec3& spherePoint, const Vec3* refSphere);

}
