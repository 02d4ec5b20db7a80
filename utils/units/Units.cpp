/*
 * Describes units of measure by constant tables and answers questions about them: class, name,
 * conversion, spelling and picker lists. A conversion finds the class of both codes by numeric
 * range, gives up unless they agree, then multiplies into the class's base unit and out again,
 * while temperatures take formulas instead. Text goes the other way: an upper-cased copy is tried
 * against exact words, then against ordered substring rules, and last read as a number. The tables
 * lean on each other, so a new unit needs a catalogue row, a code inside its class range, and a
 * parser rule placed where no earlier rule takes its text.
 */
#include "utils/units/Units.h"

#include <array>
#include <optional>

#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

/// A unit of the catalogue and its two typed factors: into the class's base unit and out of it.
struct UnitEntry
{
  // The search key. findUnit returns the first row that matches, so a second row for the same code
  // would have no effect.
  UnitType_t type;
  const char* name;
  // Null in the CU_UNKNOWN row, so readers must be ready for null even when a row was found.
  const char* abbreviation;
  // One of this unit expressed in the base unit: 10 knots times 0.51444444 is 5.1444444 meters per
  // second.
  double toBase;
  // Typed separately, not computed as 1 / toBase. For nautical miles 1852 * 0.0005399568 is
  // 0.9999999936, so replacing it by the reciprocal would change results.
  double fromBase;
};

