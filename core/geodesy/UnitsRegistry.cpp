/*
 * Keeps copies of units under three indexes: a list per family, a map by lower-cased name and a
 * map by exact abbreviation. Registration feeds all three, while the lookups are const searches
 * that add nothing. A failed lookup yields a member of the registry itself, so a reference
 * obtained from a lookup must not outlive the registry.
 */
#include "core/geodesy/UnitsRegistry.h"

#include <algorithm>
#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

/// The predefined units that registerDefaultUnits enters, in order. Nanoseconds,
/// kilohertz and megahertz exist but are only registered on request.
const Units* const DEFAULT_UNITS[] = {
  &Units::UNITLESS, &Units::SECONDS, &Units::MILLISECONDS, &Units::MICROSECONDS, &Units::MINUTES,
  &Units::HOURS, &Units::DAYS, &Units::RADIANS, &Units::DEGREES, &Units::MILLIRADIANS, &Units::BAM,
  &Units::MIL, &Units::METERS, &Units::KILOMETERS, &Units::YARDS, &Units::MILES, &Units::FEET,
  &Units::INCHES, &Units::NAUTICAL_MILES, &Units::CENTIMETERS, &Units::MILLIMETERS, &Units::KILOYARDS,
  &Units::FATHOMS, &Units::KILOFEET, &Units::DATA_MILES, &Units::METERS_PER_SECOND,
  &Units::KILOMETERS_PER_HOUR, &Units::KNOTS, &Units::MILES_PER_HOUR, &Units::FEET_PER_SECOND,
  &Units::KILOMETERS_PER_SECOND, &Units::DATA_MILES_PER_HOUR, &Units::YARDS_PER_SECOND,
  &Units::METERS_PER_SECOND_SQUARED, &Units::KILOMETERS_PER_SECOND_SQUARED,
  &Units::YARDS_PER_SECOND_SQUARED, &Units::MILES_PER_SECOND_SQUARED, &Units::FEET_PER_SECOND_SQUARED,
  &Units::INCHES_PER_SECOND_SQUARED, &Units::NAUTICAL_MILES_PER_SECOND_SQUARED, &Units::CELSIUS,
  &Units::FAHRENHEIT, &Units::KELVIN, &Units::RANKINE, &Units::REAUMUR, &Units::HERTZ,
  &Units::REVOLUTIONS_PER_MINUTE, &Units::RADIANS_PER_SECOND, &Units::DEGREES_PER_SECOND,
  &Units::LITER, &Units::MILLILITER, &Units::FLUID_OUNCE, &Units::CUP, &Units::PINT, &Units::QUART,
  &Units::GALLON, &Units::TEASPOON, &Units::TABLESPOON, &Units::MILLIBAR, &Units::BAR,
  &Units::POUNDS_PER_SQUARE_INCH, &Units::ATMOSPHERE, &Units::TORR, &Units::PASCALS,
  &Units::KILOPASCAL, &Units::MEGAPASCAL, &Units::VOLT, &Units::MILLIVOLT, &Units::MICROVOLT,
  &Units::KILOVOLT, &Units::MEGAVOLT, &Units::GIGAVOLT};

}

UnitsRegistry::UnitsRegistry() = default;

UnitsRegistry::~UnitsRegistry() = default;

int UnitsRegistry::registerUnits(const Units& unit)
{
  // Creates the family's list on first use. The search compares scale, offset and family only, so
  // once meters are listed, a "metres" of scale 1 and offset 0 in that family returns 1 and its
  // name is not entered.
  std::vector<Units>& list = families_[unit.family()];
  if (std::find(list.begin(), list.end(), unit) != list.end())
    return 1;
  list.push_back(unit);
  // emplace leaves a taken key alone: the new unit is listed in its family and 0 is returned, but
  // the name keeps finding the earlier unit.
  byName_.emplace(lowerCase(unit.name()), unit);
  byAbbreviation_.emplace(unit.abbreviation(), unit);
  return 0;
}

int UnitsRegistry::registerDefaultUnits()
{
  int result = 0;
  // Each pass overwrites result, so GIGAVOLT, the last entry, alone decides it: 0 on an empty
  // registry, 1 on a second call.
  for (const Units* unit : DEFAULT_UNITS)
    result = registerUnits(*unit);
  return result;
}

const std::vector<Units>& UnitsRegistry::units(const std::string& family) const
{
  const auto it = families_.find(family);
  return it == families_.end() ? emptyList_ : it->second;
}

std::vector<std::string> UnitsRegistry::families() const
{
  std::vector<std::string> names;
  names.reserve(families_.size());
  for (const auto& entry : families_)
    names.push_back(entry.first);
  return names;
}

const Units& UnitsRegistry::unitsByName(const std::string& name) const
{
  return find_(byName_, lowerCase(name));
}

int UnitsRegistry::unitsByName(const std::string& name, Units& unit) const
{
  const Units& found = unitsByName(name);
  unit = found;
  // Compares addresses, not values: a registered copy of the invalid unit equals it but is a
  // different object, so it counts as found.
  return &found == &invalidUnit_ ? 1 : 0;
}

const Units& UnitsRegistry::unitsByAbbreviation(const std::string& abbreviation) const
{
  // Case is kept because it carries meaning: "mV" is the millivolt and "MV" the megavolt.
  return find_(byAbbreviation_, abbreviation);
}

int UnitsRegistry::unitsByAbbreviation(const std::string& abbreviation, Units& unit) const
{
  const Units& found = unitsByAbbreviation(abbreviation);
  unit = found;
  return &found == &invalidUnit_ ? 1 : 0;
}

const Units& UnitsRegistry::find_(const std::map<std::string, Units>& map, const std::string& key) const
{
  const auto it = map.find(key);
  return it == map.end() ? invalidUnit_ : it->second;
}

}
