/*
 * Chooses the converter and frame for a geodesy calculation and takes positions through them. For
 * TANGENT_PLANE, localFrameDifference gets its converter from initConverter, then sends both
 * points through convertPosition. The fallback is shared by calls on one thread, so finish with a
 * returned pointer before asking for another origin.
 */
#include "core/geodesy/InitConverter.h"

#include "core/geodesy/CoordinateConverter.h"

namespace kelCore
{

const CoordinateConverter* initConverter(const CoordinateConverter* cc, const Vec3& originLla)
{
  if (cc && cc->hasReferenceOrigin())
  {
    const Vec3& origin = cc->referenceOrigin();
    if (&origin == &originLla || origin == originLla)
      return cc;
  }
  // One per thread, so that calculations on several threads never re-aim each other's converter.
  static thread_local CoordinateConverter fallback;
  fallback.setReferenceOrigin(originLla);
  return &fallback;
}

bool convertPosition(const CoordinateConverter& cc, const Vec3& lla, CoordinateSystem system, Vec3& out)
{
  Coordinate converted;
  if (cc.convert(Coordinate(COORD_SYS_LLA, lla, 0.0), converted, system) != 0)
    return false;
  out = converted.position();
  return true;
}

bool localFrameDifference(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, Vec3& delta)
{
  CoordinateSystem system;
  if (model == FLAT_EARTH)
  {
    if (!cc || !cc->hasReferenceOrigin())
      return false;
    system = COORD_SYS_ENU;
  }
  else if (model == TANGENT_PLANE)
  {
    cc = initConverter(cc, fromLla);
    system = COORD_SYS_XEAST;
  }
  else
    return false;
  // Both points go into locals first, so a refusal on either leaves delta as it was.
  Vec3 from;
  Vec3 to;
  if (!convertPosition(*cc, fromLla, system, from) || !convertPosition(*cc, toLla, system, to))
    return false;
  delta = to - from;
  return true;
}

}
