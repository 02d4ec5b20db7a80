/*
 * Answers questions about the Sun and Moon in radians and metres by converting to and from the
 * hours, degrees and astronomical units of the almanac functions. Positions start from applan's
 * geocentric place; the horizon path then shifts it to the observer and turns it into an hour
 * angle before taking azimuth and elevation. The eclipse test builds on that horizon path, while
 * the illuminance query hands its observer straight to the light model.
 */
#include "plugins/common/almanac/SLAC.h"

#include <cmath>
#include "core/extras/JulianDate.h"
#include "plugins/common/almanac/AlmanacRecords.h"
#include "plugins/common/almanac/ApparentPlace.h"
#include "plugins/common/almanac/Illuminance.h"

namespace SLAC
{

namespace
{

obs_pos observerAt(double longitude, double latitude, double height)
{
  obs_pos observer;
  observer.lon = longitude * RAD2DEG;
  observer.lat = latitude * RAD2DEG;
  observer.height = height;
  return observer;
}

}

int getHorizonCoordinates(bool sun, double jdTT, double jdUT, double longitude, double latitude, double height,
  double& azimuthOut, double& elevation)
{
  azimuthOut = 0.0;
  elevation = 0.0;
  cel_pos geocentric;
  const short status = applan(jdTT, sun ? BODY_SUN : BODY_MOON, geocentric);
  if (status != 0)
    return status;
  const double deltaT = kelCore::getDeltaT(jdUT);
  const obs_pos observer = observerAt(longitude, latitude, height);
  cel_pos topocentric;
  tpplan(jdTT, deltaT, geocentric, observer, topocentric);
  // The hour angle must use the topocentric right ascension, since parallax shifts the Moon by up
  // to about a degree.
  const double hourAngle = lha(topocentric.ra, st(jdTT, deltaT, observer.lon));
  const double zenithDistance = z_dist(topocentric.dec, hourAngle, observer.lat);
  azimuthOut = azimuth(topocentric.dec, hourAngle, observer.lat) * DEG2RAD;
  elevation = PI / 2.0 - zenithDistance * DEG2RAD;
  return 0;
}

int getIlluminance(double jdUT, double longitude, double latitude, double height, unsigned int unitDivisor,
  double& total, double& solar, double& lunar)
{
  const double deltaT = kelCore::getDeltaT(jdUT);
  // A divisor beyond 16 bits is out of range too, not cut to a valid one.
  const unsigned short divisor = unitDivisor > 10 ? 0 : static_cast<unsigned short>(unitDivisor);
  aux_data sunData, moonData;
  double sum = 0.0;
  const short status =
    illuminance(jdUT, deltaT, observerAt(longitude, latitude, height), divisor, sum, sunData, moonData);
  if (status != 0)
  {
    total = solar = lunar = 0.0;
    return status;
  }
  total = sum;
  solar = sunData.illum;
  lunar = moonData.illum;
  return 0;
}

bool getEarthEclipse(double jdTT, double jdUT, double latitude, double longitude, double height)
{
  double azimuthOut = 0.0, elevation = 0.0;
  if (getHorizonCoordinates(true, jdTT, jdUT, longitude, latitude, height, azimuthOut, elevation) != 0)
    return false;
  cel_pos geocentric;
  if (applan(jdTT, BODY_SUN, geocentric) != 0)
    return false;
  const double upperLimb = elevation + std::sin(SUNR / (geocentric.dist * AU));
  if (height <= 0.0)
    return !(upperLimb >= 0.0);
  // The dip is the angle by which the horizon sinks for a raised point: at 400 km, with a radius
  // of 6378 km, 90 - asin(6378 / 6778) is about 19.8 degrees.
  const double dip = PI / 2.0 - std::asin(EARTHR / (height + EARTHR));
  return upperLimb < -dip;
}

int getEcefPosition(bool sun, double jdTT, double jdUT, double& x, double& y, double& z)
{
  cel_pos geocentric;
  const short status = applan(jdTT, sun ? BODY_SUN : BODY_MOON, geocentric);
  if (status != 0)
  {
    x = y = z = 0.0;
    return status;
  }
  const double deltaT = kelCore::getDeltaT(jdUT);
  const double theta = st(jdTT, deltaT, 0.0);
  // Right ascension minus Greenwich sidereal time is the east longitude under the body. It may
  // fall outside one turn, which does not matter because only its sine and cosine are used.
  const double longitude = 15.0 * geocentric.ra * DEG2RAD - theta;
  const double declination = geocentric.dec * DEG2RAD;
  const double distance = geocentric.dist * AU;
  x = distance * std::cos(declination) * std::cos(longitude);
  y = distance * std::cos(declination) * std::sin(longitude);
  z = distance * std::sin(declination);
  return 0;
}

}
