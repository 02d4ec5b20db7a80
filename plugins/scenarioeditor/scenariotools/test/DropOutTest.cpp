// Drop-out detection, the fill track and the back-fill over the host's real scenario data.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/DrawnHeadings.h"
#include "testing/HeadingTracks.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/RandomTracks.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/ScratchDirectory.h"
#include "testing/WrittenTracks.h"

namespace
{

using QtSep::CommonMerge;
using QtSep::DropOut;
using MergeTest::everySecond;
using MergeTest::movingTrack;
using MergeTest::pointTimes;

constexpr double M = CommonMerge::DropOutMargin;

std::vector<std::pair<double, double>> spans(const std::vector<DropOut>& dropOuts)
{
  std::vector<std::pair<double, double>> out;
  for (const DropOut& dropOut : dropOuts)
    out.emplace_back(dropOut.startTime, dropOut.endTime);
  return out;
}

/// A run as "source name start..end xN colour", times rounded to the second.
std::vector<std::string> runs(const std::vector<DropOut>& records)
{
  std::vector<std::string> out;
  for (const DropOut& record : records)
    out.push_back(record.name + " " + std::to_string(std::lround(record.startTime)) + ".." +
                  std::to_string(std::lround(record.endTime)) + " x" + std::to_string(record.numPoints) + " c" +
                  std::to_string(record.colorIndex));
  return out;
}

class DropOutTest : public ::testing::Test
{
protected:
  ShellTest::EditorHost editor;
};

TEST_F(DropOutTest, DropOutsAreTheStretchesLongerThanTheGapWithoutAPoint)
{
  struct Case
  {
    const char* what;
    std::vector<double> times;
    bool moving;
    double end;
    std::vector<std::pair<double, double>> dropOuts;
    bool result;
    int warnings;
    double start = 0.0;
  };
  const std::vector<Case> cases{
    {"no point", {}, true, 100.0, {{0.0, 100.0}}, false, 0},
    {"no point in a short window", {}, true, 10.0, {}, false, 0},
    {"three points", {20.0, 30.0, 60.0}, true, 100.0, {{0.0, 20.0 - M}, {30.0 + M, 60.0 - M}, {60.0 + M, 100.0}}, true,
      0},
    {"exactly the gap apart", {0.0, 15.0, 30.0}, true, 30.0, {}, true, 0},
    {"one point", {50.0}, true, 100.0, {{0.0, 50.0 - M}, {50.0 + M, 100.0}}, true, 0},
    {"not moving inside, leading gap kept", {50.0, 90.0}, false, 100.0, {{0.0, 50.0 - M}}, true, 1},
    // A window that does not start at 0, with its first or last point exactly the gap from its bounds.
    {"no point in a window of the gap", {}, true, 115.0, {}, false, 0, 100.0},
    {"no point in a window beyond the gap", {}, true, 116.0, {{100.0, 116.0}}, false, 0, 100.0},
    {"first point exactly the gap after the start", {115.0, 130.0}, true, 130.0, {}, true, 0, 100.0},
    {"first point beyond the gap after the start", {116.0, 130.0}, true, 130.0, {{100.0, 116.0 - M}}, true, 0,
      100.0},
    {"last point exactly the gap before the end", {100.0, 115.0}, true, 130.0, {}, true, 0, 100.0},
    {"last point beyond the gap before the end", {100.0, 114.0}, true, 130.0, {{114.0 + M, 130.0}}, true, 0, 100.0},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.what);
    const uint64_t other = movingTrack("other", {0.0});
    uint64_t platform = other;
    if (!test.times.empty())
      platform = test.moving ? movingTrack("plane", test.times) : MergeTest::track("tower", test.times);
    else
      DOVeri::flushEntityData(platform, DOVeri::FLUSH_TSPI);
    kelTest::NotifyCapture notices;
    std::vector<DropOut> dropOuts(1);
    EXPECT_EQ(test.result, CommonMerge::GenerateDropOuts(platform, test.start, test.end, 15.0, &dropOuts));
    ASSERT_FALSE(dropOuts.empty()) << "appended to, never cleared";
    dropOuts.erase(dropOuts.begin());
    EXPECT_EQ(test.dropOuts, spans(dropOuts));
    int warned = 0;
    for (const auto& message : notices.messages())
      warned += message.text == "Dropped a drop out because it was stationary" ? 1 : 0;
    EXPECT_EQ(test.warnings, warned);
  }

