/*
 * Checks the texts that angles are turned into, the binary angle unit in two unit systems, and the
 * keywords for angle units. Layouts are compared with literal strings, row by row from tables,
 * while latitudes and longitudes are compared with what the core functions print for the matching
 * format. A sweep over close angles covers the carries between seconds, minutes and degrees that a
 * few fixed values could miss. Each test stands alone; the constants below are all they share.
 */
#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/time/Angle.h"
#include "utils/units/AngleStrings.h"
#include "utils/units/Units.h"

namespace
{

constexpr double PI = 3.141592653589793;
// Turns degrees into radians, for the functions that take their angle in radians without a unit
// code.
constexpr double DEG = kelCore::DEG2RAD;

// Each row is one call and its exact text. Rounding comes before the wrap: 359.9996 at three
// decimals rounds to 360.000 and must show as "0.000". The range from -90 to 90 limits and does
// not fold, so 135 gives "90". A range value outside the enumeration leaves 540 as it is.
TEST(AngleStringsTest, ValuesInLayoutsAndRanges)
{
  const struct
  {
    // A unit that is no angle is expected to be read as radians: pi given in meters shows as 180.0
    // degrees.
    UTILS::UnitType_t input;
    double value;
    // A unit without an angle layout, such as UTM or meters, must give the text
    // "FORMAT_NOT_RECOGNIZED".
    UTILS::UnitType_t output;
    // Counts decimals in decimal rows. In hexadecimal rows it is the least number of digits: 26.9
    // at precision 4 drops its fraction and gives "0x001a".
    unsigned long precision;
    UTILS::AngleFormat_t format;
    // In hexadecimal every field is converted on its own: 26.75 degrees are 26 and 45 minutes,
    // hence 0x1a and 0x2d.
    UTILS::NumericBase_t base;
    // Adds the minute and second signs; the degree sign is chosen by another argument, which is
    // off for the whole table.
    bool marks;
    const char* text;
  } cases[] = {
    {UTILS::CU_DEGREES, 359.9996, UTILS::CU_DEGREES, 3, UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, false,
      "0.000"},
    {UTILS::CU_DEGREES, -90, UTILS::CU_DEGREES, 3, UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, false,
      "270.000"},
    {UTILS::CU_DEGREES, 1e-15, UTILS::CU_DEGREES, 3, UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, false,
      "0.000"},
    {UTILS::CU_RADIANS, 1.5 * PI, UTILS::CU_DEGREES, 1, UTILS::ANGLE_NEG180_TO_180, UTILS::NUMERIC_BASE_DECIMAL,
      false, "-90.0"},
    {UTILS::CU_DEGREES, 135, UTILS::CU_DEGREES, 0, UTILS::ANGLE_NEG90_TO_90, UTILS::NUMERIC_BASE_DECIMAL, false,
      "90"},
    {UTILS::CU_DEGREES, 135, UTILS::CU_DEGREES, 0, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false, "135"},
    {UTILS::CU_DEGREES, 540, UTILS::CU_DEGREES, 0, static_cast<UTILS::AngleFormat_t>(9), UTILS::NUMERIC_BASE_DECIMAL,
      false, "540"},
    // Degrees and minutes, with the carry of minutes into the degrees.
    {UTILS::CU_DEGREES, -30.5, UTILS::CU_DEGREES_MINUTES, 2, UTILS::ANGLE_NEG180_TO_180, UTILS::NUMERIC_BASE_DECIMAL,
      true, "-30 30.00'"},
    {UTILS::CU_DEGREES, 10.99999, UTILS::CU_DEGREES_MINUTES, 2, UTILS::ANGLE_NEG180_TO_180,
      UTILS::NUMERIC_BASE_DECIMAL, true, "11 00.00'"},
    {UTILS::CU_DEGREES, 359.99999, UTILS::CU_DEGREES_MINUTES, 2, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL,
      true, "0 00.00'"},
    {UTILS::CU_DEGREES, 3.0 + 5.0 / 60.0, UTILS::CU_DEGREES_MINUTES, 0, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, false, "3 05"},
    // Degrees, minutes and seconds, with the carries of seconds and minutes.
    {UTILS::CU_DEGREES, 10.5125, UTILS::CU_DEGREES_MINUTES_SECONDS, 1, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, true, "10 30' 45.0\""},
    {UTILS::CU_DEGREES, 10.5125, UTILS::CU_DEGREES_MINUTES_SECONDS, 1, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, false, "10 30 45.0"},
    {UTILS::CU_DEGREES, 10.0 + 30.0 / 60.0 + 59.96 / 3600.0, UTILS::CU_DEGREES_MINUTES_SECONDS, 1,
      UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, true, "10 31' 00.0\""},
    {UTILS::CU_DEGREES, 10.99999999, UTILS::CU_DEGREES_MINUTES_SECONDS, 2, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, true, "11 00' 00.00\""},
    {UTILS::CU_DEGREES, -10.99999999, UTILS::CU_DEGREES_MINUTES_SECONDS, 2, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, true, "-11 00' 00.00\""},
    {UTILS::CU_DEGREES, 359.99999999, UTILS::CU_DEGREES_MINUTES_SECONDS, 2, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_DECIMAL, true, "0 00' 00.00\""},
    {UTILS::CU_DEGREES, 2.0 + 59.0 / 60.0 + 59.4 / 3600.0, UTILS::CU_DEGREES_MINUTES_SECONDS, 0,
      UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, true, "2 59' 59\""},
    // Hexadecimal layouts.
    {UTILS::CU_DEGREES, 26.9, UTILS::CU_DEGREES, 4, UTILS::ANGLE_NEG180_TO_180, UTILS::NUMERIC_BASE_HEXADECIMAL,
      false, "0x001a"},
    {UTILS::CU_DEGREES, -26.9, UTILS::CU_DEGREES, 4, UTILS::ANGLE_NEG180_TO_180, UTILS::NUMERIC_BASE_HEXADECIMAL,
      false, "-0x001a"},
    {UTILS::CU_DEGREES, 26.75, UTILS::CU_DEGREES_MINUTES, 2, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_HEXADECIMAL,
      true, "0x1a 0x2d'"},
    {UTILS::CU_DEGREES, 10.5 + 45.5 / 3600.0, UTILS::CU_DEGREES_MINUTES_SECONDS, 0, UTILS::ANGLE_UNWRAPPED,
      UTILS::NUMERIC_BASE_HEXADECIMAL, true, "0xa 0x1e' 0x2d\""},
    {UTILS::CU_DEGREES, 180, UTILS::CU_MILLIRADIANS, 0, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_HEXADECIMAL,
      false, "0xc45"},
    // Plain units: radians, fractions of a turn, mils, milliradians, from any input unit.
    {UTILS::CU_DEGREES, 180, UTILS::CU_RADIANS, 5, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, true,
      "3.14159"},
    {UTILS::CU_DEGREES, 90, UTILS::CU_BAM, 3, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false, "0.250"},
    {UTILS::CU_BAM, 0.5, UTILS::CU_MIL, 1, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false, "3200.0"},
    {UTILS::CU_MIL, 1600, UTILS::CU_DEGREES, 2, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false, "90.00"},
    {UTILS::CU_MILLIRADIANS, 1000, UTILS::CU_MILLIRADIANS, 1, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL,
      false, "1000.0"},
    {UTILS::CU_METERS, PI, UTILS::CU_DEGREES, 1, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false, "180.0"},
    {UTILS::CU_DEGREES, 10, UTILS::CU_UTM, 1, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false,
      "FORMAT_NOT_RECOGNIZED"},
    {UTILS::CU_DEGREES, 10, UTILS::CU_METERS, 1, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, false,
      "FORMAT_NOT_RECOGNIZED"},
  };
  // The value and output unit are streamed so that a failure names its row, as all rows share one
  // assertion.
  for (const auto& test : cases)
    EXPECT_EQ(test.text, UTILS::getAngleStringFromValue(test.input, test.value, test.output, test.precision,
      test.format, test.base, kelCore::DEG_SYM_NONE, test.marks)) << test.value << " to " << test.output;
}

// A quarter circle must be 0.25 and half a circle 180 degrees, whichever of the two unit systems
// converts it. If one of them took another size for the unit, the same angle would show
// differently in labels and in data tables.
TEST(AngleStringsTest, OneBinaryAngleUnitIsAWholeCircleInTheUnitTablesAndTheAngleTexts)
{
  // The data tables' units and the core's units agree, both ways.
  EXPECT_DOUBLE_EQ(0.25, UTILS::unitsConvertValue(UTILS::CU_DEGREES, UTILS::CU_BAM, 90.0));
  // EXPECT_DOUBLE_EQ allows a difference of a few last digits, which the passage through radians
  // by two rounded factors needs.
  EXPECT_DOUBLE_EQ(180.0, UTILS::unitsConvertValue(UTILS::CU_BAM, UTILS::CU_DEGREES, 0.5));
  EXPECT_DOUBLE_EQ(0.25, kelCore::Units::DEGREES.convertTo(kelCore::Units::BAM, 90.0));
  EXPECT_DOUBLE_EQ(180.0, kelCore::Units::BAM.convertTo(kelCore::Units::DEGREES, 0.5));
  // So do the angle texts of both, which labels and the data tables show.
  EXPECT_EQ("0.2500", kelCore::getAngleString(90.0 * DEG, kelCore::FMT_BAM, true, 4, kelCore::DEG_SYM_NONE, 0, 0));
  // The core function above takes radians, hence its 90.0 * DEG; this one takes the number
  // together with its unit. Both must print the same text.
  EXPECT_EQ("0.2500", UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, 90.0, UTILS::CU_BAM, 4, UTILS::ANGLE_UNWRAPPED,
    UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_NONE, false));
  EXPECT_EQ("180.00", UTILS::getAngleStringFromValue(UTILS::CU_BAM, 0.5, UTILS::CU_DEGREES, 2,
    UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_NONE, false));
}

