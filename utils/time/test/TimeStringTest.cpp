/*
 * These tests fix the exact text that the time printers produce and the way the small name tables
 * read and write. Most print one example instant in each format, then push at rounding, carries,
 * number bases and ranges. printTimeString throws on what it can't print, while getTimeString
 * catches that, warns on standard error and falls back to plain seconds. Tests that depend on the
 * current time pin the system clock for their scope, and those that expect warnings capture
 * standard error.
 */
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "testing/ScopedSystemTime.h"
#include "utils/time/TimeString.h"
#include "testing/ScopedLocale.h"
#include "utils/time/test/TimeExceptionExpect.h"
#include "testing/StreamCapture.h"

namespace UTILS
{
namespace
{

using kelTest::expectTimeException;

/// 5 January 2021 13:07:09.25 UTC, in seconds since the start of 2021.
constexpr double EXAMPLE = 392829.25;
/// The same instant in seconds since 1970.
constexpr double EXAMPLE_SINCE_1970 = 1609459200.0 + EXAMPLE;

// Lets the tables hold plain numbers, and lets the refusal tests pass numbers with no format
// behind them, such as 0 or 7.
kelCore::TimeFormat format(int value)
{
  return static_cast<kelCore::TimeFormat>(value);
}

// The arguments of one printTimeString call and its exact text. Precision is the number of
// decimals in decimal output but the least number of digits per field in hexadecimal. Wrapping
// drops whole hours from the minutes format and whole days from the hours format, so 6547 minutes
// print as 7 and 109 hours as 13.
struct PrintCase
{
  double seconds;
  int referenceYear;
  int format;
  uint16_t precision;
  bool stripZeros;
  bool wrap;
  NumericBase_t base;
  const char* expected;
};

constexpr NumericBase_t DEC = NUMERIC_BASE_DECIMAL;
constexpr NumericBase_t HEX = NUMERIC_BASE_HEXADECIMAL;

// 392829.25 seconds are 4 full days, 13 hours, 7 minutes and 9.25 seconds, hence day 5 at
// 13:07:09.25. The date-time group keeps its trailing zeros even with the strip flag set, unlike
// the other formats tried with it.
TEST(TimeStringTest, PrintsEveryFormatAsDocumented)
{
  const PrintCase cases[] = {
    {EXAMPLE, 2021, 1, 3, false, false, DEC, "392829.250"},
    {EXAMPLE, 2021, 1, 3, true, false, DEC, "392829.25"},
    {EXAMPLE, 2021, 2, 3, false, false, DEC, "6547:09.250"},
    {EXAMPLE, 2021, 2, 3, false, true, DEC, "7:09.250"},
    {EXAMPLE, 2021, 3, 3, false, false, DEC, "109:07:09.250"},
    {EXAMPLE, 2021, 3, 3, false, true, DEC, "13:07:09.250"},
    {EXAMPLE, 2021, 4, 3, false, false, DEC, "005 2021 13:07:09.250"},
    {EXAMPLE, 2021, 4, 3, true, false, DEC, "005 2021 13:07:09.25"},
    {EXAMPLE, 2021, 5, 3, false, false, DEC, "Jan 5 2021 13:07:09.250"},
    {EXAMPLE, 2021, 6, 3, false, false, DEC, "051307:09.250 Z Jan21"},
    {EXAMPLE, 2021, 6, 3, true, false, DEC, "051307:09.250 Z Jan21"},
    {EXAMPLE, 2021, 6, 3, true, false, DEC, "051307:09.250 Z Jan21"},
    // Whole seconds lose the point with the strip-zeros flag; no point, nothing stripped.
    {7.0, 2021, 2, 2, true, false, DEC, "0:07"},
    {100.0, 2021, 1, 0, true, false, DEC, "100"},
    {EXAMPLE, 2021, 4, 0, true, false, DEC, "005 2021 13:07:09"},
  };
  for (const PrintCase& c : cases)
    EXPECT_EQ(c.expected, printTimeString(c.seconds, c.referenceYear, format(c.format), c.precision, c.stripZeros,
                            c.wrap, c.base))
      << "format " << c.format << " strip " << c.stripZeros << " wrap " << c.wrap;
}

// Hexadecimal fields are whole numbers, so the fraction is dropped: 392829.25 prints as 0x5fe7d,
// and -30.5 is cut to -30 before it is shown as 0xffffffe2. A width of 3 pads the day to 0x005 but
// doesn't shorten longer values.
TEST(TimeStringTest, PrintsHexadecimalFieldsWithPrecisionAsWidth)
{
  const PrintCase cases[] = {
    {EXAMPLE, 2021, 4, 3, false, false, HEX, "0x005 0x7e5 0x00d:0x007:0x009"},
    {EXAMPLE, 2021, 1, 3, false, false, HEX, "0x5fe7d"},
    {EXAMPLE, 2021, 1, 3, true, false, HEX, "0x5fe7d"},
    {EXAMPLE, 2021, 2, 0, false, false, HEX, "0x1993:0x9"},
    {EXAMPLE, 2021, 3, 0, false, false, HEX, "0x6d:0x7:0x9"},
    {EXAMPLE, 2021, 5, 0, false, false, HEX, "Jan 0x5 0x7e5 0xd:0x7:0x9"},
    // The hexadecimal group separates its fields and the month from the year.
    {EXAMPLE, 2021, 6, 0, false, false, HEX, "0x5 0xd 0x7:0x9 Z Jan 0x15"},
    // Negative seconds go in as their 32-bit two's complement.
    {-30.5, 2021, 1, 0, false, false, HEX, "0xffffffe2"},
    // Only base 1 is hexadecimal.
    {EXAMPLE, 2021, 1, 3, false, false, static_cast<NumericBase_t>(2), "392829.250"},
  };
  for (const PrintCase& c : cases)
    EXPECT_EQ(c.expected, printTimeString(c.seconds, c.referenceYear, format(c.format), c.precision, c.stripZeros,
                            c.wrap, c.base))
      << "format " << c.format;
}

// The whole time is rounded before it is split into fields. Rounding the seconds field alone would
// print 59.9996 as 0:60.000 instead of 1:00.000. Halves go towards the larger number, so 2.5 gives
// 3 and -2.5 gives -2.
TEST(TimeStringTest, RoundsOnceHalvesUpAndCarriesIntoEveryField)
{
  const PrintCase cases[] = {
    {59.9996, 2021, 2, 3, false, false, DEC, "1:00.000"},
    {9.4, 2021, 2, 0, false, false, DEC, "0:09"},
    {9.6, 2021, 2, 0, false, false, DEC, "0:10"},
    {2.5, 2021, 1, 0, false, false, DEC, "3"},
    {-2.5, 2021, 1, 0, false, false, DEC, "-2"},
    // A negative time keeps a positive seconds part.
    {-30.5, 2021, 2, 1, false, false, DEC, "-1:29.5"},
    // 23:59:59.9996 on 31 December rounds into the next year.
    {365 * 86400.0 - 0.0004, 2021, 4, 3, false, false, DEC, "001 2022 00:00:00.000"},
    {365 * 86400.0 - 0.0004, 2021, 6, 3, false, false, DEC, "010000:00.000 Z Jan22"},
  };
  for (const PrintCase& c : cases)
    EXPECT_EQ(c.expected, printTimeString(c.seconds, c.referenceYear, format(c.format), c.precision, c.stripZeros,
                            c.wrap, c.base))
      << c.seconds;
}

// 65535 is the largest precision the 16-bit parameter can carry, and it must print just as 15
// does.
TEST(TimeStringTest, PrecisionAboveFifteenActsAsFifteen)
{
  EXPECT_EQ("0.100000000000000", printTimeString(0.1, 2021, format(1), 20, false, false, DEC));
  EXPECT_EQ(printTimeString(EXAMPLE, 2021, format(4), 15, false, false, DEC),
    printTimeString(EXAMPLE, 2021, format(4), 65535, false, false, DEC));
}

// 2005 is 105 years after 1900 and prints as 05, and 2100 is 200 years after and prints as 100.
// The field is therefore at least two digits wide but not cut to two, while 1999 keeps its plain
// 99.
TEST(TimeStringTest, DateTimeGroupYearIsYearsSince1900LessACentury)
{
  EXPECT_EQ("010000:00 Z Jan05", printTimeString(0.0, 2005, format(6), 0, false, false, DEC));
  EXPECT_EQ("010000:00 Z Jan100", printTimeString(0.0, 2100, format(6), 0, false, false, DEC));
  EXPECT_EQ("010000:00 Z Jan99", printTimeString(0.0, 1999, format(6), 0, false, false, DEC));
}

TEST(TimeStringTest, RejectsUnknownFormatsAndTimesOutsideTheCalendar)
{
  for (const int value : {0, 7, -1, 100})
    expectTimeException([&] { printTimeString(EXAMPLE, 2021, format(value), 3, false, false, DEC); }, 1,
      "Unknown format flag for time string.");
  // These three formats need a calendar date, so a time before the reference year is refused,
  // though the seconds and minutes formats print negative values.
  for (const int value : {4, 5, 6})
  {
    try
    {
      printTimeString(-1.0, 2021, format(value), 3, false, false, DEC);
      // Reached just when nothing was thrown; without it a printed negative time would pass
      // unnoticed. The catch below checks the code and leaves the message open.
      ADD_FAILURE() << "format " << value << " printed a negative time";
    }
    catch (const kelCore::TimeException& error)
    {
      EXPECT_EQ(11, error.code());
    }
  }
}

// Both formats hold their leading count in 32 bits, so a value is refused when that count won't
// fit or isn't a number. The last check sits on the limit: 2147483647 hours is the largest int and
// must still print.
TEST(TimeStringTest, RejectsMinutesAndHoursBeyondThirtyTwoBits)
{
  const double values[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity()};
  for (const double value : values)
    for (const int value2 : {2, 3})
      expectTimeException([&] { printTimeString(value, 2021, format(value2), 3, false, false, DEC); }, 11,
        "The time is out of range of the minutes and hours formats.");
  // The largest count of hours that fits still prints.
  EXPECT_EQ("2147483647:00:00", printTimeString(2147483647.0 * 3600.0, 2021, format(3), 0, false, false, DEC));
}

TEST(TimeStringTest, GetTimeStringFallsBackToPlainSecondsOnTimeException)
{
  {
    kelTest::StreamCapture cerr;
    // The strip flag is set, yet the zeros stay: the fallback uses the precision but not the flag.
    EXPECT_EQ("392829.250", getTimeString(2021, EXAMPLE, format(7), 3, true, false, DEC));
    EXPECT_EQ("Caught TimeException, could not get a time string: Unknown format flag for time string.\n",
      cerr.text());
  }
  kelTest::StreamCapture cerr;
  // The ordinal format can't show a time before its year, so the fallback prints the signed
  // seconds with the two decimals asked for.
  EXPECT_EQ("-5.50", getTimeString(2021, -5.5, format(4), 2, false, false, DEC));
  EXPECT_EQ("0x5fe7d", getTimeString(2021, EXAMPLE, format(7), 3, false, false, HEX));
  // The fallback takes base 2 as hexadecimal, while printTimeString treats the same value as
  // decimal. The precision again acts as a width, here padding to eight digits.
  EXPECT_EQ("0x0005fe7d", getTimeString(2021, EXAMPLE, format(7), 8, false, false, static_cast<NumericBase_t>(2)));
  // The fallback allows 16 decimals and rounds as fixed notation does.
  EXPECT_EQ("0.5000000000000000", getTimeString(2021, 0.5, format(0), 20, false, false, DEC));
  // An exact half goes to the even digit here, giving 2, where printTimeString gives 3 for the
  // same value and precision.
  EXPECT_EQ("2", getTimeString(2021, 2.5, format(0), 0, false, false, DEC));
}

TEST(TimeStringTest, GetTimeStringPassesSuccessThrough)
{
  kelTest::StreamCapture cerr;
  EXPECT_EQ("005 2021 13:07:09.250", getTimeString(2021, EXAMPLE, format(4), 3, false, false, DEC));
  // The warning belongs to the fallback; a successful print must leave standard error empty.
  EXPECT_EQ("", cerr.text());
}

TEST(TimeStringTest, TimeFormatTokensRoundTrip)
{
  const char* const tokens[] = {"secs", "mins", "hrs", "jul", "mon", "dtg"};
  kelTest::StreamCapture cerr;
  // Relies on the codes running without gaps from CU_SECONDS, which is 1, to CU_DTG, in the order
  // of the tokens.
  for (int code = CU_SECONDS; code <= CU_DTG; ++code)
  {
    EXPECT_EQ(tokens[code - 1], getTimeFormatString(static_cast<UnitType_t>(code)));
    EXPECT_EQ(code, getTimeFormatValue(tokens[code - 1]));
  }
  EXPECT_EQ(CU_DTG, getTimeFormatValue("DTG"));
  EXPECT_EQ(CU_HOURS, getTimeFormatValue("Hrs"));
  // An empty token means seconds and gives no warning, as the check of standard error below
  // confirms.
  EXPECT_EQ(CU_SECONDS, getTimeFormatValue(""));
  EXPECT_EQ("", cerr.text());
}

// Both directions warn, but they fall back differently: an unknown code gives the text "unknown",
// and an unknown token gives CU_SECONDS. The two codes tried must each warn once.
TEST(TimeStringTest, UnknownTimeFormatsWarnAndFallBack)
{
  {
    kelTest::StreamCapture cerr;
    EXPECT_EQ("unknown", getTimeFormatString(CU_UNKNOWN));
    EXPECT_EQ("unknown", getTimeFormatString(static_cast<UnitType_t>(7)));
    EXPECT_EQ("WARNING:  Unrecognized Time Format\nWARNING:  Unrecognized Time Format\n", cerr.text());
  }
  kelTest::StreamCapture cerr;
  EXPECT_EQ(CU_SECONDS, getTimeFormatValue("ord"));
  EXPECT_EQ("WARNING:  Unrecognized Time Format String\n", cerr.text());
}

// Months count from zero, as in tm_mon. The loop checks that each name getStringFromMonth writes
// can be read back to the same number.
TEST(TimeStringTest, MonthNamesReadInAnyCaseShortOrFull)
{
  const struct
  {
    const char* name;
    int month;
  } cases[] = {{"jan", 0}, {"JANUARY", 0}, {"Jan", 0}, {"sep", 8}, {"September", 8}, {"dEcEmBeR", 11}};
  for (const auto& c : cases)
    EXPECT_EQ(c.month, getMonthFromString(c.name)) << c.name;
  for (int month = 0; month < 12; ++month)
    EXPECT_EQ(month, getMonthFromString(getStringFromMonth(month)));
  EXPECT_EQ("Dec", getStringFromMonth(11));
}

// Just the three-letter and the full name are known, so "Sept" fails, and blanks around a name
// aren't trimmed. An empty text shares code 4 but has its own message.
TEST(TimeStringTest, BadMonthsThrowCodeFour)
{
  expectTimeException([] { getMonthFromString("Sept"); }, 4, "Unrecognized month string.");
  expectTimeException([] { getMonthFromString(" Jan"); }, 4, "Unrecognized month string.");
  expectTimeException([] { getMonthFromString(""); }, 4, "Empty string detected for the month string.");
  for (const int month : {12, -1})
    expectTimeException([&] { getStringFromMonth(month); }, 4, "The given month is not valid.");
}

TEST(TimeStringTest, WeekdaysStartOnSundayAndSpellThursdayThr)
{
  // The index is the weekday number, with 0 for Sunday. The same spelling has to work both ways,
  // including "Thr".
  const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};
  for (int day = 0; day < 7; ++day)
  {
    EXPECT_EQ(names[day], getStringFromDay(day));
    EXPECT_EQ(day, getDayFromString(names[day]));
  }
  EXPECT_EQ(4, getDayFromString("THR"));
  EXPECT_EQ(0, getDayFromString("sun"));
}

// "Thu" isn't accepted beside "Thr", and full weekday names are refused, although full month names
// are read.
TEST(TimeStringTest, BadWeekdaysThrowCodeEight)
{
  for (const char* name : {"Thu", "Sunday"})
    expectTimeException([&] { getDayFromString(name); }, 8, "Unrecognized weekday string.");
  expectTimeException([] { getDayFromString(""); }, 8, "Empty string detected for the weekday string.");
  for (const int day : {7, -1})
    expectTimeException([&] { getStringFromDay(day); }, 8, "The given weekday number is not valid.");
}

// An empty prefix also drops the hyphen that would follow it. The time just before midnight stays
// at 999 milliseconds of 31 December, where printTimeString with three decimals rounds the same
// value into the next year.
TEST(TimeStringTest, FileNameCarriesTheTimeToTheMillisecond)
{
  EXPECT_EQ("run-2021-01-05-13-07-09-250.log", getFilenameFromTime(EXAMPLE, 2021, "run", "log"));
  EXPECT_EQ("2021-01-05-13-07-09-250.log", getFilenameFromTime(EXAMPLE, 2021, "", "log"));
  // Milliseconds are truncated, not rounded.
  EXPECT_EQ("x-2021-12-31-23-59-59-999.dat", getFilenameFromTime(365 * 86400.0 - 0.0004, 2021, "x", "dat"));
  try
  {
    getFilenameFromTime(-1.0, 2021, "run", "log");
    ADD_FAILURE() << "a negative time made a file name";
  }
  catch (const kelCore::TimeException& error)
  {
    EXPECT_EQ(11, error.code());
  }
}

// The day is a plain count of elapsed days plus one and doesn't start again after a year, so 400
// days print as 401. Negative values and NaN print as zero time. 4294967295.5 has the largest
// whole part that fits 32 unsigned bits: 49710 days and 23295.5 seconds, hence day 49711 at
// 06:28:15.500.
TEST(TimeStringTest, DayOfYearTextCountsDaysFromOne)
{
  const struct
  {
    double seconds;
    const char* expected;
  } cases[] = {
    {EXAMPLE, "005 13:07:09.250"},
    {0.0, "001 00:00:00.000"},
    {-1.0, "001 00:00:00.000"},
    {400 * 86400.0, "401 00:00:00.000"},
    {86399.9999, "001 23:59:59.999"},
    {std::numeric_limits<double>::quiet_NaN(), "001 00:00:00.000"},
    // No 32-bit count of whole seconds: shown as zero.
    {4294967296.0, "001 00:00:00.000"},
    {std::numeric_limits<double>::infinity(), "001 00:00:00.000"},
    {4294967295.5, "49711 06:28:15.500"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, getJdayStringFromSeconds(c.seconds)) << c.seconds;
}

// The estimate is elapsed / fraction - elapsed. With 100 seconds spent at 0.02 done that is 4900
// seconds, shown coarsely as 01:15:00. 59 seconds show as 50, so the value is cut down and not
// rounded to the nearest step. Less than a second elapsed, or a fraction of zero or below, gives
// no estimate, while a fraction above one counts as nearly finished.
TEST(TimeStringTest, RemainingTimeIsCoarse)
{
  const struct
  {
    double elapsed;
    double fraction;
    const char* expected;
  } cases[] = {
    {100, 0.5, "01:30"},
    {100, 0.9, "10 Seconds"},
    {100, 0.99, "Moments"},
    {100, 0.0, "Calculating"},
    {100, -0.1, "Calculating"},
    {100, 2.0, "Moments"},
    {0.5, 0.5, "Calculating"},
    {1, 0.00001, "1.2 Days"},
    {59, 0.5, "50 Seconds"},
    {3600, 0.5, "01:00:00"},
    {100, 0.02, "01:15:00"},
    {30000, 0.25, "1.0 Days"},
    // Estimates past 32 bits count as the longest; values that are not numbers give none.
    {1, 1e-300, "24855.1 Days"},
    {std::numeric_limits<double>::quiet_NaN(), 0.5, "Calculating"},
    {100, std::numeric_limits<double>::quiet_NaN(), "Calculating"},
    {std::numeric_limits<double>::infinity(), 0.5, "Calculating"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, getTimeRemainingText(c.elapsed, c.fraction)) << c.elapsed << " " << c.fraction;
}

TEST(TimeStringTest, AppendsTheCurrentUtcTimeBeforeTheExtensionOrAtAPosition)
{
  const kelTest::ScopedSystemTime now(EXAMPLE_SINCE_1970);
  const struct
  {
    const char* text;
    // A strftime-style pattern; the empty one stands for an underscore, the date, a hyphen and the
    // time.
    const char* pattern;
    // A position inside the text inserts there. -1, or a position at or past the end, puts the
    // time before the last dot, or at the end if there is no dot, so "a.b.txt" becomes
    // "a.b_20210105-130709.txt".
    int position;
    const char* expected;
  } cases[] = {
    {"a.txt", "", -1, "a_20210105-130709.txt"},
    {"a.txt", "", 0, "_20210105-130709a.txt"},
    {"a.txt", "", 2, "a._20210105-130709txt"},
    {"a.txt", "", 5, "a_20210105-130709.txt"},
    {"a.b.txt", "", 99, "a.b_20210105-130709.txt"},
    {"name", "", -1, "name_20210105-130709"},
    {"", "", 0, "_20210105-130709"},
    {"log.txt", "-%H%M", -1, "log-1307.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, appendTimeToString(c.text, c.pattern, c.position)) << c.text << " " << c.position;
  EXPECT_EQ("20210105-130709", getSystemTimeString());
}

TEST(TimeStringTest, ClockTextsIgnoreTheProcessLocale)
{
  const kelTest::ScopedSystemTime now(EXAMPLE_SINCE_1970);
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  // A month name that followed the process locale would come out in German as "Januar".
  EXPECT_EQ("a_January.txt", appendTimeToString("a.txt", "_%B", -1));
  EXPECT_EQ("392829.250", printTimeString(EXAMPLE, 2021, format(1), 3, false, false, DEC));
  EXPECT_EQ("Jan 5 2021 13:07:09.250", printTimeString(EXAMPLE, 2021, format(5), 3, false, false, DEC));
}

// A clock of NaN has no calendar date. The time text is then empty, and the name comes back
// unchanged, without even the underscore of the default pattern.
TEST(TimeStringTest, ClockThatCannotBeBrokenDownGivesNoTimeText)
{
  const kelTest::ScopedSystemTime now(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ("", getSystemTimeString());
  EXPECT_EQ("a.txt", appendTimeToString("a.txt", "", -1));
}

// The fields hold different values so that two swapped members would show. They are printed raw:
// the month stays zero-based, the year stays counted from 1900, and the weekday of -7 isn't
// checked.
TEST(TimeStringTest, PrintsTheCalendarStructureToStandardError)
{
  tm fields{};
  fields.tm_sec = 1;
  fields.tm_min = 2;
  fields.tm_hour = 3;
  fields.tm_mday = 4;
  fields.tm_mon = 5;
  fields.tm_year = 121;
  fields.tm_wday = -7;
  fields.tm_yday = 8;
  fields.tm_isdst = 0;
  kelTest::StreamCapture cerr;
  // The address is compared because the function must hand back the standard error stream itself,
  // so callers can go on writing to it.
  EXPECT_EQ(&std::cerr, &printTimeStruct(fields));
  EXPECT_EQ("tm_sec = 1\ntm_min = 2\ntm_hour = 3\ntm_mday = 4\ntm_mon = 5\ntm_year = 121\ntm_wday = -7\n"
            "tm_yday = 8\ntm_isdst = 0\n",
    cerr.text());
}

}
}