  DropOut a;
  a.startTime = 1.0;
  a.endTime = 2.0;
  a.sourceId = 4;
  DropOut b = a;
  b.sourceId = 5;
  EXPECT_TRUE(a == b) << "only the times count";
  b.endTime = NAN;
  EXPECT_FALSE(b == a);
  EXPECT_TRUE(b == b);
}

TEST_F(DropOutTest, TheFillTrackCopiesTheSliceAndCanBeExtendedToItsEnd)
{
  const uint64_t source = movingTrack("Alpha", {0.0, 40.0, 80.0});
  DOVeri::UniqueID_t fill = 0;
  ASSERT_TRUE(CommonMerge::FillTrack(&fill, source, 30.0, 100.0, 0xFF0000FFu, true));
  EXPECT_EQ("Alpha_ScenarioEditor_Temp", CommonMerge::GetPlatformCallSign(fill));
  EXPECT_EQ((std::vector<double>{40.0, 80.0, 100.0}), pointTimes(fill));
  EXPECT_EQ((std::vector<std::string>{"40+-1 ORVANE_TrackColor=4278190335", "100+-1 ORVANE_TrackColor=4278190335"}),
    MergeTest::generics(fill));

  DOVeri::UniqueID_t untouched = 77;
  EXPECT_FALSE(CommonMerge::FillTrack(&untouched, source, 90.0, 100.0, 0, false));
  EXPECT_EQ(77u, untouched);
}

TEST_F(DropOutTest, BackFillTakesEachDropOutFromTheFirstPlatformThatHasPointsThere)
{
  struct Case
  {
    const char* what;
    bool withC;
    std::vector<std::string> runs;
  };
  for (const Case& test : {Case{"three platforms", true, {"C 101..119 x19 c2", "B 120..150 x31 c1", "C 151..199 x49 c2"}},
         Case{"without the third", false, {"B 120..150 x31 c1"}}})
  {
    SCOPED_TRACE(test.what);
    const uint64_t a = movingTrack("A", {100.0, 200.0});
    const uint64_t b = movingTrack("B", everySecond(120.0, 150.0));
    std::vector<DOVeri::UniqueID_t> list{a, b};
    if (test.withC)
      list.push_back(movingTrack("C", everySecond(100.0, 200.0)));
    DOVeri::UniqueID_t fill = 0;
    ASSERT_TRUE(CommonMerge::FillTrack(&fill, a, 100.0, 200.0, 1, false));
    std::vector<DropOut> output;
    CommonMerge::CalculateBackFillTrack(fill, list, 100.0, 200.0, 15.0, &output, false, {1, 2, 3});
    EXPECT_EQ(test.runs, runs(output));
    for (const DropOut& run : output)
    {
      EXPECT_EQ(100.0 + M, run.gapStart);
      EXPECT_EQ((200.0 - M) - (100.0 + M), run.gapDuration);
    }
    DOVeri::removeEntity(fill, false);
  }
}

