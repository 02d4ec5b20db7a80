/*
 * Adjusts a platform's position and orientation to the clamping preferences and the terrain
 * height. The position is clamped first; the requested angles are then replaced in the local frame
 * at that clamped position and converted back to the earth-centred frame. Terrain heights need a
 * map from setMap; without one the surface counts as height 0.
 */
#include "kelVis/PlatformClamping.h"

#include <algorithm>
#include <cmath>
#include <osg/Math>
#include <osgEarth/GeoPoint>
#include "core/geodesy/CoordinateConverter.h"

namespace kelVis {

PlatformClamping::PlatformClamping()
  : elevation_(nullptr, nullptr)
{
}

void PlatformClamping::setMap(const osgEarth::Map* map)
{
  map_ = map;
  elevation_.setMap(map);
}

// Takes radians, while the point is built in degrees with longitude first. A failed lookup gives
// 0, like a missing map.
double PlatformClamping::surfaceHeight(double latitude, double longitude)
{
  osg::ref_ptr<const osgEarth::Map> map;
  if (!map_.lock(map))
    return 0.0;
  double height = 0.0;
  const osgEarth::GeoPoint point(map->getSRS(), osg::RadiansToDegrees(longitude), osg::RadiansToDegrees(latitude));
  return elevation_.getElevation(point, height, useMaxPrecision_ ? 0.0 : kCoarseResolution, nullptr, true) ? height
                                                                                                          : 0.0;
}

bool PlatformClamping::clamps(const kelData::PlatformPrefs& prefs)
{
  return prefs.useclampalt() || prefs.surfaceclamping() || prefs.abovesurfaceclamping() || prefs.useclampyaw() ||
         prefs.useclamppitch() || prefs.useclamproll() || prefs.clamporientationatlowvelocity();
}

bool PlatformClamping::clampsPosition(const kelData::PlatformPrefs& prefs)
{
  return prefs.useclampalt() || prefs.surfaceclamping() || prefs.abovesurfaceclamping();
}

void PlatformClamping::clampPosition(const kelData::PlatformPrefs& prefs, kelCore::Vec3& ecef)
{
  kelCore::Vec3 lla;
  if (!clampsPosition(prefs) || kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, lla) != 0)
    return;
  const double given = lla[2];
  // The upper bound is raised to the minimum if set below it, because std::clamp needs ordered
  // bounds: a range of 500 to 100 gives 500.
  if (prefs.useclampalt())
    lla[2] = std::clamp(lla[2], prefs.clampvalaltmin(), std::max(prefs.clampvalaltmin(), prefs.clampvalaltmax()));
  // Runs after the altitude range and so can override it: with a maximum of 500, an altitude of
  // 800 becomes 500, then 620 when kept above a surface at 620. Surface clamping wins if both are
  // set.
  if (prefs.surfaceclamping())
    lla[2] = surfaceHeight(lla[0], lla[1]);
  else if (prefs.abovesurfaceclamping())
    lla[2] = std::max(lla[2], surfaceHeight(lla[0], lla[1]));
  // An unchanged height skips the conversion back, so that no rounding creeps into the position.
  if (lla[2] != given)
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
}

void PlatformClamping::apply(const kelData::PlatformPrefs& prefs, const kelCore::Vec3* velocity,
  kelCore::Coordinate& ecef)
{
  if (!clamps(prefs))
    return;
  kelCore::Vec3 position = ecef.position();
  clampPosition(prefs, position);
  ecef.setPosition(position);

  // Below kLowVelocity all three angles are clamped, whatever their own switches say; with a null
  // velocity this does not apply.
  const bool slow = prefs.clamporientationatlowvelocity() && velocity &&
                    std::sqrt(velocity->x() * velocity->x() + velocity->y() * velocity->y() +
                              velocity->z() * velocity->z()) < kLowVelocity;
  const bool yaw = slow || prefs.useclampyaw(), pitch = slow || prefs.useclamppitch(),
             roll = slow || prefs.useclamproll();
  kelCore::Vec3 lla;
  if (!ecef.hasOrientation() || !(yaw || pitch || roll) ||
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(position, lla) != 0)
    return;
  // The clamp values are against the local level at the position drawn.
  kelCore::Vec3 local;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, ecef.orientation(), local);
  if (yaw)
    local[0] = prefs.clampvalyaw();
  if (pitch)
    local[1] = prefs.clampvalpitch();
  if (roll)
    local[2] = prefs.clampvalroll();
  kelCore::Vec3 orientation;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, local, orientation);
  ecef.setOrientation(orientation);
}

}
