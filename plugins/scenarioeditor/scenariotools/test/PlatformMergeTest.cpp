// The platform merge over the host's real scenario data: what reaches the destination of each kind of
// entity and data, how children pair by name under the suffix, and the values carried in at the span's start.

#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "testing/DrawnHeadings.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ReadBackProperty.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"

namespace
{

using MergeTest::categories;
using MergeTest::children;
using MergeTest::generics;
using MergeTest::pointTimes;
using MergeTest::track;

// Keeps the order of the ids, so comparing the result checks the order of the children as well as
// their names.
std::vector<std::string> names(const std::vector<uint64_t>& ids)
{
  std::vector<std::string> out;
  for (const uint64_t id : ids)
    out.push_back(QtSep::getEntityName(id));
  return out;
}

// The listing call is passed to the shared helper as a lambda, the pattern also used below for
// gates, lasers and LOBs.
std::vector<uint64_t> beamsOf(uint64_t platform)
{
  return children([](uint64_t parent, std::vector<DOVeri::UniqueID_t>* ids) { DOVeri::getBeamList(parent, ids); },
    platform);
}

// The window is wide enough to catch points that a merge wrote outside its span.
std::vector<double> beamTimes(uint64_t beam)
{
  std::vector<DOVeri::PIBeamPoint> points;
  DOVeri::getDataPoints(beam, -1e12, 1e12, &points);
  std::vector<double> times;
  for (const DOVeri::PIBeamPoint& point : points)
    times.push_back(point.time);
  return times;
}

// Each test starts with a fresh host scenario. Within a test the rounds of a loop share it and
// create platforms of the same names again, so results are read through the ids just returned,
// never by name.
class PlatformMergeTest : public ::testing::Test
{
protected:
  ShellTest::EditorHost editor;
};

TEST_F(PlatformMergeTest, EveryKindOfChildAndDataReachesANewPlatformUnderTheSuffix)
{
  // The source has data on both sides of the merged span of 20 to 30, so both cuts are tested, and
  // points exactly on the bounds show that they are inclusive.
  const uint64_t plane = track("plane", {10.0, 20.0, 30.0, 40.0});
  const uint64_t radar = ShellTest::beam(plane, "Radar", 10.0);
  for (double time : {20.0, 30.0, 40.0})
  {
    const DOVeri::PIBeamPoint point(time, 0.1, 0.2, 1000.0);
    DOVeri::addDataPoint(radar, &point);
  }
  ShellTest::gate(radar, "Window", 20.0);
  const DOVeri::PILaserHeader laserHeader("marker", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), true);
  DOVeri::createLaser(plane, &laserHeader, 0);
  const DOVeri::PILobHeader lobHeader("bearings");
  DOVeri::createLob(plane, &lobHeader);
  // Both spellings of the call-sign key lie inside the span and would be copied like any other
  // generic data if the merge did not leave this key out whatever its case.
  const DOVeri::PIGenericDataPoint callSign(20.0, -1.0, "ORVANE_Callsign", "other");
  DOVeri::createGenericData(plane, &callSign);
  const DOVeri::PIGenericDataPoint lowerCallSign(20.0, -1.0, "orvane_callsign", "other");
  DOVeri::createGenericData(plane, &lowerCallSign);
  const DOVeri::PIGenericDataPoint fuel(25.0, -1.0, "Fuel", "full");
  DOVeri::createGenericData(plane, &fuel);
  const DOVeri::PICategoryDataPoint mission(20.0, "Mission", "Patrol");
  DOVeri::addCategoryData(plane, &mission);
  // From here on this name hides the track helper, so platforms for this test have to be created
  // above.
  const DataTableId_t track = MergeTest::table(plane, "Track", {"Speed", "Heading"});
  for (double time : {10.0, 20.0, 30.0, 40.0})
    MergeTest::row(track, time, {{"Speed", time}, {"Heading", 2 * time}});

  // Only the platform is made here, without points. Its children and data come from the merge,
  // whose suffix is not set in this test, so the default "_Merge" is what the names below show.
  const uint64_t merged = QtSep::CommonMerge::CreateEmptyPlatform(plane, "plane_Merge");
  ASSERT_NE(0u, merged);
  EXPECT_TRUE(pointTimes(merged).empty()) << "the new platform starts without data";
  EXPECT_TRUE(QtSep::PlatformMerge().mergePlatform(merged, plane, 20.0, 30.0));

