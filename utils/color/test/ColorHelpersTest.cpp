/*
 * Checks the colour text parser, the ramp and the order of list positions against literal expected
 * values. The table-driven tests attach the input to each failure, so a broken row can be found
 * from the output. Text cases also capture standard error, because the message is part of the
 * result.
 */
#include "utils/color/ColorHelpers.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

using ColorBytes = std::array<unsigned char, 4>;

const char DEFAULT_MESSAGE[] = "ERROR:  Input color value not valid, using default\n";

// Repeats the packing because the helper in the source file has internal linkage and can't be
// called from here.
uint32_t packed(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
{
  return red | (green << 8) | (blue << 16) | (alpha << 24);
}

TEST(ColorHelpersTest, ColorTextsGiveNamedOrNumericColors)
{
  struct Case
  {
    const char* text;
    bool translucent;
    uint32_t color;
    std::string message;
  };
  // Some rows are near misses: " +12 " passes as a number while " Red " fails as a name, and
  // "0XFF" counts as hexadecimal because the text is lowered before the search for "0x".
  const Case cases[] = {
    { "RED", false, 0xFF0000FFu, "" },
    { "red", true, 0x800000FFu, "" },
    { "Magenta", false, 0xFF8500FFu, "" },
    { nullptr, false, 0xFF0080FFu, DEFAULT_MESSAGE },
    { "", true, 0x800080FFu, DEFAULT_MESSAGE },
    { "-5", false, 0xFF0080FFu, DEFAULT_MESSAGE },
    { "-0x10", false, 0xFF0080FFu, DEFAULT_MESSAGE },
    { "grey", false, 0xFF0080FFu, "ERROR:  Input color value <grey> not valid, using default\n" },
    { " Red ", false, 0xFF0080FFu, "ERROR:  Input color value < red > not valid, using default\n" },
    { "0x800000FF", false, 0x800000FFu, "" },
    { "0x800000FF", true, 0x800000FFu, "" },
    { "0XFF", true, 255u, "" },
    { "255", false, 255u, "" },
    { "255", true, 255u, "" },
    { " +12 ", false, 12u, "" },
  };
  for (const Case& c : cases)
  {
    // GoogleTest allows one stderr capture at a time, so GetCapturedStderr must close this one
    // before the next row. An empty expected message also proves that an accepted text prints
    // nothing.
    testing::internal::CaptureStderr();
    const uint32_t color = UTILS::colorGetColorInt(c.text, c.translucent);
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr()) << (c.text ? c.text : "(null)");
    EXPECT_EQ(c.color, color) << std::hex << (c.text ? c.text : "(null)");
  }
}

TEST(ColorHelpersTest, EveryColorNameHasItsComponents)
{
  struct Case
  {
    const char* name;
    uint32_t red, green, blue;
  };
  const Case cases[] = {
    { "blue", 0, 0, 255 }, { "lightblue", 128, 128, 255 }, { "red", 255, 0, 0 }, { "lightred", 255, 128, 128 },
    { "green", 0, 255, 0 }, { "lightgreen", 128, 255, 128 }, { "white", 255, 255, 255 }, { "yellow", 255, 255, 0 },
    { "lightyellow", 255, 255, 128 }, { "purple", 255, 0, 255 }, { "magenta", 255, 0, 133 }, { "cyan", 0, 255, 255 },
    { "black", 0, 0, 0 }, { "brown", 80, 80, 16 }, { "lightbrown", 160, 160, 32 }, { "orange", 255, 128, 0 },
    { "lightorange", 255, 192, 128 }, { "gray", 128, 128, 128 },
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(packed(c.red, c.green, c.blue, 255), UTILS::colorGetColorInt(c.name, false)) << c.name;
    EXPECT_EQ(packed(c.red, c.green, c.blue, 128), UTILS::colorGetColorInt(c.name, true)) << c.name;
  }
}

TEST(ColorHelpersTest, PercentColorFollowsTheBlueToRedRamp)
{
  struct Case
  {
    double fraction;
    ColorBytes color;
  };
  const Case cases[] = {
    { 0.0, { 0, 0, 255, 128 } },    { 0.1, { 0, 102, 255, 128 } }, { 0.25, { 0, 255, 255, 128 } },
    { 0.3, { 0, 255, 204, 128 } },  { 0.6, { 102, 255, 0, 128 } }, { 0.75, { 255, 255, 0, 128 } },
    { 0.9, { 255, 102, 0, 128 } },  { 1.0, { 255, 0, 0, 128 } },   { 1.2, { 255, 0, 0, 128 } },
    { -0.5, { 0, 0, 255, 128 } },   // below the ramp: its low end
    { 2.0, { 1, 2, 3, 128 } },      // beyond the ramp: only alpha is written
    { 1.25, { 1, 2, 3, 128 } },
    { std::numeric_limits<double>::quiet_NaN(), { 1, 2, 3, 128 } },
  };
  for (const Case& c : cases)
  {
    // Distinct starting bytes show which ones the call leaves alone: 1, 2, 3 survive for 1.25 and
    // NaN, while the 4 becomes 128 in every row.
    ColorBytes color = { 1, 2, 3, 4 };
    UTILS::colorGetPercentColor(c.fraction, color.data());
    EXPECT_EQ(c.color, color) << c.fraction;
  }
  // Passes by returning without a crash.
  UTILS::colorGetPercentColor(0.5, nullptr);
}

TEST(ColorHelpersTest, ArrayPositionsFillTheRampLevelByLevel)
{
  // Exact comparison works because each fraction has a power-of-two denominator and fits a double
  // without rounding.
  const double fractions[] = {
    0.0, 1.0, 1.0 / 2, 1.0 / 4, 3.0 / 4, 1.0 / 8, 7.0 / 8, 3.0 / 8, 5.0 / 8,
    1.0 / 16, 15.0 / 16, 3.0 / 16, 13.0 / 16, 5.0 / 16, 11.0 / 16, 7.0 / 16, 9.0 / 16, 1.0 / 32,
  };
  for (uint32_t position = 0; position < std::size(fractions); ++position)
    EXPECT_EQ(fractions[position], UTILS::getPctColorForArrayPos(position)) << position;
  // First position of level 31: m = 2^31 and k = 0 give 1/2^32. The line after it has k = 2^30 -
  // 1, which is odd, so the numerator is 2^31 - k = 1073741825.
  EXPECT_EQ(1.0 / 4294967296.0, UTILS::getPctColorForArrayPos(2147483649u));
  EXPECT_EQ(1073741825.0 / 2147483648.0, UTILS::getPctColorForArrayPos(2147483648u)); // last of level 30
}

TEST(ColorHelpersTest, ArrayPositionColorIsTheRampColorOfItsFraction)
{
  ColorBytes color = {};
  // Fraction 1/2 gives v = 512, the first step of the third segment, where red is still 0.
  UTILS::getColorForArrayPos(2, color.data());
  EXPECT_EQ((ColorBytes{ 0, 255, 0, 128 }), color);
  UTILS::getColorForArrayPos(0, color.data());
  EXPECT_EQ((ColorBytes{ 0, 0, 255, 128 }), color);
}

TEST(ColorHelpersTest, DesktopColorDepthIsAlwaysEnough)
{
  EXPECT_TRUE(UTILS::hasValidDesktopColorDepth());
}

}
