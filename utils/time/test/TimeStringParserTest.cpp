/*
 * These tests hold the readers of time texts to exact results and exact refusals. Tables of cases
 * go through parseTimeString, the clock reader, the year lookup and the day-of-year reader, with
 * reals compared for equality and failures by code and message. A second group sets the one-pass
 * reader of plain-number texts against the reader of every layout, on chosen texts and then on
 * random ones. Results are seconds since the start of a reference year plus an offset, so the same
 * text gives different numbers against different years.
 */
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "testing/NotifyCapture.h"
#include "core/time/Calendar.h"
#include "utils/time/TimeString.h"
#include "utils/time/TimeStringParser.h"
#include "testing/ScopedLocale.h"
#include "utils/time/test/TimeExceptionExpect.h"
#include "utils/time/test/TimeStringPartsOutcome.h"

namespace UTILS
{
namespace
{

using kelTest::expectTimeException;

constexpr double DAY = 86400.0;

// One text with the seconds it must give, counted from the start of the reference year with the
// offset already added. Comparison is exact, so an expected value has to be one that a double
// reaches without a rounding difference.
struct ParseCase
{
  const char* text;
  int referenceYear;
  double offset;
  double expected;
};

// Takes a half-open range, so tables of different lengths share one loop. A mismatch doesn't stop
// the run: the remaining cases are still checked, and the text and year are named in the message.
void expectParses(const ParseCase* begin, const ParseCase* end)
{
  for (const ParseCase* c = begin; c != end; ++c)
    EXPECT_EQ(c->expected, parseTimeString(c->text, c->referenceYear, c->offset))
      << "\"" << c->text << "\" against " << c->referenceYear;
}

struct FailCase
{
  const char* text;
  int referenceYear;
  int code;
  const char* message;
};

// Each text is parsed with offset 0.0, the value under which a clock below zero is refused. The
// trace names the case, because the shared helper is called from one place for the whole table.
void expectFailures(const FailCase* begin, const FailCase* end)
{
  for (const FailCase* c = begin; c != end; ++c)
  {
    SCOPED_TRACE(std::string("\"") + c->text + "\" against " + std::to_string(c->referenceYear));
    expectTimeException([&] { parseTimeString(c->text, c->referenceYear, 0.0); }, c->code, c->message);
  }
}

// The expected values fit two steps: a year below 100 gains 1900, then a result up to 1969 gains
// 100. So 20 becomes 1920 and then 2020, 70 stops at 1970, and -5 goes through 1895 to 1995. 100
// skips the first step and ends at 200. The largest int must come back unchanged rather than
// overflow.
TEST(TimeStringParserTest, WidensYearsToFourDigitsWithLimit1969)
{
  const struct
  {
    int year;
    int widened;
  } cases[] = {{0, 2000}, {20, 2020}, {69, 2069}, {70, 1970}, {99, 1999}, {100, 200}, {1950, 2050},
    {1969, 2069}, {1970, 1970}, {2024, 2024}, {-5, 1995}, {std::numeric_limits<int>::max(),
    std::numeric_limits<int>::max()}};
  for (const auto& c : cases)
    EXPECT_EQ(c.widened, gregorianYear(c.year)) << c.year;
}

TEST(TimeStringParserTest, ParsesEveryLayout)
{
  // Day numbers and month days count from one, so day 100 has 99 full days before it. A later year
  // adds the days of the years between: "032 2020" against 2019 is 365 + 31 = 396 days, or
  // 34214400 seconds. AM leaves the hour alone, so 12:30 AM stays 45000 seconds into the day,
  // while PM adds twelve hours even to 12.
  const ParseCase cases[] = {
    {"12:30:00", 2020, 0.0, 45000.0},
    {"75:30", 2020, 0.0, 4530.0},
    {"-5.5", 2020, 0.0, -5.5},
    {"-5.5", 2020, 10.0, 4.5},
    {"12.25", 2020, 0.0, 12.25},
    {"001 00:00:00", 2020, 0.0, 0.0},
    {"032 2020 00:00:00", 2019, 0.0, 34214400.0},
    {"Jan 01 2020 00:00:00", 2020, 0.0, 0.0},
    {"Jan 01 20 00:00:00", 2020, 0.0, 0.0},
    {"15 Jan 2020 12:00:00", 2020, 0.0, 14 * DAY + 43200.0},
    {"100 12:00:00 2021", 2020, 0.0, (99 + 366) * DAY + 43200.0},
    {"Jan 15 12:00:00 2020", 2020, 0.0, 14 * DAY + 43200.0},
    {"Wed Jan 15 12:00:00 2020", 2020, 0.0, 14 * DAY + 43200.0},
    {"Wed Jan 15 12:00:00", 2020, 0.0, 14 * DAY + 43200.0},
    {"2020-01-15 12:00:00", 2020, 0.0, 1252800.0},
    {"151230:45.5 Z JAN20", 2020, 0.0, 1254645.5},
    {"1230z 15JAN2020", 2020, 0.0, 1254600.0},
    {"12:30z 5JAN20", 2020, 0.0, 390600.0},
    {"12:30 5JAN20", 2020, 0.0, 390600.0},
    {"9:30z 5JAN20", 2020, 0.0, 4 * DAY + 34200.0},
    {"930 5JAN20", 2020, 0.0, 4 * DAY + 34200.0},
    {"15-JAN", 2020, 0.0, 1209600.0},
    {"5-FEB", 2020, 0.0, 35 * DAY},
    {"100 12:30:00 AM", 2020, 0.0, 99 * DAY + 45000.0},
    {"100 12:30:00 pm 2021", 2020, 0.0, (100 + 366) * DAY + 1800.0},
    // Outer and field quotes go.
    {"'12:30:00'", 2020, 0.0, 45000.0},
    {"151230:45.5 Z 'JAN20'", 2020, 0.0, 1254645.5},
  };
  expectParses(std::begin(cases), std::end(cases));
}

TEST(TimeStringParserTest, PostMeridiemAddsTwelveWhateverTheHours)
{
  // Day 100 at hour 24 is day 101 at 00:30.
  EXPECT_EQ(parseTimeString("101 00:30:00", 2020, 0.0), parseTimeString("100 12:30:00 PM", 2020, 0.0));
  // Ties the result to an absolute number, since the comparison above would also hold if both
  // texts were misread alike: 99 days plus 24.5 hours is 100 days plus 1800 seconds.
  EXPECT_EQ(100 * DAY + 1800.0, parseTimeString("100 12:30:00 PM", 2020, 0.0));
}

// In "-1:30:00" the sign belongs to the hours alone: -3600 + 1800 = -1800 seconds. The offset has
// two roles, as a number added to the result and, by being non-zero, as the switch that admits
// such a clock.
TEST(TimeStringParserTest, OffsetIsAddedAndAdmitsNegativeClocks)
{
  EXPECT_EQ(45010.0, parseTimeString("12:30:00", 2020, 10.0));
  // A non-zero offset lets the clock go below zero.
  EXPECT_EQ(-1800.0 + 0.5, parseTimeString("-1:30:00", 2020, 0.5));
  // NaN compares unequal to 0.0, so it counts as a non-zero offset: the negative clock is admitted
  // and the sum is NaN, with no exception.
  EXPECT_TRUE(std::isnan(parseTimeString("-1:30:00", 2020, std::numeric_limits<double>::quiet_NaN())));
  expectTimeException([] { parseTimeString("-1:30:00", 2020, 0.0); }, 6,
    "The calculated hours value is less than zero.");
}

// A two-digit year depends on the layout around it. In the date-time group 99 means 1999, which
// lies before 2020 and so moves on to 2099.
TEST(TimeStringParserTest, TwoDigitYearsFollowTheirLayout)
{
  // The date-time group carries its year by centuries up to the reference year.
  EXPECT_EQ(parseTimeString("010000:00 Z JAN99", 2020, 0.0), parseTimeString("Jan 1 2099 00:00:00", 2020, 0.0));
  // Against 2099 the same text is the very start of the reference year, which pins the year itself
  // and not just agreement with another layout.
  EXPECT_EQ(0.0, parseTimeString("010000:00 Z JAN99", 2099, 0.0));
  // The zone layouts add 1900 to two digits, then widen.
  EXPECT_EQ(0.0, parseTimeString("0000z 1JAN69", 2069, 0.0));
  // A year of four digits skips the 1900 step but is still widened, so 1950 is read as 2050 and
  // gives zero against that year.
  EXPECT_EQ(0.0, parseTimeString("0000z 1JAN1950", 2050, 0.0));
}

// A text without a year takes the reference year after widening, here 2050, while the seconds
// still count from 1950. The gap is 100 * 365 + 25 = 36525 days.
TEST(TimeStringParserTest, ReferenceYearOf1950TakesTextsWithoutYearInto2050)
{
  // The century from 1950 to 2049 holds 25 leap days.
  EXPECT_EQ(36525 * DAY + 45000.0, parseTimeString("12:30:00", 1950, 0.0));
  // Naming 2050 outright leads to the same start of year, so the long gap comes from the year and
  // not from the clock.
  EXPECT_EQ(36525 * DAY, parseTimeString("001 2050 00:00:00", 1950, 0.0));
}

// 2021 has 365 days, so its day 366 is 1 January 2022 with 365 days behind it. Neither the day nor
// the hour is held to its usual range here: hour 25 of day 1 is one day and one hour.
TEST(TimeStringParserTest, DaysCountOnAcrossYearsAndPastTheirEnd)
{
  // Hours of 24 and more and days past the end of the year count on.
  EXPECT_EQ(365 * DAY + 3600.0, parseTimeString("366 2021 01:00:00", 2021, 0.0));
  EXPECT_EQ(DAY + 3600.0, parseTimeString("001 25:00:00", 2020, 0.0));
  // The days of every year in between, leap years included: 1900 is none, 2000 is one.
  double expected = 0.0;
  // Sums the years one by one as an independent reference for the parser. All terms are whole
  // seconds, and the total stays far below 2 to the 53rd, so the additions are exact and equality
  // is a fair test.
  for (int year = 1900; year < 2101; ++year)
    expected += kelCore::daysPerYear(year) * DAY;
  EXPECT_EQ(expected, parseTimeString("001 2101 00:00:00", 1900, 0.0));
  // Goes on from the sum above instead of starting again, so the total now covers 1900 to 99999.
  for (int year = 2101; year < 100000; ++year)
    expected += kelCore::daysPerYear(year) * DAY;
  EXPECT_EQ(expected, parseTimeString("001 100000 00:00:00", 1900, 0.0));
}

// The codes show which stage refuses. An empty text against 1899 gives code 10, so the reference
// year is checked before the text. "12 30 00" gets past recognition and fails with the clock
// reader's code 12, and a date before the reference year is refused instead of giving negative
// seconds.
TEST(TimeStringParserTest, RefusesWhatCannotBeRead)
{
  const FailCase cases[] = {
    {"12:00:00", 1899, 10, "The reference year is < 1900."},
    {"", 1899, 10, "The reference year is < 1900."},
    {"", 2020, 1, "Time format not recognized."},
    {"   ", 2020, 1, "Time format not recognized."},
    {"hello", 2020, 1, "Time format not recognized."},
    {"'' 12:00:00", 2020, 1, "Illegal empty string or empty quote detected."},
    {"Jan 01 2020 00:00:00", 2021, 1, "Reference year is greater than year in time string."},
    {"12 30 00", 2020, 12, "The calculated time string is not in a recognized format."},
    {"2020-JAN-15 12:00:00", 2020, 4, "kelCore::getYearDay, The given month is not valid."},
    {"2020-02-30 12:00:00", 2020, 5, "kelCore::getYearDay, The given month day is not valid."},
    {"2020-01 12:00:00", 2020, 1, "Bad format for date string, expected YYYY-MM-DD."},
    {"2020-01-15-3 12:00:00", 2020, 1, "Bad format for date string, expected YYYY-MM-DD."},
    {"151:45.5 Z JAN20", 2020, 1, "Not enough characters to decode Month-Day, Hours, Minutes, and Seconds."},
    {"151230:45.5 Z JAN2020", 2020, 1, "Invalid character string: expecting MMMYY (month name, year)."},
    {"151230:45.5 Z XYZ20", 2020, 4, "Unrecognized month string."},
    {"1230z 15XYZ2020", 2020, 4, "Unrecognized month string."},
  };
  expectFailures(std::begin(cases), std::end(cases));
}

// These texts look like a known layout but lack what it reads. "123:2020:12:30:00" has five pieces
// when cut at blanks and colons, yet is a single field when cut at blanks. The length has to be
// checked at each field access, not just once on recognition. "1:2:3:Z" meets the date-time
// group's own length check and so carries that message.
TEST(TimeStringParserTest, MissingOrShortFieldsFailInsteadOfReadingPastTheEnd)
{
  const char* const tooShort = "Time string is too short for its format.";
  const FailCase cases[] = {
    // Recognition cuts at colons too, so these hold fewer blank-separated fields than their layout reads.
    {"123:2020:12:30:00", 2020, 1, tooShort},
    {"12:30:00\t", 2020, 1, tooShort},
    {"100:12:30:00:PM", 2020, 1, tooShort},
    {"1:2:3:Z", 2020, 1, "Not enough characters to decode Month-Day, Hours, Minutes, and Seconds."},
    {"151230:45.5:Z JAN20", 2020, 1, tooShort},
    // Fields shorter than the characters their layout reads.
    {"a b c", 2020, 1, tooShort},
    {"12:30z 5J", 2020, 1, tooShort},
    {"12:30z J", 2020, 1, tooShort},
    {"z 15JAN2020", 2020, 1, tooShort},
    {"5-JA", 2020, 1, tooShort},
  };
  expectFailures(std::begin(cases), std::end(cases));
}

// In the first text "3a" gives 3 minutes and "45.5x" gives 45.5 seconds, so trailing letters are
// dropped without a refusal.
TEST(TimeStringParserTest, ReadsNumbersLeniently)
{
  // Text that is no clean number reads as its leading number, or 0.
  EXPECT_EQ(14 * DAY + 12 * 3600.0 + 3 * 60.0 + 45.5, parseTimeString("15123a:45.5x Z JAN20", 2020, 0.0));
  // The year "xy" reads as 0, becomes 1900 and widens to 2000. That equals the reference year, so
  // only the 14 days and 12 hours remain.
  EXPECT_EQ(14 * DAY + 12 * 3600.0, parseTimeString("1200z 15JANxy", 2000, 0.0));
}

// German number formatting uses a comma for the decimal point. A reader that followed the process
// locale would stop at the point and lose the fraction, so each text here carries one.
TEST(TimeStringParserTest, IgnoresTheProcessLocale)
{
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  // Without the locale the expectations would pass and prove nothing, so the test reports itself
  // as skipped.
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(1254645.5, parseTimeString("151230:45.5 Z JAN20", 2020, 0.0));
  EXPECT_EQ(45000.25, parseTimeString("12:30:00.25", 2020, 0.0));
  EXPECT_EQ(-5.5, parseTimeString("-5.5", 2020, 0.0));
}

// The value ends in .25, which three decimals and a double both hold exactly, so nothing is lost
// on the way. Wrapping stays off, because a wrapped minutes or hours text drops the larger units
// and can't be read back to the same count.
TEST(TimeStringParserTest, ReadsWhatThePrinterWrites)
{
  const double seconds = 392829.25;
  for (const int format : {1, 2, 3, 4, 5, 6})
    EXPECT_EQ(seconds, parseTimeString(printTimeString(seconds, 2021, static_cast<kelCore::TimeFormat>(format), 3,
                                         false, false, NUMERIC_BASE_DECIMAL),
                         2021, 0.0))
      << "format " << format;
}

/// What the plain-number reader gave; when it took the text, expects exactly what the general reader gives.
kelTest::TimeStringPartsOutcome expectPlainReadAsGeneralRead(const std::string& text, int referenceYear,
  bool lenient)
{
  const kelTest::TimeStringPartsOutcome plain = kelTest::plainPartsOutcome(text, referenceYear, lenient);
  // A text the plain reader leaves alone is no failure here and isn't compared. Callers that care
  // whether it was taken must look at the returned flag.
  if (!plain.taken)
    return plain;
  const kelTest::TimeStringPartsOutcome general = kelTest::generalPartsOutcome(text, referenceYear, lenient);
  EXPECT_TRUE(kelTest::sameOutcome(plain, general))
    << "\"" << text << "\" against " << referenceYear << (lenient ? ", lenient" : "") << ": "
    << kelTest::describe(plain) << " for " << kelTest::describe(general);
  return plain;
}

// The two lists mark the edges of the plain reader. Fifteen digits of seconds are taken and
// sixteen left, nine digits of hours are taken and ten left, and days 1 to 366 are taken while 0
// and 367 are left. A text moved between the lists changes which reader handles it, not what it
// must mean.
TEST(TimeStringParserTest, PlainNumberTextsReadInOnePassAsEveryLayoutReads)
{
  const kelTest::NotifyCapture quiet;
  // Taken: the seconds, minutes, hours and ordinal layouts, with carries, limits and refusals of the clock.
  const char* const taken[] = {"12.25", "0", "123456789012345", "1.5", "75:30", "0:59.9999999999999",
    "12:34:56.789", "1:75:30", "0:0:125.25", "999999999:59:60", "0:0:999999999999999", "999999999:999999999:0",
    "001 00:00:00", "032 2020 12:34:56.789", "366 1900 0:0:0", "100 12:00:00 2021", "1 0:0:0 999999999",
    "032 19 12:00:00", "001 2019 00:00:00", "12:12345", "12:12345.6"};
  // Left to the general reader: other layouts, separators, signs, quotes, long or pointed integers.
  const char* const left[] = {"", " 12:00:00", "12:00:00 ", "12:345678", "12  30", "12 30 00", "-5.5", "+5",
    "'12:00:00'", "5.", "1.:2", "1.5:30", "1:2.5:3", "0 12:00:00", "367 12:00:00", "1000000000:0:0",
    "1234567890123456", "032 2020 12:34:56.789 x", "1:2:3:4", "032 2020 12:34", "12:30 5", "151230:45.5 Z JAN20",
    "1230 5", "12:30z", "1\t2:3:4", "1 2 3 4:5:6", "100 12:30:00 PM"};
  // A refusal thrown by the plain reader counts as taken too. "0:0:999999999999999" carries more
  // minutes than an int holds, so both readers must refuse it with the same code and message.
  for (const int referenceYear : {1900, 2020, 2100})
    for (const bool lenient : {false, true})
    {
      for (const char* text : taken)
        EXPECT_TRUE(expectPlainReadAsGeneralRead(text, referenceYear, lenient).taken) << text;
      // For these the helper returns before any comparison, so the check is just that the plain
      // reader declined.
      for (const char* text : left)
        EXPECT_FALSE(expectPlainReadAsGeneralRead(text, referenceYear, lenient).taken) << text;
    }
}

// This goes through parseTimeString itself, so whichever reader it picks, the sum must match.
// 9007199254740993 is 2 to the 53rd plus one, which no double holds, so both ways must also round
// alike.
TEST(TimeStringParserTest, PlainCountsOfSecondsReadAsEveryLayoutReadsThem)
{
  const kelTest::NotifyCapture quiet;
  // Counts of every length, with and without a fraction, up to one too large for a double: each reads, with the
  // offset added, to the seconds the reader of every layout finds in it.
  const std::string counts[] = {"0", "7", "1234", "1234.5", "0.001", "00001234", "86400", "31536000.25",
    "123456789012345", "1234567890123456", "9007199254740993", "1234567890123456789", "12345678901234567890",
    "0.1234567890123456789012345", "99999999999999999999999999.5", std::string(400, '9')};
  for (const std::string& text : counts)
    for (const int referenceYear : {1900, 2020})
      for (const double offset : {0.0, 10.5, -3.25})
      {
        // Leniency follows the offset here just as parseTimeString derives it, being on exactly
        // when the offset isn't zero.
        const kelTest::TimeStringPartsOutcome general =
          kelTest::generalPartsOutcome(text, referenceYear, offset != 0.0);
        // An assertion, because the sum below is the full result only for the seconds layout;
        // other layouts keep part of the time in the day, hours and minutes.
        ASSERT_EQ(SECONDS_MATCH, general.parts.match) << text;
        EXPECT_TRUE(kelTest::sameReal(offset + general.parts.seconds, parseTimeString(text, referenceYear, offset)))
          << text << " against " << referenceYear << " with offset " << offset;
      }

  // The same time in the clock and ordinal layouts reads as the count of its seconds.
  const struct
  {
    const char* count;
    // Other spellings of the same count against 2020. For 90061.25, 1501 minutes and 1.25 seconds,
    // 25:01:01.25, and day 2 at 01:01:01.25 all come to 86400 + 3661.25.
    std::vector<const char*> layouts;
  } sameTimes[] = {
    {"3723.5", {"62:03.5", "1:02:03.5", "001 1:02:03.5", "001 2020 1:02:03.5", "001 1:02:03.5 2020"}},
    {"90061.25", {"1501:01.25", "25:01:01.25", "002 01:01:01.25", "002 2020 01:01:01.25"}},
    {"59", {"0:59", "0:0:59", "1 0:0:59"}},
    // Each unit at its carry: 60 seconds, 60 minutes, 24 hours.
    {"60", {"0:60", "1:00", "0:0:60", "0:1:00", "1 0:0:60", "1 0:1:0"}},
    {"3600", {"60:00", "0:60:00", "1:00:00", "1 0:60:00", "1 1:00:00"}},
    {"86400", {"1440:00", "24:00:00", "1 24:00:00", "002 00:00:00", "002 2020 00:00:00"}},
  };
  for (const auto& time : sameTimes)
    for (const char* layout : time.layouts)
      EXPECT_EQ(parseTimeString(layout, 2020, 0.0), parseTimeString(time.count, 2020, 0.0)) << layout;
}

// Builds texts near the plain layouts and lets the two readers judge each other, so no expected
// values are needed. The counters at the end guard against a generator that rarely hits a layout.
TEST(TimeStringParserTest, RandomPlainNumberTextsReadAsEveryLayoutReads)
{
  kelTest::NotifyCapture quiet;
  // The fixed seed makes a failure repeatable. The engine's sequence is set by the standard but
  // the distribution's isn't, so another standard library may build other texts.
  std::mt19937 random(20240611u);
  // The separators of the plain layouts and of near ones; now and then one becomes something else.
  const char* const shapes[] = {"", ":", "::", " ::", "  ::", " :: ", " : :", ":: ", "   ", ": :", " :::", "  :: "};
  // The empty entry joins two numbers into one longer number, and the doubled ones make an empty
  // field between separators.
  const char* const oddSeparators[] = {"  ", "::", "\t", "-", ".", "z", "'", ""};
  // Gives an index from 0 to count - 1. The count must be at least 1, since 0 would wrap round to
  // the largest size_t.
  const auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
  // Indexed by the layout's enumerator, with ISO_DATE_MATCH as the last slot. A layout with a
  // higher value would need a larger array.
  size_t readByLayout[ISO_DATE_MATCH + 1] = {};
  for (int round = 0; round < 100000; ++round)
  {
    const std::string shape = shapes[pick(std::size(shapes))];
    std::string text;
    // One more number than there are separators: the shape " ::" gives four numbers, as in "1
    // 2:3:4".
    for (size_t index = 0; index <= shape.size(); ++index)
    {
      if (index > 0)
        text += pick(8) == 0 ? std::string(oddSeparators[pick(std::size(oddSeparators))]) : shape.substr(index - 1, 1);
      // Short numbers are common, up to seventeen digits and a point now and then.
      const size_t digits = pick(4) == 0 ? pick(18) : 1 + pick(3);
      // The point goes in front of the digit at this index. When the index is digits or digits + 1
      // the loop ends before reaching it and no point is written, so a number may start with a
      // point but doesn't end with one.
      const size_t point = pick(5) == 0 ? pick(digits + 1) : digits + 1;
      for (size_t digit = 0; digit < digits; ++digit)
      {
        if (digit == point)
          text += '.';
        // Zero comes up about four times in ten, which makes leading zeros and zero fields common.
        text += static_cast<char>('0' + (pick(3) == 0 ? 0 : pick(10)));
      }
    }
    // The year changes on a cycle of three and leniency on a cycle of two, so every pairing of
    // them turns up within six rounds.
    const int referenceYear = round % 3 == 0 ? 1900 : 2020;
    const kelTest::TimeStringPartsOutcome plain = expectPlainReadAsGeneralRead(text, referenceYear, round % 2 == 0);
    // Refusals also count as taken but carry a code and no finished parts, so they are kept out of
    // the tally.
    if (plain.taken && plain.code == 0)
      ++readByLayout[plain.parts.match];
    quiet.clear();
  }
  // Every plain layout must have had its share of the texts, or the comparison shows little.
  for (const TimeFormatMatch_t match : {SECONDS_MATCH, MINUTES_MATCH, HOURS_MATCH, ORDINAL_MATCH, ORDINAL_YEAR_MATCH,
         ORDINAL_TIME_YEAR_MATCH})
    EXPECT_GT(readByLayout[match], 500u) << getTimeMatchString(match);
}

// A clock text with the normalised fields it must give. The pieces are the function's return
// value, the number of clock fields it found, and lenient admits a result below zero.
struct ClockCase
{
  const char* text;
  bool lenient;
  int pieces;
  int hours;
  int minutes;
  double seconds;
};

TEST(TimeStringParserTest, AViewOfATextReadsAsTheTextOnItsOwn)
{
  // Each text is read as a view that ends where more digits, a clock and a year follow, as a field of a line;
  // the result, or the refusal, is that of the text alone.
  const char* const texts[] = {"12", "12.5", "-7", "3:20", "12:30:00", "100 12:30:00", "100 2021 01:00:00",
    "100 12:30:00 2021", "100 12:30:00 PM", "Jan 1 2099 00:00:00", "010000:00 Z JAN99", "1200z 15JAN20",
    "2021-03-04 05:06:07", "15-JAN", "12:", "100 ", "", "\"12:30:00\"", "nonsense"};
  for (const char* const text : texts)
    for (const int referenceYear : {1900, 2020})
      for (const double offset : {0.0, 10.5})
      {
        // The tail follows with no blank between, so "12" is stored as "1259:59 2030". Reading a
        // single character past the view would change the number or the layout.
        const std::string line = std::string(text) + "59:59 2030";
        // The view has no terminator of its own and borrows from the line, which lives as long as
        // this iteration. For the empty text it has length zero though characters follow.
        const std::string_view view(line.data(), std::strlen(text));
        const kelTest::TimeStringPartsOutcome alone = kelTest::parseOutcome(std::string(text), referenceYear, offset);
        const kelTest::TimeStringPartsOutcome inLine = kelTest::parseOutcome(view, referenceYear, offset);
        EXPECT_TRUE(kelTest::sameOutcome(alone, inLine))
          << "\"" << text << "\" against " << referenceYear << ": " << kelTest::describe(alone) << " alone, "
          << kelTest::describe(inLine) << " in a line";
      }
}

// In "1:0:-30" the seconds borrow a minute and become 30, then the minutes, now -1, borrow an hour
// and become 59. With two pieces nothing goes on into hours, so "75:30" keeps 75 minutes. For
// "0:0:-1e-20" adding 60 rounds to exactly 60, and the borrowed minute has to be given back.
TEST(TimeStringParserTest, ClockCarriesSecondsIntoMinutesAndMinutesIntoHours)
{
  const ClockCase cases[] = {
    {"12:30:15.5", false, 3, 12, 30, 15.5},
    {"75:30", false, 2, 0, 75, 30.0},
    {"1:75:30", false, 3, 2, 15, 30.0},
    {"0:0:60", false, 3, 0, 1, 0.0},
    {"1:60:00", false, 3, 2, 0, 0.0},
    {"0:59:60", false, 3, 1, 0, 0.0},
    {"0:60", false, 2, 0, 1, 0.0},
    {"1:0:-60", false, 3, 0, 59, 0.0},
    {"0:0:125.25", false, 3, 0, 2, 5.25},
    {"1:0:-30", false, 3, 0, 59, 30.0},
    {"5:-90", false, 2, 0, 3, 30.0},
    {"::1::2::3::", false, 3, 1, 2, 3.0},
    {" 1 : 2 : 3 ", false, 3, 1, 2, 3.0},
    {"-1:30:00", true, 3, -1, 30, 0.0},
    {"0:-30:00", true, 3, -1, 30, 0.0},
    {"-5:00", true, 2, 0, -5, 0.0},
    {"0:0:-1e-20", false, 3, 0, 0, 0.0},
    {"0:0:3e9", false, 3, 833333, 20, 0.0},
  };
  for (const ClockCase& c : cases)
  {
    // No case expects 99, so an output the function failed to set would show up. Texts of two
    // pieces must set the hours to 0.
    int hours = 99;
    int minutes = 99;
    double seconds = 99.0;
    EXPECT_EQ(c.pieces, getHHMMSSFromString(c.text, hours, minutes, seconds, c.lenient)) << c.text;
    EXPECT_EQ(c.hours, hours) << c.text;
    EXPECT_EQ(c.minutes, minutes) << c.text;
    EXPECT_EQ(c.seconds, seconds) << c.text;
  }
}

TEST(TimeStringParserTest, ClockCarryMatchesStepwiseNormalisation)
{
  for (const double start : {125.3, -125.3, 59.999999999999993, 60.0, -60.0, -0.1, -1e-20, 12345678.875,
         -7654321.123, 0.0, -0.0, 1e8 + 0.1})
  {
    // Adding or taking 60 at a time is the reference the one-step carry must equal.
    double stepSeconds = start;
    int stepMinutes = 0;
    // Raising comes first and lowering second. For -1e-20 the raise rounds to 60.0, and the second
    // loop then takes it back to 0 seconds and 0 minutes.
    while (stepSeconds < 0.0)
    {
      stepSeconds += 60.0;
      --stepMinutes;
    }
    while (stepSeconds >= 60.0)
    {
      stepSeconds -= 60.0;
      ++stepMinutes;
    }
    char text[64];
    // Writes the shortest text that reads back to the same double, whatever the locale, so both
    // methods start from equal values. No terminator is written, and the returned pointer marks
    // the end.
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), start);
    int hours = 0;
    int minutes = 0;
    double seconds = 0.0;
    // The leading "0:" makes a text of two pieces, whose minutes aren't carried into hours and can
    // be compared directly. Leniency is on because negative starts leave negative minutes.
    getHHMMSSFromString("0:" + std::string(text, written.ptr), hours, minutes, seconds, true);
    EXPECT_EQ(stepMinutes, minutes) << start;
    EXPECT_EQ(stepSeconds, seconds) << start;
    // Equality treats 0.0 and -0.0 as the same, so the sign is compared separately; a start of
    // -0.0 must keep its sign.
    EXPECT_EQ(std::signbit(stepSeconds), std::signbit(seconds)) << start;
  }
}

