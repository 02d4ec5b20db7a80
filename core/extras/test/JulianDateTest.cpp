/*
 * Checks conversions between calendar dates, days of the year and Julian dates, along with
 * getDeltaT. Whole day numbers and fractional Julian dates go through different overloads: a date
 * at midnight ends in .5 because Julian days begin at noon. The last test replaces the system
 * clock, which the fixture undoes after each test.
 */
#include <gtest/gtest.h>

#include "core/extras/JulianDate.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"

namespace
{

using namespace kelCore;

class JulianDateTest : public ::testing::Test
{
protected:
  // The time source is global, so a fixed clock left in place would leak into later tests.
  void TearDown() override { setSystemTimeSource(nullptr); }
};

TEST_F(JulianDateTest, DayNumbersOfCalendarDatesAndBack)
{
  // Each pair is checked both ways. 2415021, for 1 January 1900, is the lowest day number that
  // converts back; the next test uses the one below it.
  const struct
  {
    int year;
    int month;
    int day;
    int number;
  } cases[] = {{2000, 1, 1, 2451545}, {1970, 1, 1, 2440588}, {1900, 1, 1, 2415021}, {2024, 2, 29, 2460370}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.number, julianDate(c.year, c.month, c.day));
    int year = 0;
    unsigned int month = 0;
    unsigned int day = 0;
    calendarDateFromJulianDate(c.number, year, month, day);
    EXPECT_EQ(c.year, year);
    EXPECT_EQ(static_cast<unsigned int>(c.month), month);
    EXPECT_EQ(static_cast<unsigned int>(c.day), day);
  }
}

TEST_F(JulianDateTest, DayNumberBefore1900ThrowsAndLeavesTheOutputs)
{
  // Distinct starting values show that the exception comes before any output is written.
  int year = 1;
  unsigned int month = 2;
  unsigned int day = 3;
  try
  {
    calendarDateFromJulianDate(2415020, year, month, day);
    FAIL() << "no exception";
  }
  catch (const TimeException& e)
  {
    EXPECT_EQ(7, e.code());
  }
  EXPECT_EQ(1, year);
  EXPECT_EQ(2u, month);
  EXPECT_EQ(3u, day);
}

TEST_F(JulianDateTest, JulianDatesOfDaysOfTheYear)
{
  // Days of the year count from 1.0 at midnight on 1 January. Day 60.5 of 2024 is noon on 29
  // February (31 + 29 = 60), so the result is a whole number.
  EXPECT_EQ(2451544.5, julianDate(2000, 1.0));
  EXPECT_EQ(2440587.5, julianDate(1970, 1.0));
  EXPECT_EQ(2460370.0, julianDate(2024, 60.5));
}

TEST_F(JulianDateTest, CalendarDateAndTimeOfJulianDates)
{
  // 86399.6 seconds round up to a full day, and the carry runs through minutes and hours into the
  // date: 2 January, 00:00:00.
  const struct
  {
    double jd;
    int year;
    unsigned int month;
    unsigned int day;
    int hour;
    int minute;
    double seconds;
  } cases[] = {
    {2451545.0, 2000, 1, 1, 12, 0, 0.0},
    {2451544.5, 2000, 1, 1, 0, 0, 0.0},
    {2451544.5 + (86399.6 / 86400.0), 2000, 1, 2, 0, 0, 0.0},
  };
  for (const auto& c : cases)
  {
    int year = 0;
    unsigned int month = 0;
    unsigned int day = 0;
    int hour = -1;
    int minute = -1;
    double seconds = -1.0;
    calendarDateFromJulianDate(c.jd, year, month, day, hour, minute, seconds);
    EXPECT_EQ(c.year, year) << c.jd;
    EXPECT_EQ(c.month, month) << c.jd;
    EXPECT_EQ(c.day, day) << c.jd;
    EXPECT_EQ(c.hour, hour) << c.jd;
    EXPECT_EQ(c.minute, minute) << c.jd;
    // Doubles of this size are about 4.7e-10 days apart, or 0.00004 seconds, so an exact
    // comparison could not hold.
    EXPECT_NEAR(c.seconds, seconds, 1e-4) << c.jd;
  }
}

TEST_F(JulianDateTest, SecondsBelowTheHalfAreNotRounded)
{
  int year = 0;
  unsigned int month = 0;
  unsigned int day = 0;
  int hour = 0;
  int minute = 0;
  double seconds = 0.0;
  calendarDateFromJulianDate(2451544.5 + 59.4 / 86400.0, year, month, day, hour, minute, seconds);
  EXPECT_EQ(0, minute);
  // Seconds that do not round up to the next minute keep their fraction: 59.4 does not become 59.
  EXPECT_NEAR(59.4, seconds, 1e-4);
}

TEST_F(JulianDateTest, DecimalYears)
{
  double year = -1.0;
  calendarDateFromJulianDate(2451544.5, year);
  EXPECT_EQ(2000.0, year);
  calendarDateFromJulianDate(2469807.5, year);
  EXPECT_EQ(2050.0, year);
  // Zero and negative Julian dates give year 0.0 instead of an exception.
  calendarDateFromJulianDate(0.0, year);
  EXPECT_EQ(0.0, year);
  calendarDateFromJulianDate(-5.0, year);
  EXPECT_EQ(0.0, year);
}

TEST_F(JulianDateTest, DeltaTWithinItsSpan)
{
  EXPECT_EQ(62.96117620920749, getDeltaT(2451544.5));
  // The lower end of the span is midnight on 31 December 1969, one day before 1970 begins; both
  // ends are accepted, while the next test goes 0.1 day beyond each.
  EXPECT_NEAR(40.763, getDeltaT(2440586.5), 5e-4);
  EXPECT_NEAR(66.432, getDeltaT(julianDate(2010, 1.0)), 5e-4);
  EXPECT_NEAR(84.222, getDeltaT(2469807.5), 5e-4);
}

TEST_F(JulianDateTest, DeltaTOutsideItsSpanThrows)
{
  for (double jd : {2440586.4, 2469807.6})
  {
    try
    {
      getDeltaT(jd);
      FAIL() << jd;
    }
    catch (const TimeException& e)
    {
      EXPECT_EQ(16, e.code());
      EXPECT_STREQ("kelCore::TimeException : kelCore::getDeltaT, This function is valid for dates from 1970 through "
                   "2050 at line 0",
        e.what());
    }
  }
}

TEST_F(JulianDateTest, DaysOfTheYearFromTheClockAndFromSeconds)
{
  // 2024-02-29 12:00:00 UTC.
  setSystemTimeSource([] { return 1709208000.0; });
  // The day number counts from 1 and the fractional form from 0, so noon on 29 February is day 60
  // but 59.5 elapsed days. The overload with seconds follows the first rule: 59.5 * 86400 seconds
  // into the year is day 60.
  EXPECT_EQ(60, julianDay());
  EXPECT_DOUBLE_EQ(59.5, julianDayFrac());
  EXPECT_DOUBLE_EQ(2460370.0, julianDate());
  EXPECT_EQ(60, julianDay(59.5 * 86400.0, 2024));
  EXPECT_THROW(julianDay(-1.0, 2024), TimeException);
}

}
