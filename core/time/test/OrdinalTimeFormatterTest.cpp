/*
 * Checks ordinal times, a day of the year followed by the year and the time of day, in printing,
 * validating, reading and converting. Most tests pass a table row by row to shared kelTest helpers
 * together with one formatter. Reading is laxer than canConvert, so texts that are read but not
 * converted have their own table. A refused read returns 1 and sets the stamp to MIN_TIME_STAMP.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::OrdinalTimeFormatter;
using kelCore::Seconds;
using kelCore::TimeStamp;

namespace
{

using kelTest::DAY;
using kelTest::FEB_1_2024;

TEST(OrdinalTimeFormatterTest, PrintsDayOfYearYearAndTimeOfDay)
{
  // Seconds count from the start of the year while days count from 1, so 44 * DAY + 3723.25 prints
  // as day 045 at 01:02:03.25. Rounding comes before the split into fields: at precision 0, 31 *
  // DAY + 86399.5 reaches midnight and prints as day 033.
  const kelTest::PrintedTime cases[] = {
    {2024, FEB_1_2024, 1970, 3, "032 2024 12:34:56.789"},
    {2024, FEB_1_2024, 2024, 0, "032 2024 12:34:57"},
    {2024, 0.0, 2024, 0, "001 2024 00:00:00"},
    {2024, 4 * DAY, 2024, 0, "005 2024 00:00:00"},
    {2024, 44 * DAY + 3723.25, 2024, 2, "045 2024 01:02:03.25"},
    {2024, 365 * DAY + 86399.5, 2024, 3, "366 2024 23:59:59.500"},
    // The rounding carries into the next year, which is the year printed.
    {2023, 365 * DAY - 0.0004, 2023, 3, "001 2024 00:00:00.000"},
    {2024, 31 * DAY + 86399.5, 2024, 0, "033 2024 00:00:00"},
    {1970, 0.0, 1970, 2, "001 1970 00:00:00.00"},
  };
  const OrdinalTimeFormatter formatter;
  for (const kelTest::PrintedTime& printed : cases)
    kelTest::expectPrints(formatter, printed);
}

TEST(OrdinalTimeFormatterTest, StreamPrinterLeavesZeroFill)
{
  std::ostringstream out;
  OrdinalTimeFormatter::toStream(out, TimeStamp(2024, Seconds(FEB_1_2024)), 1);
  EXPECT_EQ("032 2024 12:34:56.8", out.str());
  // The zero fill stays on the caller's stream, so whoever pads later output on it has to set the
  // fill again.
  EXPECT_EQ('0', out.fill());
}

TEST(OrdinalTimeFormatterTest, OrdinalDayMustExistInAYearAfter1900)
{
  const struct
  {
    std::string text;
    int year;
    // Expected output; 0 marks a refusal, which is unambiguous because days start at 1.
    int day;
  } cases[] = {
    {"366", 2024, 366}, {"1", 1901, 1}, {"001", 2023, 1}, {"0032", 2024, 32}, {"365", 2023, 365},
    {"366", 2023, 0}, {"1", 1900, 0}, {"0", 2024, 0}, {"-1", 2024, 0}, {"+1", 2024, 0}, {" 1", 2024, 0},
    {"", 2024, 0}, {"99999999999", 2024, 0}, {"1x", 2024, 0},
  };
  for (const auto& check : cases)
  {
    // No row expects -7, so a refusal that failed to write 0 would show.
    int day = -7;
    EXPECT_EQ(check.day != 0, OrdinalTimeFormatter::isValidOrdinal(check.text, check.year, day)) << check.text;
    EXPECT_EQ(check.day, day) << check.text;
  }
}

TEST(OrdinalTimeFormatterTest, ReadsAndConvertsWellFormedOrdinalTimes)
{
  // Leading zeros may be missing, fields may be separated by several spaces, and quotes may
  // enclose the whole text.
  const kelTest::ReadTime cases[] = {
    {"032 2024 12:34:56.789", 0, 2024, FEB_1_2024},
    {"\"032 2024 12:00:00\"", 0, 2024, 31 * DAY + 43200},
    {"  032   2024  12:00:00 ", 0, 2024, 31 * DAY + 43200},
    {"1 2024 00:00:00", 0, 2024, 0.0},
    {"366 2024 23:59:59.5", 0, 2024, 365 * DAY + 86399.5},
  };
  const OrdinalTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(OrdinalTimeFormatterTest, ReadsLenientTextsItWouldNotConvert)
{
  // Hours may run past the day: day 366 of 2024 starts at 365 * DAY, and 48 hours more make 367
  // days. The leap year has 366, so the result is one DAY into 2025.
  const kelTest::ReadTime cases[] = {
    {"0032 2024 12:00:00", 0, 2024, 31 * DAY + 43200},
    {"032 +2024 12:00:00", 0, 2024, 31 * DAY + 43200},
    {"032 2024 24:00:00", 0, 2024, 32 * DAY},
    // Sixty minutes carry into the hour, as the hours reader reads them.
    {"032 2024 1:60:00", 0, 2024, 31 * DAY + 7200},
    {"032 2024 0:00:60", 0, 2024, 31 * DAY + 60},
    {"366 2024 48:00:00", 0, 2025, DAY},
  };
  const OrdinalTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read, false);
}

TEST(OrdinalTimeFormatterTest, RefusesYearsPast2200)
{
  const OrdinalTimeFormatter formatter;
  TimeStamp stamp;
  // The year is well formed but too late, and is refused instead of being clamped to the latest
  // stamp.
  EXPECT_EQ(1, formatter.fromString("032 12024 12:00:00", stamp, 0));
  EXPECT_EQ(MIN_TIME_STAMP, stamp);
  EXPECT_FALSE(formatter.canConvert("032 12024 12:00:00"));
}

TEST(OrdinalTimeFormatterTest, RefusesMalformedOrdinalTimes)
{
  // Some refusals are narrow: a tab does not separate fields, a blank may not precede the opening
  // quote, and a plus is refused before the day although "032 +2024" is read. Day 366 fails in
  // 2023 because that is no leap year.
  const kelTest::RefusedTime cases[] = {
    {"", 0}, {" ", 0}, {"032 2024", 0}, {"032 2024 12:00:00 Z", 0}, {"032", 0}, {"366 2023 00:00:00", 0},
    {"000 2024 00:00:00", 0}, {"032 1900 00:00:00", 0}, {"032 2024 12:00", 0}, {"032 2024 12:00:x", 0},
    {"032 2024 12:00:nan", 0}, {" \"032 2024 12:00:00\"", 0}, {"032\t2024 12:00:00", 0},
    {"032 99999999999 12:00:00", 0}, {"032 2024 99999999999:00:00", 0}, {"+32 2024 12:00:00", 0},
  };
  const OrdinalTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

TEST(OrdinalTimeFormatterTest, ConvertsOnlyFourDigitYearsUpTo9999)
{
  const OrdinalTimeFormatter formatter;
  EXPECT_TRUE(formatter.canConvert("001 9999 00:00:00"));
  // Conversion is strict about form: a four-digit day fails, and so do 24:00:00 and 1:60:00, which
  // reading would carry into the next day or hour.
  for (const std::string text : {"001 10000 00:00:00", "001 999 00:00:00", "001 -999 00:00:00", "0001 2024 00:00:00",
         "001 2024 24:00:00", "001 2024 -0:00:05",
         "001 2024 1:60:00", "001 2024 0:00:60", "000 2024 00:00:00"})
    EXPECT_FALSE(formatter.canConvert(text)) << text;
}

}
