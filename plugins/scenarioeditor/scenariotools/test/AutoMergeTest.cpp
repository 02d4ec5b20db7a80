// The automatic merge engine over the host's real scenario data: which platforms are candidates of a
// platform, their order, and the group records of the Auto Merge tab.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/HeadingTracks.h"
#include "testing/QtTestApplication.h"
#include "testing/RandomTracks.h"

namespace
{

using MergeTest::pointTimes;
using MergeTest::track;

class AutoMergeTest : public ::testing::Test
{
protected:
  ShellTest::EditorHost editor;
};

TEST_F(AutoMergeTest, CandidatesShareTheExactNameAndOptionallyTheOriginalId)
{
  const uint64_t first = track("Alpha", {30.0}, 5);
  const uint64_t second = track("Alpha", {10.0}, 5);
  const uint64_t third = track("Alpha", {20.0}, 7);
  track("alpha", {5.0}, 5);
  track("Alpha ", {5.0}, 5);
  const uint64_t alone = track("Bravo", {5.0});

  QtSep::AutoMerge engine;
  std::vector<uint64_t> candidates;
  EXPECT_TRUE(engine.possibleMergeCandidates(first, true, candidates));
  EXPECT_EQ((std::vector<uint64_t>{second, first}), candidates) << "earliest first";
  candidates.clear();
  EXPECT_TRUE(engine.possibleMergeCandidates(first, false, candidates));
  EXPECT_EQ((std::vector<uint64_t>{second, third, first}), candidates);
  candidates.clear();
  EXPECT_FALSE(engine.possibleMergeCandidates(alone, false, candidates));
  EXPECT_EQ((std::vector<uint64_t>{alone}), candidates);
  EXPECT_TRUE(engine.possibleMergeCandidates(first, true, candidates)) << "earlier entries count and are sorted too";
  EXPECT_EQ((std::vector<uint64_t>{alone, second, first}), candidates);

  const uint64_t later = track("Alpha", {1.0}, 5);
  candidates.clear();
  EXPECT_FALSE(engine.possibleMergeCandidates(later, true, candidates)) << "headers are read once per engine";
  EXPECT_TRUE(candidates.empty());
}

TEST_F(AutoMergeTest, PlatformsWithoutATimeOfTheirOwnComeAfterTheMovingOnes)
{
  const uint64_t tower = track("site", {-1.0});
  const uint64_t late = track("site", {20.0});
  const uint64_t early = track("site", {10.0});
  const uint64_t same = track("site", {10.0});
  std::vector<uint64_t> candidates;
  QtSep::AutoMerge engine;
  ASSERT_TRUE(engine.possibleMergeCandidates(tower, false, candidates));
  EXPECT_EQ((std::vector<uint64_t>{early, same, late, tower}), candidates)
    << "equal times keep id order; the static platform cannot receive timed points";

  std::vector<uint64_t> merged;
  EXPECT_TRUE(engine.merge(candidates, &merged));
  EXPECT_EQ((std::vector<uint64_t>{same, late, tower}), merged);
  EXPECT_EQ((std::vector<double>{10.0, 10.0, 20.0}), pointTimes(early)) << "the host keeps points of equal times";
  EXPECT_FALSE(engine.merge({early}, &merged));
}

TEST_F(AutoMergeTest, GroupRecordsCarryTheFirstPlatformsNameAndSortByIt)
{
  const QtSep::MergeInfo bravo({track("Bravo", {1.0}, 9), track("Bravo", {2.0})});
  const QtSep::MergeInfo alpha({track("Alpha", {1.0})});
  const QtSep::MergeInfo empty({});
  EXPECT_TRUE(bravo.selected);
  EXPECT_EQ("Bravo", bravo.platformName);
  EXPECT_EQ(9u, bravo.originalId);
  EXPECT_EQ("", empty.platformName);
  EXPECT_TRUE(QtSep::compareByName(&alpha, &bravo));
  EXPECT_FALSE(QtSep::compareByName(&bravo, &alpha));
  EXPECT_FALSE(QtSep::compareByName(nullptr, &alpha));
  EXPECT_FALSE(QtSep::compareByName(&alpha, nullptr));
}

}

