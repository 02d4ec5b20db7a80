// The five decimation algorithms on generated tracks: the indices each keeps, and its names.

#include <cmath>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"
#include "testing/NotifyCapture.h"

namespace
{

using Points = std::vector<DOVeri::PIPlatformPoint>;
using Times = std::vector<double>;

// Puts the point x metres beyond the equatorial radius on the earth-centred x axis. The fixed
// orientation (0.1, 0.2, 0.3) and velocity (1, 2, 3) differ per component, so a test can tell a
// carried value from a recomputed one. The acceleration is left invalid.
DOVeri::PIPlatformPoint point(double time, double x, double y = 0.0, double z = 0.0)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(6378137.0 + x, y, z), DOVeri::PIPoint(0.1, 0.2, 0.3),
    DOVeri::PIPoint(1.0, 2.0, 3.0), DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame());
}

/// n points one second and spacing metres apart along one axis, at times 0, 1, 2 and so on.
Points line(size_t n, double spacing = 10.0)
{
  Points points;
  for (size_t i = 0; i < n; ++i)
    points.push_back(point(static_cast<double>(i), spacing * static_cast<double>(i)));
  return points;
}

// The position follows the time at 10 m/s whatever the gaps, so time 7 lies at x = 70 m and a
// sample at time t can be checked against 10 t.
Points atTimes(const Times& times)
{
  Points points;
  for (double time : times)
    points.push_back(point(time, 10.0 * time));
  return points;
}

// The times stand for the points themselves in the comparisons, which works because the generated
// tracks give no two points the same time.
Times times(const Points& points)
{
  Times result;
  for (const DOVeri::PIPlatformPoint& p : points)
    result.push_back(p.time);
  return result;
}

/// Runs the algorithm; the kept times, or {-1} when it failed.
Times kept(QtSep::DecimateAlgorithm& algorithm, const Points& input)
{
  Points output;
  // The marker -1 cannot be mistaken for a kept point, since the tracks here start at time 0 or
  // later.
  return algorithm.execute_(input, output) == 0 ? times(output) : Times{-1};
}

// The using declaration makes the suffix method public here, so a test can call it directly on the
// object.
template <typename Algorithm>
struct Named : Algorithm
{
  using Algorithm::algoSuffix_;
};

TEST(DecimationAlgorithmsTest, ByPointKeepsEveryNthPointAndTheLast)
{
  Named<QtSep::ByPointDecimation> byPoint;
  EXPECT_EQ(10u, byPoint.keepEveryNumPoints());
  EXPECT_TRUE(byPoint.keepLastPoint());
  byPoint.setKeepEveryNumPoints(3);
  // With a step of 3, ten points end on index 9, which is both a third point and the last, and it
  // appears once. Eleven points end on index 10, off the step, so it is added.
  EXPECT_EQ((Times{0, 3, 6, 9}), kept(byPoint, line(10)));
  EXPECT_EQ((Times{0, 3, 6, 9, 10}), kept(byPoint, line(11)));
  EXPECT_EQ((Times{0}), kept(byPoint, line(1)));
  // An empty track is a failure, not an empty success: execute_ returns nonzero and kept gives -1.
  EXPECT_EQ((Times{-1}), kept(byPoint, Points{}));
  byPoint.setKeepLastPoint(false);
  EXPECT_EQ((Times{0, 3, 6, 9}), kept(byPoint, line(11)));
  // Every 0th point keeps every point, and says so; a count of points says nothing.
  kelTest::NotifyCapture told;
  byPoint.setKeepEveryNumPoints(0);
  EXPECT_EQ(1u, byPoint.keepEveryNumPoints());
  EXPECT_EQ((Times{0, 1, 2, 3}), kept(byPoint, line(4)));
  // Counted after the run as well, so the setter and the decimation together give one warning.
  ASSERT_EQ(1u, told.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, told.messages()[0].severity);
  EXPECT_EQ("A decimation cannot keep every 0th point: it keeps every point, and the decimated copy holds the whole "
            "track.", told.messages()[0].text);
  byPoint.setKeepEveryNumPoints(1);
  EXPECT_EQ(1u, told.messages().size());

  byPoint.setKeepEveryNumPoints(10);
  EXPECT_EQ(" (Pnt 10)", byPoint.algoSuffix_());
  EXPECT_EQ("Pnts: Jet (10p)", byPoint.auditText("Jet"));
  // The algorithm has to know it appends to the source before it takes the suffix _orig off the
  // name. A name that is nothing but the suffix stays whole, as stripping it would leave no name.
  EXPECT_EQ("Pnts: Jet_orig (10p)", byPoint.auditText("Jet_orig")) << "stripped only under append-to-source";
  byPoint.setAppendToSource(true);
  EXPECT_EQ("Pnts: Jet (10p)", byPoint.auditText("Jet_orig"));
  EXPECT_EQ("Pnts: _orig (10p)", byPoint.auditText("_orig")) << "not longer than the extension";
}

