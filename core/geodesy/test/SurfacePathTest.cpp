// The surface path between two geodetic positions: its ends against GeographicLib's geocentric conversion, its
// height above the ellipsoid linear along the way, and its velocity the derivative of its position, level but for the
// height's rate; along the equator, both against the closed form.

#include <cmath>
#include <vector>
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/SurfacePath.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"

using kelCore::SurfacePath;
using kelCore::Vec3;

namespace
{

Vec3 geodetic(double latitude, double longitude, double height)
{
  return Vec3(latitude * kelCore::DEG2RAD, longitude * kelCore::DEG2RAD, height);
}

/// The earth-centred position of a geodetic one in degrees and metres, by GeographicLib.
Vec3 geocentric(double latitude, double longitude, double height)
{
  double x, y, z;
  GeographicLib::Geocentric::WGS84().Forward(latitude, longitude, height, x, y, z);
  return Vec3(x, y, z);
}

/// The height above the ellipsoid of an earth-centred position, by GeographicLib.
double heightOf(const Vec3& position)
{
  double latitude, longitude, height;
  GeographicLib::Geocentric::WGS84().Reverse(position[0], position[1], position[2], latitude, longitude, height);
  return height;
}

}

// Along the equator the normal turns with the longitude and the position is (a + h) (cos lon, sin lon, 0): a jet
// 150 km a leg in 600 s at 10 000 m, level and climbing 600 m.
TEST(SurfacePathTest, AlongTheEquatorThePathIsTheClosedForms)
{
  const double step = 150000.0 / (kelCore::WGS_A + 10000.0);
  for (const double climb : {0.0, 600.0})
  {
    const SurfacePath path(Vec3(0.0, -0.35, 10000.0), Vec3(0.0, -0.35 + step, 10000.0 + climb));
    ASSERT_TRUE(path.defined());
    for (const double f : {0.0, 0.3, 1.0})
    {
      const double longitude = -0.35 + step * f;
      const double radius = kelCore::WGS_A + 10000.0 + climb * f;
      const Vec3 out(std::cos(longitude), std::sin(longitude), 0.0);
      const Vec3 east(-std::sin(longitude), std::cos(longitude), 0.0);
      const Vec3 position = path.positionAt(f);
      const Vec3 velocity = path.velocityAt(f, 600.0);
      const Vec3 expected = east * (radius * step / 600.0) + out * (climb / 600.0);
      for (int i = 0; i < 3; ++i)
      {
        EXPECT_NEAR(out[i] * radius, position[i], 1e-6) << "climbing " << climb << " at " << f << ", axis " << i;
        EXPECT_NEAR(expected[i], velocity[i], 1e-9) << "climbing " << climb << " at " << f << ", axis " << i;
      }
    }
  }
}

// A leg 400 km north-east at 45 degrees north climbing 3 km over 1000 s, where the prime vertical radius changes
// along the way: its ends are GeographicLib's, its height is linear, and its velocity is the rate of its position
// (by central differences), whose part along the normal is the height's rate.
TEST(SurfacePathTest, TheVelocityIsTheRateOfThePositionLevelButForTheHeightsRate)
{
  const SurfacePath path(geodetic(45.0, 10.0, 100.0), geodetic(47.0, 14.0, 3100.0));
  ASSERT_TRUE(path.defined());
  const Vec3 from = geocentric(45.0, 10.0, 100.0);
  const Vec3 to = geocentric(47.0, 14.0, 3100.0);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(from[i], path.positionAt(0.0)[i], 1e-6) << "axis " << i;
    EXPECT_NEAR(to[i], path.positionAt(1.0)[i], 1e-6) << "axis " << i;
  }
  for (const double f : {0.0, 0.25, 0.6, 1.0})
  {
    EXPECT_NEAR(100.0 + 3000.0 * f, heightOf(path.positionAt(f)), 1e-6) << "at " << f;
    const double h = 1e-6;
    const Vec3 rate = (path.positionAt(f + h) - path.positionAt(f - h)) / (2.0 * h * 1000.0);
    const Vec3 velocity = path.velocityAt(f, 1000.0);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(rate[i], velocity[i], 1e-5) << "at " << f << ", axis " << i;
    EXPECT_NEAR(3.0, kelCore::v3Dot(velocity, path.normalAt(f)), 1e-9) << "at " << f;
  }
}

// Normals 1e-8 rad apart or less are blended along their chord: a leg of 1 cm east along the equator in 10 s, and
// a platform climbing 1 m in 10 s where it stands.
TEST(SurfacePathTest, NormalsCloseTogetherAreBlendedAlongTheirChord)
{
  const double centimetre = 0.01 / kelCore::WGS_A;
  const SurfacePath step(Vec3(0.0, 0.0, 0.0), Vec3(0.0, centimetre, 0.0));
  const Vec3 moving = step.velocityAt(0.5, 10.0);
  EXPECT_NEAR(0.0, moving[0], 1e-12);
  EXPECT_NEAR(0.001, moving[1], 1e-12);
  EXPECT_NEAR(0.0, moving[2], 1e-12);
  EXPECT_NEAR(kelCore::WGS_A * std::sin(centimetre / 2.0), step.positionAt(0.5)[1], 1e-9);
  const SurfacePath climbing(geodetic(30.0, 40.0, 5.0), geodetic(30.0, 40.0, 6.0));
  const Vec3 up = climbing.normalAt(0.5);
  const Vec3 rising = climbing.velocityAt(0.5, 10.0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(up[i] * 0.1, rising[i], 1e-12) << "axis " << i;
}

// Normals opposite each other have no one great circle between them; one normal, and normals a quarter and almost a
// half turn apart, do.
TEST(SurfacePathTest, OppositeNormalsHaveNoPath)
{
  EXPECT_TRUE(SurfacePath(geodetic(30.0, 40.0, 5.0), geodetic(30.0, 40.0, 6.0)).defined());
  EXPECT_FALSE(SurfacePath(Vec3(0.0, 0.0, 0.0), Vec3(0.0, kelCore::PI, 0.0)).defined());
  EXPECT_FALSE(SurfacePath(geodetic(90.0, 0.0, 0.0), geodetic(-90.0, 0.0, 0.0)).defined());
  EXPECT_TRUE(SurfacePath(Vec3(0.0, 0.0, 0.0), Vec3(0.0, kelCore::HALF_PI, 0.0)).defined());
  EXPECT_TRUE(SurfacePath(Vec3(0.0, 0.0, 0.0), Vec3(0.0, kelCore::PI - 1e-6, 0.0)).defined());
}
