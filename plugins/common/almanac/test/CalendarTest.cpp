/*
 * Checks the conversions between Julian dates, day numbers, Gregorian dates, date text and
 * fractional years. Tables pair inputs with expected values and statuses, where 0 means success.
 * Outputs are often preloaded with a value the call must replace, so one that returns the right
 * status but writes nothing still fails. Refused input must leave zeros, or blanks in the date
 * text.
 */
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include "plugins/common/almanac/Calendar.h"

namespace
{

// The filler makes the check of text[17] meaningful: a terminator can stand there only if
// dt_string wrote it. The buffer holds 17 characters, as in "2000 Jan 01 12:00", plus that
// terminator.
std::string dateText(double julianDate, short expectedStatus = 0)
{
  char text[18];
  std::fill(text, text + sizeof text, 'x');
  EXPECT_EQ(expectedStatus, SLAC::dt_string(julianDate, text));
  EXPECT_EQ('\0', text[17]);
  return text;
}

}

TEST(CalendarTest, FormatsDateTimeToTheNearestMinute)
{
  // Julian days begin at noon, so a fraction of .5 is midnight. In the last row .49 is 0.99 of a
  // day after midnight, 23:45:36, which rounds to 23:46; the longer year then pushes the final 6
  // out of the 17 characters.
  const struct
  {
    double julianDate;
    const char* text;
  } cases[] = {
    {2451545.0, "2000 Jan 01 12:00"},
    {2451544.5, "2000 Jan 01 00:00"},
    {2451545.99999, "2000 Jan 02 12:00"},  // 11:59:59 rounds into the next hour
    {2451545.49999, "2000 Jan 02 00:00"},  // 23:59:59 rounds into the next day
    {2299160.5, "1582 Oct 15 00:00"},
    {2469807.5, "2050 Jan 01 00:00"},
    {13689325.49, "32767 Dec 31 23:4"},  // the last date a 16-bit year holds; the five-digit year pushes the text
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, dateText(c.julianDate)) << c.julianDate;
}

TEST(CalendarTest, DateTextOfAnInvalidJulianDateIsBlank)
{
  // The lower limit differs between functions: 0.99 has no date text, while jd2fyr accepts 0.5.
  EXPECT_EQ(std::string(17, ' '), dateText(0.99, 1));
  EXPECT_EQ(std::string(17, ' '), dateText(-5.0, 1));
  // Neither a value that is not a number nor a date whose year a 16-bit year cannot hold has a text.
  EXPECT_EQ(std::string(17, ' '), dateText(std::numeric_limits<double>::quiet_NaN(), 1));
  EXPECT_EQ(std::string(17, ' '), dateText(std::numeric_limits<double>::infinity(), 1));
  EXPECT_EQ(std::string(17, ' '), dateText(1e300, 1));
  EXPECT_EQ(std::string(17, ' '), dateText(13689325.5, 1));      // 32768 Jan 01 00:00
  // This is 0.864 seconds before midnight, so the year limit must hold for the rounded date, not
  // just for the input.
  EXPECT_EQ(std::string(17, ' '), dateText(13689325.49999, 1));  // rounds to 32768 Jan 01 00:00
}

TEST(CalendarTest, ConvertsBetweenDatesAndDayNumbers)
{
  // A day number is the Julian date at noon of that day: 1582 Oct 15 starts at 2299160.5 and has
  // number 2299161. The Gregorian rule also runs backwards before 1582, which gives year 1 Jan 1
  // the number 1721426.
  const struct
  {
    short year, month, day;
    long dayNumber;
  } cases[] = {
    {2000, 1, 1, 2451545}, {1582, 10, 15, 2299161}, {1970, 1, 1, 2440588}, {2000, 2, 29, 2451604},
    {1900, 3, 1, 2415080}, {1, 1, 1, 1721426}, {32767, 12, 31, 13689325},
  };
  for (const auto& c : cases)
  {
    long dayNumber = -1;
    EXPECT_EQ(0, SLAC::juldat(c.year, c.month, c.day, dayNumber));
    EXPECT_EQ(c.dayNumber, dayNumber) << c.year << "-" << c.month << "-" << c.day;
    if (c.dayNumber <= 0)
      continue;
    short year = 0, month = 0, day = 0;
    EXPECT_EQ(0, SLAC::caldat(c.dayNumber, year, month, day));
    EXPECT_EQ(c.year, year);
    EXPECT_EQ(c.month, month);
    EXPECT_EQ(c.day, day);
  }
}

