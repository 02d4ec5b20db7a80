#pragma once

// The almanac's interface for the rest of the system: where the Sun or the Moon stands for a place
// on the Earth, how much light they give, whether a point lies in the Earth's shadow, and where a
// body lies in an Earth-fixed frame, in the system's own units (Julian dates, radians, metres).
// Instants come as two Julian dates for the same instant, one in Terrestrial Time (TT) and one in
// Universal Time (UT), as DateTime::getTDT and DateTime::getUT give them; delta-T comes from
// kelCore::getDeltaT of the UT date, which throws kelCore::TimeException outside 1970-01-01 0h to
// 2050-01-01 0h (not caught here). Latitudes and longitudes are geodetic, longitude positive east;
// heights are metres above the WGS-84 ellipsoid. The apparent places are good to about 0.001
// degrees for the Sun and 0.003 degrees for the Moon. Call from one thread at a time.

namespace SLAC
{

/// Azimuth (radians from north through east, [0, 2pi)) and elevation (radians) of the body's
/// centre seen from the place, without refraction; 0, or 1 when no apparent place could be formed
/// (both outputs 0). The outputs are cleared before delta-T is looked up.
int getHorizonCoordinates(bool sun, double jdTT, double jdUT, double longitude, double latitude, double height,
  double& azimuth, double& elevation);

/// Illuminance on a horizontal surface in lux divided by the unit divisor (1 gives lux): total
/// (Sun, Moon and night sky), solar and lunar; the status of the illuminance model: 1 for a divisor
/// outside 1..10, 3 when the Sun or the Moon stands above 89.891 degrees; all three 0 on a non-zero
/// status.
int getIlluminance(double jdUT, double longitude, double latitude, double height, unsigned int unitDivisor,
  double& total, double& solar, double& lunar);

/// True when the Sun's upper limb is hidden by the Earth from the point: below the horizontal on
/// or under the ellipsoid, below the geometric dip of the horizon above it.
bool getEarthEclipse(double jdTT, double jdUT, double latitude, double longitude, double height);

/// The body's position in metres in the Earth-fixed frame of the true equator and equinox of date
/// (no polar motion); 0, or 1 (all three 0) when no apparent place could be formed.
int getEcefPosition(bool sun, double jdTT, double jdUT, double& x, double& y, double& z);

}
