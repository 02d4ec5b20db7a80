#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "utils/StringConversion.h"
#include "testing/ScopedLocale.h"

namespace UTILS
{
namespace
{

constexpr double INF = std::numeric_limits<double>::infinity();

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
  EXPECT_TRUE(std::isnan(stringConvertToDouble("nan")));
}

TEST(StringConversionTest, DoubleIgnoresTheProcessLocale)
{
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(2.5, stringConvertToDouble("2.5"));
  EXPECT_EQ(3.25, stringConvertToDouble("3.25x"));
  EXPECT_EQ(2.0, stringConvertToDouble("2,5"));
}

TEST(StringConversionTest, IntClampsTheLeadingNumberToThirtyTwoBits)
{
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
  EXPECT_EQ("0x00ff", stringConvertHexToString(255, 4));
  EXPECT_EQ("0xff", stringConvertHexToString(255, 1));
  EXPECT_EQ("0x0", stringConvertHexToString(0, 0));
  EXPECT_EQ("0xffffffff", stringConvertHexToString(0xffffffffu, 3));
}

TEST(StringConversionTest, TrailingZerosGoOnlyAfterAPoint)
{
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