  EXPECT_EQ((std::vector<double>{20.0, 30.0}), pointTimes(merged));
  const std::vector<uint64_t> beams = beamsOf(merged);
  // An assertion, because the beam's points and its gate are read from beams[0] next.
  ASSERT_EQ((std::vector<std::string>{"Radar_Merge"}), names(beams));
  EXPECT_EQ((std::vector<double>{20.0, 30.0}), beamTimes(beams[0]));
  EXPECT_EQ((std::vector<std::string>{"Window_Merge"}),
    names(children([](uint64_t parent, std::vector<DOVeri::UniqueID_t>* ids) { DOVeri::getGateList(parent, ids); },
      beams[0])));
  EXPECT_EQ((std::vector<std::string>{"marker_Merge"}),
    names(children([](uint64_t parent, std::vector<DOVeri::UniqueID_t>* ids) { DOVeri::getLaserList(parent, ids); },
      merged)));
  EXPECT_EQ((std::vector<std::string>{"bearings_Merge"}),
    names(children([](uint64_t parent, std::vector<DOVeri::UniqueID_t>* ids) { DOVeri::getLobList(parent, ids); },
      merged)));
  // The text gives time, expiry, key and value: "25+-1 Fuel=full" is Fuel at 25 s with an expiry
  // of -1.
  EXPECT_EQ((std::vector<std::string>{"25+-1 Fuel=full"}), generics(merged)) << "no call-sign key in any case";
  EXPECT_EQ((std::vector<std::string>{"20 Mission=Patrol"}), categories(merged));
  DataTableId_t mergedTrack = 0;
  ASSERT_EQ(1, DOVeri::findDataTable(merged, "Track", &mergedTrack));
  // Of the four rows those at 20 and 30 arrive, with Heading twice the time, as in 30 and 60.
  EXPECT_EQ((std::vector<std::string>{"20 Speed=20", "20 Heading=40", "30 Speed=30", "30 Heading=60"}),
    MergeTest::cells(mergedTrack));
  EXPECT_EQ((std::vector<double>{10.0, 20.0, 30.0, 40.0}), pointTimes(plane)) << "the source is not changed";
}

TEST_F(PlatformMergeTest, ChildrenPairWithTheDestinationChildOfTheirNamePlusTheSuffix)
{
  struct Case
  {
    std::string suffix;
    std::vector<std::string> destinationBeams;
    std::vector<double> partnerTimes;
  };
  // With "_Merge" a source beam Radar goes to Radar_Merge, made on first need, which gathers 50
  // and 60 from the first source and 70 from the second. With an empty suffix the partner is the
  // destination's own Radar, so its point at 10 stands ahead of these three.
  for (const Case& test :
    {Case{"_Merge", {"Radar", "Radar_Merge"}, {50.0, 60.0, 70.0}}, Case{"", {"Radar"}, {10.0, 50.0, 60.0, 70.0}}})
  {
    SCOPED_TRACE(test.suffix);
    const uint64_t destination = track("receiver", {10.0});
    const uint64_t existing = ShellTest::beam(destination, "Radar", 10.0);
    const uint64_t first = track("first", {10.0});
    ShellTest::beam(first, "Radar", 50.0);
    ShellTest::beam(first, "Radar", 60.0);
    const uint64_t second = track("second", {10.0});
    ShellTest::beam(second, "Radar", 70.0);
    // One merge object takes both sources in turn, so the second must find the partner that the
    // first one created.
    QtSep::PlatformMerge merge;
    merge.setMergeSuffix(test.suffix);
    merge.mergePlatform(destination, first, 0.0, 100.0);
    merge.mergePlatform(destination, second, 0.0, 100.0);
    const std::vector<uint64_t> beams = beamsOf(destination);
    ASSERT_EQ(test.destinationBeams, names(beams));
    // The partner is the last beam in both cases: the added Radar_Merge, or the only Radar.
    EXPECT_EQ(test.partnerTimes, beamTimes(beams.back()))
      << "two source beams of one name and a later source all reach one partner";
    if (!test.suffix.empty())
    {
      EXPECT_EQ((std::vector<double>{10.0}), beamTimes(existing)) << "the beam of the bare name is left alone";
    }
  }
}

