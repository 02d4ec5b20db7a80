/*
 * Pins the observable behaviour of the unit library: names, classes, conversion factors, text
 * parsing, time-format mapping and picker lists. One table of units drives the naming, conversion
 * and round-trip parsing tests, while smaller tables hold inputs whose outcome depends on special
 * cases or on the order of the parsing rules. Numeric codes are compared directly, so renumbering
 * a unit fails here even if its name stays the same. Doubles are compared exactly, so a change of
 * factor precision or of the order of multiplication can also fail.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/time/Angle.h"
#include "utils/units/Units.h"

namespace UTILS
{
namespace
{

/// One row of the unit catalogue as scenario files and pickers know it.
struct UnitRow
{
  int code;
  UnitClass_t unitClass;
  const char* name;
  const char* abbreviation;
  // Result of converting 1.0 of this unit to the base unit of its class. The conversion test does
  // not read it for time and temperature rows.
  double toBase;
  // Result of converting 1.0 of the base unit to this unit. It is stored separately and is not
  // always the exact reciprocal of toBase: for feet the two multiply to 0.9999999991916.
  double fromBase;
};

// The factors are literal expected results, rounded as the library rounds them, so a more precise
// constant here would break the exact comparisons. Code 45 has no row because it has no name; its
// class and conversions are checked separately.
const UnitRow UNIT_ROWS[] = {
  {1, CU_CLASS_TIME, "Seconds", "s", 1, 1},
  {2, CU_CLASS_TIME, "Minutes", "s", 1, 1},
  {3, CU_CLASS_TIME, "Hours", "s", 1, 1},
  {4, CU_CLASS_TIME, "Ordinal", "s", 1, 1},
  {5, CU_CLASS_TIME, "MonthDay", "s", 1, 1},
  {6, CU_CLASS_TIME, "DateTimeGroup", "s", 1, 1},
  {10, CU_CLASS_ANGLE, "Radians", "rad", 1, 1},
  {11, CU_CLASS_ANGLE, "Degrees", "deg", kelCore::DEG2RAD, kelCore::RAD2DEG},
  {12, CU_CLASS_ANGLE, "Degrees Minutes", "dmd", kelCore::DEG2RAD, kelCore::RAD2DEG},
  {13, CU_CLASS_ANGLE, "Degrees Minutes Seconds", "dms", kelCore::DEG2RAD, kelCore::RAD2DEG},
  {14, CU_CLASS_ANGLE, "UTM", "utm", 1.570670673e-07, 6366707.01949371},
  {15, CU_CLASS_ANGLE, "Binary Angle Measurement", "bam", 6.283185307179586, 0.15915494309189535},
  {16, CU_CLASS_ANGLE, "Angular Mil", "mil", 0.0009817477042468104, 1018.5916357881301},
  {17, CU_CLASS_ANGLE, "Milliradians", "mrad", 0.001, 1000},
  {20, CU_CLASS_DISTANCE, "Meters", "m", 1, 1},
  {21, CU_CLASS_DISTANCE, "Kilometers", "km", 1000, 0.001},
  {22, CU_CLASS_DISTANCE, "Yards", "yd", 0.91439997, 1.0936133342174104},
  {23, CU_CLASS_DISTANCE, "Miles", "mi", 1609.344, 0.000621371192237334},
  {24, CU_CLASS_DISTANCE, "Feet", "ft", 0.30479999, 3.28084},
  {25, CU_CLASS_DISTANCE, "Inches", "in", 0.025399999, 39.37008},
  {26, CU_CLASS_DISTANCE, "Nautical Miles", "nm", 1852, 0.0005399568},
  {27, CU_CLASS_DISTANCE, "Centimeters", "cm", 0.01, 100},
  {28, CU_CLASS_DISTANCE, "Millimeters", "mm", 0.001, 1000},
  {29, CU_CLASS_DISTANCE, "Kiloyards", "kyd", 914.39999861, 0.0010936133},
  {30, CU_CLASS_DISTANCE, "Data Miles", "dm", 1828.800164446, 0.0005468066},
  {31, CU_CLASS_DISTANCE, "Fathoms", "fm", 1.82879994, 0.54680667},
  {32, CU_CLASS_DISTANCE, "Kilofeet", "kf", 304.79999, 0.00328084},
  {40, CU_CLASS_SPEED, "Meters per Second", "m/sec", 1, 1},
  {41, CU_CLASS_SPEED, "Kilometers per Hour", "km/hr", 0.27777778, 3.6},
  {42, CU_CLASS_SPEED, "Knots", "kts", 0.51444444, 1.9438445},
  {43, CU_CLASS_SPEED, "Miles per Hour", "mph", 0.44703997, 2.2369364},
  {44, CU_CLASS_SPEED, "Feet per Second", "ft/sec", 0.3047999, 3.28084097},
  {46, CU_CLASS_SPEED, "Kilometers per Second", "km/sec", 1000, 0.001},
  {47, CU_CLASS_SPEED, "Data Miles per Hour", "dm/hr", 0.50797738, 1.9685916},
  {48, CU_CLASS_SPEED, "Yards per Second", "yd/sec", 0.91439997, 1.0936133},
  {50, CU_CLASS_ACCELERATION, "Meters per Second Squared", "m/(s^2)", 1, 1},
  {51, CU_CLASS_ACCELERATION, "Kilometers per Second Squared", "km/(s^2)", 1000, 0.001},
  {52, CU_CLASS_ACCELERATION, "Yards per Second Squared", "yd/(s^2)", 0.91439997, 1.0936133342174104},
  {53, CU_CLASS_ACCELERATION, "Miles per Second Squared", "sm/(s^2)", 1609.344, 0.000621371192237334},
  {54, CU_CLASS_ACCELERATION, "Feet per Second Squared", "ft/(s^2)", 0.30479999, 3.28084},
  {55, CU_CLASS_ACCELERATION, "Inches per Second Squared", "in/(s^2)", 0.025399999, 39.37008},
  {56, CU_CLASS_ACCELERATION, "Knots per Second", "nm/(s^2)", 1852, 0.0005399568},
  {60, CU_CLASS_TEMPERATURE, "Celsius", "C", 1, 1},
  {61, CU_CLASS_TEMPERATURE, "Fahrenheit", "F", 0, 0},
  {62, CU_CLASS_TEMPERATURE, "Kelvin", "k", 0, 0},
  {63, CU_CLASS_TEMPERATURE, "Rankine", "ra", 0, 0},
  {64, CU_CLASS_TEMPERATURE, "Reaumur", "re", 1.25, 0.8},
  {70, CU_CLASS_REVOLUTION, "Revolutions Per Minute", "rpm", 1, 1},
  {71, CU_CLASS_REVOLUTION, "Radians Per Second", "rad/sec", 9.5492965855, 0.1047197551},
  {72, CU_CLASS_REVOLUTION, "Degrees Per Second", "deg/sec", 0.16666666667, 6},
  {73, CU_CLASS_REVOLUTION, "BAMs per Second", "BAM/sec", 60.0000000012, 0.016666666666666666},
  {80, CU_CLASS_VOLUME, "Liters", "l", 1, 1},
  {81, CU_CLASS_VOLUME, "Milliliters", "ml", 0.001, 1000},
  {82, CU_CLASS_VOLUME, "Gallons", "gal", 3.785, 0.2642007826},
  {83, CU_CLASS_VOLUME, "Fluid Ounces", "fl oz", 0.0295703125, 33.8177014531},
  {84, CU_CLASS_VOLUME, "Cups", "cup", 0.2365625, 4.22721268164},
  {85, CU_CLASS_VOLUME, "Pints", "pt", 0.473125, 2.113606340819},
  {86, CU_CLASS_VOLUME, "Quarts", "qt", 0.94625, 1.05680317041},
  {87, CU_CLASS_VOLUME, "Teaspoons", "tsp", 0.00492838542, 202.906208719},
  {88, CU_CLASS_VOLUME, "Tablespoons", "tbsp", 0.01478515625, 67.6354029062},
  {100, CU_CLASS_PRESSURE, "Millibar", "mbar", 1, 1},
  {101, CU_CLASS_PRESSURE, "Bars", "bar", 1000, 0.001},
  {102, CU_CLASS_PRESSURE, "Pounds Per Square Inch", "psia", 68.94757, 0.0145037743897},
  {103, CU_CLASS_PRESSURE, "Atmospheres", "atm", 1013.247139776643, 0.000986926052631579},
  {104, CU_CLASS_PRESSURE, "Torr", "torr", 1.33321992075874, 0.7500638},
  {105, CU_CLASS_PRESSURE, "Pascals", "Pa", 0.01, 100},
  {106, CU_CLASS_PRESSURE, "Kilopascals", "kPa", 10, 0.1},
  {107, CU_CLASS_PRESSURE, "Megapascals", "MPa", 10000, 0.0001},
  {110, CU_CLASS_POTENTIAL, "Volts", "V", 1, 1},
  {111, CU_CLASS_POTENTIAL, "Millivolts", "mV", 0.001, 1000},
  {112, CU_CLASS_POTENTIAL, "Microvolts", "uV", 1e-06, 1000000},
  {113, CU_CLASS_POTENTIAL, "Kilovolts", "kV", 1000, 0.001},
  {114, CU_CLASS_POTENTIAL, "Megavolts", "MV", 1000000, 1e-06},
  {115, CU_CLASS_POTENTIAL, "Gigavolts", "GV", 1000000000, 1e-09},
};

/// The base unit of each class that converts (by class value).
const int BASE_UNIT[] = {0, 10, 20, 40, 50, 1, 60, 70, 80, 100, 110};

// Casts without a range check, which lets the tests pass codes that have no enumerator, such as 45
// or -56.
UnitType_t unit(int code)
{
  return static_cast<UnitType_t>(code);
}

// Covers the plain getters, which can return null, beside their NoNull counterparts, which must
// give the same text for a catalogued unit.
TEST(UnitsTest, EveryUnitHasItsNameAbbreviationAndClass)
{
  for (const UnitRow& row : UNIT_ROWS)
  {
    SCOPED_TRACE(row.code);
    // Stops the test on null before the text comparison; the trace above tells which code failed.
    ASSERT_NE(unitsGetTypeString(unit(row.code)), nullptr);
    EXPECT_STREQ(unitsGetTypeString(unit(row.code)), row.name);
    EXPECT_EQ(unitsGetTypeStringNoNull(unit(row.code)), row.name);
    ASSERT_NE(unitsGetTypeAbbrevString(unit(row.code)), nullptr);
    EXPECT_STREQ(unitsGetTypeAbbrevString(unit(row.code)), row.abbreviation);
    EXPECT_EQ(unitsGetTypeAbbrevStringNoNull(unit(row.code)), row.abbreviation);
    EXPECT_EQ(unitsGetClass(unit(row.code)), row.unitClass);
  }
  EXPECT_STREQ(unitsGetTypeString(CU_UNKNOWN), "Unknown");
  // The unknown unit has a display name but no abbreviation, so callers of the plain getter must
  // expect null even for this declared code.
  EXPECT_EQ(unitsGetTypeAbbrevString(CU_UNKNOWN), nullptr);
  EXPECT_EQ(unitsGetTypeAbbrevStringNoNull(CU_UNKNOWN), "");
  // Two enumerator names share one value, so a switch cannot have a case for both.
  EXPECT_EQ(CU_TIME, CU_SECONDS);
}

TEST(UnitsTest, UnassignedCodesHaveNoNameAndOnly45HasAClass)
{
  // Takes in gaps between the numbered groups, values just past the last unit (116), a far larger
  // one and negatives, so a table lookup without bounds checks would be caught.
  const int unassigned[] = {7, 8, 9, 18, 19, 33, 39, 45, 49, 57, 59, 65, 69, 74, 79, 89, 99, 108, 109, 116, 1000, -1, -56};
  for (int code : unassigned)
  {
    SCOPED_TRACE(code);
    EXPECT_EQ(unitsGetTypeString(unit(code)), nullptr);
    EXPECT_EQ(unitsGetTypeStringNoNull(unit(code)), "");
    EXPECT_EQ(unitsGetTypeAbbrevString(unit(code)), nullptr);
    EXPECT_EQ(unitsGetTypeAbbrevStringNoNull(unit(code)), "");
    // A class does not imply a name: 45 belongs to speed although the four name lookups above find
    // nothing for it.
    EXPECT_EQ(unitsGetClass(unit(code)), code == 45 ? CU_CLASS_SPEED : CU_CLASS_UNKNOWN);
  }
  // Code 45 converts like the base unit of speed.
  EXPECT_EQ(unitsConvertValue(unit(45), CU_KNOTS, 1.0), 1.9438445);
  EXPECT_EQ(unitsConvertValue(CU_KNOTS, unit(45), 1.0), 0.51444444);
}

// Fixes the numeric value of each class as well as its name. Values 11 and -1 lie just outside the
// range and read the same as class 0.
TEST(UnitsTest, ClassNamesFallBackToData)
{
  const std::pair<int, const char*> names[] = {{0, "Data"}, {1, "Angle"}, {2, "Distance"}, {3, "Speed"},
    {4, "Acceleration"}, {5, "Time"}, {6, "Temperature"}, {7, "Revolution"}, {8, "Volume"}, {9, "Pressure"},
    {10, "Electric Potential"}, {11, "Data"}, {-1, "Data"}};
  for (const auto& [value, name] : names)
    EXPECT_STREQ(unitsGetClassString(static_cast<UnitClass_t>(value)), name) << value;
}

// Converts 1.0 in both directions between each row's unit and its class base, so the result is the
// factor itself. For kilometers, 1.0 gives 1000 meters and 1.0 meter gives 0.001.
TEST(UnitsTest, ConversionsUseTheTypedFactorsThroughTheBaseUnit)
{
  for (const UnitRow& row : UNIT_ROWS)
  {
    // Time values pass through conversion unchanged, and temperatures need offsets as well as
    // factors, so a single multiplier cannot describe these rows.
    if (row.unitClass == CU_CLASS_TIME || row.unitClass == CU_CLASS_TEMPERATURE)
      continue;
    SCOPED_TRACE(row.code);
    // The class value is the array index: CU_CLASS_SPEED is 3, which selects code 40, meters per
    // second. Adding or reordering classes requires the same change in the base list.
    const UnitType_t base = unit(BASE_UNIT[row.unitClass]);
    EXPECT_EQ(unitsConvertValue(unit(row.code), base, 1.0), row.toBase);
    EXPECT_EQ(unitsConvertValue(base, unit(row.code), 1.0), row.fromBase);
    EXPECT_EQ(unitsGetConversionFactor(unit(row.code), base), row.toBase);
  }
}

// Covers offsets, same-unit requests and pairs that cannot be converted. Units of different
// classes, or an unknown unit on either side, return the input unchanged with no error signal, so
// 7 meters asked for as meters per second stays 7.
TEST(UnitsTest, ConversionEdgeCases)
{
  const struct
  {
    int from;
    int to;
    double value;
    double expected;
  } cases[] = {
    {CU_FAHRENHEIT, CU_CELSIUS, 212, 100.00000007999999},
    {CU_CELSIUS, CU_FAHRENHEIT, 100, 212},
    {CU_CELSIUS, CU_RANKINE, 0, 491.67},
    {CU_CELSIUS, CU_KELVIN, 0, 273.15},
    {CU_KELVIN, CU_CELSIUS, 273.15, 0},
    {CU_REAUMUR, CU_CELSIUS, 80, 100},
    {CU_CELSIUS, CU_REAUMUR, 100, 80},
    {CU_RANKINE, CU_RANKINE, 5, 5},
    {CU_FEET, CU_FEET, 1, 0.9999999991916001},
    {CU_METERS, CU_METERS, 1, 1},
    {CU_DEGREES, CU_DEGREES_MINUTES_SECONDS, 12.5, 12.5},
    {CU_DEGREES_MINUTES, CU_DEGREES, 12.5, 12.5},
    {CU_MIL, CU_DEGREES, 6400, 360.00000000000006},
    {CU_BAM, CU_DEGREES, 0.5, 180},
    {CU_RADIANS, CU_RADIANS, 2, 2},
    {CU_GALLON, CU_GALLON, 3, 3},
    {CU_MINUTES, CU_HOURS, 90, 90},
    {CU_METERS, CU_METERS_PER_SECOND, 7, 7},
    {CU_METERS, CU_UNKNOWN, 7, 7},
    {CU_UNKNOWN, CU_METERS, 7, 7},
    {CU_UNKNOWN, CU_UNKNOWN, 7, 7},
    {CU_NAUTICAL_MILES_PER_SECOND_SQUARED, CU_METERS_PER_SECOND_SQUARED, 1, 1852},
  };
  // Same-unit requests are not all shortcuts. Feet to feet runs through meters, 1 * 0.30479999 *
  // 3.28084 = 0.9999999991916, while gallons to gallons returns exactly 3, although its two
  // factors multiply to slightly less than 1. Mils show the base step too: 6400 * 0.00098174770 is
  // about 6.2831853 radians, which is 360 degrees. Ninety minutes asked for in hours stays 90,
  // since time units are not scaled.
  for (const auto& c : cases)
    EXPECT_EQ(unitsConvertValue(unit(c.from), unit(c.to), c.value), c.expected) << c.from << " -> " << c.to;

  // The factor is the conversion of 1.0, here 1 * 1.8 + 32 = 33.8. With an offset in play it
  // cannot be used as a multiplier for other temperatures.
  EXPECT_EQ(unitsGetConversionFactor(CU_CELSIUS, CU_FAHRENHEIT), 33.8);
  // Incompatible classes give 1.0, which looks like a valid factor; callers must compare classes
  // themselves to detect the mismatch.
  EXPECT_EQ(unitsGetConversionFactor(CU_METERS, CU_KNOTS), 1.0);
  EXPECT_EQ(unitsGetConversionFactor(CU_FEET, CU_FEET), 0.9999999991916001);
}

// Guards the round trip for stored text: every display name must parse back to its own code, while
// abbreviations have the exceptions chosen in the loop.
TEST(UnitsTest, DisplayNamesAndAbbreviationsParseBackToTheirCodes)
{
  for (const UnitRow& row : UNIT_ROWS)
  {
    EXPECT_EQ(unitsGetTypeFromString(row.name), row.code) << row.name;
    // The time abbreviation "s" is seconds, "MV" reads as millivolts and a bare "V" names nothing.
    int abbreviationCode = row.code;
    // All six time rows carry the same abbreviation, so the parser cannot tell them apart and only
    // the full names distinguish hours from minutes.
    if (row.unitClass == CU_CLASS_TIME)
      abbreviationCode = CU_SECONDS;
    else if (row.code == CU_MEGAVOLT)
      abbreviationCode = CU_MILLIVOLT;
    else if (row.code == CU_VOLT)
      abbreviationCode = CU_UNKNOWN;
    // Letter case does not separate units, so "mV" and "MV" are the same text to the parser; the
    // spelled-out "megavolt" still reaches its own code.
    EXPECT_EQ(unitsGetTypeFromString(row.abbreviation), abbreviationCode) << row.abbreviation;
  }
  EXPECT_EQ(unitsGetTypeFromString("Unknown"), CU_UNKNOWN);
}

// The parser accepts loose text by testing word fragments in a fixed order, so many results depend
// on which rule comes first. "julian day" becomes month-day while "juliAN" alone stays ordinal,
// and "deg sec" means degrees-minutes-seconds, not a rate. Moving a rule can change results for
// inputs that seem unrelated to it.
TEST(UnitsTest, FreeSpellingsFollowTheRuleOrder)
{
  const std::pair<const char*, int> cases[] = {
    {"julian day", CU_MONTHDAY},
    {"Ordinal", CU_JULIAN},
    {"juliAN", CU_JULIAN},
    {"BAM/sec", CU_BAMS_PER_SECOND},
    {"BAMs per Second", CU_BAMS_PER_SECOND},
    {"bam", CU_BAM},
    {"Binary Angle Measurement", CU_BAM},
    {"Knots per Second", CU_NAUTICAL_MILES_PER_SECOND_SQUARED},
    {"nm/(s^2)", CU_NAUTICAL_MILES_PER_SECOND_SQUARED},
    {"kts", CU_KNOTS},
    {"Knots", CU_KNOTS},
    {"in/sec", CU_INCHES_PER_SECOND_SQUARED},
    {"inches per hour", CU_INCHES_PER_SECOND_SQUARED},
    {"mi sec", CU_MILES_PER_SECOND_SQUARED},
    {"fl oz", CU_FLUID_OUNCE},
    {"oz", CU_UNKNOWN},
    {"ounces", CU_CELSIUS},  // "CE" is tested before "OUN"
    {"pound", CU_UNKNOWN},
    {"Z12", CU_UNKNOWN},
    {"42", 42},
    {"  7", 7},
    {"-3", -3},
    {"+12", 12},
    {"", CU_UNKNOWN},
    {"12 VOLT", CU_VOLT},
    {"4294967297", 1},
    {"hh:mm:ss", CU_HOURS},
    {"mm:ss", CU_MINUTES},
    {"mm", CU_MILLIMETERS},
    {"kmph", CU_KILOMETERS_PER_HOUR},
    {"radar miles", CU_DATAMILES},
    {"deg sec", CU_DEGREES_MINUTES_SECONDS},
    {"deg min", CU_DEGREES_MINUTES},
    {"Data Miles", CU_DATAMILES},
    {"Miles per Hour", CU_MILES_PER_HOUR},
    {"mi/h", CU_MILES_PER_HOUR},
    {"km/h", CU_KILOMETERS_PER_HOUR},
    {"kilometers/sec", CU_KILOMETERS_PER_SECOND},
    {"megavolt", CU_MEGAVOLT},
    {"time", CU_SECONDS},
    {"rev", CU_RPM},
    {"m/s", CU_METERS_PER_SECOND},
    {"m/s^2", CU_METERS_PER_SECOND_SQUARED},
    {"q", CU_UNKNOWN},
  };
  // Purely numeric text is taken as a code, with leading blanks and a sign allowed and no check
  // that the unit exists, so "-3" yields -3. Large numbers wrap to 32 bits: 4294967297 is 2^32 + 1
  // and yields 1. Digits followed by words fall back to the word rules, so "12 VOLT" is volts.
  for (const auto& [text, code] : cases)
    EXPECT_EQ(unitsGetTypeFromString(text), code) << text;
  EXPECT_EQ(unitsGetTypeFromString(nullptr), CU_UNKNOWN);
}

// Both overloads rely on the two enumerations sharing the numbers 2 to 6; renumbering either one
// breaks the mapping.
TEST(UnitsTest, TimeFormatsMapBothWays)
{
  for (int code = 2; code <= 6; ++code)
  {
    EXPECT_EQ(convertUtilsTimeFormat(unit(code)), static_cast<kelCore::TimeFormat>(code));
    EXPECT_EQ(convertUtilsTimeFormat(static_cast<kelCore::TimeFormat>(code)), code);
  }
  // Non-time units such as 20, meters, fall back to seconds instead of reporting an error.
  for (int code : {0, 1, 7, 20, -1})
    EXPECT_EQ(convertUtilsTimeFormat(unit(code)), kelCore::TIMEFORMAT_SECONDS) << code;
  for (int format : {0, 1, 7, 8, 20, -1})
    EXPECT_EQ(convertUtilsTimeFormat(static_cast<kelCore::TimeFormat>(format)), CU_SECONDS) << format;
}

// Lists are indexed by class value, and their order is what a user sees in a picker, not code
// order. Distance, for example, runs from millimeters up to nautical miles.
TEST(UnitsTest, ClassListsComeInPickerOrder)
{
  // Two codes that convert are left out of these lists: 73 in the revolution class and 45 in the
  // speed class. A picker built from them therefore cannot offer every accepted unit.
  const std::vector<std::vector<int>> expected = {
    {0},
    {17, 16, 15, 10, 11, 12, 13},
    {28, 27, 25, 24, 22, 20, 31, 32, 29, 21, 23, 30, 26},
    {44, 48, 40, 46, 41, 43, 47, 42},
    {50, 51, 52, 53, 54, 55, 56},
    {1, 2, 3, 4, 5, 6},
    {60, 61, 62, 63, 64},
    {70, 71, 72},
    {81, 87, 88, 83, 84, 85, 86, 80, 82},
    {105, 100, 104, 106, 102, 101, 103, 107},
    {112, 111, 110, 113, 114, 115},
  };
  // Both vectors start with leftover entries, so the first pass fails if the functions append
  // instead of replacing the contents. Later passes reuse them with the previous class's units
  // still inside.
  std::vector<UnitType_t> codes = {CU_FEET, CU_FEET};
  std::vector<std::pair<std::string, UnitType_t>> named = {{"old", CU_FEET}};
  for (size_t unitClass = 0; unitClass < expected.size(); ++unitClass)
  {
    SCOPED_TRACE(unitClass);
    const auto value = static_cast<UnitClass_t>(unitClass);
    // The returned counts must match before the loop below reads the three lists at the same
    // index.
    ASSERT_EQ(enumerateUnitsForClass(value, &codes), expected[unitClass].size());
    ASSERT_EQ(enumerateUnitsForClass(value, &named), expected[unitClass].size());
    for (size_t i = 0; i < codes.size(); ++i)
    {
      EXPECT_EQ(codes[i], expected[unitClass][i]);
      EXPECT_EQ(named[i].second, expected[unitClass][i]);
      EXPECT_EQ(named[i].first, unitsGetTypeString(codes[i]));
    }
  }
  enumerateUnitsForClass(CU_CLASS_UNKNOWN, &named);
  EXPECT_EQ(named, (std::vector<std::pair<std::string, UnitType_t>>{{"Unknown", CU_UNKNOWN}}));

  // A class value outside the range still empties the vector, so a caller never keeps entries from
  // an earlier class.
  EXPECT_EQ(enumerateUnitsForClass(static_cast<UnitClass_t>(11), &codes), 0u);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(enumerateUnitsForClass(static_cast<UnitClass_t>(-1), &named), 0u);
  EXPECT_TRUE(named.empty());
  // The casts select one of the two overloads, which a bare nullptr would leave ambiguous. A null
  // output gives a count of 0.
  EXPECT_EQ(enumerateUnitsForClass(CU_CLASS_DISTANCE, static_cast<std::vector<UnitType_t>*>(nullptr)), 0u);
  EXPECT_EQ(enumerateUnitsForClass(CU_CLASS_DISTANCE,
    static_cast<std::vector<std::pair<std::string, UnitType_t>>*>(nullptr)), 0u);
}

// Checks text, value and order together for the other picker lists. Their labels are separate from
// the unit names: value 5 is "Month Day Year" here but "MonthDay" in the unit catalogue.
TEST(UnitsTest, PickerListsOfTheOtherEnumerations)
{
  // The old entry must vanish, so this list is also replaced and not extended.
  std::vector<std::pair<std::string, kelCore::TimeFormat>> formats = {{"old", kelCore::TIMEFORMAT_DTG}};
  ASSERT_EQ(enumerateTimeFormats(&formats), 6u);
  EXPECT_EQ(formats, (std::vector<std::pair<std::string, kelCore::TimeFormat>>{
    {"Seconds", kelCore::TimeFormat(1)}, {"Minutes", kelCore::TimeFormat(2)}, {"Hours", kelCore::TimeFormat(3)},
    {"Ordinal", kelCore::TimeFormat(4)}, {"Month Day Year", kelCore::TimeFormat(5)},
    {"Date Time Group", kelCore::TimeFormat(6)}}));

  std::vector<std::pair<std::string, kelCore::CoordinateSystem>> systems;
  ASSERT_EQ(enumerateCoordinateSystems(&systems), 8u);
  // The order is not numeric: values run 4, 5, 7, 3, 1, 2, 8, 6. Code that handles a selection
  // must use the paired value, not the row position.
  EXPECT_EQ(systems, (std::vector<std::pair<std::string, kelCore::CoordinateSystem>>{
    {"LLA", kelCore::CoordinateSystem(4)}, {"ECEF", kelCore::CoordinateSystem(5)},
    {"X-East", kelCore::CoordinateSystem(7)}, {"ENU", kelCore::CoordinateSystem(3)},
    {"NED", kelCore::CoordinateSystem(1)}, {"NWU", kelCore::CoordinateSystem(2)},
    {"Generic", kelCore::CoordinateSystem(8)}, {"ECI", kelCore::CoordinateSystem(6)}}));

  std::vector<std::pair<std::string, kelCore::VerticalDatum>> data;
  ASSERT_EQ(enumerateVerticalData(&data), 3u);
  EXPECT_EQ(data, (std::vector<std::pair<std::string, kelCore::VerticalDatum>>{
    {"HAE", kelCore::VerticalDatum(0)}, {"MSL", kelCore::VerticalDatum(1)}, {"User", kelCore::VerticalDatum(2)}}));

  std::vector<std::pair<std::string, kelCore::MagneticVariance>> variances;
  ASSERT_EQ(enumerateMagneticVariances(&variances), 3u);
  EXPECT_EQ(variances, (std::vector<std::pair<std::string, kelCore::MagneticVariance>>{
    {"TRUE", kelCore::MagneticVariance(1)}, {"WMM", kelCore::MagneticVariance(2)},
    {"User", kelCore::MagneticVariance(3)}}));

  EXPECT_EQ(enumerateTimeFormats(nullptr), 0u);
  EXPECT_EQ(enumerateCoordinateSystems(nullptr), 0u);
  EXPECT_EQ(enumerateVerticalData(nullptr), 0u);
  EXPECT_EQ(enumerateMagneticVariances(nullptr), 0u);
}

// The exact spelling matters because these words serve as text keywords. The five known ones are
// the same words the fuzz target lists for angle units.
TEST(UnitsTest, AngleWords)
{
  EXPECT_STREQ(CU_ANGLE_STRING_UNKNOWN, "unknown");
  EXPECT_STREQ(CU_ANGLE_STRING_RADIANS, "radians");
  EXPECT_STREQ(CU_ANGLE_STRING_DEGREES, "degrees");
  EXPECT_STREQ(CU_ANGLE_STRING_BAM, "bam");
  EXPECT_STREQ(CU_ANGLE_STRING_MIL, "mils");
  EXPECT_STREQ(CU_ANGLE_STRING_MILLIRADIANS, "milliradians");
}

}
}
