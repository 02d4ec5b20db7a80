#pragma once

// What an observer on the Earth sees of the Sun and the Moon: the apparent geocentric place
// (aberration, nutation by the first 13 luni-solar terms of the IAU 2000B series, IAU 2006 mean
// obliquity), apparent sidereal time from the Earth rotation angle, the topocentric place of an
// observer on the WGS-84 ellipsoid, and from it hour angle, zenith distance, azimuth,
// semidiameter and parallax. Refraction is not applied. Right ascension in hours, declinations
// and the other angles in degrees, sidereal time and obliquity in radians, Julian dates in TT,
// delta-T (TT - UT) in seconds. Pure functions: no range checks, an asin or acos argument outside
// [-1, 1] gives a NaN that propagates.

#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

/// The apparent geocentric place of body 10 or 11 (distance in AU); 1 (record zeroed) for another body.
short applan(double jdTT, short body, cel_pos& place);

/// Aberration in ecliptic longitude and latitude (radians) and distance (km); 1 (all 0) for another body.
short aberration(double jd, short body, double& dLongitude, double& dLatitude, double& dDistance);

/// Nutation in longitude and obliquity (radians), T in Julian centuries from J2000.
void nutation(double t, double& dPsi, double& dEpsilon);

/// Mean and true obliquity of the ecliptic (radians).
void obliquity(double t, double dEpsilon, double& meanObliquity, double& trueObliquity);

/// Local apparent sidereal time in radians in [0, 2pi) for an east longitude in degrees.
double st(double jdTT, double deltaT, double eastLongitude);

/// Ecliptic longitude and latitude in degrees to right ascension and declination.
cel_pos ecl2equ(const cel_pos& ecliptic, double obliquityRadians);

/// Right ascension and declination to ecliptic longitude and latitude in degrees.
cel_pos equ2ecl(const cel_pos& equatorial, double obliquityRadians);

/// The observer's geocentric latitude (radians) and distance from the Earth's centre (m).
void geod2geoc(const obs_pos& observer, double& geocentricLatitude, double& geocentricDistance);

/// The topocentric place of a geocentric apparent place for the observer.
void tpplan(double jdTT, double deltaT, const cel_pos& geocentric, const obs_pos& observer, cel_pos& topocentric);

/// The local hour angle in degrees in [0, 360).
double lha(double rightAscension, double siderealTime);

/// The zenith distance in degrees.
double z_dist(double declination, double hourAngle, double latitude);

/// The azimuth from north through east in degrees in [0, 360).
double azimuth(double declination, double hourAngle, double latitude);

/// The semidiameter in degrees of a body of the radius (m) at the distance (AU).
double semidi(double distance, double radius);

/// The parallax in altitude in degrees.
double parallax(double distance, double geodeticLatitude, double zenithDistance);

/// The equatorial horizontal parallax in degrees.
double eh_par(double distance);

/// The angle between two places in degrees.
double elongation(const cel_pos& first, const cel_pos& second);

/// The Cartesian vector of a place, in its distance unit.
void rdd2vec(const cel_pos& place, double vector[3]);

/// Hour angle, zenith distance of the centre and of the upper limb, and azimuth for the observer.
void lha_zd_az(double jdTT, double deltaT, const cel_pos& geocentric, double radius, const obs_pos& observer,
  double& hourAngle, double& zenithDistance, double& upperLimbZenithDistance, double& azimuthDegrees);

/// A checked observer record; 0, or 1 latitude, 2 longitude, 3 height out of range (the fields
/// checked before the failure stay stored).
short make_obs_pos(double latitude, double longitude, double height, obs_pos& observer);

}