TEST_F(DropOutTest, RunsOfOneSourceFoldWhenNoOtherPointLiesBetweenThem)
{
  struct Case
  {
    const char* what;
    std::vector<double> bTimes;
    std::vector<double> cTimes;
    std::vector<std::string> runs;
  };
  const std::vector<Case> cases{
    {"one source, points further apart than the gap", {20.0, 40.0, 60.0, 80.0}, {}, {"B 20..80 x4 c1"}},
    {"two sources in turn", {20.0, 60.0}, {40.0, 80.0},
      {"B 20..20 x1 c1", "C 40..40 x1 c1", "B 60..60 x1 c1", "C 80..80 x1 c1"}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.what);
    const uint64_t a = movingTrack("A", {0.0, 100.0});
    std::vector<DOVeri::UniqueID_t> list{a, movingTrack("B", test.bTimes)};
    if (!test.cTimes.empty())
      list.push_back(movingTrack("C", test.cTimes));
    DOVeri::UniqueID_t fill = 0;
    ASSERT_TRUE(CommonMerge::FillTrack(&fill, a, 0.0, 100.0, 1, false));
    std::vector<DropOut> output;
    CommonMerge::CalculateBackFillTrack(fill, list, 0.0, 100.0, 15.0, &output, false, {1, 2});
    EXPECT_EQ(test.runs, runs(output)) << "more platforms than colours take the last one";
  }

  const uint64_t lonely = movingTrack("A", {0.0, 100.0});
  DOVeri::UniqueID_t fill = 0;
  ASSERT_TRUE(CommonMerge::FillTrack(&fill, lonely, 0.0, 100.0, 1, false));
  std::vector<DropOut> output;
  CommonMerge::CalculateBackFillTrack(fill, {lonely}, 0.0, 100.0, 15.0, &output, false, {1});
  ASSERT_EQ(1u, output.size()) << "alone, every drop-out is reported unfilled";
  EXPECT_EQ("N/A", output[0].name);
  EXPECT_EQ(M, output[0].startTime);
  EXPECT_EQ(100.0 - M, output[0].endTime);
}

TEST_F(DropOutTest, ADropOutNoLongerThanTheGapWithinItsMarginsIsReportedUnfilled)
{
  // The points lie just beyond the gap apart, so the drop-out between them, its margins taken off, is
  // shorter than the gap: no source is asked, though B has a point inside it.
  const double second = 15.0 + 8e-7;
  const uint64_t a = movingTrack("A", {0.0, second});
  const uint64_t b = movingTrack("B", {7.0});
  DOVeri::UniqueID_t fill = 0;
  ASSERT_TRUE(CommonMerge::FillTrack(&fill, a, 0.0, second, 1, false));
  std::vector<DropOut> output;
  CommonMerge::CalculateBackFillTrack(fill, {a, b}, 0.0, second, 15.0, &output, false, {1, 2});
  ASSERT_EQ(1u, output.size());
  EXPECT_EQ("N/A", output[0].name);
  EXPECT_EQ(0u, output[0].sourceId);
  EXPECT_EQ(M, output[0].startTime);
  EXPECT_EQ(second - M, output[0].endTime);
  EXPECT_EQ((std::vector<double>{0.0, second}), pointTimes(fill)) << "nothing was copied into the fill track";
}

TEST_F(DropOutTest, TheApplyingBackFillFillsBetweenTheDestinationsPointsWithColourMarks)
{
  const uint64_t destination = movingTrack("A", {10.0, 20.0});
  const uint64_t source = movingTrack("B", everySecond(0.0, 30.0));
  CommonMerge::BackFillSegment(destination, source, 0.0, 30.0, true, 0xFF0000FFu);
  EXPECT_EQ(everySecond(0.0, 30.0), pointTimes(destination)) << "the window's own points bound the stretches";
  EXPECT_EQ(11u, MergeTest::generics(destination).size())
    << "four marks around each of three stretches, none before time 0";
  EXPECT_EQ(0xFF0000FFu, CommonMerge::GetColorFromGeneric(destination, 5.0));

  const uint64_t a = movingTrack("A", {0.0, 100.0});
  const uint64_t b = movingTrack("B", everySecond(20.0, 40.0));
  const uint64_t c = movingTrack("C", everySecond(0.0, 100.0));
  DOVeri::clockAutoConfigureBeginEnd();
  DOVeri::clockSetBegin(0.0);
  DOVeri::clockSetEnd(100.0);
  EXPECT_EQ(1, CommonMerge::BackFillTrack(a, {a}, 15.0, false, {1})) << "alone: counted, not filled";
  EXPECT_EQ(3, CommonMerge::BackFillTrack(a, {a, b, c}, 15.0, false, {1, 2, 3}))
    << "one drop-out before the first pass, two before the second";
  EXPECT_EQ(everySecond(0.0, 100.0), pointTimes(a));
}

}

