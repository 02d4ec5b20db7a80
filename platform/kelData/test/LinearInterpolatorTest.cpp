#include <cfloat>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "kelData/LinearInterpolator.h"

namespace {

using kelData::LinearInterpolator;
using kelData::PlatformUpdate;

PlatformUpdate platformAt(double time, double x, float psi, float vx)
{
  PlatformUpdate update;
  update.set_time(time);
  update.set_x(x);
  update.set_y(2.0 * x);
  update.set_z(3.0 * x);
  update.set_psi(psi);
  update.set_theta(0.1f);
  update.set_phi(-0.2f);
  update.set_vx(vx);
  update.set_vy(vx);
  update.set_vz(vx);
  return update;
}

TEST(LinearInterpolatorTest, PlatformComponentsAreBlendedLinearly)
{
  LinearInterpolator interpolator;
  const PlatformUpdate prev = platformAt(10.0, 100.0, 1.0f, 4.0f);
  const PlatformUpdate next = platformAt(20.0, 200.0, 2.0f, 8.0f);
  PlatformUpdate result;
  ASSERT_TRUE(interpolator.interpolate(12.5, prev, next, &result));
  EXPECT_EQ(12.5, result.time());
  EXPECT_EQ(125.0, result.x());
  EXPECT_EQ(250.0, result.y());
  EXPECT_EQ(375.0, result.z());
  EXPECT_FLOAT_EQ(5.0f, result.vx());
}

TEST(LinearInterpolatorTest, UnsetPlatformComponentsStayUnset)
{
  LinearInterpolator interpolator;
  PlatformUpdate prev = platformAt(0.0, 100.0, 1.0f, 4.0f);
  PlatformUpdate next = platformAt(10.0, 200.0, 2.0f, 8.0f);
  prev.clear_psi();            // unset by default value
  next.set_vy(FLT_MAX);        // unset by explicit value
  next.set_z(DBL_MAX);
  PlatformUpdate result;
  ASSERT_TRUE(interpolator.interpolate(5.0, prev, next, &result));
  EXPECT_EQ(FLT_MAX, result.psi());
  EXPECT_EQ(FLT_MAX, result.vy());
  EXPECT_EQ(DBL_MAX, result.z());
  EXPECT_EQ(150.0, result.x());
  EXPECT_FLOAT_EQ(6.0f, result.vx());
}

// At the earth's centre no local level is known: the angles are blended one by one.
TEST(LinearInterpolatorTest, AnglesGoTheShortWayRound)
{
  LinearInterpolator interpolator;
  PlatformUpdate prev = platformAt(0.0, 0.0, 6.0f, 0.0f);
  PlatformUpdate next = platformAt(1.0, 0.0, 0.2f, 0.0f);
  prev.set_phi(3.0f);
  next.set_phi(-3.0f);
  PlatformUpdate result;
  interpolator.interpolate(0.5, prev, next, &result);
  // Heading from 6.0 across 0 to 0.2: the midpoint lies just short of 2pi.
  const double heading = kelCore::angFix((6.0 + 0.2 + kelCore::TWO_PI) / 2.0, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  EXPECT_NEAR(heading, result.psi(), 1e-5);
  EXPECT_NEAR(kelCore::PI, std::abs(result.phi()), 1e-6);
}

/// A level platform at sea level at (latitude, longitude) in degrees heading `heading` degrees,
/// in the store's earth-centred position and angles.
PlatformUpdate levelAt(double time, double latitude, double longitude, double heading)
{
  const kelCore::Vec3 lla(latitude * kelCore::DEG2RAD, longitude * kelCore::DEG2RAD, 0.0);
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
  kelCore::Vec3 orientation;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, kelCore::Vec3(heading * kelCore::DEG2RAD, 0.0, 0.0), orientation);
  PlatformUpdate update;
  update.set_time(time);
  update.set_x(ecef[0]);
  update.set_y(ecef[1]);
  update.set_z(ecef[2]);
  update.set_psi(static_cast<float>(orientation[0]));
  update.set_theta(static_cast<float>(orientation[1]));
  update.set_phi(static_cast<float>(orientation[2]));
  return update;
}

struct TurnCase
{
  double fromHeading;
  double toHeading;
  double expectedHeading;  ///< at 0.65 of the way, degrees
};

TEST(LinearInterpolatorTest, ALevelPlatformStaysLevelAndTurnsTheShortWay)
{
  const TurnCase cases[] = {
    {192.0, 180.0, 184.2},  // a turn to the south, from the west
    {258.0, 270.0, 265.8},  // a turn to the west, from the south
    {350.0, 20.0, 9.5},     // across north, clockwise
    {15.0, 345.0, 355.5},   // across north, counter-clockwise
    {170.0, 200.0, 189.5},  // across south, clockwise
    {195.0, 165.0, 175.5},  // across south, counter-clockwise
  };
  LinearInterpolator interpolator;
  for (const TurnCase& turn : cases)
  {
    const PlatformUpdate prev = levelAt(840.0, 43.05416, 5.92066, turn.fromHeading);
    const PlatformUpdate next = levelAt(900.0, 43.05000, 5.92000, turn.toHeading);
    PlatformUpdate result;
    ASSERT_TRUE(interpolator.interpolate(879.0, prev, next, &result));
    kelCore::Vec3 lla;
    ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(result.x(), result.y(), result.z()), lla));
    kelCore::Vec3 level;
    kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, kelCore::Vec3(result.psi(), result.theta(), result.phi()), level);
    const double heading = kelCore::angFix(level[0], kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG;
    EXPECT_NEAR(turn.expectedHeading, heading, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
    EXPECT_NEAR(0.0, level[1] * kelCore::RAD2DEG, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
    EXPECT_NEAR(0.0, level[2] * kelCore::RAD2DEG, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
  }
}

TEST(LinearInterpolatorTest, FieldsMissingFromEitherUpdateAreLeftOut)
{
  LinearInterpolator interpolator;
  kelData::GateUpdate prev;
  prev.set_time(0.0);
  prev.set_width(2.0);
  prev.set_minrange(10.0);
  kelData::GateUpdate next;
  next.set_time(4.0);
  next.set_width(6.0);
  kelData::GateUpdate result;
  ASSERT_TRUE(interpolator.interpolate(1.0, prev, next, &result));
  EXPECT_EQ(3.0, result.width());
  EXPECT_FALSE(result.has_minrange());
  EXPECT_FALSE(result.has_azimuth());

  kelData::LaserUpdate laserPrev;
  laserPrev.set_time(0.0);
  laserPrev.mutable_orientation()->set_yaw(1.0);
  kelData::LaserUpdate laserNext;
  laserNext.set_time(2.0);
  kelData::LaserUpdate laserResult;
  interpolator.interpolate(1.0, laserPrev, laserNext, &laserResult);
  EXPECT_FALSE(laserResult.has_orientation());
  laserNext.mutable_orientation()->set_yaw(2.0);
  interpolator.interpolate(1.0, laserPrev, laserNext, &laserResult);
  EXPECT_DOUBLE_EQ(1.5, laserResult.orientation().yaw());
}

TEST(LinearInterpolatorTest, EqualTimesGiveTheUpdateBefore)
{
  LinearInterpolator interpolator;
  kelData::ProjectorUpdate prev;
  prev.set_time(3.0);
  prev.set_fov(0.5);
  kelData::ProjectorUpdate next = prev;
  next.set_fov(0.9);
  kelData::ProjectorUpdate result;
  ASSERT_TRUE(interpolator.interpolate(3.0, prev, next, &result));
  EXPECT_EQ(0.5, result.fov());
}

}
