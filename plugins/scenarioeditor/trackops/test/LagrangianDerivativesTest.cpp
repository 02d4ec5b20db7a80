// The Lagrangian derivatives on tracks with known derivatives, and the attitude of a motion.

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/scenarioeditor/trackops/LagrangianDerivatives.h"

namespace
{

// Four parallel lists in which one index is one sample. They are deques because the derivative
// functions take deques, and DeriveCPR refuses lists of unequal length.
struct Track
{
  std::deque<double> t, x, y, z;
};

/// A track sampled every dt seconds from the position function.
Track sample(int n, double dt, const std::function<kelCore::Vec3(double)>& position)
{
  Track track;
  for (int i = 0; i < n; ++i)
  {
    // Computed from the index and not summed up, so that rounding does not build up along the
    // track.
    const double t = i * dt;
    const kelCore::Vec3 p = position(t);
    track.t.push_back(t);
    track.x.push_back(p.x());
    track.y.push_back(p.y());
    track.z.push_back(p.z());
  }
  return track;
}

/// The ENU axes (rows) in earth-centred axes at the position.
struct LocalLevel
{
  LocalLevel(double latitude, double longitude)
  {
    kelCore::CoordinateConverter::setLocalToEarthMatrix(latitude, longitude, kelCore::LOCAL_LEVEL_FRAME_ENU, enu);
    // The origin lies at altitude 0, on the vertical the axes are taken for, so local offsets can
    // simply be added to it.
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(latitude, longitude, 0.0), origin);
  }

  /// The earth-centred vector of local east, north and up components.
  kelCore::Vec3 toEarth(double e, double n, double u) const
  {
    kelCore::Vec3 out;
    // The matrix rows are the local axes, so the matrix takes earth-centred vectors to local ones
    // and its transpose takes them back. A vector of (1, 0, 0) gives the first row, the east axis.
    kelCore::d3MTv3Mult(enu, kelCore::Vec3(e, n, u), out);
    return out;
  }

  double enu[3][3];
  kelCore::Vec3 origin;
};

TEST(LagrangianDerivativesTest, BmergeTrimsTheSmallestAndLargestOfFive)
{
  struct Case
  {
    double values[5];
    double merged;
  };
  // From 1, 5, 2, 4, 3 the 1 and the 5 go, and the mean of 2, 3 and 4 is 3. Of tied extremes one
  // copy goes: 2, 1, 1, 3, 3 leaves 1, 2 and 3. In the last case the lone 4 has no effect.
  const Case cases[] = {
    {{7, 7, 7, 7, 7}, 7},
    {{1, 5, 2, 4, 3}, 3},
    {{2, 1, 1, 3, 3}, 2},
    {{-1, -1, -1, -1, 4}, -1},
  };
  for (const Case& c : cases)
  {
    int count = 5;
    double result = 0.0;
    EXPECT_EQ(0, bmerge(c.values, count, &result));
    EXPECT_DOUBLE_EQ(c.merged, result);
  }
}

TEST(LagrangianDerivativesTest, ACubicTrackGivesItsAnalyticDerivativesAtEverySample)
{
  // A cubic fit of a cubic is exact, so every window's cubic is the track itself.
  const double c0 = 1200.0, c1 = -35.0, c2 = 0.75, c3 = -0.02;
  const Track track = sample(30, 0.5, [&](double t) {
    const double s = c0 + c1 * t + c2 * t * t + c3 * t * t * t;
    return kelCore::Vec3(s, 2.0 * s, -s);
  });
  std::deque<double> first, second;
  // A smoothing window of 1 averages nothing, so the raw derivatives can be compared. At time 0
  // they are -35 and 1.5.
  EXPECT_EQ(0, d2y_by_dt2(track.t, track.x, &first, &second, 1));
  ASSERT_EQ(track.t.size(), first.size());
  ASSERT_EQ(track.t.size(), second.size());
  for (size_t k = 0; k < track.t.size(); ++k)
  {
    const double t = track.t[k];
    EXPECT_NEAR(c1 + 2.0 * c2 * t + 3.0 * c3 * t * t, first[k], 1e-8) << "sample " << k;
    EXPECT_NEAR(2.0 * c2 + 6.0 * c3 * t, second[k], 1e-8) << "sample " << k;
  }
}

