#pragma once

#include <osg/Matrixd>
#include <osg/Vec3d>
#include "kelUtil/ScreenCoordinate.h"

namespace osg { class View; }
namespace kelVis { class EntityNode; }

namespace kelUtil
{

/**
 * Turns world positions into the screen coordinates of a view, with the view's matrices as they
 * were at the last updateMatrix. The horizon test cuts the line from the eye with the WGS-84
 * ellipsoid.
 */
class ScreenCoordinateCalculator
{
public:
  /// Takes the view's camera matrices and viewport.
  void updateMatrix(const osg::View& view);

  /// The coordinate of a geocentric (ECEF) position in metres.
  ScreenCoordinate calculateEcef(const osg::Vec3d& ecef) const;
  /// The coordinate of latitude and longitude (radians) and altitude (metres above the ellipsoid).
  ScreenCoordinate calculateLla(const osg::Vec3d& lla) const;
  /// The coordinate of where the entity stands; an entity without a position now (inactive) is
  /// behind the camera and off screen.
  ScreenCoordinate calculate(const kelVis::EntityNode& entity) const;

private:
  osg::Matrixd viewMatrix_;
  osg::Matrixd projectionMatrix_;
  osg::Vec3d eye_;
  double x_ = 0.0;
  double y_ = 0.0;
  double width_ = 0.0;
  double height_ = 0.0;
};

}
