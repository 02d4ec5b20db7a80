/*
 * Translates plug-in enumerations, colours and points into the forms the core library and the line
 * writers take, keeping no state between calls. coreCoordinate builds on two of the other
 * functions: coreCoordinateSystem maps its frame's system, and isSet decides which optional
 * vectors it passes on.
 */
#include "plugins/filewriter/asiwriter/AsiValueMaps.h"

#include <cmath>

namespace FileWriterLib
{

kelCore::CoordinateSystem coreCoordinateSystem(DOVeri::PICoordSystem_t system)
{
  switch (system)
  {
  case DOVeri::PI_COORDSYS_NED:
    return kelCore::COORD_SYS_NED;
  case DOVeri::PI_COORDSYS_NWU:
    return kelCore::COORD_SYS_NWU;
  case DOVeri::PI_COORDSYS_ENU:
    return kelCore::COORD_SYS_ENU;
  case DOVeri::PI_COORDSYS_ECEF:
    return kelCore::COORD_SYS_ECEF;
  case DOVeri::PI_COORDSYS_XEAST:
    return kelCore::COORD_SYS_XEAST;
  case DOVeri::PI_COORDSYS_GTP:
    return kelCore::COORD_SYS_GTP;
  case DOVeri::PI_COORDSYS_ECI:
    return kelCore::COORD_SYS_ECI;
  default:
    // LLA has no case of its own, and a system without one becomes LLA with no error.
    return kelCore::COORD_SYS_LLA;
  }
}

kelCore::VerticalDatum coreVerticalDatum(DOVeri::PIVerticalDatum_t datum)
{
  switch (datum)
  {
  case DOVeri::PI_VERTDATA_MSL:
    return kelCore::VERTDATUM_MSL;
  case DOVeri::PI_VERTDATA_USER:
    return kelCore::VERTDATUM_USER;
  default:
    return kelCore::VERTDATUM_WGS84;
  }
}

uint32_t reversedColor(uint32_t color)
{
  // The masks keep one byte of each middle shift: for 0x11223344, color >> 8 is 0x112233, of which
  // 0x2200 stays.
  return (color >> 24) | ((color >> 8) & 0xFF00u) | ((color << 8) & 0xFF0000u) | (color << 24);
}

bool isSet(const DOVeri::PIPoint& vector)
{
  // One unusable component rejects the whole vector.
  for (double component : {vector.x, vector.y, vector.z})
    if (component == DOVeri::PI_INVALID_DOUBLE || !std::isfinite(component))
      return false;
  return true;
}

kelCore::Coordinate coreCoordinate(const DOVeri::PIPlatformPoint& point)
{
  const DOVeri::PICoordReferenceFrame& frame = point.referenceFrame;
  // The position is passed on unchecked. With a reference time of 40, a time of 100 gives 60,
  // while a static point's -1 gives 0, not -41.
  kelCore::Coordinate coordinate(coreCoordinateSystem(frame.coordSystem),
    kelCore::Vec3(point.position.x, point.position.y, point.position.z),
    point.time < 0.0 ? 0.0 : point.time - frame.referenceTimeECI);
  // Skipping an unset vector keeps the invalid marker from being converted as real angles.
  if (isSet(point.orientation))
    coordinate.setOrientation(point.orientation.x, point.orientation.y, point.orientation.z);
  if (isSet(point.velocity))
    coordinate.setVelocity(point.velocity.x, point.velocity.y, point.velocity.z);
  return coordinate;
}

}