TEST(DecimationAlgorithmsTest, ByTimeKeepsPointsAtLeastTheIntervalApart)
{
  Named<QtSep::ByTimeDecimation> byTime;
  EXPECT_EQ(10.0, byTime.minimumDataInterval());
  // Times 4 and 8 lie less than 10 s after 0, so 12 is the next one kept. Time 21 is just 9 s
  // after 12 and is there as the last point, which is why it goes once keepLastPoint is off.
  EXPECT_EQ((Times{0, 12, 21}), kept(byTime, atTimes({0, 4, 8, 12, 21})));
  EXPECT_EQ((Times{3, 13, 23}), kept(byTime, atTimes({3, 9, 13, 20, 23})))
    << "a point exactly the interval after the last kept one is kept; the intervals count from the first point";
  byTime.setKeepLastPoint(false);
  EXPECT_EQ((Times{0, 12}), kept(byTime, atTimes({0, 4, 8, 12, 21})));
  // The bad time must not disturb the reference either: 12 is still measured from 0 and kept, and
  // 13 is dropped as 1 s after it.
  EXPECT_EQ((Times{0, 12}), kept(byTime, atTimes({0, NAN, 12, 13})))
    << "a time that is not a number is never kept";
  EXPECT_EQ((Times{-1}), kept(byTime, Points{}));

  EXPECT_EQ(" (Time 10)", byTime.algoSuffix_());
  EXPECT_EQ(" Time: Jet (10s)", byTime.auditText("Jet"));
  byTime.setMinimumDataInterval(2.5);
  byTime.setInterpolate(true);
  EXPECT_EQ(" (TimeInterp 2.5)", byTime.algoSuffix_());
  EXPECT_EQ(" Time Interpolate: Jet (2.5s)", byTime.auditText("Jet"));
  byTime.setMinimumDataInterval(1234567);
  // Six significant digits are written, so 1234567 turns into exponent form.
  EXPECT_EQ(" (TimeInterp 1.23457e+06)", byTime.algoSuffix_());
}

