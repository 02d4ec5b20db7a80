/*
 * Checks times written as one plain decimal number of seconds since the start of a reference year.
 * Printing is compared with fixed texts and, for many pseudo-random values, with what a standard
 * stream prints for the same double. Reading takes one finite number and adds it to the reference
 * year; a refusal leaves MIN_TIME_STAMP. A separate strict check covers texts that serve as a
 * seconds field below sixty.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/test/RelativeTimeCases.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MAX_TIME_STAMP;
using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::SecondsTimeFormatter;
using kelCore::TimeStamp;

namespace
{

TEST(SecondsTimeFormatterTest, PrintsFixedDecimalsRoundingTheDouble)
{
  kelTest::expectPrintsColumn(SecondsTimeFormatter(), &kelTest::RelativeTimeCase::asSeconds);
}

TEST(SecondsTimeFormatterTest, PrintsSecondsSinceTheGivenReferenceYear)
{
  const SecondsTimeFormatter formatter;
  // 2020 is a leap year of 366 * 86400 = 31622400 seconds, and 5 more give the printed count. A
  // stamp before the reference year prints as negative.
  EXPECT_EQ("31622405.0", formatter.toString(TimeStamp(2021, Seconds(5.0)), 2020, 1));
  EXPECT_EQ("-31622400", formatter.toString(TimeStamp(2020, Seconds(0.0)), 2021, 0));
}

TEST(SecondsTimeFormatterTest, PrintsEveryDecimalOfALargePrecision)
{
  const SecondsTimeFormatter formatter;
  const TimeStamp stamp(2020, Seconds(0.5));
  EXPECT_EQ("0.500000000000000000000000000000", formatter.toString(stamp, 2020, 30));
  const std::string wide = formatter.toString(stamp, 2020, 1000);
  // One digit, the point and 1000 decimals: the text is not cut at some buffer size.
  EXPECT_EQ(1002u, wide.size());
  EXPECT_EQ("0.5000", wide.substr(0, 6));
}

TEST(SecondsTimeFormatterTest, PrintsTheFixedPointDigitsOfTheValueAsADouble)
{
  // Values with at most `precision` decimals are written from their digits;
  // the text must still be the fixed-point conversion of the double.
  std::mt19937_64 random(7);
  // Up to 2^22 seconds neighbouring doubles are at most 2^-30 s apart, about 0.93 ns, so a double
  // can still tell single nanoseconds apart.
  std::uniform_int_distribution<int64_t> wholeSeconds(0, (int64_t{1} << 22));
  std::uniform_int_distribution<int32_t> nanoseconds(0, 999999999);
  for (int i = 0; i < 200000; ++i)
  {
    // Runs from 0 to 10, one past the nine decimals that the nanoseconds hold.
    const unsigned short precision = static_cast<unsigned short>(i % 11);
    // The shift of 0 to 22 bits spreads the values over all magnitudes, down to 0 or 1 whole
    // seconds.
    Seconds value(wholeSeconds(random) >> (i % 23), nanoseconds(random));
    // Even rounds have no digits beyond the precision; odd ones usually do and need rounding.
    if (i % 2 == 0)
      value = value.rounded(precision);
    std::ostringstream expected;
    // Keeps a global locale from changing the decimal point of the expected text.
    expected.imbue(std::locale::classic());
    expected << std::fixed << std::setprecision(precision) << value.toDouble();
    std::ostringstream printed;
    SecondsTimeFormatter::toStream(printed, value, precision);
    // Stops at the first mismatch, which spares the log thousands of similar failures.
    ASSERT_EQ(expected.str(), printed.str()) << value.getSeconds() << " s " << value.getNanoseconds() << " ns";
  }
}

TEST(SecondsTimeFormatterTest, StreamPrinterPadsToTheCallersWidthAndKeepsItsSettings)
{
  std::ostringstream out;
  // "3.25" takes four characters, so four zeros fill the width of 8. The width drops back to 0
  // after use, while fill, precision and the fixed flag stay on the caller's stream.
  out.width(8);
  SecondsTimeFormatter::toStream(out, Seconds(3.25), 2);
  EXPECT_EQ("00003.25", out.str());
  EXPECT_EQ('0', out.fill());
  EXPECT_EQ(2, out.precision());
  EXPECT_TRUE(out.flags() & std::ios::fixed);
  EXPECT_EQ(0, out.width());
}

TEST(SecondsTimeFormatterTest, ReadsOneDecimalNumber)
{
  // Counts may cross years: -10 from the start of 2005 is 31622400 - 10 seconds into the leap year
  // 2004.
  const kelTest::ReadTime cases[] = {
    {" 12.5 ", 2020, 2020, 12.5},
    {"'12.5'", 2020, 2020, 12.5},
    {"\"12.5\"", 2020, 2020, 12.5},
    {"+3", 2020, 2020, 3.0},
    {"1e2", 2020, 2020, 100.0},
    {"90", 2020, 2020, 90.0},
    {"-10", 2005, 2004, 31622390.0},
    {"31622400", 2004, 2005, 0.0},
  };
  const SecondsTimeFormatter formatter;
  for (const kelTest::ReadTime& read : cases)
    kelTest::expectReads(formatter, read);
}

TEST(SecondsTimeFormatterTest, RefusesAnythingButOneFiniteNumber)
{
  // "1e400" is refused because it overflows a double, whereas 1e300 is a finite double and gets
  // clamped in the next test.
  const kelTest::RefusedTime cases[] = {
    {"1:30", 2020}, {"0x10", 2020}, {"inf", 2020}, {"-inf", 2020}, {"nan", 2020}, {"", 2020}, {" \t\r\n", 2020},
    {"''", 2020}, {"1e400", 2020}, {"12.5s", 2020}, {"1 2", 2020}, {"' 12.5' ", 2020}, {".", 2020}, {"5e", 2020},
  };
  const SecondsTimeFormatter formatter;
  for (const kelTest::RefusedTime& refused : cases)
    kelTest::expectRefuses(formatter, refused, MIN_TIME_STAMP);
}

TEST(SecondsTimeFormatterTest, ClampsHugeCountsToTheLimitsOfTime)
{
  const SecondsTimeFormatter formatter;
  TimeStamp stamp;
  EXPECT_EQ(0, formatter.fromString("1e300", stamp, 2020));
  EXPECT_EQ(MAX_TIME_STAMP, stamp);
  EXPECT_EQ(0, formatter.fromString("-99999999999999999999999", stamp, 2020));
  EXPECT_EQ(MIN_TIME_STAMP, stamp);
}

TEST(SecondsTimeFormatterTest, StrictSecondsAreAnUnsignedNumberBelowSixty)
{
  // The limit applies to the parsed value: "59.9999999999999999" becomes exactly 60 as a double
  // and fails. The text must start with a digit, so ".5" and "-0" fail while "5." and "1e1" pass.
  const struct
  {
    std::string text;
    bool strict;
  } cases[] = {
    {"0", true}, {"5", true}, {"05.25", true}, {"59.999", true}, {"5.", true}, {"1e1", true},
    {"60", false}, {"59.9999999999999999", false}, {".5", false}, {" 5", false}, {"5 ", false}, {"+5", false},
    {"-0", false}, {"-0.0", false}, {"-1", false}, {"", false}, {"'5'", false}, {"nan", false}, {"5e", false},
  };
  for (const auto& check : cases)
    EXPECT_EQ(check.strict, SecondsTimeFormatter::isStrictSecondsString(check.text)) << "'" << check.text << "'";
}

}