// With Generate Orientation on, as in a fresh home: what the host worked out from a source's positions it works
// out again in the fill track and among the destination's points that a back-fill fills between.
TEST_F(DropOutTest, WhatTheHostWorkedOutItWorksOutAgainInTheFillAndBackFilledTracks)
{
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 4}, {12.0, 0.0, 4}});
  const uint64_t source = ShellTest::trackOf("source", fixes);
  // The fill track of the source's points from 20 to 60 s.
  DOVeri::UniqueID_t fill = 0;
  ASSERT_TRUE(CommonMerge::FillTrack(&fill, source, 15.0, 65.0, 0u, false));
  DOVeri::setPlatformInterpolate(fill, true);
  ShellTest::expectWorkedOutAlongLegs(fill, {fixes.begin() + 2, fixes.begin() + 7}, "the fill track");
  // Back-fills of a destination that lacks the points from 30 to 50 s.
  const std::vector<ShellTest::Fix> around{fixes[0], fixes[1], fixes[2], fixes[6], fixes[7], fixes[8]};
  const uint64_t backFilled = ShellTest::trackOf("back-filled", around);
  ASSERT_TRUE(CommonMerge::BackFillPartial(backFilled, source, 25.0, 55.0, false, 0u));
  ShellTest::expectWorkedOutAlongLegs(backFilled, fixes, "a back-fill");
  const uint64_t calculated = ShellTest::trackOf("calculated", around);
  std::vector<DropOut> results;
  ASSERT_TRUE(CommonMerge::CalculateBackFillPartial(calculated, source, 25.0, 55.0, 100.0, &results, false, 0u));
  ShellTest::expectWorkedOutAlongLegs(calculated, fixes, "a calculated back-fill");
}

namespace
{

/// A ship of positions and speeds without courses, a fix every 10 s from 0 s: north-west (320 degrees) at 5 m/s for
/// 60 s, two minutes at anchor, its fixes giving a speed of zero and wandering under a metre about the anchorage as a
/// receiver's do, and east at 5 m/s for 60 s.
kelTest::Track shipAtAnchor()
{
  using namespace kelTest::headingTracks;
  std::vector<Fix> fixes = drive(0.0, 10.0, {{6, 5.0, 320.0}, {12, 0.0, 0.0}, {6, 5.0, 90.0}}, true);
  for (size_t k = 7; k <= 18; ++k)
  {
    fixes[k].east += 0.6 * std::sin(1.3 * static_cast<double>(k));
    fixes[k].north += 0.4 * std::cos(2.1 * static_cast<double>(k));
  }
  return {"ship at anchor", pointsOf(fixes, 43.6, 5.9)};
}

}

// With Generate Orientation on, as in a fresh home: a fill track and back-fills whose span begins while the source
// stands (a truck of positions alone, east, two minutes standing and back west; the span from within its stop, from
// the fix where it arrived, and from its last fix before it drives off; the back-fills into another sensor's track of
// it 3 m aside) or rests (a ship at anchor whose fixes give a speed of zero and wander under a metre; the span from
// within the anchorage) draw over the span the heading and pitch the source's scene draws there. (Copied, the stop
// drew no heading in the fill track, and in the back-fills that of the other track's leg arriving at the span, 180
// degrees; the anchorage drew in the fill track the heading the ship left on, 90 degrees, where it draws 320.) At a
// span's first fix where the source drives off, a back-fill draws that leg's heading, the merged track's own.
TEST_F(DropOutTest, ASpanThatBeginsInAStopIsDrawnInTheFillAndBackFilledTracksAsTheSourceDrawsIt)
{
  const ShellTest::FreshHome home(editor);
  const kelTest::Track truck = kelTest::truckThatStands(0.0);
  const kelTest::Track ship = shipAtAnchor();
  const struct
  {
    const kelTest::Track& track;
    double start;
    double backFilledFrom;
  } rows[] = {{truck, 100.0, 100.0}, {truck, 60.0, 60.0}, {truck, 180.0, 180.5}, {ship, 100.0, 100.0}};
  for (const auto& [track, start, backFilledFrom] : rows)
  {
    const std::string what = track.name + ", the span from " + std::to_string(start) + " s";
    const uint64_t source = kelTest::addTrack(track);
    const std::map<double, kelTest::DrawnHeading> drawn =
      kelTest::drawnHeadingsOf(source, kelTest::timesEvery(0.5, start, 240.0));
    const std::map<double, kelTest::DrawnHeading> backFilled(drawn.lower_bound(backFilledFrom), drawn.end());
    DOVeri::UniqueID_t fill = 0;
    ASSERT_TRUE(CommonMerge::FillTrack(&fill, source, start, 240.0, 0u, false)) << what;
    DOVeri::setPlatformInterpolate(fill, true);
    kelTest::expectDrawnAsBefore(drawn, fill, what + ", the fill track");
    // Another sensor's track of the platform, 3 m north of the source's, that lacks its points from the span's
    // start on.
    const kelTest::Track before = MergeTest::partOf(track, what + " before", -1.0, start, 3.0);
    const uint64_t destination = kelTest::addTrack(before);
    ASSERT_TRUE(CommonMerge::BackFillPartial(destination, source, start, 240.0, false, 0u)) << what;
    kelTest::expectDrawnAsBefore(backFilled, destination, what + ", a back-fill");
    const uint64_t calculated = kelTest::addTrack({before.name + ", calculated", before.points});
    std::vector<DropOut> results;
    ASSERT_TRUE(CommonMerge::CalculateBackFillPartial(calculated, source, start, 240.0, 100.0, &results, false, 0u))
      << what;
    kelTest::expectDrawnAsBefore(backFilled, calculated, what + ", a calculated back-fill");
  }
}