// Temperatures convert by the formulas of toCelsius and fromCelsius; their factors are not used.
constexpr UnitEntry UNIT_TABLE[] = {
  {CU_UNKNOWN, "Unknown", nullptr, 1, 1},

  {CU_SECONDS, "Seconds", "s", 1, 1},
  {CU_MINUTES, "Minutes", "s", 1, 1},
  {CU_HOURS, "Hours", "s", 1, 1},
  {CU_JULIAN, "Ordinal", "s", 1, 1},
  {CU_MONTHDAY, "MonthDay", "s", 1, 1},
  {CU_DTG, "DateTimeGroup", "s", 1, 1},

  {CU_RADIANS, "Radians", "rad", 1, 1},
  {CU_DEGREES, "Degrees", "deg", kelCore::DEG2RAD, kelCore::RAD2DEG},
  {CU_DEGREES_MINUTES, "Degrees Minutes", "dmd", kelCore::DEG2RAD, kelCore::RAD2DEG},
  {CU_DEGREES_MINUTES_SECONDS, "Degrees Minutes Seconds", "dms", kelCore::DEG2RAD, kelCore::RAD2DEG},
  // A length along the sphere on which one minute of arc is one nautical mile (radius 1852 * 60 * 180 / pi).
  {CU_UTM, "UTM", "utm", 1.570670673e-07, 6366707.01949371},
  {CU_BAM, "Binary Angle Measurement", "bam", kelCore::TWO_PI, 0.15915494309189535},
  {CU_MIL, "Angular Mil", "mil", 0.0009817477042468104, 1018.5916357881301},
  {CU_MILLIRADIANS, "Milliradians", "mrad", 0.001, 1000},

  {CU_METERS, "Meters", "m", 1, 1},
  {CU_KILOMETERS, "Kilometers", "km", 1000, 0.001},
  {CU_YARDS, "Yards", "yd", 0.91439997, 1.0936133342174104},
  {CU_MILES, "Miles", "mi", 1609.344, 0.000621371192237334},
  {CU_FEET, "Feet", "ft", 0.30479999, 3.28084},
  {CU_INCHES, "Inches", "in", 0.025399999, 39.37008},
  {CU_NAUTICAL_MILES, "Nautical Miles", "nm", 1852, 0.0005399568},
  {CU_CENTIMETERS, "Centimeters", "cm", 0.01, 100},
  {CU_MILLIMETERS, "Millimeters", "mm", 0.001, 1000},
  {CU_KILOYARDS, "Kiloyards", "kyd", 914.39999861, 0.0010936133},
  {CU_DATAMILES, "Data Miles", "dm", 1828.800164446, 0.0005468066},
  {CU_FATHOMS, "Fathoms", "fm", 1.82879994, 0.54680667},
  {CU_KILOFEET, "Kilofeet", "kf", 304.79999, 0.00328084},

  // Speeds have constants of their own, even where a distance unit has a counterpart.
  {CU_METERS_PER_SECOND, "Meters per Second", "m/sec", 1, 1},
  {CU_KILOMETERS_PER_HOUR, "Kilometers per Hour", "km/hr", 0.27777778, 3.6},
  {CU_KNOTS, "Knots", "kts", 0.51444444, 1.9438445},
  {CU_MILES_PER_HOUR, "Miles per Hour", "mph", 0.44703997, 2.2369364},
  {CU_FEET_PER_SECOND, "Feet per Second", "ft/sec", 0.3047999, 3.28084097},
  {CU_KILOMETERS_PER_SECOND, "Kilometers per Second", "km/sec", 1000, 0.001},
  {CU_DATAMILES_PER_HOUR, "Data Miles per Hour", "dm/hr", 0.50797738, 1.9685916},
  {CU_YARDS_PER_SECOND, "Yards per Second", "yd/sec", 0.91439997, 1.0936133},

  {CU_METERS_PER_SECOND_SQUARED, "Meters per Second Squared", "m/(s^2)", 1, 1},
  {CU_KILOMETERS_PER_SECOND_SQUARED, "Kilometers per Second Squared", "km/(s^2)", 1000, 0.001},
  {CU_YARDS_PER_SECOND_SQUARED, "Yards per Second Squared", "yd/(s^2)", 0.91439997, 1.0936133342174104},
  {CU_MILES_PER_SECOND_SQUARED, "Miles per Second Squared", "sm/(s^2)", 1609.344, 0.000621371192237334},
  {CU_FEET_PER_SECOND_SQUARED, "Feet per Second Squared", "ft/(s^2)", 0.30479999, 3.28084},
  {CU_INCHES_PER_SECOND_SQUARED, "Inches per Second Squared", "in/(s^2)", 0.025399999, 39.37008},
  // Shown as "Knots per Second", as scenario files spell it, but converting as nautical miles per second squared.
  {CU_NAUTICAL_MILES_PER_SECOND_SQUARED, "Knots per Second", "nm/(s^2)", 1852, 0.0005399568},

  {CU_CELSIUS, "Celsius", "C", 1, 1},
  {CU_FAHRENHEIT, "Fahrenheit", "F", 1, 1},
  {CU_KELVIN, "Kelvin", "k", 1, 1},
  {CU_RANKINE, "Rankine", "ra", 1, 1},
  {CU_REAUMUR, "Reaumur", "re", 1, 1},

  {CU_RPM, "Revolutions Per Minute", "rpm", 1, 1},
  {CU_RADIANS_PER_SECOND, "Radians Per Second", "rad/sec", 9.5492965855, 0.1047197551},
  {CU_DEGREES_PER_SECOND, "Degrees Per Second", "deg/sec", 0.16666666667, 6},
  {CU_BAMS_PER_SECOND, "BAMs per Second", "BAM/sec", 60.0000000012, 0.016666666666666666},

  // Derived from a gallon of 3.785 liters; the gallon's own from-base factor is the typed 0.2642007826.
  {CU_LITER, "Liters", "l", 1, 1},
  {CU_MILLILITER, "Milliliters", "ml", 0.001, 1000},
  {CU_GALLON, "Gallons", "gal", 3.785, 0.2642007826},
  {CU_FLUID_OUNCE, "Fluid Ounces", "fl oz", 0.0295703125, 33.8177014531},
  {CU_CUP, "Cups", "cup", 0.2365625, 4.22721268164},
  {CU_PINT, "Pints", "pt", 0.473125, 2.113606340819},
  {CU_QUART, "Quarts", "qt", 0.94625, 1.05680317041},
  {CU_TEASPOON, "Teaspoons", "tsp", 0.00492838542, 202.906208719},
  {CU_TABLESPOON, "Tablespoons", "tbsp", 0.01478515625, 67.6354029062},

  {CU_MILLIBAR, "Millibar", "mbar", 1, 1},
  {CU_BAR, "Bars", "bar", 1000, 0.001},
  {CU_POUNDS_PER_SQUARE_INCH, "Pounds Per Square Inch", "psia", 68.94757, 0.0145037743897},
  {CU_ATMOSPHERE, "Atmospheres", "atm", 1013.247139776643, 0.000986926052631579},
  {CU_TORR, "Torr", "torr", 1.33321992075874, 0.7500638},
  {CU_PASCAL, "Pascals", "Pa", 0.01, 100},
  {CU_KILOPASCAL, "Kilopascals", "kPa", 10, 0.1},
  {CU_MEGAPASCAL, "Megapascals", "MPa", 10000, 0.0001},

  {CU_VOLT, "Volts", "V", 1, 1},
  {CU_MILLIVOLT, "Millivolts", "mV", 0.001, 1000},
  {CU_MICROVOLT, "Microvolts", "uV", 1e-06, 1000000},
  {CU_KILOVOLT, "Kilovolts", "kV", 1000, 0.001},
  {CU_MEGAVOLT, "Megavolts", "MV", 1000000, 1e-06},
  {CU_GIGAVOLT, "Gigavolts", "GV", 1000000000, 1e-09},
};

/// A class, its name and its range of codes.
struct ClassEntry
{
  UnitClass_t unitClass;
  const char* name;
  // Both ends belong to the range, and so does a gap within it: 45 has no unit but lies in 40 to
  // 48.
  uint32_t first;
  uint32_t last;
};

