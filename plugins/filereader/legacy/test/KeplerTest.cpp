/*
 * Checks the two-body propagation of Kepler against laws that hold for any orbit (constant energy
 * and angular momentum, reversibility) and against cases with a known answer, such as the circular
 * orbit and the apogee. A test sets an epoch state, mostly through setInertialState, calls TwoBody
 * with a time and a mode, and then reads the state or the geodetic values from the object. Mode 1
 * propagates to the given time; modes 2 to 4 look for events on the orbit. Inputs are in feet and
 * feet per second, whereas the velocity accessors give metres per second.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/time/Angle.h"
#include "plugins/filereader/legacy/FrameMath.h"
#include "plugins/filereader/legacy/Kepler.h"
#include "testing/StreamCapture.h"

namespace
{

// Has to agree with the constant that Kepler propagates with, or the energy and circular-orbit
// checks would drift beyond their tolerances.
constexpr double MU = 1.40764438125e16;
// In feet, about 1.57 million above the equatorial radius of 20925646.3 used further down.
constexpr double RADIUS = 22500000.0;

// Quantities per unit of mass that two-body motion leaves unchanged. The sign of the energy gives
// the kind of orbit: negative for an ellipse, zero for a parabola, positive for a hyperbola.
struct Invariants
{
  double energy;
  double momentum[3];
};

Invariants invariantsOf(const double* state)
{
  const double r = std::sqrt(state[0] * state[0] + state[1] * state[1] + state[2] * state[2]);
  const double v2 = state[3] * state[3] + state[4] * state[4] + state[5] * state[5];
  // The momentum is the cross product of position and velocity, component by component.
  return {v2 / 2.0 - MU / r,
    {state[1] * state[5] - state[2] * state[4], state[2] * state[3] - state[0] * state[5],
      state[0] * state[4] - state[1] * state[3]}};
}

/// A Kepler object with the given inertial state at the epoch.
void setInertialState(Kepler& kepler, double epoch, const double* inertial)
{
  // SetStateVec takes an earth-fixed state, so the inertial one is first turned by the earth's
  // rotation at the epoch. The 22.5 is the latitude in degrees for which the event radius is
  // worked out.
  double ecf[6];
  UTILS::eci2ecf(epoch, inertial, ecf);
  kepler.SetStateVec(epoch, ecf, 22.5);
}

/// Inertial states at RADIUS of the three kinds of orbit.
struct Orbit
{
  const char* name;
  double state[6];
};

const double CIRCULAR_SPEED = std::sqrt(MU / RADIUS);
const double ESCAPE_SPEED = std::sqrt(2.0 * MU / RADIUS);
const Orbit ORBITS[] = {
  {"ellipse", {RADIUS, 0.0, 0.0, 0.0, 0.9 * CIRCULAR_SPEED, 0.5 * CIRCULAR_SPEED}},
  {"parabola", {RADIUS, 0.0, 0.0, 0.6 * ESCAPE_SPEED, 0.8 * ESCAPE_SPEED, 0.0}},
  {"hyperbola", {RADIUS, 0.0, 0.0, 0.45 * ESCAPE_SPEED, 1.35 * ESCAPE_SPEED, 0.3 * ESCAPE_SPEED}},
};

TEST(KeplerTest, PropagatedToItsEpochGivesTheEpochState)
{
  for (const Orbit& orbit : ORBITS)
  {
    Kepler kepler;
    setInertialState(kepler, 50.0, orbit.state);
    ASSERT_TRUE(kepler.TwoBody(50.0, 1)) << orbit.name;
    double expected[6];
    double ecf[6];
    // The expected state takes the same way through the earth-fixed frame as the one given to
    // Kepler. It thus carries the same rounding, which is what allows an exact comparison.
    UTILS::eci2ecf(50.0, orbit.state, ecf);
    UTILS::ecf2eci(50.0, ecf, expected);
    // The parabola's universal variable comes out of the cubic as a few 1e-16 rather than 0.
    const bool parabola = std::string(orbit.name) == "parabola";
    for (int i = 0; i < 6; ++i)
      if (parabola)
        EXPECT_NEAR(expected[i], kepler.inertialState()[i], 1e-7) << orbit.name << " component " << i;
      else
        EXPECT_EQ(expected[i], kepler.inertialState()[i]) << orbit.name << " component " << i;
    EXPECT_EQ(50.0, kepler.stateTime());
  }
}

TEST(KeplerTest, PropagationKeepsEnergyAndAngularMomentum)
{
  for (const Orbit& orbit : ORBITS)
  {
    const Invariants epoch = invariantsOf(orbit.state);
    const double momentum = std::sqrt(epoch.momentum[0] * epoch.momentum[0] + epoch.momentum[1] * epoch.momentum[1]
      + epoch.momentum[2] * epoch.momentum[2]);
    Kepler kepler;
    setInertialState(kepler, 0.0, orbit.state);
    // The times jump forwards and backwards on one object, so a result that leaned on the call
    // before would show up.
    for (const double time : {100.0, 1000.0, -600.0, 2000.0})
    {
      ASSERT_TRUE(kepler.TwoBody(time, 1)) << orbit.name << " " << time;
      const Invariants now = invariantsOf(kepler.inertialState());
      // The tolerance is scaled by the potential energy and not by the total, which is about 0 for
      // the parabola and would leave no room at all.
      EXPECT_NEAR(epoch.energy, now.energy, 1e-15 * MU / RADIUS) << orbit.name << " " << time;
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(epoch.momentum[i], now.momentum[i], 1e-15 * momentum) << orbit.name << " " << time;
    }
  }
}

TEST(KeplerTest, StatePropagatedAwayAndBackComesBack)
{
  for (const Orbit& orbit : ORBITS)
  {
    Kepler there;
    setInertialState(there, 0.0, orbit.state);
    ASSERT_TRUE(there.TwoBody(1000.0, 1)) << orbit.name;
    Kepler back;
    // The propagated state becomes the epoch state of a second object at time 1000, from which
    // time 0 lies in the past.
    setInertialState(back, 1000.0, there.inertialState());
    ASSERT_TRUE(back.TwoBody(0.0, 1)) << orbit.name;
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(orbit.state[i], back.inertialState()[i], 1e-5) << orbit.name << " component " << i;
      EXPECT_NEAR(orbit.state[i + 3], back.inertialState()[i + 3], 1e-8) << orbit.name << " component " << i + 3;
    }
  }
}

TEST(KeplerTest, CircularOrbitTurnsAtTheMeanMotion)
{
  const double circular[6] = {RADIUS, 0.0, 0.0, 0.0, CIRCULAR_SPEED, 0.0};
  // The mean motion is about 0.00111 rad/s, so 300 s turn the position by about a third of a
  // radian. The orbit lies in the plane z = 0 and must stay there exactly.
  const double meanMotion = std::sqrt(MU / (RADIUS * RADIUS * RADIUS));
  Kepler kepler;
  setInertialState(kepler, 0.0, circular);
  for (const double time : {300.0, 1234.5, -4000.0})
  {
    ASSERT_TRUE(kepler.TwoBody(time, 1));
    const double* state = kepler.inertialState();
    EXPECT_NEAR(RADIUS * std::cos(meanMotion * time), state[0], 1e-6) << time;
    EXPECT_NEAR(RADIUS * std::sin(meanMotion * time), state[1], 1e-6) << time;
    EXPECT_EQ(0.0, state[2]);
  }
}

TEST(KeplerTest, BallisticArcRisesAndFallsAndRunsBackwardsBeforeItsEpoch)
{
  // Launched from the ground at 35 degrees north, 5000 ft/s up and 8000 ft/s north (earth-fixed).
  const double latitude = 35.0 * kelCore::DEG2RAD;
  const double longitude = 0.6;
  // The order is altitude, longitude, latitude, with the angles in radians.
  double ground[3] = {0.0, longitude, latitude};
  double ecf[6];
  UTILS::rllxyz(1, ecf, ground);
  double m[3][3];
  UTILS::tran_g2e(latitude, longitude, m);
  // Column 0 of the matrix points north and column 2 down, hence the minus sign for 5000 ft/s
  // upwards.
  for (int i = 0; i < 3; ++i)
    ecf[i + 3] = 8000.0 * m[i][0] - 5000.0 * m[i][2];
  Kepler kepler;
  kepler.SetStateVec(0.0, ecf, 35.0);

  ASSERT_TRUE(kepler.TwoBody(0.0, 1));
  EXPECT_NEAR(0.0, kepler.altitude(), 1e-5);
  EXPECT_NEAR(latitude, kepler.latitude(), 1e-11);
  EXPECT_NEAR(longitude, kepler.longitude(), 1e-12);
  EXPECT_NEAR(5000.0 * 0.30479999, kepler.upVelocity(), 1e-6);
  EXPECT_NEAR(8000.0 * 0.30479999, kepler.northVelocity(), 1e-6);
  EXPECT_NEAR(0.0, kepler.eastVelocity(), 1e-6);
  EXPECT_NEAR(0.0, kepler.heading(), 1e-12);
  EXPECT_NEAR(std::atan2(5000.0, 8000.0), kepler.flightPathAngle(), 1e-11);
  EXPECT_EQ(0.0, kepler.roll());

  double previous = 0.0;
  bool fell = false;
  // Once the altitude has dropped it may not rise again. A flat-ground estimate puts the landing
  // near 2 * 5000 / 32 = 312 s, so the last steps lie below the ground.
  for (double time = 20.0; time <= 400.0; time += 20.0)
  {
    ASSERT_TRUE(kepler.TwoBody(time, 1));
    if (kepler.altitude() < previous)
      fell = true;
    else
      EXPECT_FALSE(fell) << "rose again at " << time;
    previous = kepler.altitude();
  }
  EXPECT_TRUE(fell);
  EXPECT_LT(previous, 0.0);

  // Before the epoch the same orbit runs backwards: 20 s earlier the object is below the ground
  // and further south.
  ASSERT_TRUE(kepler.TwoBody(-20.0, 1));
  EXPECT_LT(kepler.altitude(), 0.0);
  EXPECT_LT(kepler.latitude(), latitude);
}

TEST(KeplerTest, ApogeeEventOfAnEllipse)
{
  const Orbit& ellipse = ORBITS[0];
  Kepler kepler;
  setInertialState(kepler, 0.0, ellipse.state);
  ASSERT_TRUE(kepler.TwoBody(0.0, 4));
  const double* state = kepler.inertialState();
  const double r = std::sqrt(state[0] * state[0] + state[1] * state[1] + state[2] * state[2]);
  // At the apogee the radius is largest: the velocity is square to it.
  EXPECT_NEAR(0.0, (state[0] * state[3] + state[1] * state[4] + state[2] * state[5]) / r, 1e-6);
  // The velocity is also square to the radius at the perigee, which is where this orbit starts, so
  // this line tells the two apart. With 1.06 times the squared circular speed the apogee lies at
  // 1.06 / 0.94 times RADIUS, about 25.4 million ft.
  EXPECT_GT(r, RADIUS);
  EXPECT_GT(kepler.stateTime(), 0.0);
}

TEST(KeplerTest, EventAltitudeThatTheOrbitNeverReachesFailsWithoutAMessage)
{
  // A circular orbit far below the event altitude of 0 ft.
  const double low[6] = {10000000.0, 0.0, 0.0, 0.0, std::sqrt(MU / 10000000.0), 0.0};
  Kepler kepler;
  setInertialState(kepler, 0.0, low);
  kelTest::StreamCapture stderrCapture;
  EXPECT_FALSE(kepler.TwoBody(100.0, 2));
  EXPECT_EQ("", stderrCapture.text());
  // A failed call leaves the inertial state zeroed, not at its previous value.
  EXPECT_EQ(0.0, kepler.inertialState()[0]);
  double radius = 0.0;
  EXPECT_EQ(0.0, kepler.TrajectoryTime(&radius, 3));
  // The event radius of altitude 0 at latitude 22.5 degrees lies between the polar and the equatorial radius.
  EXPECT_GT(radius, 20855486.5);
  EXPECT_LT(radius, 20925646.3);
}

TEST(KeplerTest, EventRadiusAtTheEquatorAndThePole)
{
  const Orbit& ellipse = ORBITS[0];
  double radius = 0.0;
  for (const auto& [latitude, expected] : {std::pair{0.0, 20925646.3}, std::pair{90.0, 20925646.3 * std::sqrt(0.9933056228752916)}})
  {
    Kepler kepler;
    setInertialState(kepler, 0.0, ellipse.state);
    ASSERT_TRUE(kepler.TwoBody(0.0, 1));
    // Must follow setInertialState, which sets the event latitude to 22.5. At 90 degrees the
    // expected radius is the polar one: 20925646.3 times the square root of 0.9933056228752916,
    // about 20855486.6 ft.
    kepler.EvtConst(latitude);
    kepler.TrajectoryTime(&radius, 2);
    EXPECT_NEAR(expected, radius, 1e-6) << latitude;
  }
}

TEST(KeplerTest, AltitudeEventsOfHyperbolaAndParabolaFailWithTheirMessage)
{
  struct Case
  {
    const Orbit& orbit;
    const char* message;
  };
  const Case cases[] = {
    {ORBITS[2], "Hyperbolic Algorithm Not Set Up to Determine Altitude Events\n"},
    {ORBITS[1], "Parabolic Algorithm Not Set Up to Determine Altitude Events\n"},
  };
  // Modes 2, 3 and 4 all need a closed orbit, so each is refused with the message for the kind of
  // orbit, and the state is zeroed.
  for (const Case& c : cases)
    for (const int mode : {2, 3, 4})
    {
      Kepler kepler;
      setInertialState(kepler, 0.0, c.orbit.state);
      kelTest::StreamCapture stderrCapture;
      EXPECT_FALSE(kepler.TwoBody(100.0, mode));
      EXPECT_EQ(c.message, stderrCapture.text()) << mode;
      EXPECT_EQ(0.0, kepler.inertialState()[0]);
    }
}

TEST(KeplerTest, HyperbolaFarFromItsEpochFailsAfterTwentyOnePasses)
{
  // The squared speed is 0.2025 + 2.0449 = 2.2474 times the escape one. The solution still
  // converges at 1000 s but not at the distant times below.
  const double fast[6] = {RADIUS, 0.0, 0.0, 0.45 * ESCAPE_SPEED, 1.43 * ESCAPE_SPEED, 0.0};
  Kepler kepler;
  setInertialState(kepler, 0.0, fast);
  ASSERT_TRUE(kepler.TwoBody(1000.0, 1));
  const double altitude = kepler.altitude();
  for (const double time : {20000.0, -86400.0})
  {
    kelTest::StreamCapture stderrCapture;
    EXPECT_FALSE(kepler.TwoBody(time, 1));
    EXPECT_EQ("Convergence Failure for time = " + std::to_string(static_cast<int>(time)) + "\n",
      stderrCapture.text());
    EXPECT_EQ(0.0, kepler.inertialState()[0]);
    // Unlike the inertial state, the geodetic values survive a failure: the altitude is still that
    // of the last successful call, so callers have to look at the return value.
    EXPECT_EQ(altitude, kepler.altitude());
  }
}

TEST(KeplerTest, RepeatedParabolicPropagationGivesTheSameState)
{
  Kepler kepler;
  setInertialState(kepler, 0.0, ORBITS[1].state);
  ASSERT_TRUE(kepler.TwoBody(500.0, 1));
  double first[6];
  for (int i = 0; i < 6; ++i)
    first[i] = kepler.inertialState()[i];
  ASSERT_TRUE(kepler.TwoBody(-200.0, 1));
  // The call for another time in between must leave nothing behind that alters the result, hence
  // the exact comparison.
  ASSERT_TRUE(kepler.TwoBody(500.0, 1));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(first[i], kepler.inertialState()[i]) << i;
}

TEST(KeplerTest, CubicRoots)
{
  // A fresh object has no leading coefficient: the quadratic x^2 - 3x + 2.
  Kepler kepler;
  double roots[3];
  // The arguments are the coefficients of x^2, x and 1; that of x^3 is held by the object. While
  // it is 0 there are only two roots, and the third entry is set to 0.
  kepler.Cubic(1.0, -3.0, 2.0, roots);
  EXPECT_EQ(2.0, roots[0]);
  EXPECT_EQ(1.0, roots[1]);
  EXPECT_EQ(0.0, roots[2]);

  // After a parabolic propagation the leading coefficient is 1/6: x^3/6 - 8/6 has the root 2.
  setInertialState(kepler, 0.0, ORBITS[1].state);
  ASSERT_TRUE(kepler.TwoBody(10.0, 1));
  kepler.Cubic(0.0, 0.0, -8.0 / 6.0, roots);
  EXPECT_DOUBLE_EQ(2.0, roots[0]);
  EXPECT_NEAR(0.0, roots[1], 0.0);
  // Three real roots: (x - 1)(x - 2)(x - 3) / 6.
  kepler.Cubic(-1.0, 11.0 / 6.0, -1.0, roots);
  EXPECT_NEAR(3.0, roots[0], 1e-12);
  EXPECT_NEAR(1.0, roots[1], 1e-12);
  EXPECT_NEAR(2.0, roots[2], 1e-12);
}

TEST(KeplerTest, InertialStateOnTheYZPlaneLeavesTheGeodeticOutput)
{
  // Earth-fixed x of 0 at the epoch 0 is inertial x of 0: the state propagated to its epoch has x exactly 0.
  const double ecf[6] = {0.0, RADIUS, 0.0, 100.0, 0.0, 20000.0};
  Kepler kepler;
  kepler.SetStateVec(0.0, ecf, 22.5);
  kelTest::StreamCapture stderrCapture;
  // The call still returns true here: the inertial state is valid, and only the message on stderr
  // tells that latitude, longitude and altitude were not computed. They keep the 0 of a fresh
  // object.
  EXPECT_TRUE(kepler.TwoBody(0.0, 1));
  EXPECT_EQ("Failure to compute position, error with output ECI vector\n", stderrCapture.text());
  EXPECT_EQ(0.0, kepler.latitude());
  EXPECT_EQ(0.0, kepler.longitude());
  EXPECT_EQ(0.0, kepler.altitude());
}

}
