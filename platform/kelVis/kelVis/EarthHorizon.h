#pragma once

#include <osg/Vec3d>
#include "core/geodesy/EarthConstants.h"

namespace kelVis {

/// The part of the depth range, from the eye, that screen-facing figures (platform symbols, labels
/// and image icons) are drawn in: what lies farther from the eye than twice the near plane (the
/// globe's surface round a platform at sea level among it) hides no part of them, while among
/// themselves they keep their order in depth. What the earth hides of them is left out whole by
/// the horizon test below.
constexpr double kScreenFigureDepthRange = 0.5;

/// The ellipsoid that hides screen-facing figures behind it: WGS-84 lowered by 1 %, so that only
/// what is surely hidden is left out (the globe's depth test hides the rest).
constexpr double kHidingScale = 0.99;

/// Tells whether world (earth-centred) points are hidden from an eye by the earth: behind the
/// horizon of the WGS-84 ellipsoid scaled by `scale`, in the space where that ellipsoid is the unit
/// sphere. An eye inside the ellipsoid hides nothing.
class EarthHorizon
{
public:
  EarthHorizon(const osg::Vec3d& eye, double scale)
    : toUnitEquatorial_(1.0 / (kelCore::WGS_A * scale)), toUnitPolar_(1.0 / (kelCore::WGS_B * scale)),
      eye_(scaled(eye)), horizon2_(eye_.length2() - 1.0)
  {
  }

  bool hides(const osg::Vec3d& point) const
  {
    if (horizon2_ <= 0.0)
      return false;
    const osg::Vec3d toPoint = scaled(point) - eye_;
    const double along = -(toPoint * eye_);
    return along > horizon2_ && along * along > horizon2_ * toPoint.length2();
  }

private:
  osg::Vec3d scaled(const osg::Vec3d& p) const
  {
    return osg::Vec3d(p.x() * toUnitEquatorial_, p.y() * toUnitEquatorial_, p.z() * toUnitPolar_);
  }

  double toUnitEquatorial_, toUnitPolar_;
  osg::Vec3d eye_;
  double horizon2_;
};

}