TEST(LagrangianDerivativesTest, TheMovingAverageTrailsOverTheWindow)
{
  const Track track = sample(20, 1.0, [](double t) { return kelCore::Vec3(t * t * t, 0, 0); });
  std::deque<double> raw, rawSecond, smoothed, smoothedSecond;
  d2y_by_dt2(track.t, track.x, &raw, &rawSecond, 1);
  d2y_by_dt2(track.t, track.x, &smoothed, &smoothedSecond, 10);
  // The first sample has nothing before it to average with, so it stays as it is.
  EXPECT_DOUBLE_EQ(raw[0], smoothed[0]);
  double sum = 0.0;
  for (int k = 0; k < 10; ++k)
    sum += raw[k];
  EXPECT_NEAR(sum / 10.0, smoothed[9], 1e-9);
  // The window slides by one: the sample at 10 comes in and the one at 0 goes out. The raw values
  // are 3 t squared, so the mean moves from 855 / 10 = 85.5 to 1155 / 10 = 115.5.
  sum += raw[10] - raw[0];
  EXPECT_NEAR(sum / 10.0, smoothed[10], 1e-9);
  EXPECT_NEAR(3.0 * 19.0 * 19.0, raw[19], 1e-9) << "the last samples use the last window's cubic";
}

TEST(LagrangianDerivativesTest, EachSampleTakesTheCubicOfItsCentredWindowAndTheEndsTheOuterOnes)
{
  // On a quartic the windows' cubics differ, so the window a sample takes shows. The cubic through four
  // nodes of t^4 is t^4 - (t - a)(t - b)(t - c)(t - d), whose t^3, t^2 and t coefficients are the
  // nodes' first, minus second and third elementary symmetric sums; each window trims the five subsets'
  // coefficients to the mean of their middle three.
  const Track track = sample(9, 0.5, [](double t) { return kelCore::Vec3(t * t * t * t, 0, 0); });
  const size_t n = track.t.size();
  // Works out the expected derivative on its own, from the five samples starting at the given
  // window. Each subset of four leaves out one sample and gives one cubic.
  const auto derivative = [&](size_t window, double t) {
    std::vector<double> a, b, c;
    for (size_t left = window; left < window + 5; ++left)
    {
      std::vector<double> nodes;
      for (size_t k = window; k < window + 5; ++k)
        if (k != left)
          nodes.push_back(track.t[k]);
      double e1 = 0.0, e2 = 0.0, e3 = 0.0;
      for (size_t i = 0; i < 4; ++i)
      {
        e1 += nodes[i];
        for (size_t j = i + 1; j < 4; ++j)
        {
          e2 += nodes[i] * nodes[j];
          for (size_t k = j + 1; k < 4; ++k)
            e3 += nodes[i] * nodes[j] * nodes[k];
        }
      }
      // The constant term is left out, since it vanishes in the derivative.
      a.push_back(e1);
      b.push_back(-e2);
      c.push_back(e3);
    }
    // Takes the list by value because it sorts it, and the caller's order is left alone.
    const auto trimmed = [](std::vector<double> values) {
      std::sort(values.begin(), values.end());
      return (values[1] + values[2] + values[3]) / 3.0;
    };
    // The derivative of a t^3 + b t^2 + c t, with each coefficient trimmed separately and not the
    // five derivatives.
    return 3.0 * trimmed(a) * t * t + 2.0 * trimmed(b) * t + trimmed(c);
  };
  std::deque<double> first, second;
  d2y_by_dt2(track.t, track.x, &first, &second, 1);
  ASSERT_EQ(n, first.size());
  for (size_t k = 0; k < n; ++k)
  {
    // With nine samples, 0 to 2 take window 0, sample 3 takes window 1, and so on up to sample 6
    // in window 4. Samples 7 and 8 have no two neighbours after them and stay in window 4.
    const size_t window = k < 2 ? 0 : (k + 2 >= n ? n - 5 : k - 2);
    EXPECT_NEAR(derivative(window, track.t[k]), first[k], 1e-9) << "sample " << k;
  }
  // Guards the test itself: if neighbouring windows agreed, a sample taking the wrong one would go
  // unnoticed.
  EXPECT_GT(std::fabs(derivative(0, track.t[2]) - derivative(1, track.t[2])), 1e-3) << "the windows differ";
}

