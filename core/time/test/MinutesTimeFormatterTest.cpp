/*
 * Checks MinutesTimeFormatter, which prints a time as a count of minutes and seconds, and the
 * printing of its wrapped variant. The minutes do not stop at 59, and a leading minus covers the
 * whole time. As with hours, fromString reads more than canConvert accepts, and
 * isStrictMinutesString narrows the text to a minute of the hour. A random comparison also ties
 * the rounding shortcut to the longer way through a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/MinutesWrappedTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/RelativeTimeCases.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::MinutesTimeFormatter;
using kelCore::MinutesWrappedTimeFormatter;
using kelCore::Seconds;
using kelCore::TimeStamp;

namespace
{

TEST(MinutesTimeFormatterTest, PrintsMinutesAndRoundedSeconds)
{
  kelTest::expectPrintsColumn(MinutesTimeFormatter(), &kelTest::RelativeTimeCase::asMinutes);
  kelTest::expectPrintsColumn(MinutesWrappedTimeFormatter(), &kelTest::RelativeTimeCase::asWrappedMinutes);
}

TEST(MinutesTimeFormatterTest, PrintsUnroundedSecondsFromPrecisionNine)
{
  const MinutesTimeFormatter formatter;
  // 61 seconds are 1:01. Beyond nine decimals there are no more digits to show, so a zero is
  // added.
  const TimeStamp stamp(2020, Seconds(61, 123456789));
  EXPECT_EQ("1:01.123456789", formatter.toString(stamp, 2020, 9));
  EXPECT_EQ("1:01.1234567890", formatter.toString(stamp, 2020, 10));
}

TEST(MinutesTimeFormatterTest, RoundedMagnitudeIsTheRoundedValueThroughADouble)
{
  // The constant seed makes the sequence the same on each run, so a failure can be repeated.
  std::mt19937_64 random(11);
  // Below 2^23 seconds a double has a spacing of at most 2^-30, just under a nanosecond, so the
  // reference value can still tell neighbouring nanoseconds apart.
  std::uniform_int_distribution<int64_t> wholeSeconds(-(int64_t{1} << 23), int64_t{1} << 23);
  std::uniform_int_distribution<int32_t> nanoseconds(0, 999999999);
  for (int i = 0; i < 200000; ++i)
  {
    const unsigned short precision = static_cast<unsigned short>(i % 10);
    // The shift by 0 to 23 bits spreads the values over many sizes; without it nearly all of them
    // would be millions of seconds.
    const Seconds value(wholeSeconds(random) >> (i % 24), nanoseconds(random));
    // The reference result: round, convert to double, drop the sign and convert back.
    // roundedMagnitude must match it to the nanosecond.
    const Seconds throughDouble(std::fabs(value.rounded(precision).toDouble()));
    bool negative = false;
    const Seconds magnitude = MinutesTimeFormatter::roundedMagnitude(value, precision, negative);
    // The sign is judged by the value before rounding.
    ASSERT_EQ(value.getSeconds() < 0, negative);
    ASSERT_EQ(throughDouble.getSeconds(), magnitude.getSeconds()) << value.getSeconds() << " " << value.getNanoseconds();
    ASSERT_EQ(throughDouble.getNanoseconds(), magnitude.getNanoseconds()) << value.getSeconds() << " " << value.getNanoseconds();
  }
}

TEST(MinutesTimeFormatterTest, AcceptsIntegerMinutesAndStrictSeconds)
{
  // 125:05.5 is 125 * 60 + 5.5 = 7505.5 seconds. A plus sign, a bare decimal point after the
  // seconds and blanks inside quotes are accepted.
  const kelTest::ReadTime cases[] = {
    {"1:30", 2020, 2020, 90.0},
    {"+1:30", 2020, 2020, 90.0},
    {"125:05.5", 2020, 2020, 7505.5},
    {"1:5.", 2020, 2020, 65.0},
    {"' 2:00 '", 2020, 2020, 120.0},
    {"0:00", 2020, 2020, 0.0},
  };
  const MinutesTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(MinutesTimeFormatterTest, ParsesNegativeMinutesAsWholeValue)
{
  // -0:30 must give -30 although its minute count is zero, so the sign cannot come from the parsed
  // integer.
  const kelTest::ReadTime cases[] = {
    {"-1:30", 2020, 2020, -90.0},
    {"-0:30", 2020, 2020, -30.0},
    {"-0:00.500", 2020, 2020, -0.5},
    {"-125:05.5", 2020, 2020, -7505.5},
  };
  const MinutesTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(MinutesTimeFormatterTest, ReadsBackEveryTextItPrints)
{
  kelTest::expectReadsBackColumn(MinutesTimeFormatter(), &kelTest::RelativeTimeCase::asMinutes);
}

TEST(MinutesTimeFormatterTest, ReadsAnyNumberOfSecondsWhereItWouldNotConvert)
{
  // A sign on the seconds affects them alone: 1:-5 is 60 - 5 = 55, unlike a minus in front of the
  // minutes.
  const kelTest::ReadTime cases[] = {
    {"1:75", 2020, 2020, 135.0},
    {"0:60", 2020, 2020, 60.0},
    {"1:+5", 2020, 2020, 65.0},
    {"1:.5", 2020, 2020, 60.5},
    {"1:-5", 2020, 2020, 55.0},
  };
  const MinutesTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read, false);
}

TEST(MinutesTimeFormatterTest, RefusesMalformedTexts)
{
  // The quotes must enclose the whole text: an opening quote without its partner fails, and so
  // does a blank after the closing one. The text 1:3O ends in a letter, and hexadecimal seconds
  // are not accepted either.
  const kelTest::RefusedTime cases[] = {
    {"1:30:00", 2020}, {"1 : 30", 2020}, {":30", 2020}, {"1:", 2020}, {":", 2020}, {"", 2020}, {"  ", 2020},
    {"90", 2020}, {"a:30", 2020}, {"1.5:30", 2020}, {"1:3O", 2020}, {"1:nan", 2020}, {"1:inf", 2020},
    {"1:1e400", 2020}, {"2147483648:00", 2020}, {"99999999999999999999:00", 2020}, {"1:0x10", 2020},
    {"'1:30", 2020}, {"\"1:30\" ", 2020},
  };
  const MinutesTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

TEST(MinutesTimeFormatterTest, ConvertRefusesSecondsOutsideAMinute)
{
  const MinutesTimeFormatter formatter;
  // 1:-0 is refused for its sign, though its value would be in range.
  for (const std::string text : {"1:60", "1:+30", "1:.5", "1:-0", "1:-5"})
    EXPECT_FALSE(formatter.canConvert(text)) << text;
}

TEST(MinutesTimeFormatterTest, ReadsTheLargestMinuteCountWithoutOverflow)
{
  const MinutesTimeFormatter formatter;
  TimeStamp stamp;
  ASSERT_EQ(0, formatter.fromString("2147483647:00", stamp, 1970));
  // The largest 32-bit count times 60 needs a 64-bit product, which the cast provides here.
  EXPECT_EQ(TimeStamp(1970, Seconds(int64_t{2147483647} * 60, 0)), stamp);
}

TEST(MinutesTimeFormatterTest, StrictMinutesAreAMinuteOfTheHour)
{
  EXPECT_TRUE(MinutesTimeFormatter::isStrictMinutesString("59:59.9"));
  EXPECT_TRUE(MinutesTimeFormatter::isStrictMinutesString(" 05:07 "));
  for (const std::string text : {"60:00", "-1:00", "-0:00", "+1:00", "1:60", "1:30:00", ""})
    EXPECT_FALSE(MinutesTimeFormatter::isStrictMinutesString(text)) << text;
}

}