TEST(DecimationAlgorithmsTest, ByTimeInterpolatesSamplesEveryIntervalAndKeepsTheLastPoint)
{
  QtSep::ByTimeDecimation byTime;
  byTime.setInterpolate(true);
  // Samples fall at 0, 10 and 20, and the last point at 25 is added off the grid. On the next
  // track the end at 30 is itself on the grid and appears once.
  EXPECT_EQ((Times{0, 10, 20, 25}), kept(byTime, atTimes({0, 7, 14, 25})));
  EXPECT_EQ((Times{0, 10, 20, 30}), kept(byTime, atTimes({0, 7, 14, 30})));

  // A sample between points that climb straight up lies on that vertical, and moves up it at 10 m/s, the velocity
  // of the path it lies on, not the points' (1, 2, 3) m/s, which do not agree with it; orientation comes along.
  Points output;
  // The sample at 10 lies between the points at 7 and 14, which are 70 m and 140 m up: 70 + 3/7 of
  // 70 = 100 m.
  ASSERT_EQ(0, byTime.execute_(atTimes({0, 7, 14, 25}), output));
  EXPECT_NEAR(6378137.0 + 100.0, output[1].position.x, 1e-6);
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECEF, output[1].referenceFrame.coordSystem);
  EXPECT_NEAR(0.2, output[1].orientation.y, 1e-7);
  EXPECT_NEAR(10.0, output[1].velocity.x, 1e-6);
  EXPECT_NEAR(0.0, output[1].velocity.y, 1e-6);
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, output[1].acceleration.x);

  // Between two points on the equator a degree apart the sample stays on the surface, where the chord
  // between them passes 243 m below it.
  const double radius = 6378137.0;
  const double longitude = kelCore::DEG2RAD;
  Points surface{DOVeri::PIPlatformPoint(0.0, DOVeri::PIPoint(radius, 0.0, 0.0)),
    DOVeri::PIPlatformPoint(100.0, DOVeri::PIPoint(radius * std::cos(longitude), radius * std::sin(longitude), 0.0))};
  byTime.setMinimumDataInterval(50.0);
  output.clear();
  ASSERT_EQ(0, byTime.execute_(surface, output));
  ASSERT_EQ((Times{0, 50, 100}), times(output));
  // The point half way in time must lie half a degree along and at the full radius. A straight mix
  // of the two positions would pass the angle but fail the radius.
  const DOVeri::PIPoint& middle = output[1].position;
  EXPECT_NEAR(radius, std::hypot(middle.x, middle.y, middle.z), 1e-3);
  EXPECT_NEAR(0.5 * longitude, std::atan2(middle.y, middle.x), 1e-12);
  byTime.setMinimumDataInterval(10.0);

  Points partial = atTimes({0, 7, 14, 25});
  // Without the first point sampling starts at 7, goes on to 17, and ends with the last point at
  // 25, as 27 would lie beyond the track. The first output is the point at 7, whose one NaN
  // component makes the whole orientation invalid.
  partial[0].position = DOVeri::PI_INVALID_POINT;
  partial[1].orientation.z = NAN;
  output.clear();
  ASSERT_EQ(0, byTime.execute_(partial, output));
  EXPECT_EQ((Times{7, 17, 25}), times(output)) << "points without a valid position are not sampled";
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, output[0].orientation.x) << "an orientation with a NaN is not carried";

  Points unplaced = atTimes({0, 7});
  // One invalid coordinate is enough to rule a point out. With none left to sample the run fails.
  for (DOVeri::PIPlatformPoint& p : unplaced)
    p.position.y = DOVeri::PI_INVALID_DOUBLE;
  EXPECT_EQ((Times{-1}), kept(byTime, unplaced));
  // An interval of 0 would never move on to a next sample time, so it is refused.
  byTime.setMinimumDataInterval(0.0);
  EXPECT_EQ((Times{-1}), kept(byTime, atTimes({0, 7})));
}

TEST(DecimationAlgorithmsTest, ByDistanceKeepsPointsAlongThePathLength)
{
  Named<QtSep::DistanceDecimation> byDistance;
  byDistance.setDistance(100.0);
  // Points 10 m apart reach 100 m at index 10 and 200 m at 20. Index 25 is 50 m further and is
  // kept as the last point.
  EXPECT_EQ((Times{0, 10, 20, 25}), kept(byDistance, line(26)));
  EXPECT_EQ((Times{0, 1}), kept(byDistance, line(2))) << "two points are copied whatever the distance";
  // A zigzag 60 m across travels 60 m a leg: it keeps every second point though it spreads little.
  Points zigzag;
  for (int i = 0; i < 7; ++i)
    zigzag.push_back(point(i, 0.0, i % 2 == 0 ? 0.0 : 60.0));
  // Two legs make 120 m, past the 100 m asked, although points 0 and 2 are at the same place.
  // Measuring straight from the last kept point would miss them.
  EXPECT_EQ((Times{0, 2, 4, 6}), kept(byDistance, zigzag));
  Points same = line(5);
  // Input and output must be different vectors; the same one for both is refused with 1.
  EXPECT_EQ(1, byDistance.execute_(same, same));
  EXPECT_EQ(" (Dist 100m)", byDistance.algoSuffix_());
  EXPECT_EQ(" Dist: Jet (100m)", byDistance.auditText("Jet"));
}