TEST(CalendarTest, RejectsDayNumbersAndDatesOutsideTheCalendar)
{
  short year = 9, month = 9, day = 9;
  // Day number 0, and the day after 32767 Dec 31, which a 16-bit year cannot hold.
  for (const long dayNumber : {0L, 13689326L})
  {
    // Reset on each pass, or the zeros left by the first refusal would satisfy the checks of the
    // second.
    year = month = day = 9;
    EXPECT_EQ(1, SLAC::caldat(dayNumber, year, month, day)) << dayNumber;
    EXPECT_EQ(0, year) << dayNumber;
    EXPECT_EQ(0, month) << dayNumber;
    EXPECT_EQ(0, day) << dayNumber;
  }

  // Status 2 reports the month and 3 the day, which depends on month and leap year: 1900 Feb 29
  // fails, 2000 Feb 29 passes. Status 1 covers -4713 Jan 1, which lies before day number 1 (-4713
  // Nov 25).
  const struct
  {
    short year, month, day, status;
  } cases[] = {
    {1900, 2, 29, 3}, {2000, 2, 29, 0}, {-4713, 1, 1, 1}, {2000, 13, 1, 2}, {2000, 0, 1, 2},
    {2000, 4, 31, 3}, {2000, 4, 0, 3}, {2001, 12, 31, 0},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.status, SLAC::is_real_date(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
    long dayNumber = 7;
    EXPECT_EQ(c.status, SLAC::juldat(c.year, c.month, c.day, dayNumber));
    if (c.status != 0)
    {
      EXPECT_EQ(0, dayNumber);
    }
  }
}

TEST(CalendarTest, LeapYearsFollowTheGregorianRule)
{
  // Negative years follow the same divisibility rule: -4 and -400 are leap years, -100 is not.
  const struct
  {
    short year, leap;
  } cases[] = {{2000, 1}, {1900, 0}, {2004, 1}, {2001, 0}, {2100, 0}, {2400, 1}, {-4, 1}, {-100, 0}, {-400, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.leap, SLAC::is_leap_year(c.year)) << c.year;
}

TEST(CalendarTest, BreaksJulianDatesIntoDateAndTime)
{
  short year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // The fraction .25 is six hours after noon, hence 18:00 on the same date.
  EXPECT_EQ(0, SLAC::jd2cd(2451545.25, year, month, day, hour, minute));
  EXPECT_EQ(2000, year);
  EXPECT_EQ(1, month);
  EXPECT_EQ(1, day);
  EXPECT_EQ(18, hour);
  EXPECT_EQ(0, minute);

  // The outputs still hold 2000 Jan 1 18:00 from the call above, so this also shows that a refusal
  // clears them.
  EXPECT_EQ(1, SLAC::jd2cd(0.5, year, month, day, hour, minute));
  EXPECT_EQ(0, year + month + day + hour + minute);
}

TEST(CalendarTest, BuildsJulianDatesFromDateAndTime)
{
  double julianDate = -1.0;
  EXPECT_EQ(0, SLAC::cd2jd(2000, 1, 1, 12, 0, 0.0, julianDate));
  EXPECT_DOUBLE_EQ(2451545.0, julianDate);
  EXPECT_EQ(0, SLAC::cd2jd(2000, 1, 1, 18, 30, 30.0, julianDate));
  EXPECT_NEAR(2451545.0 + (6.5 + 0.5 / 60.0) / 24.0, julianDate, 1e-9);

  // Hour, minute and second have the statuses 4, 5 and 6, and their upper limits are exclusive:
  // second 60.0 is refused. A bad date keeps its own status, here 3 for February 30.
  const struct
  {
    short year, month, day, hour, minute;
    double second;
    short status;
  } failures[] = {
    {2000, 1, 1, -1, 0, 0.0, 4}, {2000, 1, 1, 24, 0, 0.0, 4}, {2000, 1, 1, 0, 60, 0.0, 5},
    {2000, 1, 1, 0, -1, 0.0, 5}, {2000, 1, 1, 0, 0, 60.0, 6}, {2000, 1, 1, 0, 0, -0.1, 6},
    {2000, 2, 30, 0, 0, 0.0, 3},
  };
  for (const auto& c : failures)
  {
    julianDate = 5.0;
    EXPECT_EQ(c.status, SLAC::cd2jd(c.year, c.month, c.day, c.hour, c.minute, c.second, julianDate));
    EXPECT_EQ(0.0, julianDate);
  }
}

TEST(CalendarTest, GivesTheFractionalYear)
{
  double year = -1.0;
  EXPECT_EQ(0, SLAC::jd2fyr(2451544.5, year));
  EXPECT_DOUBLE_EQ(2000.0, year);
  EXPECT_EQ(0, SLAC::jd2fyr(2451545.0, year));
  EXPECT_DOUBLE_EQ(2000.0 + 0.5 / 366.0, year);
  EXPECT_EQ(0, SLAC::jd2fyr(2451910.5, year));  // 2001-01-01 0h
  EXPECT_DOUBLE_EQ(2001.0, year);
  // January's 31 days and 28 of February have passed, 59 in all, plus a quarter day, divided by
  // the 366 days of a leap year.
  EXPECT_EQ(0, SLAC::jd2fyr(2451603.5 + 0.25, year));  // 2000-02-29 6h
  EXPECT_DOUBLE_EQ(2000.0 + (59.0 + 0.25) / 366.0, year);

  EXPECT_EQ(1, SLAC::jd2fyr(0.0, year));
  EXPECT_EQ(0.0, year);
  // The last day a 16-bit year holds has a fractional year; the next day, a value that is no number, none.
  EXPECT_EQ(0, SLAC::jd2fyr(13689325.25, year));  // 32767 Dec 31 18h
  EXPECT_DOUBLE_EQ(32767.0 + (364.0 + 0.75) / 365.0, year);
  for (const double julianDate : {13689325.5, std::numeric_limits<double>::quiet_NaN(), 1e300})
  {
    year = -1.0;
    EXPECT_EQ(1, SLAC::jd2fyr(julianDate, year)) << julianDate;
    EXPECT_EQ(0.0, year) << julianDate;
  }
}

TEST(CalendarTest, RefusesTheFractionalYearOfDayNumberZero)
{
  // Dates from 0.5 on lie on day number 1 (-4713 Nov 25); below it on day 0, which has no date.
  double year = -1.0;
  EXPECT_EQ(0, SLAC::jd2fyr(0.5, year));
  // The 304 days through October and 24 of November precede Nov 25 in this 365-day year.
  EXPECT_DOUBLE_EQ(-4713.0 + (304.0 + 24.0) / 365.0, year);
  year = -1.0;
  EXPECT_EQ(1, SLAC::jd2fyr(0.25, year));
  EXPECT_EQ(0.0, year);
}
