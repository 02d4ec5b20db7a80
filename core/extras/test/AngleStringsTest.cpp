/*
 * Checks how angles become texts and how degree texts become angles again. The writing tests go
 * through degreesText, which takes degrees and hands radians to getAngleString, or call the
 * latitude and longitude printers directly. The parsing tests look at both the status (0 or 1) and
 * the angle left in the output argument. The last test changes the process-wide locale, so it has
 * to collect its results and put the locales back before it checks them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include "core/extras/AngleStrings.h"
#include "core/time/Angle.h"

namespace
{

using namespace kelCore;

const std::string DEG = "\xC2\xB0";

// Passes 0 for both direction letters, so a negative angle shows its minus sign in these tests.
std::string degreesText(double degrees, GeodeticFormat format, size_t precision,
  DegreeSymbolFormat symbol = DEG_SYM_UTF8, bool numbersOnly = false)
{
  return getAngleString(degrees * DEG2RAD, format, numbersOnly, precision, symbol, 0, 0);
}

TEST(AngleStringsTest, DegreeSymbolBytesPerEncoding)
{
  EXPECT_EQ("", getDegreeSymbol(DEG_SYM_NONE));
  EXPECT_EQ("\xB0", getDegreeSymbol(DEG_SYM_ASCII));
  EXPECT_EQ("\xC2\xB0", getDegreeSymbol(DEG_SYM_UNICODE));
  EXPECT_EQ("\xC2\xB0", getDegreeSymbol(DEG_SYM_UTF8));
  // A value outside the enumeration yields no symbol instead of failing.
  EXPECT_EQ("", getDegreeSymbol(static_cast<DegreeSymbolFormat>(9)));
}

TEST(AngleStringsTest, WritesEachFormat)
{
  // Rounding happens before the split into fields is final: 12.99999 degrees is 12 degrees 59.9994
  // minutes, which two decimals would show as 60.00, so the text carries to "13 00.00'". With
  // seconds the carry runs through 59 minutes as well, up to 11 degrees. In plain degrees 359.9999
  // rounds to a full circle and appears as 0.00. The minus sign survives a zero degree field (-0.5
  // gives "-0" and 30 minutes), and the unknown format 42 is written as degrees.
  const struct
  {
    double degrees;
    GeodeticFormat format;
    size_t precision;
    DegreeSymbolFormat symbol;
    std::string text;
  } cases[] = {
    {12.5, FMT_DEGREES, 2, DEG_SYM_UTF8, "12.50" + DEG},
    {12.5, FMT_DEGREES_MINUTES, 2, DEG_SYM_UTF8, "12" + DEG + " 30.00'"},
    {12.5, FMT_DEGREES_MINUTES_SECONDS, 2, DEG_SYM_UTF8, "12" + DEG + " 30' 00.00\""},
    {12.5, FMT_RADIANS, 2, DEG_SYM_UTF8, "0.22"},
    {12.5, FMT_MILLIRADIANS, 2, DEG_SYM_UTF8, "218.17"},
    {-12.5, FMT_DEGREES_MINUTES, 2, DEG_SYM_UTF8, "-12" + DEG + " 30.00'"},
    {12.99999, FMT_DEGREES_MINUTES, 2, DEG_SYM_NONE, "13 00.00'"},
    {359.9999, FMT_DEGREES, 2, DEG_SYM_UTF8, "0.00" + DEG},
    {10.5, FMT_DEGREES_MINUTES, 0, DEG_SYM_UTF8, "10" + DEG + " 30'"},
    {12.5, FMT_DEGREES_MINUTES_SECONDS, 0, DEG_SYM_UTF8, "12" + DEG + " 30' 00\""},
    {-0.5, FMT_DEGREES_MINUTES, 2, DEG_SYM_UTF8, "-0" + DEG + " 30.00'"},
    {-0.001, FMT_DEGREES, 2, DEG_SYM_NONE, "-0.00"},
    {10.0 + 59.996 / 60.0, FMT_DEGREES_MINUTES, 2, DEG_SYM_NONE, "11 00.00'"},
    {10.0 + 59.994 / 60.0, FMT_DEGREES_MINUTES, 2, DEG_SYM_NONE, "10 59.99'"},
    {10.0 + 59.0 / 60.0 + 59.996 / 3600.0, FMT_DEGREES_MINUTES_SECONDS, 2, DEG_SYM_NONE, "11 00' 00.00\""},
    {12.5, static_cast<GeodeticFormat>(42), 1, DEG_SYM_ASCII, "12.5\xB0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, degreesText(c.degrees, c.format, c.precision, c.symbol)) << c.degrees << " " << c.format;
}

TEST(AngleStringsTest, BamAndMilGoThroughTheUnitTable)
{
  // One BAM of the unit table is a whole circle, one mil 2pi/6400.
  EXPECT_EQ("0.2500", degreesText(90.0, FMT_BAM, 4));
  // A quarter circle is 6400 / 4 = 1600 mils. Neither unit gets a degree sign, although
  // degreesText asks for one by default.
  EXPECT_EQ("1600.00", degreesText(90.0, FMT_MIL, 2));
}

TEST(AngleStringsTest, PrecisionAboveSixteenBehavesAsSixteen)
{
  EXPECT_EQ(degreesText(12.5, FMT_DEGREES, 16), degreesText(12.5, FMT_DEGREES, 40));
  EXPECT_EQ(degreesText(12.5, FMT_DEGREES_MINUTES_SECONDS, 16), degreesText(12.5, FMT_DEGREES_MINUTES_SECONDS, 17));
}

TEST(AngleStringsTest, NumbersOnlyKeepsTheBlanksBetweenFields)
{
  // The degree, minute and second marks are dropped even though a symbol is requested; the blanks
  // stay, as they alone separate the fields.
  EXPECT_EQ("12 30 00.00", degreesText(12.5, FMT_DEGREES_MINUTES_SECONDS, 2, DEG_SYM_UTF8, true));
}

TEST(AngleStringsTest, DirectionLettersReplaceTheSign)
{
  EXPECT_EQ("12.50 E", getAngleString(12.5 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE, 'E', 'W'));
  EXPECT_EQ("12.50 W", getAngleString(-12.5 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE, 'E', 'W'));
  // With 0 as the negative letter the minus sign comes back, and numbersOnly has the same effect
  // even when both letters are given.
  EXPECT_EQ("-12.50", getAngleString(-12.5 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE, 'E', 0));
  EXPECT_EQ("-12.50", getAngleString(-12.5 * DEG2RAD, FMT_DEGREES, true, 2, DEG_SYM_NONE, 'E', 'W'));
}

TEST(AngleStringsTest, LatitudesAndLongitudesWrapAndFold)
{
  EXPECT_EQ("12" + DEG + " 30' 00.00\" S", printLatitude(-12.5 * DEG2RAD, FMT_DEGREES_MINUTES_SECONDS, false, 2,
    DEG_SYM_UTF8));
  EXPECT_EQ("-12 30.00", printLatitude(-12.5 * DEG2RAD, FMT_DEGREES_MINUTES, true, 2, DEG_SYM_UTF8));
  EXPECT_EQ("12.500", printLatitude(12.5 * DEG2RAD, FMT_DEGREES, true, 3, DEG_SYM_UTF8));
  // A latitude beyond a pole folds back: 180 - 100 = 80 north, and -95 becomes -(180 - 95) = -85,
  // written 85.00 S. Longitudes wrap instead: 181 - 360 = -179, written 179.00 W.
  EXPECT_EQ("80.00 N", printLatitude(100.0 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE));
  EXPECT_EQ("85.00 S", printLatitude(-95.0 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE));
  EXPECT_EQ("0.00 N", printLatitude(TWO_PI, FMT_DEGREES, false, 2, DEG_SYM_NONE));
  EXPECT_EQ("179.00 W", printLongitude(181.0 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE));
  EXPECT_EQ("77.50 E", printLongitude(77.5 * DEG2RAD, FMT_DEGREES, false, 2, DEG_SYM_NONE));
}

TEST(AngleStringsTest, ParsesDecimalAndFieldTexts)
{
  // A minus sign and S or W do not cancel each other: "-12 30 S" is -12.5. "12,30,36" is 12 +
  // 30/60 + 36/3600 = 12.51, and a fourth field is ignored. "1e5" alone is a decimal number, but
  // with a further field the e separates 1 and 5. The literal with the single byte B0 is split
  // because a hex escape would otherwise swallow the digits 30.
  const struct
  {
    std::string text;
    double degrees;
  } cases[] = {
    {"12.5", 12.5},
    {"-12.5", -12.5},
    {"12 30 00 S", -12.5},
    {"-12 30 S", -12.5},
    {"W 77:30", -77.5},
    {"N12.5", 12.5},
    {"12,30,36", 12.51},
    {"12" + DEG + "30'00\"N", 12.5},
    {"12\xB0" "30'00\"N", 12.5},
    {"12.5 ", 12.5},
    {"+12 30", 12.5},
    {"1e5", 100000.0},
    {"1e5 30", 1.0 + 5.0 / 60.0 + 30.0 / 3600.0},
    {"12 30 00 15", 12.5},
  };
  for (const auto& c : cases)
  {
    // Starts at a value that no case expects, so a call that leaves the output unwritten is
    // noticed.
    double angle = -1.0;
    EXPECT_EQ(0, getAngleFromDegreeString(c.text, false, angle)) << c.text;
    EXPECT_DOUBLE_EQ(c.degrees, angle) << c.text;
  }
}

TEST(AngleStringsTest, ConvertsToRadiansOnRequest)
{
  double angle = 0.0;
  EXPECT_EQ(0, getAngleFromDegreeString("90", true, angle));
  // The comparison is exact: the result has to be the very product of the degrees and DEG2RAD.
  EXPECT_EQ(90.0 * kelCore::DEG2RAD, angle);
  EXPECT_EQ(0, getAngleFromDegreeString("45 30 S", true, angle));
  EXPECT_EQ(-45.5 * kelCore::DEG2RAD, angle);
}

TEST(AngleStringsTest, FailsWithZeroWithoutAValidField)
{
  // One bad field spoils the whole text: "12 3x" does not fall back to 12, and a trailing carriage
  // return is refused although a trailing blank is accepted.
  for (const char* text : {"", "   ", ",,", "NnEeSsWw", "12-30", "12 3x", "1.2.3 4", "12\r"})
  {
    double angle = 7.0;
    EXPECT_EQ(1, getAngleFromDegreeString(text, false, angle)) << text;
    EXPECT_EQ(0.0, angle) << text;
  }
}

}

namespace
{

TEST(AngleStringsTest, IgnoresACommaDecimalLocale)
{
  // Copied into a string because a later setlocale call may overwrite the buffer it returned.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  const std::locale previous = std::locale::classic();
  try
  {
    std::locale::global(std::locale("de_DE.UTF-8"));
  }
  catch (const std::runtime_error&)
  {
    // An unknown name makes the std::locale constructor throw before the global locale is touched,
    // so there is nothing to restore here.
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  }
  double angle = 0.0;
  const int result = kelCore::getAngleFromDegreeString("12.5", false, angle);
  const std::string text = kelCore::getAngleString(12.5 * kelCore::DEG2RAD, kelCore::FMT_DEGREES_MINUTES, true, 2,
    kelCore::DEG_SYM_NONE, 0, 0);
  // Setting a named global C++ locale also sets the C locale. The saved C locale therefore has to
  // be put back second, or this line would override it.
  std::locale::global(previous);
  std::setlocale(LC_ALL, previousC.c_str());
  EXPECT_EQ(0, result);
  EXPECT_EQ(12.5, angle);
  EXPECT_EQ("12 30.00", text);
}

}