TEST(DecimationAlgorithmsTest, ByAngleKeepsTheTurns)
{
  Named<QtSep::CullAngleDecimation> byAngle;
  // East for three points, then north.
  Points turn = line(4);
  // The times run on from the corner at time 3, giving 4, 5 and 6, so a kept time is also the
  // index.
  for (int i = 1; i <= 3; ++i)
    turn.push_back(point(3 + i, 30.0, 10.0 * i));
  byAngle.setCullAngle(5.0 * kelCore::DEG2RAD);
  EXPECT_EQ((Times{0, 3, 6}), kept(byAngle, turn));
  // -365 degrees is one full turn and 5 degrees more, so it folds to the same tolerance of 5
  // degrees.
  byAngle.setCullAngle(-365.0 * kelCore::DEG2RAD);
  EXPECT_EQ((Times{0, 3, 6}), kept(byAngle, turn)) << "the tolerance is the angle's magnitude in [0, pi]";
  byAngle.setCullAngle(5.0 * kelCore::DEG2RAD);
  Points same = line(5);
  EXPECT_EQ(1, byAngle.execute_(same, same));
  EXPECT_EQ(" (Ang 5)", byAngle.algoSuffix_());
  EXPECT_EQ(" Angle: Jet (5d)", byAngle.auditText("Jet"));
}

TEST(DecimationAlgorithmsTest, ByAreaDropsTheSmallestTrianglesFirst)
{
  Named<QtSep::VisvalingamDecimation> byArea;
  // Collinear points: every area is 0; the drops go 1, 3, 5, 7, 2, 6, 4.
  EXPECT_EQ((Times{0, 8, 9}), kept(byArea, line(10)));
  byArea.setPercentageDrop(0.5);
  EXPECT_EQ((Times{0, 4, 6, 8, 9}), kept(byArea, line(10))) << "the first five drops: 1, 3, 5, 7, 2";
  byArea.setPercentageDrop(0.75);
  // 0.75 x 4 asks for three drops, but there are two inner points, so both go and the ends stay.
  // Three points come back whole at the same fraction.
  EXPECT_EQ((Times{0, 3}), kept(byArea, line(4))) << "k = 3 reaches n - 2";
  EXPECT_EQ((Times{0, 1, 2}), kept(byArea, line(3)));
  byArea.setPercentageDrop(0.05);
  // 0.05 x 10 is half a point, which is cut to no drop at all.
  EXPECT_EQ((Times{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), kept(byArea, line(10))) << "k = 0";

  // A bumpy track loses its flattest corners first.
  Points bumpy;
  const double offsets[] = {0, 0.1, 0, 50, 0, 3, 0};
  for (int i = 0; i < 7; ++i)
    bumpy.push_back(point(i, 100.0 * i, offsets[i]));
  // 0.3 x 7 gives two drops. Corner 1 spans 10 square metres and corner 5 spans 300, while the
  // others start above 2500, so 1 and 5 go.
  byArea.setPercentageDrop(0.3);
  EXPECT_EQ((Times{0, 2, 3, 4, 6}), kept(byArea, bumpy));

  byArea.setPercentageDrop(0.29);
  EXPECT_EQ(" (Percentage 28)", byArea.algoSuffix_()) << "100 x 0.29 is cut toward zero";
  EXPECT_EQ("Area: Jet (28%)", byArea.auditText("Jet"));
  Points same = line(5);
  EXPECT_EQ(1, byArea.execute_(same, same));
}

}
