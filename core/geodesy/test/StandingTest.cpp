// How a platform comes to a fix: it stands within a hundredth of a millimetre of the fix before in every axis, rests
// elsewhere where the fix gives a velocity of zero of its own, and moves otherwise, a velocity of zero worked out from
// the positions saying nothing.

#include <gtest/gtest.h>
#include "core/geodesy/Standing.h"

using kelCore::Arrival;
using kelCore::Standing;
using kelCore::Vec3;

TEST(StandingTest, APlatformStandsWithinTheStillDistanceAndRestsElsewhereByAGivenVelocityOfZero)
{
  const Vec3 from(6378137.0, 0.0, 0.0);
  const Vec3 still(0.0, 0.0, 0.0);
  const Vec3 moving(0.0, 5.0, 0.0);
  const struct
  {
    const char* what;
    Vec3 to;
    bool velocityGiven;
    Vec3 velocity;
    Arrival arrival;
  } cases[] = {
    {"the same place", from, false, moving, Arrival::STANDS},
    {"just within the still distance in every axis", Vec3(6378137.0 + 9e-6, -9e-6, 9e-6), false, moving,
     Arrival::STANDS},
    {"the still distance in one axis", Vec3(6378137.0, 0.0, 1e-5), false, still, Arrival::MOVES},
    {"a wander under a metre with a given velocity of zero", Vec3(6378137.0, 0.6, -0.4), true, still, Arrival::RESTS},
    {"a wander under a metre with a worked-out velocity of zero", Vec3(6378137.0, 0.6, -0.4), false, still,
     Arrival::MOVES},
    {"a given velocity that is not zero", Vec3(6378137.0, 0.6, -0.4), true, Vec3(0.0, 0.0, 1e-9), Arrival::MOVES},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(test.arrival, Standing::arrival(from, test.to, test.velocityGiven, test.velocity));
    EXPECT_EQ(test.arrival == Arrival::STANDS, Standing::stands(test.to, from)) << "either way";
  }
}
