/*
 * Pins down the behaviour of DateTime: which dates it refuses, how seconds outside a day carry
 * over, and how Julian dates, epochs, text layouts and broken-down time derive from the stored
 * date. Most expectations use 5 March 2020, day 65 of a leap year, and the time 13:04:05, which is
 * 47045 seconds of the day. Tests that read the clock replace the time source first, so their
 * results do not depend on when they run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "plugins/filereader/support/DateTime.h"
#include "testing/ScopedLocale.h"

namespace
{

class DateTimeTest : public ::testing::Test
{
protected:
  // The time source is held outside the fixture, so one set by a test would otherwise stay in
  // force for the tests after it.
  void TearDown() override { kelCore::setSystemTimeSource(nullptr); }
};

TEST_F(DateTimeTest, InvalidDatesThrow)
{
  // 2020 is a leap year, but its February still ends on the 29th.
  EXPECT_THROW(DateTime(2020, 2, 30, 0.0, 0.0, false), kelCore::TimeException);
  EXPECT_THROW(DateTime(1899, 12, 31, 0, 0, 0.0, 0.0, false), kelCore::TimeException);
  tm broken{};
  // tm_year counts from 1900, so -1 is 1899, refused like the year in the line before.
  broken.tm_year = -1;
  broken.tm_mon = 0;
  broken.tm_mday = 1;
  EXPECT_THROW(DateTime{&broken}, kelCore::TimeException);
}

TEST_F(DateTimeTest, SecondsOutsideTheDayMoveTheDate)
{
  const struct
  {
    double seconds;
    unsigned int day;
    // Exactly 86400 seconds still belong to the day they end. So -86400 from 5 March, which is
    // midnight at the start of the 4th, is held as second 86400 of the 3rd, while 86400.5 passes
    // into the 6th.
    double secondsOfDay;
  } cases[] = {{86400.0, 5, 86400.0}, {86400.5, 6, 0.5}, {-1.0, 4, 86399.0}, {-86400.0, 3, 86400.0}};
  for (const auto& c : cases)
  {
    const DateTime date(2020, 3, 5, c.seconds, 0.0, false);
    EXPECT_EQ(c.day, date.day()) << c.seconds;
    EXPECT_EQ(c.secondsOfDay, date.secondsOfDay()) << c.seconds;
    // 2458914 is the Julian day number of 5 March 2020; the other days are counted from it.
    EXPECT_EQ(static_cast<unsigned int>(2458914 + c.day - 5), date.julianDayNumber()) << c.seconds;
  }
  // Two days and 10 seconds after the start of 31 December carry over both the month and the year.
  const DateTime carried(2020, 12, 31, 2 * 86400.0 + 10.0, 0.0, false);
  EXPECT_EQ(2021, carried.year());
  EXPECT_EQ(1u, carried.month());
  EXPECT_EQ(2u, carried.day());
}

TEST_F(DateTimeTest, JulianDatesAndUniversalTime)
{
  // Julian days begin at noon, so a whole number is 12:00 and second 43200; midnight ends in .5.
  const DateTime noon(2451545.0);
  EXPECT_EQ(2000, noon.year());
  EXPECT_EQ(1u, noon.month());
  EXPECT_EQ(1u, noon.day());
  EXPECT_EQ(43200.0, noon.secondsOfDay());
  EXPECT_EQ(2451545.0, noon.getUT());
  EXPECT_EQ(2451544.5 + 62.96117620920749 / 86400.0, DateTime(2451544.5).getTDT());
  // An offset of half an hour moves the universal time on by 0.5 / 24 of a day.
  EXPECT_EQ(2451545.0 + 0.5 / 24.0, DateTime(2000, 1, 1, 43200.0, 0.5, false).getUT());
  // An unsigned argument selects the constructor for a day number, which gives the start of the
  // civil day and not its noon.
  const DateTime day(2451545u);
  EXPECT_EQ(2000, day.year());
  EXPECT_EQ(0.0, day.secondsOfDay());
  // 1 January 1900 is a valid date, as the next test shows, yet its TDT is refused.
  EXPECT_THROW(DateTime(1900, 1, 1, 0.0, 0.0, false).getTDT(), kelCore::TimeException);
}

TEST_F(DateTimeTest, TimeStampsAndReferenceEpochs)
{
  // The 64 days are 31 of January, 29 of February and 4 of March, which leads to 5 March.
  const DateTime fromStamp(kelCore::TimeStamp(2020, kelCore::Seconds(64.0 * 86400.0 + 47045.25)));
  EXPECT_EQ(3u, fromStamp.month());
  EXPECT_EQ(5u, fromStamp.day());
  EXPECT_EQ(47045.25, fromStamp.secondsOfDay());
  EXPECT_EQ(0.0, DateTime(1900, 1, 1, 0.0, 0.0, false).getReference1900());
  EXPECT_EQ(0.0, DateTime(1970, 1, 1, 0.0, 0.0, false).getTime(DateTime::EPOCH_1970, false));
  // Before 1970 the count runs negative.
  EXPECT_EQ(-86400.0, DateTime(1969, 12, 31, 0.0, 0.0, false).getTime(DateTime::EPOCH_1970, false));
}

TEST_F(DateTimeTest, TheTimeStampShiftsTheDateOfTheViews)
{
  DateTime date(2020, 3, 5, 0.0, 2.0, false);
  // 90000 is one day and 3600 seconds, so the views see 01:00 on 6 March: 5 full days into the
  // month and 65 into the year.
  date.setTimeStamp(90000.0);
  EXPECT_EQ(3600.0, date.getTime(DateTime::EPOCH_DAY, false));
  EXPECT_EQ(5 * 86400.0 + 3600.0, date.getTime(DateTime::EPOCH_MONTH, false));
  EXPECT_EQ(65 * 86400.0 + 3600.0, date.getTime(DateTime::EPOCH_YEAR, false));
  // With the flag set, the offset of 2 hours adds 7200 seconds.
  EXPECT_EQ(97200.0, date.getTime(DateTime::EPOCH_TIMESTAMP, true));
  EXPECT_EQ(90000.0, date.getTime(DateTime::EPOCH_TIMESTAMP, false));
  // A value that is no enumerator answers like EPOCH_TIMESTAMP.
  EXPECT_EQ(90000.0, date.getTime(static_cast<DateTime::EEpochTime>(9), false));
}

TEST_F(DateTimeTest, WritesEveryLayout)
{
  const DateTime date(2020, 3, 5, 13, 4, 5.25, 0.0, false);
  EXPECT_EQ("13:04:05.25", date.asString(DateTime::FORMAT_HOURS, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("065 13:04:05.25", date.asString(DateTime::FORMAT_ORDINAL, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("Thu Mar 05 13:04:05.25", date.asString(DateTime::FORMAT_MONTHDAY, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("Thu Mar 05 13:04:05.25 2020",
    date.asString(DateTime::FORMAT_MONTHDAYYEAR, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("47045.25", date.asString(DateTime::FORMAT_SECONDS, DateTime::EPOCH_DAY, false, 2));
  // Layout 0 writes the same text as FORMAT_SECONDS.
  EXPECT_EQ("47045.25", date.asString(static_cast<DateTime::ETimeFormat>(0), DateTime::EPOCH_DAY, false, 2));
  // 13 hours and 4 minutes are 784 minutes; this layout has no hours to carry them into.
  EXPECT_EQ("784:05.250", date.asString(DateTime::FORMAT_MINUTES, DateTime::EPOCH_DAY, false, 3));

  const DateTime seven(2020, 3, 5, 7.0, 0.0, false);
  EXPECT_EQ("00:07", seven.asString(DateTime::FORMAT_MINUTES, DateTime::EPOCH_DAY, false, 0));
  // A negative precision acts like 0: no decimals and no point.
  EXPECT_EQ("00:00:07", seven.asString(DateTime::FORMAT_HOURS, DateTime::EPOCH_DAY, false, -3));
  EXPECT_EQ("065 00:00:07", seven.asString(DateTime::FORMAT_ORDINAL, DateTime::EPOCH_DAY, false, 0));
  EXPECT_EQ("Thu Mar 05 00:00:07", seven.asString(DateTime::FORMAT_MONTHDAY, DateTime::EPOCH_DAY, false, 0));
  EXPECT_EQ("7", seven.asString(DateTime::FORMAT_SECONDS, DateTime::EPOCH_DAY, false, 0));
  EXPECT_EQ("7", seven.asString(DateTime::FORMAT_SECONDS, DateTime::EPOCH_DAY, false, -1));

  // 6000.5 seconds are 100 minutes and half a second, so the minutes may take more than two
  // digits.
  const DateTime longMinutes(2020, 3, 5, 6000.5, 0.0, false);
  EXPECT_EQ("100:00.5", longMinutes.asString(DateTime::FORMAT_MINUTES, DateTime::EPOCH_DAY, false, 1));
}

TEST_F(DateTimeTest, WritesAFullStopInACommaDecimalLocale)
{
  // Under this locale the C library formats 5.25 with a comma, so the text must not depend on the
  // locale. The test is skipped where the locale is missing.
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  const DateTime date(2020, 3, 5, 13, 4, 5.25, 0.0, false);
  EXPECT_EQ("13:04:05.25", date.asString(DateTime::FORMAT_HOURS, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("Thu Mar 05 13:04:05.25 2020",
    date.asString(DateTime::FORMAT_MONTHDAYYEAR, DateTime::EPOCH_DAY, false, 2));
  EXPECT_EQ("47045.25", date.asString(DateTime::FORMAT_SECONDS, DateTime::EPOCH_DAY, false, 2));
}

TEST_F(DateTimeTest, NamesAndBrokenDownTime)
{
  const DateTime saturday(2000, 1, 1, 0.0, 0.0, false);
  EXPECT_STREQ("Saturday", saturday.getWeekdayName(false));
  EXPECT_STREQ("Sat", saturday.getWeekdayName(true));
  EXPECT_STREQ("January", saturday.getMonthName(false));
  EXPECT_STREQ("Jan", saturday.getMonthName(true));
  tm broken;
  // The fill pattern makes any checked field that convert2TM leaves unset differ from the expected
  // value.
  std::memset(&broken, 0x55, sizeof broken);
  saturday.convert2TM(&broken);
  EXPECT_EQ(6, broken.tm_wday);
  EXPECT_EQ(0, broken.tm_yday);
  EXPECT_EQ(100, broken.tm_year);
  // 5.9 seconds must be cut to 5, not rounded to 6, and the daylight flag must reach tm_isdst.
  DateTime(2000, 1, 2, 3, 4, 5.9, 0.0, true).convert2TM(&broken);
  EXPECT_EQ(0, broken.tm_wday);
  EXPECT_EQ(3, broken.tm_hour);
  EXPECT_EQ(4, broken.tm_min);
  EXPECT_EQ(5, broken.tm_sec);
  EXPECT_EQ(1, broken.tm_isdst);
  EXPECT_EQ(366u, DateTime(2020, 12, 31, 0.0, 0.0, false).getDayOfYear());
}

TEST_F(DateTimeTest, FormatStringIsBoundedTo126Characters)
{
  const DateTime date(2020, 3, 5, 13, 4, 5.0, 0.0, false);
  EXPECT_EQ("2020-03-05 13:04:05", date.formatString("%Y-%m-%d %H:%M:%S"));
  EXPECT_EQ(std::string(126, 'x'), date.formatString(std::string(126, 'x').c_str()));
  // One character more than fits gives an empty text, not a shortened one.
  EXPECT_EQ("", date.formatString(std::string(127, 'x').c_str()));
  EXPECT_EQ("", date.formatString(""));
}

TEST_F(DateTimeTest, BrokenDownTimeAndTheClock)
{
  tm broken{};
  // 120 years after 1900 is 2020, and months count from 0, so 2 is March.
  broken.tm_year = 120;
  broken.tm_mon = 2;
  broken.tm_mday = 5;
  broken.tm_hour = 13;
  broken.tm_min = 4;
  broken.tm_sec = 5;
  broken.tm_isdst = 1;
  const DateTime date(&broken);
  EXPECT_EQ(47045.0, date.secondsOfDay());
  EXPECT_TRUE(date.daylightSaving());

  // 2020-03-05 13:04:05.75 UTC: whole seconds only.
  kelCore::setSystemTimeSource([] { return 1583413445.75; });
  EXPECT_TRUE(date.isEqual(DateTime(2020, 3, 5, 47045.0, 0.0, true)));
  EXPECT_TRUE(DateTime().isEqual(DateTime(2020, 3, 5, 47045.0, 0.0, false)));
  // The two hold the same date and time and differ in the daylight flag alone, so the comparison
  // must include it.
  EXPECT_FALSE(DateTime().isEqual(date));
}

TEST_F(DateTimeTest, ReadingTheClockKeepsTheTimeStampAndClearsTheOffsetAndFlag)
{
  kelCore::setSystemTimeSource([] { return 1583413445.75; });
  // The offset and the flag start out set, so that clearing them can be seen.
  DateTime date(2019, 7, 1, 100.0, 2.0, true);
  date.setTimeStamp(90000.0);
  date.setSystemTimeStamp();
  DateTime expected(2020, 3, 5, 47045.0, 0.0, false);
  expected.setTimeStamp(90000.0);
  EXPECT_TRUE(date.isEqual(expected));
  EXPECT_EQ(90000.0, date.getTime(DateTime::EPOCH_TIMESTAMP, false));
  EXPECT_EQ(0.0, date.timeOffsetHours());
  EXPECT_FALSE(date.daylightSaving());
}

TEST_F(DateTimeTest, NullBrokenDownTimeThrowsTheNamedException)
{
  try
  {
    // The cast selects the constructor that takes a tm pointer.
    DateTime date(static_cast<const tm*>(nullptr));
    FAIL() << "no exception";
  }
  catch (const InvalidDateTimeDMY& e)
  {
    // The whole text is compared, so any change of its wording fails here.
    EXPECT_STREQ("InvalidDateTimeDMY : <Utils/Time/DateTime>DateTime::DateTime, Invalid struct tm at line 117",
      e.what());
  }
}

}
