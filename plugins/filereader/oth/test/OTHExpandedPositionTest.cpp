/*
 * Checks the expanded position set in both directions: its line against its members, and the text
 * of those members against times, positions, heights, courses, speeds and ellipses. Most tests
 * walk a table and build a new object for each case, so nothing carries over from one case to the
 * next. Outputs start at values no case expects, such as 9.0, -9.0 or "KEPT", which shows whether
 * a call wrote them. Many groups and coordinates end in a check digit, the sum of their digits
 * modulo 10, so a changed digit in a table usually needs a new check digit too.
 */
#include <gtest/gtest.h>

#include <string>
#include "core/time/Angle.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/support/DateTime.h"
#include "testing/NotifyCapture.h"

namespace
{

using kelCore::DEG2RAD;
using OthLib::OTHExpandedPosition;

// One second of arc in radians. Positions are written to hundredths of it, which sets the
// tolerance for reading them back.
const double ARC_SECOND = DEG2RAD / 3600.0;

TEST(OTHExpandedPositionTest, ReadsThreeFieldsOrMore)
{
  // The outer spaces are trimmed before the set is cut, so latLon is "C" with no blank after it.
  OTHExpandedPosition position;
  ASSERT_EQ(0, position.unpack(" XPOS/A/B/C "));
  EXPECT_EQ("A", position.dateTimeGroup);
  EXPECT_EQ("B", position.monthYear);
  EXPECT_EQ("C", position.latLon);
  EXPECT_EQ("", position.field4);

  // The ninth field is empty, so speed keeps its earlier value and packToString writes that value
  // out. The seventeenth is ignored.
  OTHExpandedPosition full;
  full.speed = "KEPT";
  ASSERT_EQ(0, full.unpack("XPOS/1/2/3/4/5/6/7/8//10/11/12/13/14/15/16/17"));
  EXPECT_EQ("KEPT", full.speed);
  EXPECT_EQ("10", full.altitude);
  EXPECT_EQ("16", full.field16);
  EXPECT_EQ("XPOS/1/2/3/4/5/6/7/8/KEPT/10/11/12/13/14/15/16\n", full.packToString());
  EXPECT_EQ(0, OTHExpandedPosition().unpack("XPOS/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16//"));

  // The first three fields must all be present and not empty. Trimming does not relax the
  // identifier, which still has to match in case.
  for (const char* text : {"", "XPOS/A/B", "XPOS//B/C", "XPOS/A//C", "XPOS/A/B/", "POS/A/B/C", "xpos/A/B/C",
         " xpos/A/B/C ", "XPOS"})
    EXPECT_EQ(1, OTHExpandedPosition().unpack(text)) << text;
}

TEST(OTHExpandedPositionTest, WritesSixteenFields)
{
  EXPECT_EQ("XPOS" + std::string(16, '/') + "\n", OTHExpandedPosition().packToString());
  OTHExpandedPosition position;
  // The identifier, four slashes and 60 characters make 4 + 4 + 60 = 68, exactly a full line. The
  // eight slashes that open the next line belong to fields 5 to 12.
  position.field4 = std::string(60, 'X');
  position.field12 = "TWELVE";
  const std::string text = position.packToString();
  // The first line is 68 characters long; the next begins with the run of "/" it broke before.
  EXPECT_EQ("XPOS////" + std::string(60, 'X') + "\n////////TWELVE////\n", text);
}

TEST(OTHExpandedPositionTest, WritesTheTimeToATenthOfASecond)
{
  // The group holds day, hour, minute, second and tenths. Tenths are cut, not rounded: 3661.99 s
  // is 01:01:01.9, and its digits sum to 13, giving check digit 3. Day 152 of a leap year, counted
  // from 0, is 1 June (31 + 29 + 31 + 30 + 31 = 152).
  const struct
  {
    double seconds;
    int year;
    const char* group;
    const char* monthYear;
  } cases[] = {
    {0.0, 2024, "01000000.0Z1", "JAN24"},
    {3661.25, 2024, "01010101.2Z6", "JAN24"},
    {3661.99, 2024, "01010101.9Z3", "JAN24"},
    {0.0, 2005, "01000000.0Z1", "JAN05"},
    {152 * 86400.0, 2024, "01000000.0Z1", "JUN24"},
    {366 * 86400.0, 2024, "01000000.0Z1", "JAN24"},  // carried into 2025, the year digits stay
    {-1.0, 2024, "01000000.0Z1", "KEPT"},
  };
  kelTest::NotifyCapture notices;
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    // A negative time writes the fallback group but leaves the month and year alone, which this
    // value makes visible.
    position.monthYear = "KEPT";
    position.setTime(c.seconds, c.year);
    EXPECT_EQ(c.group, position.dateTimeGroup) << c.seconds;
    EXPECT_EQ(c.monthYear, position.monthYear) << c.seconds;
  }
}

