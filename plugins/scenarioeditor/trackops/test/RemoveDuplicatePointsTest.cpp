// Removing duplicate points from every kind of entity over the host's real scenario data.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePoints.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/ScratchDirectory.h"
#include "testing/WrittenTracks.h"

namespace
{

using Ids = std::vector<uint64_t>;

/// Adds points of one kind valued by a letter-like number and reads their times and values back.
struct Kind
{
  const char* name;
  uint64_t (*make)(uint64_t platform);
  void (*add)(uint64_t id, double time, double value);
  /// The (time, value) pairs the host holds.
  std::vector<std::pair<double, double>> (*read)(uint64_t id);
};

template <typename Point, double Point::*value>
std::vector<std::pair<double, double>> readPoints(uint64_t id)
{
  std::vector<std::pair<double, double>> result;
  for (const Point& point : TrackOpsTest::points<Point>(id))
    result.emplace_back(point.time, point.*value);
  return result;
}

const Kind KINDS[] = {
  {"platform", [](uint64_t platform) { return platform; },
    [](uint64_t id, double time, double value) {
      // A still velocity, which the host would otherwise derive from the neighbouring points.
      DOVeri::PIPlatformPoint point = TrackOpsTest::llaPoint(time, 0.5, 0.25, value);
      point.velocity = DOVeri::PIPoint(0.0, 0.0, 0.0);
      DOVeri::addDataPoint(id, &point);
    },
    [](uint64_t id) {
      std::vector<std::pair<double, double>> result;
      for (const DOVeri::PIPlatformPoint& point : TrackOpsTest::track(id))
        result.emplace_back(point.time, point.position.z);
      return result;
    }},
  {"beam", [](uint64_t platform) { return ShellTest::beam(platform, "radar", 0.5); },
    [](uint64_t id, double time, double value) {
      const DOVeri::PIBeamPoint point(time, 0.1, 0.2, value);
      DOVeri::addDataPoint(id, &point);
    },
    readPoints<DOVeri::PIBeamPoint, &DOVeri::PIBeamPoint::length>},
  {"gate",
    [](uint64_t platform) { return ShellTest::gate(ShellTest::beam(platform, "radar", 0.5), "window", 0.5); },
    [](uint64_t id, double time, double value) {
      const DOVeri::PIGatePoint point(time, 0.1, 0.2, 0.1, 0.1, 100.0, 200.0, value);
      DOVeri::addDataPoint(id, &point);
    },
    readPoints<DOVeri::PIGatePoint, &DOVeri::PIGatePoint::centroid>},
  {"laser",
    [](uint64_t platform) {
      const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(), false);
      return DOVeri::createLaser(platform, &header);
    },
    [](uint64_t id, double time, double value) {
      const DOVeri::PILaserPoint point(time, value, 0.2, 0.0);
      DOVeri::addLaserOriDataPoint(id, &point);
    },
    readPoints<DOVeri::PILaserPoint, &DOVeri::PILaserPoint::azimuth>},
  {"line of bearing",
    [](uint64_t platform) {
      const DOVeri::PILobHeader header("bearings");
      return DOVeri::createLob(platform, &header);
    },
    [](uint64_t id, double time, double value) {
      const DOVeri::PILobPoint point(time, value, 0.1, 5000.0);
      DOVeri::addDataPoint(id, &point);
    },
    readPoints<DOVeri::PILobPoint, &DOVeri::PILobPoint::azimuth>},
  {"projector",
    [](uint64_t platform) {
      const DOVeri::PIProjectorHeader header("lamp");
      return DOVeri::createProjector(platform, &header);
    },
    [](uint64_t id, double time, double value) { DOVeri::addProjectorFOV(id, time, value); },
    [](uint64_t id) {
      // Fields of view are read in radians and compared in degrees, as they were added.
      std::vector<std::pair<double, double>> result;
      for (const DOVeri::PIProjectorPoint& point : TrackOpsTest::points<DOVeri::PIProjectorPoint>(id))
        result.emplace_back(point.time, point.fov * kelCore::RAD2DEG);
      return result;
    }},
};

class RemoveDuplicatePointsTest : public ::testing::Test
{
protected:
  /// An entity of the kind whose points have the values at times 1, 2, 3 and so on.
  uint64_t entity(const Kind& kind, const std::vector<double>& values)
  {
    const uint64_t platform = TrackOpsTest::emptyPlatform("plane");
    const uint64_t id = kind.make(platform);
    DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
    for (size_t i = 0; i < values.size(); ++i)
      kind.add(id, static_cast<double>(i + 1), values[i]);
    // The scenario's span reaches beyond the points.
    const DOVeri::PIPlatformPoint early = TrackOpsTest::llaPoint(0.0, 0.1, 0.1, 0.0);
    const DOVeri::PIPlatformPoint late = TrackOpsTest::llaPoint(100.0, 0.1, 0.1, 0.0);
    TrackOpsTest::platform("frame", {early, late});
    return id;
  }