// With Generate Orientation on, as in a fresh home: a track of the truck of positions alone (east, two minutes standing
// and back west) that begins inside its stop, at 90 s, merged into another sensor's track of it, 3 m aside, that ends
// at 80 s, draws over its span the heading and pitch its own scene draws there, that of its drive off west. (Merged,
// the stop drew the heading of the leg from the other track's last point, south.)
TEST_F(AutoMergeTest, ATrackThatBeginsInAStopIsDrawnInTheMergedTrackAsItsOwnSceneDrawsIt)
{
  const ShellTest::FreshHome home(editor);
  const kelTest::Track truck = kelTest::truckThatStands(0.0);
  const uint64_t receiver = kelTest::addTrack(MergeTest::partOf(truck, truck.name, 0.0, 90.0, 3.0));
  const uint64_t source = kelTest::addTrack(MergeTest::partOf(truck, truck.name, 90.0, 1e9));
  const std::map<double, kelTest::DrawnHeading> drawn =
    kelTest::drawnHeadingsOf(source, kelTest::timesEvery(0.5, 90.0, 240.0));
  QtSep::AutoMerge engine;
  std::vector<uint64_t> candidates;
  ASSERT_TRUE(engine.possibleMergeCandidates(receiver, false, candidates));
  ASSERT_EQ((std::vector<uint64_t>{receiver, source}), candidates);
  std::vector<uint64_t> merged;
  ASSERT_TRUE(engine.merge(candidates, &merged));
  EXPECT_EQ((std::vector<uint64_t>{source}), merged);
  kelTest::expectDrawnAsBefore(drawn, receiver, "the merged track");
}

// With Generate Orientation on, as in a fresh home: a track that has stood since its first fix, merged with the rest of
// the track, which begins at its place, standing on, at two fixes of one time or at anchor, and moves off later, draws
// as the whole track, its stop with the heading of the first move. (Merged, the stop before the rest's first fix drew
// north.)
TEST_F(AutoMergeTest, ATrackThatHasStoodSinceItsFirstFixIsHeadedByTheFirstMoveOfTheTrackMergedIntoIt)
{
  using Piece = kelTest::TrackPiece;
  using kelTest::Given;
  const ShellTest::FreshHome home(editor);
  const struct
  {
    kelTest::TrackDraw draw;
    double start;
  } rows[] = {
    {{145, 1014.0, 2.0, Given::NONE, Given::NONE, {{Piece::REST, 2}, {Piece::TURN, 1, 1.37874, 0.0, 0.0, 10.1845}}},
      1014.7},
    {{161, 1014.0, 10.0, Given::EVERY, Given::NONE,
       {{Piece::REST, 1}, {Piece::SAME_TIME, 1, 1.9672}, {Piece::TURN, 1, 19.5451, 0.0, 0.0, 9.04231}}},
      1024.0},
    {{212, 1016.0, 1.0, Given::SOME, Given::NONE,
       {{Piece::REST, 1}, {Piece::REST, 2, 0.0, 0.0, 0.0, 0.0, 0.0, true}, {Piece::LEG, 2, 3.0, 40.0}}},
      1016.4},
  };
  for (const auto& [draw, start] : rows)
  {
    const kelTest::Track track = kelTest::trackOf(draw);
    const std::string what = draw.told() + ", merged from " + std::to_string(start);
    const uint64_t whole = kelTest::addTrack(track);
    const std::map<double, kelTest::DrawnHeading> drawn = kelTest::drawnHeadingsOf(whole,
      kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time));
    DOVeri::removeEntity(whole, true);
    const uint64_t receiver = kelTest::addTrack(MergeTest::partOf(track, track.name, -1e12, start));
    const uint64_t source = kelTest::addTrack(MergeTest::partOf(track, track.name, start, 1e12));
    std::vector<uint64_t> merged;
    ASSERT_TRUE(QtSep::AutoMerge().merge({receiver, source}, &merged)) << what;
    EXPECT_EQ((std::vector<uint64_t>{source}), merged) << what;
    kelTest::expectDrawnAsBefore(drawn, receiver, what);
    DOVeri::removeEntity(receiver, true);
  }
}