TEST(OTHExpandedPositionTest, TakesItsYearFromTheMonthYearField)
{
  // Two-digit years from 90 up belong to the 1900s and lower ones to the 2000s, so 89 is 2089 and
  // 90 is 1990. Digits that cannot be read count as 0, giving 2000, while a field of the wrong
  // length gives -1.
  const struct
  {
    const char* monthYear;
    int year;
  } cases[] = {{"JAN24", 2024}, {"JAN89", 2089}, {"JAN90", 1990}, {"JAN00", 2000}, {"JANXX", 2000}, {"JAN2024", -1},
    {"JAN4", -1}};
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    position.monthYear = c.monthYear;
    EXPECT_EQ(c.year, position.getReferenceYear()) << c.monthYear;
  }
}

TEST(OTHExpandedPositionTest, ReadsSecondsIntoTheReferenceYear)
{
  // Seconds count from 1 January of the field's own year, so 1 March is day 59 in 2023 and day 60
  // in 2024. A group may leave out its seconds. Negative results are codes: -1 for a wrong length
  // of either field, -2 for a wrong check digit.
  const struct
  {
    const char* group;
    const char* monthYear;
    double seconds;
  } cases[] = {
    {"01010101.2Z6", "JAN24", 3661.2},
    {"010000Z1", "JAN24", 0.0},
    {"010000Z1", "FEB24", 31 * 86400.0},
    {"010000Z1", "MAR23", 59 * 86400.0},
    {"010000Z1", "MAR24", 60 * 86400.0},
    {"01007500Z3", "JAN24", 4500.0},   // the minute is not range-checked
    {"01000000.XZ1", "JAN24", 0.0},    // no digit after the point: no tenths
    {"0100000", "JAN24", -1.0},
    {"01000000.0Z11", "JAN24", -1.0},
    {"010000Z1", "JAN2024", -1.0},
    {"010000Z2", "JAN24", -2.0},
  };
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    position.dateTimeGroup = c.group;
    position.monthYear = c.monthYear;
    EXPECT_NEAR(c.seconds, position.getTime(), 1e-9) << c.group << " " << c.monthYear;
  }
}

TEST(OTHExpandedPositionTest, ReportsTimesThatDoNotExist)
{
  kelTest::NotifyCapture notices;
  // The check digits are right, so these groups get past the field checks and fail in the
  // conversion itself. 2024 is a leap year, yet February still has no day 30. The two getTime
  // forms report that day in different words, but an unknown month in the same ones.
  const struct
  {
    const char* group;
    const char* monthYear;
    const char* message;
    const char* calendarMessage;
  } cases[] = {
    {"300000Z3", "FEB24", "kelCore::getYearDay, The given month day is not valid.", "kelCore::checkValidDMY, Invalid Date"},
    {"010000Z1", "XYZ24", "Unrecognized month string.", "Unrecognized month string."},
  };
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    position.dateTimeGroup = c.group;
    position.monthYear = c.monthYear;
    const std::string first = "Caught time exception while processing time from OTHExpandedPosition: ";
    const std::string second = std::string("\n   MD=") + c.monthYear + "  TIME=" + c.group + "\n";
    testing::internal::CaptureStderr();
    EXPECT_DOUBLE_EQ(-3.0, position.getTime());
    EXPECT_EQ(first + c.message + second, testing::internal::GetCapturedStderr());
    DateTime time(2000, 1, 1, 0.0, 0.0, false);
    // Fetching the captured text ends the capture, so the second call needs its own.
    testing::internal::CaptureStderr();
    EXPECT_EQ(5, position.getTime(time));
    EXPECT_EQ(first + c.calendarMessage + second, testing::internal::GetCapturedStderr());
    // The calendar time keeps the year it was built with when the conversion fails.
    EXPECT_EQ(2000, time.year());
  }
}