TEST(LagrangianDerivativesTest, DeriveCprRefusesWhatItCannotDerive)
{
  const Track line = sample(10, 1.0, [](double t) { return kelCore::Vec3(6378137.0 + 100.0 * t, 0, 0); });
  Track shortTrack = sample(4, 1.0, [](double t) { return kelCore::Vec3(6378137.0 + 100.0 * t, 0, 0); });
  Track repeated = line;
  // Two samples at one time leave a zero difference between nodes, which the interpolation would
  // have to divide by.
  repeated.t[6] = repeated.t[5];
  Track missing = line;
  missing.y.pop_back();
  std::deque<DOUBLE3> ori, vel, acc;
  struct Case
  {
    const char* what;
    // A reference, so the tracks above have to outlive the cases.
    const Track& track;
    int window;
    bool outputs;
    int result;
  };
  // The short track is tried with a window of 4, which its four samples would allow, so its
  // refusal comes from the sample count alone.
  const Case cases[] = {
    {"a window of the sample count", line, 10, true, 0},
    {"a window above the sample count", line, 11, true, 1},
    {"a window of 0", line, 0, true, 1},
    {"a coordinate list of another length", missing, 5, true, 1},
    {"no output", line, 5, false, 1},
    {"fewer than five samples", shortTrack, 4, true, 1},
    {"two equal times", repeated, 5, true, 1},
  };
  for (const Case& c : cases)
  {
    ori.clear();
    vel.clear();
    acc.clear();
    const int result = c.outputs ? DeriveCPR(c.track.t, c.track.x, c.track.y, c.track.z, &ori, &vel, &acc, c.window)
                                 : DeriveCPR(c.track.t, c.track.x, c.track.y, c.track.z, nullptr, nullptr, nullptr,
                                     c.window);
    EXPECT_EQ(c.result, result) << c.what;
    // The lists are cleared before each call, so a refused call must have added nothing, and a
    // good one has one entry per sample.
    EXPECT_EQ(c.result == 0 ? c.track.t.size() : 0u, ori.size()) << c.what;
  }
  ori.clear();
  EXPECT_EQ(0, DeriveCPR(line.t, line.x, line.y, line.z, &ori, nullptr, nullptr, 3));
  EXPECT_EQ(line.t.size(), ori.size()) << "only the outputs asked for";
}

