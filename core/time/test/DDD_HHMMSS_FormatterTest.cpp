/*
 * Checks that DDD_HHMMSS_Formatter prints and reads a day of the year followed by a time of day.
 * Inside the reference year the text names no year, so the result depends on the year passed along
 * with each case. The tables feed the shared helpers of TimeFormatterCases.h one row at a time,
 * and a refused text must leave MIN_TIME_STAMP.
 */
#include <gtest/gtest.h>

#include "core/time/DDD_HHMMSS_Formatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::Deprecated::DDD_HHMMSS_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(DDD_HHMMSS_FormatterTest, PrintsTheDayTextInTheReferenceYearAndTheOrdinalTextOutside)
{
  // A row holds the stamp's year, its seconds into that year, the reference year, the precision
  // and the text. 18367 is 5 * 3600 + 6 * 60 + 7: it prints as 5:06:07 against 1970, but with the
  // year and a padded hour against 1971.
  const kelTest::PrintedTime cases[] = {
    {1970, 18367.0, 1970, 0, "001 5:06:07"},
    {1970, 18367.0, 1971, 0, "001 1970 05:06:07"},
    {2024, FEB_2_2024, 2024, 1, "033 13:05:09.5"},
    {2024, 365 * DAY + 59.5, 2024, 0, "366 0:01:00"},
    // The year compared is the one the rounding reaches.
    {2024, 86399.9996, 2024, 3, "002 0:00:00.000"},
    {2023, 365 * DAY - 0.0004, 2023, 3, "001 2024 00:00:00.000"},
    {2023, 365 * DAY - 0.0004, 2024, 3, "001 0:00:00.000"},
  };
  const DDD_HHMMSS_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(DDD_HHMMSS_FormatterTest, ReadsADayOfTheReferenceYear)
{
  const DDD_HHMMSS_Formatter formatter;
  // Day numbers start at one, so 033 means 32 whole days since the start of the year.
  kelTest::expectReads(formatter, {"033 13:05:09.5", 2024, 2024, FEB_2_2024});
  kelTest::expectReads(formatter, {"\"1   5:06:07\"", 1970, 1970, 18367.0});
  kelTest::expectReads(formatter, {"365 23:59:59", 2023, 2023, 365 * DAY - 1.0});
  // canConvert checks against 1970, which has no day 366.
  kelTest::expectReads(formatter, {"366 00:00:00", 2024, 2024, 365 * DAY}, false);
}

TEST(DDD_HHMMSS_FormatterTest, RefusesMalformedTextsWithTheMinimumStamp)
{
  // The reference year sets the number of days, so 366 fails for 2023. A sign, a fraction in the
  // day, a trailing year or a tab as separator also makes the text unreadable.
  const kelTest::RefusedTime cases[] = {
    {"", 2024},
    {"366 00:00:00", 2023},
    {"033", 2024},
    {"033 13:05:09 2024", 2024},
    {"000 13:05:09", 2024},
    {"+33 13:05:09", 2024},
    {"-33 13:05:09", 2024},
    {"33.0 13:05:09", 2024},
    {"033 24:00:00", 2024},
    {"033 13:60:00", 2024},
    {"033 13:05:60", 2024},
    {"033 13:05", 2024},
    {"033\t13:05:09", 2024},
  };
  const DDD_HHMMSS_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);

  // Days are counted only in years after 1900; canConvert checks against 1970, where the text is valid.
  kelTest::expectRefuses(formatter, {"033 13:05:09", 1900}, MIN_TIME_STAMP, true);
  kelTest::expectRefuses(formatter, {"033 13:05:09", -5}, MIN_TIME_STAMP, true);
}

}