TEST(OTHExpandedPositionTest, ReadsTheCalendarTime)
{
  OTHExpandedPosition position;
  position.dateTimeGroup = "01010101.2Z6";
  position.monthYear = "JAN24";
  DateTime time(2000, 1, 1, 0.0, 0.0, false);
  ASSERT_EQ(0, position.getTime(time));
  EXPECT_EQ(2024, time.year());
  EXPECT_EQ(1u, time.month());
  EXPECT_EQ(1u, time.day());
  EXPECT_NEAR(3661.2, time.secondsOfDay(), 1e-9);

  // Codes are 1 for a wrong length, 2 for a wrong check digit, 3 for a value out of range and 4
  // for unreadable tenths, which the form returning seconds accepts. In "01-10000Z2" the hour
  // reads -1; the sign adds nothing to the digit sum, so 2 is a correct check digit and the range
  // check is what refuses it.
  const struct
  {
    const char* group;
    int result;
  } cases[] = {{"01000000.XZ1", 4}, {"0100000", 1}, {"010000Z2", 2}, {"000000Z0", 3}, {"01-10000Z2", 3},
    {"0100-100Z2", 3}};
  for (const auto& c : cases)
  {
    position.dateTimeGroup = c.group;
    EXPECT_EQ(c.result, position.getTime(time)) << c.group;
  }
}

TEST(OTHExpandedPositionTest, WritesPositionsToHundredthsOfASecond)
{
  // Degrees, minutes and seconds run together: 40.5 degrees is 403000.00, and 4 + 3 gives check
  // digit 7. The hemisphere letter follows the sign of the value before rounding, so a tiny
  // negative longitude is written as zero with W.
  const struct
  {
    double lla[3];
    const char* latLon;
    const char* altitude;
    const char* depth;
  } cases[] = {
    {{40.5 * DEG2RAD, -70.25 * DEG2RAD, 100.0}, "LL:403000.00N7-0701500.00W3", "  100.0M", ""},
    {{-33.8688 * DEG2RAD, 151.2093 * DEG2RAD, -50.0}, "LL:335207.68S4-1511233.48E8", "", "   50.0M"},
    {{0.0, -0.000001 * DEG2RAD, 0.0}, "LL:000000.00N0-0000000.00W0", "    0.0M", ""},
    {{(10 + 59.9999 / 60) * DEG2RAD, 0.0, 0.0}, "LL:110000.00N2-0000000.00E0", "    0.0M", ""},  // 59.994 s carry
    // A latitude past the pole is written as it is, but a carry into its degrees stops at 90; a longitude's does not.
    {{(90 + 59.9999 / 60) * DEG2RAD, (179 + 59.9999 / 60) * DEG2RAD, 0.0}, "LL:900000.00N9-1800000.00E9", "    0.0M",
      ""},
  };
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    // A height fills one of the two fields and empties the other; the old text would show up if
    // either were left untouched.
    position.altitude = "old";
    position.depth = "old";
    position.setPosition(c.lla);
    EXPECT_EQ(c.latLon, position.latLon);
    EXPECT_EQ(c.altitude, position.altitude);
    EXPECT_EQ(c.depth, position.depth);
  }
}

