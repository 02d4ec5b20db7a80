#pragma once

#include "qttoolkit/settings/Settings.h"

namespace UTILS
{

/// The metadata records of the unit settings that the unit registry keeps.
enum class UnitMetaDataKind
{
  TIME_FORMAT,
  PRECISION_TIME,
  COORDSYS,
  GEODETIC_UNITS,
  PRECISION_SIX,
  DISTANCE_UNITS,
  PRECISION_ONE,
  ANGLE_UNITS,
  SPEED_UNITS,
  PRECISION_THREE,
  MAGNETIC_VARIANCE,
  TIME_ZONE,
  VERTICAL_DATUM,
  MIRROR_GLOBAL
};

/// Builds one record, at level ADVANCED; reads constant tables only, so it may run during static initialisation.
kelQt::Settings::MetaData makeUnitMetaData(UnitMetaDataKind kind);

/// Time format, enumeration 1 "Seconds" to 6 "Date Time Group", default 4.
inline const kelQt::Settings::MetaData MD_TIMEFORMAT = makeUnitMetaData(UnitMetaDataKind::TIME_FORMAT);
/// Time precision, 0 to 6, default 3.
inline const kelQt::Settings::MetaData MD_PRECISION_TIME = makeUnitMetaData(UnitMetaDataKind::PRECISION_TIME);
/// Coordinate system, enumeration 1 "NED" to 8 "Generic", default 4.
inline const kelQt::Settings::MetaData MD_COORDSYS = makeUnitMetaData(UnitMetaDataKind::COORDSYS);
/// Geodetic units, enumeration of the three degree units, default 12.
inline const kelQt::Settings::MetaData MD_GEODETICUNITS = makeUnitMetaData(UnitMetaDataKind::GEODETIC_UNITS);
/// Precision 0 to 15, default 6.
inline const kelQt::Settings::MetaData MD_PRECISION_SIX = makeUnitMetaData(UnitMetaDataKind::PRECISION_SIX);
/// Units of distances and altitudes, enumeration of every distance unit, default 20.
inline const kelQt::Settings::MetaData MD_DISTANCEUNITS = makeUnitMetaData(UnitMetaDataKind::DISTANCE_UNITS);
/// Precision 0 to 15, default 1.
inline const kelQt::Settings::MetaData MD_PRECISION_ONE = makeUnitMetaData(UnitMetaDataKind::PRECISION_ONE);
/// Angle units, enumeration of the angle units but 12 to 14, default 11.
inline const kelQt::Settings::MetaData MD_ANGLEUNITS = makeUnitMetaData(UnitMetaDataKind::ANGLE_UNITS);
/// Speed units, enumeration of every speed unit, default 40.
inline const kelQt::Settings::MetaData MD_SPEEDUNITS = makeUnitMetaData(UnitMetaDataKind::SPEED_UNITS);
/// Precision 0 to 15, default 3.
inline const kelQt::Settings::MetaData MD_PRECISION_THREE = makeUnitMetaData(UnitMetaDataKind::PRECISION_THREE);
/// Magnetic variance, enumeration 1 "True Angles" to 3 "User-Defined", default 1.
inline const kelQt::Settings::MetaData MD_MAGNETICVARIANCE = makeUnitMetaData(UnitMetaDataKind::MAGNETIC_VARIANCE);
/// Time zone, enumeration 0 "UTC" and 1 "Local", default 0.
inline const kelQt::Settings::MetaData MD_TIMEZONE = makeUnitMetaData(UnitMetaDataKind::TIME_ZONE);
/// Vertical datum, enumeration 0 "Height Above Ellipsoid" to 2 "User-Defined", default 0.
inline const kelQt::Settings::MetaData MD_VERTICALDATUM = makeUnitMetaData(UnitMetaDataKind::VERTICAL_DATUM);
/// Whether a named context mirrors the global one, default true.
inline const kelQt::Settings::MetaData MD_MIRRORGLOBAL = makeUnitMetaData(UnitMetaDataKind::MIRROR_GLOBAL);

}
