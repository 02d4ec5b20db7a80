/*
 * Checks the calendar functions: the replaceable system clock, leap years and month lengths,
 * conversions between year days, dates and week days, normalisation of out-of-range seconds, and
 * the text and step helpers. Clock tests replace the time source through ScopedSystemTime or
 * setSystemTimeSource, which is state shared by the whole process, so they must put the system
 * clock back. The rest are mostly tables of inputs and results, with failures checked for exact
 * code and message through expectTimeException. Conventions differ between functions, such as
 * months from 0 or from 1 and years since 1900 or in full.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "testing/ScopedSystemTime.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeConstants.h"

namespace
{

using kelTest::DAY;

// Runs the call and checks that it throws a TimeException with this code and message.
void expectTimeException(const std::function<void()>& call, int code, const std::string& message)
{
  // Reaching the line after the call means nothing was thrown, which is recorded as a failure
  // without ending the test. An exception of another type is not caught here and is left to the
  // test framework.
  try
  {
    call();
    ADD_FAILURE() << "no exception for: " << message;
  }
  catch (const kelCore::TimeException& e)
  {
    EXPECT_EQ(code, e.code()) << message;
    EXPECT_EQ(message, e.message());
  }
}

// 2024-06-10 06:13:20.123456 UTC, day of year 161.
constexpr double PINNED_NOW = 1718000000.123456;

TEST(CalendarTest, ReadsTheCurrentTimeThroughTheInjectedSource)
{
  const kelTest::ScopedSystemTime clock(PINNED_NOW);
  EXPECT_EQ(PINNED_NOW, kelCore::getSystemTime());
  EXPECT_EQ(2024, kelCore::currentYear());
  // 161 whole days * 86400 + 22400 seconds of the day = 13932800. Equality is exact, so the
  // fraction is written as whole microseconds times 1e-6; a double near 1.7e9 moves in steps of
  // about 2.4e-7, and subtracting the whole seconds from it would leave a slightly different
  // fraction.
  EXPECT_EQ(13932800 + 123456 * 1e-6, kelCore::systemTimeToSecsBgnYr());
  EXPECT_EQ(22400 + 123456 * 1e-6, kelCore::systemTimeToSecsBgnDay());
  uint32_t seconds = 0;
  uint16_t milliseconds = 0;
  kelCore::systemTimeToSecsBgnYr(seconds, milliseconds);
  EXPECT_EQ(13932800u, seconds);
  // The fraction .123456 is cut to whole milliseconds.
  EXPECT_EQ(123u, milliseconds);
}

TEST(CalendarTest, EmptySourceRestoresTheSystemClock)
{
  // A fixed source goes in first, so that the null source after it has something to undo. If the
  // fixed one stayed, the clock would read 5.0 and fail the lower bound.
  kelCore::setSystemTimeSource([] { return 5.0; });
  kelCore::setSystemTimeSource(nullptr);
  // std::time counts whole seconds, so the finer clock may read almost a second more even at the
  // same moment; the bounds leave room for that and for a short delay.
  const double before = static_cast<double>(std::time(nullptr));
  const double now = kelCore::getSystemTime();
  EXPECT_LE(before - 1.0, now);
  EXPECT_GE(before + 2.0, now);
}

// The coarse clock reads the injected source as the fine one does, exactly; the system's lies behind the fine clock
// read after it, by less than its tick and the moment between the reads, on the same scale.
TEST(CalendarTest, TheCoarseClockLiesBehindTheFineOneByLessThanItsTickAndReadsTheInjectedSource)
{
  {
    // The inner block limits the replaced clock to these two checks, because the rest of the test
    // needs the real one.
    const kelTest::ScopedSystemTime clock(PINNED_NOW);
    EXPECT_EQ(PINNED_NOW, kelCore::getCoarseSystemTime());
    // A replaced source is read directly, so there is no tick to lie behind.
    EXPECT_EQ(0.0, kelCore::coarseSystemTimeResolution());
  }
  const double tick = kelCore::coarseSystemTimeResolution();
  EXPECT_GT(tick, 0.0);
  EXPECT_LT(tick, 0.1);
  // The coarse clock must be read first. In the other order, time passing between the reads could
  // put it ahead of the fine one and break the first bound.
  const double coarse = kelCore::getCoarseSystemTime();
  const double fine = kelCore::getSystemTime();
  // The fine clock counts whole microseconds.
  EXPECT_LE(coarse, fine + 1e-6);
  // The extra second allows for the test being paused between the two reads.
  EXPECT_LT(fine - coarse, tick + 1.0);
}

TEST(CalendarTest, ClockFunctionsGiveSubstitutesWhenTheTimeCannotBeBrokenDown)
{
  // 1e30 does not fit a 64-bit count of seconds. 9e18 does, but its year, about 2.9e11, is too
  // large for the int in a tm. NaN is no time at all.
  const double unbreakable[] = {1e30, 9e18, std::numeric_limits<double>::quiet_NaN()};
  for (double now : unbreakable)
  {
    const kelTest::ScopedSystemTime clock(now);
    // The substitutes are the largest values of each type: of int here, of double for the seconds,
    // and of the unsigned types for the split form.
    EXPECT_EQ(2147483647, kelCore::currentYear()) << now;
    EXPECT_EQ(DBL_MAX, kelCore::systemTimeToSecsBgnYr()) << now;
    EXPECT_EQ(DBL_MAX, kelCore::systemTimeToSecsBgnDay()) << now;
    uint32_t seconds = 0;
    uint16_t milliseconds = 0;
    kelCore::systemTimeToSecsBgnYr(seconds, milliseconds);
    EXPECT_EQ(4294967295u, seconds) << now;
    EXPECT_EQ(65535u, milliseconds) << now;

    // Starts at 9 so that an output left alone would show. This function falls back to the start
    // of 1970 and not to the largest values.
    uint32_t secondsSinceBgnYr = 9;
    uint32_t year = 9;
    kelCore::timeSinceJan1970ToSecsBgnYr(now, secondsSinceBgnYr, milliseconds, year);
    EXPECT_EQ(0u, secondsSinceBgnYr) << now;
    EXPECT_EQ(0u, milliseconds) << now;
    EXPECT_EQ(1970u, year) << now;
  }
}

TEST(CalendarTest, SplitsTimeSince1970IntoYearAndSecondsOfYear)
{
  // A time before 1970 is split downwards: -0.5 becomes second 31535999 of 1969 plus 500
  // milliseconds, so the milliseconds stay positive.
  const struct
  {
    double time;
    uint32_t seconds;
    uint16_t milliseconds;
    uint32_t year;
  } cases[] = {
    {1718000000.25, 13932800, 250, 2024},
    {0.0, 0, 0, 1970},
    {1704067199.999, 31535999, 999, 2023},  // 2023-12-31 23:59:59.999
    {1704067199.9999, 31535999, 999, 2023},  // milliseconds are truncated
    {-0.5, 31535999, 500, 1969},
  };
  for (const auto& c : cases)
  {
    uint32_t seconds = 0;
    uint16_t milliseconds = 0;
    uint32_t year = 0;
    kelCore::timeSinceJan1970ToSecsBgnYr(c.time, seconds, milliseconds, year);
    EXPECT_EQ(c.seconds, seconds) << c.time;
    EXPECT_EQ(c.milliseconds, milliseconds) << c.time;
    EXPECT_EQ(c.year, year) << c.time;
  }
}

TEST(CalendarTest, LeapYearsAcceptBothYearConventions)
{
  // Small numbers count from 1900 and large ones are full years: 100 and 2000 both mean 2000, a
  // leap year, while 0 and 1900 both mean 1900, which is not.
  const struct
  {
    int year;
    bool leap;
  } cases[] = {
    {100, true}, {2000, true}, {104, true}, {2004, true}, {0, false}, {1900, false},
    {2100, false}, {200, false}, {2003, false}, {1901, false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.leap, kelCore::isLeapYear(c.year)) << c.year;
    EXPECT_EQ(c.leap ? 366 : 365, kelCore::daysPerYear(c.year)) << c.year;
  }
  expectTimeException([] { kelCore::isLeapYear(-1); }, 7, "kelCore::isLeapYear, The given year is not valid.");
  // The message names isLeapYear because daysPerYear lets that function's exception through.
  expectTimeException([] { kelCore::daysPerYear(-1); }, 7, "kelCore::isLeapYear, The given year is not valid.");
}

TEST(CalendarTest, CountsLeapDaysSince1900)
{
  // Counts the leap days in the years before the given one, so a year's own 29 February is left
  // out: 104 gives 25 and 105 gives 26. For 300 the count is 73, since 2000 has a leap day and
  // 2100 does not.
  const struct
  {
    int years;
    int leapDays;
  } cases[] = {{-5, 0}, {0, 0}, {1, 0}, {5, 1}, {100, 24}, {101, 25}, {104, 25}, {105, 26}, {300, 73}};
  for (const auto& c : cases)
    EXPECT_EQ(c.leapDays, kelCore::leapDays(c.years)) << c.years;
}

TEST(CalendarTest, DaysPerMonthFollowsTheLeapFlag)
{
  // Months count from 0, so 1 is February and 11 is December.
  EXPECT_EQ(29, kelCore::daysPerMonth(104, 1));
  EXPECT_EQ(29, kelCore::daysPerMonth(2004, 1));
  EXPECT_EQ(28, kelCore::daysPerMonth(2003, 1));
  EXPECT_EQ(31, kelCore::daysPerMonth(2003, 11));
  EXPECT_EQ(30, kelCore::daysPerMonth(2003, 3));
  expectTimeException([] { kelCore::daysPerMonth(2004, 12); }, 4, "kelCore::daysPerMonth, The given month is not valid.");
  expectTimeException([] { kelCore::daysPerMonth(2004, -1); }, 4, "kelCore::daysPerMonth, The given month is not valid.");
  // With both arguments wrong, the year is the one reported.
  expectTimeException([] { kelCore::daysPerMonth(-1, 12); }, 7, "kelCore::daysPerMonth, The given year is not valid.");
}

TEST(CalendarTest, YearDayCountsEarlierMonths)
{
  // The month counts from 0 and the day of the month from 1, while the result counts from 0: 1
  // March 2003 is 31 + 28 = 59, and one more in a leap year.
  EXPECT_EQ(365, kelCore::getYearDay(11, 31, 2004));
  EXPECT_EQ(364, kelCore::getYearDay(11, 31, 2003));
  EXPECT_EQ(0, kelCore::getYearDay(0, 1, 2004));
  EXPECT_EQ(59, kelCore::getYearDay(2, 1, 2003));
  EXPECT_EQ(60, kelCore::getYearDay(2, 1, 104));
  expectTimeException([] { kelCore::getYearDay(1, 30, 2004); }, 5, "kelCore::getYearDay, The given month day is not valid.");
  expectTimeException([] { kelCore::getYearDay(1, 0, 2004); }, 5, "kelCore::getYearDay, The given month day is not valid.");
  // Day 0 is wrong as well, but the month is checked before it, and in the next call the year
  // before both.
  expectTimeException([] { kelCore::getYearDay(12, 0, 2004); }, 4, "kelCore::getYearDay, The given month is not valid.");
  expectTimeException([] { kelCore::getYearDay(12, 0, -1); }, 7, "kelCore::getYearDay, The given year is not valid.");
}

TEST(CalendarTest, MonthAndDayOfMonthFromYearDay)
{
  // The reverse of getYearDay. Day 59 less the 31 days of January leaves 28, which is 29 February
  // in 2004 but passes the end of February in 2003 and becomes 1 March.
  const struct
  {
    int year;
    int yearDay;
    int month;
    int monthDay;
  } cases[] = {
    {2004, 59, 1, 29}, {2003, 59, 2, 1}, {2004, 0, 0, 1}, {2004, 365, 11, 31}, {104, 31, 1, 1},
  };
  for (const auto& c : cases)
  {
    int month = -1;
    int monthDay = -1;
    kelCore::getMonthAndDayOfMonth(month, monthDay, c.year, c.yearDay);
    EXPECT_EQ(c.month, month) << c.year << " day " << c.yearDay;
    EXPECT_EQ(c.monthDay, monthDay) << c.year << " day " << c.yearDay;
  }
  int month = -1;
  int monthDay = -1;
  expectTimeException([&] { kelCore::getMonthAndDayOfMonth(month, monthDay, 2004, 366); }, 13,
    "kelCore::getMonthAndDayOfMonth, The given year day is not valid.");
  expectTimeException([&] { kelCore::getMonthAndDayOfMonth(month, monthDay, 2003, -1); }, 13,
    "kelCore::getMonthAndDayOfMonth, The given year day is not valid.");
  expectTimeException([&] { kelCore::getMonthAndDayOfMonth(month, monthDay, -1, 0); }, 7,
    "kelCore::getMonthAndDayOfMonth, The given year is not valid.");
  // The values set before the three failing calls are still there, so a throw leaves both outputs
  // untouched.
  EXPECT_EQ(-1, month);
  EXPECT_EQ(-1, monthDay);
}

TEST(CalendarTest, WeekDayCountsFromMondayFirstJanuary1900)
{
  // Years count from 1900 and the result from Sunday as 0, so the first row, 1 January 1900, is a
  // Monday. The row {104, 59} is 29 February 2004, a Sunday.
  const struct
  {
    int year;
    int yearDay;
    int weekDay;
  } cases[] = {
    {0, 0, 1}, {100, 0, 6}, {101, 0, 1}, {200, 0, 5}, {205, 0, 4}, {224, 0, 6}, {300, 0, 3}, {104, 59, 0},
    {60, 0, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.weekDay, kelCore::getWeekDay(c.year, c.yearDay)) << c.year << " day " << c.yearDay;
  // One past the last day in both kinds of year: a leap year ends at day 365, and the common year
  // in the next call at 364.
  expectTimeException([] { kelCore::getWeekDay(104, 366); }, 13, "kelCore::getWeekDay, The given year day is not valid.");
  expectTimeException([] { kelCore::getWeekDay(103, 365); }, 13, "kelCore::getWeekDay, The given year day is not valid.");
  expectTimeException([] { kelCore::getWeekDay(-1, 0); }, 7, "kelCore::getWeekDay, The given year is not valid.");
}

TEST(CalendarTest, LeapDayOffsetDropsOneAfter2103)
{
  // The offset can be negative, as for 224, so a caller must not use it as an index without
  // bringing it into range.
  const struct
  {
    int year;
    int offset;
  } cases[] = {{4, 5}, {8, 3}, {100, 6}, {203, 5}, {204, 2}, {224, -1}, {228, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(c.offset, kelCore::getLeapDay(c.year)) << c.year;
  expectTimeException([] { kelCore::getLeapDay(3); }, 7, "kelCore::getLeapDay, The given year is not valid.");
}

TEST(CalendarTest, ValidatesDayMonthYear)
{
  // Days and months count from 1 here, and the year is written in full. The parts are checked in
  // the order day, month, year, so 32/13/1800 reports the day and 1/13/1800 the month. Only when
  // each part is in range is the date as a whole tested, which refuses 31 April.
  const struct
  {
    unsigned int day;
    unsigned int month;
    int year;
    bool valid;
    int code;
    const char* message;
  } cases[] = {
    {29, 2, 1900, false, 7, "kelCore::checkValidDMY, Invalid Date"},
    {29, 2, 2000, true, 0, ""},
    {31, 4, 2024, false, 7, "kelCore::checkValidDMY, Invalid Date"},
    {31, 12, 2024, true, 0, ""},
    {0, 1, 2024, false, 5, "kelCore::checkValidDMY, Invalid Day: 0 is < 1 or > 31"},
    {32, 13, 1800, false, 5, "kelCore::checkValidDMY, Invalid Day: 32 is < 1 or > 31"},
    {1, 0, 2024, false, 4, "kelCore::checkValidDMY, Invalid Month: 0 is < 1 or > 12"},
    {1, 13, 1800, false, 4, "kelCore::checkValidDMY, Invalid Month: 13 is < 1 or > 12"},
    {1, 1, 1899, false, 7, "kelCore::checkValidDMY, Invalid Year: 1899 is < 1900"},
    {1, 1, -5, false, 7, "kelCore::checkValidDMY, Invalid Year: -5 is < 1900"},
  };
  for (const auto& c : cases)
  {
    // isValidDMY gives the same verdict as checkValidDMY but as a result, without throwing.
    EXPECT_EQ(c.valid, kelCore::isValidDMY(c.day, c.month, c.year)) << c.day << "/" << c.month << "/" << c.year;
    if (c.valid)
      EXPECT_NO_THROW(kelCore::checkValidDMY(c.day, c.month, c.year));
    else
      expectTimeException([&] { kelCore::checkValidDMY(c.day, c.month, c.year); }, c.code, c.message);
  }
}

// Compares a whole broken-down time in the conventions of tm: years since 1900, months and year
// days from 0, week days from Sunday. It also requires no daylight saving, no offset from UTC and
// no zone name. The last two are extensions to the C standard's tm, so the platform must provide
// them.
void expectFields(const tm& fields, int year, int yearDay, int month, int monthDay, int hour, int minute,
  int second, int weekDay)
{
  EXPECT_EQ(year, fields.tm_year);
  EXPECT_EQ(yearDay, fields.tm_yday);
  EXPECT_EQ(month, fields.tm_mon);
  EXPECT_EQ(monthDay, fields.tm_mday);
  EXPECT_EQ(hour, fields.tm_hour);
  EXPECT_EQ(minute, fields.tm_min);
  EXPECT_EQ(second, fields.tm_sec);
  EXPECT_EQ(weekDay, fields.tm_wday);
  EXPECT_EQ(0, fields.tm_isdst);
  EXPECT_EQ(0, fields.tm_gmtoff);
  EXPECT_EQ(nullptr, fields.tm_zone);
}

TEST(CalendarTest, BreaksTimeStampsDownIntoCalendarFields)
{
  // Day 59 of 2004 is 29 February. The 999999999 nanoseconds must be dropped and not rounded, or
  // the second would become 16.
  const kelCore::TimeStamp leapDay(2004, kelCore::Seconds(static_cast<int64_t>(59 * DAY) + 13 * 3600 + 14 * 60 + 15, 999999999));
  expectFields(kelCore::getTimeStruct(leapDay), 104, 59, 1, 29, 13, 14, 15, 0);
  expectFields(kelCore::getTimeStruct(kelCore::MAX_TIME_STAMP), 300, 364, 11, 31, 23, 59, 59, 3);
}

// The year is the count since 1900 to start from, and seconds beyond its length carry into later
// years.
TEST(CalendarTest, BreaksSecondsOfAYearDownIntoCalendarFields)
{
  // 1 January 2000 was a Saturday, 1 January 1960 a Friday, 1 January 1970 a Thursday.
  expectFields(kelCore::getTimeStruct(59.9, 100), 100, 0, 0, 1, 0, 0, 59, 6);
  expectFields(kelCore::getTimeStruct(0.0, 60), 60, 0, 0, 1, 0, 0, 0, 5);
  // 1960 has 366 days, so these seconds end in 1961, where 3661.7 is one hour, one minute and one
  // second with the fraction dropped.
  expectFields(kelCore::getTimeStruct(366 * DAY + 3661.7, 60), 61, 0, 0, 1, 1, 1, 1, 0);
  expectFields(kelCore::getTimeStruct(0.0, 70), 70, 0, 0, 1, 0, 0, 0, 4);
  expectFields(kelCore::getTimeStruct(365 * DAY + 5, 300), 301, 0, 0, 1, 0, 0, 5, 4);
  // A year's length exactly is midnight on 1 January of the year after.
  expectFields(kelCore::getTimeStruct(366 * DAY, 60), 61, 0, 0, 1, 0, 0, 0, 0);
  expectFields(kelCore::getTimeStruct(365 * DAY, 300), 301, 0, 0, 1, 0, 0, 0, 4);
  // Exactly 1000 common years is still read: 3 May 2999, a Friday.
  expectFields(kelCore::getTimeStruct(31536000000.0, 100), 1099, 122, 4, 3, 0, 0, 0, 5);
  expectTimeException([] { kelCore::getTimeStruct(-1.0, 100); }, 11,
    "kelCore::getTimeStruct, The seconds since epoch time is < 0.");
  // NaN is refused by the same check as negative values. A plain test for less than zero is false
  // for NaN and would let it through.
  expectTimeException([] { kelCore::getTimeStruct(std::nan(""), 100); }, 11,
    "kelCore::getTimeStruct, The seconds since epoch time is < 0.");
  // Half a second past the largest count still read, which pins the limit as inclusive.
  expectTimeException([] { kelCore::getTimeStruct(31536000000.5, 100); }, 11,
    "kelCore::getTimeStruct, The seconds since epoch time is > 1000 years.");
}

TEST(CalendarTest, DifferenceOfTimeStructsCountsYearsAndDays)
{
  // The first time is ten seconds before the end of 2003 and the second ten seconds into 2004, so
  // the difference, second minus first, is 20.
  tm a{};
  a.tm_year = 103;
  a.tm_yday = 364;
  a.tm_hour = 23;
  a.tm_min = 59;
  a.tm_sec = 50;
  a.tm_mon = 7;  // months and days of month are not read
  tm b{};
  b.tm_year = 104;
  b.tm_sec = 10;
  EXPECT_EQ(20.0, kelCore::getTimeStructDifferenceInSeconds(a, b));
  EXPECT_EQ(-20.0, kelCore::getTimeStructDifferenceInSeconds(b, a));
  // Moving the second time to 2006 adds the whole of 2004, a leap year, and of 2005.
  b.tm_year = 106;
  EXPECT_EQ(20.0 + (366 + 365) * DAY, kelCore::getTimeStructDifferenceInSeconds(a, b));
}

TEST(CalendarTest, NormalizesYearAndSeconds)
{
  // Negative seconds borrow from the year before: 2004 has 366 * 86400 = 31622400 seconds, less 10
  // gives 31622390. In 1970 they stop at the start of the year instead, while 1960 goes back to
  // 1959. A count equal to the year's length stays in that year, unlike in getTimeStruct, where it
  // becomes 1 January of the next.
  const struct
  {
    int year;
    double seconds;
    int expectedYear;
    double expectedSeconds;
  } cases[] = {
    {2005, -10.0, 2004, 31622390.0},
    {1970, -5.0, 1970, 0.0},
    {2003, 2 * 365 * DAY + 10.5, 2004, 31536010.5},
    {1960, -1.0, 1959, 31535999.0},
    {1960, -1.5, 1959, 31535998.5},
    {1960, 31622400.0, 1960, 31622400.0},
    {1960, 5.0, 1960, 5.0},
    {1960, 31622400.5, 1961, 0.0},
    {1960, 31622400.0 + 365 * DAY + 7.25, 1962, 7.0},
    {2300, -1.0, 2299, 31535999.0},
    // Exactly 100 common years back is still counted: the century of 2200 holds 24 leap days.
    {2300, -3153600000.0, 2200, 24 * DAY},
  };
  for (const auto& c : cases)
  {
    // Both arguments are changed in place, so the call works on copies and the table keeps the
    // inputs for the messages.
    int year = c.year;
    double seconds = c.seconds;
    kelCore::normalizeTime(year, seconds);
    EXPECT_EQ(c.expectedYear, year) << c.year << " " << c.seconds;
    EXPECT_EQ(c.expectedSeconds, seconds) << c.year << " " << c.seconds;
  }
}

TEST(CalendarTest, NormalizeTimeLeavesItsArgumentsWhenItThrows)
{
  // The first row lies half a second past the limit of 100 common years. The second would reach 1
  // January 1899, before the years isLeapYear accepts. The third starts in such a year and fails
  // although its seconds need no change.
  const struct
  {
    int year;
    double seconds;
    int code;
    const char* message;
  } cases[] = {
    {2300, -3153600000.5, 11, "kelCore::normalizeTime, The seconds since epoch time is < -100 years."},
    {1901, -2 * 365 * DAY, 7, "kelCore::isLeapYear, The given year is not valid."},
    {1850, 5.0, 7, "kelCore::isLeapYear, The given year is not valid."},
  };
  for (const auto& c : cases)
  {
    int year = c.year;
    double seconds = c.seconds;
    expectTimeException([&] { kelCore::normalizeTime(year, seconds); }, c.code, c.message);
    // A caller that catches the exception still has its original year and seconds, with no
    // half-finished result.
    EXPECT_EQ(c.year, year);
    EXPECT_EQ(c.seconds, seconds);
  }
}

TEST(CalendarTest, TimeComponentsOfASpan)
{
  // 93784.5 = 86400 + 2 * 3600 + 3 * 60 + 4.5, which gives day 1, 02:03:04 and 5 tenths. The
  // ordinal form counts days from 1 and so adds one. Days are padded to three digits but may take
  // more, and 59.99 is cut to 59 seconds and 9 tenths without rounding up.
  const struct
  {
    double seconds;
    bool ordinal;
    const char* text;
    uint32_t day;
    uint32_t hour;
    uint32_t minute;
    uint32_t second;
    uint32_t tenths;
  } cases[] = {
    {93784.5, false, "001 02:03:04", 1, 2, 3, 4, 5},
    {93784.5, true, "002 02:03:04", 2, 2, 3, 4, 5},
    {0.0, false, "000 00:00:00", 0, 0, 0, 0, 0},
    {0.0, true, "001 00:00:00", 1, 0, 0, 0, 0},
    {1000 * DAY + 59.99, false, "1000 00:00:59", 1000, 0, 0, 59, 9},
  };
  for (const auto& c : cases)
  {
    // 99 differs from the results in the table, so an output that was not written shows up.
    uint32_t day = 99, hour = 99, minute = 99, second = 99, tenths = 99;
    EXPECT_EQ(c.text, kelCore::getTimeComponents(c.seconds, &day, &hour, &minute, &second, &tenths, c.ordinal));
    EXPECT_EQ(c.day, day) << c.text;
    EXPECT_EQ(c.hour, hour) << c.text;
    EXPECT_EQ(c.minute, minute) << c.text;
    EXPECT_EQ(c.second, second) << c.text;
    EXPECT_EQ(c.tenths, tenths) << c.text;
  }
}

TEST(CalendarTest, TimeComponentsWritesOutputsOnlyWhenAllAreGiven)
{
  uint32_t day = 99, hour = 99, minute = 99, second = 99;
  // A single null pointer stops all the numeric outputs, even those that were given, but the text
  // is still returned.
  EXPECT_EQ("001 02:03:04", kelCore::getTimeComponents(93784.5, &day, &hour, &minute, &second, nullptr, false));
  EXPECT_EQ(99u, day);
  EXPECT_EQ(99u, hour);
  EXPECT_EQ(99u, minute);
  EXPECT_EQ(99u, second);
  // NaN is treated as an empty span.
  EXPECT_EQ("000 00:00:00",
    kelCore::getTimeComponents(std::nan(""), nullptr, nullptr, nullptr, nullptr, nullptr, false));
}

TEST(CalendarTest, NextTimeStepClimbsAndDescendsTheLadder)
{
  // The sign of a step is dropped, so -0.5 moves like 0.5, and zero stays zero in both directions.
  // A step between rungs does not always go to the nearest one: slowing from 0.07 gives 0.01,
  // passing over 0.05, and from 2.7 gives 1.0, passing over 2.0.
  const struct
  {
    bool faster;
    double step;
    double next;
  } cases[] = {
    {true, 0.0, 0.0}, {false, 0.0, 0.0}, {true, -0.5, 1.0}, {false, -0.5, 0.25},
    {false, 1.0, 0.5}, {false, 2.7, 1.0}, {true, 2.7, 3.0}, {false, 1.5, 1.0}, {false, 2.0, 1.0},
    {true, 0.02, 0.05}, {true, 0.07, 0.1}, {false, 0.03, 0.005}, {false, 0.07, 0.01},
    {true, 0.1, 0.25}, {false, 0.1, 0.05}, {true, 0.2, 0.25}, {false, 0.2, 0.1},
    {false, 0.25, 0.1}, {false, 0.5, 0.25}, {false, 0.75, 0.5}, {true, 0.75, 1.0},
    {true, std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.next, kelCore::getNextTimeStep(c.faster, c.step)) << (c.faster ? "faster from " : "slower from ") << c.step;

  // The rungs in ascending order; climbing from one and slowing down again must lead back to it.
  // Above 1 the steps grow by whole numbers.
  const double ladder[] = {0.001, 0.005, 0.01, 0.05, 0.1, 0.25, 0.5, 1.0, 2.0, 3.0};
  const size_t rungs = sizeof(ladder) / sizeof(ladder[0]);
  // Stops one short of the end because each pass reads the rung after the current one.
  for (size_t i = 0; i + 1 < rungs; ++i)
  {
    EXPECT_EQ(ladder[i + 1], kelCore::getNextTimeStep(true, ladder[i])) << "faster from " << ladder[i];
    EXPECT_EQ(ladder[i], kelCore::getNextTimeStep(false, ladder[i + 1])) << "slower from " << ladder[i + 1];
  }
}

}
