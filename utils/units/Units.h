#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"

namespace UTILS
{

// The unit catalogue: unit codes grouped into classes, their display names and
// abbreviations, a lenient parser from text to code, conversion of values
// between the units of one class, and the lists that pickers offer. Every
// function reads constant tables only: nothing fails, logs or keeps state, and
// any thread may call at any time. A conversion multiplies by the catalogue's
// own typed factors, first into the class's base unit and then out of it, in
// double precision: the result carries the two roundings of those products and
// the error of the typed factors themselves (up to about 1e-8 relative for the
// factors typed to eight digits, which are not exact reciprocals of each other;
// stored files and displays rely on their digits). Temperatures convert by
// offset formulas with the typed factor 0.555555556 for 5/9.

/// Classes of units; values convert only within one class, through its base unit.
enum UnitClass_t : int32_t
{
  CU_CLASS_UNKNOWN = 0,       ///< "Data": every code outside the ranges below; no conversion
  CU_CLASS_ANGLE = 1,         ///< codes 10 to 17, base radians
  CU_CLASS_DISTANCE = 2,      ///< codes 20 to 32, base meters
  CU_CLASS_SPEED = 3,         ///< codes 40 to 48, base meters per second
  CU_CLASS_ACCELERATION = 4,  ///< codes 50 to 56, base meters per second squared
  CU_CLASS_TIME = 5,          ///< codes 1 to 6, always seconds; no conversion
  CU_CLASS_TEMPERATURE = 6,   ///< codes 60 to 64, base Celsius
  CU_CLASS_REVOLUTION = 7,    ///< codes 70 to 73, base revolutions per minute
  CU_CLASS_VOLUME = 8,        ///< codes 80 to 88, base liters
  CU_CLASS_PRESSURE = 9,      ///< codes 100 to 107, base millibar
  CU_CLASS_POTENTIAL = 10     ///< codes 110 to 115, base volts
};

/// Units of measure. The codes cross the plug-in boundary and are stored in
/// files, so they never change; the gaps between the classes are unassigned.
enum UnitType_t : int32_t
{
  CU_UNKNOWN = 0,

  // Time: ways of showing a time that is always held in seconds.
  CU_SECONDS = 1,
  CU_TIME = CU_SECONDS,
  CU_MINUTES = 2,
  CU_HOURS = 3,
  CU_JULIAN = 4,    ///< day of the year (ordinal)
  CU_MONTHDAY = 5,
  CU_DTG = 6,       ///< date-time group

  // Angle.
  CU_RADIANS = 10,
  CU_DEGREES = 11,
  CU_DEGREES_MINUTES = 12,
  CU_DEGREES_MINUTES_SECONDS = 13,
  CU_UTM = 14,
  CU_BAM = 15,
  CU_MIL = 16,
  CU_MILLIRADIANS = 17,

  // Distance.
  CU_METERS = 20,
  CU_KILOMETERS = 21,
  CU_YARDS = 22,
  CU_MILES = 23,
  CU_FEET = 24,
  CU_INCHES = 25,
  CU_NAUTICAL_MILES = 26,
  CU_CENTIMETERS = 27,
  CU_MILLIMETERS = 28,
  CU_KILOYARDS = 29,
  CU_DATAMILES = 30,
  CU_FATHOMS = 31,
  CU_KILOFEET = 32,

  // Speed.
  CU_METERS_PER_SECOND = 40,
  CU_KILOMETERS_PER_HOUR = 41,
  CU_KNOTS = 42,
  CU_MILES_PER_HOUR = 43,
  CU_FEET_PER_SECOND = 44,
  CU_KILOMETERS_PER_SECOND = 46,
  CU_DATAMILES_PER_HOUR = 47,
  CU_YARDS_PER_SECOND = 48,

  // Acceleration.
  CU_METERS_PER_SECOND_SQUARED = 50,
  CU_KILOMETERS_PER_SECOND_SQUARED = 51,
  CU_YARDS_PER_SECOND_SQUARED = 52,
  CU_MILES_PER_SECOND_SQUARED = 53,
  CU_FEET_PER_SECOND_SQUARED = 54,
  CU_INCHES_PER_SECOND_SQUARED = 55,
  CU_NAUTICAL_MILES_PER_SECOND_SQUARED = 56,

  // Temperature.
  CU_CELSIUS = 60,
  CU_FAHRENHEIT = 61,
  CU_KELVIN = 62,
  CU_RANKINE = 63,
  CU_REAUMUR = 64,