// Rows stand in order of class value, and the "Data" row must stay first because
// unitsGetClassString indexes it by CU_CLASS_UNKNOWN. The ranges do not overlap, so a code matches
// at most one class. A code added beyond a range's end needs that end moved, or it will count as
// unknown and not convert.
constexpr ClassEntry CLASS_TABLE[] = {
  {CU_CLASS_UNKNOWN, "Data", 0, 0},
  {CU_CLASS_ANGLE, "Angle", 10, 17},
  {CU_CLASS_DISTANCE, "Distance", 20, 32},
  {CU_CLASS_SPEED, "Speed", 40, 48},
  {CU_CLASS_ACCELERATION, "Acceleration", 50, 56},
  {CU_CLASS_TIME, "Time", 1, 6},
  {CU_CLASS_TEMPERATURE, "Temperature", 60, 64},
  {CU_CLASS_REVOLUTION, "Revolution", 70, 73},
  {CU_CLASS_VOLUME, "Volume", 80, 88},
  {CU_CLASS_PRESSURE, "Pressure", 100, 107},
  {CU_CLASS_POTENTIAL, "Electric Potential", 110, 115},
};

/// The units each class offers to pickers, by class value.
const std::vector<UnitType_t> PICKER_ORDER[] = {
  {CU_UNKNOWN},
  {CU_MILLIRADIANS, CU_MIL, CU_BAM, CU_RADIANS, CU_DEGREES, CU_DEGREES_MINUTES, CU_DEGREES_MINUTES_SECONDS},
  {CU_MILLIMETERS, CU_CENTIMETERS, CU_INCHES, CU_FEET, CU_YARDS, CU_METERS, CU_FATHOMS, CU_KILOFEET, CU_KILOYARDS,
    CU_KILOMETERS, CU_MILES, CU_DATAMILES, CU_NAUTICAL_MILES},
  {CU_FEET_PER_SECOND, CU_YARDS_PER_SECOND, CU_METERS_PER_SECOND, CU_KILOMETERS_PER_SECOND, CU_KILOMETERS_PER_HOUR,
    CU_MILES_PER_HOUR, CU_DATAMILES_PER_HOUR, CU_KNOTS},
  {CU_METERS_PER_SECOND_SQUARED, CU_KILOMETERS_PER_SECOND_SQUARED, CU_YARDS_PER_SECOND_SQUARED,
    CU_MILES_PER_SECOND_SQUARED, CU_FEET_PER_SECOND_SQUARED, CU_INCHES_PER_SECOND_SQUARED,
    CU_NAUTICAL_MILES_PER_SECOND_SQUARED},
  {CU_SECONDS, CU_MINUTES, CU_HOURS, CU_JULIAN, CU_MONTHDAY, CU_DTG},
  {CU_CELSIUS, CU_FAHRENHEIT, CU_KELVIN, CU_RANKINE, CU_REAUMUR},
  {CU_RPM, CU_RADIANS_PER_SECOND, CU_DEGREES_PER_SECOND},
  {CU_MILLILITER, CU_TEASPOON, CU_TABLESPOON, CU_FLUID_OUNCE, CU_CUP, CU_PINT, CU_QUART, CU_LITER, CU_GALLON},
  {CU_PASCAL, CU_MILLIBAR, CU_TORR, CU_KILOPASCAL, CU_POUNDS_PER_SQUARE_INCH, CU_BAR, CU_ATMOSPHERE, CU_MEGAPASCAL},
  {CU_MICROVOLT, CU_MILLIVOLT, CU_VOLT, CU_KILOVOLT, CU_MEGAVOLT, CU_GIGAVOLT},
};

// Walks the catalogue from the top and gives a pointer into it, or null for a code without a row,
// such as 45. Each caller chooses its own fallback: a factor of 1.0 or a null text.
const UnitEntry* findUnit(UnitType_t type)
{
  for (const UnitEntry& entry : UNIT_TABLE)
  {
    if (entry.type == type)
      return &entry;
  }
  return nullptr;
}

// Building a std::string from a null pointer is undefined behavior, so the null of a missing name
// or abbreviation is turned into "" here.
std::string textOrEmpty(const char* text)
{
  return text != nullptr ? text : "";
}

/// A code without a unit (45 inside the speed range) converts like its class's base unit.
double toBaseFactor(UnitType_t type)
{
  const UnitEntry* entry = findUnit(type);
  return entry != nullptr ? entry->toBase : 1.0;
}

// Has the same fallback on the way out: 36 kilometers per hour converted to code 45 gives 36 *
// 0.27777778 = 10.00000008, the value in meters per second.
double fromBaseFactor(UnitType_t type)
{
  const UnitEntry* entry = findUnit(type);
  return entry != nullptr ? entry->fromBase : 1.0;
}

// The temperature formulas use the typed factor 0.555555556 for 5/9 and keep the order of their brackets.
constexpr double FIVE_NINTHS = 0.555555556;

