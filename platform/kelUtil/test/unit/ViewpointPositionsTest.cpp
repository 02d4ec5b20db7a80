#include <cmath>
#include <gtest/gtest.h>
#include <osg/CoordinateSystemNode>
#include <osg/MatrixTransform>
#include <osgEarth/Viewpoint>
#include "kelUtil/ViewpointPositions.h"
#include "kelVis/View.h"

using kelUtil::ViewpointPositions;

namespace
{

void expectLla(const osg::Vec3d& lla, double latDeg, double lonDeg, double alt)
{
  EXPECT_NEAR(osg::RadiansToDegrees(lla.x()), latDeg, 1e-7);
  EXPECT_NEAR(osg::RadiansToDegrees(lla.y()), lonDeg, 1e-7);
  EXPECT_NEAR(lla.z(), alt, 1e-3);
}

}

TEST(ViewpointPositions, CentreIsTheFocalPointMovedByTheOffset)
{
  osgEarth::Viewpoint viewpoint("", 10.0, 20.0, 100.0, 30.0, -45.0, 5000.0);
  expectLla(ViewpointPositions::centerLla(viewpoint), 20.0, 10.0, 100.0);

  viewpoint.positionOffset() = osg::Vec3d(0.0, 0.0, 50.0);
  expectLla(ViewpointPositions::centerLla(viewpoint), 20.0, 10.0, 150.0);

  // 1 km north moves the latitude by 1 km over the meridian's radius of curvature there, plus the
  // focal point's height.
  viewpoint.positionOffset() = osg::Vec3d(0.0, 1000.0, 0.0);
  const osg::Vec3d north = ViewpointPositions::centerLla(viewpoint);
  const double e2 = 0.00669437999014;  // WGS-84 first eccentricity squared
  const double s = std::sin(osg::DegreesToRadians(20.0));
  const double meridianRadius = 6378137.0 * (1.0 - e2) / std::pow(1.0 - e2 * s * s, 1.5);
  EXPECT_NEAR(north.x() - osg::DegreesToRadians(20.0), 1000.0 / (meridianRadius + 100.0), 1e-10);
  EXPECT_NEAR(osg::RadiansToDegrees(north.y()), 10.0, 1e-9);
}

TEST(ViewpointPositions, CentreOfAViewpointWithOnlyANodeIsWhereTheNodeStands)
{
  double x, y, z;
  osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(-33.0), osg::DegreesToRadians(151.0), 2000.0,
    x, y, z);
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform(osg::Matrixd::translate(x, y, z));
  osgEarth::Viewpoint viewpoint;
  viewpoint.setNode(node);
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
