#pragma once

#include <osg/Vec3d>
#include <osgEarth/Viewpoint>

namespace osgViewer {
class View;
}

namespace kelUtil {

/// Geodetic positions read from a viewpoint or a view's camera: latitude and longitude in radians,
/// altitude in metres above the WGS-84 ellipsoid.
class ViewpointPositions
{
public:
  /// Where the viewpoint looks: the world position of the node it is tethered to (the origin of a
  /// transform, the bound centre of any other node), else its focal point; (0, 0, 0) when it has
  /// neither.
  static osg::Vec3d centerLla(const osgEarth::Viewpoint& viewpoint);
  /// Where the eye of the view's camera is, as its manipulator (or, without one, its camera) places it.
  static osg::Vec3d eyeLla(const osgViewer::View& view);
};

}
