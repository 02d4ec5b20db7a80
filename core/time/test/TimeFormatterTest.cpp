/*
 * Tests the formatters directly, without a registry: the fallback on its own, then the eight
 * formatters of allFormatters() against shared lists of bad texts and of stamps. FormatterCase
 * carries what differs between them, so the loops need no special case per formatter. Printing and
 * reading are checked against each other by a round trip, and against fixed texts under a
 * comma-decimal locale. Two tests depend on process-wide state, the system time and the C locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>
#include "core/time/DtgTimeFormatter.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/HoursWrappedTimeFormatter.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/MinutesWrappedTimeFormatter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "testing/ScopedSystemTime.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeFormatter;
using kelCore::TimeStamp;

namespace
{

/// A formatter, the stamp its fromString leaves on failure, and whether it prints the whole value
/// (the wrapped formatters print only the part within the hour or the day).
struct FormatterCase
{
  std::string name;
  std::shared_ptr<TimeFormatter> formatter;
  // Compared after each refused text; it is MIN_TIME_STAMP except for the date-time group.
  TimeStamp failureValue;
  // False keeps an entry out of the round trip, since a wrapped text cannot give back the hours or
  // days it dropped.
  bool printsWholeValue;
};

/// Every formatter of the numbered formats; the date-time group fails to the start of the current year.
std::vector<FormatterCase> allFormatters()
{
  // TimeStamp() in the last entry takes the current year when this list is built, so a caller that
  // compares failure values must hold the clock steady from before this call until its last read.
  return {
    {"seconds", std::make_shared<kelCore::SecondsTimeFormatter>(), MIN_TIME_STAMP, true},
    {"minutes", std::make_shared<kelCore::MinutesTimeFormatter>(), MIN_TIME_STAMP, true},
    {"wrapped minutes", std::make_shared<kelCore::MinutesWrappedTimeFormatter>(), MIN_TIME_STAMP, false},
    {"hours", std::make_shared<kelCore::HoursTimeFormatter>(), MIN_TIME_STAMP, true},
    {"wrapped hours", std::make_shared<kelCore::HoursWrappedTimeFormatter>(), MIN_TIME_STAMP, false},
    {"ordinal", std::make_shared<kelCore::OrdinalTimeFormatter>(), MIN_TIME_STAMP, true},
    {"month-day", std::make_shared<kelCore::MonthDayTimeFormatter>(), MIN_TIME_STAMP, true},
    {"date-time group", std::make_shared<kelCore::DtgTimeFormatter>(), TimeStamp(), true},
  };
}

TEST(TimeFormatterTest, FallbackPrintsSignificantDigitsOfTheStampsOwnSeconds)
{
  const kelCore::NullTimeFormatter formatter;
  EXPECT_EQ("12.5", formatter.toString(TimeStamp(2020, Seconds(12.5)), 2020, 3));
  EXPECT_EQ("12.5", formatter.toString(TimeStamp(2020, Seconds(12.5)), 1999, 3));
  EXPECT_EQ("1.23e+06", formatter.toString(TimeStamp(2020, Seconds(1234567.891)), 2020, 3));
  // Precision 0 still prints one significant digit, so 12.5 becomes 1e+01.
  EXPECT_EQ("1e+01", formatter.toString(TimeStamp(2020, Seconds(12.5)), 2020, 0));
}

TEST(TimeFormatterTest, FallbackReadsNothing)
{
  const kelCore::NullTimeFormatter formatter;
  // Apart from the empty one, these are texts that the seconds, minutes and ordinal formatters
  // would read.
  for (const std::string text : {"", "12", "1:30", "032 2024 12:00:00"})
  {
    TimeStamp stamp(2100, Seconds(5.0));
    EXPECT_FALSE(formatter.canConvert(text)) << text;
    EXPECT_EQ(1, formatter.fromString(text, stamp, 2020)) << text;
    EXPECT_EQ(MIN_TIME_STAMP, stamp) << text;
  }
}

TEST(TimeFormatterTest, EveryFormatterRefusesMalformedInput)
{
  // Declared before allFormatters() runs and alive to the end of the test, so the expected start
  // of the current year and the one set by a failed read come from the same clock.
  const kelTest::ScopedSystemTime now;
  // The strings with a NUL inside are given an explicit length, because construction from a plain
  // literal would stop at the NUL. "1:\0" and "30" are separate literals since "\030" would be
  // read as a single octal escape. The texts of 10000 characters show that length alone neither
  // breaks a formatter nor gets a text accepted.
  const std::string malformed[] = {
    "", " ", "\t\r\n", "\"\"", "''", "'", "\"", ":", "::", ":::", "nan", "inf", "-inf", "1e999", "-1e999",
    "0x1p3", "x", "--1", "+-1", "1-", "1e", std::string(10000, '9') + "x", std::string(10000, ':'),
    std::string(10000, ' ') + "1:", "1:" + std::string(10000, '0') + "x", "99999999999999999999:00:00",
    "0:99999999999999999999:00", "0:00:nan", "0:00:1e999", "001 2024", "001 2024 ", "Feb 1 2024", "011230:15 Z",
    "011230:1 Z Feb24", "0112 Z Feb24", "01 Z F", "Feb 1 2024 12:00:00:00", "001 2024 12:00:00 1",
    std::string("\0", 1), std::string("1:\0" "30", 5), "\xff\xfe", "１:30",
  };
  for (const FormatterCase& entry : allFormatters())
  {
    for (const std::string& text : malformed)
    {
      TimeStamp stamp(2100, Seconds(5.0));
      // The message shows 40 characters at most, which keeps the very long texts out of the log.
      EXPECT_FALSE(entry.formatter->canConvert(text)) << entry.name << " '" << text.substr(0, 40) << "'";
      EXPECT_EQ(1, entry.formatter->fromString(text, stamp, 2020)) << entry.name << " '" << text.substr(0, 40) << "'";
      EXPECT_EQ(entry.failureValue, stamp) << entry.name << " '" << text.substr(0, 40) << "'";
    }
  }
}

TEST(TimeFormatterTest, EveryFormatterReadsBackWhatItPrints)
{
  // Years the two-digit year of the date-time group can hold.
  const TimeStamp stamps[] = {
    TimeStamp(2024, Seconds(31 * 86400 + 45296.789)), TimeStamp(1970, Seconds()), TimeStamp(2023, Seconds(31535999.5)),
    TimeStamp(2069, Seconds(86400.25)), TimeStamp(2000, Seconds(59 * 86400 + 3599.9996)),
  };
  // Rounding has to carry through the fields: 3599.9996 s at precision 3 is 3600.000, so the stamp
  // in 2000 must print as one o'clock and not with 60 in the seconds field.
  for (const FormatterCase& entry : allFormatters())
  {
    if (!entry.printsWholeValue)
      continue;
    for (const TimeStamp& stamp : stamps)
    {
      for (unsigned short precision : {0, 3, 6})
      {
        // The relative formats count from the start of the stamp's year.
        const int referenceYear = stamp.referenceYear();
        const std::string text = entry.formatter->toString(stamp, referenceYear, precision);
        // The expected value is rounded first and then passed through the constructor, so rounding
        // that reaches the end of a year moves it into the next one.
        const TimeStamp expected(stamp.referenceYear(), stamp.secondsSinceRefYear().rounded(precision));
        TimeStamp read;
        EXPECT_TRUE(entry.formatter->canConvert(text)) << entry.name << " '" << text << "'";
        // A failed read ends the test here, as comparing the stamp afterwards would only repeat
        // the failure.
        ASSERT_EQ(0, entry.formatter->fromString(text, read, referenceYear)) << entry.name << " '" << text << "'";
        EXPECT_EQ(expected, read) << entry.name << " '" << text << "'";
      }
    }
  }
}

TEST(TimeFormatterTest, PrintsAndReadsIndependentlyOfTheProcessLocale)
{
  // setlocale returns null when the locale is not installed and leaves the current one in place,
  // so skipping needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
    GTEST_SKIP() << "no comma-decimal locale de_DE.UTF-8 installed";
  const kelCore::SecondsTimeFormatter seconds;
  const kelCore::HoursTimeFormatter hours;
  const kelCore::OrdinalTimeFormatter ordinal;
  const TimeStamp stamp(2024, Seconds(31 * 86400 + 45296.789));
  // Results are only collected while the comma locale is active. The locale belongs to the whole
  // process, so it is set back before the first check and cannot affect later tests.
  const std::string secondsText = seconds.toString(stamp, 2024, 3);
  const std::string hoursText = hours.toString(stamp, 2024, 3);
  const std::string ordinalText = ordinal.toString(stamp, 0, 3);
  TimeStamp readSeconds;
  TimeStamp readHours;
  TimeStamp readOrdinal;
  const int secondsResult = seconds.fromString("12.5", readSeconds, 2024);
  const int hoursResult = hours.fromString("1:02:03.25", readHours, 2024);
  const int ordinalResult = ordinal.fromString("032 2024 12:34:56.789", readOrdinal, 0);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ("2723696.789", secondsText);
  // 31 days are 744 hours, and the 12 hours of the last day make 756.
  EXPECT_EQ("756:34:56.789", hoursText);
  EXPECT_EQ("032 2024 12:34:56.789", ordinalText);
  EXPECT_EQ(0, secondsResult);
  EXPECT_EQ(TimeStamp(2024, Seconds(12.5)), readSeconds);
  EXPECT_EQ(0, hoursResult);
  EXPECT_EQ(TimeStamp(2024, Seconds(3723.25)), readHours);
  EXPECT_EQ(0, ordinalResult);
  EXPECT_EQ(stamp, readOrdinal);
}

}
