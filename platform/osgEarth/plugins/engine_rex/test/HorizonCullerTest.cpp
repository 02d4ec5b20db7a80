#include "HorizonCuller.h"

#include <gtest/gtest.h>
#include <osgEarth/Ellipsoid>

#include <cmath>

using osgEarth::Rex::HorizonCuller;

namespace {

const osgEarth::Ellipsoid wgs84;

osg::Vec3d surface(double lon, double lat)
{
  return wgs84.geodeticToGeocentric(osg::Vec3d(lon, lat, 0.0));
}

HorizonCuller cullerAbove(double lon, double lat, double height)
{
  return HorizonCuller(wgs84.getRadiusEquator(), wgs84.getRadiusPolar(),
    wgs84.geodeticToGeocentric(osg::Vec3d(lon, lat, height)));
}

}

TEST(HorizonCullerTest, HidesSmallPatchesBeyondTheHorizonOnly)
{
  // From 20 000 km above (0, 0) the horizon is acos(a / (a + h)) = 75.8 degrees away on the equator.
  const HorizonCuller culler = cullerAbove(0.0, 0.0, 2.0e7);
  struct Case { double lon, lat; bool hidden; };
  const Case cases[] = {
    {0.0, 0.0, false}, {60.0, 0.0, false}, {74.0, 0.0, false}, {-74.0, 0.0, false},
    {78.0, 0.0, true}, {-78.0, 0.0, true}, {180.0, 0.0, true}, {0.0, 80.0, true}, {0.0, -89.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(culler.isHidden(osg::BoundingSphered(surface(c.lon, c.lat), 1000.0)), c.hidden)
      << c.lon << ", " << c.lat;
}

TEST(HorizonCullerTest, KeepsASphereThatReachesBackOverTheHorizon)
{
  const HorizonCuller culler = cullerAbove(0.0, 0.0, 2.0e7);
  const osg::Vec3d beyond = surface(85.0, 0.0);
  EXPECT_TRUE(culler.isHidden(osg::BoundingSphered(beyond, 100e3)));
  // A sphere round the same centre that reaches 1500 km back holds surface the eye sees.
  EXPECT_FALSE(culler.isHidden(osg::BoundingSphered(beyond, 1500e3)));
}

TEST(HorizonCullerTest, AccountsForTheFlatteningAtThePoles)
{
  // Close over the north pole the horizon is near: 500 km up, about 22 degrees of latitude away.
  const HorizonCuller culler = cullerAbove(0.0, 90.0, 500e3);
  EXPECT_FALSE(culler.isHidden(osg::BoundingSphered(surface(30.0, 70.0), 1000.0)));
  EXPECT_TRUE(culler.isHidden(osg::BoundingSphered(surface(30.0, 64.0), 1000.0)));
}

TEST(HorizonCullerTest, HidesNothingFromAnEyeInsideTheEllipsoid)
{
  const HorizonCuller culler = cullerAbove(0.0, 0.0, -10.0);
  EXPECT_FALSE(culler.isHidden(osg::BoundingSphered(surface(180.0, 0.0), 1.0)));
}
