/*
 * Turns angles, latitudes and longitudes into text, and maps angle-unit keywords to codes and
 * back. Latitudes and longitudes go to the core printer once the unit code has been translated to
 * its layout. Other angles take a longer path: the value is converted to degrees, wrapped, cleared
 * of rounding noise, and then written in the output unit. Degrees are the common middle form, so
 * the wrap and the zero test work the same for every pair of units.
 */
#include "utils/units/AngleStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

constexpr double TWO_PI = 6.283185307179586;
constexpr unsigned long MAX_PRECISION = 16;

/// The core printer's layout for a unit code.
kelCore::GeodeticFormat geodeticFormat(UnitType_t units)
{
  switch (units)
  {
  case CU_DEGREES: return kelCore::FMT_DEGREES;
  case CU_DEGREES_MINUTES: return kelCore::FMT_DEGREES_MINUTES;
  case CU_DEGREES_MINUTES_SECONDS: return kelCore::FMT_DEGREES_MINUTES_SECONDS;
  case CU_BAM: return kelCore::FMT_BAM;
  case CU_MIL: return kelCore::FMT_MIL;
  case CU_MILLIRADIANS: return kelCore::FMT_MILLIRADIANS;
  // Codes without a layout of their own, CU_UTM among them, print as radians instead of failing.
  default: return kelCore::FMT_RADIANS;
  }
}

/// The angle in degrees, from any angle unit; other codes are radians.
double toDegrees(UnitType_t units, double value)
{
  switch (units)
  {
  case CU_DEGREES:
  case CU_DEGREES_MINUTES:
  case CU_DEGREES_MINUTES_SECONDS: return value;
  case CU_UTM: return value * 1.570670673e-7 * kelCore::RAD2DEG;
  // One BAM is a full turn and one mil is 1/6400 of a turn, so 0.25 BAM and 1600 mils both give 90
  // degrees.
  case CU_BAM: return value * TWO_PI * kelCore::RAD2DEG;
  case CU_MIL: return value * 0.0009817477042468104 * kelCore::RAD2DEG;
  case CU_MILLIRADIANS: return value * 0.001 * kelCore::RAD2DEG;
  default: return value * kelCore::RAD2DEG;
  }
}

/// Degrees wrapped into the range of the format.
double wrapDegrees(double d, AngleFormat_t format)
{
  const auto intoTurn = [](double x) {
    if (x < 0.0 || x >= 360.0)
    {
      // fmod keeps the sign of its first argument, so a negative rest needs one more turn: -390
      // gives -30, then 330.
      x = std::fmod(x, 360.0);
      if (x < 0.0)
        x += 360.0;
    }
    return x;
  };
  switch (format)
  {
  case ANGLE_0_TO_360: return intoTurn(d);
  case ANGLE_NEG180_TO_180:
  case ANGLE_NEG90_TO_90:
    // Both -180 and 180 stay as they are; only values beyond them are wrapped, so 190 becomes -170
    // and -190 becomes 170.
    if (std::fabs(d) > 180.0)
    {
      d = intoTurn(d);
      if (d > 180.0)
        d -= 360.0;
    }
    // The clamp follows the wrap, so 190 ends as -90, not as 90.
    return format == ANGLE_NEG90_TO_90 ? std::clamp(d, -90.0, 90.0) : d;
  default: return d;
  }
}

/// Fixed notation with `precision` decimals, zero-filled to `width` characters.
std::string fixed(double value, unsigned long precision, int width = 0)
{
  // The largest double has 309 digits before the point; with a sign, a point and 16 decimals it
  // still fits. Callers must keep the precision within MAX_PRECISION.
  char text[400];
  std::snprintf(text, sizeof text, "%0*.*f", width, static_cast<int>(precision), value);
  return text;
}

/// A whole number of any size (the fields of an unwrapped angle may be huge).
std::string whole(double value)
{
  return fixed(value, 0);
}

