// Orbits converted at the converter's default step, interpolated between their points by the data
// store's interpolator and set against the orbit model's own propagation at every second between them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/VectorMath.h"
#include "kelData/LinearInterpolator.h"
#include "plugins/filereader/orbit/PropagatorAIAA.h"
#include "testing/ElementSets.h"

namespace
{

constexpr double STEP_SECONDS = 60.0;
/// Seconds played: one revolution and more of either orbit.
constexpr int SPAN_SECONDS = 6000;

/// The propagated state `time` seconds after the epoch as a platform update: earth-fixed position,
/// orientation and velocity, as the scenario reader stores a converted point.
kelData::PlatformUpdate stateAt(const Propagator& propagator, double time)
{
  double position[3];
  double orientation[3];
  double velocity[3];
  EXPECT_EQ(0, propagator.propagate(time, position, orientation, velocity)) << time;
  const kelCore::Coordinate lla(kelCore::COORD_SYS_LLA, kelCore::Vec3(position[0], position[1], position[2]),
    kelCore::Vec3(orientation[0], orientation[1], orientation[2]), kelCore::Vec3(velocity[0], velocity[1], velocity[2]));
  kelCore::Coordinate ecef;
  EXPECT_EQ(0, kelCore::CoordinateConverter::convertGeodeticToEcef(lla, ecef));
  kelData::PlatformUpdate update;
  update.set_time(time);
  update.set_x(ecef.position()[0]);
  update.set_y(ecef.position()[1]);
  update.set_z(ecef.position()[2]);
  update.set_psi(static_cast<float>(ecef.orientation()[0]));
  update.set_theta(static_cast<float>(ecef.orientation()[1]));
  update.set_phi(static_cast<float>(ecef.orientation()[2]));
  update.set_vx(static_cast<float>(ecef.velocity()[0]));
  update.set_vy(static_cast<float>(ecef.velocity()[1]));
  update.set_vz(static_cast<float>(ecef.velocity()[2]));
  return update;
}

kelCore::Vec3 positionOf(const kelData::PlatformUpdate& update)
{
  return kelCore::Vec3(update.x(), update.y(), update.z());
}

kelCore::Vec3 velocityOf(const kelData::PlatformUpdate& update)
{
  return kelCore::Vec3(update.vx(), update.vy(), update.vz());
}

struct OrbitCase
{
  const char* name;
  const std::string& line1;
  const std::string& line2;
};

TEST(InterpolatedOrbitTest, ConvertedOrbitsStayWithinFiveMetresOfThePropagationBetweenTheirPoints)
{
  const OrbitCase cases[] = {
    { "ISS", orbitTest::ISS_1, orbitTest::ISS_2 },
    { "SUN-SYNCHRONOUS", orbitTest::SUN_SYNCHRONOUS_1, orbitTest::SUN_SYNCHRONOUS_2 },
  };
  for (const OrbitCase& orbit : cases)
  {
    const PropagatorAIAA propagator(orbit.name, orbit.line1, orbit.line2);
    std::vector<kelData::PlatformUpdate> truth;
    for (int t = 0; t <= SPAN_SECONDS; ++t)
      truth.push_back(stateAt(propagator, t));
    // The stored velocity is the track's: it matches the central difference of the positions.
    const kelCore::Vec3 difference = (positionOf(truth[1001]) - positionOf(truth[999])) * 0.5;
    ASSERT_NEAR(0.0, kelCore::v3Length(difference - velocityOf(truth[1000])), 0.05) << orbit.name;

    kelData::LinearInterpolator interpolator;
    double largestError = 0.0;
    double largestSpeedError = 0.0;
    for (int start = 0; start + STEP_SECONDS <= SPAN_SECONDS; start += static_cast<int>(STEP_SECONDS))
    {
      const kelData::PlatformUpdate& prev = truth[start];
      const kelData::PlatformUpdate& next = truth[start + static_cast<int>(STEP_SECONDS)];
      for (int t = start + 1; t < start + STEP_SECONDS; ++t)
      {
        kelData::PlatformUpdate result;
        ASSERT_TRUE(interpolator.interpolate(t, prev, next, &result));
        largestError = std::max(largestError, kelCore::v3Length(positionOf(result) - positionOf(truth[t])));
        largestSpeedError = std::max(largestSpeedError, kelCore::v3Length(velocityOf(result) - velocityOf(truth[t])));
      }
    }
    EXPECT_LT(largestError, 5.0) << orbit.name;
    EXPECT_LT(largestSpeedError, 0.5) << orbit.name;
  }
}

}
