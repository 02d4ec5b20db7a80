#include "kelUtil/ViewpointPositions.h"

#include <osg/CoordinateSystemNode>
#include <osg/Math>
#include <osg/Node>
#include <osgGA/CameraManipulator>
#include <osgViewer/View>

namespace kelUtil {

namespace {

osg::Vec3d llaOfEcef(const osg::Vec3d& ecef)
{
  static const osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
  osg::Vec3d lla;
  wgs84->convertXYZToLatLongHeight(ecef.x(), ecef.y(), ecef.z(), lla.x(), lla.y(), lla.z());
  return lla;
}

}

osg::Vec3d ViewpointPositions::centerLla(const osgEarth::Viewpoint& viewpoint)
{
  if (const osg::Node* node = viewpoint.getNode())
  {
    const osg::MatrixList toWorld = node->getWorldMatrices();
    const osg::Matrixd matrix = toWorld.empty() ? osg::Matrixd() : toWorld.front();
    // A transform stands at its own origin (its bound is already in its parent's frame, and its
    // matrix is among the world matrices); other nodes stand at the centre of their bound.
    const osg::Vec3d local = node->asTransform() ? osg::Vec3d() : osg::Vec3d(node->getBound().center());
    return llaOfEcef(local * matrix);
  }
  if (!viewpoint.focalPoint().isSet())
    return osg::Vec3d();
  const osgEarth::GeoPoint& focal = viewpoint.focalPoint().value();
  return osg::Vec3d(osg::DegreesToRadians(focal.y()), osg::DegreesToRadians(focal.x()), focal.z());
}

osg::Vec3d ViewpointPositions::eyeLla(const osgViewer::View& view)
{
  const osgGA::CameraManipulator* manipulator = view.getCameraManipulator();
  const osg::Matrixd eye = manipulator ? manipulator->getMatrix() : view.getCamera()->getInverseViewMatrix();
  return llaOfEcef(eye.getTrans());
}

}
