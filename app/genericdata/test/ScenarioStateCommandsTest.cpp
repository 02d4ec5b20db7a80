// Server state, wind and XYZ scale over time, and the shared rules of the timed commands: the
// clear value, the value in force and data limiting.

#include <cmath>
#include "app/genericdata/TimedData.h"
#include "app/genericdata/test/GenericDataFixture.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;

class ScenarioStateCommandsTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    ship = platform("ship", 0.0, 0.0);
    make(false);
  }
  kelData::ScenarioProperties properties()
  {
    // The caller gets a copy, a snapshot that later clock moves leave alone. prefs() below returns
    // a reference to the store's message instead, so the tests call it anew after each move.
    kelData::DataStore::Transaction txn;
    return *store.scenarioProperties(&txn);
  }
  const kelData::PlatformPrefs& prefs()
  {
    kelData::DataStore::Transaction txn;
    return *store.platformPrefs(ship, &txn);
  }
  uint64_t ship = 0;
};

TEST_F(ScenarioStateCommandsTest, ServerStateFollowsTheClock)
{
  // Inputs -1, 0 and +1 become status 0, 1 and 2, and 7 counts as 2 as well. Of the three sends at
  // 5.0, abc and 300 give warnings and NULL gives none; the status told there is still 2.
  send(0, "ORVANE_ServerState", "-1", 1.0);
  send(0, "ORVANE_ServerState", "0", 2.0);
  send(0, "ORVANE_ServerState", "+1", 3.0);
  send(0, "ORVANE_ServerState", "7", 4.0);
  send(0, "ORVANE_ServerState", "abc", 5.0);
  send(0, "ORVANE_ServerState", "300", 5.0);
  send(0, "ORVANE_ServerState", "NULL", 5.0);
  EXPECT_EQ(warnings(notes), (std::vector<std::string>{"Failed to parse server status from generic data command abc",
                                                       "Failed to parse server status from generic data command 300"}));
  fake.statuses.clear();
  // Six times give only ten reports, because at 0.5 no value is in force yet and nothing is told.
  for (double t : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
    at(t);
  // Each time is told twice by at(); the scenario ignores repeats itself.
  EXPECT_EQ(fake.statuses, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 2, 2, 2}));
}

TEST_F(ScenarioStateCommandsTest, WindSpeedAndDirection)
{
  // Directions are wrapped to one turn and stored in radians: -90 becomes 270 degrees or 4.712,
  // 450 becomes 90 degrees or pi/2, and 720 becomes exactly 0.
  send(0, "ORVANE_WindSpeed", "12.5", 10.0);
  send(0, "ORVANE_WindDirection", "-90", 10.0);
  send(0, "ORVANE_WindDirection", "450", 20.0);
  send(0, "ORVANE_WindDirection", "720", 30.0);
  send(0, "ORVANE_WindSpeed", "fast", 40.0);
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"Failed to parse wind speed from generic data command fast"});
  at(5.0);
  EXPECT_FALSE(properties().has_windspeed());
  at(10.0);
  EXPECT_EQ(properties().windspeed(), 12.5);
  EXPECT_NEAR(properties().windangle(), 4.71238898038469, 1e-12);
  at(20.0);
  EXPECT_NEAR(properties().windangle(), M_PI / 2, 1e-12);
  at(30.0);
  EXPECT_EQ(properties().windangle(), 0.0);
}