TEST_F(PlatformMergeTest, TheValueInForceAtTheSpansStartIsCarriedIn)
{
  struct Case
  {
    double begin;
    std::vector<std::pair<double, PIColor_t>> colors;
  };
  const PIColor_t red = PIRGBA(255, 0, 0, 255);
  const PIColor_t blue = PIRGBA(0, 0, 255, 255);
  // Red holds from 10 and blue from 50. A start at 30 brings red along under its own time of 10,
  // not moved to 30, while a start at 60 brings blue alone. At 5 nothing is in force yet and both
  // lie within the span. At 50 blue begins exactly at the start, yet red is still expected.
  for (const Case& test : {Case{30.0, {{10.0, red}, {50.0, blue}}}, Case{60.0, {{50.0, blue}}},
         Case{5.0, {{10.0, red}, {50.0, blue}}}, Case{50.0, {{10.0, red}, {50.0, blue}}}})
  {
    SCOPED_TRACE(test.begin);
    const uint64_t source = track("source", {0.0, 100.0});
    const uint64_t radar = ShellTest::beam(source, "Radar", 0.0);
    DOVeri::setColor(radar, red, 10.0);
    DOVeri::setColor(radar, blue, 50.0);
    const uint64_t destination = track("destination", {0.0});
    QtSep::PlatformMerge merge;
    merge.setMergeSuffix("");
    merge.mergePlatform(destination, source, test.begin, 100.0);
    const std::vector<uint64_t> beams = beamsOf(destination);
    ASSERT_EQ(1u, beams.size());
    std::vector<std::pair<double, PIColor_t>> colors;
    // Read from 0 and not from the span's start, because a carried colour keeps a time before it.
    DOVeri::getColors(beams[0], 0.0, 100.0, &colors);
    EXPECT_EQ(test.colors, colors);
  }

  const uint64_t source = track("lasing", {0.0, 100.0});
  const DOVeri::PILaserHeader header("marker", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t laser = DOVeri::createLaser(source, &header, 0);
  // Laser ranges are carried in differently from colours: with the span starting at 20, the 5000
  // in force since 10 is written at -1, not at 10, and the 8000 at 40 keeps its time.
  DOVeri::addLaserMaxRangeDataPoint(laser, 10.0, 5000.0);
  DOVeri::addLaserMaxRangeDataPoint(laser, 40.0, 8000.0);
  const uint64_t destination = track("receiving", {0.0});
  QtSep::PlatformMerge().mergePlatform(destination, source, 20.0, 100.0);
  std::vector<DOVeri::UniqueID_t> lasers;
  DOVeri::getLaserList(destination, &lasers);
  ASSERT_EQ(1u, lasers.size());
  std::vector<std::pair<double, double>> ranges;
  // The window opens at -1 so that the carried range is included.
  DOVeri::getLaserMaxRange(lasers[0], -1.0, 100.0, &ranges);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{-1.0, 5000.0}, {40.0, 8000.0}}), ranges);
}

