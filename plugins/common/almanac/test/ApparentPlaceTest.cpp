/*
 * Checks the apparent-place functions against published positions, known geometry and their own
 * inverses. The full chain is tested through applan for the Sun and Moon, and its building blocks
 * (nutation, obliquity, sidereal time, frame conversions, observer position, parallax) are tested
 * separately, so a failure can be narrowed down. Tolerances follow the accuracy of the reference
 * or of the model. Output records are often filled with wrong values beforehand, to prove that a
 * function writes its zeros rather than leaving them to the defaults.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "plugins/common/almanac/ApparentPlace.h"
#include "plugins/common/almanac/test/AlmanacTestSupport.h"

using namespace SLAC;
using almanacTest::instantOfUT;
using almanacTest::julianDateUT;

namespace
{

constexpr double ARCSEC = 1.0 / 3600.0;

// nutation has to run first, because obliquity adds its dEpsilon to the mean value. Time is in
// Julian centuries from T0, and the radians that come back are turned into degrees.
double trueObliquityDegrees(double jdTT)
{
  const double t = (jdTT - T0) / 36525.0;
  double dPsi = 0.0, dEpsilon = 0.0, mean = 0.0, trueObliquity = 0.0;
  nutation(t, dPsi, dEpsilon);
  obliquity(t, dEpsilon, mean, trueObliquity);
  return trueObliquity * RAD2DEG;
}

}

TEST(ApparentPlaceTest, ApparentPlaceOfTheSunMatchesTheReferenceEphemeris)
{
  // 1992 October 13.0 TT: apparent right ascension 13h13m30.749s, declination -7 47' 01.74".
  cel_pos place;
  ASSERT_EQ(0, applan(2448908.5, BODY_SUN, place));
  EXPECT_EQ(BODY_SUN, place.body);
  EXPECT_EQ(2448908.5, place.jd);
  // Right ascension is in hours, so the angular tolerance is divided by 15: 0.0012 degrees becomes
  // 0.00008 hours.
  EXPECT_NEAR(13.0 + 13.0 / 60.0 + 30.749 / 3600.0, place.ra, 0.0006 / 15.0 * 2.0);
  EXPECT_NEAR(-(7.0 + 47.0 / 60.0 + 1.74 / 3600.0), place.dec, 0.0006);
  EXPECT_NEAR(0.99760775, place.dist, 2e-6);
}

TEST(ApparentPlaceTest, SunCrossesTheEquatorAndTheSolsticesAtTheirKnownInstants)
{
  // The equinoxes and solstices of 2000 (UT, to the minute).
  const struct
  {
    int month, day, hour, minute;
    double apparentLongitude;
  } cases[] = {{3, 20, 7, 35, 0.0}, {6, 21, 1, 48, 90.0}, {9, 22, 17, 27, 180.0}, {12, 21, 13, 37, 270.0}};
  for (const auto& c : cases)
  {
    const almanacTest::Instant instant = instantOfUT(julianDateUT(2000, c.month, c.day, c.hour, c.minute));
    cel_pos place;
    ASSERT_EQ(0, applan(instant.tt, BODY_SUN, place));
    // Turning the place back with the same true obliquity gives the longitude in degrees in the ra
    // field and the latitude in dec.
    const cel_pos ecliptic = equ2ecl(place, trueObliquityDegrees(instant.tt) * DEG2RAD);
    double difference = ecliptic.ra - c.apparentLongitude;
    // Brings the difference into half a turn either way. At the March equinox a longitude of
    // 359.9995 would otherwise differ from 0 by almost a full circle; here it becomes -0.0005.
    difference -= 360.0 * std::round(difference / 360.0);
    // One minute of time is 0.0007 degrees of solar longitude.
    EXPECT_NEAR(0.0, difference, 0.0015) << c.month << "-" << c.day;
    EXPECT_NEAR(0.0, ecliptic.dec, 1e-9);
    // At the solstices the declination equals the true obliquity; at the equinoxes it changes
    // by 0.0004 degrees a minute.
    const double sign = std::round(std::sin(c.apparentLongitude * DEG2RAD));
    EXPECT_NEAR(sign * trueObliquityDegrees(instant.tt), place.dec, sign == 0.0 ? 0.0006 : 1e-5);
  }
}

TEST(ApparentPlaceTest, RejectsBodiesWithoutAnEphemeris)
{
  cel_pos place;
  // Every field starts with a value that a failed call must replace, so the zeros checked below
  // can only come from applan.
  place.body = BODY_SUN;
  place.ra = place.dec = place.dist = place.jd = 3.0;
  EXPECT_EQ(1, applan(T0, 12, place));
  EXPECT_EQ(BODY_NONE, place.body);
  EXPECT_EQ(0.0, place.jd);
  EXPECT_EQ(0.0, place.ra);
  EXPECT_EQ(0.0, place.dec);
  EXPECT_EQ(0.0, place.dist);

  double dl = 1.0, db = 1.0, dr = 1.0;
  EXPECT_EQ(1, aberration(T0, 12, dl, db, dr));
  EXPECT_EQ(0.0, dl + db + dr);
}

TEST(ApparentPlaceTest, AberrationOfTheSunIsTwentyArcseconds)
{
  double dl = 0.0, db = 1.0, dr = 1.0;
  EXPECT_EQ(0, aberration(T0, BODY_SUN, dl, db, dr));
  // At T0 the time-dependent terms vanish and the expression can be worked by hand: cos 3.10 is
  // -0.99914, so dl is -1.00999e-4 radians, or -20.83 arcseconds.
  EXPECT_DOUBLE_EQ(1e-7 * (17.0 * std::cos(3.10) - 993.0), dl);
  EXPECT_NEAR(-20.8, dl * RAD2SEC, 0.05);
  EXPECT_EQ(0.0, db);
  EXPECT_EQ(0.0, dr);
}

TEST(ApparentPlaceTest, NutationAndObliquityMatchTheReferenceValues)
{
  // 1987 April 10 0h TT: nutation -3.788" in longitude, +9.443" in obliquity; mean obliquity
  // 23 26' 27.36" on the current precession model.
  const double t = (2446895.5 - T0) / 36525.0;
  double dPsi = 0.0, dEpsilon = 0.0;
  nutation(t, dPsi, dEpsilon);
  EXPECT_NEAR(-3.788, dPsi * RAD2SEC, 0.03);
  EXPECT_NEAR(9.443, dEpsilon * RAD2SEC, 0.03);
  double mean = 0.0, trueObliquity = 0.0;
  obliquity(t, dEpsilon, mean, trueObliquity);
  EXPECT_NEAR(23.0 + 26.0 / 60.0 + 27.36 / 3600.0, mean * RAD2DEG, 0.02 * ARCSEC);
  EXPECT_DOUBLE_EQ(mean + dEpsilon, trueObliquity);
  // With zero time only the constant of the precession model is left, 84381.406 arcseconds, so
  // this pins the constant apart from the polynomial.
  obliquity(0.0, 0.0, mean, trueObliquity);
  EXPECT_DOUBLE_EQ(84381.406 / RAD2SEC, mean);
}

TEST(ApparentPlaceTest, SiderealTimeMatchesTheReferenceValues)
{
  // 1987 April 10: 0h UT apparent 13h10m46.1351s; 19h21m UT mean 8h34m57.0896s, to which the
  // equation of the equinoxes (-0.2317 s that day) adds.
  const double deltaT = 55.0;
  const double jdUT = 2446895.5;
  // st takes a TT date together with delta-T, so delta-T is added to the UT date first. Leaving it
  // out would shift the instant by 55 seconds, about 0.23 degrees of rotation.
  EXPECT_NEAR((13.0 + 10.0 / 60.0 + 46.1351 / 3600.0) * 15.0 * DEG2RAD, st(jdUT + deltaT / 86400.0, deltaT, 0.0),
    1e-4 * DEG2RAD);
  const double later = jdUT + (19.0 + 21.0 / 60.0) / 24.0;
  EXPECT_NEAR((8.0 + 34.0 / 60.0 + (57.0896 - 0.2317) / 3600.0) * 15.0 * DEG2RAD,
    st(later + deltaT / 86400.0, deltaT, 0.0), 1e-4 * DEG2RAD);
  // An east longitude adds; the result stays in one turn.
  const double greenwich = st(later, deltaT, 0.0);
  EXPECT_NEAR(std::fmod(greenwich + 200.0 * DEG2RAD, TWOPI), st(later, deltaT, 200.0), 1e-12);
  // The western longitude of -170 degrees pushes many of these angles below zero before reduction,
  // which exercises the lower end of the range. The uneven step varies the time of day.
  for (double jd = 2440000.0; jd < 2470000.0; jd += 333.37)
  {
    const double theta = st(jd, deltaT, -170.0);
    EXPECT_GE(theta, 0.0);
    EXPECT_LT(theta, TWOPI);
  }
}

TEST(ApparentPlaceTest, ConvertsBetweenEclipticAndEquator)
{
  const double epsilon = 23.44 * DEG2RAD;
  cel_pos origin;
  origin.body = BODY_SUN;
  origin.jd = 5.0;
  origin.dist = 2.0;
  const cel_pos atOrigin = ecl2equ(origin, epsilon);
  EXPECT_EQ(0.0, atOrigin.ra);
  EXPECT_EQ(0.0, atOrigin.dec);
  EXPECT_EQ(BODY_SUN, atOrigin.body);
  EXPECT_EQ(5.0, atOrigin.jd);
  EXPECT_EQ(2.0, atOrigin.dist);

  cel_pos solstice;
  // On the ecliptic at longitude 90 degrees the right ascension is 6 hours and the declination
  // equals the obliquity.
  solstice.ra = 90.0;
  const cel_pos equatorial = ecl2equ(solstice, epsilon);
  EXPECT_NEAR(6.0, equatorial.ra, 1e-12);
  EXPECT_NEAR(23.44, equatorial.dec, 1e-12);

  for (const double longitude : {10.0, 135.0, 200.0, 359.0})
  {
    cel_pos ecliptic;
    ecliptic.ra = longitude;
    ecliptic.dec = -3.5;
    const cel_pos back = equ2ecl(ecl2equ(ecliptic, epsilon), epsilon);
    EXPECT_NEAR(longitude, back.ra, 1e-9);
    EXPECT_NEAR(-3.5, back.dec, 1e-9);
  }
  // This is the north pole of the ecliptic, where longitude has no meaning; the conversion must
  // settle on exactly 0 instead of returning rounding noise.
  cel_pos pole;
  pole.ra = 18.0;
  pole.dec = 90.0 - 23.44;
  EXPECT_EQ(0.0, equ2ecl(pole, epsilon).ra);
}

TEST(ApparentPlaceTest, ObserverGeocentricPosition)
{
  const struct
  {
    double lat, height, geocentricLatitude, distance;
  } cases[] = {
    {90.0, 0.0, 90.0, 6356752.314245},
    {-90.0, 100.0, -90.0, 6356852.314245},
    {0.0, 0.0, 0.0, 6378137.0},
    {45.0, 0.0, 44.80757, 6367489.5},
  };
  for (const auto& c : cases)
  {
    obs_pos observer;
    observer.lat = c.lat;
    observer.lon = 30.0;
    observer.height = c.height;
    double latitude = 0.0, distance = 0.0;
    geod2geoc(observer, latitude, distance);
    EXPECT_NEAR(c.geocentricLatitude, latitude * RAD2DEG, 1e-5) << c.lat;
    EXPECT_NEAR(c.distance, distance, 1.0) << c.lat;
  }
}

TEST(ApparentPlaceTest, HourAngleZenithDistanceAndAzimuth)
{
  // One hour of right ascension is 15 degrees, so a sidereal time of 14 degrees gives -1, reduced
  // to 359, and 16 degrees gives 1.
  EXPECT_NEAR(359.0, lha(1.0, 14.0 * DEG2RAD), 1e-12);
  EXPECT_NEAR(1.0, lha(1.0, 16.0 * DEG2RAD), 1e-12);
  // The sidereal time of 5.5 radians is about 315 degrees, so right ascensions above 21 hours make
  // the raw difference negative.
  for (double ra = 0.0; ra < 24.0; ra += 1.7)
  {
    const double angle = lha(ra, 5.5);
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, 360.0);
  }
  // With declination equal to latitude on the meridian the body is at the zenith, where azimuth is
  // undefined; 0 is the agreed answer.
  EXPECT_EQ(0.0, azimuth(30.0, 0.0, 30.0));
  EXPECT_NEAR(0.0, z_dist(30.0, 0.0, 30.0), 1e-6);
  EXPECT_NEAR(180.0, azimuth(0.0, 0.0, 30.0), 1e-12);  // on the meridian, south of the zenith
  EXPECT_NEAR(30.0, z_dist(0.0, 0.0, 30.0), 1e-12);
  EXPECT_NEAR(90.0, azimuth(0.0, 270.0, 0.0), 1e-12);  // rising on the equator: east
  EXPECT_NEAR(270.0, azimuth(0.0, 90.0, 0.0), 1e-12);
  EXPECT_NEAR(90.0, z_dist(0.0, 90.0, 0.0), 1e-12);
}

TEST(ApparentPlaceTest, AnglesJustBelowZeroWrapToZeroRatherThanToAFullTurn)
{
  // Each angle lies 1e-15 of its unit below zero: adding one period rounds to the period itself.
  const double epsilon = 23.44 * DEG2RAD;
  cel_pos ecliptic;
  ecliptic.ra = -1e-15;
  cel_pos equatorial;
  equatorial.ra = -1e-15;
  const struct
  {
    const char* what;
    double value;
  } cases[] = {
    {"hour angle", lha(1e-15, 0.0)},
    {"azimuth", azimuth(60.0, 1e-15, 30.0)},
    {"right ascension", ecl2equ(ecliptic, epsilon).ra},
    {"ecliptic longitude", equ2ecl(equatorial, epsilon).ra},
  };
  for (const auto& c : cases)
    EXPECT_EQ(0.0, c.value) << c.what;
}

TEST(ApparentPlaceTest, SemidiameterAndParallax)
{
  EXPECT_NEAR(0.2666, semidi(1.0, SUNR), 1e-4);  // 16'
  // 0.00257 astronomical units is about 384,500 km, the Moon's mean distance; 6378 / 384,500 is
  // the sine of 0.95 degrees.
  EXPECT_NEAR(0.95, eh_par(0.00257), 0.001);
  EXPECT_NEAR(8.794 / 3600.0, eh_par(1.0), 0.001 / 3600.0);
  EXPECT_EQ(0.0, parallax(1.0, 45.0, 0.0));
  EXPECT_LT(parallax(0.00257, 90.0, 90.0), eh_par(0.00257));
}

TEST(ApparentPlaceTest, ElongationAndVector)
{
  cel_pos a, b;
  a.ra = 0.0;
  a.dec = 0.0;
  b.ra = 6.0;
  b.dec = 0.0;
  EXPECT_NEAR(90.0, elongation(a, b), 1e-12);
  b.ra = 12.0;
  b.dec = 10.0;
  // The shortest arc runs over the pole: half a turn less the 10 degrees of declination.
  EXPECT_NEAR(170.0, elongation(a, b), 1e-9);

  cel_pos place;
  place.ra = 6.0;
  place.dec = 30.0;
  place.dist = 2.0;
  double vector[3] = {};
  // At 6 hours the vector lies in the y-z plane: y is 2 cos 30 = 1.732 and z is 2 sin 30 = 1.
  rdd2vec(place, vector);
  EXPECT_NEAR(0.0, vector[0], 1e-12);
  EXPECT_NEAR(std::sqrt(3.0), vector[1], 1e-12);
  EXPECT_NEAR(1.0, vector[2], 1e-12);
}

TEST(ApparentPlaceTest, TopocentricPlaceOfTheSunAtTheSubsolarPoint)
{
  // Seen from the point under the Sun, the Sun stands at the zenith (parallax below 0.003 degrees).
  const almanacTest::Instant instant = instantOfUT(julianDateUT(2000, 6, 21, 12, 0));
  cel_pos geocentric;
  ASSERT_EQ(0, applan(instant.tt, BODY_SUN, geocentric));
  const double deltaT = (instant.tt - instant.ut) * 86400.0;
  obs_pos observer;
  observer.lat = geocentric.dec;
  // The longitude at which the local sidereal time equals the Sun's right ascension, so the hour
  // angle is zero. Together with the latitude equal to the declination, this puts the Sun
  // overhead.
  observer.lon = 15.0 * geocentric.ra - st(instant.tt, deltaT, 0.0) * RAD2DEG;
  double hourAngle = 0.0, zenith = 0.0, upperLimb = 0.0, azimuthDegrees = 0.0;
  lha_zd_az(instant.tt, deltaT, geocentric, SUNR, observer, hourAngle, zenith, upperLimb, azimuthDegrees);
  EXPECT_LT(zenith, 0.003);

  cel_pos topocentric;
  tpplan(instant.tt, deltaT, geocentric, observer, topocentric);
  EXPECT_EQ(BODY_SUN, topocentric.body);
  EXPECT_NEAR(zenith - semidi(topocentric.dist, SUNR), upperLimb, 1e-12);
  // An observer right under the Sun is one Earth radius closer to it than the Earth's centre. The
  // tolerance of about 15 km also covers the flattening.
  EXPECT_NEAR(geocentric.dist - EARTHR / AU, topocentric.dist, 1e-7);
}

TEST(ApparentPlaceTest, ObserverRecordIsChecked)
{
  const struct
  {
    double lat, lon, height;
    short status;
    double storedLat, storedLon, storedHeight;
  } cases[] = {
    {10.0, 20.0, 30.0, 0, 10.0, 20.0, 30.0},
    {-90.0, -360.0, 0.0, 0, -90.0, -360.0, 0.0},
    {10.0, 20.0, 11000.0, 3, 10.0, 20.0, 0.0},
    {10.0, 20.0, -1.0, 3, 10.0, 20.0, 0.0},
    {91.0, 20.0, 30.0, 1, 0.0, 0.0, 0.0},
    {10.0, 361.0, 30.0, 2, 10.0, 0.0, 0.0},
  };
  for (const auto& c : cases)
  {
    obs_pos observer;
    observer.lat = observer.lon = observer.height = 99.0;
    EXPECT_EQ(c.status, make_obs_pos(c.lat, c.lon, c.height, observer));
    EXPECT_EQ(c.storedLat, observer.lat);
    EXPECT_EQ(c.storedLon, observer.lon);
    EXPECT_EQ(c.storedHeight, observer.height);
  }
}

TEST(ApparentPlaceTest, ApparentPlaceOfTheMoonMatchesTheReferencePosition)
{
  // 1992 April 12 0h TT: apparent right ascension 134.688470 degrees, declination 13.768368
  // degrees, 368409.7 km; the published distance comes from a 60-term lunar series, 4.2 km above
  // the complete solution on that date.
  cel_pos place;
  ASSERT_EQ(0, applan(2448724.5, BODY_MOON, place));
  EXPECT_EQ(BODY_MOON, place.body);
  EXPECT_NEAR(134.688470 / 15.0, place.ra, 0.001 / 15.0);
  EXPECT_NEAR(13.768368, place.dec, 0.001);
  // The 4.5 km tolerance has to admit the 4.2 km by which the reference distance differs from the
  // complete solution.
  EXPECT_NEAR(368409.7 * 1000.0 / AU, place.dist, 4.5 * 1000.0 / AU);

  double dl = 0.0, db = 0.0, dr = 0.0;
  EXPECT_EQ(0, aberration(T0, BODY_MOON, dl, db, dr));
  EXPECT_NEAR(-0.7, dl * RAD2SEC, 0.05);
}
