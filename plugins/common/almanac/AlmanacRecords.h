#pragma once

// The plain records and constants shared by the almanac's functions. Inside the almanac right
// ascension is in hours, declinations, altitudes and angles in degrees, sidereal time and
// obliquity in radians, and distances in astronomical units (kilometres for the Moon as the
// lunar ephemeris gives it).

#include <cmath>
#include <cstdint>
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"

namespace SLAC
{

/// Body codes of cel_pos.
inline constexpr short BODY_NONE = 0;
inline constexpr short BODY_SUN = 10;
inline constexpr short BODY_MOON = 11;

/// A celestial position: ecliptic longitude and latitude at the ephemeris and ecliptic stages,
/// right ascension (hours) and declination (degrees) once the apparent place is formed.
struct cel_pos
{
  short body = BODY_NONE;  ///< 10 the Sun, 11 the Moon, 0 unset
  double jd = 0.0;         ///< Julian date of the position
  double ra = 0.0;         ///< right ascension, or ecliptic longitude
  double dec = 0.0;        ///< declination, or ecliptic latitude
  double dist = 0.0;       ///< distance from the Earth's centre or the observer
};

/// An observer on the WGS-84 ellipsoid.
struct obs_pos
{
  double lon = 0.0;     ///< east longitude, degrees
  double lat = 0.0;     ///< geodetic latitude, degrees
  double height = 0.0;  ///< metres above the ellipsoid
};

/// A Chebyshev series of up to degree 24 over [centre - half_range, centre + half_range].
struct cheby_parms
{
  uint16_t degree = 0;      ///< n: the highest term
  double centre = 0.0;      ///< a
  double half_range = 1.0;  ///< b
  double coef[25] = {};     ///< c0 to c24
};

inline constexpr double T0 = 2451545.0;                      ///< J2000.0, Julian date (TT)
inline constexpr double AU = 149597870691.0;                 ///< astronomical unit, metres
inline constexpr double EARTHR = kelCore::WGS_A;             ///< WGS-84 equatorial radius, metres
inline constexpr double F = kelCore::WGS_F;                  ///< WGS-84 flattening
inline constexpr double SUNR = 696000000.0;                  ///< radius of the Sun, metres
inline constexpr double MOONR = 1737400.0;                   ///< radius of the Moon, metres
inline constexpr double ASEC360 = 1296000.0;                 ///< arcseconds in a full circle
inline constexpr double RAD2SEC = 206264.80624709636;        ///< arcseconds per radian
inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TWOPI = 2.0 * PI;
using kelCore::DEG2RAD;
using kelCore::RAD2DEG;

/// The value brought into [0, period) by the remainder of a division: a negative remainder gets one
/// period added, and a remainder so close below zero that the sum rounds up to the period itself is 0,
/// the same direction. A value that is not a number stays so.
inline double reducePeriod(double value, double period)
{
  value = std::fmod(value, period);
  if (value < 0.0)
    value += period;
  return value == period ? 0.0 : value;
}

}
