#include <gtest/gtest.h>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osgEarth/Viewpoint>
#include "kelUtil/ViewpointPositions.h"
#include "kelVis/View.h"

using kelUtil::ViewpointPositions;

namespace
{

/// Within `metres` of the expected point (about 1e-5 degrees per metre).
void expectLla(const osg::Vec3d& lla, double latDeg, double lonDeg, double alt, double metres = 1e-3)
{
  EXPECT_NEAR(osg::RadiansToDegrees(lla.x()), latDeg, 1e-5 * metres);
  EXPECT_NEAR(osg::RadiansToDegrees(lla.y()), lonDeg, 1e-5 * metres);
  EXPECT_NEAR(lla.z(), alt, metres);
}

}

TEST(ViewpointPositions, CentreIsTheFocalPoint)
{
  const osgEarth::Viewpoint viewpoint("", 10.0, 20.0, 100.0, 30.0, -45.0, 5000.0);
  expectLla(ViewpointPositions::centerLla(viewpoint), 20.0, 10.0, 100.0);
}

TEST(ViewpointPositions, CentreOfATetheredViewpointIsWhereTheNodeStands)
{
  double x, y, z;
  osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(-33.0), osg::DegreesToRadians(151.0), 2000.0,
    x, y, z);
  // A node drawn 10 m around its centre, under a transform to the position.
  osg::ref_ptr<osg::Geometry> body = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
  corners->push_back(osg::Vec3(-10.0f, 0.0f, 0.0f));
  corners->push_back(osg::Vec3(10.0f, 0.0f, 0.0f));
  body->setVertexArray(corners);
  body->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 2));
  osg::ref_ptr<osg::Geode> node = new osg::Geode;
  node->addDrawable(body);
  osg::ref_ptr<osg::MatrixTransform> place = new osg::MatrixTransform(osg::Matrixd::translate(x, y, z));
  place->addChild(node);

  osgEarth::Viewpoint viewpoint("", 10.0, 20.0, 100.0, 30.0, -45.0, 5000.0);
  viewpoint.setNode(node);
  expectLla(ViewpointPositions::centerLla(viewpoint), -33.0, 151.0, 2000.0);

  // Tethered to the transform itself (as to an entity's locator), the centre is the transform's
  // origin, not its bound carried through its own matrix a second time.
  viewpoint.setNode(place);
  expectLla(ViewpointPositions::centerLla(viewpoint), -33.0, 151.0, 2000.0);
}

TEST(ViewpointPositions, CentreOfAnEmptyViewpointIsZero)
{
  EXPECT_EQ(ViewpointPositions::centerLla(osgEarth::Viewpoint()), osg::Vec3d());
}

TEST(ViewpointPositions, EyeStandsRangeMetresFromTheFocalPointAgainstTheSight)
{
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  view->lookAt(20.0, 10.0, 0.0, 0.0, -90.0, 5000.0);
  expectLla(ViewpointPositions::eyeLla(*view), 20.0, 10.0, 5000.0);

  // Looking north along the horizon the eye stands south of the focal point, at its height.
  view->lookAt(0.0, 10.0, 0.0, 0.0, 0.0, 10000.0);
  const osg::Vec3d eye = ViewpointPositions::eyeLla(*view);
  EXPECT_LT(eye.x(), 0.0);
  EXPECT_NEAR(osg::RadiansToDegrees(eye.y()), 10.0, 1e-9);
  EXPECT_NEAR(eye.z(), 10000.0 * 10000.0 / (2.0 * 6378137.0), 0.5);
}