TEST(AngleStringsTest, DegreeSignAndPrecisionCap)
{
  // The ASCII choice is expected to give the single byte B0.
  EXPECT_EQ("45.0\xB0", UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, 45, UTILS::CU_DEGREES, 1,
    UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_ASCII, false));
  // In UTF-8 the same sign takes two bytes, C2 B0. The space after it in the literal also ends the
  // hexadecimal escape.
  EXPECT_EQ("45\xC2\xB0 30.0'", UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, 45.5, UTILS::CU_DEGREES_MINUTES,
    1, UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_UTF8, true));
  // Precisions above 16 print 16 decimals, and the minutes field is zero-filled to that width.
  EXPECT_EQ("1 30.0000000000000000", UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, 1.5,
    UTILS::CU_DEGREES_MINUTES, 40, UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_NONE, false));
  // Taking 2 from the length removes the "1." and leaves the number of decimals, which must be 16
  // although 99 were asked for.
  EXPECT_EQ(16u, UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, 1.5, UTILS::CU_DEGREES, 99,
    UTILS::ANGLE_0_TO_360, UTILS::NUMERIC_BASE_DECIMAL, kelCore::DEG_SYM_NONE, false).size() - 2);
}

// Guards against texts like "41 59 60.0", which appear when seconds are rounded without a carry
// into the minutes. The fields are read back from the text, so the test also proves that a carry
// does not shift the angle.
TEST(AngleStringsTest, NoFieldEverShowsSixty)
{
  // Sweep the last tenth of a degree in steps finer than the printed seconds.
  for (int step = 0; step <= 4000; ++step)
  {
    // Runs from 41.9 to 42.0 degrees in steps of 0.000025 degrees, which is 0.09 seconds of arc.
    // That covers minutes 54 to 59 and the final carry into 42.
    const double degrees = 41.9 + step * 0.1 / 4000.0;
    for (unsigned long precision : {0ul, 1ul, 3ul})
    {
      // Without marks or a degree sign the fields are parted by single spaces, which the parsing
      // below depends on.
      const std::string text = UTILS::getAngleStringFromValue(UTILS::CU_DEGREES, degrees,
        UTILS::CU_DEGREES_MINUTES_SECONDS, precision, UTILS::ANGLE_UNWRAPPED, UTILS::NUMERIC_BASE_DECIMAL,
        kelCore::DEG_SYM_NONE, false);
      const size_t first = text.find(' ');
      const size_t second = text.find(' ', first + 1);
      // ASSERT ends the test at the first bad text; the loops make 12003 of them, and one fault
      // could otherwise fill the log.
      ASSERT_LT(std::stoi(text.substr(first + 1, second - first - 1)), 60) << text;
      ASSERT_LT(std::stod(text.substr(second + 1)), 60.0) << text;
      // std::stod stops at the space after a number, so the middle term reads the minutes alone.
      // Adding the fields is right because every angle in the sweep is positive.
      const double shown = std::stod(text.substr(0, first)) + std::stod(text.substr(first + 1)) / 60.0 +
        std::stod(text.substr(second + 1)) / 3600.0;
      // Rounding may move the angle by half a unit of the last printed digit; 0.51 instead of 0.5
      // leaves room for floating-point error. At precision 0 the limit is 0.51 seconds, about
      // 0.00014 degrees.
      ASSERT_NEAR(degrees, shown, 0.51 * std::pow(10.0, -static_cast<double>(precision)) / 3600.0) << text;
    }
  }
}

