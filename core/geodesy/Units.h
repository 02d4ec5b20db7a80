#pragma once

#include <string>
#include "core/time/Angle.h"

namespace kelCore
{

/// One unit of measure: a name, an abbreviation, the family of quantities it
/// belongs to and the linear rule that takes a value in this unit to the
/// family's base unit: base = (value + offset) * scale. Values convert only
/// within one family. The predefined units below are built before any code of
/// a translation unit that includes this header runs its own static
/// initialisation, and live until the program ends.
class Units
{
public:
  /// The invalid unit: "Invalid", "inv", offset 0, scale 1, family INVALID_FAMILY.
  Units();
  /// A unit with offset 0 whose values times `toBaseScalar` give the base unit.
  Units(const std::string& name, const std::string& abbreviation, double toBaseScalar, const std::string& family);
  virtual ~Units();

  /// A unit whose base value is (value + offset) * scale; note the order: offset first.
  static Units offsetThenScaleUnit(const std::string& name, const std::string& abbreviation,
    double offset, double scale, const std::string& family);

  /// Long name, for example "nautical miles".
  const std::string& name() const { return name_; }
  /// Short name, for example "nm".
  const std::string& abbreviation() const { return abbreviation_; }
  /// Name of the family of quantities.
  const std::string& family() const { return family_; }
  /// Factor that takes (value + offset) to the base unit.
  double toBaseScalar() const { return toBaseScalar_; }
  /// Added to a value before scaling.
  double toBaseOffset() const { return toBaseOffset_; }

  /// True when the family is not INVALID_FAMILY.
  bool isValid() const;
  /// True when `target` is of the same family and its scale is not zero.
  bool canConvert(const Units& target) const;
  /// `value` in `target` units, or `value` unchanged when canConvert is false.
  double convertTo(const Units& target, double value) const;
  /// Writes `value` in `target` units to `result` and returns 0, or writes `value` unchanged and returns 1.
  int convertTo(const Units& target, double value, double& result) const;

  /// Equal scale, offset and family; names and abbreviations are not compared.
  bool operator==(const Units& other) const;
  /// Negation of operator==.
  bool operator!=(const Units& other) const;

  /// Family names.
  inline static const std::string INVALID_FAMILY{"invalid"};
  inline static const std::string UNITLESS_FAMILY{"unitless"};
  inline static const std::string ELAPSED_TIME_FAMILY{"elapsed time"};
  inline static const std::string ANGLE_FAMILY{"angle"};
  inline static const std::string LENGTH_FAMILY{"length"};
  inline static const std::string SPEED_FAMILY{"speed"};
  inline static const std::string ACCELERATION_FAMILY{"acceleration"};
  inline static const std::string TEMPERATURE_FAMILY{"temperature"};
  inline static const std::string FREQUENCY_FAMILY{"frequency"};
  inline static const std::string VOLUME_FAMILY{"volume"};
  inline static const std::string PRESSURE_FAMILY{"pressure"};
  inline static const std::string POTENTIAL_FAMILY{"potential"};