// First half of a temperature conversion; fromCelsius is the second. Because 5/9 is typed to nine
// digits, 212 Fahrenheit gives 0.555555556 * 180 = 100.00000008, not exactly 100. Celsius itself
// takes the default branch.
double toCelsius(UnitType_t type, double value)
{
  switch (type)
  {
  case CU_FAHRENHEIT:
    return FIVE_NINTHS * (value - 32);
  case CU_KELVIN:
    return value - 273.15;
  case CU_RANKINE:
    // Removing 459.67 turns Rankine into Fahrenheit, and removing 32 prepares it for the factor:
    // 671.67 leaves about 180, hence about 100 Celsius.
    return FIVE_NINTHS * ((value - 32) - 459.67);
  case CU_REAUMUR:
    return 1.25 * value;
  default:
    return value;
  }
}

// Uses 1.8, which is not the exact reciprocal of the typed 5/9: the 100.00000008 that toCelsius
// makes of 212 Fahrenheit would come back as 212.000000144. unitsConvertValue avoids that by
// returning early for equal codes.
double fromCelsius(UnitType_t type, double celsius)
{
  switch (type)
  {
  case CU_FAHRENHEIT:
    return 1.8 * celsius + 32;
  case CU_KELVIN:
    return celsius + 273.15;
  // Goes through Fahrenheit as well: 0 Celsius is 32, then 491.67 Rankine.
  case CU_RANKINE:
    return (1.8 * celsius + 32) + 459.67;
  case CU_REAUMUR:
    return 0.8 * celsius;
  default:
    return celsius;
  }
}

// The three codes hold the same number, decimal degrees, and differ in how a text lays it out.
// unitsConvertValue therefore passes values between them untouched.
bool isDegreeForm(UnitType_t type)
{
  return type == CU_DEGREES || type == CU_DEGREES_MINUTES || type == CU_DEGREES_MINUTES_SECONDS;
}

/// The upper-cased copy of a unit text that the parser's rules look at.
class UnitText
{
public:
  // Takes a pointer that must not be null; unitsGetTypeFromString tests for that before it builds
  // the copy.
  explicit UnitText(const char* text) : text_(kelCore::upperCase(text)) {}

  /// The whole copy equals `word`.
  bool is(const char* word) const { return text_ == word; }
  /// The copy contains `part`.
  bool has(const char* part) const { return text_.find(part) != std::string::npos; }
  /// The squared mark: "SQ" or "^".
  bool squared() const { return has("SQ") || has("^"); }
  /// The rate mark: "PER" or "/".
  bool rate() const { return has("PER") || has("/"); }
  /// The copy itself.
  const std::string& text() const { return text_; }

private:
  // Holds capitals, so a rule word with a lower-case letter could not match.
  std::string text_;
};

/// Exact forms, tried before the substring rules.
struct ExactRule
{
  // Compared with the whole text in EXACT_RULES, but searched for inside the text where the volt
  // rule reuses this type for its prefixes.
  const char* word;
  UnitType_t result;
};

// Several of these words would be misread by the substring rules: "UNKNOWN" contains "KN" and
// would become knots, "KELVIN" and "RANKINE" contain "IN" and would become inches, "MIL" contains
// "MI" and would become miles, and "DMD" contains "MD" and would become a month-day time.
constexpr ExactRule EXACT_RULES[] = {
  {"UNKNOWN", CU_UNKNOWN}, {"MIL", CU_MIL}, {"DMD", CU_DEGREES_MINUTES}, {"M", CU_METERS}, {"S", CU_SECONDS},
  {"C", CU_CELSIUS}, {"F", CU_FAHRENHEIT}, {"K", CU_KELVIN}, {"KELVIN", CU_KELVIN}, {"RA", CU_RANKINE},
  {"RANKINE", CU_RANKINE}, {"RE", CU_REAUMUR}, {"L", CU_LITER},
};

/// Decides the result of a rule whose text matched; no value lets the next rule try.
using Decision = std::optional<UnitType_t> (*)(const UnitText&);

/// A rule that applies when the text contains any of its parts: a fixed result, or a decision on the rest of the text.
struct SubstringRule
{
  // Slots left out of a rule's braces are null, and hasAnyOf skips them.
  std::array<const char*, 3> anyOf;
  // Read only when `decide` is null; rules with a decision put CU_UNKNOWN here as a filler.
  UnitType_t result;
  // A plain function pointer, so the lambdas given here cannot capture anything; all they know is
  // the text passed in.
  Decision decide;
};

