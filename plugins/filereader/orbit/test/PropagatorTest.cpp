/*
 * Checks what the base class gives to every orbit model: reading numbers from fixed columns of the
 * element lines, the epoch and launch dates drawn from them, and the turn from an earth-fixed
 * state to a geodetic one. A small derived class without a model opens the protected readers and
 * the conversion to the tests. The readers report a column range they cannot reach and return an
 * error value, which then flows into the dates built on it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <gtest/gtest.h>
#include "plugins/filereader/orbit/Propagator.h"
#include "plugins/filereader/orbit/sgp4io.h"
#include "testing/ElementSets.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedLocale.h"

namespace
{

using orbitTest::STS_1;
using orbitTest::STS_2;

/// A propagator without a model, to reach the base's readers and conversions.
class ColumnPropagator : public Propagator
{
public:
  using Propagator::Propagator;
  using Propagator::getDouble_;
  using Propagator::getInt_;
  using Propagator::toGeodetic_;
  // Both overrides are there only to make the class complete; the tests don't use their values.
  double epochGmst() const override { return 0.0; }
  int propagate(double, double*, double*, double*) const override { return 0; }
};

// Overwrites as many characters as the text has, so the line keeps its length and its other
// columns. Columns count from 1, as in the format: column 19 with "56" changes offsets 18 and 19.
std::string withColumns(std::string line, size_t column, const std::string& text)
{
  return line.replace(column - 1, text.size(), text);
}

// Day 1 is the first of January, so day 207.3127662 means 206.3127662 days gone by, or
// 17825422.99968 seconds into the year.
TEST(PropagatorTest, ReadsTheEpochFromLineOne)
{
  const ColumnPropagator propagator("STS 114", STS_1, STS_2);
  EXPECT_EQ(2005, propagator.epochYear());
  EXPECT_DOUBLE_EQ(207.3127662, propagator.epochDay());
  EXPECT_NEAR(17825422.99968, propagator.epochTime(), 1e-6);
  EXPECT_DOUBLE_EQ(86400.0 * 206.3127662, propagator.epochTime());
  EXPECT_EQ(28775, propagator.idNumber());
  EXPECT_EQ(2005, propagator.launchYear());
  EXPECT_EQ("STS 114", propagator.name());
  EXPECT_EQ(STS_1, propagator.line1());
  EXPECT_EQ(STS_2, propagator.line2());
}

// With a decimal comma in force, a conversion that follows the locale would stop at the point and
// give 207.
TEST(PropagatorTest, ReadsDecimalPointsWhateverTheProcessLocale)
{
  const kelTest::ScopedLocale commaDecimals("de_DE.UTF-8");
  if (!commaDecimals.active())
    GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  EXPECT_DOUBLE_EQ(207.3127662, ColumnPropagator("STS 114", STS_1, STS_2).epochDay());
}

// The orbit model reads 57 to 99 as 1957 to 1999; the scenario's years follow it, so that a set's points
// are written at the instant the model propagates them to.
TEST(PropagatorTest, TwoDigitYearsFrom57AreTheLastCentury)
{
  struct Case
  {
    const char* digits;
    int32_t year;
  };
  for (const Case& c : {Case{"56", 2056}, Case{"57", 1957}, Case{"58", 1958}, Case{"00", 2000}, Case{"99", 1999}})
  {
    // Column 19 holds the epoch's year and column 10 the launch year; both are put through the
    // same digits. The model's own rule is asked in between, so a change to one of them alone
    // fails here.
    const ColumnPropagator epoch("x", withColumns(STS_1, 19, c.digits), STS_2);
    EXPECT_EQ(c.year, epoch.epochYear()) << c.digits;
    EXPECT_EQ(c.year, AIAA::fullYear(std::stoi(c.digits))) << c.digits;
    const ColumnPropagator launch("x", withColumns(STS_1, 10, c.digits), STS_2);
    EXPECT_EQ(c.year, launch.launchYear()) << c.digits;
  }
}

// Eight blanks clear the designator from column 10 on. The blank year reads as 0, which becomes
// 2000, and that is no error.
TEST(PropagatorTest, BlankDesignatorIsLaunchYear2000WithoutAReport)
{
  kelTest::NotifyCapture capture;
  const ColumnPropagator propagator("x", withColumns(STS_1, 10, "        "), STS_2);
  EXPECT_EQ(2000, propagator.launchYear());
  EXPECT_EQ("", capture.text());
}

TEST(PropagatorTest, ColumnRangesOutsideTheLineAreReported)
{
  kelTest::NotifyCapture capture;
  const ColumnPropagator propagator("x", STS_1, STS_2);
  // The checksum in column 69 is out of reach: the last column must lie before the line's end.
  EXPECT_EQ(-2147483647, propagator.getInt_(68, 69, STS_1));
  EXPECT_EQ(-2147483647, propagator.getInt_(69, 69, STS_1));
  EXPECT_EQ(-2147483647, propagator.getInt_(0, 5, STS_1));
  // The text has only 7 characters, so columns 21 to 32 lie wholly behind it.
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), propagator.getDouble_(21, 32, "1 28775U"));
  EXPECT_EQ(11, propagator.getInt_(67, 68, STS_1));  // the element number "11" before the checksum
  const auto messages = capture.messages();
  // Four ranges were refused above; the readable one, columns 67 to 68, adds no message.
  ASSERT_EQ(4u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  EXPECT_EQ("Unable to get int [68, 69] from TLE line: " + STS_1, messages[0].text);
  EXPECT_EQ("Unable to get int [69, 69] from TLE line: " + STS_1, messages[1].text);
  EXPECT_EQ("Unable to get int [0, 5] from TLE line: " + STS_1, messages[2].text);
  EXPECT_EQ("Unable to get double [21, 32] from TLE line: 1 28775U", messages[3].text);
}

TEST(PropagatorTest, ErrorValuesFlowIntoTheReaders)
{
  kelTest::NotifyCapture capture;
  // The line ends with column 20, the last digit of the year, and a field must end before the line
  // does, so the year cannot be read.
  const ColumnPropagator shortLine("x", "1 28775U 05028A   05", STS_2);
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), shortLine.epochTime());
  // The error value goes through the two-digit rule like any small year: -2147483647 + 2000 =
  // -2147481647.
  EXPECT_EQ(-2147481647, shortLine.epochYear());
  EXPECT_EQ(28775, shortLine.idNumber());
}

// A field is read as far as it makes a number: blanks alone give 0, "-12x4" gives -12, and leading
// blanks are skipped. Columns 10 to 12 of the first text are the blanks before ABC.
TEST(PropagatorTest, FieldsReadLikeTheStandardConversions)
{
  const ColumnPropagator propagator("x", STS_1, STS_2);
  EXPECT_EQ(0, propagator.getInt_(10, 12, "1 28775U    ABC"));
  EXPECT_EQ(-12, propagator.getInt_(3, 7, "1 -12x4U "));
  EXPECT_DOUBLE_EQ(0.5, propagator.getDouble_(2, 6, "x .5abc "));
}

// The error grows evenly with time and keeps its sign: half a day before the epoch gives -0.5.
TEST(PropagatorTest, EstimatedErrorIsAKilometreADay)
{
  const ColumnPropagator propagator("x", STS_1, STS_2);
  EXPECT_EQ(1.0, propagator.estimatedError(86400.0));
  EXPECT_EQ(-0.5, propagator.estimatedError(-43200.0));
  EXPECT_EQ(0.0, propagator.estimatedError(0.0));
}

TEST(PropagatorTest, SetTleReplacesTheLines)
{
  ColumnPropagator propagator("x", STS_1, STS_2);
  propagator.setTLE("y", withColumns(STS_1, 3, "12345"), STS_2);
  EXPECT_EQ("y", propagator.name());
  EXPECT_EQ(12345, propagator.idNumber());
}

TEST(PropagatorTest, EarthFixedStatesBecomeGeodetic)
{
  const ColumnPropagator propagator("x", STS_1, STS_2);
  // The equatorial radius of the WGS 84 ellipsoid in metres; a point this far out in the equator's
  // plane has height 0.
  const double a = 6378137.0;
  // Input is earth-fixed, in metres and metres a second; the expected values are latitude,
  // longitude and height, then heading, pitch and roll, then speed east, north and up.
  struct Case
  {
    double ecefPosition[3];
    double ecefVelocity[3];
    double position[3];
    double orientation[3];
    double velocity[3];
  };
  // At longitude 90 degrees east points along -x and up along +y, so the velocity (-100, 100, 0)
  // is 100 east and 100 up. That gives a heading of pi/2 and a pitch of pi/4.
  const Case cases[] = {
    // Northward over the equator at longitude 0, 400 km up.
    {{a + 400000.0, 0.0, 0.0}, {0.0, 0.0, 7000.0}, {0.0, 0.0, 400000.0}, {0.0, 0.0, 0.0}, {0.0, 7000.0, 0.0}},
    // Eastward over longitude 90 degrees, climbing at 45 degrees.
    {{0.0, a, 0.0}, {-100.0, 100.0, 0.0}, {0.0, M_PI / 2.0, 0.0}, {M_PI / 2.0, M_PI / 4.0, 0.0},
      {100.0, 0.0, 100.0}},
    // At rest: no heading and no pitch.
    {{a, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases)
  {
    double position[3], orientation[3], velocity[3];
    propagator.toGeodetic_(c.ecefPosition, c.ecefVelocity, position, orientation, velocity);
    for (int i = 0; i < 3; ++i)
    {
      // The height is in metres and of the size of the earth's radius in the sums behind it, so it
      // gets a wider tolerance than the angles.
      EXPECT_NEAR(c.position[i], position[i], i == 2 ? 1e-6 : 1e-12) << i;
      EXPECT_NEAR(c.orientation[i], orientation[i], 1e-12) << i;
      EXPECT_NEAR(c.velocity[i], velocity[i], 1e-9) << i;
    }
  }
}

// One null pointer, among the outputs or the inputs, is enough to leave the remaining arrays at 7.
TEST(PropagatorTest, NullOutputsWriteNothing)
{
  const ColumnPropagator propagator("x", STS_1, STS_2);
  const double ecef[3] = {6378137.0, 0.0, 0.0};
  const double ecefVelocity[3] = {0.0, 1.0, 0.0};
  double position[3] = {7.0, 7.0, 7.0};
  double orientation[3] = {7.0, 7.0, 7.0};
  propagator.toGeodetic_(ecef, ecefVelocity, position, orientation, nullptr);
  // The orientation array is passed twice, just to give the velocity a pointer that is not null;
  // only the missing position is under test.
  propagator.toGeodetic_(nullptr, ecefVelocity, position, orientation, orientation);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(7.0, position[i]);
    EXPECT_EQ(7.0, orientation[i]);
  }
}

}