  /// Predefined units, in the order in which UnitsRegistry::registerDefaultUnits enters them.
  static const Units UNITLESS;
  static const Units SECONDS;
  static const Units MILLISECONDS;
  static const Units MICROSECONDS;
  static const Units NANOSECONDS;
  static const Units MINUTES;
  static const Units HOURS;
  static const Units DAYS;
  static const Units RADIANS;
  static const Units DEGREES;
  static const Units MILLIRADIANS;
  static const Units BAM;
  static const Units MIL;
  static const Units METERS;
  static const Units KILOMETERS;
  static const Units YARDS;
  static const Units MILES;
  static const Units FEET;
  static const Units INCHES;
  static const Units NAUTICAL_MILES;
  static const Units CENTIMETERS;
  static const Units MILLIMETERS;
  static const Units KILOYARDS;
  static const Units FATHOMS;
  static const Units KILOFEET;
  static const Units DATA_MILES;
  static const Units METERS_PER_SECOND;
  static const Units KILOMETERS_PER_HOUR;
  static const Units KNOTS;
  static const Units MILES_PER_HOUR;
  static const Units FEET_PER_SECOND;
  static const Units KILOMETERS_PER_SECOND;
  static const Units DATA_MILES_PER_HOUR;
  static const Units YARDS_PER_SECOND;
  static const Units METERS_PER_SECOND_SQUARED;
  static const Units KILOMETERS_PER_SECOND_SQUARED;
  static const Units YARDS_PER_SECOND_SQUARED;
  static const Units MILES_PER_SECOND_SQUARED;
  static const Units FEET_PER_SECOND_SQUARED;
  static const Units INCHES_PER_SECOND_SQUARED;
  static const Units NAUTICAL_MILES_PER_SECOND_SQUARED;
  static const Units CELSIUS;
  static const Units FAHRENHEIT;
  static const Units KELVIN;
  static const Units RANKINE;
  static const Units REAUMUR;
  static const Units HERTZ;
  static const Units KILOHERTZ;
  static const Units MEGAHERTZ;
  static const Units REVOLUTIONS_PER_MINUTE;
  static const Units RADIANS_PER_SECOND;
  static const Units DEGREES_PER_SECOND;
  static const Units LITER;
  static const Units MILLILITER;
  static const Units FLUID_OUNCE;
  static const Units CUP;
  static const Units PINT;
  static const Units QUART;
  static const Units GALLON;
  static const Units TEASPOON;
  static const Units TABLESPOON;
  static const Units MILLIBAR;
  static const Units BAR;
  static const Units POUNDS_PER_SQUARE_INCH;
  static const Units ATMOSPHERE;
  static const Units TORR;
  static const Units PASCALS;
  static const Units KILOPASCAL;
  static const Units MEGAPASCAL;
  static const Units VOLT;
  static const Units MILLIVOLT;
  static const Units MICROVOLT;
  static const Units KILOVOLT;
  static const Units MEGAVOLT;
  static const Units GIGAVOLT;

private:
  std::string name_;
  std::string abbreviation_;
  double toBaseOffset_ = 0.0;
  double toBaseScalar_ = 1.0;
  std::string family_;
};

// The predefined units are inline variables so that they are built, in this
// order and after the family names, before any later definition of a
// translation unit that includes this header, including its static objects.
// Several factors differ in their last digits from the exact physical factor
// (yards, feet, feet per second ...); stored settings and displays rely on them.
inline const Units Units::UNITLESS{"", "", 1.0, Units::UNITLESS_FAMILY};
inline const Units Units::SECONDS{"seconds", "s", 1.0, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::MILLISECONDS{"milliseconds", "ms", 0.001, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::MICROSECONDS{"microseconds", "us", 0.000001, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::NANOSECONDS{"nanoseconds", "ns", 0.000000001, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::MINUTES{"minutes", "min", 60.0, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::HOURS{"hours", "hr", 3600.0, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::DAYS{"days", "d", 86400.0, Units::ELAPSED_TIME_FAMILY};
inline const Units Units::RADIANS{"radians", "rad", 1.0, Units::ANGLE_FAMILY};
inline const Units Units::DEGREES{"degrees", "deg", kelCore::DEG2RAD, Units::ANGLE_FAMILY};
inline const Units Units::MILLIRADIANS{"milliradians", "mrad", 0.001, Units::ANGLE_FAMILY};
// One binary angle unit is a whole circle, as in the unit table of the data displays.
inline const Units Units::BAM{"binary angle measurement", "bam", kelCore::TWO_PI, Units::ANGLE_FAMILY};
inline const Units Units::MIL{"angular mil", "mil", 0.0009817477042468104, Units::ANGLE_FAMILY};
inline const Units Units::METERS{"meters", "m", 1.0, Units::LENGTH_FAMILY};
inline const Units Units::KILOMETERS{"kilometers", "km", 1000.0, Units::LENGTH_FAMILY};
inline const Units Units::YARDS{"yards", "yd", 0.91439997, Units::LENGTH_FAMILY};
inline const Units Units::MILES{"miles", "mi", 1609.344, Units::LENGTH_FAMILY};
inline const Units Units::FEET{"feet", "ft", 0.30479999, Units::LENGTH_FAMILY};
inline const Units Units::INCHES{"inches", "in", 0.025399999, Units::LENGTH_FAMILY};
inline const Units Units::NAUTICAL_MILES{"nautical miles", "nm", 1852.0, Units::LENGTH_FAMILY};
inline const Units Units::CENTIMETERS{"centimeters", "cm", 0.01, Units::LENGTH_FAMILY};
inline const Units Units::MILLIMETERS{"millimeters", "mm", 0.001, Units::LENGTH_FAMILY};
inline const Units Units::KILOYARDS{"kiloyards", "kyd", 914.39999861, Units::LENGTH_FAMILY};
inline const Units Units::FATHOMS{"fathoms", "fm", 1.82879994, Units::LENGTH_FAMILY};
inline const Units Units::KILOFEET{"kilofeet", "kf", 304.79999, Units::LENGTH_FAMILY};
inline const Units Units::DATA_MILES{"data miles", "dm", 1828.800164446, Units::LENGTH_FAMILY};
inline const Units Units::METERS_PER_SECOND{"meters per second", "m/sec", 1.0, Units::SPEED_FAMILY};
inline const Units Units::KILOMETERS_PER_HOUR{"kilometers per hour", "km/hr", 0.27777778, Units::SPEED_FAMILY};
inline const Units Units::KNOTS{"knots", "kts", 0.51444444, Units::SPEED_FAMILY};
inline const Units Units::MILES_PER_HOUR{"miles per hour", "mph", 0.44703997, Units::SPEED_FAMILY};
inline const Units Units::FEET_PER_SECOND{"feet per second", "ft/sec", 0.3047999, Units::SPEED_FAMILY};
inline const Units Units::KILOMETERS_PER_SECOND{"kilometers per second", "km/sec", 1000.0, Units::SPEED_FAMILY};
inline const Units Units::DATA_MILES_PER_HOUR{"data miles per hour", "dm/hr", 0.50797738, Units::SPEED_FAMILY};
inline const Units Units::YARDS_PER_SECOND{"yards per second", "yd/sec", 0.91439997, Units::SPEED_FAMILY};
inline const Units Units::METERS_PER_SECOND_SQUARED{"meters per second squared", "m/(s^2)", 1.0, Units::ACCELERATION_FAMILY};
inline const Units Units::KILOMETERS_PER_SECOND_SQUARED{"kilometers per second squared", "km/(s^2)", 1000.0, Units::ACCELERATION_FAMILY};
inline const Units Units::YARDS_PER_SECOND_SQUARED{"yards per second squared", "yd/(s^2)", 0.91439997, Units::ACCELERATION_FAMILY};
inline const Units Units::MILES_PER_SECOND_SQUARED{"miles per second squared", "sm/(s^2)", 1609.344, Units::ACCELERATION_FAMILY};
inline const Units Units::FEET_PER_SECOND_SQUARED{"feet per second squared", "ft/(s^2)", 0.30479999, Units::ACCELERATION_FAMILY};
inline const Units Units::INCHES_PER_SECOND_SQUARED{"inches per second squared", "in/(s^2)", 0.025399999, Units::ACCELERATION_FAMILY};
inline const Units Units::NAUTICAL_MILES_PER_SECOND_SQUARED{"knots per second", "nm/(s^2)", 1852.0, Units::ACCELERATION_FAMILY};
inline const Units Units::CELSIUS{"celsius", "C", 1.0, Units::TEMPERATURE_FAMILY};
inline const Units Units::FAHRENHEIT{Units::offsetThenScaleUnit("fahrenheit", "F", -32.0, 0.5555555555555556, Units::TEMPERATURE_FAMILY)};
inline const Units Units::KELVIN{Units::offsetThenScaleUnit("kelvin", "k", -273.15, 1.0, Units::TEMPERATURE_FAMILY)};
inline const Units Units::RANKINE{Units::offsetThenScaleUnit("rankine", "ra", -491.67, 0.5555555555555556, Units::TEMPERATURE_FAMILY)};
inline const Units Units::REAUMUR{"reaumur", "re", 1.25, Units::TEMPERATURE_FAMILY};
inline const Units Units::HERTZ{"cycles per second", "Hz", 1.0, Units::FREQUENCY_FAMILY};
inline const Units Units::KILOHERTZ{"1000 cycles per second", "kHz", 1000.0, Units::FREQUENCY_FAMILY};
inline const Units Units::MEGAHERTZ{"1000000 cycles per second", "MHz", 1000000.0, Units::FREQUENCY_FAMILY};
inline const Units Units::REVOLUTIONS_PER_MINUTE{"revolutions per minute", "rpm", 0.01666666666, Units::FREQUENCY_FAMILY};
inline const Units Units::RADIANS_PER_SECOND{"radians per second", "rad/sec", 0.15915494309, Units::FREQUENCY_FAMILY};
inline const Units Units::DEGREES_PER_SECOND{"degrees per second", "deg/sec", 0.00277777777, Units::FREQUENCY_FAMILY};
inline const Units Units::LITER{"liters", "l", 1.0, Units::VOLUME_FAMILY};
inline const Units Units::MILLILITER{"milliliters", "ml", 0.001, Units::VOLUME_FAMILY};
inline const Units Units::FLUID_OUNCE{"fluid ounces", "fl oz", 0.0295703125, Units::VOLUME_FAMILY};
inline const Units Units::CUP{"cups", "cup", 0.2365625, Units::VOLUME_FAMILY};
inline const Units Units::PINT{"pints", "pt", 0.473125, Units::VOLUME_FAMILY};
inline const Units Units::QUART{"quarts", "qt", 0.94625, Units::VOLUME_FAMILY};
inline const Units Units::GALLON{"gallons", "gal", 3.785, Units::VOLUME_FAMILY};
inline const Units Units::TEASPOON{"teaspoons", "tsp", 0.00492838542, Units::VOLUME_FAMILY};
inline const Units Units::TABLESPOON{"tablespoons", "tbsp", 0.01478515625, Units::VOLUME_FAMILY};
inline const Units Units::MILLIBAR{"millibar", "mbar", 1.0, Units::PRESSURE_FAMILY};
inline const Units Units::BAR{"bars", "bar", 1000.0, Units::PRESSURE_FAMILY};
inline const Units Units::POUNDS_PER_SQUARE_INCH{"pounds per square inch", "psia", 68.94757, Units::PRESSURE_FAMILY};
inline const Units Units::ATMOSPHERE{"atmospheres", "atm", 1013.247139776643, Units::PRESSURE_FAMILY};
inline const Units Units::TORR{"torr", "torr", 1.33321992075874, Units::PRESSURE_FAMILY};
inline const Units Units::PASCALS{"pascals", "Pa", 0.01, Units::PRESSURE_FAMILY};
inline const Units Units::KILOPASCAL{"kilopascals", "kPa", 10.0, Units::PRESSURE_FAMILY};
inline const Units Units::MEGAPASCAL{"megapascals", "MPa", 10000.0, Units::PRESSURE_FAMILY};
inline const Units Units::VOLT{"volts", "V", 1.0, Units::POTENTIAL_FAMILY};
inline const Units Units::MILLIVOLT{"millivolts", "mV", 0.001, Units::POTENTIAL_FAMILY};
inline const Units Units::MICROVOLT{"microvolts", "uV", 0.000001, Units::POTENTIAL_FAMILY};
inline const Units Units::KILOVOLT{"kilovolts", "kV", 1000.0, Units::POTENTIAL_FAMILY};
inline const Units Units::MEGAVOLT{"megavolts", "MV", 1000000.0, Units::POTENTIAL_FAMILY};
inline const Units Units::GIGAVOLT{"gigavolts", "GV", 1000000000.0, Units::POTENTIAL_FAMILY};

}
