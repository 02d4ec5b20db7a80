/*
 * Checks both sides of a POS set: its slash-separated text is split into string fields and
 * composed again, and those fields are converted to and from seconds, radians, metres and metres
 * per second. The tests mostly walk a table of cases and often fill the public string fields
 * directly, so that a getter is checked apart from unpack. Where a result depends on the current
 * year, the system clock is pinned to March 2024 first, which makes the leap day part of the
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include "core/time/Angle.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/test/ClockFixtures.h"
#include "plugins/filereader/support/DateTime.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"

namespace
{

using kelCore::DEG2RAD;
using OthLib::OTHPosition;
using othTest::MARCH_2024;

TEST(OTHPositionTest, ReadsFourFieldsOrMore)
{
  OTHPosition position;
  ASSERT_EQ(0, position.unpack("POS/061230Z2/JAN/4012N7/07000W7"));
  EXPECT_EQ("061230Z2", position.time);
  EXPECT_EQ("JAN", position.month);
  EXPECT_EQ("4012N7", position.latitude);
  EXPECT_EQ("07000W7", position.longitude);
  EXPECT_EQ("", position.field5);

  // Position 6 empty: position 7 comes from the next field.
  OTHPosition gap;
  ASSERT_EQ(0, gap.unpack("POS/T/M/LA/LO/F5//5NM/3NM"));
  EXPECT_EQ("", gap.majorAxisBearing);
  EXPECT_EQ("5NM", gap.majorAxis);
  EXPECT_EQ("3NM", gap.minorAxis);

  // Twenty fields: position 13 dropped, positions beyond 17 ignored.
  OTHPosition full;
  ASSERT_EQ(0, full.unpack(" POS/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20// "));
  EXPECT_EQ("12", full.field12);
  EXPECT_EQ("14", full.field14);
  EXPECT_EQ("17", full.field17);
  // The dropped position 13 still writes its empty slot, so 14 keeps its place when the text is
  // read again.
  EXPECT_EQ("POS/1/2/3/4/5/6/7/8/9/10/11/12//14/15/16/17\n", full.packToString());
}

TEST(OTHPositionTest, RefusesTextsThatAreNoPositionSets)
{
  const struct
  {
    const char* text;
    // 2 stands for a text that does not start as a POS set with content, 1 for one with too few
    // fields. Empty fields do not count: "POS/1//3/4" has four slashes but just three filled
    // fields after the name.
    int result;
  } cases[] = {{"", 1}, {"POS", 2}, {"POS/", 2}, {"pos/1/2/3/4", 2}, {"/1/2/3/4", 2}, {"POSX/1/2/3/4", 2},
    {"POS/1/2/3", 1}, {"POS/1/2/3/", 1}, {"POS/1//3/4", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.result, OTHPosition().unpack(c.text)) << c.text;
}

TEST(OTHPositionTest, WritesSeventeenPositions)
{
  // Seventeen empty fields need sixteen separators between them, after the slash that closes the
  // name.
  EXPECT_EQ("POS/" + std::string(16, '/') + "\n", OTHPosition().packToString());
}

TEST(OTHPositionTest, WritesTheTimeWithItsCheckDigit)
{
  const struct
  {
    // Seconds count from the start of the year, and a negative count falls back to its first
    // minute. The check digit is the digit sum modulo 10: 061230 gives 0+6+1+2+3+0 = 12, hence 2.
    // Odd seconds are cut off, so 59 seconds into February still reads 0000.
    double seconds;
    const char* time;
    const char* month;
  } cases[] = {{0.0, "010000Z1", "JAN"}, {-5.0, "010000Z1", "JAN"},
    {5 * 86400.0 + 12 * 3600.0 + 30 * 60.0, "061230Z2", "JAN"}, {31 * 86400.0 + 59, "010000Z1", "FEB"}};
  for (const auto& c : cases)
  {
    OTHPosition position;
    position.setTime(c.seconds, 2024);
    EXPECT_EQ(c.time, position.time) << c.seconds;
    EXPECT_EQ(c.month, position.month) << c.seconds;
  }
}

TEST(OTHPositionTest, ReadsSecondsIntoTheCurrentYear)
{
  // The set carries no year, so getTime takes it from the clock; in 2024 the March case has to
  // count 29 days for February.
  kelTest::ScopedSystemTime clock(MARCH_2024);
  const struct
  {
    const char* time;
    const char* month;
    // Negative results are error codes: -1 for a time or month of the wrong length, -2 for a wrong
    // check digit.
    double seconds;
  } cases[] = {
    {"061230Z2", "JAN", 5 * 86400.0 + 12 * 3600.0 + 30 * 60.0},  // 477000
    {"061230Z2", "mar", (31 + 29 + 5) * 86400.0 + 12 * 3600.0 + 30 * 60.0},
    {"012575Z0", "JAN", 25 * 3600.0 + 75 * 60.0},  // hour and minute are not range-checked
    {"061230Z", "JAN", -1.0},
    {"061230Z2", "JANUARY", -1.0},
    {"061230Z3", "JAN", -2.0},
  };
  for (const auto& c : cases)
  {
    OTHPosition position;
    position.time = c.time;
    position.month = c.month;
    EXPECT_DOUBLE_EQ(c.seconds, position.getTime()) << c.time << " " << c.month;
  }
}

TEST(OTHPositionTest, ReportsTimesThatDoNotExist)
{
  kelTest::ScopedSystemTime clock(MARCH_2024);
  kelTest::NotifyCapture notices;
  OTHPosition position;
  // The check digit is right (3+0+1+2+3+0 = 9), so the text passes the earlier checks and fails on
  // 30 February itself.
  position.time = "301230Z9";
  position.month = "FEB";
  testing::internal::CaptureStderr();
  EXPECT_DOUBLE_EQ(-3.0, position.getTime());
  EXPECT_EQ("Caught time exception while processing time from OTHPosition: kelCore::getYearDay, The given month day "
            "is not valid.\n   MD=FEB  TIME=301230Z9\n",
    testing::internal::GetCapturedStderr());

  // Starting in 2000 shows that the call below really writes the date.
  DateTime time(2000, 1, 1, 0.0, 0.0, false);
  position.time = "061230Z2";
  position.month = "JAN";
  ASSERT_EQ(0, position.getTime(time));
  EXPECT_EQ(2024, time.year());
  EXPECT_EQ(6u, time.day());
}

TEST(OTHPositionTest, WritesPositionsInDegreesAndMinutes)
{
  const struct
  {
    // Inputs are radians and metres. A height becomes hundreds of feet after ALT (10668 m is 350),
    // a depth plain feet (-45.72 m is 150FT). A longitude beyond 180 degrees wraps: 200 east
    // becomes 160 west.
    double latitude;
    double longitude;
    double altitude;
    const char* latitudeText;
    const char* longitudeText;
    const char* altitudeText;
  } cases[] = {
    {40.2 * DEG2RAD, -70.0 * DEG2RAD, 10668.0, "4012N7", "07000W7", "ALT350"},
    {-33.5 * DEG2RAD, 151.25 * DEG2RAD, -45.72, "3330S9", "15115E3", "150FT"},
    {0.0, 200.0 * DEG2RAD, 0.0, "0000N0", "16000W7", "ALT0"},
    {0.0, 190.0 * DEG2RAD, 0.0, "0000N0", "16959W0", "ALT0"},  // wraps a hair short of 170 west; minutes truncate
  };
  for (const auto& c : cases)
  {
    OTHPosition position;
    const double lla[3] = {c.latitude, c.longitude, c.altitude};
    position.setPosition(lla);
    EXPECT_EQ(c.latitudeText, position.latitude);
    EXPECT_EQ(c.longitudeText, position.longitude);
    EXPECT_EQ(c.altitudeText, position.altitude);
  }
  OTHPosition unchanged;
  // A null position leaves the fields as they were.
  unchanged.setPosition(nullptr);
  EXPECT_EQ("", unchanged.latitude);
}

TEST(OTHPositionTest, ReadsPositions)
{
  OTHPosition position;
  position.unpack("POS/061230Z2/JAN/4012N7/07000W7///////ALT350");
  double lla[3] = {0.0, 0.0, 0.0};
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_NEAR(40.2 * DEG2RAD, lla[0], 1e-12);
  EXPECT_NEAR(-70.0 * DEG2RAD, lla[1], 1e-12);
  // The tolerance is tight enough to tell 350 * 30.479999 from the rounder 10668.
  EXPECT_NEAR(10667.99965, lla[2], 1e-9);
  position.latitude = "4012N8";
  EXPECT_EQ(3, position.getPosition(lla));
  EXPECT_EQ(1, position.getPosition(nullptr));
}

TEST(OTHPositionTest, WritesAndReadsCourses)
{
  OTHPosition position;
  const struct
  {
    // The angle is wrapped before it is rounded: -0.5 becomes 331.35 degrees, while 359.96 is
    // already in range and rounds up to 360.0.
    double course;
    const char* text;
  } written[] = {{-0.5, "331.4T"}, {6.283185307179586, "0.0T"}, {359.96 * DEG2RAD, "360.0T"}, {0.5 * 3.141592653589793, "90.0T"}};
  for (const auto& c : written)
  {
    position.setCourse(c.course);
    EXPECT_EQ(c.text, position.course) << c.course;
  }
  const struct
  {
    const char* text;
    double course;
  } read[] = {{"090.0T", 1.5707963267948966}, {"", 0.0}, {"T", 0.0}, {"45", 45 * DEG2RAD}};
  for (const auto& c : read)
  {
    position.course = c.text;
    EXPECT_DOUBLE_EQ(c.course, position.getCourse()) << c.text;
  }
}

TEST(OTHPositionTest, WritesAndReadsSpeedsInKnots)
{
  OTHPosition position;
  position.setSpeed(10.0);
  EXPECT_EQ("19.4K", position.speed);
  // A speed this large is not written and the earlier text stays. The -10 further down shows that
  // the field can still change.
  position.setSpeed(6000.0);
  EXPECT_EQ("19.4K", position.speed);
  position.setSpeed(1e308);
  EXPECT_EQ("19.4K", position.speed);
  position.setSpeed(-10.0);
  EXPECT_EQ("-19.4K", position.speed);

  const struct
  {
    const char* text;
    double speed;
  } read[] = {{"19.4K", 19.4 * 0.51444444}, {"19.4", 0.0}, {"K", 0.0}, {"", 0.0}, {"1E308K", 1e308 * 0.51444444}};
  for (const auto& c : read)
  {
    position.speed = c.text;
    EXPECT_DOUBLE_EQ(c.speed, position.getSpeed()) << c.text;
  }
}

TEST(OTHPositionTest, ReadsUncertaintyEllipsesInNauticalMiles)
{
  const struct
  {
    const char* major;
    const char* minor;
    const char* bearing;
    int result;
    // 2 means a missing axis, 3 and 4 an unreadable major or minor axis, 5 a missing bearing where
    // the axes differ. Lengths come back in metres: 5 * 1852 = 9260.
    double axes[3];
  } cases[] = {
    {"5NM", "3NM", "045T", 0, {9260.0, 5556.0, 0.7853981633974483}},
    {"5NM", "5NM", "", 0, {9260.0, 9260.0, 0.0}},
    {"5NM", "5NM", "45T", 0, {9260.0, 9260.0, 0.0}},  // unreadable bearing: a circle is still an ellipse
    {"5NM", "3NM", "", 5, {}},
    {"5KM", "3NM", "045T", 3, {}},
    {"5NM", "3KM", "045T", 4, {}},
    {"", "3NM", "045T", 2, {}},
    {"5NM", "", "045T", 2, {}},
  };
  for (const auto& c : cases)
  {
    OTHPosition position;
    position.majorAxis = c.major;
    position.minorAxis = c.minor;
    position.majorAxisBearing = c.bearing;
    // The value -9 cannot come from a case, so finding it afterwards proves that a failing call
    // leaves its outputs alone.
    double major = -9.0;
    double minor = -9.0;
    double bearing = -9.0;
    EXPECT_EQ(c.result, position.getUncertaintyEllipse(major, minor, bearing)) << c.major << c.minor << c.bearing;
    const double expected[3] = {c.result == 0 ? c.axes[0] : -9.0, c.result == 0 ? c.axes[1] : -9.0,
      c.result == 0 ? c.axes[2] : -9.0};
    EXPECT_DOUBLE_EQ(expected[0], major);
    EXPECT_DOUBLE_EQ(expected[1], minor);
    EXPECT_DOUBLE_EQ(expected[2], bearing);
  }
}

}
