#pragma once

#include <osg/Vec3d>

namespace osgEarth { class Viewpoint; }
namespace kelVis { class View; }

namespace kelUtil
{

/// Where a camera looks and where it stands, as latitude and longitude (radians) and altitude
/// (metres above the WGS-84 ellipsoid).
class ViewpointPositions
{
public:
  /// The point the viewpoint looks at: the node it follows, else its focal point, moved by its
  /// position offset (metres east, north and up). (0, 0, 0) for a viewpoint that says neither.
  static osg::Vec3d centerLla(const osgEarth::Viewpoint& viewpoint);
  /// Where the view's eye is now: from its manipulator, else from its camera's view matrix.
  static osg::Vec3d eyeLla(const kelVis::View& view);
};

}
