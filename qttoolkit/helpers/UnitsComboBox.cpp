/*
 * Fills combo boxes with entries that pair a display text with a typed value. The enumerations and
 * the fixed unit lists append in the order written here, while addUnits takes a family from a
 * registry and sorts it into preferred and other units. Each entry passes through addToList or
 * addUnitsItem_, which register the meta types before storing the value. Separators take up an
 * index of their own and hold no value, so readers must check an entry's data before converting
 * it.
 */
#include "qttoolkit/helpers/UnitsComboBox.h"

#include <set>
#include <vector>
#include <QComboBox>
#include <QObject>
#include <QStringList>
#include "core/geodesy/UnitsRegistry.h"
#include "core/text/StringUtils.h"
#include "qttoolkit/helpers/UnitTypes.h"

namespace kelQt
{

namespace
{

// T is deduced from the enumerator, so the variant holds the enumeration itself and has to be read
// back as that same type. addItem stores it under Qt::UserRole.
template <typename T>
void addToList(QComboBox& box, const QString& text, T value)
{
  registerUnitMetaTypes();
  box.addItem(text, QVariant::fromValue(value));
}

/// Orders units by scale, then by upper-cased name.
struct UnitsLessThan
{
  // Also decides what counts as a duplicate in a UnitsSet: two units of equal scale whose names
  // differ only in case are one key, and the second insert is dropped.
  bool operator()(const kelCore::Units& a, const kelCore::Units& b) const
  {
    if (a.toBaseScalar() != b.toBaseScalar())
      return a.toBaseScalar() < b.toBaseScalar();
    return kelCore::upperCase(a.name()) < kelCore::upperCase(b.name());
  }
};

using UnitsSet = std::set<kelCore::Units, UnitsLessThan>;

// separatorAfter is the number of units ahead of the separator, not an index: with 4 it follows
// the unit at i = 3, and with 0 there is none, since i + 1 is at least 1. The add function is
// passed in because addUnitsItem_ is private to UnitsComboBox and cannot be named here.
void addUnitList(QComboBox& box, const std::vector<const kelCore::Units*>& units, size_t separatorAfter,
  void (*add)(QComboBox&, const kelCore::Units&))
{
  for (size_t i = 0; i < units.size(); ++i)
  {
    add(box, *units[i]);
    // The position is the box's current count, not i, as the box may have held entries before this
    // call.
    if (i + 1 == separatorAfter)
      box.insertSeparator(box.count());
  }
}

}

void UnitsComboBox::addTimeFormats(QComboBox& box)
{
  addToList(box, QObject::tr("Seconds"), kelCore::TIMEFORMAT_SECONDS);
  addToList(box, QObject::tr("Minutes"), kelCore::TIMEFORMAT_MINUTES);
  addToList(box, QObject::tr("Hours"), kelCore::TIMEFORMAT_HOURS);
  addToList(box, QObject::tr("Ordinal"), kelCore::TIMEFORMAT_ORDINAL);
  addToList(box, QObject::tr("Month Day Year"), kelCore::TIMEFORMAT_MONTHDAY);
  addToList(box, QObject::tr("Date Time Group"), kelCore::TIMEFORMAT_DTG);
}

void UnitsComboBox::addDurationFormats(QComboBox& box)
{
  addToList(box, QObject::tr("Seconds"), kelCore::TIMEFORMAT_SECONDS);
  addToList(box, QObject::tr("Minutes"), kelCore::TIMEFORMAT_MINUTES);
  addToList(box, QObject::tr("Hours"), kelCore::TIMEFORMAT_HOURS);
}

void UnitsComboBox::addCoordinateSystems(QComboBox& box)
{
  addToList(box, QObject::tr("LLA"), kelCore::COORD_SYS_LLA);
  addToList(box, QObject::tr("ECEF"), kelCore::COORD_SYS_ECEF);
  addToList(box, QObject::tr("X-East"), kelCore::COORD_SYS_XEAST);
  // In a box that was empty, the separator gets index 3 and ENU index 4, so an index does not
  // equal the number of systems before it.
  box.insertSeparator(box.count());
  addToList(box, QObject::tr("ENU"), kelCore::COORD_SYS_ENU);
  addToList(box, QObject::tr("NED"), kelCore::COORD_SYS_NED);
  addToList(box, QObject::tr("NWU"), kelCore::COORD_SYS_NWU);
  addToList(box, QObject::tr("Generic"), kelCore::COORD_SYS_GTP);
  addToList(box, QObject::tr("ECI"), kelCore::COORD_SYS_ECI);
}

void UnitsComboBox::addVerticalData(QComboBox& box)
{
  addToList(box, QObject::tr("Height Above Ellipsoid"), kelCore::VERTDATUM_WGS84);
  addToList(box, QObject::tr("Mean Sea Level"), kelCore::VERTDATUM_MSL);
  addToList(box, QObject::tr("User-Defined"), kelCore::VERTDATUM_USER);
}

void UnitsComboBox::addMagneticVariances(QComboBox& box)
{
  addToList(box, QObject::tr("True Angles"), kelCore::MAGVAR_TRUE);
  addToList(box, QObject::tr("Magnetic Angles (WMM)"), kelCore::MAGVAR_WMM);
  addToList(box, QObject::tr("User-Defined"), kelCore::MAGVAR_USER);
}

void UnitsComboBox::addGeodeticFormats(QComboBox& box)
{
  addToList(box, QObject::tr("Degrees"), kelCore::FMT_DEGREES);
  addToList(box, QObject::tr("Degrees Minutes"), kelCore::FMT_DEGREES_MINUTES);
  addToList(box, QObject::tr("Degrees Minutes Seconds"), kelCore::FMT_DEGREES_MINUTES_SECONDS);
}

void UnitsComboBox::addAltitudeUnits(QComboBox& box)
{
  using U = kelCore::Units;
  // The common units, feet to kilofeet, stand above the separator. The order is the one written
  // here, not by scale.
  addUnitList(box, {&U::FEET, &U::YARDS, &U::METERS, &U::KILOFEET, &U::MILLIMETERS, &U::CENTIMETERS, &U::INCHES,
    &U::FATHOMS, &U::KILOYARDS, &U::KILOMETERS, &U::MILES, &U::DATA_MILES, &U::NAUTICAL_MILES}, 4, addUnitsItem_);
}

void UnitsComboBox::addDistanceUnits(QComboBox& box)
{
  using U = kelCore::Units;
  addUnitList(box, {&U::YARDS, &U::METERS, &U::KILOYARDS, &U::KILOMETERS, &U::MILES, &U::NAUTICAL_MILES,
    &U::MILLIMETERS, &U::CENTIMETERS, &U::INCHES, &U::FEET, &U::FATHOMS, &U::KILOFEET, &U::DATA_MILES}, 6,
    addUnitsItem_);
}

void UnitsComboBox::addSpeedUnits(QComboBox& box)
{
  using U = kelCore::Units;
  addUnitList(box, {&U::METERS_PER_SECOND, &U::MILES_PER_HOUR, &U::KNOTS, &U::FEET_PER_SECOND, &U::YARDS_PER_SECOND,
    &U::KILOMETERS_PER_SECOND, &U::KILOMETERS_PER_HOUR, &U::DATA_MILES_PER_HOUR}, 3, addUnitsItem_);
}

void UnitsComboBox::addAngleUnits(QComboBox& box)
{
  using U = kelCore::Units;
  // Zero leaves this short list without a separator.
  addUnitList(box, {&U::DEGREES, &U::RADIANS, &U::MILLIRADIANS, &U::BAM, &U::MIL}, 0, addUnitsItem_);
}

void UnitsComboBox::addUnits(QComboBox& box, const std::string& family, const kelCore::UnitsRegistry& registry)
{
  using U = kelCore::Units;
  const std::vector<U> units = registry.units(family);
  // Stays empty for a family other than these three, which puts all of its units into the second
  // part with no separator.
  UnitsSet preferredUnits;
  if (family == U::ANGLE_FAMILY)
    preferredUnits = {U::DEGREES, U::RADIANS};
  else if (family == U::LENGTH_FAMILY)
    preferredUnits = {U::FEET, U::YARDS, U::METERS, U::KILOFEET, U::KILOYARDS, U::KILOMETERS, U::NAUTICAL_MILES};
  else if (family == U::SPEED_FAMILY)
    preferredUnits = {U::MILES_PER_HOUR, U::KNOTS, U::METERS_PER_SECOND};
  UnitsSet preferred;
  UnitsSet others;
  // Membership goes by scale and upper-cased name, as the set's ordering does. Only units the
  // registry returned are added, so a preferred unit it lacks does not appear. For lengths, metres
  // go to the first part and fathoms to the second, and each set then yields its units in
  // ascending scale.
  for (const U& unit : units)
    (preferredUnits.count(unit) ? preferred : others).insert(unit);
  for (const U& unit : preferred)
    addUnitsItem_(box, unit);
  if (!preferred.empty())
    box.insertSeparator(box.count());
  for (const U& unit : others)
    addUnitsItem_(box, unit);
}

void UnitsComboBox::addUnitsItem_(QComboBox& box, const kelCore::Units& units)
{
  // Skipping empty parts guarantees that each word has a first character to change; it also
  // reduces runs of spaces to one. Letters after the first keep their case: "nautical miles"
  // becomes "Nautical Miles".
  QStringList words = QString::fromStdString(units.name()).split(' ', Qt::SkipEmptyParts);
  for (QString& word : words)
    word[0] = word[0].toUpper();
  registerUnitMetaTypes();
  box.addItem(words.join(' '), QVariant::fromValue(units));
}

}
