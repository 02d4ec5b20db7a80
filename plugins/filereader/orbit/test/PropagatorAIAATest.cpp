/*
 * Propagates known element sets with the AIAA orbit model and checks the geodetic states against
 * what is known of each orbit, against a direct call of the model, and against the exact failure
 * codes and messages. A propagator is built once from a name and two lines and then asked for
 * times in seconds from the set's epoch, in any order. Each query fills position, orientation and
 * velocity and returns 0, or returns the model's code and reports it.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/filereader/orbit/PropagatorAIAA.h"
#include "plugins/filereader/orbit/sgp4io.h"
#include "testing/ElementSets.h"
#include "testing/NotifyCapture.h"

namespace
{

using orbitTest::ISS_1;
using orbitTest::ISS_2;
using orbitTest::GEO_1;
using orbitTest::GEO_2;
using orbitTest::ECCENTRIC12H_1;
using orbitTest::ECCENTRIC12H_2;
using orbitTest::DECAYING_1;
using orbitTest::DECAYING_2;

// Latitude and longitude in radians and height in metres; heading, pitch and roll in radians;
// velocity east, north and up in metres a second. All start at zero, so a test can see whether a
// failed call wrote to them.
struct State
{
  double position[3] = {0.0, 0.0, 0.0};
  double orientation[3] = {0.0, 0.0, 0.0};
  double velocity[3] = {0.0, 0.0, 0.0};
};

// For queries that must succeed: a nonzero code is recorded as a failure with the time, and the
// state is returned all the same.
State propagated(const Propagator& propagator, double time)
{
  State state;
  EXPECT_EQ(0, propagator.propagate(time, state.position, state.orientation, state.velocity)) << time;
  return state;
}

// Brings an angle to the nearest equivalent around zero, from -pi to pi, so that 359 degrees and
// -1 degree compare as equal.
double wrapped(double angle)
{
  return std::remainder(angle, 2.0 * M_PI);
}

TEST(PropagatorAIAATest, LowOrbitStaysAtItsHeightAndInclination)
{
  const PropagatorAIAA iss("ISS (ZARYA)", ISS_1, ISS_2);
  double highestLatitude = 0.0;
  // From half a day before the epoch to a day after it, in steps of a minute, which covers many
  // revolutions and times on both sides of zero.
  for (double t = -43200.0; t <= 86400.0; t += 60.0)
  {
    const State s = propagated(iss, t);
    EXPECT_GT(s.position[2], 320000.0) << t;
    EXPECT_LT(s.position[2], 420000.0) << t;
    const double speed = std::hypot(s.velocity[0], s.velocity[1], s.velocity[2]);
    // Inertial speed 7.7 km/s less the earth's rotation under the track.
    EXPECT_GT(speed, 7200.0) << t;
    EXPECT_LT(speed, 7750.0) << t;
    EXPECT_LT(std::fabs(s.velocity[2]), 30.0) << t;
    // The heading is the direction of the east and north speeds. It is given from 0 to 2 pi but
    // atan2 gives -pi to pi, hence the wrapping before the comparison.
    EXPECT_NEAR(std::atan2(s.velocity[0], s.velocity[1]), wrapped(s.orientation[0]), 1e-12) << t;
    EXPECT_GE(s.orientation[0], 0.0);
    EXPECT_LT(s.orientation[0], 2.0 * M_PI);
    EXPECT_EQ(0.0, s.orientation[2]);
    highestLatitude = std::max(highestLatitude, std::fabs(s.position[0]));
  }
  // The highest latitude reached over the revolutions comes close to the inclination. The
  // tolerance leaves room for geodetic latitude, which differs from the geocentric one by up to
  // about 0.2 degrees.
  EXPECT_NEAR(51.64, highestLatitude * kelCore::RAD2DEG, 0.3);
}

TEST(PropagatorAIAATest, GeosynchronousOrbitHoldsItsLongitude)
{
  const PropagatorAIAA geo("GEO", GEO_1, GEO_2);
  const State start = propagated(geo, 0.0);
  EXPECT_NEAR(35786000.0, start.position[2], 20000.0);
  for (double t = 3600.0; t <= 3.0 * 86400.0; t += 3600.0)
  {
    const State s = propagated(geo, t);
    // Drift of 0.003 degrees a day from the mean motion and 0.013 from the earth's flattening, daily
    // swing of 0.02 degrees from the eccentricity; latitude from the inclination of 0.05 degrees, which the moon and the sun
    // raise by about 0.002 degrees a day and swing by some hundredths.
    EXPECT_NEAR(0.0, wrapped(s.position[1] - start.position[1]) * kelCore::RAD2DEG, 0.08) << t;
    EXPECT_LT(std::fabs(s.position[0]) * kelCore::RAD2DEG, 0.1) << t;
    EXPECT_LT(std::hypot(s.velocity[0], s.velocity[1], s.velocity[2]), 20.0) << t;
  }
}

TEST(PropagatorAIAATest, EpochSiderealTimeTurnsTheInertialStateAtTimeZero)
{
  const PropagatorAIAA iss("ISS (ZARYA)", ISS_1, ISS_2);
  char line1[130] = {};
  char line2[130] = {};
  // Copying at most 129 characters into a zeroed array of 130 leaves a terminating NUL whatever
  // the length of the line. The model's reader takes writable arrays, not the constants
  // themselves.
  std::strncpy(line1, ISS_1.c_str(), 129);
  std::strncpy(line2, ISS_2.c_str(), 129);
  AIAA::elsetrec record;
  AIAA::twoline2rv(line1, line2, record);
  double r[3], v[3];
  ASSERT_TRUE(AIAA::sgp4(AIAA::wgs84, record, 0.0, r, v));

  const double gmst = iss.epochGmst();
  EXPECT_EQ(AIAA::gstime(record.jdsatepoch), gmst);
  EXPECT_GE(gmst, 0.0);
  EXPECT_LT(gmst, 2.0 * M_PI);
  const State s = propagated(iss, 0.0);
  // The longitude is the direction of the inertial position less the sidereal angle at the epoch.
  // The difference is wrapped since the three angles may lie whole turns apart.
  EXPECT_NEAR(0.0, wrapped(std::atan2(r[1], r[0]) - gmst - s.position[1]), 1e-9);
}

// The 12-hour orbit is one for which the model integrates resonance terms and keeps its progress
// between calls. Going forward to 900000 seconds and back before the epoch must not change a later
// answer, so the values are compared for exact equality.
TEST(PropagatorAIAATest, QueriesDoNotDependOnEarlierOnes)
{
  const PropagatorAIAA orbit("12 HOURS", ECCENTRIC12H_1, ECCENTRIC12H_2);
  const State first = propagated(orbit, 300000.0);
  propagated(orbit, 900000.0);
  propagated(orbit, -600.0);
  const State again = propagated(orbit, 300000.0);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(first.position[i], again.position[i]);
    EXPECT_EQ(first.orientation[i], again.orientation[i]);
    EXPECT_EQ(first.velocity[i], again.velocity[i]);
  }
}

TEST(PropagatorAIAATest, ModelFailureIsReportedByCodeAndName)
{
  const PropagatorAIAA decaying("DECAYING 1", DECAYING_1, DECAYING_2);
  kelTest::NotifyCapture capture;
  State s;
  s.position[0] = 5.0;
  // 9000 seconds are 150 minutes after the epoch. The outputs must keep what they held before: the
  // 5.0 set above and the zero in the velocity.
  EXPECT_EQ(6, decaying.propagate(9000.0, s.position, s.orientation, s.velocity));
  EXPECT_EQ(5.0, s.position[0]);
  EXPECT_EQ(0.0, s.velocity[2]);
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  EXPECT_EQ("Code [Satellite has decayed] occurred with DECAYING 1 in AIAA::sgp4", messages[0].text);

  // Earlier times still propagate.
  propagated(decaying, 60.0);
  // Without the error severity nothing is written, and the code is the same.
  capture.clear();
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
  EXPECT_EQ(6, decaying.propagate(9000.0, s.position, s.orientation, s.velocity));
  EXPECT_EQ("", capture.text());
}

TEST(PropagatorAIAATest, DragFailureNamesTheEccentricityBounds)
{
  const PropagatorAIAA low("LOW", "1 90001U 05099A   05207.50000000  .00500000  00000-0  50000-2 0  9994",
    "2 90001  51.6000  10.0000 0010000  30.0000  60.0000 16.20000000   105");
  kelTest::NotifyCapture capture;
  State s;
  // The time is 5760 minutes, four days, given in seconds.
  EXPECT_EQ(1, low.propagate(5760.0 * 60.0, s.position, s.orientation, s.velocity));
  EXPECT_EQ("Code [Mean elements, ecc >= 1.0 or ecc < -0.001] occurred with LOW in AIAA::sgp4", capture.text());
}

TEST(PropagatorAIAATest, NegativeMeanMotionFailsInsteadOfGivingNoNumbers)
{
  std::string line2 = GEO_2;
  // Offset 52 is column 53, where the mean motion starts, and the new text has the field's 11
  // characters, so the columns after it stay in place.
  line2.replace(52, 11, "-1.00273000");
  const PropagatorAIAA backwards("BACKWARDS", GEO_1, line2);
  kelTest::NotifyCapture capture;
  State s;
  EXPECT_EQ(2, backwards.propagate(0.0, s.position, s.orientation, s.velocity));
  EXPECT_EQ("Code [Mean motion less than 0.0] occurred with BACKWARDS in AIAA::sgp4", capture.text());
}

// A null velocity keeps the other two arrays from being written as well, and the call still
// returns 0.
TEST(PropagatorAIAATest, NullOutputStillSucceeds)
{
  const PropagatorAIAA iss("ISS (ZARYA)", ISS_1, ISS_2);
  double position[3] = {9.0, 9.0, 9.0};
  double orientation[3] = {9.0, 9.0, 9.0};
  EXPECT_EQ(0, iss.propagate(600.0, position, orientation, nullptr));
  EXPECT_EQ(9.0, position[0]);
  EXPECT_EQ(9.0, orientation[0]);
}

TEST(PropagatorAIAATest, OverlongLinesAreCutBeforeReading)
{
  const PropagatorAIAA plain("ISS (ZARYA)", ISS_1, ISS_2);
  // Each line grows to 569 characters; the added digits and blanks must change neither the state
  // nor the sidereal time at the epoch.
  const PropagatorAIAA overlong("ISS (ZARYA)", ISS_1 + std::string(500, '7'), ISS_2 + std::string(500, ' '));
  const State a = propagated(plain, 1234.0);
  const State b = propagated(overlong, 1234.0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(a.position[i], b.position[i]);
  EXPECT_EQ(plain.epochGmst(), overlong.epochGmst());
}

}
