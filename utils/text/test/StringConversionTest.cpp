/*
 * These tests pin the lenient conversions between text and numbers and the file name helpers,
 * mostly through tables of input and expected result that print the failing input. Formatted
 * doubles are instead compared with text made by the C library's printf, over chosen edge values
 * and a long pseudo-random run. One test switches the process locale for its own scope to show
 * that number reading does not follow it.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "utils/text/StringConversion.h"
#include "testing/ScopedLocale.h"

namespace UTILS
{
namespace
{

constexpr double INF = std::numeric_limits<double>::infinity();

/// The C library's "%.8f" text of the value with removeTrailingZeros applied: what formatDouble gives.
std::string printedWithEightDecimals(double value, bool keepPoint)
{
  // The largest double has 309 digits before the point; with sign, point, eight decimals and
  // terminator that makes 320 characters, so 400 hold any value.
  char text[400];
  std::snprintf(text, sizeof text, "%.8f", value);
  return removeTrailingZeros(text, keepPoint);
}

TEST(StringConversionTest, TheExtensionIsThatOfTheFilePartAlone)
{
  // A point in a directory name must not count, with either kind of slash. A name whose only point
  // comes first, such as ".hidden", loses its whole file part.
  const struct
  {
    const char* name;
    const char* withoutExtension;
  } cases[] = {
    {"run.asi", "run"},
    {"run.2.asi", "run.2"},
    {"run", "run"},
    {"/data/run.asi", "/data/run"},
    {"/data.d/run", "/data.d/run"},
    {"/data.d/run.kep", "/data.d/run"},
    {"C:\\data.d\\run", "C:\\data.d\\run"},
    {"/data.d/.hidden", "/data.d/"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.withoutExtension, removeExtension(c.name)) << c.name;
    std::string changed;
    changeExtension(&changed, c.name, ".svml");
    EXPECT_EQ(std::string(c.withoutExtension) + ".svml", changed) << c.name;
  }
  EXPECT_EQ("/data.d/run.asi", genFilename("/data.d", "run", ".asi"));
  // Only the last extension is replaced, so the ".2" stays.
  EXPECT_EQ("/data.d/run.2.asi", genFilename("/data.d", "run.2.kep", ".asi"));
}

TEST(StringConversionTest, DoubleFallsBackToTheLeadingNumber)
{
  const struct
  {
    const char* text;
    double value;
  } cases[] = {
    {"2.5", 2.5}, {"+2.5", 2.5}, {"1.#INF", INF}, {"-1.#INF", -INF}, {"INF", INF}, {"-inf", -INF},
    {"abc", 0.0}, {"", 0.0}, {" 2.5", 2.5}, {"3.5abc", 3.5}, {"0x10", 16.0}, {"1e400", INF}, {"-1e400", -INF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.value, stringConvertToDouble(c.text)) << c.text;
  // NaN compares unequal even to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(stringConvertToDouble("nan")));
}

TEST(StringConversionTest, DoubleIgnoresTheProcessLocale)
{
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  // Without the German locale the checks below would pass without proving anything, so the test is
  // skipped instead.
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(2.5, stringConvertToDouble("2.5"));
  EXPECT_EQ(3.25, stringConvertToDouble("3.25x"));
  // A reader that followed the locale would take the comma as the decimal point and give 2.5; here
  // the comma ends the number.
  EXPECT_EQ(2.0, stringConvertToDouble("2,5"));
}

TEST(StringConversionTest, IntClampsTheLeadingNumberToThirtyTwoBits)
{
  // The row of 23 nines is too large even for 64 bits and must still clamp to the upper limit, not
  // wrap. "1.9" gives 1 because the integer ends at the point.
  const struct
  {
    const char* text;
    int32_t value;
  } cases[] = {
    {"12", 12}, {"+12", 12}, {"-12", -12}, {"3000000000", 2147483647}, {"-3000000000", -2147483648LL},
    {"99999999999999999999999", 2147483647}, {"12abc", 12}, {" 7", 7}, {"abc", 0}, {"", 0}, {"1.9", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.value, stringConvertToInt(c.text)) << c.text;
}

TEST(StringConversionTest, HexadecimalTextPadsTheDigitsToTheWidth)
{
  // The width counts digits only, not the "0x", and is a minimum: longer values are not cut, and
  // zero keeps one digit at width 0.
  EXPECT_EQ("0x00ff", stringConvertHexToString(255, 4));
  EXPECT_EQ("0xff", stringConvertHexToString(255, 1));
  EXPECT_EQ("0x0", stringConvertHexToString(0, 0));
  EXPECT_EQ("0xffffffff", stringConvertHexToString(0xffffffffu, 3));
}

TEST(StringConversionTest, FormattedDoublesAreTheEightDecimalTextWithoutTrailingZeros)
{
  // Several values lie at or near a tie in the eighth decimal, where the result depends on the
  // exact binary value. Others test the sign of zero, the longest texts, and infinities and NaN,
  // which have no point to strip.
  const double edges[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-9, 5e-9, -5e-9, 0.000000015, 0.123456785, 2.5e-8, 1e15, 1e22,
    -1.7976931348623157e308, std::numeric_limits<double>::denorm_min(), 123456789.123456789, 28.70518554,
    -74.48451337, INF, -INF, std::nan("")};
  for (const double value : edges)
    for (const bool keepPoint : {true, false})
      EXPECT_EQ(printedWithEightDecimals(value, keepPoint), formatDouble(value, keepPoint)) << value;
  EXPECT_EQ("12.", formatDouble(12.0, true));
  EXPECT_EQ("0.00000001", formatDouble(1e-8, false));

  // Values of every size that scenario files hold, appended one after another to one text.
  std::mt19937_64 random(20240131);
  // Magnitudes stay below about 1e13, and the smallest round to zero: 3 times 10^-10 prints as
  // 0.00000000 and is left as "0." or "0".
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-10, 12);
  std::string appended = "head";
  std::string expected = "head";
  for (int i = 0; i < 100000; ++i)
  {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    // The text already starts with "head" and keeps growing, so a call that overwrote earlier
    // content would show in the final comparison. Even steps keep the point, odd ones drop it.
    appendFormattedDouble(appended, value, i % 2 == 0);
    expected += printedWithEightDecimals(value, i % 2 == 0) + " ";
    appended += ' ';
  }
  EXPECT_EQ(expected, appended);
}

TEST(StringConversionTest, TrailingZerosGoOnlyAfterAPoint)
{
  // "100" keeps its zeros because it has no point. The text need not be a number, as "12:07.000"
  // shows.
  const struct
  {
    const char* text;
    bool keepPoint;
    const char* expected;
  } cases[] = {
    {"1.500", false, "1.5"}, {"2.000", false, "2"}, {"2.000", true, "2."}, {"100", false, "100"},
    {"0.0", false, "0"}, {"12:07.000", false, "12:07"}, {"", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, removeTrailingZeros(c.text, c.keepPoint)) << c.text;
}

}
}
