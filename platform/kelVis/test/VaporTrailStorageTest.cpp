// Vapour trails of a platform flying north: puffs left as it moves, growing and fading with the
// clock, gone when faded or when the clock goes back before them, none after the trail's end.

#include <gtest/gtest.h>
#include "kelVis/ScenarioManager.h"
#include "kelVis/VaporTrailStorage.h"
#include "test/StoreBuilder.h"

using kelVis::VaporTrail;
using kelVis::VaporTrailStorage;

namespace {

class VaporTrailStorageTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("smoker");
    // About 11 m a second northwards along longitude 0.
    for (int t = 10; t <= 40; ++t)
      build.addPlatformUpdate(platform, t, (t - 10) * 0.0001, 0.0, 0.0);
    scenario->bind(&store);
    puff.initialRadius = 5.0;
    puff.radiusExpansionRate = 1.0;
    puff.fadeTime = 8.0;
    trail.startTime = 10.0;
    trail.endTime = 10.0;
    trail.numRadiiFromPreviousSmoke = 2.0;
  }
  void TearDown() override { scenario->unbind(&store); }

  void runTo(VaporTrailStorage& storage, double from, double to)
  {
    for (double t = from; t <= to; t += 1.0)
    {
      store.update(t);
      scenario->update();
      storage.update(t);
    }
  }

  std::vector<double> puffTimes(const VaporTrail& trail) const
  {
    std::vector<double> times;
    for (const VaporTrail::Puff& p : trail.puffs())
      times.push_back(p.time);
    return times;
  }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  VaporTrail::VaporTrailData trail;
  VaporTrail::VaporPuffData puff;
};

}

TEST_F(VaporTrailStorageTest, TakesOneTrailPerIdOfAnEntityInTheScene)
{
  VaporTrailStorage storage(store, *scenario);
  EXPECT_EQ(storage.addVaporTrail(platform, 7, trail, puff, {}), 0);
  EXPECT_EQ(storage.addVaporTrail(platform, 7, trail, puff, {}), 1) << "id taken";
  EXPECT_EQ(storage.addVaporTrail(platform, 8, trail, puff, {}), 0);
  EXPECT_EQ(storage.addVaporTrail(999, 7, trail, puff, {}), 1) << "no such entity";
  EXPECT_EQ(storage.group()->getNumChildren(), 2u);
  storage.removeVaporTrailsForPlatform(platform);
  EXPECT_EQ(storage.trail(platform, 7), nullptr);
  EXPECT_EQ(storage.group()->getNumChildren(), 0u);
}

TEST_F(VaporTrailStorageTest, PuffsAreLeftGrowFadeAndGoWithTheClock)
{
  VaporTrailStorage storage(store, *scenario);
  ASSERT_EQ(storage.addVaporTrail(platform, 1, trail, puff, {}), 0);
  const VaporTrail& smoke = *storage.trail(platform, 1);

  // A puff is due once the platform is two of the last puff's radii away: 11.06 m a second against
  // 2 * (5 + age) metres.
  runTo(storage, 10.0, 17.0);
  EXPECT_EQ(puffTimes(smoke), (std::vector<double>{10, 12, 14, 16}));
  EXPECT_EQ(smoke.getNumChildren(), 4u);
  const VaporTrail::Puff& first = smoke.puffs().front();
  EXPECT_DOUBLE_EQ(smoke.radiusAt(first, 17.0), 12.0);
  EXPECT_DOUBLE_EQ(smoke.opacityAt(first, 17.0), 0.125);
  EXPECT_NEAR(first.position.z(), 0.0, 1e-3) << "left where the platform was at 10";

  runTo(storage, 18.0, 18.0);
  EXPECT_EQ(puffTimes(smoke).front(), 12.0) << "the puff of 10 has faded out";

  // Back in time: the puffs left after then go.
  runTo(storage, 13.0, 13.0);
  EXPECT_EQ(puffTimes(smoke), (std::vector<double>{12}));
}

TEST_F(VaporTrailStorageTest, NoPuffsBeforeTheStartOrAfterTheEndAndBehindThePlatform)
{
  VaporTrailStorage storage(store, *scenario);
  trail.startTime = 12.0;
  trail.endTime = 14.0;
  trail.metersBehindCurrentPosition = 100.0;
  ASSERT_EQ(storage.addVaporTrail(platform, 1, trail, puff, {}), 0);
  runTo(storage, 10.0, 19.0);
  const VaporTrail& smoke = *storage.trail(platform, 1);
  EXPECT_EQ(puffTimes(smoke), (std::vector<double>{12, 14}));
  // 100 m south of where the platform was at 12 (0.0002 degrees north of the equator).
  const double north = smoke.puffs().front().position.z();
  EXPECT_NEAR(north, 0.0002 * 110574.0 - 100.0, 1.0);
}