TEST_F(PlatformMergeTest, CategoryAndGenericValuesAreWrittenOnlyWhereTheDestinationLacksThem)
{
  struct Case
  {
    const char* what;
    std::vector<DOVeri::PICategoryDataPoint> destination;
    std::vector<DOVeri::PICategoryDataPoint> source;
    std::vector<std::string> written;
  };
  // The merge runs from 30 to 60. A source value from before 30 that is still in force is written
  // at 30 only if the destination's value there differs: with A at 20 in the destination, a source
  // B at 5 gives "30 Mode=B" and a source A gives nothing. A point at time -1 is static and is
  // copied only where the destination has no static value of that name.
  const std::vector<Case> cases{
    {"the same value carried in is not written", {{20.0, "Mode", "A"}}, {{5.0, "Mode", "A"}}, {}},
    {"another value carried in is written at the start", {{20.0, "Mode", "A"}}, {{5.0, "Mode", "B"}},
      {"30 Mode=B"}},
    {"a destination value at the start wins", {{30.0, "Mode", "A"}}, {{5.0, "Mode", "B"}}, {}},
    {"a value at the start stops the carry", {}, {{5.0, "Mode", "B"}, {30.0, "Mode", "C"}}, {"30 Mode=C"}},
    {"values after the end stay out", {}, {{60.0, "Mode", "B"}, {61.0, "Mode", "C"}}, {"60 Mode=B"}},
    {"a static value is copied when the destination has none", {}, {{-1.0, "Kind", "jet"}}, {"-1 Kind=jet"}},
    {"a static value of the destination wins", {{-1.0, "Kind", "prop"}}, {{-1.0, "Kind", "jet"}}, {}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.what);
    const uint64_t destination = track("destination", {0.0});
    const uint64_t source = track("source", {0.0});
    for (const DOVeri::PICategoryDataPoint& point : test.destination)
      DOVeri::addCategoryData(destination, &point);
    for (const DOVeri::PICategoryDataPoint& point : test.source)
      DOVeri::addCategoryData(source, &point);
    // Taken before the merge, so that the destination's own entries can be cut off the front of
    // the later list.
    const std::vector<std::string> before = categories(destination);
    QtSep::PlatformMerge().mergePlatform(destination, source, 30.0, 60.0);
    std::vector<std::string> after = categories(destination);
    // This leaves what the merge added, provided that the new entries sort after the old ones.
    // That holds here, as no destination value lies later than a written one, and a new case must
    // keep to it.
    after.erase(after.begin(), after.begin() + static_cast<long>(before.size()));
    EXPECT_EQ(test.written, after);
  }

  // One generic value in the source with its time and lifetime, and what the destination should
  // hold after a merge starting at 30.
  struct Expiry
  {
    double time;
    double expireTime;
    std::vector<std::string> written;
  };
  // A carried value keeps the rest of its lifetime: set at 25 for 10 s it ends at 35, so 5 s
  // remain at 30. Set at 15 it has ended at 25, and set at 20 it ends exactly at the start, so
  // neither is written. An expiry of -1 has no end and is passed on as it is.
  for (const Expiry& test : {Expiry{25.0, 10.0, {"30+5 Fuel=low"}}, Expiry{15.0, 10.0, {}}, Expiry{20.0, 10.0, {}},
         Expiry{5.0, -1.0, {"30+-1 Fuel=low"}}})
  {
    SCOPED_TRACE(test.time);
    const uint64_t destination = track("destination", {0.0});
    const uint64_t source = track("source", {0.0});
    const DOVeri::PIGenericDataPoint fuel(test.time, test.expireTime, "Fuel", "low");
    DOVeri::createGenericData(source, &fuel);
    QtSep::PlatformMerge().mergePlatform(destination, source, 30.0, 60.0);
    EXPECT_EQ(test.written, generics(destination));
  }
}

TEST_F(PlatformMergeTest, TableColumnsPairByNameAndCellsTheDestinationHoldsAreKept)
{
  const uint64_t destination = track("destination", {0.0});
  const uint64_t source = track("source", {0.0});
  // The destination has no Range at 30 and no Heading column at all, while the source brings Speed
  // and Heading, so the tables share one column at different positions.
  const DataTableId_t held = MergeTest::table(destination, "Kinematics", {"Range", "Speed"});
  MergeTest::row(held, 20.0, {{"Range", 1.0}, {"Speed", 2.0}});
  MergeTest::row(held, 30.0, {{"Speed", 3.0}});
  // At 20 the source's Speed 7 gives way to the 2 already held. At 30 Speed 8 gives way to 3, but
  // Heading 9 fills a cell that is empty. At 60, the inclusive end, the whole row is new.
  const DataTableId_t given = MergeTest::table(source, "Kinematics", {"Speed", "Heading"});
  MergeTest::row(given, 20.0, {{"Speed", 7.0}});
  MergeTest::row(given, 30.0, {{"Speed", 8.0}, {"Heading", 9.0}});
  MergeTest::row(given, 60.0, {{"Speed", 10.0}});
  MergeTest::row(given, 61.0, {{"Speed", 11.0}});
  MergeTest::table(source, "Empty", {});

  QtSep::PlatformMerge().mergePlatform(destination, source, 20.0, 60.0);
  EXPECT_EQ((std::vector<std::string>{"20 Range=1", "20 Speed=2", "30 Speed=3", "30 Heading=9", "60 Speed=10"}),
    MergeTest::cells(held))
    << "a row whose every cell is held adds nothing; the row at the end is copied, the one after it is not";
  // The lookup returns 1 for a table that is found, as asserted in the first test, and 0 for none.
  DataTableId_t empty = 0;
  EXPECT_EQ(0, DOVeri::findDataTable(destination, "Empty", &empty)) << "a table without columns is left out";
}

