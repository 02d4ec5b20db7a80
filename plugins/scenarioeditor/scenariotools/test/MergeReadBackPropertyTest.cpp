// In the host a user has (Generate Orientation on, as in a fresh home), tracks drawn at random from what devices and
// feeds write (see testing/ReadBackProperty.h), copied by the tools that copy what the host drew: the drop-out fill of
// the track without its points of a span begun at a random time, from another sensor's track of it that holds them;
// the platform merge of Manual Merge over a slice begun at a random time, into a new platform; and Auto Merge of the
// track's points from a random time on into the platform of its name that holds those before. Each copy draws at
// every half second the heading, pitch, position and velocity the track's own scene drew.

#include <cstdint>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/QtTestApplication.h"
#include "testing/ReadBackProperty.h"

namespace
{

/// How the road's copy of the track over the run draws differently from the track's scene.
std::vector<std::string> mergedDifferences(const kelTest::Track& track, const kelTest::RoadRun& run)
{
  const double first = track.points.front().time;
  const double last = track.points.back().time;
  switch (run.road)
  {
  case kelTest::Road::DROP_OUT_FILL:
    // The track without its points of the span, its drop-out filled from the whole track, as from another sensor's.
    return kelTest::copiedDifferences(track, kelTest::timesEvery(0.5, first, last), run.told(), [&](uint64_t whole) {
      std::vector<DOVeri::PIPlatformPoint> kept;
      for (const DOVeri::PIPlatformPoint& point : track.points)
        if (point.time < run.start || point.time > run.end)
          kept.push_back(point);
      const uint64_t destination = kept.empty() ? QtSep::CommonMerge::CreateEmptyPlatform(whole, "dropped")
                                                : kelTest::addTrack({"dropped", kept});
      DOVeri::setPlatformInterpolate(destination, true);
      QtSep::CommonMerge::BackFillSegment(destination, whole, run.start, run.end, false, 0u);
      return destination;
    });
  case kelTest::Road::SLICE_MERGE:
  {
    // The merge copies the slice's points, and draws from the first of them to the last.
    std::vector<double> inSlice;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (point.time >= run.start && point.time <= run.end)
        inSlice.push_back(point.time);
    if (inSlice.empty())
      return {};
    return kelTest::copiedDifferences(track, kelTest::timesEvery(0.5, inSlice.front(), inSlice.back()), run.told(),
      [&](uint64_t source) {
        const uint64_t merged = QtSep::CommonMerge::CreateEmptyPlatform(source, "merged");
        if (!QtSep::PlatformMerge().mergePlatform(merged, source, run.start, run.end))
          return uint64_t{0};
        DOVeri::setPlatformInterpolate(merged, true);
        return merged;
      });
  }
  default:
    // The track split at the run's start into a platform of its points before and one of those from there on.
    return kelTest::copiedDifferences(track, kelTest::timesEvery(0.5, first, last), run.told(), [&](uint64_t whole) {
      DOVeri::removeEntity(whole, true);
      const uint64_t source = kelTest::addTrack(MergeTest::partOf(track, track.name, run.start, 1e12));
      const kelTest::Track before = MergeTest::partOf(track, track.name, -1e12, run.start);
      const uint64_t receiver = before.points.empty() ? QtSep::CommonMerge::CreateEmptyPlatform(source, track.name)
                                                      : kelTest::addTrack(before);
      std::vector<uint64_t> merged;
      if (!QtSep::AutoMerge().merge({receiver, source}, &merged) || merged != std::vector<uint64_t>{source})
        return uint64_t{0};
      DOVeri::setPlatformInterpolate(receiver, true);
      return receiver;
    });
  }
}

TEST(MergeReadBackPropertyTest, TheDropOutFillAndTheMergesDrawTracksDrawnAtRandomAsTheSceneDrewThem)
{
  ShellTest::EditorHost editor;
  const ShellTest::FreshHome home(editor);
  // The seeds 1 to 40: their draws hold every kind of track and run that each road is held to today, some of each.
  constexpr uint32_t SEEDS = 40;
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    for (const kelTest::Road road : {kelTest::Road::DROP_OUT_FILL, kelTest::Road::SLICE_MERGE,
           kelTest::Road::AUTO_MERGE})
      kelTest::expectNoDifference(
        kelTest::propertyFailures(seed, road, kelTest::kindsCopiedToday(road), mergedDifferences), "");
}

}
