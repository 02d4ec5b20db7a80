/*
 * Checks MON_MD_HHMMSS_YYYY_Formatter, whose text starts with the month name and ends with the
 * year, the time standing between them. As the text is complete, the reference year must not
 * matter to printing or reading. A refused text leaves the start of the clock's current year and
 * not the minimum stamp.
 */
#include <gtest/gtest.h>

#include "testing/ScopedSystemTime.h"
#include "core/time/test/TimeFormatterCases.h"
#include "core/time/MON_MD_HHMMSS_YYYY_Formatter.h"
#include "core/time/TimeStamp.h"

using kelCore::TimeStamp;
using kelCore::Deprecated::MON_MD_HHMMSS_YYYY_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(MON_MD_HHMMSS_YYYY_FormatterTest, PrintsMonthDayTimeAndYear)
{
  // With no decimals, 9.5 seconds round up to 10. The last row rounds past the end of 2023, so
  // month, day and year all change.
  const kelTest::PrintedTime cases[] = {
    {2024, FEB_2_2024, 1999, 1, "Feb 2 13:05:09.5 2024"},
    {2024, FEB_2_2024, 1999, 0, "Feb 2 13:05:10 2024"},
    {1970, 18367.0, 1970, 2, "Jan 1 05:06:07.00 1970"},
    {2023, 365 * DAY - 0.0004, 2023, 3, "Jan 1 00:00:00.000 2024"},
  };
  const MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(MON_MD_HHMMSS_YYYY_FormatterTest, ReadsMonthDayTimeAndYear)
{
  // Quotes around the text and blanks inside them, even a tab at the end, are dropped before
  // reading. 2199 has 365 days, so its last second starts at 365 * DAY - 1.
  const kelTest::ReadTime cases[] = {
    {"Feb 2 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"\"  feb 02 13:05:09.5 2024\t\"", 1999, 2024, FEB_2_2024},
    {"Feb 29 00:00:00 2024", 1999, 2024, 59 * DAY},
    {"Dec 31 23:59:59 2199", 1999, 2199, 365 * DAY - 1.0},
  };
  const MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(MON_MD_HHMMSS_YYYY_FormatterTest, RefusesMalformedTextsWithTheCurrentYear)
{
  // The order of the fields is fixed: a weekday in front, the day before the month or the year
  // before the time makes the text fail. 99999999999 does not fit in 32 bits and must be refused
  // rather than cut short.
  const kelTest::RefusedTime cases[] = {
    {"", 2024},
    {"Feb 2 13:05:09.5", 2024},
    {"Fri Feb 2 13:05:09.5 2024", 2024},
    {"2 Feb 13:05:09.5 2024", 2024},
    {"Feb 2 2024 13:05:09.5", 2024},
    {"Feb 29 00:00:00 2023", 2024},
    {"Feb +2 00:00:00 2024", 2024},
    {"Apr 31 00:00:00 2024", 2024},
    {"Feb 2 24:00:00 2024", 2024},
    {"Feb 2 13:60:00 2024", 2024},
    {"Feb 2 13:05:60 2024", 2024},
    {"Feb 0 00:00:00 2024", 2024},
    {"Feb 2 13:05:09 1899", 2024},
    {"Feb 2 13:05:09 10000", 2024},
    {"Feb 2 13:05:09 99999999999", 2024},
  };
  const kelTest::ScopedSystemTime now;  // 14 November 2023
  const MON_MD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, TimeStamp(2023, kelCore::ZERO_SECONDS));
}

}