TEST(TimeStringParserTest, ClockRefusals)
{
  int hours = 7;
  int minutes = 7;
  double seconds = 7.0;
  for (const char* text : {"1:2:3:4", "12", "", ":::", "12 30 00"})
    expectTimeException([&] { getHHMMSSFromString(text, hours, minutes, seconds, false); }, 12,
      "The calculated time string is not in a recognized format.");
  // A text refused for its number of pieces must leave the outputs as they were, here the 7 they
  // started with.
  EXPECT_EQ(7, hours);
  EXPECT_EQ(7, minutes);
  EXPECT_EQ(7.0, seconds);

  // The outputs hold the normalised values when the sign check fails.
  expectTimeException([&] { getHHMMSSFromString("0:-30:00", hours, minutes, seconds, false); }, 6,
    "The calculated hours value is less than zero.");
  EXPECT_EQ(-1, hours);
  EXPECT_EQ(30, minutes);
  expectTimeException([&] { getHHMMSSFromString("-5:10", hours, minutes, seconds, false); }, 14,
    "The calculated minutes value is less than zero.");
  // With two pieces the sign check falls on the minutes and has its own code, 14. The outputs are
  // already written by then, so a caller that catches the exception mustn't count on its old
  // values.
  EXPECT_EQ(0, hours);
  EXPECT_EQ(-5, minutes);
  EXPECT_EQ(10.0, seconds);
}