/// The substring rules in the order they are tried. The order decides: "DAY" before the ordinal words, "DATAM"
/// before "MI", the prefixed lengths before "M".
const SubstringRule SUBSTRING_RULES[] = {
  {{"REVOLUTIONS"}, CU_RPM, nullptr},
  {{"ATM"}, CU_ATMOSPHERE, nullptr},
  {{"MILLILIT"}, CU_MILLILITER, nullptr},
  {{"FLUID OU"}, CU_FLUID_OUNCE, nullptr},
  {{"PINT"}, CU_PINT, nullptr},
  {{"MON", "MD", "DAY"}, CU_MONTHDAY, nullptr},
  {{"DTG", "GROUP"}, CU_DTG, nullptr},
  {{"JULI", "ORDINAL"}, CU_JULIAN, nullptr},
  {{"RADAR"}, CU_DATAMILES, nullptr},
  {{"RAD"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // Tested first, since "Milliradians" also contains "RAD" and would otherwise end as plain
    // radians.
    if (t.has("MRAD") || t.has("MILLIRAD"))
      return CU_MILLIRADIANS;
    // "SEC" is enough here, without a rate mark: "rad/sec" and "Radians Per Second" both give the
    // rotation rate.
    return t.has("SEC") ? CU_RADIANS_PER_SECOND : CU_RADIANS;
  }},
  {{"DMS"}, CU_DEGREES_MINUTES_SECONDS, nullptr},
  {{"DMD"}, CU_DEGREES_MINUTES, nullptr},
  {{"UTM"}, CU_UTM, nullptr},
  {{"BAM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // "bam" gives the angle and "BAMs per Second" the rate. The spelled-out "Binary Angle
    // Measurement" has no "BAM" in it and is left to the next rule.
    return t.has("SEC") ? CU_BAMS_PER_SECOND : CU_BAM;
  }},
  {{"BINARY"}, CU_BAM, nullptr},
  {{"ANGULAR"}, CU_MIL, nullptr},
  {{"DEG"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // "SEC" alone is ambiguous: "deg/sec" carries a rate mark and is a rotation rate, while
    // "Degrees Minutes Seconds" has none and is a layout.
    if (t.has("SEC"))
      return t.rate() ? CU_DEGREES_PER_SECOND : CU_DEGREES_MINUTES_SECONDS;
    // Reached without "SEC", so "MIN" here means the degrees-and-minutes layout.
    return t.has("MIN") ? CU_DEGREES_MINUTES : CU_DEGREES;
  }},
  {{"MBAR", "MILLIBAR"}, CU_MILLIBAR, nullptr},
  {{"BAR"}, CU_BAR, nullptr},
  {{"TORR"}, CU_TORR, nullptr},
  {{"PSI", "POUNDS PER SQUARE INCH"}, CU_POUNDS_PER_SQUARE_INCH, nullptr},
  {{"KPA", "KILOPASC"}, CU_KILOPASCAL, nullptr},
  {{"MPA", "MEGAPASC"}, CU_MEGAPASCAL, nullptr},
  {{"PASCAL"}, CU_PASCAL, nullptr},
  {{"HH", "HOURS", "HRS"}, CU_HOURS, nullptr},
  {{"MM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // Separates a clock layout from a length: "mm:ss" has an S and means minutes. "hh:mm:ss" was
    // already taken by the hours rule above.
    if (t.has("S"))
      return CU_MINUTES;
    // Declines instead of answering, so that a bare "mm" travels on to the millimeters rule
    // further down.
    return std::nullopt;
  }},
  {{"MINUTES", "MINS"}, CU_MINUTES, nullptr},
  {{"SS", "SECONDS", "SECS"}, CU_SECONDS, nullptr},
  {{"KILOY", "KY"}, CU_KILOYARDS, nullptr},
  {{"KT", "KN"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // "kts" gives the speed, while "Knots per Second", the catalogue's name for code 56, has a
    // rate mark and gives the acceleration.
    return t.rate() ? CU_NAUTICAL_MILES_PER_SECOND_SQUARED : CU_KNOTS;
  }},
  {{"NAU", "NM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // The squared mark must be tested before the rate mark, because "nm/(s^2)" has both; the other
    // way round it would become knots. The yard, feet, kilometer and meter decisions keep the same
    // order for the same reason.
    if (t.squared())
      return CU_NAUTICAL_MILES_PER_SECOND_SQUARED;
    // A nautical mile with a rate mark is taken as per hour, so "nm/hr" gives knots.
    return t.rate() ? CU_KNOTS : CU_NAUTICAL_MILES;
  }},
  {{"YARD", "YD"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    if (t.squared())
      return CU_YARDS_PER_SECOND_SQUARED;
    return t.rate() ? CU_YARDS_PER_SECOND : CU_YARDS;
  }},
  {{"DATAM", "DM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // Catches "dm" and "dm/hr". The catalogue's "Data Miles" has a space after "DATA", matches
    // neither part, and is settled in the "MI" rule.
    return t.rate() ? CU_DATAMILES_PER_HOUR : CU_DATAMILES;
  }},
  {{"VOLT"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // These words are looked for inside the text, so "Kilovolts" matches "KILO". None contains
    // another, so their order does not matter.
    static constexpr ExactRule PREFIXES[] = {{"MILLI", CU_MILLIVOLT}, {"MICRO", CU_MICROVOLT},
      {"KILO", CU_KILOVOLT}, {"MEGA", CU_MEGAVOLT}, {"GIGA", CU_GIGAVOLT}};
    for (const ExactRule& prefix : PREFIXES)
    {
      if (t.has(prefix.word))
        return prefix.result;
    }
    // No prefix was found, as in "Volts" or "volt".
    return CU_VOLT;
  }},
  {{"FATH", "FM"}, CU_FATHOMS, nullptr},
  {{"KILOF", "KF"}, CU_KILOFEET, nullptr},
  {{"FEE", "FT"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // "Kilofeet" and "kf" do not get this far, as the rule above has taken them.
    if (t.squared())
      return CU_FEET_PER_SECOND_SQUARED;
    return t.rate() ? CU_FEET_PER_SECOND : CU_FEET;
  }},
  // There is no inches-per-second unit: a rate of inches is taken as an acceleration.
  {{"IN"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    return t.squared() || t.rate() ? CU_INCHES_PER_SECOND_SQUARED : CU_INCHES;
  }},
  {{"MILL", "MM"}, CU_MILLIMETERS, nullptr},
  {{"CENTIM", "CM"}, CU_CENTIMETERS, nullptr},
  {{"PA"}, CU_PASCAL, nullptr},
  {{"MPH"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // "KMPH" contains "MPH", so the longer form has to be ruled out before miles per hour is
    // assumed.
    return t.has("KMPH") ? CU_KILOMETERS_PER_HOUR : CU_MILES_PER_HOUR;
  }},
  {{"MI", "SM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // An H counts as the hour even without a rate mark.
    const bool perHour = t.rate() || t.has("H");
    // Comes before the plain miles, since "Data Miles per Hour" contains "MI" too and would turn
    // into miles per hour.
    if (t.has("DMI") || t.has("DATA"))
      return perHour ? CU_DATAMILES_PER_HOUR : CU_DATAMILES;
    // There is no miles-per-second unit, so "SEC" without a squared mark is also read as an
    // acceleration. This precedes the per-hour result because "sm/(s^2)" has a rate mark as well.
    if (t.squared() || t.has("SEC"))
      return CU_MILES_PER_SECOND_SQUARED;
    return perHour ? CU_MILES_PER_HOUR : CU_MILES;
  }},
  {{"KILO", "KM"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    if (t.squared())
      return CU_KILOMETERS_PER_SECOND_SQUARED;
    // Any H in the text selects the hour: "km/hr" gives code 41, "km/sec" code 46.
    if (t.rate())
      return t.has("H") ? CU_KILOMETERS_PER_HOUR : CU_KILOMETERS_PER_SECOND;
    return CU_KILOMETERS;
  }},
  {{"TIME"}, CU_SECONDS, nullptr},
  {{"RPM", "REV"}, CU_RPM, nullptr},
  {{"CE"}, CU_CELSIUS, nullptr},
  {{"FA"}, CU_FAHRENHEIT, nullptr},
  {{"KEL"}, CU_KELVIN, nullptr},
  {{"RANK"}, CU_RANKINE, nullptr},
  {{"REA"}, CU_REAUMUR, nullptr},
  {{"ML"}, CU_MILLILITER, nullptr},
  {{"MIL"}, CU_MIL, nullptr},
  {{"LIT"}, CU_LITER, nullptr},
  // Ounces without "FL" name no unit, and no number is read from them either.
  {{"Z", "OUN"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // CU_UNKNOWN is an answer here, unlike an empty result: it ends the search, so "oz" does not
    // reach the later rules or the number reading. "fl oz" gives fluid ounces.
    return t.has("FL") ? CU_FLUID_OUNCE : CU_UNKNOWN;
  }},
  {{"CUP"}, CU_CUP, nullptr},
  {{"PT"}, CU_PINT, nullptr},
  {{"QT", "QUART"}, CU_QUART, nullptr},
  {{"GAL"}, CU_GALLON, nullptr},
  {{"TSP", "TEA"}, CU_TEASPOON, nullptr},
  {{"TB", "TABLE"}, CU_TABLESPOON, nullptr},
  {{"KV"}, CU_KILOVOLT, nullptr},
  {{"GV"}, CU_GIGAVOLT, nullptr},
  {{"UV"}, CU_MICROVOLT, nullptr},
  {{"MV"}, CU_MILLIVOLT, nullptr},
  {{"M"}, CU_UNKNOWN, [](const UnitText& t) -> std::optional<UnitType_t> {
    // The last rule and the widest: whatever still contains an M becomes a meter unit. A new rule
    // for a word with an M has to stand above it.
    if (t.squared())
      return CU_METERS_PER_SECOND_SQUARED;
    return t.rate() ? CU_METERS_PER_SECOND : CU_METERS;
  }},
};

