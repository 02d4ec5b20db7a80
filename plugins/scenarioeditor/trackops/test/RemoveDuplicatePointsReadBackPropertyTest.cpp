// In the host a user has (Generate Orientation on, as in a fresh home), tracks drawn at random from what devices and
// feeds write (see testing/ReadBackProperty.h), thinned by Remove Duplicate Points: each draws at every half second
// the heading, pitch, position and velocity it drew before.

#include <cstdint>
#include <gtest/gtest.h>
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePoints.h"
#include "testing/DrawnHeadings.h"
#include "testing/QtTestApplication.h"
#include "testing/ReadBackProperty.h"

namespace
{

TEST(RemoveDuplicatePointsReadBackPropertyTest, TracksDrawnAtRandomAreDrawnAsBeforeOnceThinned)
{
  ShellTest::EditorHost editor;
  const ShellTest::FreshHome home(editor);
  const kelTest::Road road = kelTest::Road::REMOVE_DUPLICATE_POINTS;
  const auto thinned = [](const kelTest::Track& track, const kelTest::RoadRun& run) {
    return kelTest::copiedDifferences(track,
      kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time), run.told(), [](uint64_t id) {
        QtSep::RemoveDuplicatePoints().remove({id});
        return id;
      });
  };
  // The seeds 1 to 40: their draws hold every kind of track that the road is held to today, some of each.
  constexpr uint32_t SEEDS = 40;
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    kelTest::expectNoDifference(kelTest::propertyFailures(seed, road, kelTest::kindsCopiedToday(road), thinned), "");
}

}