TEST_F(PlatformMergeTest, AStaticSourceGivesItsDataButNotItsPoint)
{
  // A point at time -1 makes the platform static. Its generic value at 5 has no expiry, so it is
  // still in force at 10 and is written there, while the static point itself stays out of the
  // moving destination.
  const uint64_t tower = track("tower", {-1.0});
  const DOVeri::PIGenericDataPoint height(5.0, -1.0, "Height", "30");
  DOVeri::createGenericData(tower, &height);
  const uint64_t destination = track("destination", {10.0, 20.0});
  EXPECT_TRUE(QtSep::PlatformMerge().mergePlatform(destination, tower, 10.0, 20.0));
  EXPECT_EQ((std::vector<double>{10.0, 20.0}), pointTimes(destination));
  EXPECT_EQ((std::vector<std::string>{"10+-1 Height=30"}), generics(destination));

  // The same pair of kinds the other way round: here the timed points are what the merge has to
  // bring, and they cannot be added to a static platform, so the result is false.
  const uint64_t moving = track("moving", {10.0, 20.0});
  EXPECT_FALSE(QtSep::PlatformMerge().mergePlatform(tower, moving, 10.0, 20.0))
    << "a static destination refuses timed points, and the caller hears of it";
}

TEST_F(PlatformMergeTest, ATableTheDestinationCannotTakeIsReportedAndTheMergeGoesOn)
{
  const uint64_t source = track("source", {10.0});
  MergeTest::row(MergeTest::table(source, "Track", {"Speed"}), 10.0, {{"Speed", 1.0}});
  const DOVeri::PIGenericDataPoint fuel(10.0, -1.0, "Fuel", "full");
  DOVeri::createGenericData(source, &fuel);
  // Created and then removed, so the merge is given an id that no longer belongs to a platform and
  // the table cannot be made there.
  const uint64_t gone = track("gone", {10.0});
  DOVeri::removeEntity(gone, false);
  // Started after the removal, so the notices come from the merge alone.
  kelTest::NotifyCapture notices;
  QtSep::PlatformMerge().mergePlatform(gone, source, 0.0, 100.0);
  EXPECT_NE(std::string::npos, notices.text().find("The data table Track could not be created on"))
    << notices.text();
}

}

// With Generate Orientation on, as in a fresh home: what the host worked out from each source's positions it works
// out again along the merged track's legs.
TEST_F(PlatformMergeTest, WhatTheHostWorkedOutItWorksOutAgainAlongTheMergedLegs)
{
  // Applied before the tracks are made, so that it already holds when the host takes in their
  // points.
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 3}, {12.0, 0.0, 4}});
  std::vector<ShellTest::Fix> even;
  std::vector<ShellTest::Fix> odd;
  // Neighbouring fixes go to different sources, so a leg of the even track runs from fix 0 to fix
  // 2 past fix 1. Speeds and headings worked out along such legs do not fit the merged track,
  // whose legs join 0 to 1 and 1 to 2, most visibly around the corner.
  for (size_t i = 0; i < fixes.size(); ++i)
    (i % 2 == 0 ? even : odd).push_back(fixes[i]);
  const uint64_t first = ShellTest::trackOf("even", even);
  const uint64_t second = ShellTest::trackOf("odd", odd);
  const uint64_t merged = QtSep::CommonMerge::CreateEmptyPlatform(first, "merged");
  QtSep::PlatformMerge merge;
  // All even fixes are written first and the odd ones then fall between them, so values worked out
  // after the first merge are out of date after the second.
  EXPECT_TRUE(merge.mergePlatform(merged, first, 0.0, 100.0));
  EXPECT_TRUE(merge.mergePlatform(merged, second, 0.0, 100.0));
  DOVeri::setPlatformInterpolate(merged, true);
  // Compared with the full drive, as if the merged platform had received all fixes from the start.
  ShellTest::expectWorkedOutAlongLegs(merged, fixes, "the merged track");
}

