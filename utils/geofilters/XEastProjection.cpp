/*
 * Wraps a geodetic position in a Coordinate, has the caller's converter transform it and returns
 * the resulting position alone.
 */
#include "utils/geofilters/XEastProjection.h"

#include "core/geodesy/CoordinateConverter.h"

namespace UTILS
{

kelCore::Vec3 toXEast(const kelCore::CoordinateConverter& converter, const kelCore::Vec3& lla)
{
  kelCore::Coordinate xEast;
  converter.convert(kelCore::Coordinate(kelCore::COORD_SYS_LLA, lla), xEast, kelCore::COORD_SYS_XEAST);
  return xEast.position();
}

}