  ShellTest::EditorHost editor;
  QtSep::RemoveDuplicatePoints remover;
};

TEST_F(RemoveDuplicatePointsTest, ARunOfEqualPointsKeepsItsFirstAndLastPointForEveryKind)
{
  using Pairs = std::vector<std::pair<double, double>>;
  struct Case
  {
    const char* what;
    std::vector<double> values;
    Pairs kept;
  };
  const double a = 0.3;
  const double b = 0.4;
  const Case cases[] = {
    {"A, A, A, A, B", {a, a, a, a, b}, {{1, a}, {4, a}, {5, b}}},
    {"A, B, A", {a, b, a}, {{1, a}, {2, b}, {3, a}}},
    {"A, A", {a, a}, {{1, a}, {2, a}}},
    {"all equal", {a, a, a, a, a, a}, {{1, a}, {6, a}}},
    {"two runs", {a, a, a, b, b, b}, {{1, a}, {3, a}, {4, b}, {6, b}}},
    {"no points", {}, {}},
  };
  for (const Kind& kind : KINDS)
    for (const Case& c : cases)
    {
      const uint64_t id = entity(kind, c.values);
      const Ids changed = remover.remove({id, id});
      const bool thinned = c.kept.size() < c.values.size();
      EXPECT_EQ(thinned ? Ids{id} : Ids{}, changed) << kind.name << ": " << c.what;
      const Pairs held = kind.read(id);
      ASSERT_EQ(c.kept.size(), held.size()) << kind.name << ": " << c.what << ": no point doubled or lost";
      for (size_t i = 0; i < held.size(); ++i)
      {
        EXPECT_EQ(c.kept[i].first, held[i].first) << kind.name << ": " << c.what;
        EXPECT_NEAR(c.kept[i].second, held[i].second, 1e-6) << kind.name << ": " << c.what;
      }
    }
}

