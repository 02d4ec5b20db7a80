#include <cfloat>
#include <cmath>
#include <complex>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataSlice.h"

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
  // Drawn on the straight line, it moves with the line's velocity, not a blend of the updates' 4 and 8 m/s.
  EXPECT_FLOAT_EQ(10.0f, result.vx());
  EXPECT_FLOAT_EQ(20.0f, result.vy());
  EXPECT_FLOAT_EQ(30.0f, result.vz());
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

/// The update's heading, pitch and roll against north-east-down at its own position, in radians; none where the
/// position has no place on the ellipsoid.
std::optional<kelCore::Vec3> levelAnglesOf(const PlatformUpdate& update)
{
  kelCore::Vec3 lla;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(update.x(), update.y(), update.z()), lla) != 0)
    return std::nullopt;
  kelCore::Vec3 level;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, kelCore::Vec3(update.psi(), update.theta(), update.phi()), level);
  return level;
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
    const std::optional<kelCore::Vec3> drawn = levelAnglesOf(result);
    ASSERT_TRUE(drawn);
    const kelCore::Vec3& level = *drawn;
    const double heading = kelCore::angFix(level[0], kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG;
    EXPECT_NEAR(turn.expectedHeading, heading, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
    EXPECT_NEAR(0.0, level[1] * kelCore::RAD2DEG, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
    EXPECT_NEAR(0.0, level[2] * kelCore::RAD2DEG, 1e-4) << turn.fromHeading << " to " << turn.toHeading;
  }
}

// With velocities that agree with the displacement the position follows the cubic over them, a path
// that is not at sea level: the platform must stay level along it too.
TEST(LinearInterpolatorTest, ALevelPlatformStaysLevelOnTheCubicPath)
{
  LinearInterpolator interpolator;
  PlatformUpdate prev = levelAt(840.0, 43.05416, 5.92066, 350.0);
  PlatformUpdate next = levelAt(900.0, 43.05000, 5.92000, 20.0);
  const kelCore::Vec3 rate = (kelCore::Vec3(next.x(), next.y(), next.z()) - kelCore::Vec3(prev.x(), prev.y(), prev.z())) / 60.0;
  for (PlatformUpdate* update : {&prev, &next})
  {
    update->set_vx(static_cast<float>(rate[0]));
    update->set_vy(static_cast<float>(rate[1]));
    update->set_vz(static_cast<float>(rate[2]));
  }
  PlatformUpdate result;
  ASSERT_TRUE(interpolator.interpolate(879.0, prev, next, &result));
  const std::optional<kelCore::Vec3> drawn = levelAnglesOf(result);
  ASSERT_TRUE(drawn);
  const kelCore::Vec3& level = *drawn;
  EXPECT_NEAR(9.5, kelCore::angFix(level[0], kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG, 1e-4);
  EXPECT_NEAR(0.0, level[1] * kelCore::RAD2DEG, 1e-4);
  EXPECT_NEAR(0.0, level[2] * kelCore::RAD2DEG, 1e-4);
  // Equal velocities along the chord make the cubic the chord itself, whose velocity is the rate.
  EXPECT_NEAR(rate[0], result.vx(), 1e-4);
}

/// A ship at sea level on the equator at `longitude` degrees, with the earth-fixed velocity `velocity`
/// (m/s) or none when it is null.
PlatformUpdate shipAt(double time, double longitude, const kelCore::Vec3* velocity)
{
  PlatformUpdate update = levelAt(time, 0.0, longitude, 90.0);
  if (velocity != nullptr)
  {
    update.set_vx(static_cast<float>((*velocity)[0]));
    update.set_vy(static_cast<float>((*velocity)[1]));
    update.set_vz(static_cast<float>((*velocity)[2]));
  }
  return update;
}

kelCore::Vec3 positionOf(const PlatformUpdate& update)
{
  return kelCore::Vec3(update.x(), update.y(), update.z());
}

kelCore::Vec3 velocityOf(const PlatformUpdate& update)
{
  return kelCore::Vec3(update.vx(), update.vy(), update.vz());
}

/// The earth-centred velocity with which the interpolated position moves at `time`, from the positions a
/// millisecond either side.
kelCore::Vec3 drawnMotion(LinearInterpolator& interpolator, double time, const PlatformUpdate& prev,
                          const PlatformUpdate& next)
{
  PlatformUpdate before;
  PlatformUpdate after;
  interpolator.interpolate(time - 1e-3, prev, next, &before);
  interpolator.interpolate(time + 1e-3, prev, next, &after);
  return (positionOf(after) - positionOf(before)) / 2e-3;
}

// A leg not on the cubic, drawn on its chord along the surface, moves with the velocity of that path whatever
// velocities its points hold, given or worked out by the host from the positions; on the cubic of given velocities
// along the chord it moves with the cubic's. Orientations the host worked out are those of the legs arriving at
// their points: a leg drawn on its chord into one heads and is pitched along the path it is drawn on, and keeps the
// orientation of the point after where it stands or where that point was given a velocity of zero; one from such an
// orientation to a given one turns from the leg's own heading where it starts, unless the point before was given a
// velocity of zero; a leg on the cubic, or between given orientations, turns from one heading to the other.
TEST(LinearInterpolatorTest, WorkedOutVelocitiesAndOrientationsAreTheLegsOwnOnALegDrawnOnItsChord)
{
  enum Velocities { NONE, ALONG, OPPOSITE, FROM_REST, TO_REST };
  enum Heading { BLENDED, ALONG_THE_PATH, OF_THE_POINT_AFTER, FROM_THE_LEGS_OWN };
  const struct
  {
    const char* what;
    Velocities velocities;
    bool velocitiesWorkedOut;
    bool prevOrientationWorkedOut;
    bool nextOrientationWorkedOut;
    Heading heading;
    bool stands = false;
  } cases[] = {
    {"given velocities along the chord: the cubic", ALONG, false, true, true, BLENDED},
    {"given velocities against the chord: on the chord", OPPOSITE, false, true, true, ALONG_THE_PATH},
    {"no velocities: on the chord", NONE, false, true, true, ALONG_THE_PATH},
    {"worked-out velocities along the chord", ALONG, true, true, true, ALONG_THE_PATH},
    {"worked-out velocities, the one before against the chord", OPPOSITE, true, true, true, ALONG_THE_PATH},
    {"worked-out velocities, the orientation before given", OPPOSITE, true, false, true, ALONG_THE_PATH},
    {"worked-out velocities, the orientation after given", OPPOSITE, true, true, false, FROM_THE_LEGS_OWN},
    {"given velocities against the chord, the orientation before given", OPPOSITE, false, false, true, ALONG_THE_PATH},
    {"given velocities against the chord, the orientation after given", OPPOSITE, false, true, false,
     FROM_THE_LEGS_OWN},
    {"given velocities along the chord, one given orientation: the cubic", ALONG, false, true, false, BLENDED},
    {"given orientations", OPPOSITE, true, false, false, BLENDED},
    {"a given velocity of zero after", TO_REST, false, true, true, OF_THE_POINT_AFTER},
    {"a given velocity of zero before, the orientation after given", FROM_REST, false, true, false, BLENDED},
    {"standing", ALONG, true, true, true, OF_THE_POINT_AFTER, true},
  };
  LinearInterpolator interpolator;
  for (const auto& c : cases)
  {
    PlatformUpdate prev = levelAt(840.0, 43.05416, 5.92066, 350.0);
    PlatformUpdate next = c.stands ? levelAt(900.0, 43.05416, 5.92066, 20.0) : levelAt(900.0, 43.05000, 5.92000, 20.0);
    const kelCore::Vec3 rate = (positionOf(next) - positionOf(prev)) / 60.0;
    if (c.velocities != NONE)
    {
      // The velocity after is along the chord, or zero; the one before along it too, against it, as the leg before
      // arrived, or zero.
      const kelCore::Vec3 before = c.velocities == OPPOSITE ? rate * -1.0 : c.velocities == FROM_REST ? rate * 0.0 : rate;
      const kelCore::Vec3 after = c.velocities == TO_REST ? rate * 0.0 : rate;
      prev.set_vx(static_cast<float>(before[0]));
      prev.set_vy(static_cast<float>(before[1]));
      prev.set_vz(static_cast<float>(before[2]));
      next.set_vx(static_cast<float>(after[0]));
      next.set_vy(static_cast<float>(after[1]));
      next.set_vz(static_cast<float>(after[2]));
    }
    prev.set_velocitycalculated(c.velocitiesWorkedOut);
    next.set_velocitycalculated(c.velocitiesWorkedOut);
    prev.set_orientationcalculated(c.prevOrientationWorkedOut);
    next.set_orientationcalculated(c.nextOrientationWorkedOut);
    PlatformUpdate result;
    ASSERT_TRUE(interpolator.interpolate(879.0, prev, next, &result)) << c.what;
    const std::optional<kelCore::Vec3> drawn = levelAnglesOf(result);
    ASSERT_TRUE(drawn);
    const kelCore::Vec3& level = *drawn;
    // The drawn motion in the local level: east, north and up.
    const kelCore::Vec3 motion = drawnMotion(interpolator, 879.0, prev, next);
    double localToEarth[3][3];
    kelCore::CoordinateConverter::setLocalToEarthMatrixAtEcef(positionOf(result), kelCore::LOCAL_LEVEL_FRAME_ENU,
                                                              localToEarth);
    kelCore::Vec3 local;
    kelCore::d3Mv3Mult(localToEarth, motion, local);
    const double along = kelCore::angFix(std::atan2(local[0], local[1]), kelCore::EXTENTS_ZERO_TO_TWO_PI);
    // Where the leg starts it moves on the heading of its path there, from which it turns to 20 degrees the short way.
    double startToEarth[3][3];
    kelCore::CoordinateConverter::setLocalToEarthMatrixAtEcef(positionOf(prev), kelCore::LOCAL_LEVEL_FRAME_ENU,
                                                              startToEarth);
    kelCore::Vec3 start;
    kelCore::d3Mv3Mult(startToEarth, drawnMotion(interpolator, 840.001, prev, next), start);
    const double startHeading = std::atan2(start[0], start[1]) * kelCore::RAD2DEG;
    const double fromTheLegsOwn = startHeading + 39.0 / 60.0 * std::remainder(20.0 - startHeading, 360.0);
    const double heading = c.heading == BLENDED ? 9.5
      : c.heading == OF_THE_POINT_AFTER ? 20.0
      : c.heading == FROM_THE_LEGS_OWN ? kelCore::angFix(fromTheLegsOwn * kelCore::DEG2RAD,
                                                         kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG
                                       : along * kelCore::RAD2DEG;
    EXPECT_NEAR(heading, kelCore::angFix(level[0], kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG, 1e-4) << c.what;
    EXPECT_NEAR(0.0, level[1] * kelCore::RAD2DEG, 1e-4) << c.what;
    if (c.velocities == NONE)
    {
      EXPECT_EQ(FLT_MAX, result.vx()) << c.what;
      continue;
    }
    // The path's velocity, within the velocity's single precision.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(motion[i], velocityOf(result)[i], 1e-5) << c.what << ", component " << i;
  }
  // Near the earth's centre, where no place has a local level, the earth-centred angles are blended one by one,
  // and those of the point after are kept likewise.
  PlatformUpdate prev = platformAt(10.0, 100.0, 1.0f, 4.0f);
  PlatformUpdate next = platformAt(20.0, 200.0, 2.0f, 8.0f);
  prev.set_orientationcalculated(true);
  next.set_orientationcalculated(true);
  PlatformUpdate result;
  ASSERT_TRUE(interpolator.interpolate(12.5, prev, next, &result));
  EXPECT_FLOAT_EQ(2.0f, result.psi());
  EXPECT_FLOAT_EQ(0.1f, result.theta());
}

// Points 100 km apart an hour apart: the straight line between them passes 196 m under the sea.
// Without velocities, and with velocities that contradict the displacement, the ship is blended along
// the surface and keeps its height of 0 m. Velocities that agree with the displacement are followed by
// the cubic, which lies off the chord by dt f (1 - f) ((va - vb) / 2 + (m - r) (1 - 2 f)), with m their
// mean and r the rate. The rows at each bound lie either side of it.
TEST(LinearInterpolatorTest, AShipAtSeaLevelStaysAtSeaLevelBetweenPointsFarApart)
{
  const double spacing = 100000.0 / kelCore::WGS_A * kelCore::RAD2DEG;  // degrees of longitude
  const PlatformUpdate before = shipAt(0.0, -spacing, nullptr);
  const PlatformUpdate from = shipAt(3600.0, 0.0, nullptr);
  const PlatformUpdate to = shipAt(7200.0, spacing, nullptr);
  const kelCore::Vec3 rate = (positionOf(to) - positionOf(from)) / 3600.0;
  const kelCore::Vec3 ahead = kelCore::v3Unit(rate);
  // Velocities derived from the previous point lag the displacement by half the turn of the track: their
  // mean misses the rate by half their difference.
  const kelCore::Vec3 lagging = (positionOf(from) - positionOf(before)) / 3600.0;
  // The same lag for a turn ten times smaller, whose velocities differ by 0.16 % of the rate.
  const kelCore::Vec3 laggingLess = rate + (lagging - rate) * 0.1;
  const kelCore::Vec3 zero(0.0, 0.0, 0.0);
  const kelCore::Vec3 doubled = rate * 2.0;
  const kelCore::Vec3 reversed = rate * -1.0;
  const kelCore::Vec3 tripled = rate * 3.0;
  // The rate plus and minus a part of it across the chord, which lies in the equatorial plane: a constant
  // acceleration across the track. Spreads of 0.15, 3.1 and 3.2 times the rate, the last two either side
  // of a half turn's.
  const kelCore::Vec3 across(0.0, 0.0, kelCore::v3Length(rate));
  const kelCore::Vec3 leftSlightly = rate + across * 0.075;
  const kelCore::Vec3 rightSlightly = rate - across * 0.075;
  const kelCore::Vec3 leftInside = rate + across * 1.55;
  const kelCore::Vec3 rightInside = rate - across * 1.55;
  const kelCore::Vec3 leftOutside = rate + across * 1.6;
  const kelCore::Vec3 rightOutside = rate - across * 1.6;
  // Across the track at 2000 m/s, the same way and opposite ways: the mean of the second agrees with the
  // rate to within a fraction of their difference.
  const kelCore::Vec3 north(0.0, 0.0, 2000.0);
  const kelCore::Vec3 south(0.0, 0.0, -2000.0);
  // Velocities apart across the chord by the rate whose mean runs ahead of it by 0.32 and 0.34 of their
  // difference, either side of CHANGE_AGREEMENT (and VELOCITY_AGREEMENT of the rate).
  const kelCore::Vec3 leftClose = rate + across * 0.5 + ahead * (0.32 * kelCore::v3Length(rate));
  const kelCore::Vec3 rightClose = rate - across * 0.5 + ahead * (0.32 * kelCore::v3Length(rate));
  const kelCore::Vec3 leftFar = rate + across * 0.5 + ahead * (0.34 * kelCore::v3Length(rate));
  const kelCore::Vec3 rightFar = rate - across * 0.5 + ahead * (0.34 * kelCore::v3Length(rate));
  // Across the track at 2000 m/s opposite ways, carrying the rate: a reversal through a stop 1800 km out and
  // back, whose chord is small beside that swing; so also where their mean falls 0.09 m/s short of the rate,
  // within a receiver's noise, and not where it falls 0.11 m/s short, nor where it carries none of the rate.
  const kelCore::Vec3 northCarrying = north + rate;
  const kelCore::Vec3 southCarrying = south + rate;
  const kelCore::Vec3 northAlmostCarrying = northCarrying - ahead * 0.09;
  const kelCore::Vec3 southAlmostCarrying = southCarrying - ahead * 0.09;
  const kelCore::Vec3 northFallingShort = northCarrying - ahead * 0.11;
  const kelCore::Vec3 southFallingShort = southCarrying - ahead * 0.11;
  // The rate plus and minus 4.04 and 3.96 times it across the chord: a reversal whose cubic swings off the chord
  // by 1.01 and 0.99 of the chord's length, either side of the chord being small beside the swing.
  const kelCore::Vec3 leftReversing = rate + across * 4.04;
  const kelCore::Vec3 rightReversing = rate - across * 4.04;
  const kelCore::Vec3 leftDrifting = rate + across * 3.96;
  const kelCore::Vec3 rightDrifting = rate - across * 3.96;
  // The same reversal swinging off by 1.00075 of the chord's length on one side and 0.99925 on the other, its
  // mean 0.08 m/s off the rate: the larger swing is the cubic's.
  const kelCore::Vec3 leftFarther = rate + across * 4.003;
  const kelCore::Vec3 rightNearer = rate - across * 3.997;
  // Velocities whose mean is the rate, one of them against the displacement by 0.09 m/s, within the noise
  // of a velocity at rest, or by 0.28 m/s (1 % of the rate), beyond it: a reversal through a stop at a
  // constant acceleration, as from three times the rate to its reverse.
  const kelCore::Vec3 noisyRest = ahead * -0.09;
  const kelCore::Vec3 catchingUpOnNoise = rate * 2.0 + ahead * 0.09;
  const kelCore::Vec3 backing = rate * -0.01;
  const kelCore::Vec3 catchingUp = rate * 2.01;
  const struct
  {
    const char* name;
    const kelCore::Vec3* fromVelocity;
    const kelCore::Vec3* toVelocity;
    bool followsCubic = false;
  } cases[] = {
    { "no velocities", nullptr, nullptr },
    { "one velocity", &rate, nullptr },
    { "zero velocities", &zero, &zero },
    { "velocities twice the displacement", &doubled, &doubled },
    { "velocities against the displacement", &reversed, &reversed },
    { "velocities from the previous points", &lagging, &rate },
    { "velocities from the previous points of a track that turns less", &laggingLess, &rate },
    { "a reversal at a constant acceleration, from three times the rate to its reverse", &tripled, &reversed, true },
    { "velocities across the track at 2000 m/s", &north, &north },
    { "velocities across the track at 2000 m/s, opposite ways", &north, &south },
    { "velocities across the track at 2000 m/s, opposite ways, carrying the rate", &northCarrying, &southCarrying,
      true },
    { "velocities across the track at 2000 m/s, opposite ways, their mean 0.09 m/s short of the rate",
      &northAlmostCarrying, &southAlmostCarrying, true },
    { "velocities across the track at 2000 m/s, opposite ways, their mean 0.11 m/s short of the rate",
      &northFallingShort, &southFallingShort },
    { "a reversal across the chord swinging off it by just more than its length", &leftReversing, &rightReversing,
      true },
    { "a reversal across the chord swinging off it by just less than its length", &leftDrifting, &rightDrifting },
    { "a reversal across the chord swinging off it by just more than its length on one side only", &leftFarther,
      &rightNearer, true },
    { "velocities a little apart across the chord", &leftSlightly, &rightSlightly, true },
    { "velocities apart across the chord by just less than a half turn's", &leftInside, &rightInside, true },
    { "velocities apart across the chord by just more than a half turn's", &leftOutside, &rightOutside },
    { "a mean just close enough to the rate", &leftClose, &rightClose, true },
    { "a mean just too far from the rate", &leftFar, &rightFar },
    { "a velocity against the displacement within the noise", &noisyRest, &catchingUpOnNoise, true },
    { "a velocity against the displacement beyond the noise", &backing, &catchingUp, true },
  };
  LinearInterpolator interpolator;
  for (const auto& c : cases)
  {
    const PlatformUpdate prev = shipAt(3600.0, 0.0, c.fromVelocity);
    const PlatformUpdate next = shipAt(7200.0, spacing, c.toVelocity);
    double highest = 0.0;
    for (int second = 1; second < 3600; second += 7)
    {
      PlatformUpdate result;
      ASSERT_TRUE(interpolator.interpolate(3600.0 + second, prev, next, &result)) << c.name;
      if (c.followsCubic)
      {
        const double f = second / 3600.0;
        const kelCore::Vec3 miss = (velocityOf(prev) + velocityOf(next)) * 0.5 - rate;
        const kelCore::Vec3 offChord =
          ((velocityOf(prev) - velocityOf(next)) * 0.5 + miss * (1.0 - 2.0 * f)) * (3600.0 * f * (1.0 - f));
        const kelCore::Vec3 onCubic = positionOf(prev) + (positionOf(next) - positionOf(prev)) * f + offChord;
        EXPECT_LT(kelCore::v3Length(positionOf(result) - onCubic), 0.01) << c.name << " at " << second;
        continue;
      }
      kelCore::Vec3 lla;
      ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(positionOf(result), lla)) << c.name;
      highest = std::max(highest, std::fabs(lla[2]));
      EXPECT_NEAR(second / 3600.0 * spacing, lla[1] * kelCore::RAD2DEG, 1e-9) << c.name << " at " << second;
    }
    EXPECT_LT(highest, 1.0) << c.name;
  }
}

/// An orbit of the space station's height and inclination seen from the turning earth: its
/// earth-fixed position and velocity at `time`.
PlatformUpdate orbitAt(double time)
{
  const double radius = kelCore::WGS_A + 420000.0;
  const double rate = std::sqrt(3.986004418e14 / (radius * radius * radius));
  const double inclination = 51.6 * kelCore::DEG2RAD;
  const double u = rate * time;
  const kelCore::Vec3 inertial(radius * std::cos(u), radius * std::sin(u) * std::cos(inclination),
                               radius * std::sin(u) * std::sin(inclination));
  const kelCore::Vec3 inertialVelocity(-radius * rate * std::sin(u), radius * rate * std::cos(u) * std::cos(inclination),
                                       radius * rate * std::cos(u) * std::sin(inclination));
  const double turn = kelCore::EARTH_ROTATION_RATE * time;
  const auto toEarth = [turn](const kelCore::Vec3& v) {
    return kelCore::Vec3(std::cos(turn) * v[0] + std::sin(turn) * v[1], -std::sin(turn) * v[0] + std::cos(turn) * v[1], v[2]);
  };
  const kelCore::Vec3 position = toEarth(inertial);
  const kelCore::Vec3 velocity =
    toEarth(inertialVelocity) - kelCore::v3Cross(kelCore::Vec3(0.0, 0.0, kelCore::EARTH_ROTATION_RATE), position);
  PlatformUpdate update;
  update.set_time(time);
  update.set_x(position[0]);
  update.set_y(position[1]);
  update.set_z(position[2]);
  update.set_vx(static_cast<float>(velocity[0]));
  update.set_vy(static_cast<float>(velocity[1]));
  update.set_vz(static_cast<float>(velocity[2]));
  return update;
}

// Points 60 s (460 km) apart: the surface path is 400 m off as the earth turns beneath the orbit, the
// straight line 3.7 km; the cubic over the velocities stays within a metre, with the track's velocity.
TEST(LinearInterpolatorTest, AgreeingVelocitiesAreFollowedByTheCubic)
{
  LinearInterpolator interpolator;
  double largestError = 0.0;
  double largestSpeedError = 0.0;
  for (double start = 0.0; start < 1200.0; start += 60.0)
  {
    const PlatformUpdate prev = orbitAt(start);
    const PlatformUpdate next = orbitAt(start + 60.0);
    for (double t = start + 1.0; t < start + 60.0; t += 1.0)
    {
      PlatformUpdate result;
      ASSERT_TRUE(interpolator.interpolate(t, prev, next, &result));
      const PlatformUpdate truth = orbitAt(t);
      largestError = std::max(largestError, kelCore::v3Length(positionOf(result) - positionOf(truth)));
      largestSpeedError = std::max(largestSpeedError, kelCore::v3Length(kelCore::Vec3(result.vx() - truth.vx(),
        result.vy() - truth.vy(), result.vz() - truth.vz())));
    }
  }
  EXPECT_LT(largestError, 1.0);
  EXPECT_LT(largestSpeedError, 0.1);
}

// A platform that speeds up or slows down along a straight line at a constant rate follows the cubic
// over its velocities, which is then its path exactly: at every second it lies within a centimetre of
// a + u (v0 t + (v1 - v0) t^2 / (2 dt)) and moves at v0 + (v1 - v0) t / dt. A velocity of 0 at one end
// goes along the line as much as against it, and the cubic takes it.
TEST(LinearInterpolatorTest, AccelerationAlongALineIsFollowedExactly)
{
  const struct
  {
    const char* name;
    double fromSpeed;  ///< m/s
    double toSpeed;    ///< m/s
    double span;       ///< s
    double climb;      ///< degrees above the local level
  } cases[] = {
    { "a take-off roll from rest", 0.0, 80.0, 30.0, 0.0 },
    { "a launch", 10.0, 290.0, 10.0, 60.0 },
    { "a ship stopping", 10.0, 0.0, 60.0, 0.0 },
    { "an aircraft speeding up", 100.0, 130.0, 10.0, 2.0 },
  };
  LinearInterpolator interpolator;
  const PlatformUpdate start = levelAt(0.0, 43.6, 1.37, 90.0);
  const double longitude = 1.37 * kelCore::DEG2RAD;
  const double latitude = 43.6 * kelCore::DEG2RAD;
  const kelCore::Vec3 east(-std::sin(longitude), std::cos(longitude), 0.0);
  const kelCore::Vec3 up(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                         std::sin(latitude));
  for (const auto& c : cases)
  {
    const double climb = c.climb * kelCore::DEG2RAD;
    const kelCore::Vec3 direction = east * std::cos(climb) + up * std::sin(climb);
    const double acceleration = (c.toSpeed - c.fromSpeed) / c.span;
    const auto positionAt = [&](double t) {
      return positionOf(start) + direction * (c.fromSpeed * t + 0.5 * acceleration * t * t);
    };
    const auto velocityAt = [&](double t) { return direction * (c.fromSpeed + acceleration * t); };
    const auto updateAt = [&](double t) {
      PlatformUpdate update = start;
      update.set_time(t);
      update.set_x(positionAt(t)[0]);
      update.set_y(positionAt(t)[1]);
      update.set_z(positionAt(t)[2]);
      update.set_vx(static_cast<float>(velocityAt(t)[0]));
      update.set_vy(static_cast<float>(velocityAt(t)[1]));
      update.set_vz(static_cast<float>(velocityAt(t)[2]));
      return update;
    };
    const PlatformUpdate prev = updateAt(0.0);
    const PlatformUpdate next = updateAt(c.span);
    double largestError = 0.0;
    double largestSpeedError = 0.0;
    for (double t = 1.0; t < c.span; t += 1.0)
    {
      PlatformUpdate result;
      ASSERT_TRUE(interpolator.interpolate(t, prev, next, &result)) << c.name;
      largestError = std::max(largestError, kelCore::v3Length(positionOf(result) - positionAt(t)));
      largestSpeedError = std::max(largestSpeedError,
        kelCore::v3Length(kelCore::Vec3(result.vx(), result.vy(), result.vz()) - velocityAt(t)));
    }
    EXPECT_LT(largestError, 0.01) << c.name;
    EXPECT_LT(largestSpeedError, 0.001) << c.name;
  }
}

/// A motion in the local level frame (east, north, up) of its start: position and velocity at a time.
struct Motion
{
  std::function<kelCore::Vec3(double)> position;
  std::function<kelCore::Vec3(double)> velocity;
};

/// A steady turn: the heading turns from east towards north by `turn` degrees at a constant rate over
/// `span` seconds while the speed along the level goes linearly from `fromSpeed` to `toSpeed`, climbing at
/// `climb` m/s. Its path in closed form: the integral of (v0 + a t) e^(i w t) over the level.
Motion steadyTurn(double fromSpeed, double toSpeed, double turn, double span, double climb)
{
  const double rate = turn * kelCore::DEG2RAD / span;
  const double acceleration = (toSpeed - fromSpeed) / span;
  const auto level = [=](double t) {
    if (rate == 0.0)
      return std::complex<double>(fromSpeed * t + 0.5 * acceleration * t * t, 0.0);
    const std::complex<double> iw(0.0, rate);
    const std::complex<double> e = std::exp(iw * t);
    return fromSpeed * (e - 1.0) / iw + acceleration * (t * e / iw - (e - 1.0) / (iw * iw));
  };
  return {
    [=](double t) { return kelCore::Vec3(level(t).real(), level(t).imag(), climb * t); },
    [=](double t) {
      const std::complex<double> v = (fromSpeed + acceleration * t) * std::exp(std::complex<double>(0.0, rate * t));
      return kelCore::Vec3(v.real(), v.imag(), climb);
    },
  };
}

/// A constant acceleration from a velocity.
Motion constantAcceleration(const kelCore::Vec3& fromVelocity, const kelCore::Vec3& acceleration)
{
  return {
    [=](double t) { return fromVelocity * t + acceleration * (0.5 * t * t); },
    [=](double t) { return fromVelocity + acceleration * t; },
  };
}

// Platforms that turn while they speed up or slow down, climb or descend, and that start from or come to
// a rest whose velocity a receiver reports with a few cm/s of noise, follow the cubic over their
// velocities (the surface path's linear timing is 28 to 358 m off). A steady turn lies off the cubic by the
// cubic's own error, dt^4 |d4x/dt4| / 384 at most: 4.5 m for the sharpest, 0.2 m or less for the others.
// A platform at rest stays at rest, whatever noise its velocities carry, and between two points apart by a
// receiver's noise it stays on the line between them, where the cubic over velocities of 0.05, 0.11 or 0.2 m/s
// either way along them swings 7.5, 16.5 or 30 m off it over 600 s, and over 0.3 m/s one way and the other at
// one place 45 m (270 m over an hour, also where the points lie 2 m apart across those velocities), and over
// 0.3 m/s ahead of the rate and 0.1 m/s astern between points 20 m apart 45 m on one side, more than the chord; a slow boat turning at 0.5 m/s over as long a span, whose points lie far enough apart to show
// it, follows the cubic. A boat reversing through a stop at 0.5 m/s over 20 s is followed exactly, as is a ship reversing through a stop at a constant acceleration is followed exactly (the surface path is 10
// to 75 m off), and so are slow reversals at one place over long spans, whose velocities lie above a rest's noise
// however long the span (3 m/s over an hour, 1.2 m/s over 1200 s and 0.39 m/s over 300 s, drawn standing still
// 2.7 km, 360 m and 29 m from their path), also where a file's rounding parts their points by a millimetre across
// the reversal or a position written to a sixth decimal of a degree brings the drifter back 11 cm off its start
// (the cubic then bends off the line to that by 0.011 m at most), and where the tide drifts 0.01 m/s across and
// the drifter 0.05 m/s (117 m from its path at rest), and a turn at a constant speed up to the half turn by the cubic's own error (the surface path
// is 85 to 95 m off a turn of 150 or 180 degrees at 5 m/s over 60 s).
TEST(LinearInterpolatorTest, SmoothMotionsStayOnTheirTrack)
{
  const kelCore::Vec3 still(0.0, 0.0, 0.0);
  const struct
  {
    const char* name;
    Motion motion;
    double span;                ///< s
    kelCore::Vec3 fromNoise;    ///< added to the true velocity at the start, m/s east, north, up
    kelCore::Vec3 toNoise;      ///< at the end
    double tolerance;           ///< m
    /// Added to the reported position at the end, m: the true position moves along the line to it.
    kelCore::Vec3 toDrift = kelCore::Vec3(0.0, 0.0, 0.0);
  } cases[] = {
    { "a 5 degree turn speeding up from 200 to 250 m/s", steadyTurn(200.0, 250.0, 5.0, 10.0, 0.0), 10.0, still, still, 0.1 },
    { "a 30 degree turn slowing from 250 to 150 m/s", steadyTurn(250.0, 150.0, 30.0, 20.0, 0.0), 20.0, still, still, 5.0 },
    { "a 30 degree turn slowing from 250 to 150 m/s at a constant acceleration",
      constantAcceleration(kelCore::Vec3(250.0, 0.0, 0.0),
                           kelCore::Vec3(150.0 * std::cos(30.0 * kelCore::DEG2RAD) - 250.0, 150.0 * std::sin(30.0 * kelCore::DEG2RAD), 0.0) / 20.0),
      20.0, still, still, 0.01 },
    { "an acceleration across the velocity", constantAcceleration(kelCore::Vec3(100.0, 0.0, 0.0), kelCore::Vec3(0.0, 5.0, 0.0)),
      10.0, still, still, 0.01 },
    { "a climb-out turn", steadyTurn(70.0, 90.0, 20.0, 20.0, 10.0), 20.0, still, still, 1.0 },
    { "an approach turning and slowing", steadyTurn(80.0, 65.0, -15.0, 20.0, -4.0), 20.0, still, still, 1.0 },
    { "a ship speeding up in a turn", steadyTurn(5.0, 8.0, 20.0, 60.0, 0.0), 60.0, still, still, 1.0 },
    { "a take-off from a rest reported as -0.05 m/s", steadyTurn(0.0, 80.0, 0.0, 30.0, 0.0), 30.0,
      kelCore::Vec3(-0.05, 0.0, 0.0), still, 1.0 },
    { "a take-off from a rest reported as -1e-6 m/s", steadyTurn(0.0, 80.0, 0.0, 30.0, 0.0), 30.0,
      kelCore::Vec3(-1e-6, 0.0, 0.0), still, 0.01 },
    { "a ship stopping to a rest reported as -0.05 m/s", steadyTurn(10.0, 0.0, 0.0, 60.0, 0.0), 60.0, still,
      kelCore::Vec3(-0.05, 0.0, 0.0), 1.0 },
    { "a rest with noise", steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.03, -0.04, 0.01),
      kelCore::Vec3(-0.02, 0.05, -0.03), 1.0 },
    { "a rest reported 2 m apart, with velocities of 0.05 m/s either way along the two points",
      steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.05, 0.0, 0.0), kelCore::Vec3(-0.05, 0.0, 0.0), 0.01,
      kelCore::Vec3(2.0, 0.0, 0.0) },
    { "a rest reported 2 m apart, with velocities of 0.11 m/s either way along the two points",
      steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.11, 0.0, 0.0), kelCore::Vec3(-0.11, 0.0, 0.0), 0.01,
      kelCore::Vec3(2.0, 0.0, 0.0) },
    { "a rest reported 2 m apart, with velocities of 0.2 m/s either way along the two points",
      steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.0, 0.2, 0.0), kelCore::Vec3(0.0, -0.2, 0.0), 0.01,
      kelCore::Vec3(0.0, 2.0, 0.0) },
    { "a rest reported twice at one place, with velocities of 0.3 m/s one way and the other",
      steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.3, 0.0, 0.0), kelCore::Vec3(-0.3, 0.0, 0.0), 0.01 },
    { "a rest reported 20 m apart, with velocities of 0.3 m/s ahead and 0.1 m/s astern of the rate between them",
      steadyTurn(0.0, 0.0, 0.0, 600.0, 0.0), 600.0, kelCore::Vec3(0.3 + 20.0 / 600.0, 0.0, 0.0),
      kelCore::Vec3(-0.1 + 20.0 / 600.0, 0.0, 0.0), 0.01, kelCore::Vec3(20.0, 0.0, 0.0) },
    { "a boat turning 90 degrees at 0.5 m/s over 600 s", steadyTurn(0.5, 0.5, 90.0, 600.0, 0.0), 600.0, still, still,
      4.0 },
    { "a boat reversing through a stop, from 0.5 m/s ahead to 0.5 m/s astern over 20 s",
      constantAcceleration(kelCore::Vec3(0.5, 0.0, 0.0), kelCore::Vec3(-1.0 / 20.0, 0.0, 0.0)), 20.0, still, still, 0.01 },
    { "a ship reversing through a stop, from 5 m/s ahead to 5 m/s astern over 60 s",
      constantAcceleration(kelCore::Vec3(5.0, 0.0, 0.0), kelCore::Vec3(-10.0 / 60.0, 0.0, 0.0)), 60.0, still, still, 0.01 },
    { "a tidal current reversing at one place, from 3 m/s one way to 3 m/s the other over an hour",
      constantAcceleration(kelCore::Vec3(3.0, 0.0, 0.0), kelCore::Vec3(-6.0 / 3600.0, 0.0, 0.0)), 3600.0, still, still,
      0.01 },
    { "a drifter reversing at one place, from 1.2 m/s one way to 1.2 m/s the other over 1200 s",
      constantAcceleration(kelCore::Vec3(0.0, 1.2, 0.0), kelCore::Vec3(0.0, -2.4 / 1200.0, 0.0)), 1200.0, still, still,
      0.01 },
    { "a drifter reversing from 1.2 m/s north to 1.2 m/s south over 1200 s, back 11 cm east of its start",
      constantAcceleration(kelCore::Vec3(0.0, 1.2, 0.0), kelCore::Vec3(0.0, -2.4 / 1200.0, 0.0)), 1200.0, still, still,
      0.02, kelCore::Vec3(0.11, 0.0, 0.0) },
    { "a drifter reversing from 0.78 m/s north to 0.78 m/s south over 600 s, drifting 0.05 m/s east",
      constantAcceleration(kelCore::Vec3(0.05, 0.78, 0.0), kelCore::Vec3(0.0, -1.56 / 600.0, 0.0)), 600.0, still, still,
      0.01 },
    { "a tidal current reversing from 3 m/s east to 3 m/s west over an hour, drifting 0.01 m/s north",
      constantAcceleration(kelCore::Vec3(3.0, 0.01, 0.0), kelCore::Vec3(-6.0 / 3600.0, 0.0, 0.0)), 3600.0, still, still,
      0.01 },
    { "a rest reported twice at one place an hour apart, with velocities of 0.3 m/s one way and the other",
      steadyTurn(0.0, 0.0, 0.0, 3600.0, 0.0), 3600.0, kelCore::Vec3(0.3, 0.0, 0.0), kelCore::Vec3(-0.3, 0.0, 0.0),
      0.01 },
    { "a rest reported 2 m apart an hour later, with velocities of 0.3 m/s either way across the two points",
      steadyTurn(0.0, 0.0, 0.0, 3600.0, 0.0), 3600.0, kelCore::Vec3(0.0, 0.3, 0.0), kelCore::Vec3(0.0, -0.3, 0.0),
      0.01, kelCore::Vec3(2.0, 0.0, 0.0) },
    { "the middle of a slow reversal at one place, from 0.39 m/s one way to 0.39 m/s the other over 300 s",
      constantAcceleration(kelCore::Vec3(0.39, 0.0, 0.0), kelCore::Vec3(-0.78 / 300.0, 0.0, 0.0)), 300.0, still, still,
      0.01 },
    { "the middle of a slow reversal at one place, its points rounded 1 mm apart across it",
      constantAcceleration(kelCore::Vec3(0.39, 0.0, 0.0), kelCore::Vec3(-0.78 / 300.0, 0.0, 0.0)), 300.0, still, still,
      0.01, kelCore::Vec3(0.0, 0.001, 0.0) },
    { "a car reversing through a stop, from 5 m/s ahead to 5 m/s astern over 8 s",
      constantAcceleration(kelCore::Vec3(0.0, 5.0, 0.0), kelCore::Vec3(0.0, -10.0 / 8.0, 0.0)), 8.0, still, still, 0.01 },
    { "a ship backing, from 5 m/s ahead to 3 m/s astern over 60 s",
      constantAcceleration(kelCore::Vec3(5.0, 0.0, 0.0), kelCore::Vec3(-8.0 / 60.0, 0.0, 0.0)), 60.0, still, still, 0.01 },
    { "a 150 degree turn at 5 m/s", steadyTurn(5.0, 5.0, 150.0, 60.0, 0.0), 60.0, still, still, 13.0 },
    { "a half turn at 5 m/s", steadyTurn(5.0, 5.0, 180.0, 60.0, 0.0), 60.0, still, still, 21.0 },
  };
  LinearInterpolator interpolator;
  const PlatformUpdate start = levelAt(0.0, 43.6, 1.37, 90.0);
  const double longitude = 1.37 * kelCore::DEG2RAD;
  const double latitude = 43.6 * kelCore::DEG2RAD;
  const kelCore::Vec3 east(-std::sin(longitude), std::cos(longitude), 0.0);
  const kelCore::Vec3 north(-std::sin(latitude) * std::cos(longitude), -std::sin(latitude) * std::sin(longitude),
                            std::cos(latitude));
  const kelCore::Vec3 up(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                         std::sin(latitude));
  const auto earthFixed = [&](const kelCore::Vec3& local) { return east * local[0] + north * local[1] + up * local[2]; };
  for (const auto& c : cases)
  {
    const auto updateAt = [&](double t, const kelCore::Vec3& noise) {
      const kelCore::Vec3 position = positionOf(start) + earthFixed(c.motion.position(t));
      const kelCore::Vec3 velocity = earthFixed(c.motion.velocity(t) + noise);
      PlatformUpdate update = start;
      update.set_time(t);
      update.set_x(position[0]);
      update.set_y(position[1]);
      update.set_z(position[2]);
      update.set_vx(static_cast<float>(velocity[0]));
      update.set_vy(static_cast<float>(velocity[1]));
      update.set_vz(static_cast<float>(velocity[2]));
      return update;
    };
    const PlatformUpdate prev = updateAt(0.0, c.fromNoise);
    PlatformUpdate next = updateAt(c.span, c.toNoise);
    const kelCore::Vec3 drifted = positionOf(next) + earthFixed(c.toDrift);
    next.set_x(drifted[0]);
    next.set_y(drifted[1]);
    next.set_z(drifted[2]);
    double largestError = 0.0;
    for (double t = 1.0; t < c.span; t += 1.0)
    {
      PlatformUpdate result;
      ASSERT_TRUE(interpolator.interpolate(t, prev, next, &result)) << c.name;
      const kelCore::Vec3 truth = earthFixed(c.motion.position(t) + c.toDrift * (t / c.span));
      largestError = std::max(kelCore::v3Length(positionOf(result) - positionOf(start) - truth), largestError);
    }
    EXPECT_LT(largestError, c.tolerance) << c.name;
  }
}

