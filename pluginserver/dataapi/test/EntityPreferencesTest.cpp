// Display settings of entities that do not change over time, and the scenario-wide history lengths.

#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

// Each test has a platform, a beam on it and a gate on the beam, so a setting can be tried on the
// kind it belongs to and on one it does not.
class EntityPreferencesTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // The order matters, because each entity needs the id of the one before as its host. The server
  // is cleared last to drop what the creations announced.
  EntityPreferencesTest()
  {
    host = platform("host");
    const DOVeri::PIBeamHeader header("radar");
    const DOVeri::PIBeamPoint point(0.0, 0.1, 0.2, 500.0);
    beam = api.createBeam(host, &header, &point, false);
    const DOVeri::PIGateHeader gateHeader("gate");
    const DOVeri::PIGatePoint gatePoint(0.0, 0.1, 0.2, 0.3, 0.4, 100.0, 300.0);
    gate = api.createGate(beam, &gateHeader, &gatePoint, false);
    server.clear();
  }

  kelData::DataStore::Transaction txn;
  uint64_t host = 0, beam = 0, gate = 0;
};

TEST_F(EntityPreferencesTest, PlatformScaleIsUniformUntilThreeAxesAreSet)
{
  {
    // Written straight to the store, since the interface sets only three separate axes. The inner
    // scope ends the transaction, and the commit makes the value visible to the reads that follow.
    kelData::DataStore::Transaction write;
    store.mutable_platformPrefs(host, &write)->set_scale(2.5);
    write.commit();
  }
  double x = 0, y = 0, z = 0;
  api.getPlatformScale(host, &x, &y, &z);
  // The single scale answers for each axis as long as no separate axes are set.
  EXPECT_EQ(2.5, y);
  api.setPlatformScale(host, 1.0, 2.0, 3.0);
  api.getPlatformScale(host, &x, &y, &z);
  EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), (std::vector<double>{x, y, z}));
  api.getPlatformScale(beam, &x, &y, &z);
  EXPECT_EQ(1.0, x);
  EXPECT_EQ((std::vector<std::string>{"getPlatformScale(): specified ID is not a valid platform ID.\n"}),
            server.texts("error"));
}

TEST_F(EntityPreferencesTest, HistoryLengthOfIdZeroIsTheScenarios)
{
  api.setHistoryLengthPoints(0, 100);
  api.setHistoryLengthSeconds(beam, 30.0);
  EXPECT_EQ(100u, store.scenarioProperties(&txn)->datalimitpoints());
  // The limit set on the scenario does not show up as the beam's own, which stays 0.
  EXPECT_EQ(0, api.getHistoryLengthPoints(beam));
  EXPECT_EQ(30.0, api.getHistoryLengthSeconds(beam));
}

TEST_F(EntityPreferencesTest, OffsetsGoToEachKindsOwnFields)
{
  api.setObjectOffset(beam, DOVeri::PIPoint(1.0, 2.0, 3.0));
  // Setting an offset on a beam also switches its use on; the values alone would have no effect.
  EXPECT_TRUE(store.beamPrefs(beam, &txn)->useoffsetbeam());
  EXPECT_EQ(2.0, api.getObjectOffset(beam).y);
  // A gate has no position offset, so the invalid value comes back, without a message.
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.getObjectOffset(gate).x);
  // A gate does have an orientation offset; its third component is stored as the roll.
  api.setObjectOrientationOffset(gate, DOVeri::PIPoint(0.1, 0.2, 0.3));
  EXPECT_EQ(0.3, store.gatePrefs(gate, &txn)->gaterolloffset());
  api.setAzimuthOffset(beam, 0.75);
  // For a beam the azimuth offset and the first component of the orientation offset are the same
  // stored value, so setting one changes the other.
  EXPECT_EQ(0.75, api.getPlatformOrientationOffset(beam).x);
  EXPECT_EQ(0.0, api.getAzimuthOffset(host));
  // Checked before the elevation calls: asking a platform for its azimuth offset quietly answers
  // 0.0, while the elevation calls report an error.
  EXPECT_TRUE(server.messages().empty());
  api.getElevationOffset(host);
  api.setElevationOffset(host, 1.0);
  EXPECT_EQ((std::vector<std::string>{"getElevationOffset(): unhandled object type.\n",
                                      "setElevationOffset(): unhandled object type.\n"}),
            server.texts("error"));
}

// Each kind's interpolation switch turns off and on again alone: the platform's, the beam's, the gate's and the
// projector's, all on at first.
TEST_F(EntityPreferencesTest, EachKindsInterpolationSwitchesOffAndOnAlone)
{
  const DOVeri::PIProjectorHeader lamp("lamp");
  const std::vector<std::pair<std::string, uint64_t>> switches{
    {"platform", host}, {"beam", beam}, {"gate", gate}, {"projector", api.createProjector(host, &lamp)}};
  for (const auto& [kind, id] : switches)
    EXPECT_TRUE(api.getEntityInterpolatePosition(id)) << kind;
  // Takes each kind in turn and switches it off and then on, so the next kind starts with
  // everything on again.
  for (const auto& switched : switches)
  {
    for (const bool interpolates : {false, true})
    {
      SCOPED_TRACE(switched.first + (interpolates ? " on" : " off"));
      api.setEntityInterpolatePosition(switched.second, interpolates);
      // Only the switched entity may be off: for the others the first half of the condition is
      // true, and for it the result follows the value just set.
      for (const auto& [kind, id] : switches)
        EXPECT_EQ(id != switched.second || interpolates, api.getEntityInterpolatePosition(id)) << kind;
    }
  }
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(EntityPreferencesTest, InterpolationAndRcsFilesBelongToTheirKinds)
{
  api.setEntityInterpolatePosition(gate, false);
  EXPECT_FALSE(api.getEntityInterpolatePosition(gate));
  EXPECT_TRUE(api.getEntityInterpolatePosition(host));
  api.setPlatformRCSPatternFileName(host, "ship.rcs");
  EXPECT_EQ("ship.rcs", api.getPlatformRCSPatternFileName(host));
  // A beam has no such file; the call reports an error and changes nothing on the platform.
  api.setPlatformRCSPatternFileName(beam, "beam.rcs");
  EXPECT_EQ((std::vector<std::string>{"setPlatformRCSPatternFileName(): could not get platform preferences.\n"}),
            server.texts("error"));
}

}
