/*
 * Checks DDD_HHMMSS_YYYY_Formatter, whose text carries its own year after the day and the time.
 * The reference year in the cases therefore must not change what is printed or read, which is why
 * many rows pass a different one. Rows go through the shared print, read and refuse helpers, and a
 * refused text must leave MIN_TIME_STAMP.
 */
#include <gtest/gtest.h>

#include "core/time/DDD_HHMMSS_YYYY_Formatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::Deprecated::DDD_HHMMSS_YYYY_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(DDD_HHMMSS_YYYY_FormatterTest, PrintsDayTimeAndYear)
{
  // The two 1970 rows differ only in the reference year and expect the same text. In the 2023 row,
  // 0.0004 seconds before the year's end rounds up at three decimals, so both the day and the
  // printed year move on to 2024.
  const kelTest::PrintedTime cases[] = {
    {2024, FEB_2_2024, 1999, 1, "033 13:05:09.5 2024"},
    {1970, 18367.0, 1970, 0, "001 5:06:07 1970"},
    {1970, 18367.0, 1971, 0, "001 5:06:07 1970"},
    {2023, 365 * DAY - 0.0004, 2023, 3, "001 0:00:00.000 2024"},
    {2024, 99 * DAY + 36000.0, 2024, 0, "100 10:00:00 2024"},
  };
  const DDD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(DDD_HHMMSS_YYYY_FormatterTest, ReadsDayTimeAndYear)
{
  // The day may come without leading zeros, and day 366 is accepted because the year in the text,
  // 2024, is a leap year; the reference year 1999 is not.
  const kelTest::ReadTime cases[] = {
    {"033 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"33 13:05:09.5 2024", 1999, 2024, FEB_2_2024},
    {"366 00:00:00 2024", 1999, 2024, 365 * DAY},
  };
  const DDD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(DDD_HHMMSS_YYYY_FormatterTest, RefusesMalformedTextsWithTheMinimumStamp)
{
  // 4294967329 is 2^32 + 33, so a day number cut down to 32 bits would pass for day 33. The year
  // must lie after 1900, have no sign and stay below 10000.
  const kelTest::RefusedTime cases[] = {
    {"", 2024},
    {"001 00:00:00 1900", 2024},
    {"366 00:00:00 2023", 2024},
    {"367 00:00:00 2024", 2024},
    {"0 00:00:00 2024", 2024},
    {"033 13:05:09", 2024},
    {"033 2024 13:05:09", 2024},
    {"033 24:00:00 2024", 2024},
    {"033 13:60:00 2024", 2024},
    {"033 13:05:60 2024", 2024},
    {"033 13:05:09 +2024", 2024},
    {"033 13:05:09 10000", 2024},
    {"4294967329 13:05:09 2024", 2024},
  };
  const DDD_HHMMSS_YYYY_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

}