TEST_F(RemoveDuplicatePointsTest, EveryComparedValueOfEveryKindKeepsAMiddlePointThatDiffersInItAlone)
{
  // Three points equal but for one value of the middle one, each value of each kind in turn: the middle
  // point stays. Every value differs from the others, so that no comparison of one with another passes.
  // The host holds a platform's point earth-centred, its orientation and velocity in single precision, and
  // gives it back geodetic: a changed latitude, longitude or angle comes back with the other values of its
  // vector (and of the vectors turned with it) changed in their last digits, the altitude alone.
  struct ValuedKind
  {
    const char* name;
    uint64_t (*make)(uint64_t platform);
    std::vector<double> values;
    void (*add)(uint64_t id, double time, const std::vector<double>& values);
    size_t (*count)(uint64_t id);
  };
  const ValuedKind kinds[] = {
    {"platform", [](uint64_t platform) { return platform; },
      {0.5, 0.25, 1000.0, 0.1, 0.2, 0.3, 10.0, 20.0, 30.0},
      [](uint64_t id, double time, const std::vector<double>& v) {
        const DOVeri::PIPlatformPoint point(time, DOVeri::PIPoint(v[0], v[1], v[2]), DOVeri::PIPoint(v[3], v[4], v[5]),
          DOVeri::PIPoint(v[6], v[7], v[8]), DOVeri::PI_INVALID_POINT,
          DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
        DOVeri::addDataPoint(id, &point);
      },
      [](uint64_t id) { return TrackOpsTest::track(id).size(); }},
    {"beam", KINDS[1].make, {0.1, 0.2, 900.0},
      [](uint64_t id, double time, const std::vector<double>& v) {
        const DOVeri::PIBeamPoint point(time, v[0], v[1], v[2]);
        DOVeri::addDataPoint(id, &point);
      },
      [](uint64_t id) { return TrackOpsTest::points<DOVeri::PIBeamPoint>(id).size(); }},
    {"gate", KINDS[2].make, {0.1, 0.2, 0.3, 0.4, 100.0, 200.0, 150.0},
      [](uint64_t id, double time, const std::vector<double>& v) {
        const DOVeri::PIGatePoint point(time, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        DOVeri::addDataPoint(id, &point);
      },
      [](uint64_t id) { return TrackOpsTest::points<DOVeri::PIGatePoint>(id).size(); }},
    {"laser", KINDS[3].make, {0.1, 0.2, 0.3},
      [](uint64_t id, double time, const std::vector<double>& v) {
        const DOVeri::PILaserPoint point(time, v[0], v[1], v[2]);
        DOVeri::addLaserOriDataPoint(id, &point);
      },
      [](uint64_t id) { return TrackOpsTest::points<DOVeri::PILaserPoint>(id).size(); }},
    {"line of bearing", KINDS[4].make, {0.1, 0.2, 5000.0},
      [](uint64_t id, double time, const std::vector<double>& v) {
        const DOVeri::PILobPoint point(time, v[0], v[1], v[2]);
        DOVeri::addDataPoint(id, &point);
      },
      [](uint64_t id) { return TrackOpsTest::points<DOVeri::PILobPoint>(id).size(); }},
    {"projector", KINDS[5].make, {20.0},
      [](uint64_t id, double time, const std::vector<double>& v) { DOVeri::addProjectorFOV(id, time, v[0]); },
      [](uint64_t id) { return TrackOpsTest::points<DOVeri::PIProjectorPoint>(id).size(); }},
  };
  for (const ValuedKind& kind : kinds)
    for (size_t varied = 0; varied <= kind.values.size(); ++varied)
    {
      // The last round varies nothing: its middle point goes.
      const bool equal = varied == kind.values.size();
      SCOPED_TRACE(std::string(kind.name) + (equal ? ", all values equal" : ", value " + std::to_string(varied)));
      const uint64_t id = kind.make(TrackOpsTest::emptyPlatform("plane"));
      DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
      std::vector<double> middle = kind.values;
      if (!equal)
        middle[varied] *= 1.25;
      kind.add(id, 1.0, kind.values);
      kind.add(id, 2.0, middle);
      kind.add(id, 3.0, kind.values);
      // The scenario's span reaches beyond the points.
      TrackOpsTest::platform(
        "frame", {TrackOpsTest::llaPoint(0.0, 0.1, 0.1, 0.0), TrackOpsTest::llaPoint(100.0, 0.1, 0.1, 0.0)});
      ASSERT_EQ(3u, kind.count(id)) << "the host holds every point";
      EXPECT_EQ(equal ? Ids{id} : Ids{}, remover.remove({id}));
      EXPECT_EQ(equal ? 2u : 3u, kind.count(id));
    }
}

TEST_F(RemoveDuplicatePointsTest, APlatformIsThinnedWithItsChildrenInTheirOrder)
{
  const uint64_t plane = TrackOpsTest::emptyPlatform("plane");
  const uint64_t beam1 = ShellTest::beam(plane, "one", 1.0);
  const uint64_t gate1 = ShellTest::gate(beam1, "one gate", 1.0);
  const uint64_t beam2 = ShellTest::beam(plane, "two", 1.0);
  const uint64_t gate2 = ShellTest::gate(beam2, "two gate", 1.0);
  const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(), false);
  const uint64_t laser = DOVeri::createLaser(plane, &header);
  const auto addRuns = [&] {
    for (double time : {2.0, 3.0, 4.0})
    {
      KINDS[0].add(plane, time, 500.0);
      KINDS[1].add(beam1, time, 1000.0);
      KINDS[1].add(beam2, time, 1000.0);
      KINDS[2].add(gate1, time, 150.0);
      KINDS[2].add(gate2, time, 150.0);
      KINDS[3].add(laser, time, 0.3);
    }
  };
  addRuns();
  EXPECT_EQ((Ids{plane, beam1, gate1, beam2, gate2, laser}), remover.remove({plane, gate2}))
    << "a gate reached through its beam is not examined again";

  for (uint64_t id : {plane, beam1, gate1, beam2, gate2, laser})
    DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  addRuns();
  EXPECT_EQ((Ids{laser, gate2, plane, beam1, gate1, beam2}), remover.remove({laser, gate2, plane}))
    << "the laser is examined again through its platform, which finds nothing left to remove";
  EXPECT_EQ(2u, TrackOpsTest::points<DOVeri::PILaserPoint>(laser).size());
}

TEST_F(RemoveDuplicatePointsTest, ARefusedRewriteKeepsThePointsAndSaysSo)
{
  const uint64_t id = entity(KINDS[0], {0.3, 0.3, 0.3, 0.3, 0.4});
  TrackOpsTest::Veto veto{4.0, true};
  DOVeri::regCBPreAuthorizePlatformData(id, TrackOpsTest::Veto::call, &veto);
  kelTest::NotifyCapture notices;
  EXPECT_EQ(Ids{}, remover.remove({id}));
  EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5}), TrackOpsTest::times(TrackOpsTest::track(id)));
  EXPECT_NE(std::string::npos,
    notices.text().find("The duplicate points of \"plane\" were kept: the host refused the thinned points."))
    << notices.text();
}