TEST(OTHExpandedPositionTest, ReadsPositionsBack)
{
  OTHExpandedPosition position;
  // South and a depth are both negative here, so the round trip also covers the signs.
  const double written[3] = {-33.8688 * DEG2RAD, 151.2093 * DEG2RAD, -50.0};
  position.setPosition(written);
  double lla[3] = {9.0, 9.0, 9.0};
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_NEAR(written[0], lla[0], 0.01 * ARC_SECOND);
  EXPECT_NEAR(written[1], lla[1], 0.01 * ARC_SECOND);
  EXPECT_DOUBLE_EQ(-50.0, lla[2]);

  position.latLon = "LL:403000.00N7-0701500.00W3";
  position.depth.clear();
  position.altitude = "  100.0M";
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_DOUBLE_EQ(0.7068583470577035, lla[0]);
  EXPECT_DOUBLE_EQ(-1.2260937995260166, lla[1]);
  EXPECT_DOUBLE_EQ(100.0, lla[2]);

  // Seconds with one or three decimals.
  position.latLon = "LL:403000.5N2-0701500.00W3";
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_NEAR((40 + 30 / 60.0 + 0.5 / 3600.0) * DEG2RAD, lla[0], 1e-12);
  position.latLon = "LL:403000.123N3-0701500.00W3";
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_NEAR((40 + 30 / 60.0 + 1.23 / 3600.0) * DEG2RAD, lla[0], 1e-12);
  // Without hemisphere letters a position is north and west; the seconds are then the last two characters.
  position.latLon = "LL:4030007-07015003";
  ASSERT_EQ(0, position.getPosition(lla));
  EXPECT_NEAR((40 + 30 / 60.0 + 7 / 3600.0) * DEG2RAD, lla[0], 1e-12);
  EXPECT_NEAR(-(70 + 15 / 60.0 + 3 / 3600.0) * DEG2RAD, lla[1], 1e-12);
}

TEST(OTHExpandedPositionTest, RefusesUnreadablePositionsWithZeros)
{
  // In order: no "LL:" in front, no longitude, a third part, a wrong latitude check digit and a
  // wrong longitude one.
  for (const char* latLon : {"403000.00N7-0701500.00W3", "LL:403000.00N7", "LL:403000.00N7-0701500.00W3-1",
         "LL:403000.00N8-0701500.00W3", "LL:403000.00N7-0701500.00W4"})
  {
    OTHExpandedPosition position;
    position.latLon = latLon;
    // A readable altitude is supplied so that the zero expected in lla[2] shows the height is
    // cleared along with the coordinates.
    position.altitude = "100M";
    double lla[3] = {9.0, 9.0, 9.0};
    EXPECT_EQ(1, position.getPosition(lla)) << latLon;
    EXPECT_EQ(0.0, lla[0]);
    EXPECT_EQ(0.0, lla[1]);
    EXPECT_EQ(0.0, lla[2]);
  }
  EXPECT_EQ(1, OTHExpandedPosition().getPosition(nullptr));
}

TEST(OTHExpandedPositionTest, ReadsHeightsInTheirUnits)
{
  // ALT counts hundreds of feet, so ALT350 is 350 × 30.479999 = 10667.99965 m. A depth comes out
  // negative, a number without a unit reads 0, and the altitude wins when both fields are filled.
  const struct
  {
    const char* altitude;
    const char* depth;
    double metres;
  } cases[] = {{"ALT350", "", 10667.99965}, {"2KM", "", 2000.0}, {"100FT", "", 30.479999}, {"", "10FH", -18.2879994},
    {"", " 50.0M", -50.0}, {"12", "", 0.0}, {"", "", 0.0}, {"5M", "7M", 5.0},
    // Metres past the range of a double read 0, as a decimal past it does.
    {"ALT1E307", "", 0.0}, {"1E306KM", "", 0.0}, {"", "1E308FH", 0.0}};
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    position.latLon = "LL:403000.00N7-0701500.00W3";
    position.altitude = c.altitude;
    position.depth = c.depth;
    double lla[3] = {9.0, 9.0, 9.0};
    ASSERT_EQ(0, position.getPosition(lla));
    EXPECT_NEAR(c.metres, lla[2], 1e-9) << c.altitude << c.depth;
  }
}

