/*
 * Turns the ephemeris positions of the Sun and Moon into apparent places, and those into what an
 * observer sees. applan takes the geometric ecliptic position, adds aberration and nutation, and
 * rotates the sum by the true obliquity into right ascension and declination. lha_zd_az then moves
 * that place to the observer with tpplan and derives hour angle, zenith distance and azimuth from
 * it and the sidereal time. The functions keep no state between calls, but units change from stage
 * to stage: tpplan needs the distance in astronomical units, which applan ensures for the Moon.
 */
#include "plugins/common/almanac/ApparentPlace.h"

#include <cmath>
#include "plugins/common/almanac/Ephemeris.h"

namespace SLAC
{

namespace
{

// The gap between 1 and the next double; a direction vector shorter than this is treated as having
// no angle.
constexpr double EPSILON = 2.220446049250313e-16;

/// Multipliers of (l, l', F, D, Omega) of the first 13 luni-solar nutation terms.
constexpr short nals_t[13][5] = {
  {0, 0, 0, 0, 1},
  {0, 0, 2, -2, 2},
  {0, 0, 2, 0, 2},
  {0, 0, 0, 0, 2},
  {0, 1, 0, 0, 0},
  {0, 1, 2, -2, 2},
  {1, 0, 0, 0, 0},
  {0, 0, 2, 0, 1},
  {1, 0, 2, 0, 2},
  {0, -1, 2, -2, 2},
  {0, 0, 2, -2, 1},
  {-1, 0, 2, 0, 2},
  {-1, 0, 0, 2, 0},
};

/// Coefficients A, A', A'', B, B', B'' of those terms, 1e-7 arcseconds.
constexpr double cls_t[13][6] = {
  {-172064161.0, -174666.0, 33386.0, 92052331.0, 9086.0, 15377.0},
  {-13170906.0, -1675.0, -13696.0, 5730336.0, -3015.0, -4587.0},
  {-2276413.0, -234.0, 2796.0, 978459.0, -485.0, 1374.0},
  {2074554.0, 207.0, -698.0, -897492.0, 470.0, -291.0},
  {1475877.0, -3633.0, 11817.0, 73871.0, -184.0, -1924.0},
  {-516821.0, 1226.0, -524.0, 224386.0, -677.0, -174.0},
  {711159.0, 73.0, -872.0, -6750.0, 0.0, 358.0},
  {-387298.0, -367.0, 380.0, 200728.0, 18.0, 318.0},
  {-301461.0, -36.0, 816.0, 129025.0, -63.0, 367.0},
  {215829.0, -494.0, 111.0, -95929.0, 299.0, 132.0},
  {128227.0, 137.0, 181.0, -68982.0, -9.0, 39.0},
  {123457.0, 11.0, 19.0, -53311.0, 32.0, -4.0},
  {156994.0, 10.0, -168.0, -1235.0, 0.0, 82.0},
};

/// An angle in arcseconds reduced by a full circle and turned into radians.
double arcsecondsToRadians(double arcseconds)
{
  // fmod keeps the sign, so the result lies between -2 pi and 2 pi, which is enough for sines and
  // cosines. For example, 1299600 leaves 3600 arcseconds, or 0.01745 radians.
  return std::fmod(arcseconds, ASEC360) / RAD2SEC;
}

/// The longitude of the Moon's ascending node, radians.
double nodeLongitude(double t)
{
  // t is in Julian centuries from J2000.0. The angle starts at 125.04 degrees and runs backwards,
  // completing a circle in about 0.186 centuries.
  return arcsecondsToRadians(450160.398036 - 6962890.5431 * t);
}

}

// Returns 0 on success; any body other than the Sun or Moon resets the place and returns 1.
short applan(double jdTT, short body, cel_pos& place)
{
  cel_pos geometric;
  if (body == BODY_SUN)
    geometric = sun(jdTT);
  else if (body == BODY_MOON)
    geometric = moon(jdTT);
  else
  {
    place = cel_pos();
    return 1;
  }
  double dLongitude = 0.0, dLatitude = 0.0, dDistance = 0.0;
  aberration(jdTT, body, dLongitude, dLatitude, dDistance);
  const double t = (jdTT - T0) / 36525.0;
  double dPsi = 0.0, dEpsilon = 0.0;
  nutation(t, dPsi, dEpsilon);
  double meanObliquity = 0.0, trueObliquity = 0.0;
  // Must follow nutation, whose dEpsilon turns the mean obliquity into the true one.
  obliquity(t, dEpsilon, meanObliquity, trueObliquity);

  cel_pos ecliptic = geometric;
  // The ephemeris values and corrections are in radians and are summed as such; ecl2equ expects
  // degrees.
  ecliptic.ra = (geometric.ra + dLongitude + dPsi) * RAD2DEG;
  ecliptic.dec = (geometric.dec + dLatitude) * RAD2DEG;
  ecliptic.dist = geometric.dist + dDistance;
  place = ecl2equ(ecliptic, trueObliquity);
  // The Moon's distance is in kilometres up to here: 384400 km becomes about 0.00257 astronomical
  // units.
  if (body == BODY_MOON)
    place.dist = place.dist * 1000.0 / AU;
  place.body = body;
  place.jd = jdTT;
  return 0;
}

short aberration(double jd, short body, double& dLongitude, double& dLatitude, double& dDistance)
{
  // Cleared first, so an unknown body yields no correction along with the return value 1.
  dLongitude = dLatitude = dDistance = 0.0;
  if (body == BODY_SUN)
  {
    // The unit here is 10000 Julian years, whereas the Moon's branch below counts in centuries.
    const double u = (jd - T0) / 3652500.0;
    // The bracket stays between -1010 and -976, so the shift is always backwards, by about 20.5
    // arcseconds.
    dLongitude = 1.0e-7 * (17.0 * std::cos(3.10 + 62830.14 * u) - 993.0);
    return 0;
  }
  if (body == BODY_MOON)
  {
    const double t = (jd - T0) / 36525.0;
    const double anomaly = (225.0 + 477198.9 * t) * DEG2RAD;
    dLongitude = (-0.00019524 - 0.00001059 * std::sin(anomaly)) * DEG2RAD;
    dLatitude = -0.00001754 * std::sin((183.3 + 483202.0 * t) * DEG2RAD) * DEG2RAD;
    // In kilometres, so it has to be added before applan converts the distance.
    dDistance = 0.0708 * std::cos(anomaly);
    return 0;
  }
  return 1;
}

void nutation(double t, double& dPsi, double& dEpsilon)
{
  const double arguments[5] = {
    arcsecondsToRadians(485868.249036 + 1717915923.2178 * t),
    arcsecondsToRadians(1287104.79305 + 129596581.0481 * t),
    arcsecondsToRadians(335779.526232 + 1739527262.8478 * t),
    arcsecondsToRadians(1072260.70369 + 1602961601.2090 * t),
    nodeLongitude(t),
  };
  dPsi = 0.0;
  dEpsilon = 0.0;
  // Runs backwards so that the first row, by far the largest, is added last and the small terms
  // lose less to rounding.
  for (int row = 12; row >= 0; --row)
  {
    // Each row picks a whole-number mix of the five angles; row 1, {0, 0, 2, -2, 2}, gives 2F - 2D
    // + 2 Omega.
    double argument = 0.0;
    for (int k = 0; k < 5; ++k)
      argument += nals_t[row][k] * arguments[k];
    argument = std::fmod(argument, TWOPI);
    const double sinArgument = std::sin(argument);
    const double cosArgument = std::cos(argument);
    const double* c = cls_t[row];
    dPsi += (c[0] + c[1] * t) * sinArgument + c[2] * cosArgument;
    dEpsilon += (c[3] + c[4] * t) * cosArgument + c[5] * sinArgument;
  }
  // The planetary terms left out of the series, as fixed offsets.
  dPsi += 3300.0 * std::cos(arguments[4]);
  dEpsilon += 1500.0 * std::sin(arguments[4]);
  // From 1e-7 arcseconds to radians: the leading 172064161 stands for 17.206 arcseconds, or
  // 8.34e-5 radians.
  dPsi *= 1.0e-7 / RAD2SEC;
  dEpsilon *= 1.0e-7 / RAD2SEC;
}

void obliquity(double t, double dEpsilon, double& meanObliquity, double& trueObliquity)
{
  // Nested from the highest power down; at t = 0 it gives 84381.406 arcseconds, or 23.4393
  // degrees.
  const double arcseconds = 84381.406 +
    t * (-46.836769 + t * (-0.0001831 + t * (0.0020034 + t * (-0.000000576 + t * -0.0000000434))));
  meanObliquity = arcseconds / RAD2SEC;
  trueObliquity = meanObliquity + dEpsilon;
}

// Local apparent sidereal time in radians, in [0, 2 pi). deltaT is in seconds, and subtracting it
// from TT gives the time scale the Earth's rotation follows.
double st(double jdTT, double deltaT, double eastLongitude)
{
  const double ut = jdTT - deltaT / 86400.0 - T0;
  double whole = 0.0;
  // Whole days are whole turns and are dropped to save digits. With ut = 1000.25 the sum is
  // 0.779057 + 2.738496 + 0.25 = 3.767554, which leaves 0.767554 of a turn, or 276.32 degrees.
  const double rotation = 0.779057273264 + 0.00273781191135448 * ut + std::modf(ut, &whole);
  // Before J2000.0 the fraction can be negative; the reduction at the end brings it into range.
  const double earthRotationAngle = TWOPI * std::modf(rotation, &whole);

  const double t = (jdTT - T0) / 36525.0;
  const double precession = 0.014506 +
    t * (4612.156534 + t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -0.0000000368))));
  const double meanSidereal = earthRotationAngle + precession / RAD2SEC;

  double dPsi = 0.0, dEpsilon = 0.0;
  nutation(t, dPsi, dEpsilon);
  double meanObliquity = 0.0, trueObliquity = 0.0;
  obliquity(t, dEpsilon, meanObliquity, trueObliquity);
  // Uses the mean obliquity, not the true one, plus a small term in the Moon's node.
  const double equationOfEquinoxes =
    dPsi * std::cos(meanObliquity) + 0.00264096 / RAD2SEC * std::sin(nodeLongitude(t));
  return reducePeriod(eastLongitude * DEG2RAD + meanSidereal + equationOfEquinoxes, TWOPI);
}

