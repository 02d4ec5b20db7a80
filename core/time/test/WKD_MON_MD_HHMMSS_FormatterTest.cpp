/*
 * Checks a formatter whose text leaves out the year when it equals the reference year, and which
 * reads a text as a date of the reference year. Tables of cases run through shared print, read and
 * refuse helpers. A refused text yields the start of the current year, so those tests pin the
 * system time first.
 */
#include <gtest/gtest.h>

#include "testing/ScopedSystemTime.h"
#include "core/time/test/TimeFormatterCases.h"
#include "testing/NotifyCapture.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelCore::Deprecated::WKD_MON_MD_HHMMSS_Formatter;

namespace
{

using kelTest::DAY;
using kelTest::FEB_2_2024;

TEST(WKD_MON_MD_HHMMSS_FormatterTest, PrintsTheYearOnlyOutsideTheReferenceYear)
{
  // Each row gives the stamp's year and seconds, the reference year, the precision and the text.
  // For example, 18367 s is 5 * 3600 + 6 * 60 + 7, printed as 05:06:07, and the year 1970 is added
  // only against the reference year 1971.
  const kelTest::PrintedTime cases[] = {
    {1970, 18367.0, 1970, 0, "Thu Jan 1 05:06:07"},
    {1970, 18367.0, 1971, 0, "Thu Jan 1 05:06:07 1970"},
    {2024, FEB_2_2024, 2024, 1, "Fri Feb 2 13:05:09.5"},
    {2024, FEB_2_2024, 2023, 1, "Fri Feb 2 13:05:09.5 2024"},
    // The year compared is the one the rounding reaches.
    {2023, 365 * DAY - 0.0004, 2023, 3, "Mon Jan 1 00:00:00.000 2024"},
    {2023, 365 * DAY - 0.0004, 2024, 3, "Mon Jan 1 00:00:00.000"},
  };
  const WKD_MON_MD_HHMMSS_Formatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(WKD_MON_MD_HHMMSS_FormatterTest, ReadsADateOfTheReferenceYear)
{
  const WKD_MON_MD_HHMMSS_Formatter formatter;
  kelTest::expectReads(formatter, {"Fri Feb 2 13:05:09.5", 2024, 2024, FEB_2_2024});
  // Days count from 1, so 3 January begins 2 * DAY into the year and 00:00:01 adds one second.
  kelTest::expectReads(formatter, {"' sat jan 03 00:00:01\t'", 1970, 1970, 2 * DAY + 1.0});
  kelTest::expectReads(formatter, {"Thu Jan 1 00:00:00", 1970, 1970, 0.0});
  // canConvert checks against 1970, which has no 29 February.
  kelTest::expectReads(formatter, {"Thu Feb 29 00:00:00", 2024, 2024, 59 * DAY}, false);
}

TEST(WKD_MON_MD_HHMMSS_FormatterTest, RefusesMalformedTextsWithTheCurrentYear)
{
  const kelTest::RefusedTime cases[] = {
    {"", 2024},
    {"Fri Feb 2 13:05:09.5 2024", 2024},  // extra field
    {"Fri Feb 13:05:09.5", 2024},
    {"Fri  Feb\t2 13:05:09.5", 2024},
    {"Thu Feb 29 00:00:00", 2023},
    {"Fri Feb 2 24:00:00", 2024},
    {"Fri Feb 2 13:60:00", 2024},
    {"Fri Feb 2 13:05:60", 2024},
    {"Fri Feb +2 13:05:09", 2024},
    {"Fri Feb 0 13:05:09", 2024},
    {"Fri Feb 2147483648 13:05:09", 2024},
    {"Xyz Feb 2 13:05:09", 2024},
    {"Fri Xyz 2 13:05:09", 2024},
    {"Fri Feb 2 13:05:09.5.5", 2024},
  };
  const kelTest::ScopedSystemTime now;  // 14 November 2023
  const WKD_MON_MD_HHMMSS_Formatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, TimeStamp(2023, kelCore::ZERO_SECONDS));
}

TEST(WKD_MON_MD_HHMMSS_FormatterTest, RefusesANegativeReferenceYearThroughTheCalendar)
{
  const kelTest::ScopedSystemTime now;
  // The capture must exist before the read, since the calendar reports its refusal during it. The
  // final true expects canConvert to accept the text although fromString refuses it for the year
  // -1.
  const kelTest::NotifyCapture capture;
  const WKD_MON_MD_HHMMSS_Formatter formatter;
  // canConvert checks against 1970, where the text is valid.
  kelTest::expectRefuses(formatter, {"Fri Feb 2 13:05:09", -1}, TimeStamp(2023, kelCore::ZERO_SECONDS), true);
  // The calendar's refusal is not lost: the exception reports itself.
  EXPECT_NE(std::string::npos, capture.text().find("kelCore::daysPerMonth, The given year is not valid."))
    << capture.text();
}

}