/// The truncated magnitude as hexadecimal digits, saturated to 32 bits.
std::string hex(double magnitude, unsigned long precision)
{
  const double truncated = std::trunc(magnitude);
  // Converting a double outside the range of uint32_t is undefined, hence the limits before the
  // cast. The negated test also sends NaN to 0.
  const uint32_t value = !(truncated > 0.0) ? 0u
    : truncated >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(truncated);
  return stringConvertHexToString(value, static_cast<unsigned int>(precision));
}

}

std::string getStringFromLatitude(double latitude, UnitType_t units, bool numbersOnly, unsigned long precision,
  kelCore::DegreeSymbolFormat degreeSymbol)
{
  return kelCore::printLatitude(latitude, geodeticFormat(units), numbersOnly, precision, degreeSymbol);
}

std::string getStringFromLongitude(double longitude, UnitType_t units, bool numbersOnly, unsigned long precision,
  kelCore::DegreeSymbolFormat degreeSymbol)
{
  return kelCore::printLongitude(longitude, geodeticFormat(units), numbersOnly, precision, degreeSymbol);
}

std::string getStringFromGeodeticPos(double latitude, double longitude, UnitType_t units, bool numbersOnly,
  unsigned long precision, kelCore::DegreeSymbolFormat degreeSymbol)
{
  return getStringFromLatitude(latitude, units, numbersOnly, precision, degreeSymbol) + "  " +
    getStringFromLongitude(longitude, units, numbersOnly, precision, degreeSymbol);
}

UnitType_t str2AngleUnitsValue(const std::string& keyword)
{
  static const std::pair<const char*, UnitType_t> words[] = {{CU_ANGLE_STRING_RADIANS, CU_RADIANS},
    {CU_ANGLE_STRING_DEGREES, CU_DEGREES}, {CU_ANGLE_STRING_BAM, CU_BAM}, {CU_ANGLE_STRING_MIL, CU_MIL},
    {CU_ANGLE_STRING_MILLIRADIANS, CU_MILLIRADIANS}};
  for (const auto& word : words)
    if (kelCore::caseCompare(keyword, word.first) == 0)
      return word.second;
  if (keyword.empty())
    std::cerr << "WARNING:  Empty Angle Units String.\n";
  else
    std::cerr << "WARNING:  Unrecognized Angle Units String (" << keyword << ").\n";
  return CU_UNKNOWN;
}

std::string angleUnitsValue2Str(UnitType_t units)
{
  switch (units)
  {
  case CU_RADIANS: return CU_ANGLE_STRING_RADIANS;
  case CU_DEGREES: return CU_ANGLE_STRING_DEGREES;
  case CU_BAM: return CU_ANGLE_STRING_BAM;
  case CU_MIL: return CU_ANGLE_STRING_MIL;
  case CU_MILLIRADIANS: return CU_ANGLE_STRING_MILLIRADIANS;
  default: return CU_ANGLE_STRING_UNKNOWN;
  }
}

