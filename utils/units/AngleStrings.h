#pragma once

// Angle and geodetic position texts by unit code, and the angle-unit keywords of rule files and
// preferences. Nothing here keeps state; every function may run on any thread.

#include <string>
#include "core/extras/AngleStrings.h"
#include "utils/time/TimeString.h"
#include "utils/units/Units.h"

namespace UTILS
{

/// The range into which a shown angle is wrapped.
enum AngleFormat_t : int
{
  ANGLE_0_TO_360 = 0,
  ANGLE_NEG180_TO_180 = 1,
  ANGLE_NEG90_TO_90 = 2,  ///< wrapped as ANGLE_NEG180_TO_180, then clamped to +-90 degrees
  ANGLE_UNWRAPPED = 3     ///< no wrap; so is every other value
};

/// The latitude (radians) as the core printer writes it in the layout of the angle unit: degrees
/// and minutes for CU_DEGREES_MINUTES, with seconds for CU_DEGREES_MINUTES_SECONDS.
std::string getStringFromLatitude(double latitude, UnitType_t units, bool numbersOnly, unsigned long precision,
  kelCore::DegreeSymbolFormat degreeSymbol);
/// The longitude (radians) likewise.
std::string getStringFromLongitude(double longitude, UnitType_t units, bool numbersOnly, unsigned long precision,
  kelCore::DegreeSymbolFormat degreeSymbol);
/// The latitude text, two blanks, the longitude text.
std::string getStringFromGeodeticPos(double latitude, double longitude, UnitType_t units, bool numbersOnly,
  unsigned long precision, kelCore::DegreeSymbolFormat degreeSymbol);

/// The unit of "radians", "degrees", "bam", "mils" or "milliradians" in any letter case; any other
/// keyword gives CU_UNKNOWN and a warning on the standard error stream.
UnitType_t str2AngleUnitsValue(const std::string& keyword);
/// The keyword of an angle unit that has one; "unknown" for every other code.
std::string angleUnitsValue2Str(UnitType_t units);

/// The angle converted from `inputUnits` (non-angle codes are radians) to `outputUnits`, wrapped by
/// `format` (in degrees) and written with `precision` decimals (at most 16): decimal or hexadecimal
/// numbers, plain units, or degrees with minutes (and seconds); `marks` adds the minute and second
/// marks. Minutes and seconds that would print as 60 carry into the next field. An output unit
/// without a layout (UTM, non-angle codes) gives "FORMAT_NOT_RECOGNIZED".
std::string getAngleStringFromValue(UnitType_t inputUnits, double value, UnitType_t outputUnits,
  unsigned long precision, AngleFormat_t format, NumericBase_t base, kelCore::DegreeSymbolFormat degreeSymbol,
  bool marks);

}
