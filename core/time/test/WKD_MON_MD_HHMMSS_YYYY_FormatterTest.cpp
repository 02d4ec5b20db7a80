/*
 * Checks the formatter for texts that carry week day, month, day, time and year, together with its
 * static week-day helpers. The year comes from the text, so the reference year passed along must
 * not affect the result. Refused texts yield the start of the current year, which the test fixes
 * by pinning the system time.
 */
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <sstream>
#include "testing/ScopedSystemTime.h"
#include "core/time/test/TimeFormatterCases.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelCore::Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, PrintsWeekDayMonthDayTimeAndYear)
{
  // The week day and date must come from the rounded time. 31 * DAY + 86399.6 is Thursday 1
  // February at 23:59:59.6; with no decimals it becomes Friday 2 February at midnight. 59 * DAY +
  // 86399.25 rounds down and stays on 29 February.
  const kelTest::PrintedTime cases[] = {
    {1970, 0.0, 0, 0, "Thu Jan 1 00:00:00 1970"},
    {1970, 0.0, 0, 3, "Thu Jan 1 00:00:00.000 1970"},
    {2024, FEB_2_2024, 1999, 1, "Fri Feb 2 13:05:09.5 2024"},
    {1970, 18367.0, 1970, 0, "Thu Jan 1 05:06:07 1970"},
    {2024, 6 * DAY, 2024, 0, "Sun Jan 7 00:00:00 2024"},
    {2024, 59 * DAY + 86399.25, 2024, 0, "Thu Feb 29 23:59:59 2024"},
    // A rounding that reaches midnight moves the date on: never an hour of 24.
    {2023, 365 * DAY - 0.0004, 2023, 3, "Mon Jan 1 00:00:00.000 2024"},
    {2024, 31 * DAY + 86399.6, 2024, 0, "Fri Feb 2 00:00:00 2024"},
  };
  const WKD_MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, StreamWriterLeavesZeroFill)
{
  std::ostringstream out;
  WKD_MON_MD_HHMMSS_YYYY_Formatter::toStream(out, TimeStamp(2024, Seconds(FEB_2_2024)), 1);
  EXPECT_EQ("Fri Feb 2 13:05:09.5 2024", out.str());
  // The zero fill stays set on the caller's stream, so a caller that pads with another character
  // afterwards has to set its own.
  EXPECT_EQ('0', out.fill());
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, NamesTheWeekDayOfAStamp)
{
  EXPECT_EQ("Thu", WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(TimeStamp(1970, Seconds(0.0))));
  EXPECT_EQ("Mon", WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(TimeStamp(2024, Seconds(0.0))));
  EXPECT_EQ("Sun", WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(TimeStamp(2024, Seconds(6 * DAY + 5.0))));
  EXPECT_EQ("Fri", WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(TimeStamp(2024, Seconds(FEB_2_2024))));
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, NumbersWholeWeekDayNamesFromMonday)
{
  // The whole text must match, whatever its case: "Thr" and "Thu" both give 3, while "Thurs" and
  // "Mon " with its trailing blank give -1. Nothing is trimmed or matched by prefix.
  const struct
  {
    const char* text;
    int day;
  } cases[] = {
    {"mon", 0}, {"Tue", 1}, {"WED", 2}, {"thr", 3}, {"Thu", 3}, {"THR", 3}, {"fri", 4}, {"Sat", 5}, {"SUN", 6},
    {"Thurs", -1}, {"Thursday", -1}, {"", -1}, {"Mo", -1}, {"Mon ", -1}, {"Tuesday", -1}, {"xyz", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.day, WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayStringToInt(c.text)) << "'" << c.text << "'";
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, ReadsTextsWithoutComparingTheWeekDay)
{
  // The reference year 1999 differs from the years expected, which shows that the text's year
  // wins. The week day must be a known name but is not checked against the date: "Mon Feb 2" of
  // 2024 reads the same as "Fri Feb 2".
  const kelTest::ReadTime cases[] = {
    {"Fri Feb 2 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"Mon Feb 2 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"fri FEB 2 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"\"Fri Feb 2 13:05:09.5 2024\"", 1999, 2024, FEB_2_2024},
    {"'Fri Feb 2 13:05:09.5 2024'", 1999, 2024, FEB_2_2024},
    {"  Fri  Feb 2   13:05:09.5 2024 \t\r\n", 1999, 2024, FEB_2_2024},
    {"Thr Feb 02 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"Fri Feb 2 13:5:9.5 2024", 1999, 2024, FEB_2_2024},
    {"Thu Feb 29 00:00:00 2024", 1999, 2024, 59 * DAY},
    {"Sun Dec 31 23:59:59.999 2023", 1999, 2023, 365 * DAY - 0.001},
  };
  const WKD_MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, RefusesMalformedTextsWithTheCurrentYear)
{
  // The text's own year decides on leap days, so 29 February 2023 is refused although the
  // reference year 2024 has one. The twenty-digit day exceeds a 64-bit integer and must be
  // refused, not wrapped into a valid day.
  const kelTest::RefusedTime cases[] = {
    {"", 2024}, {"   ", 2024}, {"\"\"", 2024},
    {"Fri\tFeb 2 13:05:09 2024", 2024},       // a tab does not separate
    {"Fri Feb 2 13:05:09", 2024},             // missing year
    {"Fri Feb 2 13:05:09 2024 x", 2024},      // extra field
    {"Feb 2 13:05:09 2024", 2024},            // missing week day
    {"Fri Feb +2 13:05:09 2024", 2024},
    {"Fri Feb -2 13:05:09 2024", 2024},
    {"Fri Feb 0 13:05:09 2024", 2024},
    {"Fri Feb 30 13:05:09 2024", 2024},
    {"Wed Feb 29 00:00:00 2023", 2024},
    {"Fri Feb 2x 13:05:09 2024", 2024},
    {"Fri Feb 99999999999999999999 13:05:09 2024", 2024},
    {"Fri Feb 2 13:05:09 1899", 2024},
    {"Fri Feb 2 13:05:09 10000", 2024},
    {"Fri Feb 2 13:05:09 +2024", 2024},
    {"Fri Feb 2 13:05:09 2024.0", 2024},
    {"Fri Feb 2 24:00:00 2024", 2024},
    {"Fri Feb 2 13:60:00 2024", 2024},
    {"Fri Feb 2 13:05:60 2024", 2024},
    {"Fri Feb 2 13:05 2024", 2024},
    {"Fri Feb 2 13:05:09: 2024", 2024},
    {"Fri Feb 2 +1:05:09 2024", 2024},
    {"Fri Feb 2 13:05:.5 2024", 2024},
    {"Fri Feb 2 13:05:1e400 2024", 2024},
    {"Fri Feb 2 13:05:nan 2024", 2024},
    {"Fri February 2 13:05:09 2024", 2024},
    {"Friday Feb 2 13:05:09 2024", 2024},
    {"Fri Fev 2 13:05:09 2024", 2024},
    {"\"Fri Feb 2 13:05:09 2024", 2024},      // unbalanced quote
    {" \"Fri Feb 2 13:05:09 2024\"", 2024},   // blanks outside the quotes keep them
  };
  // The pinned year 2023 differs from the reference year 2024 of the cases, so the expected stamp
  // can only come from the current year.
  const kelTest::ScopedSystemTime now;  // 14 November 2023
  const WKD_MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, TimeStamp(2023, kelCore::ZERO_SECONDS));
}

TEST(WKD_MON_MD_HHMMSS_YYYY_FormatterTest, IgnoresTheProcessLocale)
{
  std::locale german;
  try
  {
    german = std::locale("de_DE.UTF-8");
  }
  catch (const std::runtime_error&)
  {
    GTEST_SKIP() << "no comma-decimal locale installed";
  }
  const std::locale previous = std::locale::global(german);  // sets the C locale as well

  const WKD_MON_MD_HHMMSS_YYYY_Formatter formatter;
  const std::string printed = formatter.toString(TimeStamp(2024, Seconds(FEB_2_2024)), 0, 1);
  TimeStamp stamp;
  const int result = formatter.fromString("Fri Feb 2 13:05:09.5 2024", stamp, 0);

  // The global locale is shared by the whole process, so it is put back before the checks and
  // later tests do not inherit it. A decimal comma in effect above would have printed "09,5" or
  // stopped the read at the point.
  std::locale::global(previous);
  EXPECT_EQ("Fri Feb 2 13:05:09.5 2024", printed);
  EXPECT_EQ(0, result);
  EXPECT_EQ(TimeStamp(2024, Seconds(FEB_2_2024)), stamp);
}

}
