/*
 * Checks MD_MON_YYYY_HHMMSS_Formatter, whose text gives the day, month name, year and time in that
 * order. The year is part of the text, so the reference year must have no influence. After a
 * failed read the stamp is the start of the current year, which makes a fixed clock necessary for
 * the refusals.
 */
#include <gtest/gtest.h>

#include "testing/ScopedSystemTime.h"
#include "core/time/test/TimeFormatterCases.h"
#include "core/time/MD_MON_YYYY_HHMMSS_Formatter.h"
#include "core/time/TimeStamp.h"

using kelCore::TimeStamp;
using kelCore::Deprecated::MD_MON_YYYY_HHMMSS_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(MD_MON_YYYY_HHMMSS_FormatterTest, PrintsDayMonthYearAndTime)
{
  // The day is printed without padding, the hour with it. In the last row 365 whole days reach 31
  // December because 2024 is a leap year, and 0.125, halfway between two hundredths, goes up to
  // .13.
  const kelTest::PrintedTime cases[] = {
    {2024, FEB_2_2024, 1999, 1, "2 Feb 2024 13:05:09.5"},
    {1970, 18367.0, 1970, 0, "1 Jan 1970 05:06:07"},
    {2023, 365 * DAY - 0.0004, 2023, 3, "1 Jan 2024 00:00:00.000"},
    {2024, 365 * DAY + 0.125, 2024, 2, "31 Dec 2024 00:00:00.13"},
  };
  const MD_MON_YYYY_HHMMSS_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(MD_MON_YYYY_HHMMSS_FormatterTest, ReadsDayMonthYearAndTime)
{
  // The month name may be in capitals, the day may have a leading zero and several spaces may
  // separate the fields.
  const kelTest::ReadTime cases[] = {
    {"2 Feb 2024 13:05:09.5", 1999, 2024, FEB_2_2024},
    {"02 FEB 2024   13:05:09.5", 1999, 2024, FEB_2_2024},
    {"29 Feb 2024 00:00:00", 1999, 2024, 59 * DAY},
    {"31 Dec 2024 00:00:00", 1999, 2024, 365 * DAY},
  };
  const MD_MON_YYYY_HHMMSS_Formatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(MD_MON_YYYY_HHMMSS_FormatterTest, RefusesMalformedTextsWithTheCurrentYear)
{
  // Fields are checked against the calendar and the clock, so 29 February fails in 2023 and hour
  // 24 fails on any date. The reference year 2024 differs from the fixed clock's 2023, which shows
  // that the fallback follows the clock.
  const kelTest::RefusedTime cases[] = {
    {"", 2024},
    {"2 Feb 2024", 2024},
    {"2 Feb 2024 13:05:09.5 x", 2024},
    {"Feb 2 2024 13:05:09.5", 2024},
    {"29 Feb 2023 00:00:00", 2024},
    {"0 Feb 2024 00:00:00", 2024},
    {"+2 Feb 2024 00:00:00", 2024},
    {"2 Feb 1899 00:00:00", 2024},
    {"2 Feb +2024 00:00:00", 2024},
    {"2 Feb 2024 24:00:00", 2024},
    {"2 Feb 2024 13:60:00", 2024},
    {"2 Feb 2024 13:05:60", 2024},
    {"2 Feb 2024 -1:00:00", 2024},
    {"2 Feb\t2024 13:05:09", 2024},
  };
  const kelTest::ScopedSystemTime now;  // 14 November 2023
  const MD_MON_YYYY_HHMMSS_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, TimeStamp(2023, kelCore::ZERO_SECONDS));
}

}