TEST_F(RemoveDuplicatePointsTest, LasersAndProjectorsKeepTheirStaticPointAndThePointsBeforeZero)
{
  using Pairs = std::vector<std::pair<double, double>>;
  const double a = 0.3;
  const double b = 0.4;
  const double still = 0.9;
  const Pairs held = {{-20, a}, {-10, a}, {-5, a}, {-1, still}, {5, b}, {6, b}, {7, b}};
  const Pairs kept = {{-20, a}, {-5, a}, {-1, still}, {5, b}, {7, b}};
  for (const Kind& kind : {KINDS[3], KINDS[5]})
  {
    const uint64_t id = kind.make(TrackOpsTest::emptyPlatform("plane"));
    DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
    for (const auto& [time, value] : held)
      kind.add(id, time, value);
    ASSERT_EQ(held.size(), kind.read(id).size()) << kind.name << ": the host holds every point";
    EXPECT_EQ(Ids{id}, remover.remove({id})) << kind.name;
    const Pairs after = kind.read(id);
    ASSERT_EQ(kept.size(), after.size()) << kind.name;
    for (size_t i = 0; i < after.size(); ++i)
    {
      EXPECT_EQ(kept[i].first, after[i].first) << kind.name;
      EXPECT_NEAR(kept[i].second, after[i].second, 1e-6) << kind.name << " at " << after[i].first;
    }
  }
}

}

// With Generate Orientation on, as in a fresh home: the points of a platform that stood are thinned, and what the
// host worked out from the positions stays worked out.
TEST_F(RemoveDuplicatePointsTest, WhatTheHostWorkedOutStaysWorkedOut)
{
  const ShellTest::FreshHome home(editor);
  // Driving east, standing for 30 s, then driving north.
  const std::vector<ShellTest::Fix> fixes =
    ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 2}, {0.0, 0.0, 3}, {12.0, 0.0, 2}});
  const uint64_t id = ShellTest::trackOf("truck", fixes);
  EXPECT_EQ((std::vector<uint64_t>{id}), remover.remove({id}));
  const std::vector<ShellTest::Fix> kept{fixes[0], fixes[1], fixes[2], fixes[3], fixes[5], fixes[6], fixes[7]};
  ASSERT_EQ(ShellTest::timesOf(kept), TrackOpsTest::times(TrackOpsTest::track(id)));
  ShellTest::expectWorkedOutAlongLegs(id, kept, "the truck");
}

// The export and the live log write two lines at the time of a fix where the scene turns, and at a start at rest; the
// points thinned are those of a run the scene draws the same, so the track is drawn as before at every time.
TEST_F(RemoveDuplicatePointsTest, TheTracksThatTheProgramWroteAreDrawnAsBefore)
{
  const ShellTest::FreshHome home(editor);
  kelTest::ScratchDirectory scratch;
  for (const kelTest::ToolRow& row : kelTest::toolRows(0.0))
  {
    const uint64_t id = kelTest::platformOf(row, scratch.file("written.asi"));
    ASSERT_NE(0u, id) << row.track.name;
    const auto drawn = kelTest::drawnHeadingsOf(id, kelTest::timesEvery(0.5, 0.0, row.track.points.back().time));
    remover.remove({id});
    kelTest::expectDrawnAsBefore(drawn, id, row.track.name);
  }
}

// With Generate Orientation on, as in a fresh home: a walker whose fixes give its heading, north, but no speed stands
// from 1080 s to 1086 s, where a second fix a metre north jumps ahead, and walks on north. The host gives the jump's
// fix the velocity of the metre over the second since the fix before, so that fix, of 1085 s, stays with the rest's
// ends, and the track is drawn as before at every half second. (Thinned to the rest's ends, the jump was drawn at a
// sixth of its velocity, the metre over the six seconds of the rest.)
TEST_F(RemoveDuplicatePointsTest, TheFixBeforeAJumpAtOneTimeStaysSoThatTheJumpIsDrawnAsBefore)
{
  const ShellTest::FreshHome home(editor);
  using kelTest::headingTracks::Fix;
  std::vector<Fix> fixes;
  for (double time = 1080.0; time <= 1086.0; ++time)
    fixes.push_back({time, 0.0, 0.0, -1.0, 0.0});
  fixes.insert(fixes.end(),
    {{1086.0, 0.0, 1.0, -1.0, 0.0}, {1087.0, 0.0, 6.0, -1.0, 0.0}, {1088.0, 0.0, 11.0, -1.0, 0.0}});
  const uint64_t id = kelTest::addTrack({"walker", kelTest::headingTracks::pointsOf(fixes, 43.7, 5.9)});
  const auto drawn = kelTest::drawnHeadingsOf(id, kelTest::timesEvery(0.5, 1080.0, 1088.0));
  EXPECT_EQ((Ids{id}), remover.remove({id}));
  EXPECT_EQ((std::vector<double>{1080.0, 1085.0, 1086.0, 1086.0, 1087.0, 1088.0}),
    TrackOpsTest::times(TrackOpsTest::track(id)));
  kelTest::expectNoDifference(
    kelTest::differencesFromBefore(drawn, id, "the walker", kelTest::Compared::ANGLES_AND_MOTION), "");
}
