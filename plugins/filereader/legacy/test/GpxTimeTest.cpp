/*
 * Checks the reading of GPX time texts and the calendar sums behind it. processTime_ returns the
 * UTC seconds since the start of a year and hands that year back through its pointer, so the two
 * results only make sense together. A zone offset can move both into a neighbouring year, while a
 * day or clock field out of range changes only the seconds. A text that cannot be read gives NaN.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/filereader/legacy/GpxTime.h"

TEST(GpxTimeTest, TimeTexts)
{
  // Counted from 0 at 1 January: 31 days of January, 28 of February and 3 of March. In a leap year
  // 1 March is already day 60.
  const double march4 = 62 * 86400.0;
  // A month outside 1 to 12 gives the full length of the year and the day is ignored, so month 13
  // or 0 with day 20 both yield 365 days. A repeated dash is skipped. Without an offset the year
  // stays as written even where the seconds fall outside it, as with day 0 of January at -86400.
  const struct
  {
    const char* text;
    double seconds;
    int year;
  } cases[] = {
    {"2015-03-04T12:34:56Z", march4 + 12 * 3600 + 34 * 60 + 56, 2015},
    {"2015-3-4T1:2:3Z", march4 + 3600 + 2 * 60 + 3, 2015},
    {"2015--03-04T12:34:56Z", march4 + 12 * 3600 + 34 * 60 + 56, 2015},
    {"2015-01-01T00:00:00Z", 0.0, 2015},
    {"2015-12-31T23:59:59Z", 31535999.0, 2015},
    {"2016-03-01T00:00:00Z", 60 * 86400.0, 2016},
    {"2000-03-01T00:00:00Z", 60 * 86400.0, 2000},
    {"2100-03-01T00:00:00Z", 59 * 86400.0, 2100},
    {"2015-13-20T00:00:00Z", 365 * 86400.0, 2015},
    {"2015-00-20T00:00:00Z", 365 * 86400.0, 2015},
    {"\n  2015-03-04T12:34:56Z\n", march4 + 12 * 3600 + 34 * 60 + 56, 2015},
    {"2015-01-00T00:00:00Z", -86400.0, 2015},
    {"2015-01-40T00:00:00Z", 39 * 86400.0, 2015},
    // Day 0 of a later month is the last day of the month before; each clock field carries unchecked.
    {"2015-03-00T00:00:00Z", march4 - 4 * 86400.0, 2015},
    {"2015-03-04T00:00:60Z", march4 + 60, 2015},
    {"2015-03-04T00:60:00Z", march4 + 3600, 2015},
    {"2015-03-04T24:00:00Z", march4 + 86400, 2015},
    {"2015-12-32T00:00:00Z", 365 * 86400.0, 2015},
  };
  for (const auto& c : cases)
  {
    // No case expects -7, so a year that was not written would show.
    int year = -7;
    EXPECT_EQ(c.seconds, processTime_(c.text, &year)) << c.text;
    EXPECT_EQ(c.year, year) << c.text;
  }
  // A caller that does not need the year may pass null.
  EXPECT_EQ(march4, processTime_("2015-03-04T00:00:00Z", nullptr));
}

TEST(GpxTimeTest, FractionsAndZonesGiveUtcSeconds)
{
  const double march4 = 62 * 86400.0;
  // The common time of most cases, 5356800 + 45296 = 5402096 s.
  const double clock = march4 + 12 * 3600 + 34 * 60 + 56;
  // The length of 2015, and also of 2014, from which a time shifted back over New Year is counted.
  const double year2015 = 365 * 86400.0;
  // The offset is subtracted to reach UTC, so +01:00 takes off 3600 s and -05:30 adds 19800 s.
  // Crossing New Year restarts the count: 2016-12-31 23:30 at -01:00 is 1800 s into 2017, whereas
  // at -00:29 it is 23:59 and stays in 2016. A text without a zone is read as UTC, and a point
  // without digits after it adds nothing.
  const struct
  {
    const char* text;
    double seconds;
    int year;
  } cases[] = {
    {"2015-03-04T12:34:56.7Z", clock + 0.7, 2015},
    {"2015-03-04T12:34:56.79Z", clock + 0.79, 2015},
    {"2015-03-04T12:34:56.789Z", clock + 0.789, 2015},
    {"2015-03-04T12:34:56.0625Z", clock + 0.0625, 2015},
    {"2015-03-04T12:34:56.99999Z", clock + 0.99999, 2015},
    {"2015-03-04T12:34:56.000001Z", clock + 0.000001, 2015},
    {"2015-03-04T12:34:56.1234567Z", clock + 0.1234567, 2015},
    {"2015-03-04T12:34:56.Z", clock, 2015},
    {"2015-03-04T12:34:56Z", clock, 2015},
    {"2015-03-04T12:34:56+00:00", clock, 2015},
    {"2015-03-04T12:34:56+01:00", clock - 3600, 2015},
    {"2015-03-04T12:34:56.994+01:00", clock - 3600 + 0.994, 2015},
    {"2015-03-04T12:34:56-05:30", clock + 5 * 3600 + 30 * 60, 2015},
    {"2015-03-04T12:34:56-05:30\n", clock + 5 * 3600 + 30 * 60, 2015},
    // An offset that moves the time into the day before, the day after, and the year before or after.
    {"2015-03-04T00:30:00+01:00", march4 - 1800, 2015},
    {"2015-03-04T23:30:00-01:00", march4 + 86400 + 1800, 2015},
    {"2015-01-01T00:30:00+01:00", year2015 - 1800, 2014},
    {"2016-01-01T00:30:00.5+01:00", year2015 - 1799.5, 2015},
    {"2016-12-31T23:30:00-01:00", 1800, 2017},
    {"2015-12-31T23:30:00-01:00", 1800, 2016},
    {"2016-12-31T23:30:00-00:29", 366 * 86400.0 - 60, 2016},
    // The year before is counted by the Gregorian rule on the full year: 1600 has 366 days, the year before 0
    // has 365.
    {"1601-01-01T00:30:00+01:00", 366 * 86400.0 - 1800, 1600},
    {"0000-01-01T00:30:00+01:00", 365 * 86400.0 - 1800, -1},
    // The zone's other forms, the lower-case letters, and the blank some programs write for the "T".
    {"2015-03-04T12:34:56+0100", clock - 3600, 2015},
    {"2015-03-04T12:34:56-0530", clock + 5 * 3600 + 30 * 60, 2015},
    {"2015-03-04T12:34:56+01", clock - 3600, 2015},
    {"2015-03-04T12:34:56.5-23", clock + 23 * 3600 + 0.5, 2015},
    {"2015-03-04T12:34:56+23:59", clock - 23 * 3600 - 59 * 60, 2015},
    {"2015-03-04t12:34:56z", clock, 2015},
    {"2015-03-04 12:34:56Z", clock, 2015},
    {" 2015-03-04 12:34:56.25+01:00 ", clock - 3600 + 0.25, 2015},
    {"2015-03-04T12:34:56", clock, 2015},
    // The names of UTC, after a blank or right after the seconds, in either case.
    {"2015-03-04T12:34:56 UTC", clock, 2015},
    {"2015-03-04T12:34:56.25UTC", clock + 0.25, 2015},
    {"2015-03-04 12:34:56 GMT", clock, 2015},
    {"2015-03-04T12:34:56 gmt\n", clock, 2015},
    {"2015-03-04T12:34:56 utc", clock, 2015},
    {"2015-03-04T12:34 UTC", clock - 56, 2015},
  };
  for (const auto& c : cases)
  {
    int year = -7;
    // Decimal fractions such as 0.7 have no exact binary form, so the sums may differ in the last
    // bits.
    EXPECT_DOUBLE_EQ(c.seconds, processTime_(c.text, &year)) << c.text;
    EXPECT_EQ(c.year, year) << c.text;
  }
}

TEST(GpxTimeTest, ADateWithoutPartOfItsClockReadsTheMissingFieldsAsZero)
{
  // The clock may stop after the date, the "T" or any field, and a blank may stand before the
  // zone.
  const struct
  {
    const char* text;
    double seconds;
    int year;
  } cases[] = {
    {"2015-03-04", 62 * 86400.0, 2015},
    {"2015-03-04T", 62 * 86400.0, 2015},
    {"2015-03-04T12", 62 * 86400.0 + 12 * 3600, 2015},
    {"2015-03-04T12:34 Z", 62 * 86400.0 + 12 * 3600 + 34 * 60, 2015},
  };
  for (const auto& c : cases)
  {
    int year = -7;
    EXPECT_EQ(c.seconds, processTime_(c.text, &year)) << c.text;
    EXPECT_EQ(c.year, year) << c.text;
  }
}

TEST(GpxTimeTest, CalendarSums)
{
  // The three rules in turn: 2016 divides by 4, 2000 by 400, while 2100 divides by 100 but not by
  // 400.
  EXPECT_TRUE(isLeapYear_(2016));
  EXPECT_TRUE(isLeapYear_(2000));
  EXPECT_FALSE(isLeapYear_(2100));
  EXPECT_FALSE(isLeapYear_(2015));
  // Months count from 0 in these functions, so index 1 is February.
  const int days2015[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 0; month < 12; ++month)
    EXPECT_EQ(days2015[month], getDaysInMonth_(month, 2015)) << month;
  EXPECT_EQ(29, getDaysInMonth_(1, 2016));
  // A month outside 0 to 11 gives 30 days, whatever the year.
  EXPECT_EQ(30, getDaysInMonth_(12, 2016));
  EXPECT_EQ(30, getDaysInMonth_(-1, 2016));
  // The month counts from 0 and the day from 1, and the result counts from 0. For 1 March 2015
  // that is 31 + 28 + 0 = 59.
  EXPECT_EQ(0, getYearDay_(0, 1, 2015));
  EXPECT_EQ(59, getYearDay_(2, 1, 2015));
  EXPECT_EQ(60, getYearDay_(2, 1, 2016));
  // A month out of range on either side gives the number of days in the year and disregards the
  // day, which matches the 365 days expected above for month 13.
  EXPECT_EQ(366, getYearDay_(12, 5, 2016));
  EXPECT_EQ(365, getYearDay_(-3, 5, 2015));
}

TEST(GpxTimeTest, YearOffsets)
{
  // The seconds from the start of the first year to the start of the second, here the lengths of
  // 2015 and 2016. A second year that is not later gives 0, not a negative offset.
  EXPECT_EQ((365 + 366) * 86400.0, yearOffset(2015, 2017));
  EXPECT_EQ(0.0, yearOffset(2017, 2015));
  EXPECT_EQ(0.0, yearOffset(2015, 2015));
}

TEST(GpxTimeTest, ATextOfNoFormReadTellsNoTime)
{
  // An offset needs two digits for the hour, up to 23, and two for the minute, up to 59, if there
  // is one. The year is still reported for a text that is refused: it is the number the text
  // starts with, so "12:34:56Z" gives 12, and 0 where there is none.
  const struct
  {
    const char* text;
    int year;
  } cases[] = {
    // Zones of no form read, a zone's name among them.
    {"2015-03-04T12:34:56+1", 2015}, {"2015-03-04T12:34:56+24:00", 2015}, {"2015-03-04T12:34:56-01:60", 2015},
    {"2015-03-04T12:34:56+ab:cd", 2015}, {"2015-03-04T12:34:56+01:0", 2015}, {"2015-03-04T12:34:56+010", 2015},
    {"2015-03-04T12:34:56+0100x", 2015}, {"2015-03-04T12:34:56+01:00:00", 2015}, {"2015-03-04T12:34:56Zulu", 2015},
    {"2015-03-04T12:34:56+", 2015}, {"2015-03-04T12:34:56+2400", 2015}, {"2015-03-04T01:05:50 CET", 2015},
    {"2015-03-04 01:05:50CEST", 2015}, {"2015-03-04T12:34:56 UT", 2015}, {"2015-03-04T12:34:56 UTC+01:00", 2015},
    {"2015-03-04T12:34:56 GMT1", 2015}, {"2015-03-04T12:34:56 ZUTC", 2015}, {"2015-03-04T12:34:56 UTCZ", 2015},
    // No date, or a date not of three fields of digits.
    {"", 0}, {" \n ", 0}, {"12:34:56Z", 12}, {"T12:34:56Z", 0}, {"2015-03T12:34:56Z", 2015},
    {"2015-03-04-05T12:34:56Z", 2015}, {"2015-03-4x T12:34:56Z", 2015}, {"2015-03-04Z", 2015},
    // A clock of more than three fields, or a field that is not digits.
    {"2015-03-04T12:34:56:07Z", 2015}, {"2015-03-04T12:3a:56Z", 2015}, {"2015-03-04T12:34:56.5.5Z", 2015},
    {"2015-03-04T12:34:56.x", 2015}, {"2015-03-04T12:34:.5Z", 2015},
  };
  for (const auto& c : cases)
  {
    int year = -7;
    // NaN is unequal to everything, itself included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(processTime_(c.text, &year))) << c.text;
    EXPECT_EQ(c.year, year) << c.text;
  }
  // The counterpart to the refused "+1" and "+24:00": two digits within range are enough.
  EXPECT_FALSE(std::isnan(processTime_("2015-03-04T12:34:56+23", nullptr)));
}