// A slice keeps what the interpolator works out for its current pair only while the pair's records
// stay as they are: a record changed in place is read again.
TEST(LinearInterpolatorTest, ASliceInterpolatesAChangedRecordAfresh)
{
  kelData::MemoryDataSlice<PlatformUpdate> slice;
  slice.insert(new PlatformUpdate(shipAt(0.0, 0.0, nullptr)));
  slice.insert(new PlatformUpdate(shipAt(100.0, 1.0, nullptr)));
  LinearInterpolator interpolator;
  slice.update(50.0, &interpolator);
  kelCore::Vec3 lla;
  ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(positionOf(*slice.current()), lla));
  EXPECT_NEAR(0.5, lla[1] * kelCore::RAD2DEG, 1e-9);

  /// Moves the later ship to 3 degrees of longitude.
  struct MoveLater : kelData::VisitableDataSlice<PlatformUpdate>::Modifier
  {
    int modify(google::protobuf::Message& message) override
    {
      auto& update = static_cast<PlatformUpdate&>(message);
      if (update.time() == 100.0)
        update = shipAt(100.0, 3.0, nullptr);
      return 0;
    }
  } moveLater;
  slice.modify(&moveLater);
  slice.update(25.0, &interpolator);
  ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(positionOf(*slice.current()), lla));
  EXPECT_NEAR(0.75, lla[1] * kelCore::RAD2DEG, 1e-9);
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