std::string getAngleStringFromValue(UnitType_t inputUnits, double value, UnitType_t outputUnits,
  unsigned long precision, AngleFormat_t format, NumericBase_t base, kelCore::DegreeSymbolFormat degreeSymbol,
  bool marks)
{
  double d = wrapDegrees(toDegrees(inputUnits, value), format);
  // Without this a remainder such as -1e-15 would print with a minus sign.
  if (std::fabs(d) < 1e-14)
    d = 0.0;
  const std::string degreeMark = kelCore::getDegreeSymbol(degreeSymbol);
  const std::string minuteMark = marks ? "'" : "";
  const std::string secondMark = marks ? "\"" : "";
  // The cap must come before the field width and resolution, which are both derived from it.
  precision = std::min(precision, MAX_PRECISION);
  // Two digits, a point and the decimals; without decimals there is no point. At precision 2 the
  // width is 5, so 5.25 minutes print as 05.25.
  const int fieldWidth = (precision == 0 ? 2 : 3) + static_cast<int>(precision);
  const double resolution = std::pow(10.0, -static_cast<double>(precision));
  const bool hexadecimal = base == NUMERIC_BASE_HEXADECIMAL;
  const std::string sign = d < 0.0 ? "-" : "";
  // The sign is kept apart because the fields are cut from the magnitude: -0.5 degrees has 0 whole
  // degrees, and its minus would otherwise be lost.
  const double a = std::fabs(d);

  switch (outputUnits)
  {
  case CU_RADIANS:
  case CU_BAM:
  case CU_MIL:
  case CU_MILLIRADIANS:
  {
    // Units per radian, the inverses of the factors in toDegrees; change them together. A quarter
    // turn gives 0.25 BAM or 1600 mils.
    const double factor = outputUnits == CU_BAM ? 0.15915494309189535
      : outputUnits == CU_MIL ? 1018.5916357881301
      : outputUnits == CU_MILLIRADIANS ? 1000.0 : 1.0;
    if (hexadecimal)
      return sign + hex(a * kelCore::DEG2RAD * factor, precision);
    return fixed(d * kelCore::DEG2RAD * factor, precision);
  }
  case CU_DEGREES:
    if (hexadecimal)
      return sign + hex(a, precision) + degreeMark;
    // A value within one step of a full turn prints as 0: at precision 2, 359.997 gives 0.00
    // rather than 360.00.
    return fixed(std::fabs(d - 360.0) < resolution ? 0.0 : d, precision) + degreeMark;
  case CU_DEGREES_MINUTES:
  {
    double degrees = std::floor(a);
    double minutes = (a - degrees) * 60.0;
    // Hexadecimal fields are truncated, not rounded, so 59.99 minutes stay 59 and need no carry.
    if (hexadecimal)
      return sign + hex(degrees, precision) + degreeMark + " " + hex(minutes, precision) + minuteMark;
    bool negative = d < 0.0;
    // At precision 2, 12.99999 degrees leaves 59.9994 minutes, which would print as 60.00; it
    // becomes 13 degrees and 00.00 minutes.
    if (std::fabs(minutes - 60.0) < resolution)
    {
      degrees += 1.0;
      minutes = 0.0;
    }
    if (std::fabs(degrees - 360.0) < resolution / 60.0)
    {
      degrees = 0.0;
      // Zero must not carry a minus, as when -359.99999 is carried up to a full turn.
      negative = false;
    }
    return (negative ? "-" : "") + whole(degrees) + degreeMark + " " + fixed(minutes, precision, fieldWidth) +
      minuteMark;
  }
  case CU_DEGREES_MINUTES_SECONDS:
  {
    double degrees = std::floor(a);
    const double m = (a - degrees) * 60.0;
    double minutes = std::floor(m);
    double seconds = (m - minutes) * 60.0;
    if (hexadecimal)
      return sign + hex(degrees, precision) + degreeMark + " " + hex(minutes, precision) + minuteMark + " " +
        hex(seconds, precision) + secondMark;
    // Seconds that print as 60 carry into the minutes, and 60 minutes into the degrees, as the
    // degrees-minutes layout carries; a carry that reaches a full turn prints as 0.
    bool negative = d < 0.0;
    // Testing the printed text makes the carry follow the printer's own rounding. At precision 1,
    // 29.99999 degrees splits into 29, 59 and 59.964; the seconds print as 60.0, so both carries
    // run and the result is 30, 00 and 00.0.
    if (std::strtod(fixed(seconds, precision).c_str(), nullptr) >= 60.0)
    {
      seconds = 0.0;
      minutes += 1.0;
      if (minutes >= 60.0)
      {
        minutes = 0.0;
        degrees += 1.0;
        // The exact comparison holds because the degrees are a whole number here.
        if (degrees == 360.0)
        {
          degrees = 0.0;
          negative = false;
        }
      }
    }
    return (negative ? "-" : "") + whole(degrees) + degreeMark + " " + fixed(minutes, 0, 2) + minuteMark + " " +
      fixed(seconds, precision, fieldWidth) + secondMark;
  }
  default: return "FORMAT_NOT_RECOGNIZED";
  }
}

}