// Degrees go in; right ascension comes out in hours. Body, date and distance pass through
// unchanged. Longitude 90, latitude 0 gives 6 hours and a declination equal to the obliquity.
cel_pos ecl2equ(const cel_pos& ecliptic, double obliquityRadians)
{
  const double lambda = ecliptic.ra * DEG2RAD;
  const double beta = ecliptic.dec * DEG2RAD;
  const double sinEps = std::sin(obliquityRadians);
  const double cosEps = std::cos(obliquityRadians);
  cel_pos equatorial = ecliptic;
  equatorial.dec = std::asin(std::sin(beta) * cosEps + std::cos(beta) * sinEps * std::sin(lambda)) * RAD2DEG;
  const double y = std::sin(lambda) * cosEps * std::cos(beta) - std::sin(beta) * sinEps;
  const double x = std::cos(lambda) * std::cos(beta);
  // At a celestial pole x and y vanish and right ascension has no meaning, so 0 is chosen.
  equatorial.ra = std::sqrt(x * x + y * y) < EPSILON ? 0.0 : reducePeriod(std::atan2(y, x) * RAD2DEG / 15.0, 24.0);
  return equatorial;
}

// The inverse of ecl2equ, provided the same obliquity is passed; longitude comes back in degrees.
cel_pos equ2ecl(const cel_pos& equatorial, double obliquityRadians)
{
  const double alpha = equatorial.ra * 15.0 * DEG2RAD;
  const double delta = equatorial.dec * DEG2RAD;
  const double sinEps = std::sin(obliquityRadians);
  const double cosEps = std::cos(obliquityRadians);
  cel_pos ecliptic = equatorial;
  ecliptic.dec = std::asin(std::sin(delta) * cosEps - std::cos(delta) * sinEps * std::sin(alpha)) * RAD2DEG;
  // Within 2e-9 degrees of an ecliptic pole the longitude would be mere rounding noise, so it is
  // set to 0.
  if (90.0 - std::fabs(ecliptic.dec) < 2e-9)
    ecliptic.ra = 0.0;
  else
    ecliptic.ra = reducePeriod(std::atan2(std::sin(alpha) * cosEps * std::cos(delta) + std::sin(delta) * sinEps,
                                 std::cos(alpha) * std::cos(delta)) * RAD2DEG, 360.0);
  return ecliptic;
}

