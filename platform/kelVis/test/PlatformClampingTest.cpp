// Where a clamped platform is drawn: its altitude kept between the clamp altitudes, on or above the
// terrain of the map's elevation layers, and its orientation clamped against the local level.

#include <gtest/gtest.h>
#include <osg/Math>
#include "core/geodesy/CoordinateConverter.h"
#include "kelVis/PlatformClamping.h"

using kelCore::CoordinateConverter;
using kelCore::Vec3;

namespace {

/// Flat terrain 250 m high east of longitude 0, none west of it.
class EasternPlateau : public osgEarth::ElevationLayer
{
public:
  EasternPlateau()
  {
    setTileSize(5);
    open();
  }

protected:
  osg::ref_ptr<osg::HeightField> createHeightFieldImplementation(const osgEarth::TileKey& key) const override
  {
    osg::ref_ptr<osg::HeightField> field = new osg::HeightField;
    field->allocate(5, 5);
    for (unsigned r = 0; r < 5; ++r)
      for (unsigned c = 0; c < 5; ++c)
        field->setHeight(c, r, key.getExtent().west() >= 0.0 ? 250.0f : getNoDataValue());
    return field;
  }
};

Vec3 ecefAt(double latDeg, double lonDeg, double alt)
{
  Vec3 ecef;
  CoordinateConverter::convertGeodeticPosToEcef(Vec3(osg::DegreesToRadians(latDeg), osg::DegreesToRadians(lonDeg), alt), ecef);
  return ecef;
}

double altitudeOf(const Vec3& ecef)
{
  Vec3 lla;
  CoordinateConverter::convertEcefToGeodeticPos(ecef, lla);
  return lla[2];
}

}

class PlatformClampingTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    map->addLayer(new EasternPlateau);
    clamping->setMap(map);
  }

  /// The altitude drawn of a platform at that place and altitude.
  double clampedAltitude(const kelData::PlatformPrefs& prefs, double lonDeg, double alt)
  {
    Vec3 ecef = ecefAt(10.0, lonDeg, alt);
    clamping->clampPosition(prefs, ecef);
    return altitudeOf(ecef);
  }

  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<kelVis::PlatformClamping> clamping = new kelVis::PlatformClamping;
};

TEST_F(PlatformClampingTest, AltitudesFollowTheClampsInOrder)
{
  struct Case
  {
    const char* name;
    bool useAlt, surface, aboveSurface;
    double lon, alt, expected;
  };
  const Case cases[] = {
    {"no clamping", false, false, false, 20.0, 10000.0, 10000.0},
    {"on the surface from above", false, true, false, 20.0, 10000.0, 250.0},
    {"on the surface from below", false, true, false, 20.0, -40.0, 250.0},
    {"on the ellipsoid where the terrain has no data", false, true, false, -20.0, 10000.0, 0.0},
    {"above the surface, below it", false, false, true, 20.0, 100.0, 250.0},
    {"above the surface, above it", false, false, true, 20.0, 1000.0, 1000.0},
    {"above the ellipsoid without terrain", false, false, true, -20.0, -30.0, 0.0},
    {"over the maximum", true, false, false, 20.0, 10000.0, 800.0},
    {"under the minimum", true, false, false, 20.0, 100.0, 500.0},
    {"between", true, false, false, 20.0, 600.0, 600.0},
    {"the surface after the clamp altitudes", true, true, false, 20.0, 10000.0, 250.0},
  };
  for (const Case& c : cases)
  {
    kelData::PlatformPrefs prefs;
    prefs.set_useclampalt(c.useAlt);
    prefs.set_clampvalaltmin(500.0);
    prefs.set_clampvalaltmax(800.0);
    prefs.set_surfaceclamping(c.surface);
    prefs.set_abovesurfaceclamping(c.aboveSurface);
    EXPECT_NEAR(clampedAltitude(prefs, c.lon, c.alt), c.expected, 1e-3) << c.name;
  }
}

TEST_F(PlatformClampingTest, WithoutAMapTheSurfaceIsTheEllipsoid)
{
  clamping->setMap(nullptr);
  kelData::PlatformPrefs prefs;
  prefs.set_surfaceclamping(true);
  EXPECT_NEAR(clampedAltitude(prefs, 20.0, 10000.0), 0.0, 1e-3);
  EXPECT_DOUBLE_EQ(clamping->surfaceHeight(0.1, 0.2), 0.0);
}

TEST_F(PlatformClampingTest, TheCoarsePrecisionStillFindsTheTerrain)
{
  EXPECT_TRUE(clamping->getUseMaxElevPrec());
  clamping->setUseMaxElevPrec(false);
  EXPECT_FALSE(clamping->getUseMaxElevPrec());
  EXPECT_NEAR(clamping->surfaceHeight(osg::DegreesToRadians(10.0), osg::DegreesToRadians(20.0)), 250.0, 1e-3);
}

TEST_F(PlatformClampingTest, OrientationClampsReplaceTheirAnglesAgainstTheLocalLevel)
{
  const Vec3 lla(osg::DegreesToRadians(10.0), osg::DegreesToRadians(20.0), 1000.0);
  const Vec3 given(0.3, 0.2, 0.1);
  const Vec3 slow(0.001, 0.0, 0.0), fast(10.0, 0.0, 0.0);
  struct Case
  {
    const char* name;
    bool yaw, pitch, roll, atLowVelocity;
    const Vec3* velocity;
    Vec3 expected;
  };
  const Case cases[] = {
    {"none", false, false, false, false, nullptr, given},
    {"yaw", true, false, false, false, nullptr, Vec3(1.0, 0.2, 0.1)},
    {"pitch and roll", false, true, true, false, nullptr, Vec3(0.3, -0.5, 0.25)},
    {"all three at low velocity", false, false, false, true, &slow, Vec3(1.0, -0.5, 0.25)},
    {"not at speed", false, false, false, true, &fast, given},
    {"not without a velocity", false, false, false, true, nullptr, given},
  };
  for (const Case& c : cases)
  {
    kelData::PlatformPrefs prefs;
    prefs.set_useclampyaw(c.yaw);
    prefs.set_clampvalyaw(1.0);
    prefs.set_useclamppitch(c.pitch);
    prefs.set_clampvalpitch(-0.5);
    prefs.set_useclamproll(c.roll);
    prefs.set_clampvalroll(0.25);
    prefs.set_clamporientationatlowvelocity(c.atLowVelocity);
    Vec3 ecefPosition, ecefOrientation;
    CoordinateConverter::convertGeodeticPosToEcef(lla, ecefPosition);
    CoordinateConverter::convertGeodeticOriToEcef(lla, given, ecefOrientation);
    kelCore::Coordinate coordinate(kelCore::COORD_SYS_ECEF, ecefPosition, ecefOrientation);
    clamping->apply(prefs, c.velocity, coordinate);
    Vec3 local;
    CoordinateConverter::convertEcefToGeodeticOri(lla, coordinate.orientation(), local);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(local[i], c.expected[i], 1e-9) << c.name << " component " << i;
  }
}
