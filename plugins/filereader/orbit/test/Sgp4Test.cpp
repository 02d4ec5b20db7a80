/*
 * Exercises the SGP4/SDP4 orbit model from text lines to position and velocity, and judges the
 * results by independent physics: Kepler's laws, known perturbation rates and sidereal time. Most
 * tests pass two element lines through read(), which returns an initialised record, and then call
 * sgp4 on it for chosen minutes from epoch. The record is working state as well as input: sgp4
 * stores the time, the error code and the resonance integrator's position in it. Several tests
 * therefore reuse one record on purpose, to show that earlier queries do not change later answers.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/filereader/orbit/sgp4ext.h"
#include "plugins/filereader/orbit/sgp4io.h"
#include "testing/ElementSets.h"
#include "testing/ScopedLocale.h"
#include "testing/StreamCapture.h"

namespace
{

const double MU = 398600.5;  // WGS-84, km^3/s^2
const double EARTH_RADIUS = 6378.137;
// Square root of the gravitational parameter in earth radii and minutes, about 0.07437. With it a
// mean motion n in radians per minute gives the semi-major axis in earth radii as (n /
// XKE)^(-2/3).
const double XKE = 60.0 / std::sqrt(EARTH_RADIUS * EARTH_RADIUS * EARTH_RADIUS / MU);

// Element sets of the orbit families the model treats differently.
using orbitTest::ISS_1;
using orbitTest::ISS_2;
using orbitTest::GEO_1;
using orbitTest::GEO_2;
using orbitTest::ECCENTRIC12H_1;
using orbitTest::ECCENTRIC12H_2;
using orbitTest::DECAYING_1;
using orbitTest::DECAYING_2;
// The eccentricity field has an implied leading decimal point: 0050000 is 0.005. The mean motion
// is that of the eccentric 12-hour set, so the two differ in resonance through their shape.
const std::string CIRCULAR12H_1 = "1 28874U 05038A   05207.50000000  .00000000  00000-0  00000-0 0  9994";
const std::string CIRCULAR12H_2 = "2 28874  55.0000 120.0000 0050000  30.0000  60.0000  2.00560000  1002";
// 16.2 revolutions a day put the semi-major axis near 6598 km and the perigee about 213 km up,
// under the model's 220 km limit. The drag term 50000-2 reads as 0.5e-2, large enough to end the
// propagation within days.
const std::string LOW_1 = "1 90001U 05099A   05207.50000000  .00500000  00000-0  50000-2 0  9994";
const std::string LOW_2 = "2 90001  51.6000  10.0000 0010000  30.0000  60.0000 16.20000000   105";

AIAA::elsetrec read(const std::string& line1, const std::string& line2)
{
  // The buffers start zeroed and strncpy copies at most 129 characters, so the last byte stays a
  // terminator even for an overlong line. Working on copies also keeps the shared line constants
  // out of the parser's reach.
  char buffer1[130] = {};
  char buffer2[130] = {};
  std::strncpy(buffer1, line1.c_str(), 129);
  std::strncpy(buffer2, line2.c_str(), 129);
  AIAA::elsetrec record;
  // Parses the lines and initialises the model in one call, so the returned record can go straight
  // to sgp4.
  AIAA::twoline2rv(buffer1, buffer2, record);
  return record;
}

double norm(const double* v)
{
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

double angleBetween(const double* a, const double* b)
{
  // Dividing by both lengths lets the vectors have any size but zero, which would give NaN.
  return std::acos((a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (norm(a) * norm(b)));
}

/// Radians per minute of a mean motion in revolutions per day.
double radPerMinute(double revsPerDay)
{
  return revsPerDay * 2.0 * M_PI / 1440.0;
}

TEST(Sgp4Test, ReadsTheElementFieldsOfBothLines)
{
  const AIAA::elsetrec iss = read(ISS_1, ISS_2);
  EXPECT_EQ(25544, iss.satnum);
  EXPECT_EQ(8, iss.epochyr);
  EXPECT_DOUBLE_EQ(264.51782528, iss.epochdays);
  double jd = 0.0;
  // Day 264 of the leap year 2008 is 20 September (264 - 244), and 0.51782528 of a day is
  // 44740.104192 seconds, or 12:25:40.104192.
  AIAA::jday(2008, 9, 20, 12, 25, 40.104192, jd);
  EXPECT_NEAR(jd, iss.jdsatepoch, 1e-8);
  EXPECT_DOUBLE_EQ(-0.11606e-4, iss.bstar);
  // 229.183 is 1440 / (2 pi), which turns revolutions per day into radians per minute; the further
  // 1440 is for the second "per day" of a rate of change.
  EXPECT_NEAR(-0.00002182 / (229.1831180523293 * 1440.0), iss.ndot, 1e-22);
  EXPECT_DOUBLE_EQ(51.6416 * kelCore::DEG2RAD, iss.inclo);
  EXPECT_DOUBLE_EQ(247.4627 * kelCore::DEG2RAD, iss.nodeo);
  EXPECT_DOUBLE_EQ(0.0006703, iss.ecco);
  EXPECT_DOUBLE_EQ(130.5360 * kelCore::DEG2RAD, iss.argpo);
  EXPECT_DOUBLE_EQ(325.0288 * kelCore::DEG2RAD, iss.mo);
  // The mean motion field starts in column 52 and is read with all eleven characters.
  const double expectedA = std::pow(radPerMinute(15.72125391) / XKE, -2.0 / 3.0);
  // The axis is in earth radii: about 1.0553, or 6731 km. The two heights below are counted from
  // the surface in the same unit, hence the -1; the perigee height of 0.0546 is some 348 km.
  EXPECT_NEAR(expectedA, iss.a, 1e-14);
  EXPECT_NEAR(expectedA * (1.0 + 0.0006703) - 1.0, iss.alta, 1e-14);
  EXPECT_NEAR(expectedA * (1.0 - 0.0006703) - 1.0, iss.altp, 1e-14);
}

TEST(Sgp4Test, ReadsDecimalPointsWhateverTheProcessLocale)
{
  // Read before the locale changes, as the reference. In a locale with decimal commas, the C
  // number functions stop at the point and would read 264.51782528 as 264.
  const AIAA::elsetrec expected = read(ISS_1, ISS_2);
  const kelTest::ScopedLocale commaDecimals("de_DE.UTF-8");
  if (!commaDecimals.active())
    GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  const AIAA::elsetrec record = read(ISS_1, ISS_2);
  EXPECT_EQ(expected.epochdays, record.epochdays);
  EXPECT_EQ(expected.inclo, record.inclo);
  EXPECT_EQ(expected.no, record.no);
  EXPECT_EQ(expected.bstar, record.bstar);
}

TEST(Sgp4Test, ImpliedDecimalPointsOfTheDragTerms)
{
  struct Case
  {
    const char* nddotField;
    const char* bstarField;
    double nddot;
    double bstar;
  };
  // Each field is a sign, five digits with the decimal point implied before them, and a signed
  // power of ten: " 12345-5" is 0.12345e-5. Blanks among the digits count as zeros, so "-5    -1"
  // is -0.50000e-1.
  const Case cases[] = {
    {" 12345-5", " 12345-5", 0.12345e-5, 0.12345e-5},
    {"-12345-5", "-12345-5", -0.12345e-5, -0.12345e-5},
    {" 00000-0", " 00000+0", 0.0, 0.0},
    {" 1234 -2", "-5    -1", 0.12340e-2, -0.5e-1},
  };
  for (const Case& c : cases)
  {
    std::string line1 = GEO_1;
    // String positions count from 0, so 44 and 53 are columns 45 and 54 of the line. Both
    // replacements are exactly eight characters long; another length would shift the fields behind
    // them.
    line1.replace(44, 8, c.nddotField);
    line1.replace(53, 8, c.bstarField);
    const AIAA::elsetrec record = read(line1, GEO_2);
    // The second derivative carries one more "per day" than the first, hence one more factor of
    // 1440.
    EXPECT_NEAR(c.nddot / (229.1831180523293 * 1440.0 * 1440.0), record.nddot, 1e-22) << line1;
    EXPECT_DOUBLE_EQ(c.bstar, record.bstar) << line1;
    EXPECT_DOUBLE_EQ(207.5, record.epochdays) << line1;
  }
}

TEST(Sgp4Test, BlankDesignatorAndNarrowMeanMotionKeepTheFieldsInPlace)
{
  std::string line1 = GEO_1;
  // Eight blanks over the international designator. A parser that split the line at white space
  // would lose a field here and take the epoch for the designator; reading by column keeps the
  // values behind it in place.
  line1.replace(9, 8, "        ");
  const AIAA::elsetrec record = read(line1, GEO_2);
  EXPECT_EQ(5, record.epochyr);
  EXPECT_DOUBLE_EQ(207.5, record.epochdays);
  EXPECT_DOUBLE_EQ(0.1e-3, record.bstar);
  EXPECT_NEAR(std::pow(radPerMinute(1.00273) / XKE, -2.0 / 3.0), record.a, 1e-13);
  EXPECT_DOUBLE_EQ(0.0002, record.ecco);
}

TEST(Sgp4Test, TwoDigitEpochYearsBelow57AreThisCentury)
{
  struct Case
  {
    const char* year;
    int fullYear;
  };
  for (const Case& c : {Case{"56", 2056}, Case{"57", 1957}, Case{"00", 2000}, Case{"99", 1999}})
  {
    std::string line1 = GEO_1;
    // Two digits of year and twelve of day fill the 14 columns of the epoch; day 001.5 is noon of
    // 1 January, the moment that jday is given below.
    line1.replace(18, 14, std::string(c.year) + "001.50000000");
    double jd = 0.0;
    AIAA::jday(c.fullYear, 1, 1, 12, 0, 0.0, jd);
    EXPECT_NEAR(jd, read(line1, GEO_2).jdsatepoch, 1e-8) << c.year;
  }
}

TEST(Sgp4Test, ChoosesTheModelBranchByPeriodResonanceAndPerigee)
{
  // The method is 'n' for near-earth and 'd' for deep-space theory, which begins at a period of
  // 225 minutes. irez is 0 without resonance, 1 for the one-day and 2 for the half-day resonance.
  // isimp is 1 where the drag terms are shortened: for perigees under 220 km and for deep space.
  struct Case
  {
    const char* name;
    std::string line1, line2;
    char method;
    int irez;
    int isimp;
  };
  // At zero inclination the recovered mean motion lies below the one read: 225 minutes as read is
  // just over 225 minutes, 6.45 revolutions a day just under.
  std::string period225 = CIRCULAR12H_2;
  // Overwrites the inclination and, on the next line, the mean motion, each at its full column
  // width. 1440 / 6.40 is 225 minutes and 1440 / 6.45 is 223.3, so the pair brackets the limit.
  period225.replace(8, 8, "  0.0000");
  period225.replace(52, 11, " 6.40000000");
  std::string period223 = period225;
  period223.replace(52, 11, " 6.45000000");
  const Case cases[] = {
    {"low earth", ISS_1, ISS_2, 'n', 0, 0},
    {"perigee below 220 km", LOW_1, LOW_2, 'n', 0, 1},
    {"geosynchronous", GEO_1, GEO_2, 'd', 1, 1},
    {"eccentric 12 hours", ECCENTRIC12H_1, ECCENTRIC12H_2, 'd', 2, 1},
    {"circular 12 hours", CIRCULAR12H_1, CIRCULAR12H_2, 'd', 0, 1},
    {"225 minutes", CIRCULAR12H_1, period225, 'd', 0, 1},
    {"223 minutes", CIRCULAR12H_1, period223, 'n', 0, 0},
  };
  for (const Case& c : cases)
  {
    const AIAA::elsetrec record = read(c.line1, c.line2);
    EXPECT_EQ(c.method, record.method) << c.name;
    EXPECT_EQ(c.irez, record.irez) << c.name;
    EXPECT_EQ(c.isimp, record.isimp) << c.name;
    EXPECT_EQ(0, record.error) << c.name;
    // The flag turns to 'n' once initialisation has run through.
    EXPECT_EQ('n', record.init) << c.name;
  }
}

TEST(Sgp4Test, StatesObeyTheTwoBodyInvariantsOfEachOrbit)
{
  // Radius range, speed by vis-viva from the radius and the mean semi-major axis, and the orbit
  // plane's inclination, over ten days at irregular times.
  struct Case
  {
    const char* name;
    std::string line1;
    std::string line2;
    double revsPerDay, ecc, inclinationDeg;
  };
  const Case cases[] = {
    {"low earth", ISS_1, ISS_2, 15.72125391, 0.0006703, 51.6416},
    {"geosynchronous", GEO_1, GEO_2, 1.00273, 0.0002, 0.05},
    {"eccentric 12 hours", ECCENTRIC12H_1, ECCENTRIC12H_2, 2.0056, 0.72, 63.4},
    {"circular 12 hours", CIRCULAR12H_1, CIRCULAR12H_2, 2.0056, 0.005, 55.0},
  };
  for (const Case& c : cases)
  {
    AIAA::elsetrec record = read(c.line1, c.line2);
    // Kepler's third law with the mean motion in radians per second: 2.0056 revolutions a day give
    // about 26560 km. With an eccentricity of 0.72 the radius then runs from about 7440 to 45680
    // km.
    const double a = std::cbrt(MU / std::pow(radPerMinute(c.revsPerDay) / 60.0, 2));
    double smallest = 1e300, largest = 0.0;
    // A step of 7.3 minutes drifts against the orbital periods, so the samples spread over the
    // whole orbit and come close to perigee and apogee, as the smallest and largest radius
    // require.
    for (double t = -1440.0; t <= 14400.0; t += 7.3)
    {
      double r[3], v[3];
      ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, t, r, v)) << c.name << " " << t;
      const double radius = norm(r);
      smallest = std::min(smallest, radius);
      largest = std::max(largest, radius);
      // Vis-viva holds exactly for two bodies only; the 0.4 percent leaves room for the
      // perturbations that the model adds.
      EXPECT_NEAR(std::sqrt(MU * (2.0 / radius - 1.0 / a)), norm(v), 0.004 * norm(v)) << c.name << " " << t;
      // The angular momentum r x v is normal to the orbit plane, so its angle to the z axis is the
      // inclination.
      const double h[3] = {r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2], r[0] * v[1] - r[1] * v[0]};
      EXPECT_NEAR(c.inclinationDeg, std::acos(h[2] / norm(h)) * kelCore::RAD2DEG, 0.15) << c.name << " " << t;
    }
    EXPECT_NEAR(a * (1.0 - c.ecc), smallest, 0.004 * a) << c.name;
    EXPECT_NEAR(a * (1.0 + c.ecc), largest, 0.004 * a) << c.name;
  }
}

/// Osculating inclination, node and argument of perigee (degrees) at t minutes.
struct Orientation
{
  double inclination, node, perigee;
};

// Propagates and converts the state back to elements, with the same WGS-84 gravitational parameter
// on both sides. The record cannot be const because sgp4 writes to it. The check is EXPECT and not
// ASSERT because fatal assertions need a function that returns void; after a failure the test goes
// on and is marked as failed.
Orientation orientationAt(AIAA::elsetrec& record, double t)
{
  double r[3], v[3];
  EXPECT_TRUE(AIAA::sgp4(AIAA::wgs84, record, t, r, v));
  double p, a, ecc, incl, node, argp, nu, m, arglat, truelon, lonper;
  AIAA::rv2coe(r, v, MU, p, a, ecc, incl, node, argp, nu, m, arglat, truelon, lonper);
  const double deg = kelCore::RAD2DEG;
  return {incl * deg, node * deg, argp * deg};
}

TEST(Sgp4Test, SecularRatesOfTheEarthsFlatteningAndOfTheMoonAndSun)
{
  // Node regression by the earth's flattening: -1.5 n J2 (R/p)^2 cos i.
  const auto nodeRate = [](double revsPerDay, double ecc, double inclinationDeg) {
    const double n = revsPerDay * 360.0;
    const double a = std::cbrt(MU / std::pow(radPerMinute(revsPerDay) / 60.0, 2));
    const double p = a * (1.0 - ecc * ecc);
    // For the low earth set n is 5660 degrees a day and (R/p)^2 about 0.898, which gives roughly
    // -5.12 degrees a day.
    return -1.5 * n * 0.00108262998905 * std::pow(EARTH_RADIUS / p, 2) * std::cos(inclinationDeg * kelCore::DEG2RAD);
  };
  struct Case
  {
    const char* name;
    std::string line1;
    std::string line2;
    double days, revsPerDay, ecc, inclinationDeg;
    double lunisolarNodeChange;  // degrees over the span, beyond the flattening's
  };
  // The spans suit the size of the effect. The circular 12-hour node moves by only -0.039 degrees
  // a day, so 100 days are needed for about -3.9 degrees, against which the moon and sun's -0.12
  // can be added.
  const Case cases[] = {
    {"low earth", ISS_1, ISS_2, 1.0, 15.72125391, 0.0006703, 51.6416, 0.0},
    {"circular 12 hours", CIRCULAR12H_1, CIRCULAR12H_2, 100.0, 2.0056, 0.005, 55.0, -0.12},
    {"eccentric 12 hours", ECCENTRIC12H_1, ECCENTRIC12H_2, 30.0, 2.0056, 0.72, 63.4, -0.1},
  };
  for (const Case& c : cases)
  {
    AIAA::elsetrec record = read(c.line1, c.line2);
    const Orientation start = orientationAt(record, 0.0);
    const Orientation end = orientationAt(record, c.days * 1440.0);
    EXPECT_NEAR(nodeRate(c.revsPerDay, c.ecc, c.inclinationDeg) * c.days + c.lunisolarNodeChange,
      end.node - start.node, 0.15) << c.name;
  }

  // At the critical inclination of 63.4 degrees the perigee stands still.
  AIAA::elsetrec eccentric = read(ECCENTRIC12H_1, ECCENTRIC12H_2);
  // The perigee's rate is proportional to 4 - 5 sin^2 i, which at 63.4 degrees is about 0.0025, so
  // 30 days leave it within the tolerance.
  EXPECT_NEAR(orientationAt(eccentric, 0.0).perigee, orientationAt(eccentric, 30.0 * 1440.0).perigee, 0.1);

  // The moon and the sun tilt a geosynchronous orbit by 0.75 to 0.95 degrees a year.
  AIAA::elsetrec geo = read(GEO_1, GEO_2);
  const double tilt = orientationAt(geo, 365.0 * 1440.0).inclination - orientationAt(geo, 0.0).inclination;
  EXPECT_GT(tilt, 0.75);
  EXPECT_LT(tilt, 0.95);
}

TEST(Sgp4Test, ReturnsToItsPlaceAfterOneAnomalisticPeriod)
{
  AIAA::elsetrec iss = read(ISS_1, ISS_2);
  double r0[3], v0[3], r1[3], v1[3];
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, iss, 0.0, r0, v0));
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, iss, 1440.0 / 15.72125391, r1, v1));
  // The node regresses by about 5 degrees a day: a third of a degree in one revolution.
  EXPECT_LT(angleBetween(r0, r1), 0.5 * kelCore::DEG2RAD);
  EXPECT_NEAR(norm(r0), norm(r1), 1.0);

  AIAA::elsetrec geo = read(GEO_1, GEO_2);
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, geo, 0.0, r0, v0));
  // One revolution takes 1436.1 minutes. After a full 1440 minutes the satellite would already be
  // about one degree further on, twenty times the limit below.
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, geo, 1440.0 / 1.00273, r1, v1));
  EXPECT_LT(angleBetween(r0, r1), 0.05 * kelCore::DEG2RAD);
}

TEST(Sgp4Test, RepeatedQueriesGiveIdenticalStates)
{
  for (const auto& lines : {std::make_pair(ISS_1, ISS_2), std::make_pair(GEO_1, GEO_2),
         std::make_pair(ECCENTRIC12H_1, ECCENTRIC12H_2)})
  {
    AIAA::elsetrec reused = read(lines.first, lines.second);
    double first[3], firstV[3], again[3], againV[3], other[3], otherV[3];
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, reused, 5000.0, first, firstV));
    // The detours disturb the stored integrator state: first to the other side of the epoch, then
    // beyond the time asked again. The comparisons below are exact, so even a rounding difference
    // left over from them would fail.
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, reused, -3000.0, other, otherV));
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, reused, 7000.0, other, otherV));
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, reused, 5000.0, again, againV));
    AIAA::elsetrec fresh = read(lines.first, lines.second);
    double freshR[3], freshV[3];
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, fresh, 5000.0, freshR, freshV));
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_EQ(first[i], again[i]) << lines.first;
      EXPECT_EQ(firstV[i], againV[i]) << lines.first;
      EXPECT_EQ(first[i], freshR[i]) << lines.first;
    }
  }
}

TEST(Sgp4Test, ResonanceIntegrationContinuesFromItsStoredState)
{
  AIAA::elsetrec record = read(ECCENTRIC12H_1, ECCENTRIC12H_2);
  double r[3], v[3];
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 3000.0, r, v));
  // The integrator advances in steps of 720 minutes and stops at the last whole step before the
  // requested time: 4 * 720 = 2880 for 3000. The rest is bridged without being stored.
  EXPECT_EQ(2880.0, record.atime);
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 5000.0, r, v));
  // Continues from 2880 by two more steps; a third would reach 5040, past the 5000 asked for.
  EXPECT_EQ(4320.0, record.atime);
  // Nearer to the epoch, or on its other side, the integration starts again at the epoch.
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 1000.0, r, v));
  EXPECT_EQ(720.0, record.atime);
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, -1500.0, r, v));
  EXPECT_EQ(-1440.0, record.atime);
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 700.0, r, v));
  // 700 minutes is less than one step from the epoch, so the stored time is the epoch itself.
  EXPECT_EQ(0.0, record.atime);
}

TEST(Sgp4Test, FailuresLeaveTheirCodeInTheRecord)
{
  // Strong drag on a low orbit: the mean eccentricity falls below -0.001 within four days.
  AIAA::elsetrec low = read(LOW_1, LOW_2);
  double r[3] = {1.0, 2.0, 3.0}, v[3] = {4.0, 5.0, 6.0};
  EXPECT_TRUE(AIAA::sgp4(AIAA::wgs84, low, 2880.0, r, v));
  EXPECT_FALSE(AIAA::sgp4(AIAA::wgs84, low, 5760.0, r, v));
  EXPECT_EQ(1, low.error);
  // The requested time is recorded even when the propagation fails.
  EXPECT_EQ(5760.0, low.t);

  // A circular orbit dragged below the surface: code 6 with the vectors written.
  AIAA::elsetrec decaying = read(DECAYING_1, DECAYING_2);
  double before[3] = {0.0, 0.0, 0.0};
  // The call returns false and still writes the position, unlike the failures with codes 1 and 2
  // in the next test. A caller has to go by the return value, not by whether the vectors changed.
  EXPECT_FALSE(AIAA::sgp4(AIAA::wgs84, decaying, 150.0, before, v));
  EXPECT_EQ(6, decaying.error);
  EXPECT_LT(norm(before), EARTH_RADIUS);
  EXPECT_GT(norm(before), 6000.0);
  // An earlier time succeeds on the same record and resets the code to 0, so a failure does not
  // spoil the record for other times.
  EXPECT_TRUE(AIAA::sgp4(AIAA::wgs84, decaying, 100.0, r, v));
  EXPECT_EQ(0, decaying.error);
}

TEST(Sgp4Test, ValuesThatAreNotNumbersFailTheRangeChecks)
{
  struct Case
  {
    const char* what;
    double bstar, ecc, incl, no;
    int error;
  };
  // Each comparison with NaN except "not equal" is false, so a check such as no <= 0 lets it pass,
  // while !(no > 0) catches it. A bad mean motion or inclination ends in code 2, a bad drag term
  // in code 1, the eccentricity check.
  const double nan = std::nan("");
  const Case cases[] = {
    {"mean motion", 0.0, 0.001, 0.9, nan, 2},
    {"negative mean motion", 0.0, 0.001, 0.9, -radPerMinute(15.5), 2},
    {"inclination", 0.0, 0.001, nan, radPerMinute(15.5), 2},
    {"drag term", nan, 0.001, 0.9, radPerMinute(15.5), 1},
  };
  for (const Case& c : cases)
  {
    AIAA::elsetrec record;
    // Calls the initialisation directly, past the text reader. The epoch counts days from Julian
    // date 2433281.5, so 20296.5 is 2453578.0; the literal angles are perigee argument 0.5, mean
    // anomaly 1.0 and node 2.0.
    AIAA::sgp4init(AIAA::wgs84, 'i', 1, 20296.5, c.bstar, c.ecc, 0.5, c.incl, 1.0, c.no, 2.0, record);
    EXPECT_EQ(c.error, record.error) << c.what;
    // The sevens reveal a write: after these failures the vectors must still hold them.
    double r[3] = {7.0, 7.0, 7.0}, v[3] = {7.0, 7.0, 7.0};
    EXPECT_FALSE(AIAA::sgp4(AIAA::wgs84, record, 10.0, r, v)) << c.what;
    EXPECT_EQ(c.error, record.error) << c.what;
    EXPECT_EQ(7.0, r[0]) << c.what;
    EXPECT_EQ(7.0, v[2]) << c.what;
  }
}

TEST(Sgp4Test, EccentricityBelowTheFloorPropagatesAsCircular)
{
  std::string line2 = ISS_2;
  // A zero eccentricity lies under the model's floor of 1e-6 and is raised to it; a value below
  // -0.001 would instead fail with code 1.
  line2.replace(26, 7, "0000000");
  AIAA::elsetrec record = read(ISS_1, line2);
  double r[3], v[3];
  for (double t = 0.0; t <= 1440.0; t += 60.0)
    ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, t, r, v)) << t;
}

TEST(Sgp4Test, RetrogradeEquatorialOrbitStaysFinite)
{
  std::string line2 = ISS_2;
  line2.replace(8, 8, "180.0000");
  AIAA::elsetrec record = read(ISS_1, line2);
  double r[3], v[3];
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 100.0, r, v));
  // The coefficient is divided by 1 + cos i, which vanishes at 180 degrees unless the model puts a
  // small number in its place.
  EXPECT_TRUE(std::isfinite(record.xlcof));
  EXPECT_NEAR(6720.0, norm(r), 30.0);
  EXPECT_NEAR(0.0, r[2], 1e-6);
}

TEST(Sgp4Test, GravityConstantsOfTheThreeModels)
{
  struct Case
  {
    AIAA::gravconsttype model;
    double mu, radius, j2, j3, j4;
  };
  const Case cases[] = {
    {AIAA::wgs72old, 398600.79964, 6378.135, 0.001082616, -0.00000253881, -0.00000165597},
    {AIAA::wgs72, 398600.8, 6378.135, 0.001082616, -0.00000253881, -0.00000165597},
    {AIAA::wgs84, 398600.5, 6378.137, 0.00108262998905, -0.00000253215306, -0.00000161098761},
  };
  for (const Case& c : cases)
  {
    double tumin, mu, radius, xke, j2, j3, j4, j3oj2;
    AIAA::getgravconst(c.model, tumin, mu, radius, xke, j2, j3, j4, j3oj2);
    EXPECT_EQ(c.mu, mu);
    EXPECT_EQ(c.radius, radius);
    EXPECT_EQ(c.j2, j2);
    EXPECT_EQ(c.j3, j3);
    EXPECT_EQ(c.j4, j4);
    EXPECT_EQ(c.j3 / c.j2, j3oj2);
    EXPECT_EQ(1.0 / xke, tumin);
    // The oldest model has xke as a rounded literal, the other two derive it from radius and mu.
    // The comparison is exact, so regrouping the product in either place could break it by a
    // rounding step.
    if (c.model == AIAA::wgs72old)
      EXPECT_EQ(0.0743669161, xke);
    else
      EXPECT_EQ(60.0 / std::sqrt(c.radius * c.radius * c.radius / c.mu), xke);
  }
}

TEST(Sgp4Test, UnknownGravityModelLeavesTheConstants)
{
  // Eight different values, so that a constant which is overwritten or swapped shows up in the
  // loop below.
  double tumin = 1, mu = 2, radius = 3, xke = 4, j2 = 5, j3 = 6, j4 = 7, j3oj2 = 8;
  const kelTest::StreamCapture errors;
  AIAA::getgravconst(static_cast<AIAA::gravconsttype>(7), tumin, mu, radius, xke, j2, j3, j4, j3oj2);
  EXPECT_EQ("unknown gravity option (7)\n", errors.text());
  const double values[] = {tumin, mu, radius, xke, j2, j3, j4, j3oj2};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(i + 1.0, values[i]);
}

TEST(Sgp4Test, SiderealTimeAtJ2000)
{
  // At J2000 the polynomial's time argument is zero and its constant term remains, 67310.54841
  // seconds. A day of 86400 seconds is 2 pi, hence pi / 43200, which gives 4.89496 radians.
  EXPECT_NEAR(67310.54841 * M_PI / 43200.0, AIAA::gstime(2451545.0), 1e-12);
  EXPECT_NEAR(4.8949612, AIAA::gstime(2451545.0), 1e-7);
  // One sidereal day later the angle is the same; half a solar day later it has moved on by pi plus
  // half the daily excess.
  EXPECT_NEAR(AIAA::gstime(2451545.0), AIAA::gstime(2451545.0 + 0.99726956633), 1e-7);
  // The first date lies before J2000, where the time argument is negative and the angle has to be
  // lifted into [0, 2 pi).
  for (double jd : {2440587.5, 2451545.25, 2469807.5})
  {
    EXPECT_GE(AIAA::gstime(jd), 0.0);
    EXPECT_LT(AIAA::gstime(jd), 2.0 * M_PI);
  }
}

TEST(Sgp4Test, OlderOperationModeTakesTheSiderealTimeFromItsOwnSeries)
{
  AIAA::elsetrec improved;
  AIAA::elsetrec older;
  const double epoch = 2453578.0 - 2433281.5;
  AIAA::sgp4init(AIAA::wgs84, 'i', 1, epoch, 0.0, 0.001, 0.5, 0.9, 1.0, radPerMinute(15.5), 2.0, improved);
  AIAA::sgp4init(AIAA::wgs84, 'a', 1, epoch, 0.0, 0.001, 0.5, 0.9, 1.0, radPerMinute(15.5), 2.0, older);
  EXPECT_EQ(AIAA::gstime(2453578.0), improved.gsto);
  EXPECT_NEAR(improved.gsto, older.gsto, 1e-6);
  // Close but not equal: this shows that mode 'a' really takes another formula instead of falling
  // back to gstime.
  EXPECT_NE(improved.gsto, older.gsto);
  EXPECT_EQ('a', older.operationmode);
}

}