// One matching part is enough, in any position of the text.
bool hasAnyOf(const UnitText& text, const std::array<const char*, 3>& parts)
{
  for (const char* part : parts)
  {
    if (part != nullptr && text.has(part))
      return true;
  }
  return false;
}

/// Replaces the list with the pairs and returns their number; a null list gives 0.
template <typename Value>
size_t fillPickerList(std::vector<std::pair<std::string, Value>>* list,
  std::initializer_list<std::pair<const char*, Value>> entries)
{
  if (list == nullptr)
    return 0;
  list->clear();
  // Copies each literal into a std::string owned by the caller's list, keeping the written order,
  // which is the order a picker shows.
  for (const auto& [text, value] : entries)
    list->emplace_back(text, value);
  return list->size();
}

}

// Classifies by range alone and does not ask whether the code has a catalogue row.
UnitClass_t unitsGetClass(UnitType_t type)
{
  // As an unsigned number a negative code becomes very large, -1 being 4294967295, and so falls
  // beyond the last range.
  const uint32_t code = static_cast<uint32_t>(type);
  for (const ClassEntry& entry : CLASS_TABLE)
  {
    if (entry.unitClass != CU_CLASS_UNKNOWN && code >= entry.first && code <= entry.last)
      return entry.unitClass;
  }
  return CU_CLASS_UNKNOWN;
}

