// In the host a user has (Generate Orientation on, as in a fresh home), tracks drawn at random from what devices and
// feeds write, each sent through File > Export of the whole track, File > Export over a window begun at a random time
// and a live ASI log begun at a random time and cut into files at a random interval, stopped or killed (a killed log
// holding every fix but those of the last two seconds), read back drawing at every half second the heading, pitch,
// position and velocity the scene drew. A failure tells the draw, the road's run and the smallest draw found that still
// fails; the fuzz target ReadBackPropertyFuzz draws the seeds open-ended.

#include <cstdint>
#include <gtest/gtest.h>
#include "testing/DrawnHeadings.h"
#include "testing/PluginDataHost.h"
#include "testing/ReadBackProperty.h"
#include "testing/ScratchDirectory.h"

TEST(ReadBackPropertyTest, EveryRoadReadsBackTracksDrawnAtRandomAsTheSceneDrewThem)
{
  kelTest::ScratchDirectory scratch;
  // The seeds 1 to 40: their draws hold every kind of track and run that each road is held to today, some of each.
  constexpr uint32_t SEEDS = 40;
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    for (const kelTest::Road road : kelTest::EVERY_ROAD)
      kelTest::expectNoDifference(kelTest::readBackPropertyFailures<kelTest::PluginDataHost>(seed, road,
        kelTest::kindsReadBackToday(road), scratch.file("run")), "");
}
