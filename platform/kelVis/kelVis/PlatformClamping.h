#pragma once

#include <osg/Referenced>
#include <osg/observer_ptr>
#include <osgEarth/Map>
#include "core/geodesy/Coordinate.h"
#include "kelData/kelData.pb.h"
#include "kelVis/ElevationQueryProxy.h"

namespace kelVis {

/// Where a platform is drawn, from its update and its preferences' clamping: the altitude kept within
/// the minimum and maximum clamp altitudes, then put on the surface ("Clamp to Surface") or kept from
/// going below it ("Clamp Above Surface"); each of yaw, pitch and roll (against the local north-east-
/// down frame) replaced by its clamp value where that clamp is on, and all three at extremely low
/// velocity (below kLowVelocity) when the preferences ask for it. The surface is the terrain of the
/// map's elevation layers, the ellipsoid where they have no data (or without a map). The scenario
/// manager keeps one for all its platforms.
class PlatformClamping : public osg::Referenced
{
public:
  /// Speeds below this (m/s) are extremely low.
  static constexpr double kLowVelocity = 0.01;
  /// The sample spacing (degrees) of surface heights when the finest precision is not asked for.
  static constexpr double kCoarseResolution = 0.01;

  PlatformClamping();

  /// The map whose elevation layers are the surface (not held; null: the ellipsoid).
  void setMap(const osgEarth::Map* map);
  /// Surface heights at the finest spacing the map offers (true, the default) or at
  /// kCoarseResolution degrees, quicker with many clamped platforms.
  void setUseMaxElevPrec(bool useMaxPrecision) { useMaxPrecision_ = useMaxPrecision; }
  bool getUseMaxElevPrec() const { return useMaxPrecision_; }

  /// The surface height (metres above the ellipsoid) at the latitude and longitude (radians).
  double surfaceHeight(double latitude, double longitude);

  /// Whether the preferences change anything of an update with or without a velocity.
  static bool clamps(const kelData::PlatformPrefs& prefs);
  /// Whether they change positions.
  static bool clampsPosition(const kelData::PlatformPrefs& prefs);
  /// Applies the preferences' altitude clamps to an ECEF position (the track's points take them too).
  void clampPosition(const kelData::PlatformPrefs& prefs, kelCore::Vec3& ecef);
  /// Applies the preferences to an ECEF coordinate (its orientation, when it has one, ECEF Euler
  /// angles); `velocity` is the update's ECEF velocity, null when it has none.
  void apply(const kelData::PlatformPrefs& prefs, const kelCore::Vec3* velocity, kelCore::Coordinate& ecef);

protected:
  ~PlatformClamping() override = default;

private:
  osg::observer_ptr<const osgEarth::Map> map_;
  ElevationQueryProxy elevation_;
  bool useMaxPrecision_ = true;
};

}