TEST(LagrangianDerivativesTest, AConstantRateTurnGivesItsHeadingPitchAndBank)
{
  const double latitude = 0.6;
  const double longitude = -1.3;
  const LocalLevel level(latitude, longitude);
  const double radius = 3000.0;
  const double speed = 120.0;
  // 120 / 3000 is 0.04 radians a second, so the 39 seconds of the track cover about 1.56 radians,
  // a little less than a quarter turn.
  const double rate = speed / radius;
  for (const double direction : {1.0, -1.0})
  {
    // From north of the centre: clockwise seen from above (heading east at first) for direction 1,
    // counter-clockwise (heading west) for -1.
    const Track track = sample(40, 1.0, [&](double t) {
      const double angle = rate * t;
      // The circle lies in the level plane at its centre. At 3 km out the vertical has tilted by
      // about 0.0005 radians, which the tolerance of 0.002 on the angles allows for.
      return level.origin + level.toEarth(direction * radius * std::sin(angle), radius * std::cos(angle), 0.0);
    });
    std::deque<DOUBLE3> ori, vel, acc;
    ASSERT_EQ(0, DeriveCPR(track.t, track.x, track.y, track.z, &ori, &vel, &acc, 1));
    // 14400 x (1852 / 3000) / 68416 is about 0.13, a bank of about 0.129 radians, positive in the
    // clockwise turn and negative in the other.
    const double bank = direction * std::atan(speed * speed * (1852.0 / radius) / 68416.0);
    // The two samples at either end have no window centred on them, so they are left out.
    for (size_t k = 2; k < track.t.size() - 2; ++k)
    {
      // Back from the earth-centred orientation to the local one at the sample.
      kelCore::Vec3 sampleLla;
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(track.x[k], track.y[k], track.z[k]),
        sampleLla);
      double ned[3][3];
      kelCore::CoordinateConverter::setLocalToEarthMatrix(sampleLla.x(), sampleLla.y(),
        kelCore::LOCAL_LEVEL_FRAME_NED, ned);
      double earth[3][3];
      double local[3][3];
      kelCore::d3EulertoDCM(kelCore::Vec3(ori[k].x, ori[k].y, ori[k].z), earth);
      // The earth-centred attitude is the local attitude times the NED matrix. Multiplying by the
      // transpose of that matrix takes it off again and leaves the local attitude.
      kelCore::d3MMTmult(earth, ned, local);
      kelCore::Vec3 euler;
      kelCore::d3DCMtoEuler(local, euler);
      // Direction 1 starts at pi / 2 and grows, -1 starts at 3 pi / 2 and falls. Both stay within
      // 0 and 2 pi over the track, so the angles are compared without wrapping.
      const double heading = M_PI - direction * M_PI_2 + direction * rate * track.t[k];
      EXPECT_NEAR(heading, euler.x(), 2e-3) << "sample " << k;
      EXPECT_NEAR(0.0, euler.y(), 2e-3) << "sample " << k;
      EXPECT_NEAR(bank, euler.z(), 2e-3) << "sample " << k;
      const kelCore::Vec3 v(vel[k].x, vel[k].y, vel[k].z);
      EXPECT_NEAR(speed, kelCore::v3Length(v), 0.05);
      const kelCore::Vec3 a(acc[k].x, acc[k].y, acc[k].z);
      // The pull toward the centre is speed times turn rate: 120 x 0.04 = 4.8 metres per second
      // squared.
      EXPECT_NEAR(speed * rate, kelCore::v3Length(a), 0.01);
    }
  }
}

TEST(LagrangianDerivativesTest, AttitudeOfStraightVerticalAndStillMotion)
{
  const double latitude = 0.4;
  const double longitude = 2.0;
  const LocalLevel level(latitude, longitude);
  struct Case
  {
    const char* what;
    kelCore::Vec3 velocity;
    double heading;
    double pitch;
  };
  // Vertical motion has no level direction to take a heading from, and the expected heading is
  // then east. Still motion has no direction at all and is expected to give the same angles as
  // straight up.
  const Case cases[] = {
    {"level north", level.toEarth(0, 50, 0), 0.0, 0.0},
    {"level west", level.toEarth(-50, 0, 0), 1.5 * M_PI, 0.0},
    {"climbing east", level.toEarth(50, 0, 50), M_PI_2, M_PI_4},
    {"straight up", level.toEarth(0, 0, 10), M_PI_2, M_PI_2},
    {"straight down", level.toEarth(0, 0, -10), M_PI_2, -M_PI_2},
    {"still", kelCore::Vec3(0, 0, 0), M_PI_2, M_PI_2},
  };
  for (const Case& c : cases)
  {
    const double v[3] = {c.velocity.x(), c.velocity.y(), c.velocity.z()};
    // Along the motion's own level direction, or straight up: nothing pulls the motion sideways.
    const kelCore::Vec3 sideways = c.velocity * 0.1 + level.toEarth(0, 0, 2);
    const double a[3] = {sideways.x(), sideways.y(), sideways.z()};
    // The roll starts at 1 so that a call which left it unwritten would fail the check for 0.
    double heading = 0.0, pitch = 0.0, roll = 1.0, fraction = 0.0;
    EXPECT_EQ(0, attitude(latitude, longitude, v, a, kelCore::v3Length(c.velocity), &heading, &pitch, &roll,
                   &fraction));
    // The difference is wrapped before the check, so that a heading just below 2 pi still counts
    // as north.
    EXPECT_NEAR(0.0, std::remainder(c.heading - heading, 2.0 * M_PI), 1e-7) << c.what;
    EXPECT_NEAR(c.pitch, pitch, 1e-7) << c.what;
    EXPECT_NEAR(0.0, roll, 1e-15) << c.what << ": no sideways pull across level motion, or no level motion";
  }
}

}