void geod2geoc(const obs_pos& observer, double& geocentricLatitude, double& geocentricDistance)
{
  const double phi = observer.lat * DEG2RAD;
  const double lambda = observer.lon * DEG2RAD;
  const double oneMinusF2 = (1.0 - F) * (1.0 - F);
  // At the equator c is 1 and the radius is EARTHR; at a pole c is 1 / (1 - F), so s is 1 - F and
  // z is the shorter polar radius.
  const double c = 1.0 / std::sqrt(std::cos(phi) * std::cos(phi) + oneMinusF2 * std::sin(phi) * std::sin(phi));
  const double s = oneMinusF2 * c;
  const double x = (EARTHR * c + observer.height) * std::cos(phi) * std::cos(lambda);
  const double y = (EARTHR * c + observer.height) * std::cos(phi) * std::sin(lambda);
  const double z = (EARTHR * s + observer.height) * std::sin(phi);
  const double equatorial2 = x * x + y * y;
  // On the Earth's axis the quotient has no divisor, so the sign of z picks the pole.
  if (equatorial2 == 0.0)
    geocentricLatitude = z > 0.0 ? PI / 2.0 : -PI / 2.0;
  else
    geocentricLatitude = std::atan(z / std::sqrt(equatorial2));
  geocentricDistance = std::sqrt(equatorial2 + z * z);
}