  // Rotation rate.
  CU_RPM = 70,
  CU_RADIANS_PER_SECOND = 71,
  CU_DEGREES_PER_SECOND = 72,
  CU_BAMS_PER_SECOND = 73,

  // Volume.
  CU_LITER = 80,
  CU_MILLILITER = 81,
  CU_GALLON = 82,
  CU_FLUID_OUNCE = 83,
  CU_CUP = 84,
  CU_PINT = 85,
  CU_QUART = 86,
  CU_TEASPOON = 87,
  CU_TABLESPOON = 88,

  // Pressure.
  CU_MILLIBAR = 100,
  CU_BAR = 101,
  CU_POUNDS_PER_SQUARE_INCH = 102,
  CU_ATMOSPHERE = 103,
  CU_TORR = 104,
  CU_PASCAL = 105,
  CU_KILOPASCAL = 106,
  CU_MEGAPASCAL = 107,

  // Electric potential.
  CU_VOLT = 110,
  CU_MILLIVOLT = 111,
  CU_MICROVOLT = 112,
  CU_KILOVOLT = 113,
  CU_MEGAVOLT = 114,
  CU_GIGAVOLT = 115
};

/// Lower-case words for angle units.
inline constexpr char CU_ANGLE_STRING_UNKNOWN[] = "unknown";
inline constexpr char CU_ANGLE_STRING_RADIANS[] = "radians";
inline constexpr char CU_ANGLE_STRING_DEGREES[] = "degrees";
inline constexpr char CU_ANGLE_STRING_BAM[] = "bam";
inline constexpr char CU_ANGLE_STRING_MIL[] = "mils";
inline constexpr char CU_ANGLE_STRING_MILLIRADIANS[] = "milliradians";

/// The class of the code; CU_CLASS_UNKNOWN for unassigned and negative codes (45 counts as a speed).
UnitClass_t unitsGetClass(UnitType_t type);
/// The value converted from one unit to another of the same class; unchanged across classes.
double unitsConvertValue(UnitType_t from, UnitType_t to, double value);
/// The conversion of 1 from one unit to the other within a class (not a ratio for temperatures); 1.0 across classes.
double unitsGetConversionFactor(UnitType_t from, UnitType_t to);

/// The display name (as scenario files spell the unit), or null for a code without one.
const char* unitsGetTypeString(UnitType_t type);
/// The display name, or "" for a code without one.
std::string unitsGetTypeStringNoNull(UnitType_t type);
/// The abbreviation ("s" for every time code), or null for CU_UNKNOWN and unassigned codes.
const char* unitsGetTypeAbbrevString(UnitType_t type);
/// The abbreviation, or "" where unitsGetTypeAbbrevString gives null.
std::string unitsGetTypeAbbrevStringNoNull(UnitType_t type);
/// The class name; "Data" for CU_CLASS_UNKNOWN and values outside the enumeration. Never null.
const char* unitsGetClassString(UnitClass_t unitClass);
/// The unit a display name, abbreviation or free spelling names, ignoring case; else the number the text starts with, else CU_UNKNOWN (also for null).
UnitType_t unitsGetTypeFromString(const char* text);

/// The time format of a time unit code; seconds for every other code.
kelCore::TimeFormat convertUtilsTimeFormat(UnitType_t type);
/// The time unit code of a time format; CU_SECONDS for formats without one.
UnitType_t convertUtilsTimeFormat(kelCore::TimeFormat format);

/// Replaces the list with the units of the class in picker order; returns their number (0 for a null list or an unknown class value).
size_t enumerateUnitsForClass(UnitClass_t unitClass, std::vector<UnitType_t>* units);
/// As the code list, each code paired with its display name.
size_t enumerateUnitsForClass(UnitClass_t unitClass, std::vector<std::pair<std::string, UnitType_t>>* units);
/// Replaces the list with the time formats offered to users; returns their number (0 for a null list).
size_t enumerateTimeFormats(std::vector<std::pair<std::string, kelCore::TimeFormat>>* formats);
/// Replaces the list with the coordinate systems offered to users; returns their number (0 for a null list).
size_t enumerateCoordinateSystems(std::vector<std::pair<std::string, kelCore::CoordinateSystem>>* systems);
/// Replaces the list with the vertical datums offered to users; returns their number (0 for a null list).
size_t enumerateVerticalData(std::vector<std::pair<std::string, kelCore::VerticalDatum>>* data);
/// Replaces the list with the magnetic-variance references offered to users; returns their number (0 for a null list).
size_t enumerateMagneticVariances(std::vector<std::pair<std::string, kelCore::MagneticVariance>>* variances);

}