// Expected texts come from the core's own functions, so this test fixes how unit codes map to core
// formats and leaves the layout itself to the core.
TEST(AngleStringsTest, LatitudeAndLongitudeByUnits)
{
  EXPECT_EQ(kelCore::printLatitude(-30.5 * DEG, kelCore::FMT_DEGREES_MINUTES, false, 2, kelCore::DEG_SYM_NONE),
    UTILS::getStringFromLatitude(-30.5 * DEG, UTILS::CU_DEGREES_MINUTES, false, 2, kelCore::DEG_SYM_NONE));
  EXPECT_EQ(kelCore::printLongitude(100.25 * DEG, kelCore::FMT_DEGREES_MINUTES_SECONDS, true, 1,
    kelCore::DEG_SYM_UTF8), UTILS::getStringFromLongitude(100.25 * DEG, UTILS::CU_DEGREES_MINUTES_SECONDS, true, 1,
    kelCore::DEG_SYM_UTF8));
  // UTM and meters have no format of their own here and must fall back to radians.
  const struct
  {
    UTILS::UnitType_t units;
    kelCore::GeodeticFormat format;
  } layouts[] = {{UTILS::CU_RADIANS, kelCore::FMT_RADIANS}, {UTILS::CU_DEGREES, kelCore::FMT_DEGREES},
    {UTILS::CU_UTM, kelCore::FMT_RADIANS}, {UTILS::CU_BAM, kelCore::FMT_BAM}, {UTILS::CU_MIL, kelCore::FMT_MIL},
    {UTILS::CU_MILLIRADIANS, kelCore::FMT_MILLIRADIANS}, {UTILS::CU_METERS, kelCore::FMT_RADIANS}};
  for (const auto& layout : layouts)
    EXPECT_EQ(kelCore::printLatitude(0.3, layout.format, false, 3, kelCore::DEG_SYM_NONE),
      UTILS::getStringFromLatitude(0.3, layout.units, false, 3, kelCore::DEG_SYM_NONE)) << layout.units;
  // A position must be the latitude text, two spaces and the longitude text, with both parts
  // sharing unit, precision and degree sign.
  const std::string position = UTILS::getStringFromGeodeticPos(0.5, -1.0, UTILS::CU_DEGREES, false, 4,
    kelCore::DEG_SYM_NONE);
  EXPECT_EQ(UTILS::getStringFromLatitude(0.5, UTILS::CU_DEGREES, false, 4, kelCore::DEG_SYM_NONE) + "  " +
    UTILS::getStringFromLongitude(-1.0, UTILS::CU_DEGREES, false, 4, kelCore::DEG_SYM_NONE), position);
}