// The export and the live log write two lines at the time of a fix where the scene turns, and the live log two where a
// platform first moves from rest, the first without the heading the host works out there. The fill track, the
// platform merge and the back-fills copy every point of each time of the span, so that a span of such a track, whole
// or begun at a time of two points, or that time alone, is drawn as the source draws it. (Begun where the start at rest
// first moves, the copy's first point lost its heading, and was drawn north.)
TEST_F(DropOutTest, TheFillTrackAndTheMergeOfATrackThatTheProgramWroteAreDrawnAsTheSource)
{
  const ShellTest::FreshHome home(editor);
  kelTest::ScratchDirectory scratch;
  for (const kelTest::ToolRow& row : kelTest::toolRows(0.0))
  {
    const uint64_t source = kelTest::platformOf(row, scratch.file("written.asi"));
    ASSERT_NE(0u, source) << row.track.name;
    const std::vector<double> times = pointTimes(source);
    const double end = times.back();
    std::vector<double> starts{times.front()};
    for (size_t k = 1; k < times.size(); ++k)
      if (times[k] == times[k - 1] && times[k] != starts.back())
        starts.push_back(times[k]);
    // Each span runs to the track's end, and a time of two points also makes a span alone.
    std::vector<std::pair<double, double>> spans;
    for (const double start : starts)
    {
      spans.emplace_back(start, end);
      if (std::count(times.begin(), times.end(), start) > 1)
        spans.emplace_back(start, start);
    }
    for (const auto& [start, last] : spans)
    {
      const std::string what =
        row.track.name + " from " + std::to_string(start) + " s to " + std::to_string(last) + " s";
      const std::map<double, kelTest::DrawnHeading> drawn =
        kelTest::drawnHeadingsOf(source, kelTest::timesEvery(0.5, start, last));
      DOVeri::UniqueID_t fill = 0;
      ASSERT_TRUE(CommonMerge::FillTrack(&fill, source, start, last, 0u, false)) << what;
      DOVeri::setPlatformInterpolate(fill, true);
      kelTest::expectDrawnAsBefore(drawn, fill, what + ", the fill track");
      const uint64_t merged = CommonMerge::CreateEmptyPlatform(source, "merged");
      ASSERT_TRUE(QtSep::PlatformMerge().mergePlatform(merged, source, start, last)) << what;
      DOVeri::setPlatformInterpolate(merged, true);
      kelTest::expectDrawnAsBefore(drawn, merged, what + ", the merge");
      // Another sensor's track 3 m north of the source's that lacks its points from the span's start on: at the
      // span's first time a back-fill may draw its own leg arriving there.
      std::vector<DOVeri::PIPlatformPoint> earlier;
      DOVeri::getDataPoints(source, -1e12, start - 1e-3, &earlier,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
      for (DOVeri::PIPlatformPoint& point : earlier)
        point.position.x += 3.0 / kelTest::headingTracks::EARTH_RADIUS;
      const std::map<double, kelTest::DrawnHeading> backFilled(drawn.upper_bound(start), drawn.end());
      for (const bool calculated : {false, true})
      {
        const uint64_t destination = CommonMerge::CreateEmptyPlatform(source, "aside");
        DOVeri::addDataPoints(destination, &earlier);
        DOVeri::setPlatformInterpolate(destination, true);
        std::vector<DropOut> results;
        ASSERT_TRUE(calculated
            ? CommonMerge::CalculateBackFillPartial(destination, source, start, last, 100.0, &results, false, 0u)
            : CommonMerge::BackFillPartial(destination, source, start, last, false, 0u))
          << what;
        kelTest::expectDrawnAsBefore(backFilled, destination,
          what + (calculated ? ", a calculated back-fill" : ", a back-fill"));
        DOVeri::removeEntity(destination, true);
      }
      DOVeri::removeEntity(fill, true);
      DOVeri::removeEntity(merged, true);
    }
  }
}

// With Generate Orientation on, as in a fresh home: a track without its points of a span, its drop-out back-filled
// from another sensor's track that holds them all, the track's own before it, draws as the whole track: a track that
// stands at its first fixes, exact or at anchor, dropped over its stop after the first (the stop drew, from its first
// fix on, the heading of the leg over the drop-out, 18.1 degrees where the whole draws 9.1, or 335.2 where it draws
// 166.7), and a span begun at a fix that the track moved to, of a time of two fixes or where it rests on (the leg to
// it drew blended from the heading given before it, 196.4 degrees where the whole draws the leg's 201.6, and 128.0
// where it draws 137.0).
TEST_F(DropOutTest, ADropOutFilledFromATrackThatHoldsItsPointsIsDrawnAsTheWholeTrack)
{
  using Piece = kelTest::TrackPiece;
  using kelTest::Given;
  const ShellTest::FreshHome home(editor);
  const struct
  {
    kelTest::TrackDraw draw;
    double start;
    double end;
  } rows[] = {
    {{161, 1014.0, 10.0, Given::EVERY, Given::NONE, {{Piece::REST, 2}, {Piece::TURN, 4, 19.5451, 0.0, 0.0, 9.04231}}},
      1022.5, 1048.6},
    {{399, 1004.0, 2.0, Given::SOME, Given::NONE,
       {{Piece::REST, 6, 0.0, 0.0, 0.0, 0.0, 0.0, true}, {Piece::LEG, 5, 22.3318, 335.31, -2.67312}}},
      1004.8, 1022.4},
    {{317, 1066.0, 2.0, Given::SOME, Given::SOME,
       {{Piece::LEG, 3, 17.8493, 201.472}, {Piece::PAUSE, 1, 18.3284, 0.0, 0.0, 0.0, 514.0},
         {Piece::SAME_TIME, 1, 2.60483}, {Piece::LEG, 1, 14.5668, 151.774}}},
      1410.6, 1588.0},
    {{204, 1066.0, 10.0, Given::EVERY, Given::SOME,
       {{Piece::LEG, 8, 19.3424, 138.903}, {Piece::REST, 5}, {Piece::LEG, 8, 8.55261, 137.129},
         {Piece::REST, 2, 0.0, 0.0, 0.0, 0.0, 0.0, true}, {Piece::LEG, 8, 0.691797, 331.187, 0.911133}}},
      1268.8, 1376.0},
  };
  for (const auto& [draw, start, end] : rows)
  {
    const kelTest::Track track = kelTest::trackOf(draw);
    const std::string what = draw.told() + ", filled over " + std::to_string(start) + " ... " + std::to_string(end);
    const uint64_t whole = kelTest::addTrack(track);
    const std::map<double, kelTest::DrawnHeading> drawn = kelTest::drawnHeadingsOf(whole,
      kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time));
    std::vector<DOVeri::PIPlatformPoint> kept;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (point.time < start || point.time > end)
        kept.push_back(point);
    const uint64_t destination = kelTest::addTrack({"dropped", kept});
    CommonMerge::BackFillSegment(destination, whole, start, end, false, 0u);
    kelTest::expectDrawnAsBefore(drawn, destination, what);
    DOVeri::removeEntity(whole, true);
    DOVeri::removeEntity(destination, true);
  }
}