// Subtracts the observer's vector from the body's, both from the Earth's centre. The observer's
// right ascension is the local sidereal time, so longitude enters only through theta. For the Moon
// the shift can reach about 0.95 degrees.
void tpplan(double jdTT, double deltaT, const cel_pos& geocentric, const obs_pos& observer, cel_pos& topocentric)
{
  const double theta = st(jdTT, deltaT, observer.lon);
  double phi = 0.0, rho = 0.0;
  geod2geoc(observer, phi, rho);
  // Metres to astronomical units, to match geocentric.dist.
  rho /= AU;
  const double alpha = geocentric.ra * 15.0 * DEG2RAD;
  const double delta = geocentric.dec * DEG2RAD;
  const double r = geocentric.dist;
  const double x = r * std::cos(delta) * std::cos(alpha) - rho * std::cos(phi) * std::cos(theta);
  const double y = r * std::cos(delta) * std::sin(alpha) - rho * std::cos(phi) * std::sin(theta);
  const double z = r * std::sin(delta) - rho * std::sin(phi);
  topocentric.body = geocentric.body;
  topocentric.jd = jdTT;
  topocentric.dist = std::sqrt(x * x + y * y + z * z);
  topocentric.ra = reducePeriod(std::atan2(y, x) * RAD2DEG / 15.0, 24.0);
  topocentric.dec = std::asin(z / topocentric.dist) * RAD2DEG;
}

// Takes hours and radians, returns degrees. Sidereal time pi / 2 with right ascension 8 hours
// gives 90 - 120 = -30, returned as 330.
double lha(double rightAscension, double siderealTime)
{
  return reducePeriod(siderealTime * RAD2DEG - 15.0 * rightAscension, 360.0);
}

double z_dist(double declination, double hourAngle, double latitude)
{
  const double d = declination * DEG2RAD;
  const double h = hourAngle * DEG2RAD;
  const double p = latitude * DEG2RAD;
  return std::acos(std::sin(d) * std::sin(p) + std::cos(d) * std::cos(p) * std::cos(h)) * RAD2DEG;
}

double azimuth(double declination, double hourAngle, double latitude)
{
  const double d = declination * DEG2RAD;
  const double h = hourAngle * DEG2RAD;
  const double p = latitude * DEG2RAD;
  const double n = -std::sin(h);
  const double dd = std::tan(d) * std::cos(p) - std::cos(h) * std::sin(p);
  // At the zenith both parts vanish and no direction is defined, so 0 is returned.
  if (std::sqrt(n * n + dd * dd) < EPSILON)
    return 0.0;
  // Counted from north through east: a body on the celestial equator at hour angle 90 gives -90,
  // which becomes 270, due west.
  return reducePeriod(std::atan2(n, dd) * RAD2DEG, 360.0);
}

