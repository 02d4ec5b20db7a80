/*
 * Checks how the entity-status manager tells call-backs which entities are active, meaning that
 * the clock has reached their first data point. A registration brings an immediate report of all
 * known entities; after that, each time change reports only what differs from the last known
 * state. The tests therefore register, clear what was heard, move the clock and look at the next
 * report. Store, clock and manager are real, and only the call-backs are recorders.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/dataapi/test/RecordingStatusCallback.h"
#include "pluginserver/server/PluginClientData.h"

namespace
{

using Changes = std::map<DOVeri::UniqueID_t, bool>;

using PIServerTest::RecordingStatusCallback;

class EntityStatusManagerTest : public ::testing::Test
{
protected:
  // The platform is committed before its point is added, because the point is attached through the
  // id of an entity already in the store.
  uint64_t addPlatform(double firstTime)
  {
    kelData::DataStore::Transaction txn;
    const uint64_t id = store.addPlatform(&txn)->id();
    txn.commit();
    kelData::DataStore::Transaction update;
    store.addPlatformUpdate(id, &update)->set_time(firstTime);
    update.commit();
    return id;
  }

  // Seconds are counted from the store's reference year, so that clock times and data times share
  // one scale.
  void setTime(double seconds) { clock.setTime(kelCore::TimeStamp(store.referenceYear(), kelCore::Seconds(seconds))); }

  // The store and the clock stand before the manager because it is built from both, and members
  // are destroyed in the reverse order.
  kelData::MemoryDataStore store;
  kelCore::ClockImpl clock;
  PIServer::EntityStatusManager manager{store, clock};
  PluginClientData plugin{"status.so"};
  PluginClientData other{"other.so"};
  RecordingStatusCallback first;
  RecordingStatusCallback second;
};

TEST_F(EntityStatusManagerTest, ANewCallBackHearsOfEveryKnownEntityAtOnce)
{
  setTime(5);
  const uint64_t early = addPlatform(0);
  const uint64_t late = addPlatform(10);
  EXPECT_NE(manager.regCBEntityStatus(&plugin, &first), nullptr);
  // One call carries both entities: at 5 the one starting at 0 is active and the one starting at
  // 10 is not.
  EXPECT_EQ(first.heard, (std::vector<Changes>{{{early, true}, {late, false}}}));
  // Without a call-back there is nothing to register, and the handle is null.
  EXPECT_EQ(manager.regCBEntityStatus(&plugin, nullptr), nullptr);
}

TEST_F(EntityStatusManagerTest, TimeChangesReportOnlyChangesToEveryCallBack)
{
  const uint64_t late = addPlatform(10);
  setTime(0);
  manager.regCBEntityStatus(&plugin, &first);
  manager.regCBEntityStatus(&other, &second);
  // Drops the report made on registration, so that only time changes are left to see.
  first.heard.clear();
  second.heard.clear();
  // Going from 0 to 1 does not reach the first point at 10, so nobody is called.
  setTime(1);
  EXPECT_TRUE(first.heard.empty());
  setTime(12);
  EXPECT_EQ(first.heard, (std::vector<Changes>{{{late, true}}}));
  EXPECT_EQ(second.heard, first.heard);
}

TEST_F(EntityStatusManagerTest, AnEntityAddedLaterIsReportedAtTheNextTimeChange)
{
  setTime(0);
  manager.regCBEntityStatus(&plugin, &first);
  // With no entity in the store there is nothing to report, and the call-back is not called with
  // an empty map.
  EXPECT_TRUE(first.heard.empty());
  const uint64_t added = addPlatform(100);
  setTime(1);
  // Its state is still inactive at 1, but a newly met entity counts as a change and is reported
  // once.
  EXPECT_EQ(first.heard, (std::vector<Changes>{{{added, false}}}));
}

TEST_F(EntityStatusManagerTest, AThrowingCallBackDoesNotKeepOthersFromHearing)
{
  const uint64_t late = addPlatform(10);
  setTime(0);
  // Set before the registration, so the immediate first report throws as well and must not escape
  // from the registration call.
  first.throws = true;
  manager.regCBEntityStatus(&plugin, &first);
  manager.regCBEntityStatus(&other, &second);
  second.heard.clear();
  setTime(20);
  EXPECT_EQ(second.heard, (std::vector<Changes>{{{late, true}}}));
}

TEST_F(EntityStatusManagerTest, RemovingTheLastRegistrationStopsWatchingAndStartsAfreshLater)
{
  const uint64_t id = addPlatform(10);
  setTime(0);
  void* handle = manager.regCBEntityStatus(&plugin, &first);
  // The call-back's own address is not a handle: nothing is removed and the answer is 1. The
  // handle from the registration answers 0.
  EXPECT_EQ(manager.removeCBEntityStatus(&first), 1);
  EXPECT_EQ(manager.removeCBEntityStatus(handle), 0);
  first.heard.clear();
  setTime(20);
  EXPECT_TRUE(first.heard.empty());
  manager.regCBEntityStatus(&plugin, &second);
  // The new call-back gets the full present state, although the entity became active while nobody
  // was listening.
  EXPECT_EQ(second.heard, (std::vector<Changes>{{{id, true}}}));
}

TEST_F(EntityStatusManagerTest, APluginStopRemovesAllItsRegistrationsOnly)
{
  const uint64_t id = addPlatform(10);
  setTime(0);
  RecordingStatusCallback third;
  manager.regCBEntityStatus(&plugin, &first);
  manager.regCBEntityStatus(&plugin, &second);
  manager.regCBEntityStatus(&other, &third);
  // Takes away both registrations of this plug-in with one call and leaves the other plug-in's in
  // place.
  manager.notifyPluginStop(&plugin);
  first.heard.clear();
  third.heard.clear();
  setTime(20);
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(third.heard, (std::vector<Changes>{{{id, true}}}));
}

TEST_F(EntityStatusManagerTest, APluginStopToldTwiceDoesNothingTheSecondTime)
{
  // The adapter and the data calls both pass a plug-in stop on.
  const uint64_t id = addPlatform(10);
  setTime(0);
  manager.regCBEntityStatus(&plugin, &first);
  manager.regCBEntityStatus(&other, &second);
  manager.notifyPluginStop(&plugin);
  manager.notifyPluginStop(&plugin);
  second.heard.clear();
  setTime(20);
  EXPECT_EQ(second.heard, (std::vector<Changes>{{{id, true}}})) << "the other plug-in is still watched as before";

  // Now the last registration goes as well, and a repeated stop has to cope with nothing being
  // registered.
  manager.notifyPluginStop(&other);
  manager.notifyPluginStop(&other);
  second.heard.clear();
  // Moving back before the first point at 10 would make the entity inactive, a change that a
  // remaining call-back would hear.
  setTime(0);
  EXPECT_TRUE(second.heard.empty());
  manager.regCBEntityStatus(&plugin, &first);
  EXPECT_EQ(first.heard.back(), (Changes{{id, false}})) << "a later registration starts afresh";
}

TEST_F(EntityStatusManagerTest, DeletingTheScenarioForgetsTheStates)
{
  addPlatform(10);
  setTime(0);
  manager.regCBEntityStatus(&plugin, &first);
  first.heard.clear();
  // Without the forgotten state, the step to 20 would report an entity that no longer exists as
  // active.
  store.clear();
  setTime(20);
  EXPECT_TRUE(first.heard.empty());
}

}
