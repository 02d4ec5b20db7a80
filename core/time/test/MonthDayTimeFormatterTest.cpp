/*
 * Checks MonthDayTimeFormatter, whose text gives month name, day, year and time of day, together
 * with its static helpers for month names and date parts. Months count from zero and month days
 * from one throughout. Reading passes some texts that canConvert rejects, such as hour 24, so the
 * two are tested apart. A failed read leaves MIN_TIME_STAMP, so no fixed clock is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeFormatterCases.h"
#include "testing/NotifyCapture.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::MonthDayTimeFormatter;
using kelCore::Seconds;
using kelCore::TimeStamp;

namespace
{

using kelTest::DAY;
using kelTest::FEB_1_2024;

TEST(MonthDayTimeFormatterTest, PrintsMonthDayYearAndTimeOfDay)
{
  // 59 whole days into 2024 lead to 29 February, as January has 31 days and 28 more days of
  // February have passed. 3723 seconds are 01:02:03.
  const kelTest::PrintedTime cases[] = {
    {2024, FEB_1_2024, 1970, 3, "Feb 1 2024 12:34:56.789"},
    {2024, FEB_1_2024, 2024, 0, "Feb 1 2024 12:34:57"},
    {2023, 364 * DAY + 86399.0, 2023, 0, "Dec 31 2023 23:59:59"},
    {2024, 4 * DAY + 3723.0, 2024, 0, "Jan 5 2024 01:02:03"},
    {2024, 59 * DAY, 2024, 1, "Feb 29 2024 00:00:00.0"},
    // The rounding carries into the next year, which is the year printed.
    {2023, 365 * DAY - 0.0004, 2023, 3, "Jan 1 2024 00:00:00.000"},
  };
  const MonthDayTimeFormatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(MonthDayTimeFormatterTest, NamesMonthsByThreeLetters)
{
  EXPECT_EQ("Jan", MonthDayTimeFormatter::monthIntToString(0));
  EXPECT_EQ("Dec", MonthDayTimeFormatter::monthIntToString(11));
  // A number outside 0 to 11 gives a placeholder instead of an error. The placeholder does not
  // read back as a month: monthStringToInt returns -1 for it.
  EXPECT_EQ("Unk", MonthDayTimeFormatter::monthIntToString(12));
  EXPECT_EQ("Unk", MonthDayTimeFormatter::monthIntToString(-1));
  const struct
  {
    // Case is ignored, but the name must have exactly three letters, so neither Fe nor Sept
    // matches.
    std::string text;
    int month;
  } cases[] = {{"sep", 8}, {"FEB", 1}, {"Jan", 0}, {"dEc", 11}, {"Sept", -1}, {"February", -1}, {"", -1},
    {"Fe", -1}, {"Unk", -1}};
  for (const auto& check : cases)
    EXPECT_EQ(check.month, MonthDayTimeFormatter::monthStringToInt(check.text)) << check.text;
}

TEST(MonthDayTimeFormatterTest, SplitsAStampIntoMonthDayAndTimeOfDay)
{
  int month = -1;
  int monthDay = -1;
  Seconds timeOfDay;
  // 59 whole days are split into month 1 and day 29, and the remaining 43200.5 seconds are half a
  // second after noon.
  ASSERT_EQ(0, MonthDayTimeFormatter::getMonthComponents(TimeStamp(2024, Seconds(59 * DAY + 43200.5)), month,
                 monthDay, timeOfDay));
  EXPECT_EQ(1, month);
  EXPECT_EQ(29, monthDay);
  EXPECT_EQ(Seconds(43200.5), timeOfDay);
}

TEST(MonthDayTimeFormatterTest, ReadsAndConvertsWellFormedMonthDayTimes)
{
  // The reference year is 0 in these rows because the text supplies the year. A plus sign is
  // accepted on the day, even by canConvert.
  const kelTest::ReadTime cases[] = {
    {"Feb 1 2024 12:34:56.789", 0, 2024, FEB_1_2024},
    {"feb 01 2024 12:34:56.789", 0, 2024, FEB_1_2024},
    {"' FEB  1   2024 12:34:56.789 '", 0, 2024, FEB_1_2024},
    {"Feb 29 2024 00:00:00", 0, 2024, 59 * DAY},
    {"Feb +1 2024 00:00:00", 0, 2024, 31 * DAY},
    {"Dec 31 2023 23:59:59", 0, 2023, 364 * DAY + 86399.0},
  };
  const MonthDayTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(MonthDayTimeFormatterTest, ReadsLenientTextsItWouldNotConvert)
{
  // Hour 24 on 1 February is read as the start of 2 February, 32 days into the year. A day of
  // three digits or a signed year can be read but does not count as convertible.
  const kelTest::ReadTime cases[] = {
    {"Feb 001 2024 00:00:00", 0, 2024, 31 * DAY},
    {"Feb 1 +2024 00:00:00", 0, 2024, 31 * DAY},
    {"Feb 1 2024 24:00:00", 0, 2024, 32 * DAY},
    // Sixty minutes carry into the hour, as the hours reader reads them.
    {"Feb 1 2024 1:60:00", 0, 2024, 31 * DAY + 7200},
    {"Feb 1 2024 0:00:60", 0, 2024, 31 * DAY + 60},
  };
  const MonthDayTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read, false);
}

TEST(MonthDayTimeFormatterTest, RefusesMalformedMonthDayTimes)
{
  // Unlike an excessive hour, a day outside its month is not carried over: 30 February fails and
  // does not become 1 March. The zone letter and the tab separator are refused too.
  const kelTest::RefusedTime cases[] = {
    {"Feb 30 2024 00:00:00", 0}, {"Feb 29 2023 00:00:00", 0}, {"Feb 0 2024 00:00:00", 0},
    {"Feb -1 2024 00:00:00", 0}, {"Xyz 1 2024 00:00:00", 0}, {"Feb 1 1899 00:00:00", 0}, {"Feb 1 2024", 0},
    {"Feb 1 2024 00:00:00 Z", 0}, {"", 0}, {"Feb 1 2024 00:00", 0}, {"Feb 1 2024 00:00:inf", 0},
    {"Feb 99999999999 2024 00:00:00", 0}, {"Feb 1 99999999999 00:00:00", 0}, {"Feb\t1 2024 00:00:00", 0},
  };
  const MonthDayTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

TEST(MonthDayTimeFormatterTest, ConvertsOnlyTheStrictLayout)
{
  const MonthDayTimeFormatter formatter;
  EXPECT_TRUE(formatter.canConvert("Feb 29 2024 00:00:00"));
  // 9999 is the last year with four digits; the list below shows that five digits, or two, are
  // rejected.
  EXPECT_TRUE(formatter.canConvert("Dec 31 9999 23:59:59.999"));
  for (const std::string text : {"Feb 29 2023 00:00:00", "February 1 2024 00:00:00", "Feb 1 10000 00:00:00",
         "Feb 1 24 00:00:00", "Feb 1 2024 24:00:00", "Feb 1 2024 -0:00:00",
         "Feb 1 2024 1:60:00", "Feb 1 2024 0:00:60", "Feb 0 2024 00:00:00"})
    EXPECT_FALSE(formatter.canConvert(text)) << text;
}

TEST(MonthDayTimeFormatterTest, ReportsADateTheCalendarRefuses)
{
  kelTest::NotifyCapture capture;
  // Any value that the function would not produce by chance will do; it must still be there after
  // the failure.
  int yearDay = 7;
  // Month 12 is one past December because months start at zero. The calendar's exception does not
  // leave the function: it becomes the return value 1 and an error message.
  EXPECT_EQ(1, MonthDayTimeFormatter::getYearDayOfDate(12, 1, 2024, yearDay));
  EXPECT_EQ(7, yearDay);
  // Stops the test before an empty list is indexed.
  ASSERT_FALSE(capture.messages().empty());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Time exception: kelCore::TimeException : kelCore::getYearDay, The given month is not valid. at line 0",
    capture.messages()[0].text);
}

}
