#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filereader/legacy/KeplerInput.h"
#include "plugins/filereader/legacy/KeplerTrack.h"
#include "testing/NotifyCapture.h"
#include "testing/StreamCapture.h"

namespace KEPLER2ASI
{
namespace
{

/// Keeps what the propagation hands over.
class RecordingSink : public KeplerTrackSink
{
public:
  void trackStarts() override
  {
    EXPECT_EQ(-1, pointsAtStart);
    pointsAtStart = static_cast<int>(times.size());
  }
  void addPoint(double time, const kelCore::Coordinate& ecef) override
  {
    times.push_back(time);
    points.push_back(ecef);
  }

  int pointsAtStart = -1;
  std::vector<double> times;
  std::vector<kelCore::Coordinate> points;
};

/// A ballistic arc launched 1000 ft above 35 degrees north, 0.6 rad east, 5000 ft/s up and 8000 ft/s north. At
/// 20 s steps its altitudes (m) are 304.8, 29017.8, 54216.2, 75926.0, ... 133912.0 at 180 s, 131621.1 at 200 s, ...
/// 68842.2 at 300 s, 45932.8 at 320 s, 19526.0 at 340 s and -10405.8 at 360 s.
KeplerInput arc(int mode, double eventAltitude)
{
  KeplerInput input;
  input.mode = mode;
  input.endTime = 400.0;
  input.step = 20.0;
  input.eventAltitude = eventAltitude;
  input.referenceLatitude = 35.0;
  const double state[6] = {14163594.537117055, 9689836.3612690903, 11935832.450951023, -406.76770545906493,
    -278.28475974923822, 9421.0985360671639};
  for (int i = 0; i < 6; ++i)
    input.stateVector[i] = state[i];
  input.hasStateVector = true;
  return input;
}

TEST(KeplerTrackTest, EveryModeEndsWhereItsRuleSays)
{
  struct Case
  {
    int mode;
    double eventAltitude;
    int points;
  };
  const Case cases[] = {
    // Until the track goes below 0 m.
    {0, 0.0, 18},
    {1, 0.0, 18},
    {1, 60000.0, 18},
    // The first rise ends above the event altitude; at 0 m the first step already lies above it.
    {2, 60000.0, 3},
    {2, 0.0, 0},
    // The descent ends below the event altitude; at 0 m as mode 1.
    {3, 60000.0, 16},
    {3, 0.0, 18},
    // The last point before the track starts to fall.
    {4, 0.0, 10},
  };
  for (const Case& c : cases)
  {
    RecordingSink sink;
    propagateTrack(arc(c.mode, c.eventAltitude), sink);
    EXPECT_EQ(0, sink.pointsAtStart) << c.mode << " " << c.eventAltitude;
    ASSERT_EQ(static_cast<size_t>(c.points), sink.times.size()) << c.mode << " " << c.eventAltitude;
    for (int i = 0; i < c.points; ++i)
      EXPECT_EQ(20.0 * i, sink.times[i]);
  }
}

TEST(KeplerTrackTest, PointsAreEarthFixedMetres)
{
  RecordingSink sink;
  const KeplerInput input = arc(1, 0.0);
  propagateTrack(input, sink);
  ASSERT_FALSE(sink.points.empty());
  const kelCore::Coordinate& first = sink.points[0];
  EXPECT_EQ(kelCore::COORD_SYS_ECEF, first.coordinateSystem());
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(input.stateVector[i] * 0.3048, first.position()[i], 0.01) << i;
    EXPECT_NEAR(input.stateVector[i + 3] * 0.3048, first.velocity()[i], 1e-4) << i;
  }
  // Heading north and climbing at atan(5000 / 8000) against north-east-down, turned into earth-fixed angles.
  kelCore::Vec3 lla;
  kelCore::CoordinateConverter::convertEcefToGeodeticPos(first.position(), lla);
  kelCore::Vec3 local;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, first.orientation(), local);
  EXPECT_NEAR(0.0, local[0], 1e-9);
  EXPECT_NEAR(std::atan2(5000.0, 8000.0), local[1], 1e-9);
  EXPECT_NEAR(0.0, local[2], 1e-9);
  EXPECT_NEAR(304.8, lla[2], 1e-3);
}

TEST(KeplerTrackTest, SpanOfTenStepsEndsOneStepBeforeTheEnd)
{
  KeplerInput input = arc(1, 0.0);
  input.endTime = 200.0;
  RecordingSink sink;
  propagateTrack(input, sink);
  ASSERT_EQ(10u, sink.times.size());
  EXPECT_EQ(180.0, sink.times.back());

  input.firstStepTime = 5.0;
  input.endTime = 6.0;
  input.step = 0.25;
  sink = RecordingSink();
  propagateTrack(input, sink);
  EXPECT_EQ((std::vector<double>{5.0, 5.25, 5.5, 5.75}), sink.times);
}

TEST(KeplerTrackTest, NoStepGivesNoTrack)
{
  for (const double step : {0.0, -20.0})
  {
    KeplerInput input = arc(1, 0.0);
    input.step = step;
    RecordingSink sink;
    propagateTrack(input, sink);
    EXPECT_EQ(-1, sink.pointsAtStart) << step;
    EXPECT_TRUE(sink.times.empty()) << step;
  }
}

TEST(KeplerTrackTest, TrackStartingBelowTheGroundHasNoPoint)
{
  KeplerInput input = arc(1, 0.0);
  input.firstStepTime = 360.0;
  RecordingSink sink;
  propagateTrack(input, sink);
  EXPECT_EQ(0, sink.pointsAtStart);
  EXPECT_TRUE(sink.times.empty());
}

TEST(KeplerTrackTest, StepThatDoesNotPropagateIsSkippedWithAWarning)
{
  // A hyperbola at 1.5 times the escape speed: beyond 2000 s from its epoch the iteration cannot reach the time.
  KeplerInput input;
  input.endTime = 4000.0;
  input.step = 1000.0;
  const double state[6] = {22500000.0, 0.0, 0.0, 15917.788433856007, 48942.468481475749, 0.0};
  for (int i = 0; i < 6; ++i)
    input.stateVector[i] = state[i];
  input.hasStateVector = true;
  RecordingSink sink;
  kelTest::NotifyCapture capture;
  kelTest::StreamCapture stderrCapture;
  propagateTrack(input, sink);
  EXPECT_EQ("Convergence Failure for time = 3000\n", stderrCapture.text());
  EXPECT_EQ((std::vector<double>{0.0, 1000.0, 2000.0}), sink.times);
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
  EXPECT_EQ("Failure to compute Time for time = 3000", messages[0].text);
}

}
}