// Works by class: 10 knots to kilometers per hour is (10 * 0.51444444) * 3.6 = 18.51999984.
// Mismatched classes hand the value back without any signal, so a caller who must know has to
// compare the classes itself.
double unitsConvertValue(UnitType_t from, UnitType_t to, double value)
{
  const UnitClass_t unitClass = unitsGetClass(from);
  if (unitClass != unitsGetClass(to))
    return value;
  switch (unitClass)
  {
  // A time is held in seconds whatever its code, since the codes choose a layout, and unknown
  // codes have no base unit to go through.
  case CU_CLASS_UNKNOWN:
  case CU_CLASS_TIME:
    return value;
  case CU_CLASS_DISTANCE:
  case CU_CLASS_SPEED:
  case CU_CLASS_ACCELERATION:
    // Always through the base unit, even between equal codes: feet to feet gives 0.9999999991916001 for 1.
    break;
  default:
    // For the remaining classes equal codes return the exact input, free of the rounding that two
    // factors would add.
    if (from == to)
      return value;
    break;
  }
  // Going through radians and back could alter the last digits of a value that is the same in both
  // units.
  if (unitClass == CU_CLASS_ANGLE && isDegreeForm(from) && isDegreeForm(to))
    return value;
  // Must come before the factors: the catalogue has 1 for every temperature, so the product below
  // would return the value unconverted.
  if (unitClass == CU_CLASS_TEMPERATURE)
    return fromCelsius(to, toCelsius(from, value));
  // The brackets fix the order of the two roundings. Multiplying the factors together first could
  // change the last digits of a result.
  return (value * toBaseFactor(from)) * fromBaseFactor(to);
}

// Multiplying by this result suits units that differ by a factor. Celsius to Fahrenheit gives
// 33.8, which includes the offset of 32 and cannot serve as a multiplier.
double unitsGetConversionFactor(UnitType_t from, UnitType_t to)
{
  if (unitsGetClass(from) != unitsGetClass(to))
    return 1.0;
  return unitsConvertValue(from, to, 1.0);
}

// The pointer leads to a string literal in the catalogue: it stays valid for the whole run and
// must not be freed.
const char* unitsGetTypeString(UnitType_t type)
{
  const UnitEntry* entry = findUnit(type);
  return entry != nullptr ? entry->name : nullptr;
}

std::string unitsGetTypeStringNoNull(UnitType_t type)
{
  return textOrEmpty(unitsGetTypeString(type));
}

const char* unitsGetTypeAbbrevString(UnitType_t type)
{
  const UnitEntry* entry = findUnit(type);
  return entry != nullptr ? entry->abbreviation : nullptr;
}

std::string unitsGetTypeAbbrevStringNoNull(UnitType_t type)
{
  return textOrEmpty(unitsGetTypeAbbrevString(type));
}

const char* unitsGetClassString(UnitClass_t unitClass)
{
  for (const ClassEntry& entry : CLASS_TABLE)
  {
    if (entry.unitClass == unitClass)
      return entry.name;
  }
  // Also reached for values outside the enumeration, which match no row; the first row supplies
  // "Data".
  return CLASS_TABLE[CU_CLASS_UNKNOWN].name;
}