// With Generate Orientation on, as in a fresh home: a slice merged into a new platform from a fix of a truck's turn
// whose speed or heading the host worked out from the leg arriving there, which the new platform lacks, is drawn as
// the source drew it: the fix that gives a heading but no speed, followed by fixes that give both; the one that gives
// neither; a slice of that fix alone, of positions only; and one begun at two fixes of that time. (Merged, the first
// stood where the source drew it moving at 8 m/s, and the others were drawn north where the source drew 90 degrees.)
TEST_F(PlatformMergeTest, ASliceBegunAtAFixOfWorkedOutValuesIsDrawnAsTheSourceDrewIt)
{
  // Has to be in place before the source and the merged copy receive their points.
  const ShellTest::FreshHome home(editor);
  using kelTest::headingTracks::Fix;
  // East at 8 m/s, the turn's fix at 106 s, then on 30 degrees.
  const std::vector<Fix> positions = kelTest::headingTracks::drive(100.0, 2.0, {{3, 8.0, 90.0}, {3, 8.0, 30.0}});
  // Makes a track whose fixes before the turn give neither speed nor heading and whose fixes after
  // it give both. The turn's fix never gives a speed, and the argument decides about its heading.
  const auto givingFromTheTurn = [&](bool headingAtTheTurn) {
    std::vector<Fix> fixes = positions;
    // A NaN stands for a value that the fix does not give, which leaves it to the host to work
    // out.
    fixes[3].yaw = headingAtTheTurn ? 90.0 : std::nan("");
    for (size_t k = 4; k < fixes.size(); ++k)
    {
      fixes[k].speed = 8.0;
      fixes[k].yaw = 30.0;
    }
    return fixes;
  };
  // Positions only, with a second fix at the turn's time 1.5 m further east.
  std::vector<Fix> twiceAtTheTurn = positions;
  // Placed straight after the turn's fix, so the times stay in order and the more easterly of the
  // two equal times comes second.
  twiceAtTheTurn.insert(twiceAtTheTurn.begin() + 4, Fix{106.0, positions[3].east + 1.5, positions[3].north});
  // The end bounds both the slice and the comparison. At 106 the slice holds the turn's fix alone,
  // and at 112 it runs to the end of the drive.
  const struct
  {
    std::string what;
    std::vector<Fix> fixes;
    double end;
  } rows[] = {{"a heading but no speed at the turn", givingFromTheTurn(true), 112.0},
    {"neither a speed nor a heading at the turn", givingFromTheTurn(false), 112.0},
    {"the turn alone, of positions only", positions, 106.0},
    {"two fixes at the turn's time, of positions only", twiceAtTheTurn, 112.0}};
  for (const auto& [what, fixes, end] : rows)
  {
    const kelTest::Track track{what, kelTest::headingTracks::pointsOf(fixes, 43.6, 5.9)};
    // The callback builds the copy that is compared with its source, every 0.5 s from the turn to
    // the end. The end is captured by a copy of its own, because C++17 lambdas cannot capture a
    // structured binding directly.
    kelTest::expectNoDifference(
      kelTest::copiedDifferences(track, kelTest::timesEvery(0.5, 106.0, end), what, [&, end = end](uint64_t source) {
        // The slice starts at 105.5, between the fixes at 104 and 106, so the copy begins at the
        // turn and lacks the leg arriving there. What the source worked out from that leg has to
        // come across with the merge.
        const uint64_t merged = QtSep::CommonMerge::CreateEmptyPlatform(source, "merged");
        // A refused merge is answered with id 0 in place of a platform.
        if (!QtSep::PlatformMerge().mergePlatform(merged, source, 105.5, end))
          return uint64_t{0};
        DOVeri::setPlatformInterpolate(merged, true);
        return merged;
      }),
      what);
  }
}
