/*
 * Checks the calendar, vector and orbital-element helpers against values worked by hand or from
 * closed formulas. The tests share no state: each passes plain output variables to the functions
 * and compares what comes back. Results that do not exist are expected as marker numbers, 999999.1
 * for an undefined angle or element and 999999.9 for an anomaly out of range, compared exactly.
 */
#include <cmath>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/filereader/orbit/sgp4ext.h"

namespace
{

TEST(Sgp4ExtTest, JulianDateOfJ2000Noon)
{
  double jd = 0.0;
  AIAA::jday(2000, 1, 1, 12, 0, 0.0, jd);
  EXPECT_DOUBLE_EQ(2451545.0, jd);
  // Julian days begin at noon, so midnight of 26 July 2005 is 2453577.5, and 7:30:22 adds 27022 /
  // 86400 = 0.3127546 of a day. Doubles of this size lie about 4.7e-10 apart, hence the tolerance.
  AIAA::jday(2005, 7, 26, 7, 30, 22.0, jd);
  EXPECT_NEAR(2453577.8127546296, jd, 1e-9);
}

TEST(Sgp4ExtTest, DayOfYearToCalendarCountsEveryFourthYearAsLeap)
{
  struct Case
  {
    int year;
    double days;
    int mon, day, hr, minute;
    double sec;
  };
  // Day 1.0 is midnight of 1 January, so 60.5 is noon of the sixtieth day: 29 February with a leap
  // day (31 + 29 = 60), otherwise 1 March. Day 366.5 of 2005 gives 32 December (366 - 334), not
  // carried into the next year.
  const Case cases[] = {
    {2004, 60.5, 2, 29, 12, 0, 0.0},
    {2005, 60.5, 3, 1, 12, 0, 0.0},
    {2100, 60.5, 2, 29, 12, 0, 0.0},  // no century rule
    {2005, 366.5, 12, 32, 12, 0, 0.0},
    {2005, 1.0, 1, 1, 0, 0, 0.0},
    {2005, 207.31276620, 7, 26, 7, 30, 22.99968},
  };
  for (const Case& c : cases)
  {
    int mon = 0, day = 0, hr = 0, minute = 0;
    // Starts at -1 so that the rows expecting 0.0 seconds fail if the call leaves it unwritten.
    double sec = -1.0;
    AIAA::days2mdhms(c.year, c.days, mon, day, hr, minute, sec);
    EXPECT_EQ(c.mon, mon) << c.year << " " << c.days;
    EXPECT_EQ(c.day, day) << c.year << " " << c.days;
    EXPECT_EQ(c.hr, hr) << c.year << " " << c.days;
    EXPECT_EQ(c.minute, minute) << c.year << " " << c.days;
    EXPECT_NEAR(c.sec, sec, 1e-4) << c.year << " " << c.days;
  }
}

TEST(Sgp4ExtTest, InverseJulianDateReturnsTheCalendarDate)
{
  int year = 0, mon = 0, day = 0, hr = 0, minute = 0;
  double sec = 0.0;
  AIAA::invjday(2451545.0, year, mon, day, hr, minute, sec);
  EXPECT_EQ(2000, year);
  EXPECT_EQ(1, mon);
  EXPECT_EQ(1, day);
  EXPECT_EQ(12, hr);
  EXPECT_EQ(0, minute);
  EXPECT_NEAR(0.0, sec, 1e-6);

  double jd = 0.0;
  // A Julian date held in a double resolves about 4e-5 seconds, so the seconds of this round trip
  // can only be compared to 1e-4.
  AIAA::jday(2008, 12, 31, 18, 15, 30.5, jd);
  AIAA::invjday(jd, year, mon, day, hr, minute, sec);
  EXPECT_EQ(2008, year);
  EXPECT_EQ(12, mon);
  EXPECT_EQ(31, day);
  EXPECT_EQ(18, hr);
  EXPECT_EQ(15, minute);
  EXPECT_NEAR(30.5, sec, 1e-4);
}

TEST(Sgp4ExtTest, VectorArithmetic)
{
  double a[3] = {1.0, 2.0, 2.0};
  double b[3] = {0.0, 0.0, 5.0};
  double c[3];
  AIAA::cross(a, b, c);
  EXPECT_EQ(10.0, c[0]);
  EXPECT_EQ(-5.0, c[1]);
  EXPECT_EQ(0.0, c[2]);
  EXPECT_EQ(10.0, AIAA::dot(a, b));
  EXPECT_EQ(3.0, AIAA::mag(a));
  EXPECT_NEAR(std::acos(2.0 / 3.0), AIAA::angle(a, b), 1e-15);
  double zero[3] = {0.0, 0.0, 0.0};
  // A zero vector has no direction, so the marker is expected instead of a quotient by its length.
  EXPECT_EQ(999999.1, AIAA::angle(zero, a));
  EXPECT_EQ(-1.0, AIAA::sgn(-0.5));
  EXPECT_EQ(1.0, AIAA::sgn(0.0));
  EXPECT_NEAR(0.881373587019543, AIAA::asinh(1.0), 1e-15);
}

TEST(Sgp4ExtTest, AnomaliesOfEachConicType)
{
  double e0 = 0.0, m = 0.0;
  AIAA::newtonnu(0.0, 1.0, e0, m);
  EXPECT_EQ(1.0, e0);
  EXPECT_EQ(1.0, m);

  // Ellipse: E from tan(E/2) = sqrt((1-e)/(1+e)) tan(nu/2), M = E - e sin E.
  AIAA::newtonnu(0.5, M_PI / 2.0, e0, m);
  // With tan(nu/2) = 1 this is 60 degrees, and M = 1.0472 - 0.5 * 0.8660 = 0.6142.
  const double expectedE = 2.0 * std::atan(std::sqrt(0.5 / 1.5));
  EXPECT_NEAR(expectedE, e0, 1e-14);
  EXPECT_NEAR(expectedE - 0.5 * std::sin(expectedE), m, 1e-14);

  // A negative mean anomaly of an ellipse is brought into [0, 2 pi).
  AIAA::newtonnu(0.5, -M_PI / 2.0, e0, m);
  EXPECT_NEAR(-expectedE, e0, 1e-14);
  EXPECT_NEAR(2.0 * M_PI - (expectedE - 0.5 * std::sin(expectedE)), m, 1e-14);

  AIAA::newtonnu(1.0, M_PI / 2.0, e0, m);
  // On a parabola the first output is D = tan(nu/2) = 1, and M = D + D^3/3 = 4/3.
  EXPECT_NEAR(1.0, e0, 1e-15);
  EXPECT_NEAR(4.0 / 3.0, m, 1e-15);
  AIAA::newtonnu(1.0, 168.0 * kelCore::DEG2RAD, e0, m);
  EXPECT_EQ(999999.9, e0);
  EXPECT_EQ(999999.9, m);

  // Hyperbola of e = 2: asymptote at 120 degrees.
  AIAA::newtonnu(2.0, M_PI / 3.0, e0, m);
  // sinh H = 1.7321 * 0.8660 / (1 + 2 * 0.5) = 0.75, so H = ln 2 = 0.6931 and M = 2 * 0.75 -
  // 0.6931 = 0.8069.
  const double h = AIAA::asinh(std::sqrt(3.0) * std::sin(M_PI / 3.0) / 2.0);
  EXPECT_NEAR(h, e0, 1e-14);
  EXPECT_NEAR(2.0 * std::sinh(h) - h, m, 1e-14);
  // 2.1 radians is 120.3 degrees, just beyond the asymptote.
  AIAA::newtonnu(2.0, 2.1, e0, m);
  EXPECT_EQ(999999.9, e0);
  EXPECT_EQ(999999.9, m);
}

TEST(Sgp4ExtTest, ElementsOfAnInclinedEllipse)
{
  // Perigee of an orbit with a = 10000 km, e = 0.2, i = 30 degrees, node 40, perigee argument 0,
  // at true anomaly 0.
  const double mu = 398600.5;
  const double a = 10000.0, e = 0.2, i = M_PI / 6.0, node = 40.0 * kelCore::DEG2RAD;
  const double rp = a * (1.0 - e);
  const double vp = std::sqrt(mu * (1.0 + e) / rp);
  double r[3] = {rp * std::cos(node), rp * std::sin(node), 0.0};
  double v[3] = {-vp * std::cos(i) * std::sin(node), vp * std::cos(i) * std::cos(node), vp * std::sin(i)};
  double p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper;
  AIAA::rv2coe(r, v, mu, p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper);
  EXPECT_NEAR(a * (1.0 - e * e), p, 1e-6);
  EXPECT_NEAR(a, sma, 1e-6);
  EXPECT_NEAR(e, ecc, 1e-12);
  EXPECT_NEAR(i, incl, 1e-12);
  EXPECT_NEAR(node, omega, 1e-12);
  // Rounding can leave a zero angle just under 2 pi; the 1e-9 added before fmod carries 2 pi -
  // 1e-10, for example, round to 9e-10.
  EXPECT_NEAR(0.0, std::fmod(argp + 1e-9, 2.0 * M_PI), 1e-6);
  EXPECT_NEAR(0.0, std::fmod(nu + 1e-9, 2.0 * M_PI), 1e-6);
  EXPECT_EQ(999999.1, arglat);
  EXPECT_EQ(999999.1, truelon);
  EXPECT_EQ(999999.1, lonper);
}

TEST(Sgp4ExtTest, RadialMotionHasNoElements)
{
  // Velocity along the radius gives zero angular momentum, so there is no orbit plane to measure
  // from.
  double r[3] = {7000.0, 0.0, 0.0};
  double v[3] = {1.0, 0.0, 0.0};
  double p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper;
  AIAA::rv2coe(r, v, 398600.5, p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper);
  for (double value : {p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper})
    EXPECT_EQ(999999.1, value);
}

TEST(Sgp4ExtTest, CircularEquatorialOrbitHasATrueLongitude)
{
  const double mu = 398600.5;
  const double radius = 7000.0;
  const double speed = std::sqrt(mu / radius);
  const double lon = 2.0;
  double r[3] = {radius * std::cos(lon), radius * std::sin(lon), 0.0};
  double v[3] = {-speed * std::sin(lon), speed * std::cos(lon), 0.0};
  double p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper;
  AIAA::rv2coe(r, v, mu, p, sma, ecc, incl, omega, argp, nu, m, arglat, truelon, lonper);
  EXPECT_NEAR(0.0, ecc, 1e-12);
  // Without a node or a perigee the position is measured from the x axis, and on a circle the mean
  // anomaly equals that same angle.
  EXPECT_NEAR(lon, truelon, 1e-12);
  EXPECT_NEAR(lon, m, 1e-12);
  EXPECT_EQ(999999.1, omega);
  EXPECT_EQ(999999.1, argp);
  EXPECT_EQ(999999.1, nu);
  EXPECT_EQ(999999.1, arglat);
}

}