TEST(TimeStringParserTest, ClockRefusesSecondsThatCannotBeCarried)
{
  int hours = 0;
  int minutes = 0;
  double seconds = 0.0;
  // The limits are met at different steps. In "2147483647:59:60" the 60 seconds make 60 minutes,
  // and those push the hours past an int; in "0:2147483647:60" the minutes overflow before they
  // can be carried. Leniency concerns the sign and must not let these through.
  for (const char* text : {"0:0:inf", "0:0:-inf", "0:0:nan", "0:1e300", "0:0:1e17", "2147483647:59:60",
         "-2147483648:0:-1", "0:2147483647:60", "2147483647:60"})
    for (const bool lenient : {false, true})
      expectTimeException([&] { getHHMMSSFromString(text, hours, minutes, seconds, lenient); }, 12,
        "The calculated time string is out of range.");
  expectTimeException([] { parseTimeString("1:999999999999.5", 2020, 0.0); }, 12, "The calculated time string is out of range.");
}

// The lookup has no reference year to go by, so JAN99 is 1999 here, while parseTimeString against
// 2020 reads the same group as 2099.
TEST(TimeStringParserTest, YearOfATimeText)
{
  const struct
  {
    const char* text;
    // When false, a text without a year gives -1; when true, the lookup throws code 12 for it
    // instead.
    bool mustHaveYear;
    int year;
  } cases[] = {
    {"12:00:00", false, -1},
    {"15 Jan 2020 12:00:00", true, 2020},
    {"Jan 15 99 12:00:00", true, 1999},
    {"100 2020 12:00:00", true, 2020},
    {"100 12:00:00 21", true, 2021},
    {"Jan 15 12:00:00 2020", true, 2020},
    {"Wed Jan 15 12:00:00 2020", true, 2020},
    {"151230:45.5 Z JAN39", true, 2039},
    {"151230:45.5 Z JAN40", true, 2040},
    {"151230:45.5 Z JAN99", true, 1999},
    {"1230z 15JAN2020", true, 2020},
    {"12:30z 5JAN20", true, 2020},
    {"100 12:30:00 PM 2020", true, 2020},
    {"100 12:30:00 PM", false, -1},
    {"2020-01-15 12:00:00", true, 2020},
    {"\"Jan 15 2020 12:00:00\"", true, 2020},
    {"151230:45.5 Z \"JAN20\"", true, 2020},
    {"15-JAN", false, -1},
    {"-5.5", false, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.year, getYearFromTimeString(c.text, c.mustHaveYear)) << c.text;
}

// Code 12 stands for a text whose layout is known but gives no usable year, and code 1 for one
// that isn't recognised or is too short. The AM/PM layout has a message of its own, since its year
// is optional.
TEST(TimeStringParserTest, YearLookupRefusals)
{
  const char* const noYear = "Time string is not in one of the supported formats that contains a year value.";
  const struct
  {
    const char* text;
    int code;
    const char* message;
  } cases[] = {
    {"12:00:00", 12, noYear},
    {"001 12:00:00", 12, noYear},
    {"15-JAN", 12, noYear},
    {"100 12:30:00 PM", 12, "Time string is missing optional year value."},
    {"2020-01 12:00:00", 12, "Bad time string, expected YYYY-MM-DD"},
    {"", 1, "Time format not recognized."},
    {"hello", 1, "Time format not recognized."},
    {"'' 12:00:00", 1, "Illegal empty string or empty quote detected."},
    {"123:2020:12:30:00", 1, "Time string is too short for its format."},
    {"151230:45.5:Z JAN20", 1, "Time string is too short for its format."},
    {"151230:45.5 Z JA", 1, "Time string is too short for its format."},
    {"12:30z 5J", 1, "Time string is too short for its format."},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.text);
    expectTimeException([&] { getYearFromTimeString(c.text, true); }, c.code, c.message);
  }
}