TEST_F(ScenarioStateCommandsTest, ScaleXyzIsInterpolatedHeldAndCleared)
{
  // Empty tokens are skipped, so 3``3`3 still has three values. Between two values the scale is
  // linear: at 5, halfway from 1 to 3, it is 2; at 20, halfway from 3 at 10 to 5 at 30, it is 4.
  send(ship, "ORVANE_ScaleXYZ", "1`1`1", 0.0);
  send(ship, "ORVANE_ScaleXYZ", "3``3`3", 10.0);
  send(ship, "ORVANE_ScaleXYZ", "5`5`5", 30.0);
  send(ship, "ORVANE_ScaleXYZ", "ClearGenData", 40.0);
  send(ship, "ORVANE_ScaleXYZ", "1`1", 50.0);
  send(ship, "ORVANE_ScaleXYZ", "1`1`x", 50.0);
  EXPECT_EQ(warnings(notes), (std::vector<std::string>{"ORVANE_SCALEXYZ 1`1 : invalid number of arguments.",
                                                       "ORVANE_SCALEXYZ 1`1`x : invalid arguments."}));
  at(5.0);
  ASSERT_TRUE(prefs().has_scalexyz());
  EXPECT_EQ(prefs().scalexyz().x(), 2.0);
  EXPECT_EQ(prefs().scalexyz().z(), 2.0);
  at(20.0);
  EXPECT_EQ(prefs().scalexyz().y(), 4.0);
  // The value before a clear marker is held, not interpolated toward it.
  at(35.0);
  EXPECT_EQ(prefs().scalexyz().x(), 5.0);
  at(40.0);
  EXPECT_FALSE(prefs().has_scalexyz());
  // Removing the key drops the values; the preferences already set stay.
  at(35.0);
  // The clock went back to 35 to restore the scale of 5 before the key is removed. The clear
  // marker at 40 goes with the key, so reaching 45 no longer unsets the scale.
  handler->remove(ship, "ORVANE_ScaleXYZ");
  at(45.0);
  EXPECT_EQ(prefs().scalexyz().x(), 5.0);
}

TEST(TimedDataTest, ClearValuesValueInForceAndDataLimits)
{
  // Clear words match in any letter case but only as a whole, without trimming. Below, a value is
  // in force from its own time on: 10.0 finds it, 9.999 finds nothing.
  for (const char* clear : {"ClearGenData", "cleargendata", "NULL", "nUlL"})
    EXPECT_TRUE(Orvane::Plugin::isGdClear(clear)) << clear;
  for (const char* other : {" NULL", "NULL ", "Clear", ""})
    EXPECT_FALSE(Orvane::Plugin::isGdClear(other)) << other;
  std::map<double, int> values = {{10.0, 1}};
  EXPECT_EQ(Orvane::Plugin::valueInForce(values, 9.999), nullptr);
  ASSERT_NE(Orvane::Plugin::valueInForce(values, 10.0), nullptr);

  kelData::MemoryDataStore store;
  // Each call writes both limits and starts from the same four points, so the results are
  // independent. The limits are committed first because limitData gets them through the store.
  const auto limit = [&store](double seconds, uint32_t points) {
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = store.mutable_scenarioProperties(&txn);
    properties->set_datalimittime(seconds);
    properties->set_datalimitpoints(points);
    txn.commit();
    std::map<double, int> kept = {{0.0, 0}, {30.0, 1}, {61.0, 2}, {100.0, 3}};
    Orvane::Plugin::limitData(kept, store);
    std::vector<double> times;
    for (const auto& entry : kept)
      times.push_back(entry.first);
    return times;
  };
  EXPECT_EQ(limit(60.0, 0), (std::vector<double>{0.0, 30.0, 61.0, 100.0}));
  store.setDataLimiting(true);
  // The time limit counts back from the newest point: 100 - 60 = 40 drops 0 and 30, and 100 - 40 =
  // 60 still keeps 61. A point limit of 1 leaves only the newest; 0 points or a negative time sets
  // no limit.
  EXPECT_EQ(limit(60.0, 0), (std::vector<double>{61.0, 100.0}));
  EXPECT_EQ(limit(60.0, 1), (std::vector<double>{100.0}));
  EXPECT_EQ(limit(-1.0, 0), (std::vector<double>{0.0, 30.0, 61.0, 100.0}));
  EXPECT_EQ(limit(40.0, 0), (std::vector<double>{61.0, 100.0}));
}
