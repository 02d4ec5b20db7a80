/*
 * Checks HoursTimeFormatter, which prints a time as hours, minutes and seconds, with its wrapped
 * variant checked for printing. Hours are a plain count that may exceed 23 or be negative. Three
 * levels of strictness are told apart: fromString adds up nearly any numbers, canConvert wants
 * minutes and seconds in range, and isStrictHoursString accepts only a time of day. Printing and
 * reading back share one table, from which the tests select a column.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include "core/time/HoursTimeFormatter.h"
#include "core/time/HoursWrappedTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/RelativeTimeCases.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::HoursTimeFormatter;
using kelCore::HoursWrappedTimeFormatter;
using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeStamp;

namespace
{

TEST(HoursTimeFormatterTest, PrintsHoursMinutesAndRoundedSeconds)
{
  // The member pointer selects the expected text, so the plain and the wrapped formatter are
  // checked against the same times.
  kelTest::expectPrintsColumn(HoursTimeFormatter(), &kelTest::RelativeTimeCase::asHours);
  kelTest::expectPrintsColumn(HoursWrappedTimeFormatter(), &kelTest::RelativeTimeCase::asWrappedHours);
}

TEST(HoursTimeFormatterTest, StreamPrinterPadsTheHoursToTheCallersWidth)
{
  std::ostringstream out;
  // The width set by the caller applies to the hours alone. 18187 seconds are 5:03:07, so a width
  // of two gives 05.
  out << std::setw(2) << std::setfill('0');
  HoursTimeFormatter::toStream(out, Seconds(18187.0), 0);
  EXPECT_EQ("05:03:07", out.str());
  out.str("");
  // The width has to be set again because it went back to zero with the first output. The minus
  // sign stands outside it: three places give -005.
  out << std::setw(3) << std::setfill('0');
  HoursTimeFormatter::toStream(out, Seconds(-18187.0), 0);
  EXPECT_EQ("-005:03:07", out.str());
  EXPECT_EQ('0', out.fill());
  EXPECT_EQ(0, out.width());
}

TEST(HoursTimeFormatterTest, PrintsUnroundedSecondsFromPrecisionNine)
{
  const HoursTimeFormatter formatter;
  // Whole seconds and nanoseconds are passed as integers, so no digit is lost on the way through a
  // double. Precision twelve fills the places beyond nanoseconds with zeros.
  const TimeStamp stamp(2020, Seconds(3661, 123456789));
  EXPECT_EQ("1:01:01.123456789", formatter.toString(stamp, 2020, 9));
  EXPECT_EQ("1:01:01.123456789000", formatter.toString(stamp, 2020, 12));
}

TEST(HoursTimeFormatterTest, AcceptsIntegerHoursMinuteAndStrictSeconds)
{
  const kelTest::ReadTime cases[] = {
    {"25:00:00", 2020, 2020, 90000.0},
    {"1:02:03.5", 2020, 2020, 3723.5},
    {"+1:02:03", 2020, 2020, 3723.0},
    {"\"0:00:05\"", 2020, 2020, 5.0},
    {"1:30:00", 2020, 2020, 5400.0},
  };
  const HoursTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(HoursTimeFormatterTest, ParsesNegativeHoursAsWholeValue)
{
  // The sign belongs to the whole time, so -1:02:03.5 is -(3600 + 120 + 3.5). In -0:01:30 it has
  // to be taken from the text, because the integer -0 is just zero.
  const kelTest::ReadTime cases[] = {
    {"-0:01:30", 2020, 2020, -90.0},
    {"-1:00:00", 2020, 2020, -3600.0},
    {"-1:02:03.5", 2020, 2020, -3723.5},
  };
  const HoursTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(HoursTimeFormatterTest, ReadsBackEveryTextItPrints)
{
  kelTest::expectReadsBackColumn(HoursTimeFormatter(), &kelTest::RelativeTimeCase::asHours);
}

TEST(HoursTimeFormatterTest, ReadsAnyIntegersAndSecondsWhereItWouldNotConvert)
{
  // Values out of range carry over: 1:60:00 is 3600 + 3600 seconds. Signed minutes are read as
  // well, but canConvert must answer false for each of these.
  const kelTest::ReadTime cases[] = {
    {"1:60:00", 2020, 2020, 7200.0},
    {"0:00:60", 2020, 2020, 60.0},
    {"1:+5:00", 2020, 2020, 3900.0},
    {"0:0:75", 2020, 2020, 75.0},
    {"1:-0:00", 2020, 2020, 3600.0},
  };
  const HoursTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read, false);
}

TEST(HoursTimeFormatterTest, RefusesMalformedTexts)
{
  // 2147483648 is one more than a 32-bit signed integer holds, and 1e999 is beyond the range of a
  // double. Infinity and NaN are refused although number parsers commonly accept them.
  const kelTest::RefusedTime cases[] = {
    {"1:30", 2020}, {"1:2:", 2020}, {"::", 2020}, {":::", 2020}, {"", 2020}, {"1:02:03:04", 2020},
    {"1 :02:03", 2020}, {"1:02:x", 2020}, {"1:02:nan", 2020}, {"1:02:-inf", 2020}, {"2147483648:00:00", 2020},
    {"1:99999999999:00", 2020}, {"1:02:1e999", 2020}, {"1:02:03 4", 2020},
  };
  const HoursTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

TEST(HoursTimeFormatterTest, ReadsTheLargestHourCountWithoutOverflow)
{
  Seconds value;
  ASSERT_EQ(0, HoursTimeFormatter::fromString("2147483647:2147483647:00", value));
  // The products exceed 32 bits, so the expected value is computed in 64-bit arithmetic, as the
  // reader's result must be.
  EXPECT_EQ(Seconds(int64_t{2147483647} * 3600 + int64_t{2147483647} * 60, 0), value);
}

TEST(HoursTimeFormatterTest, TimeOfDayReaderLeavesZeroOnFailure)
{
  // Starting from five seconds shows that a failed read resets the value to zero.
  Seconds value(5.0);
  EXPECT_EQ(1, HoursTimeFormatter::fromString("x", value));
  EXPECT_EQ(Seconds(), value);
  EXPECT_EQ(0, HoursTimeFormatter::fromString(" 12:34:56.789 ", value));
  EXPECT_EQ(Seconds(45296.789), value);
}

TEST(HoursTimeFormatterTest, StrictHoursAreATimeOfDay)
{
  EXPECT_TRUE(HoursTimeFormatter::isStrictHoursString("23:59:59.9"));
  EXPECT_TRUE(HoursTimeFormatter::isStrictHoursString(" 01:02:03 "));
  EXPECT_TRUE(HoursTimeFormatter::isStrictHoursString("0:0:0"));
  // A sign is refused even on a zero hour, and the seconds need a digit before the decimal point.
  for (const std::string text :
    {"24:00:00", "-1:00:00", "+1:00:00", "-0:00:00", "1:60:00", "1:-0:00", "1:00:60", "1:00:.5", "1:30", ""})
    EXPECT_FALSE(HoursTimeFormatter::isStrictHoursString(text)) << text;
}

}