TEST(OTHExpandedPositionTest, WritesAndReadsCoursesAndSpeeds)
{
  OTHExpandedPosition position;
  // Courses are brought into one turn before writing: minus a quarter turn becomes 270 degrees,
  // and a full turn becomes 0.
  position.setCourse(-0.5 * 3.141592653589793);
  EXPECT_EQ("270.0T", position.course);
  position.setCourse(6.283185307179586);
  EXPECT_EQ("0.0T", position.course);
  position.course = "123.4T";
  EXPECT_DOUBLE_EQ(2.1537362969610028, position.getCourse());
  for (const char* empty : {"", "T"})
  {
    position.course = empty;
    EXPECT_EQ(0.0, position.getCourse());
  }

  position.setSpeed(10.0);
  EXPECT_EQ("19.4KTS", position.speed);
  // 6000 m/s is about 11663 knots, past the 9999 limit, so the text of the previous call stays.
  position.setSpeed(6000.0);
  EXPECT_EQ("19.4KTS", position.speed);
  // A speed without a unit is read as kilometres per hour: 36 × 0.27777778 = 10.00000008 m/s. The
  // last two rows are huge but still within a double's range, so they are not turned into 0.
  const struct
  {
    const char* text;
    double speed;
  } speeds[] = {{"10.0KTS", 5.1444444}, {"36.0KPH", 10.00000008}, {"36", 10.00000008}, {"", 0.0}, {"KTS", 0.0},
    {"1E308KTS", 1e308 * 0.51444444}, {"1E308KPH", 1e308 * 0.27777778}};
  for (const auto& c : speeds)
  {
    position.speed = c.text;
    EXPECT_NEAR(c.speed, position.getSpeed(), 1e-12) << c.text;
  }
}

TEST(OTHExpandedPositionTest, ReadsUncertaintyEllipsesInAnyUnit)
{
  // Axes are compared in metres, so 5KM and 5000M count as equal and need no bearing, whereas 5NM
  // and 3NM without one give 5. The other codes are 2 for an empty axis, 3 for a refused major
  // axis and 4 for a refused minor one; "12" is long enough but has no unit.
  const struct
  {
    const char* major;
    const char* minor;
    const char* bearing;
    int result;
    // Expected metres and radians, compared when the result is 0 and otherwise just placeholders.
    double major_;
    double minor_;
    double bearing_;
  } cases[] = {
    {"5NM", "5NM", "", 0, 9260.0, 9260.0, 0.0},
    {"5NM", "3NM", "045T", 0, 9260.0, 5556.0, 0.7853981633974483},
    {"5KM", "5000M", "", 0, 5000.0, 5000.0, 0.0},
    {"5NM", "3NM", "", 5, 0, 0, 0},
    {"5NM", "", "045T", 2, 0, 0, 0},
    {"5XX", "3NM", "045T", 3, 0, 0, 0},
    {"5NM", "12", "045T", 4, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    OTHExpandedPosition position;
    position.majorAxis = c.major;
    position.minorAxis = c.minor;
    position.majorAxisBearing = c.bearing;
    double major = -9.0;
    double minor = -9.0;
    double bearing = -9.0;
    EXPECT_EQ(c.result, position.getUncertaintyEllipse(major, minor, bearing)) << c.major << " " << c.minor;
    if (c.result == 0)
    {
      EXPECT_DOUBLE_EQ(c.major_, major);
      EXPECT_DOUBLE_EQ(c.minor_, minor);
      EXPECT_DOUBLE_EQ(c.bearing_, bearing);
    }
    else
    {
      EXPECT_EQ(-9.0, major);
    }
  }
}

}
