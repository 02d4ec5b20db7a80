#include <cfloat>
#include <gtest/gtest.h>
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
  EXPECT_FLOAT_EQ(1.25f, result.psi());
  EXPECT_FLOAT_EQ(0.1f, result.theta());
  EXPECT_FLOAT_EQ(-0.2f, result.phi());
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