TEST(LinearInterpolatorTest, ABeamHalfATurnRoundGoesTheSameWayHoweverManyTurnsItsAzimuthCarries)
{
  // Azimuths of 132 and 312 (672) degrees at 660 s and 1680 s, as the reader takes them in, and elevations of -79
  // and 101 (461) degrees: at 870 s the way that does not cross 0, 132 + 180 * 210 / 1020 degrees, and the way of
  // increasing angle, -79 + 180 * 210 / 1020 degrees, however either is written.
  const double fraction = 210.0 / 1020.0;
  for (const double lastAzimuth : {312.0, 672.0})
    for (const double lastElevation : {101.0, 461.0})
    {
      kelData::BeamUpdate prev;
      prev.set_time(660.0);
      prev.set_azimuth(kelCore::angFix(132.0 * kelCore::DEG2RAD, kelCore::EXTENTS_ZERO_TO_TWO_PI));
      prev.set_elevation(kelCore::angFix(-79.0 * kelCore::DEG2RAD, kelCore::EXTENTS_MINUS_PI_TO_PI));
      kelData::BeamUpdate next;
      next.set_time(1680.0);
      next.set_azimuth(kelCore::angFix(lastAzimuth * kelCore::DEG2RAD, kelCore::EXTENTS_ZERO_TO_TWO_PI));
      next.set_elevation(kelCore::angFix(lastElevation * kelCore::DEG2RAD, kelCore::EXTENTS_MINUS_PI_TO_PI));
      kelData::BeamUpdate result;
      ASSERT_TRUE(LinearInterpolator().interpolate(870.0, prev, next, &result));
      EXPECT_NEAR(132.0 + 180.0 * fraction, result.azimuth() * kelCore::RAD2DEG, 1e-9) << lastAzimuth;
      EXPECT_NEAR(-79.0 + 180.0 * fraction, result.elevation() * kelCore::RAD2DEG, 1e-9) << lastElevation;
    }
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
  // Two platform updates at one time, at two places, have no leg between them: also where the host worked out
  // their velocities and orientations, the result has those of the update before.
  PlatformUpdate from = levelAt(3.0, 43.05416, 5.92066, 350.0);
  PlatformUpdate to = levelAt(3.0, 43.05000, 5.92000, 20.0);
  from.set_vx(1.0f);
  to.set_vx(4.0f);
  for (PlatformUpdate* update : {&from, &to})
  {
    update->set_vy(2.0f);
    update->set_vz(3.0f);
    update->set_velocitycalculated(true);
    update->set_orientationcalculated(true);
  }
  PlatformUpdate platform;
  ASSERT_TRUE(interpolator.interpolate(3.0, from, to, &platform));
  EXPECT_FLOAT_EQ(1.0f, platform.vx());
  EXPECT_FLOAT_EQ(from.psi(), platform.psi());
  EXPECT_FLOAT_EQ(from.theta(), platform.theta());
}

}
