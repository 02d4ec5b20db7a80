/*
 * Builds the metadata for the stored unit settings: each record joins a default, a tool tip, level
 * ADVANCED and either a list of choices, a digit range or a boolean. makeUnitMetaData picks the
 * constants by kind and passes them to one of three helpers, for translated choices, unit codes or
 * precisions. The inline constants in the header call it while the program is still initialising,
 * so nothing here may depend on another file's initialised objects.
 */
#include "utils/qt/UnitMetaData.h"

#include <initializer_list>
#include <utility>
#include <QObject>
#include "utils/units/Units.h"

namespace UTILS
{

namespace
{

typedef kelQt::Settings::MetaData MetaData;

/// An enumeration whose choice texts pass through translation.
MetaData translatedEnumeration(int defaultValue, const char* toolTip,
  std::initializer_list<std::pair<int, const char*>> choices)
{
  MetaData metaData = MetaData::makeEnumeration(defaultValue, QObject::tr(toolTip), kelQt::Settings::ADVANCED);
  for (const auto& choice : choices)
    metaData.addEnumeration(choice.first, QObject::tr(choice.second));
  return metaData;
}

/// An enumeration of unit codes, each shown by its untranslated display name.
MetaData unitEnumeration(UnitType_t defaultValue, const char* toolTip, std::initializer_list<UnitType_t> units)
{
  // Keys are the numeric unit codes, so CU_METERS is entered as 20 and shown under its display
  // name.
  MetaData metaData =
    MetaData::makeEnumeration(static_cast<int>(defaultValue), QObject::tr(toolTip), kelQt::Settings::ADVANCED);
  for (UnitType_t unit : units)
    metaData.addEnumeration(unit, QString::fromUtf8(unitsGetTypeString(unit)));
  return metaData;
}

// A digit count from 0 to maximum. The tool tip names no quantity, so one record can serve several
// settings, as PRECISION_ONE does for distance, altitude, angle and speed.
MetaData precision(int defaultValue, int maximum)
{
  return MetaData::makeInteger(defaultValue, QObject::tr("Number of digits after decimal place"),
    kelQt::Settings::ADVANCED, 0, maximum);
}

}

MetaData makeUnitMetaData(UnitMetaDataKind kind)
{
  // The numbers in the lists are what the registry writes to the store and casts back to the
  // setters' types, so renumbering a choice changes the meaning of saved settings.
  switch (kind)
  {
  case UnitMetaDataKind::TIME_FORMAT:
    return translatedEnumeration(4, "Time format", {{1, "Seconds"}, {2, "Minutes"}, {3, "Hours"}, {4, "Ordinal"},
      {5, "Month Day Year"}, {6, "Date Time Group"}});
  case UnitMetaDataKind::PRECISION_TIME:
    return precision(3, 6);
  case UnitMetaDataKind::COORDSYS:
    return translatedEnumeration(4, "Coordinate system", {{1, "NED"}, {2, "NWU"}, {3, "ENU"}, {4, "LLA"},
      {5, "ECEF"}, {6, "ECI"}, {7, "X-East"}, {8, "Generic"}});
  case UnitMetaDataKind::GEODETIC_UNITS:
    return unitEnumeration(CU_DEGREES_MINUTES, "Geodetic units",
      {CU_DEGREES, CU_DEGREES_MINUTES, CU_DEGREES_MINUTES_SECONDS});
  case UnitMetaDataKind::PRECISION_SIX:
    return precision(6, 15);
  case UnitMetaDataKind::DISTANCE_UNITS:
    return unitEnumeration(CU_METERS, "Units for measured distances",
      {CU_METERS, CU_KILOMETERS, CU_YARDS, CU_MILES, CU_FEET, CU_INCHES, CU_NAUTICAL_MILES, CU_CENTIMETERS,
        CU_MILLIMETERS, CU_KILOYARDS, CU_DATAMILES, CU_FATHOMS, CU_KILOFEET});
  case UnitMetaDataKind::PRECISION_ONE:
    return precision(1, 15);
  case UnitMetaDataKind::ANGLE_UNITS:
    return unitEnumeration(CU_DEGREES, "Angle units", {CU_RADIANS, CU_DEGREES, CU_BAM, CU_MIL, CU_MILLIRADIANS});
  case UnitMetaDataKind::SPEED_UNITS:
    return unitEnumeration(CU_METERS_PER_SECOND, "Speed units",
      {CU_METERS_PER_SECOND, CU_KILOMETERS_PER_HOUR, CU_KNOTS, CU_MILES_PER_HOUR, CU_FEET_PER_SECOND,
        CU_KILOMETERS_PER_SECOND, CU_DATAMILES_PER_HOUR, CU_YARDS_PER_SECOND});
  case UnitMetaDataKind::PRECISION_THREE:
    return precision(3, 15);
  case UnitMetaDataKind::MAGNETIC_VARIANCE:
    return translatedEnumeration(1, "Magnetic variance",
      {{1, "True Angles"}, {2, "Magnetic Angles (WMM)"}, {3, "User-Defined"}});
  case UnitMetaDataKind::TIME_ZONE:
    return translatedEnumeration(0,
      "Time zone to use when formatting times.  For clarity, formats which don't display the year always use UTC.",
      {{0, "UTC"}, {1, "Local"}});
  case UnitMetaDataKind::VERTICAL_DATUM:
    return translatedEnumeration(0, "Vertical datum",
      {{0, "Height Above Ellipsoid"}, {1, "Mean Sea Level"}, {2, "User-Defined"}});
  case UnitMetaDataKind::MIRROR_GLOBAL:
    // Leaves the switch for the boolean record after it, which gives every path a return value,
    // even a kind outside the enumeration.
    break;
  }
  return MetaData::makeBoolean(true, QObject::tr("All settings will mirror the Global values"),
    kelQt::Settings::ADVANCED);
}

}