// The first rule that answers wins, and matching is by fragments, so unintended words can match
// too. "Knots" equals no exact word, reaches the "KN" part and gives code 42. A text of digits
// matches no rule and is read as the code.
UnitType_t unitsGetTypeFromString(const char* text)
{
  if (text == nullptr)
    return CU_UNKNOWN;
  const UnitText copy(text);
  for (const ExactRule& rule : EXACT_RULES)
  {
    if (copy.is(rule.word))
      return rule.result;
  }
  for (const SubstringRule& rule : SUBSTRING_RULES)
  {
    if (!hasAnyOf(copy, rule.anyOf))
      continue;
    // A rule without a decision function is final as soon as one of its parts is found.
    if (rule.decide == nullptr)
      return rule.result;
    // An empty result lets the loop go on with the next rule; any unit, CU_UNKNOWN included, ends
    // it.
    if (const std::optional<UnitType_t> decided = rule.decide(copy))
      return *decided;
  }
  // The leading number is the code itself, cut to 32 bits and not checked.
  const auto leading = static_cast<uint64_t>(stringConvertToLongLong(copy.text()));
  // Narrowing through unsigned types keeps the low 32 bits by definition: 42 gives knots, and
  // 4294967338, which is 2^32 + 42, gives knots too. The result may be a code that names no unit.
  return static_cast<UnitType_t>(static_cast<int32_t>(static_cast<uint32_t>(leading)));
}

kelCore::TimeFormat convertUtilsTimeFormat(UnitType_t type)
{
  // The cast needs both enumerations to number minutes through date-time group alike. Codes
  // outside that span, CU_SECONDS among them, get the seconds format below.
  if (type >= CU_MINUTES && type <= CU_DTG)
    return static_cast<kelCore::TimeFormat>(type);
  return kelCore::TIMEFORMAT_SECONDS;
}

UnitType_t convertUtilsTimeFormat(kelCore::TimeFormat format)
{
  // Relies on the same shared numbering as the opposite conversion, so a renumbered format would
  // silently change both.
  if (format >= kelCore::TIMEFORMAT_MINUTES && format <= kelCore::TIMEFORMAT_DTG)
    return static_cast<UnitType_t>(format);
  return CU_SECONDS;
}

size_t enumerateUnitsForClass(UnitClass_t unitClass, std::vector<UnitType_t>* units)
{
  if (units == nullptr)
    return 0;
  units->clear();
  // The bounds test protects the array index, and PICKER_ORDER must keep its rows in class value
  // order. A picker list may be shorter than the class: CU_UTM and CU_BAMS_PER_SECOND have
  // conversion factors but are not offered.
  if (unitClass >= CU_CLASS_UNKNOWN && unitClass <= CU_CLASS_POTENTIAL)
    *units = PICKER_ORDER[unitClass];
  return units->size();
}

size_t enumerateUnitsForClass(UnitClass_t unitClass, std::vector<std::pair<std::string, UnitType_t>>* units)
{
  if (units == nullptr)
    return 0;
  units->clear();
  std::vector<UnitType_t> codes;
  enumerateUnitsForClass(unitClass, &codes);
  // The name goes straight into a std::string, so each code in PICKER_ORDER needs a catalogue row;
  // a null name would be undefined behavior.
  for (UnitType_t code : codes)
    units->emplace_back(unitsGetTypeString(code), code);
  return units->size();
}

size_t enumerateTimeFormats(std::vector<std::pair<std::string, kelCore::TimeFormat>>* formats)
{
  // These are picker labels, not catalogue names: "Month Day Year" stands where unitsGetTypeString
  // says "MonthDay".
  return fillPickerList(formats, {{"Seconds", kelCore::TIMEFORMAT_SECONDS}, {"Minutes", kelCore::TIMEFORMAT_MINUTES},
    {"Hours", kelCore::TIMEFORMAT_HOURS}, {"Ordinal", kelCore::TIMEFORMAT_ORDINAL},
    {"Month Day Year", kelCore::TIMEFORMAT_MONTHDAY}, {"Date Time Group", kelCore::TIMEFORMAT_DTG}});
}

size_t enumerateCoordinateSystems(std::vector<std::pair<std::string, kelCore::CoordinateSystem>>* systems)
{
  return fillPickerList(systems, {{"LLA", kelCore::COORD_SYS_LLA}, {"ECEF", kelCore::COORD_SYS_ECEF},
    {"X-East", kelCore::COORD_SYS_XEAST}, {"ENU", kelCore::COORD_SYS_ENU}, {"NED", kelCore::COORD_SYS_NED},
    {"NWU", kelCore::COORD_SYS_NWU}, {"Generic", kelCore::COORD_SYS_GTP}, {"ECI", kelCore::COORD_SYS_ECI}});
}

size_t enumerateVerticalData(std::vector<std::pair<std::string, kelCore::VerticalDatum>>* data)
{
  // "HAE" is a label for the WGS84 datum; the keyword for it in scenario files is "WGS84".
  return fillPickerList(data, {{"HAE", kelCore::VERTDATUM_WGS84}, {"MSL", kelCore::VERTDATUM_MSL},
    {"User", kelCore::VERTDATUM_USER}});
}

size_t enumerateMagneticVariances(std::vector<std::pair<std::string, kelCore::MagneticVariance>>* variances)
{
  return fillPickerList(variances, {{"TRUE", kelCore::MAGVAR_TRUE}, {"WMM", kelCore::MAGVAR_WMM},
    {"User", kelCore::MAGVAR_USER}});
}

}