// Distance in astronomical units, radius in metres: the Sun at distance 1 gives 0.2666 degrees.
double semidi(double distance, double radius)
{
  return std::asin(radius / (AU * distance)) * RAD2DEG;
}

double parallax(double distance, double geodeticLatitude, double zenithDistance)
{
  double geocentricLatitude = 0.0;
  // The tangent has no finite value at the poles, where both latitudes agree anyway.
  if (geodeticLatitude == 90.0 || geodeticLatitude == -90.0)
    geocentricLatitude = geodeticLatitude * DEG2RAD;
  else
    geocentricLatitude = std::atan((1.0 - F) * (1.0 - F) * std::tan(geodeticLatitude * DEG2RAD));
  const double e2 = 2.0 * F - F * F;
  const double cosLat = std::cos(geocentricLatitude);
  // The Earth's radius at this latitude in units of the equatorial one: 1 at the equator, 1 - F at
  // the poles.
  const double rho = std::sqrt(1.0 - e2) / std::sqrt(1.0 - e2 * cosLat * cosLat);
  return std::asin(rho * (EARTHR / AU) / distance * std::sin(zenithDistance * DEG2RAD)) * RAD2DEG;
}

double eh_par(double distance)
{
  // Latitude 0 makes rho 1 and zenith distance 90 makes the sine 1, which leaves the equatorial
  // horizontal parallax.
  return parallax(distance, 0.0, 90.0);
}

double elongation(const cel_pos& first, const cel_pos& second)
{
  const double d1 = first.dec * DEG2RAD;
  const double d2 = second.dec * DEG2RAD;
  // No reduction is needed across 24 hours: 23 and 1 differ by 330 degrees, whose cosine is that
  // of 30.
  const double dAlpha = 15.0 * (second.ra - first.ra) * DEG2RAD;
  return std::acos(std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(dAlpha)) * RAD2DEG;
}

void rdd2vec(const cel_pos& place, double vector[3])
{
  const double alpha = 15.0 * place.ra * DEG2RAD;
  const double delta = place.dec * DEG2RAD;
  vector[0] = place.dist * std::cos(delta) * std::cos(alpha);
  vector[1] = place.dist * std::cos(delta) * std::sin(alpha);
  vector[2] = place.dist * std::sin(delta);
}

void lha_zd_az(double jdTT, double deltaT, const cel_pos& geocentric, double radius, const obs_pos& observer,
  double& hourAngle, double& zenithDistance, double& upperLimbZenithDistance, double& azimuthDegrees)
{
  cel_pos topocentric;
  tpplan(jdTT, deltaT, geocentric, observer, topocentric);
  // Uses the distance from the observer, not from the Earth's centre, so tpplan has to run first.
  const double semidiameter = semidi(topocentric.dist, radius);
  const double theta = st(jdTT, deltaT, observer.lon);
  hourAngle = lha(topocentric.ra, theta);
  zenithDistance = z_dist(topocentric.dec, hourAngle, observer.lat);
  // The upper limb is nearer the zenith: a centre at 90.2 with a semidiameter of 0.27 gives 89.93.
  upperLimbZenithDistance = zenithDistance - semidiameter;
  azimuthDegrees = azimuth(topocentric.dec, hourAngle, observer.lat);
}

// Returns 0, or the number of the first argument out of range. Fields accepted before it stay set:
// latitude 40 with longitude 400 returns 2 and leaves latitude 40, the rest 0. Latitude comes
// first here, whereas obs_pos begins with longitude.
short make_obs_pos(double latitude, double longitude, double height, obs_pos& observer)
{
  observer = obs_pos();
  if (std::fabs(latitude) > 90.0)
    return 1;
  observer.lat = latitude;
  if (std::fabs(longitude) > 360.0)
    return 2;
  observer.lon = longitude;
  if (height < 0.0 || height >= 11000.0)
    return 3;
  observer.height = height;
  return 0;
}

}
