/*
 * Checks FXJulianDate's calendar arithmetic against known dates. Dates are built from year, month
 * and day and read back as day numbers and calendar fields, including input that lies outside the
 * calendar. The current date and the streamed form are checked through the day number as well.
 */
#include "plugins/videorecorder/FXJulianDate.h"

#include <ctime>

#include <fx.h>
#include <gtest/gtest.h>

namespace {

using FXEX::FXJulianDate;

TEST(FXJulianDate, DatesAndTheirDayNumbers)
{
  // The rows probe the leap rules: 1 March 1900 is day 31 + 28 + 1 = 60 because 1900 has no 29
  // February, while 2024 ends on day 366.
  const struct
  {
    int year, month, day;
    uint32_t julianDay;
    int dayOfWeek;  ///< 0 Monday
    int dayOfYear;
  } cases[] = {
    {2000, 1, 1, 2451545, 5, 1},
    {2000, 2, 29, 2451604, 1, 60},
    {2026, 3, 5, 2461105, 3, 64},
    {1900, 3, 1, 2415080, 3, 60},
    {2024, 12, 31, 2460676, 1, 366},
  };
  for (const auto& row : cases)
  {
    const FXJulianDate date(row.year, row.month, row.day);
    EXPECT_EQ(row.julianDay, date.julianDay()) << row.year << "-" << row.month << "-" << row.day;
    EXPECT_EQ(row.year, date.year());
    EXPECT_EQ(row.month, date.month());
    EXPECT_EQ(row.day, date.day());
    EXPECT_EQ(row.dayOfWeek, date.dayOfWeek());
    EXPECT_EQ(row.dayOfYear, date.dayOfYear());
  }
}

// Out-of-range months and days roll over; two-digit years are of the twentieth century.
TEST(FXJulianDate, OutOfRangeDatesRollOver)
{
  // 31 February is three days past the 28th in 2025, so 3 March, but two past the 29th in 2024, so
  // 2 March. Day 0 is the last day of the month before.
  const struct
  {
    int year, month, day;
    int rolledYear, rolledMonth, rolledDay;
  } cases[] = {
    {2025, 2, 31, 2025, 3, 3}, {2024, 2, 31, 2024, 3, 2}, {2025, 0, 15, 2024, 12, 15},
    {2025, 13, 1, 2026, 1, 1}, {2025, 4, 0, 2025, 3, 31}, {99, 7, 4, 1999, 7, 4},
  };
  for (const auto& row : cases)
  {
    const FXJulianDate date(row.year, row.month, row.day);
    EXPECT_EQ(FXJulianDate(row.rolledYear, row.rolledMonth, row.rolledDay).julianDay(), date.julianDay())
      << row.year << "-" << row.month << "-" << row.day;
    EXPECT_EQ(row.rolledYear, date.year());
  }
}

TEST(FXJulianDate, MonthLengthsAndLeapYears)
{
  EXPECT_EQ(29, FXJulianDate(2024, 2, 10).daysInMonth());
  // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_EQ(28, FXJulianDate(2100, 2, 10).daysInMonth());
  EXPECT_EQ(29, FXJulianDate(2000, 2, 10).daysInMonth());
  EXPECT_EQ(30, FXJulianDate(2025, 11, 10).daysInMonth());
  EXPECT_EQ(31, FXJulianDate(2025, 12, 10).daysInMonth());
  const FXJulianDate date(2025, 1, 1);
  EXPECT_STREQ("January", date.monthName(1));
  EXPECT_STREQ("December", date.monthName(12));
  // dayName() counts from 0 for Sunday, whereas dayOfWeek() counts from 0 for Monday, so the two
  // numberings must not be mixed.
  EXPECT_STREQ("Sun", date.dayName(0));
  EXPECT_STREQ("Sat", date.dayName(6));
}

TEST(FXJulianDate, TodayIsTheLocalDate)
{
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  const FXJulianDate today;
  // Made a moment later: the same day unless midnight passed in between.
  EXPECT_LE(FXJulianDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).julianDay(), today.julianDay());
  // On a month's last day tm_mday + 1 lies outside the month, so this bound relies on the rollover
  // tested above.
  EXPECT_GE(FXJulianDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday + 1).julianDay(), today.julianDay());
}

TEST(FXJulianDate, StreamsTheDayNumber)
{
  FX::FXMemoryStream out;
  FX::FXuchar buffer[16] = {};
  ASSERT_TRUE(out.open(FX::FXStreamSave, sizeof(buffer), buffer));
  out << FXJulianDate(2026, 3, 5);
  EXPECT_EQ(4, out.position());
  out.close();
  FX::FXMemoryStream in;
  ASSERT_TRUE(in.open(FX::FXStreamLoad, sizeof(buffer), buffer));
  // Starts from another date, so the check below passes only if reading replaced it.
  FXJulianDate read(1999, 1, 1);
  in >> read;
  EXPECT_EQ(2461105u, read.julianDay());
}

}
