#include "kelUtil/ViewpointPositions.h"

#include <osg/CoordinateSystemNode>
#include <osgEarth/EarthManipulator>
#include <osgEarth/SpatialReference>
#include <osgEarth/Viewpoint>
#include "kelVis/View.h"

namespace kelUtil
{

namespace
{

/// Latitude and longitude (radians) and height of a geocentric position, on the map library's WGS-84.
osg::Vec3d toLla(const osg::Vec3d& ecef)
{
  static const osgEarth::SpatialReference* const wgs84 = osgEarth::SpatialReference::create("wgs84");
  const osg::Vec3d lonLatHeight = wgs84->getEllipsoid().geocentricToGeodetic(ecef);
  return osg::Vec3d(osg::DegreesToRadians(lonLatHeight.y()), osg::DegreesToRadians(lonLatHeight.x()), lonLatHeight.z());
}

/// Where a followed node stands: a transform at its own origin, other nodes at the centre of their bound.
osg::Vec3d nodeWorldPosition(const osg::Node& node)
{
  const osg::MatrixList matrices = node.getWorldMatrices();
  const osg::Matrixd toWorld = matrices.empty() ? osg::Matrixd() : matrices.front();
  const osg::Vec3d local = node.asTransform() ? osg::Vec3d() : osg::Vec3d(node.getBound().center());
  return local * toWorld;
}

}

osg::Vec3d ViewpointPositions::centerLla(const osgEarth::Viewpoint& viewpoint)
{
  osg::Vec3d focal;
  if (viewpoint.focalPoint().isSet() && viewpoint.focalPoint()->isValid())
    viewpoint.focalPoint()->toWorld(focal);
  else if (const osg::Node* node = viewpoint.getNode())
    focal = nodeWorldPosition(*node);
  else
    return osg::Vec3d();
  if (!viewpoint.positionOffset().isSet())
    return toLla(focal);
  const osg::Vec3d lla = toLla(focal);
  osg::Matrixd localToWorld;
  osg::EllipsoidModel().computeCoordinateFrame(lla.x(), lla.y(), localToWorld);
  return toLla(osg::Matrixd::transform3x3(viewpoint.positionOffset().get(), localToWorld) + focal);
}

osg::Vec3d ViewpointPositions::eyeLla(const kelVis::View& view)
{
  const osgEarth::Util::EarthManipulator* manipulator = view.getEarthManipulator();
  const osg::Matrixd eyeToWorld =
    manipulator ? manipulator->getMatrix() : view.getCamera()->getInverseViewMatrix();
  return toLla(eyeToWorld.getTrans());
}

}
