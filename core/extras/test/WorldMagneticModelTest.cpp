/*
 * Checks the magnetic declination that WorldMagneticModel computes for a position and date,
 * against published values and against its own results from other call sequences. The position and
 * declinationDeg helpers let the tests work in degrees and kilometres, while the model takes
 * radians and metres. A model keeps intermediate results between calls, so several tests compare a
 * reused object with a new one and demand exactly equal results. The rest covers date clamping,
 * the poles and the conversion of bearings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/extras/WmmCoefficients.h"
#include "core/extras/WorldMagneticModel.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "testing/NotifyCapture.h"

namespace
{

using namespace kelCore;

// The components are latitude, longitude and altitude, in that order.
Vec3 position(double latitudeDeg, double longitudeDeg, double altitudeKm)
{
  return Vec3(latitudeDeg * DEG2RAD, longitudeDeg * DEG2RAD, altitudeKm * 1000.0);
}

double declinationDeg(WorldMagneticModel& model, const Vec3& lla, int day, int year)
{
  double variance = 0.0;
  // The day counts from 0, the start of the year. A bad status is recorded as a failure but does
  // not stop the test, since fatal assertions cannot be used in a function that returns a value.
  EXPECT_EQ(0, model.calculateMagneticVariance(lla, day, year, variance));
  return variance * RAD2DEG;
}

TEST(WorldMagneticModelTest, CoefficientTablesHoldThePublishedValues)
{
  // One square array holds both coefficient kinds: g(n,m) sits at [m][n] and h(n,m) at [n][m-1].
  // So [1][1] is g(1,1), while [1][0] is h(1,1).
  EXPECT_EQ(-29404.5, WMM2020_C[0][1]);
  EXPECT_EQ(-1450.7, WMM2020_C[1][1]);
  EXPECT_EQ(4652.9, WMM2020_C[1][0]);
  EXPECT_EQ(6.7, WMM2020_CD[0][1]);
  EXPECT_EQ(-29438.2, WMM2015_C[0][1]);
  EXPECT_EQ(7.0, WMM2015_CD[0][1]);
  EXPECT_EQ(-29879.8, WMM1985_C[0][1]);
  EXPECT_EQ(0.0, WMM2020_C[0][0]);
  // Degree 2 is multiplied by its Schmidt factors: S(2,0) = 3/2, S(2,1) = sqrt(3), S(2,2) = sqrt(3)/2.
  EXPECT_EQ(-2500.0 * 1.5, WMM2020_C[0][2]);
  // Products with sqrt(3) are rounded, so these compare within a few units in the last place; 2500
  // * 1.5 above is exact.
  EXPECT_DOUBLE_EQ(2982.0 * std::sqrt(3.0), WMM2020_C[1][2]);
  EXPECT_DOUBLE_EQ(1676.8 * std::sqrt(3.0) / 2.0, WMM2020_C[2][2]);
}

// Test values published with the model releases (declination in degrees, printed to 0.01), at the
// start of the epoch, on and 100 km above the ellipsoid.
TEST(WorldMagneticModelTest, MatchesThePublishedTestValues)
{
  const struct
  {
    int year;
    double altitudeKm;
    double latitude;
    double longitude;
    double declination;
  } cases[] = {
    {2020, 0, 80, 0, -1.28},
    {2020, 0, 0, 120, 0.16},
    {2020, 0, -80, 240, 69.36},
    {2020, 100, 0, 120, 0.16},
    {2020, 100, -80, 240, 68.78},
    {2010, 0, 80, 0, -6.13},
    {2010, 0, 0, 120, 0.97},
    {2010, 0, -80, 240, 70.21},
  };
  for (const auto& c : cases)
  {
    // A new model for each case keeps results of the previous case out of the comparison.
    WorldMagneticModel model;
    // Half of the last printed digit, plus a little for floating-point rounding at the very edge.
    EXPECT_NEAR(c.declination, declinationDeg(model, position(c.latitude, c.longitude, c.altitudeKm), 0, c.year),
      0.005 + 1e-9)
      << c.year << " " << c.altitudeKm << " " << c.latitude << " " << c.longitude;
  }
}

}

namespace
{

TEST(WorldMagneticModelTest, DatesAfter2025AreClampedWithOneWarning)
{
  const Vec3 lla = position(40, -105, 1.6);
  WorldMagneticModel model;
  kelTest::NotifyCapture capture;
  // Day 0 of 2025 is the last instant accepted without a warning; one day later is already clamped
  // to it.
  const double start2025 = declinationDeg(model, lla, 0, 2025);
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_EQ(start2025, declinationDeg(model, lla, 1, 2025));
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("calculateVariance encountered a date (1 2025) which is more than 5 years beyond the last available "
            "WMM (2020). Proceeding with date clamped to: 00 2025",
    capture.messages()[0].text);
  // Later dates, even an infinite time stamp, end at the same instant, and the model does not
  // repeat its message.
  EXPECT_EQ(start2025, declinationDeg(model, lla, 100, 2030));
  double variance = 0.0;
  model.calculateMagneticVariance(lla, INFINITE_TIME_STAMP, variance);
  EXPECT_EQ(start2025, variance * RAD2DEG);
  EXPECT_EQ(1u, capture.messages().size());
}

TEST(WorldMagneticModelTest, TimeStampsGiveTheirYearAndWholeDays)
{
  const Vec3 lla = position(-33.9, 18.4, 0);
  WorldMagneticModel model;
  double fromStamp = 0.0;
  // The time of day is dropped: 100.75 days must give exactly the result of day 100.
  ASSERT_EQ(0, model.calculateMagneticVariance(lla, TimeStamp(2020, Seconds(100.75 * 86400.0)), fromStamp));
  EXPECT_EQ(declinationDeg(model, lla, 100, 2020), fromStamp * RAD2DEG);
  // A day count past the year is evaluated as it stands: 1970 + 18628 / 365.25 with the 2020 set.
  const double start2021 = declinationDeg(model, lla, 0, 2021);
  // 18628 / 365.25 is about 51.0007, so the instant is slightly after 2021.0. That is enough to
  // change the result, but by far less than 0.01 degrees.
  const double counted = declinationDeg(model, lla, 18628, 1970);
  EXPECT_NE(start2021, counted);
  EXPECT_NEAR(start2021, counted, 0.01);
  // 21915 days after 1970 lie in 2030 but are not clamped: the year argument is 1970.
  EXPECT_NE(declinationDeg(model, lla, 0, 2025), declinationDeg(model, lla, 21915, 1970));
}

TEST(WorldMagneticModelTest, RepeatedAndPartlyChangedInputs)
{
  WorldMagneticModel cached;
  WorldMagneticModel fresh;
  const Vec3 a = position(51.5, -0.1, 0.1);
  const Vec3 b = position(51.5, 20.0, 0.1);
  const double first = declinationDeg(cached, a, 100, 2012);
  EXPECT_EQ(first, declinationDeg(cached, a, 100, 2012));
  // Only the longitude changes: the Legendre functions are kept, and the result is the fresh one.
  EXPECT_EQ(declinationDeg(fresh, b, 100, 2012), declinationDeg(cached, b, 100, 2012));
  EXPECT_EQ(declinationDeg(fresh, b, 200, 2013), declinationDeg(cached, b, 200, 2013));
  // A third model, asked only now, must agree with the first result, which shows that the calls
  // made on the other objects have not influenced it.
  WorldMagneticModel other;
  EXPECT_EQ(declinationDeg(other, a, 100, 2012), first);
}

TEST(WorldMagneticModelTest, EachInputChangedAloneGivesTheFreshResult)
{
  struct Step
  {
    const char* changed;
    Vec3 lla;
    int day;
    int year;
  };
  // Each step changes one input of the step before it; day 1461 of 2016 is the same instant as day 0 of
  // 2020 (1461 = 4 * 365.25), evaluated with the 2015 coefficients instead of the 2020 ones.
  const Step steps[] = {
    {"start", position(20.0, 30.0, 0.0), 1461, 2016},
    {"altitude", position(20.0, 30.0, 300.0), 1461, 2016},
    {"latitude", position(60.0, 30.0, 300.0), 1461, 2016},
    {"longitude", position(60.0, 80.0, 300.0), 1461, 2016},
    {"epoch alone", position(60.0, 80.0, 300.0), 0, 2020},
    {"day", position(60.0, 80.0, 300.0), 200, 2020},
    {"latitude again", position(-10.0, 80.0, 300.0), 200, 2020},
  };
  // This one object goes through all the steps, so each step meets the intermediate results left
  // by the one before.
  WorldMagneticModel cached;
  double previous = 0.0;
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.changed);
    WorldMagneticModel fresh;
    const double expected = declinationDeg(fresh, step.lla, step.day, step.year);
    // Proves that the changed input really matters at this step; otherwise a model that overlooked
    // the change would pass the next check unnoticed.
    EXPECT_NE(previous, expected);
    EXPECT_EQ(expected, declinationDeg(cached, step.lla, step.day, step.year));
    previous = expected;
  }
}

TEST(WorldMagneticModelTest, PolesHaveAVariance)
{
  // At a pole the cosine of the latitude is practically zero, so dividing by it would spoil the
  // east component. The longitude still counts there, as it fixes which direction is taken as
  // north.
  WorldMagneticModel model;
  const double north = declinationDeg(model, Vec3(HALF_PI, 0.3, 0.0), 0, 2020);
  const double south = declinationDeg(model, Vec3(-HALF_PI, 0.3, 0.0), 0, 2020);
  EXPECT_TRUE(std::isfinite(north));
  EXPECT_TRUE(std::isfinite(south));
  // Just off the pole the variance is close to the pole's (same longitude).
  EXPECT_NEAR(north, declinationDeg(model, Vec3(HALF_PI - 1e-7, 0.3, 0.0), 0, 2020), 0.01);
}

TEST(WorldMagneticModelTest, BearingsConvertByTheVarianceAndWrap)
{
  WorldMagneticModel model;
  const Vec3 lla = position(-80, 240, 0);  // about 69 degrees east
  const TimeStamp time(2020, Seconds(0.0));
  double variance = 0.0;
  model.calculateMagneticVariance(lla, time, variance);
  double bearing = 0.1;
  ASSERT_EQ(0, model.calculateMagneticBearing(lla, time, bearing));
  // The variance is about 1.21 radians, so 0.1 - 1.21 is negative and one turn is added, giving
  // about 5.17.
  EXPECT_DOUBLE_EQ(0.1 - variance + TWO_PI, bearing);
  // The bearing is converted in place, so this call starts from the magnetic bearing and must
  // return to 0.1; adding and removing a full turn costs a few last bits.
  ASSERT_EQ(0, model.calculateTrueBearing(lla, time, bearing));
  EXPECT_NEAR(0.1, bearing, 1e-12);
  bearing = 6.2;
  model.calculateTrueBearing(lla, time, bearing);
  // The wrap at the other end: 6.2 + 1.21 = 7.41 exceeds a full turn and comes back as about 1.13.
  EXPECT_DOUBLE_EQ(6.2 + variance - TWO_PI, bearing);
}

}
