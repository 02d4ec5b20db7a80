// The bounds of the rule that takes a reversal through a stop for one, on each bound and just beyond it: slow
// velocities whose swing is the chord's length, which are not yet a rest's noise; the displacement of the position
// resolution, a swing of exactly the chord's length, and a mean of the velocities that misses the rate by exactly a
// receiver's noise. On each bound the velocities reverse along their change and agree; beyond it they are a rest's
// noise, or their change lies across the displacement, far more than the rule lets a turn, and they do not.

#include <gtest/gtest.h>
#include "core/geodesy/SmoothMotion.h"

using kelCore::SmoothMotion;
using kelCore::Vec3;

TEST(SmoothMotionTest, AReversalIsTakenForOneOnEachOfItsBoundsAndNotBeyond)
{
  const struct
  {
    const char* what;
    Vec3 toPosition;  ///< from the earth's centre, where the motion starts
    Vec3 fromVelocity;
    Vec3 toVelocity;
    double span;
    bool agree;
  } cases[] = {
    // Velocities of a rest's noise, 0.21 m/s and under, departing from the rate by 0.2 m/s over 4 s, a swing of
    // 0.2 m, across a chord of 0.2 m: a rest's noise only where the swing is longer.
    {"slow velocities whose swing is exactly the chord's length", Vec3(0.2, 0.0, 0.0), Vec3(0.05, 0.2, 0.0),
     Vec3(0.05, -0.2, 0.0), 4.0, true},
    {"slow velocities whose swing is longer than the chord", Vec3(0.2, 0.0, 0.0), Vec3(0.05, 0.21, 0.0),
     Vec3(0.05, -0.21, 0.0), 4.0, false},
    // The mean misses the rate by 0.25 m/s, more than the noise: only the displacement's size decides.
    {"a displacement of exactly the position resolution", Vec3(0.01, 0.0, 0.0), Vec3(0.0, 2.0, 0.0),
     Vec3(0.0, -1.5, 0.0), 1.0, true},
    {"a displacement beyond the position resolution", Vec3(0.02, 0.0, 0.0), Vec3(0.0, 2.0, 0.0),
     Vec3(0.0, -1.5, 0.0), 1.0, false},
    // Both velocities depart from the rate by 4 m/s over 4 s, a swing of 4 m, across a chord of 4 m.
    {"a swing of exactly the chord's length", Vec3(4.0, 0.0, 0.0), Vec3(1.0, 4.0, 0.0), Vec3(1.0, -4.0, 0.0), 4.0,
     true},
    {"a swing short of the chord's length", Vec3(4.0, 0.0, 0.0), Vec3(1.0, 3.9, 0.0), Vec3(1.0, -3.9, 0.0), 4.0,
     false},
    // A drift of 0.5 m/s up across a reversal along the north; the mean misses it by 0.1 m/s east.
    {"a mean of exactly a receiver's noise off the rate", Vec3(0.0, 0.0, 2.0), Vec3(0.2, 4.0, 0.5),
     Vec3(0.0, -4.0, 0.5), 4.0, true},
    {"a mean beyond a receiver's noise off the rate", Vec3(0.0, 0.0, 2.0), Vec3(0.25, 4.0, 0.5),
     Vec3(0.0, -4.0, 0.5), 4.0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.agree, SmoothMotion::velocitiesAgree(Vec3(0.0, 0.0, 0.0), c.fromVelocity, c.toPosition, c.toVelocity,
                                                     c.span))
      << c.what;
}