// Keywords are matched as whole words in any letter case. "deg" is refused here, although
// unitsGetTypeFromString takes it for degrees.
TEST(AngleStringsTest, AngleUnitKeywords)
{
  const struct
  {
    const char* keyword;
    UTILS::UnitType_t units;
    // The complete error output, line end included; empty means that nothing may be written.
    const char* warning;
  } cases[] = {{"Degrees", UTILS::CU_DEGREES, ""}, {"RADIANS", UTILS::CU_RADIANS, ""}, {"bam", UTILS::CU_BAM, ""},
    {"Mils", UTILS::CU_MIL, ""}, {"milliRadians", UTILS::CU_MILLIRADIANS, ""},
    {"deg", UTILS::CU_UNKNOWN, "WARNING:  Unrecognized Angle Units String (deg).\n"},
    {"", UTILS::CU_UNKNOWN, "WARNING:  Empty Angle Units String.\n"}};
  for (const auto& test : cases)
  {
    // Capturing has to start before the call and is ended by the read two lines below, so each
    // keyword is checked against its own output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(test.units, UTILS::str2AngleUnitsValue(test.keyword)) << test.keyword;
    EXPECT_EQ(test.warning, testing::internal::GetCapturedStderr()) << test.keyword;
  }
  // Five units have a keyword. The degree layouts with minutes, UTM and meters must give
  // "unknown", so writing a unit and reading it back does not work for those.
  const struct
  {
    UTILS::UnitType_t units;
    const char* keyword;
  } names[] = {{UTILS::CU_RADIANS, "radians"}, {UTILS::CU_DEGREES, "degrees"}, {UTILS::CU_BAM, "bam"},
    {UTILS::CU_MIL, "mils"}, {UTILS::CU_MILLIRADIANS, "milliradians"}, {UTILS::CU_DEGREES_MINUTES, "unknown"},
    {UTILS::CU_DEGREES_MINUTES_SECONDS, "unknown"}, {UTILS::CU_UTM, "unknown"}, {UTILS::CU_METERS, "unknown"}};
  for (const auto& name : names)
    EXPECT_EQ(name.keyword, UTILS::angleUnitsValue2Str(name.units)) << name.units;
}

}