// The day counts from one and may have a fraction: "1.5 0" is half a day, 43200 seconds. A lone
// number after the day is seconds. A clock of four pieces adds nothing and isn't refused, unlike
// in getHHMMSSFromString, and a third field is ignored.
TEST(TimeStringParserTest, DayOfYearText)
{
  const struct
  {
    const char* text;
    double seconds;
  } cases[] = {
    {"002 01:00:00", 90000.0},
    {"002 5", 86405.0},
    {"001 01:30", 90.0},
    {"001 ::", 0.0},
    {"003 1:2:3 ignored", 2 * DAY + 3723.0},
    {"1.5 0", 43200.0},
    {"001 1:2:3:4", 0.0},
    {"'002' \"01:00:00\"", 90000.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.seconds, getSecondsFromJdayString(c.text)) << c.text;
}

TEST(TimeStringParserTest, DayOfYearTextNeedsTwoFields)
{
  for (const char* text : {"", "  ", "002"})
    expectTimeException([&] { getSecondsFromJdayString(text); }, 1, "Time string is too short for its format.");
  // A quoted empty field is refused as an empty quote, not as a missing field, though both share
  // code 1.
  expectTimeException([] { getSecondsFromJdayString("002 ''"); }, 1,
    "Illegal empty string or empty quote detected.");
}

}
}
