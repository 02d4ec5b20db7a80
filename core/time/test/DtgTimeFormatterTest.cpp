/*
 * Checks DtgTimeFormatter, which writes day, hour and minute as one run of six digits, then
 * seconds, the zone Z, and the month with a two-digit year. Reading is more lenient than
 * canConvert, so separate tests cover texts that both accept, texts that are read but not
 * convertible, and texts that fail. A failed read leaves the start of the current year, so those
 * tests fix the system time first.
 */
#include <gtest/gtest.h>

#include <string>
#include "testing/ScopedSystemTime.h"
#include "core/time/test/TimeFormatterCases.h"
#include "testing/NotifyCapture.h"
#include "core/time/DtgTimeFormatter.h"
#include "core/time/TimeStamp.h"

using kelCore::DtgTimeFormatter;
using kelCore::Seconds;
using kelCore::TimeStamp;

namespace
{

using kelTest::DAY;
// 1 February 2024 12:30:15, a whole second as the day-time group carries it
constexpr double DTG_FEB_1_2024 = 31 * DAY + 12 * 3600 + 30 * 60 + 15;

TEST(DtgTimeFormatterTest, PrintsDayHourMinuteSecondsZoneMonthAndYear)
{
  // Day 63 counted from zero in 2007 is 5 March, since January and February take 59 days. The year
  // 2200 prints as 00, so the text alone does not tell the century.
  const kelTest::PrintedTime cases[] = {
    {2024, DTG_FEB_1_2024 + 0.25, 1970, 3, "011230:15.250 Z Feb24"},
    {2024, DTG_FEB_1_2024 + 0.25, 2024, 0, "011230:15 Z Feb24"},
    {2007, 63 * DAY + 4 * 3600 + 5 * 60 + 6, 2007, 0, "050405:06 Z Mar07"},
    // The rounding carries into the next year, which is the year printed.
    {2023, 365 * DAY - 0.0004, 2023, 3, "010000:00.000 Z Jan24"},
    {1970, 0.0, 1970, 1, "010000:00.0 Z Jan70"},
    {2200, 364 * DAY + 86399.0, 2200, 0, "312359:59 Z Dec00"},
  };
  const DtgTimeFormatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(DtgTimeFormatterTest, ReadsTwoDigitYearsAroundTheFixedPivot)
{
  // Two-digit years from 70 on belong to the 1900s and those up to 69 to the 2000s, so Feb70 is
  // 1970 while Feb69 is 2069. The 45015 seconds are 12:30:15.
  const kelTest::ReadTime cases[] = {
    {"011230:15 Z Feb24", 0, 2024, DTG_FEB_1_2024},
    {"011230:15.25 Z feb24", 0, 2024, DTG_FEB_1_2024 + 0.25},
    {"\"  011230:15   Z  FEB24 \"", 0, 2024, DTG_FEB_1_2024},
    {"011230:15 Z Feb70", 0, 1970, 31 * DAY + 45015},
    {"011230:15 Z Feb69", 0, 2069, 31 * DAY + 45015},
    {"011230:15 Z Feb99", 0, 1999, 31 * DAY + 45015},
    {"291230:15 Z Feb24", 0, 2024, 59 * DAY + 45015},
  };
  const DtgTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(DtgTimeFormatterTest, ReadsUncheckedHoursAndMinutesThatCarry)
{
  // The fields are added up without a range check: hour 24 on 1 February gives 2 February, and
  // minute 60 gives 13:00. The character before the seconds is not checked either, so the dash
  // counts as a separator and not as a minus sign. The false passed to expectReads is the answer
  // expected from canConvert.
  const kelTest::ReadTime cases[] = {
    {"012430:15 Z Feb24", 0, 2024, 32 * DAY + 1815},
    {"011260:15 Z Feb24", 0, 2024, 31 * DAY + 13 * 3600 + 15},
    {"011230:60 Z Feb24", 0, 2024, 31 * DAY + 12 * 3600 + 31 * 60},
    {"011230-15 Z Feb24", 0, 2024, 31 * DAY + 12 * 3600 + 30 * 60 + 15},
  };
  const DtgTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read, false);
}

TEST(DtgTimeFormatterTest, ConvertsOnlyTheStrictLayout)
{
  const DtgTimeFormatter formatter;
  // Some of these can still be read, such as hour 24. Others put a sign inside a fixed-width
  // field, as in 01-130, where the two hour characters would be -1.
  for (const std::string text : {"011230:15 z Feb24", "011230:15 Z Feb2024", "0112301:5 Z Feb24", "011230:.5 Z Feb24",
         "301230:15 Z Feb24", "012430:15 Z Feb24", "011260:15 Z Feb24", "291230:15 Z Feb23", "011230:60 Z Feb24", "001230:15 Z Feb24",
         "011230:15 Z Feb-1", "011230:15 Z Feb+1", "-11230:15 Z Feb24", "01-130:15 Z Feb24", "011230:15Z Feb24"})
    EXPECT_FALSE(formatter.canConvert(text)) << text;
}

TEST(DtgTimeFormatterTest, FailureLeavesTheStartOfTheCurrentYear)
{
  // The fallback year comes from the clock, so without a fixed time the expected stamp would
  // change with the year the test runs in.
  const kelTest::ScopedSystemTime now(1700000000.0);  // November 2023
  const TimeStamp startOf2023(2023, Seconds());
  const kelTest::RefusedTime cases[] = {
    {"011230:15 Z", 0}, {"011230:15 Z Feb24 x", 0}, {"", 0}, {"011230:1 Z Feb24", 0}, {"0112 Z Feb24", 0},
    {"011230:15 Z Feb2", 0}, {"011230:xx Z Feb24", 0}, {"011230:inf Z Feb24", 0}, {"0a1230:15 Z Feb24", 0},
    {"011230:15 UTC Feb24", 0}, {"011230:15 Z Feb 24", 0}, {"0112301:5 Z Feb24", 0},
  };
  const DtgTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, startOf2023);
}

TEST(DtgTimeFormatterTest, ReportsADateTheCalendarRefuses)
{
  const kelTest::ScopedSystemTime now(1700000000.0);
  const DtgTimeFormatter formatter;
  const struct
  {
    std::string text;
    std::string message;
  } cases[] = {
    {"011230:15 Z Xyz24", "kelCore::getYearDay, The given month is not valid."},
    {"301230:15 Z Feb24", "kelCore::getYearDay, The given month day is not valid."},
    {"001230:15 Z Feb24", "kelCore::getYearDay, The given month day is not valid."},
  };
  for (const auto& refused : cases)
  {
    // A fresh capture for each case makes the first message belong to that case's text.
    kelTest::NotifyCapture capture;
    // The stamp starts at a value that differs from the fallback, so the check below proves that a
    // failed read overwrites it.
    TimeStamp stamp(2100, Seconds(5.0));
    EXPECT_EQ(1, formatter.fromString(refused.text, stamp, 0));
    EXPECT_EQ(TimeStamp(2023, Seconds()), stamp);
    // ASSERT ends the test here if nothing was captured; otherwise the next line would index an
    // empty list.
    ASSERT_FALSE(capture.messages().empty()) << refused.text;
    EXPECT_EQ("Time exception: kelCore::TimeException : " + refused.message + " at line 0", capture.messages()[0].text);
  }
}

}
