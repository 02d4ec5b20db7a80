/*
 * Tests the in-memory data store through its public interface: staged edits, time updates, command
 * replay, interpolation, flushing, data limiting, removal and notifications. Data is staged in a
 * transaction, becomes visible to others at commit, and becomes current when update() is called
 * with a time; the assertions then read slices, preferences or time bounds. The fixture owns one
 * store, and its adding helpers commit a transaction of their own, so a test body reads as a
 * sequence of finished changes. Notifications are compared as recorded strings such as "add 2 1"
 * (event, entity id, entity type), which makes their order part of what is tested. Expected ids
 * count up from 1 in a new store, so an entity added early in a test shifts the later ones.
 */
#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/CategoryDataSlice.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/GenericDataSlice.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataStore.h"
#include "testing/NotifyCapture.h"
#include "core/time/ClockImpl.h"
#include "test/RecordingListener.h"

namespace {

using kelData::DataStore;
using kelData::MemoryDataStore;
using kelData::ObjectId;
using kelData::ObjectType;
using kelDataTest::RecordingListener;

/// A listener that runs a function on entity removal notifications.
class RemovalHook : public DataStore::DefaultListener
{
public:
  // Runs while the entity can still be looked up in the store. The function may itself change the
  // store, as the test that removes a child during its host's removal does.
  std::function<void(DataStore*, ObjectId)> onRemove;
  // Runs once the entity is gone: by then objectType() for its id gives NONE.
  std::function<void(DataStore*, ObjectId)> onPostRemove;

  void onRemoveEntity(DataStore* store, ObjectId id, ObjectType) override
  {
    // Calling an empty std::function throws, so a hook left unset has to be skipped. A test can
    // therefore set just the one it needs.
    if (onRemove)
      onRemove(store, id);
  }
  void onPostRemoveEntity(DataStore* store, ObjectId id, ObjectType) override
  {
    if (onPostRemove)
      onPostRemove(store, id);
  }
};

// GoogleTest builds a new fixture object for each test, so no entity, listener or setting carries
// over from one test to the next.
class MemoryDataStoreTest : public ::testing::Test
{
protected:
  // Commits one platform and returns its id. With an empty name the common preferences are not
  // staged at all, so the platform keeps the name that the store's default preferences give it.
  ObjectId addPlatform(const std::string& name = "")
  {
    DataStore::Transaction txn;
    kelData::PlatformProperties* properties = store.addPlatform(&txn);
    // The id exists as soon as the platform is staged, which is what lets the name be set through
    // the same transaction before the commit.
    const ObjectId id = properties->id();
    if (!name.empty())
      store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  // Takes the adding method as a pointer to a DataStore member, so that one helper serves every
  // hosted kind: addChild(&DataStore::addBeam, platform) stages a beam, sets its host and commits.
  // Properties is deduced from that pointer.
  template <class Properties>
  ObjectId addChild(Properties* (DataStore::*add)(DataStore::Transaction*), ObjectId host)
  {
    DataStore::Transaction txn;
    Properties* properties = (store.*add)(&txn);
    // The host has to be set before the commit, which is when the child enters the store and can
    // be found through its host.
    properties->set_hostid(host);
    const ObjectId id = properties->id();
    txn.commit();
    return id;
  }

  /// Adds a platform update at `time` whose x is `x`.
  void addPlatformUpdate(ObjectId id, double time, double x)
  {
    DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
    // The ASSERT macros return from the enclosing function, so they fit in helpers that return
    // void. A failure leaves this helper with its transaction uncommitted, and the test body
    // carries on after the call.
    ASSERT_NE(nullptr, update);
    update->set_time(time);
    update->set_x(x);
    txn.commit();
  }

  /// Adds a record of the kind that `add` makes for the entity, at `time` and otherwise empty.
  template <class Record>
  void addTimedRecord(Record* (DataStore::*add)(ObjectId, DataStore::Transaction*), ObjectId id, double time)
  {
    DataStore::Transaction txn;
    // Works for updates and commands alike, because both are added by a method that takes an
    // entity id and a transaction, and both carry a time.
    Record* record = (store.*add)(id, &txn);
    ASSERT_NE(nullptr, record);
    record->set_time(time);
    txn.commit();
  }

  /// The x values of a platform's updates in slice order.
  std::vector<double> storedX(ObjectId id) const
  {
    std::vector<double> values;
    // The id must be that of a committed platform, as the slice pointer is used without a check.
    const DataStore::PlatformUpdateSlice* slice = store.platformUpdateSlice(id);
    // No stored time is below -DBL_MAX, so the iterator starts before the first update, static
    // points with a negative time included.
    auto it = slice->lower_bound(-DBL_MAX);
    while (it.hasNext())
      values.push_back(it.next()->x());
    return values;
  }

  // An id of 0 addresses the scenario instead of an entity. The expire time is a duration counted
  // from `time`, not a moment: time 1 with expire time 3 lasts until about 4. Tests that are not
  // about expiry pass -1.
  void addGenericData(ObjectId id, double time, double expireTime, const std::string& key, const std::string& value)
  {
    DataStore::Transaction txn;
    kelData::GenericData* data = store.addGenericData(id, &txn);
    ASSERT_NE(nullptr, data);
    data->set_time(time);
    data->set_expiretime(expireTime);
    kelData::GenericData::Entry* entry = data->add_entry();
    entry->set_key(key);
    entry->set_value(value);
    txn.commit();
  }

  // Adds a command that sets the platform's colour from `time` on. With `clear` set, the command
  // instead takes the colour override away, so that the platform's own colour shows again.
  void addColorCommand(ObjectId id, double time, uint32_t color, bool clear = false)
  {
    DataStore::Transaction txn;
    kelData::PlatformCommand* command = store.addPlatformCommand(id, &txn);
    ASSERT_NE(nullptr, command);
    command->set_time(time);
    // The colour is set for a clear command too, even when it is 0: a clear acts on the fields
    // present in its preferences, so an absent colour would leave nothing to clear.
    command->mutable_updateprefs()->mutable_commonprefs()->set_color(color);
    if (clear)
      command->set_isclearcommand(true);
    txn.commit();
  }

  // Moves the store to `time` and returns the colour then in force, commands applied. This is not
  // a plain read: the store stays at that time, and listeners hear of the update.
  uint32_t colorAt(ObjectId id, double time)
  {
    // The update has to come first, since commands are replayed by the time update and not by
    // reading the preferences.
    store.update(time);
    DataStore::Transaction txn;
    return store.platformPrefs(id, &txn)->commonprefs().color();
  }

  // Records the events from this call on. Tests call it after their setup when the setup's own
  // commits should not appear among the expected events.
  std::shared_ptr<RecordingListener> listen()
  {
    auto listener = std::make_shared<RecordingListener>();
    store.addListener(listener);
    return listener;
  }

  // Starts empty for every test, so the first entity staged gets id 1, the number that many
  // expected event strings contain.
  MemoryDataStore store;
};

// Covers the ways in which staged edits are thrown away: a transaction that goes out of scope
// uncommitted, with a new entity or with edits of an existing one, and one that is released before
// its commit.
TEST_F(MemoryDataStoreTest, DroppedTransactionChangesNothing)
{
  // Attached before anything is staged, so a notification caused by the dropped platform would
  // show up in the final comparison.
  auto listener = listen();
  {
    // Leaving the scope without a commit discards the staged platform. It has used up id 1 all the
    // same, which is why the next platform is number 2.
    DataStore::Transaction txn;
    ASSERT_NE(nullptr, store.addPlatform(&txn));
  }
  DataStore::IdList ids;
  store.idList(&ids);
  EXPECT_TRUE(ids.empty());

  const ObjectId id = addPlatform("before");
  {
    DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->set_name("dropped");
    ASSERT_NE(nullptr, store.addPlatformUpdate(id, &txn));
    store.mutable_scenarioProperties(&txn)->set_description("dropped");
  }
  {
    DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->set_name("released");
    // Releasing empties the transaction, so the commit after it has nothing to publish and the
    // name "released" never reaches the store.
    txn.release();
    txn.commit();
  }
  DataStore::Transaction read;
  EXPECT_EQ("before", store.commonPrefs(id, &read)->name());
  // The update staged in the dropped transaction must not have reached the slice, although staging
  // it gave a valid pointer.
  EXPECT_EQ(0u, store.platformUpdateSlice(id)->numItems());
  EXPECT_EQ("", store.scenarioProperties(&read)->description());
  // The dropped platform's id is not reused.
  EXPECT_EQ((std::vector<std::string>{ "add 2 1" }), listener->events);
}

TEST_F(MemoryDataStoreTest, CommitPublishesEditsAndTellsListeners)
{
  const ObjectId id = addPlatform("first");
  auto listener = listen();
  auto scenarioHeard = std::make_shared<int>(0);
  // Scenario changes are heard through a listener interface of their own. The counter lives in a
  // shared integer, so the test can read it without going through the listener.
  struct ScenarioCounter : DataStore::ScenarioListener
  {
    std::shared_ptr<int> count;
    void onScenarioPropertiesChange(DataStore*) override { ++*count; }
  };
  auto scenarioListener = std::make_shared<ScenarioCounter>();
  scenarioListener->count = scenarioHeard;
  store.addScenarioListener(scenarioListener);

  DataStore::Transaction txn;
  store.mutable_commonPrefs(id, &txn)->set_name("second");
  store.mutable_platformPrefs(id, &txn)->set_dynamicscale(true);
  store.mutable_scenarioProperties(&txn)->set_referenceyear(2024);
  // Staged edits are visible to the transaction itself only.
  EXPECT_EQ("second", store.commonPrefs(id, &txn)->name());
  // Stays open across the commit below and is then read again: a transaction that has staged
  // nothing sees the store's present state, not the state at the time it was opened.
  DataStore::Transaction other;
  EXPECT_EQ("first", store.commonPrefs(id, &other)->name());
  // 1970 is the reference year of a scenario that has not been given one; the 2024 staged above
  // does not show yet.
  EXPECT_EQ(1970, store.referenceYear());
  txn.commit();

  EXPECT_EQ("second", store.commonPrefs(id, &other)->name());
  EXPECT_TRUE(store.platformPrefs(id, &other)->dynamicscale());
  EXPECT_EQ(2024, store.referenceYear());
  // Common and platform preferences were both edited, but one commit gives the entity a single
  // preference event. The name event follows it, and the scenario edit leaves no trace in this
  // listener.
  EXPECT_EQ((std::vector<std::string>{ "prefs 1", "name 1" }), listener->events);
  // One commit with a scenario edit makes one call.
  EXPECT_EQ(1, *scenarioHeard);
}

// The displayed name depends on the name, the alias and the switch between them, so a change of
// any of the three counts as a name change. The colour step is the counterpart that must not
// report one.
TEST_F(MemoryDataStoreTest, AnEditOfOneValueOfTheNameAloneTellsOfANameChange)
{
  const ObjectId id = addPlatform("first");
  auto listener = listen();
  // The steps build on each other, as the edits stay in the store. Each one changes a single field
  // from the state the step before it left.
  const struct
  {
    const char* what;
    std::function<void(kelData::CommonPrefs&)> edit;
    std::vector<std::string> heard;
  } steps[] = {
    {"alias", [](kelData::CommonPrefs& prefs) { prefs.set_alias("other"); }, {"prefs 1", "name 1"}},
    {"alias used", [](kelData::CommonPrefs& prefs) { prefs.set_usealias(true); }, {"prefs 1", "name 1"}},
    {"name", [](kelData::CommonPrefs& prefs) { prefs.set_name("second"); }, {"prefs 1", "name 1"}},
    {"not the name", [](kelData::CommonPrefs& prefs) { prefs.set_color(0x11223344); }, {"prefs 1"}},
  };
  for (const auto& step : steps)
  {
    // Drops the events of the step before, so the comparison covers this commit alone.
    listener->events.clear();
    DataStore::Transaction txn;
    step.edit(*store.mutable_commonPrefs(id, &txn));
    txn.commit();
    EXPECT_EQ(step.heard, listener->events) << step.what;
  }
}

// Ids run on across the kinds: platform, beam and gate get 1, 2 and 3 rather than a count of their
// own.
TEST_F(MemoryDataStoreTest, AssignsIdsAndAnswersTypeTests)
{
  const ObjectId platform = addPlatform("p");
  const ObjectId beam = addChild(&DataStore::addBeam, platform);
  const ObjectId gate = addChild(&DataStore::addGate, beam);
  EXPECT_EQ(1u, platform);
  EXPECT_EQ(2u, beam);
  EXPECT_EQ(3u, gate);

  DataStore::Transaction txn;
  EXPECT_NE(nullptr, store.platformProperties(platform, &txn));
  // Asking for an existing entity as the wrong kind gives null instead of failing. The lines below
  // check the same for reading preferences, for writable preferences and for adding an update.
  EXPECT_EQ(nullptr, store.beamProperties(platform, &txn));
  EXPECT_EQ(nullptr, store.platformPrefs(beam, &txn));
  EXPECT_NE(nullptr, store.beamPrefs(beam, &txn));
  EXPECT_EQ(nullptr, store.mutable_gatePrefs(beam, &txn));
  EXPECT_EQ(nullptr, store.addPlatformUpdate(beam, &txn));
  // 0 stands for the scenario, which has no common preferences, and 99 was never assigned; both
  // give null.
  EXPECT_EQ(nullptr, store.commonPrefs(0, &txn));
  EXPECT_EQ(nullptr, store.commonPrefs(99, &txn));
  EXPECT_EQ(kelData::BEAM, store.objectType(beam));
  EXPECT_EQ(kelData::NONE, store.objectTypeOf(99));
  EXPECT_EQ(beam, store.entityHostId(gate));
  // A platform has no host, which is reported as 0.
  EXPECT_EQ(0u, store.entityHostId(platform));

  DataStore::IdList ids;
  store.beamIdListForHost(platform, &ids);
  EXPECT_EQ((DataStore::IdList{ beam }), ids);
  ids.clear();
  // The query looks at direct children. The gate sits on the beam, so asking for the platform's
  // gates finds none.
  store.gateIdListForHost(platform, &ids);
  EXPECT_TRUE(ids.empty());
  // Kinds are bits that can be combined; the beam with id 2 lies between the two results and is
  // left out.
  store.idList(&ids, kelData::PLATFORM | kelData::GATE);
  EXPECT_EQ((DataStore::IdList{ platform, gate }), ids);
  ids.clear();
  store.idListByName("p", &ids);
  EXPECT_EQ((DataStore::IdList{ platform }), ids);
}

// Each query by kind, name, original id or host meets entities that match in all but that: a beam and a platform
// share an original id and a name, and two platforms each host a beam.
TEST_F(MemoryDataStoreTest, QueriesLeaveOutTheEntitiesOfOtherKindsAndHosts)
{
  const ObjectId platform = addPlatform("same");
  const ObjectId other = addPlatform("other");
  const ObjectId beam = addChild(&DataStore::addBeam, platform);
  const ObjectId otherBeam = addChild(&DataStore::addBeam, other);
  const ObjectId gate = addChild(&DataStore::addGate, beam);
  {
    // Original ids need not be unique. The platform and the beam both get 77 and the same name, so
    // only the kind mask can tell them apart.
    DataStore::Transaction txn;
    store.mutable_platformProperties(platform, &txn)->set_originalid(77);
    store.mutable_beamProperties(beam, &txn)->set_originalid(77);
    store.mutable_commonPrefs(beam, &txn)->set_name("same");
    store.mutable_platformProperties(other, &txn)->set_originalid(78);
    txn.commit();
  }
  // Returns a fresh list per call, so no result of an earlier query can mix into the next
  // comparison.
  const auto byOriginalId = [&](uint64_t originalId, int mask) {
    DataStore::IdList ids;
    store.idListByOriginalId(&ids, originalId, mask);
    return ids;
  };
  EXPECT_EQ((DataStore::IdList{ platform }), byOriginalId(77, kelData::PLATFORM));
  EXPECT_EQ((DataStore::IdList{ beam }), byOriginalId(77, kelData::BEAM));
  // With every kind allowed both holders of 77 come back, in ascending id order.
  EXPECT_EQ((DataStore::IdList{ platform, beam }), byOriginalId(77, kelData::ALL));
  EXPECT_EQ((DataStore::IdList{ other }), byOriginalId(78, kelData::ALL));

  DataStore::IdList ids;
  store.idListByName("same", &ids, kelData::BEAM);
  EXPECT_EQ((DataStore::IdList{ beam }), ids);
  ids.clear();
  store.idListByName("same", &ids, kelData::PLATFORM);
  EXPECT_EQ((DataStore::IdList{ platform }), ids);
  ids.clear();
  // The mask admits gates, but the gate's host is the beam and not this platform, so just the beam
  // is found.
  store.idListForHost(kelData::BEAM | kelData::GATE, platform, &ids);
  EXPECT_EQ((DataStore::IdList{ beam }), ids);
  ids.clear();
  // Even with every kind allowed, the beam of the first platform must not turn up under the
  // second.
  store.idListForHost(kelData::ALL, other, &ids);
  EXPECT_EQ((DataStore::IdList{ otherBeam }), ids);
  ids.clear();
  store.idList(&ids, kelData::BEAM);
  EXPECT_EQ((DataStore::IdList{ beam, otherBeam }), ids);
  ids.clear();
  store.gateIdListForHost(beam, &ids);
  EXPECT_EQ((DataStore::IdList{ gate }), ids);
}

// Inside its own transaction a new entity can be edited and given data by id, although the store
// does not know it yet.
TEST_F(MemoryDataStoreTest, NewEntityCanBeFilledInItsOwnTransaction)
{
  auto listener = listen();
  DataStore::Transaction txn;
  const ObjectId id = store.addPlatform(&txn)->id();
  // The lookup finds the entity among what this transaction has staged. Editing these properties
  // must leave the assigned id alone, which is checked after the commit.
  store.mutable_platformProperties(id, &txn)->set_originalid(77);
  store.mutable_commonPrefs(id, &txn)->set_name("new");
  kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
  ASSERT_NE(nullptr, update);
  update->set_time(5.0);
  // objectType() takes no transaction and so answers from the committed state, where the entity
  // does not exist yet.
  EXPECT_EQ(kelData::NONE, store.objectType(id));
  txn.commit();

  DataStore::Transaction read;
  EXPECT_EQ(77u, store.platformProperties(id, &read)->originalid());
  EXPECT_EQ(id, store.platformProperties(id, &read)->id());
  EXPECT_EQ("new", store.commonPrefs(id, &read)->name());
  EXPECT_EQ(1u, store.platformUpdateSlice(id)->numItems());
  // The name, the preferences and the update came in the same commit as the entity, so the single
  // add event stands for all of them.
  EXPECT_EQ((std::vector<std::string>{ "add 1 1" }), listener->events);
  DataStore::IdList ids;
  store.idListByOriginalId(&ids, 77);
  EXPECT_EQ((DataStore::IdList{ id }), ids);
}

// Defaults must be set before the entity is added. The platform here is made without a name of its
// own, so the default one shows.
TEST_F(MemoryDataStoreTest, NewEntitiesStartWithTheDefaultPreferencesOfTheirKind)
{
  kelData::PlatformPrefs defaults;
  defaults.mutable_commonprefs()->set_name("DefaultName");
  defaults.set_dynamicscale(true);
  store.setDefaultPrefs(defaults);
  const ObjectId id = addPlatform();
  DataStore::Transaction txn;
  EXPECT_EQ("DefaultName", store.commonPrefs(id, &txn)->name());
  EXPECT_TRUE(store.platformPrefs(id, &txn)->dynamicscale());
  EXPECT_EQ("DefaultName", store.defaultPlatformPrefs().commonprefs().name());
  // ALL is a mask and not one kind, so there are no default preferences to return for it.
  EXPECT_EQ(nullptr, store.defaultPrefs(kelData::ALL));

  // Has to exist before the call whose message it is to catch.
  kelTest::NotifyCapture capture;
  // Scenario properties are a message, so this compiles, but they are not the preferences of any
  // kind. The store reports one error.
  store.setDefaultPrefs(kelData::ScenarioProperties());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
}

// Records at the same time must stay in the order they were added, both across commits and within
// one.
TEST_F(MemoryDataStoreTest, EqualTimesKeepTheirInsertionOrder)
{
  const ObjectId id = addPlatform();
  addPlatformUpdate(id, 2.0, 1.0);
  addPlatformUpdate(id, 2.0, 2.0);
  {
    DataStore::Transaction txn;
    // Both updates are staged in one transaction, so this checks that a commit keeps the staging
    // order: 3 before 4, and both after the 1 and 2 committed earlier.
    for (double x : { 3.0, 4.0 })
    {
      kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
      update->set_time(2.0);
      update->set_x(x);
    }
    txn.commit();
  }
  // An earlier time goes in front of the five-way tie being built at 2.0 and must not disturb its
  // order. The last update then joins the tie at its end.
  addPlatformUpdate(id, 1.0, 0.0);
  addPlatformUpdate(id, 2.0, 5.0);
  EXPECT_EQ((std::vector<double>{ 0.0, 1.0, 2.0, 3.0, 4.0, 5.0 }), storedX(id));
}

TEST_F(MemoryDataStoreTest, UpdatesStagedTogetherLandAsIfCommittedOneByOne)
{
  // A track at 1 to 4; one transaction stages updates of it around and inside the track, unsorted and at
  // equal times, interleaved with another platform's updates and generic data, and a new platform with its own.
  const ObjectId track = addPlatform();
  const ObjectId other = addPlatform();
  for (double time : { 1.0, 2.0, 3.0, 4.0 })
    addPlatformUpdate(track, time, time * 10.0);
  DataStore::Transaction txn;
  const ObjectId added = store.addPlatform(&txn)->id();
  // Stages without committing: every call adds to the one open transaction, unlike
  // addPlatformUpdate(), which commits by itself.
  const auto stage = [&](ObjectId id, double time, double x) {
    kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(x);
  };
  stage(track, 2.5, 25.0);
  stage(track, 0.5, 5.0);
  stage(track, 3.0, 31.0);
  stage(other, 1.0, 100.0);
  stage(track, 3.0, 32.0);
  // A record of another type in the middle of the track's updates; it must neither be lost track
  // of nor split their order.
  store.addGenericData(track, &txn)->set_time(1.0);
  stage(track, 9.0, 90.0);
  stage(added, 2.0, 200.0);
  stage(added, 1.0, 100.0);
  // Nothing staged may show in the slice before the commit.
  EXPECT_EQ((std::vector<double>{ 10.0, 20.0, 30.0, 40.0 }), storedX(track));
  txn.commit();
  // The stored update at 3.0 (x 30) stays ahead of the two staged at the same time, which follow
  // in staging order as 31 and 32. 5 lands in front, 25 between 20 and 30, and 90 at the end.
  EXPECT_EQ((std::vector<double>{ 5.0, 10.0, 20.0, 25.0, 30.0, 31.0, 32.0, 40.0, 90.0 }), storedX(track));
  EXPECT_EQ((std::vector<double>{ 100.0 }), storedX(other));
  EXPECT_EQ((std::vector<double>{ 100.0, 200.0 }), storedX(added));
  EXPECT_EQ(std::make_pair(0.5, 9.0), store.timeBounds(track));
  // At 3.5 the three updates at 3.0 are the latest ones not after it; the last of them, with x 32,
  // is the current one.
  store.update(3.5);
  EXPECT_EQ(32.0, store.platformUpdateSlice(track)->current()->x());
}

TEST_F(MemoryDataStoreTest, OutOfOrderUpdatesLandInTimeOrder)
{
  const ObjectId id = addPlatform();
  for (double time : { 5.0, 1.0, 3.0, 4.0, 2.0 })
    addPlatformUpdate(id, time, time * 10.0);
  EXPECT_EQ((std::vector<double>{ 10.0, 20.0, 30.0, 40.0, 50.0 }), storedX(id));
  // The bounds come from the times in order, not from the first and last records added: 5.0 was
  // added first and 2.0 last.
  EXPECT_EQ(std::make_pair(1.0, 5.0), store.timeBounds(id));
  // An entity without timed data has inverted bounds, the lowest end being the largest double.
  // Taking a minimum and maximum over several entities therefore works without a special case, as
  // the next line shows with this empty platform in the store.
  EXPECT_EQ(std::make_pair(DBL_MAX, -DBL_MAX), store.timeBounds(addPlatform()));
  EXPECT_EQ(std::make_pair(1.0, 5.0), store.timeBounds(0));

  // No update lies at 3.5, and no interpolation is on, so the one at 3.0 with x 30 stays in force.
  store.update(3.5);
  EXPECT_EQ(30.0, store.platformUpdateSlice(id)->current()->x());
}

// A time of -1 marks a static point. It counts towards the scenario's bounds as long as nothing
// else does, and is passed over as soon as timed records exist.
TEST_F(MemoryDataStoreTest, TheScenarioStartsAtItsFirstTimedRecordPastAStaticPoint)
{
  const ObjectId site = addPlatform();
  addPlatformUpdate(site, -1.0, 1.0);
  EXPECT_EQ(std::make_pair(-1.0, -1.0), store.timeBounds(0));
  const ObjectId ship = addPlatform();
  addPlatformUpdate(ship, 5.0, 2.0);
  addPlatformUpdate(ship, 9.0, 3.0);
  // The start is 5 and not -1, although the site's own bounds below still report its static point.
  EXPECT_EQ(std::make_pair(5.0, 9.0), store.timeBounds(0));
  EXPECT_EQ(std::make_pair(-1.0, -1.0), store.timeBounds(site));
  // A record at 0 is timed: it starts the scenario, as the first moment of its clock.
  const ObjectId boat = addPlatform();
  addPlatformUpdate(boat, 0.0, 4.0);
  EXPECT_EQ(std::make_pair(0.0, 9.0), store.timeBounds(0));
}

// An entity's time bounds take in its commands as well as its updates: of every kind, commands at 1 s and 6 s
// around updates at 2 s and 3 s alone decide both ends, of the entity and of the scenario. A custom rendering has
// commands only. Removing the host takes the entity's times out of the scenario's bounds.
TEST_F(MemoryDataStoreTest, EveryKindsCommandsWidenItsTimeBounds)
{
  using Add = std::function<void(ObjectId, double)>;
  // Wraps a member pointer in a function of id and time. It has to be a generic lambda, as each
  // kind's adding method has a different type, and it serves for the command methods as well as
  // the update ones.
  const auto update = [this](auto add) {
    return Add([this, add](ObjectId id, double time) { addTimedRecord(add, id, time); });
  };
  const struct
  {
    const char* kind;
    std::function<ObjectId(ObjectId platform)> make;
    Add addUpdate;  ///< none for a kind without updates
    Add addCommand;
  } kinds[] = {
    {"platform", [](ObjectId platform) { return platform; }, update(&DataStore::addPlatformUpdate),
      update(&DataStore::addPlatformCommand)},
    {"beam", [this](ObjectId platform) { return addChild(&DataStore::addBeam, platform); },
      update(&DataStore::addBeamUpdate), update(&DataStore::addBeamCommand)},
    {"gate",
      [this](ObjectId platform) { return addChild(&DataStore::addGate, addChild(&DataStore::addBeam, platform)); },
      update(&DataStore::addGateUpdate), update(&DataStore::addGateCommand)},
    {"laser", [this](ObjectId platform) { return addChild(&DataStore::addLaser, platform); },
      update(&DataStore::addLaserUpdate), update(&DataStore::addLaserCommand)},
    {"projector", [this](ObjectId platform) { return addChild(&DataStore::addProjector, platform); },
      update(&DataStore::addProjectorUpdate), update(&DataStore::addProjectorCommand)},
    {"line-of-bearing group", [this](ObjectId platform) { return addChild(&DataStore::addLobGroup, platform); },
      update(&DataStore::addLobGroupUpdate), update(&DataStore::addLobGroupCommand)},
    {"custom rendering", [this](ObjectId platform) { return addChild(&DataStore::addCustomRendering, platform); },
      nullptr, update(&DataStore::addCustomRenderingCommand)},
  };
  for (const auto& kind : kinds)
  {
    SCOPED_TRACE(kind.kind);
    const ObjectId platform = addPlatform();
    const ObjectId id = kind.make(platform);
    // A std::function made from nullptr tests false, which is how the custom rendering's missing
    // update method is skipped.
    if (kind.addUpdate)
    {
      kind.addUpdate(id, 2.0);
      kind.addUpdate(id, 3.0);
      EXPECT_EQ(std::make_pair(2.0, 3.0), store.timeBounds(id));
    }
    // The first command lies before the updates at 2 and 3 and the second after them, so the
    // bounds grow at both ends, to 1 and 6. For the custom rendering they come from the commands
    // alone.
    kind.addCommand(id, 1.0);
    kind.addCommand(id, 6.0);
    EXPECT_EQ(std::make_pair(1.0, 6.0), store.timeBounds(id));
    EXPECT_EQ(std::make_pair(1.0, 6.0), store.timeBounds(0));
    // Removing the platform takes its children along. The store is then without timed data, so the
    // scenario bounds checked for the next kind start afresh.
    store.removeEntity(platform);
    EXPECT_EQ(std::make_pair(DBL_MAX, -DBL_MAX), store.timeBounds(0));
  }
}

// Interpolation needs both the store's switch and the platform's own preference; either one turned
// off leaves the last stored update in force.
TEST_F(MemoryDataStoreTest, InterpolatesWhenEnabledAndThePrefsAllow)
{
  const ObjectId id = addPlatform();
  addPlatformUpdate(id, 0.0, 0.0);
  addPlatformUpdate(id, 10.0, 100.0);
  kelData::LinearInterpolator interpolator;
  store.setInterpolator(&interpolator);

  struct Case
  {
    bool enabled;
    bool prefsAllow;
    double x;
  };
  // Between x 0 at 0 s and x 100 at 10 s, a quarter of the way at 2.5 s gives 25. Without
  // interpolation the update at 0 s holds, with x 0.
  const Case cases[] = { { false, true, 0.0 }, { true, true, 25.0 }, { true, false, 0.0 } };
  for (const Case& c : cases)
  {
    store.enableInterpolation(c.enabled);
    DataStore::Transaction txn;
    store.mutable_platformPrefs(id, &txn)->set_interpolatepos(c.prefsAllow);
    txn.commit();
    // The current update is worked out during the time update, so the switches have to be set and
    // committed before this call.
    store.update(2.5);
    EXPECT_EQ(c.x, store.platformUpdateSlice(id)->current()->x()) << c.enabled << c.prefsAllow;
  }
}

// Each kind's own interpolation switch turns interpolation off and on for its updates alone, under the store's
// interpolation: between updates at 0 s and 10 s, the update in force at 2.5 s is the one made there, or the one at
// 0 s. With the store's interpolation off, no switch makes one.
TEST_F(MemoryDataStoreTest, EachKindsInterpolationSwitchTurnsItsInterpolationOffAndOn)
{
  using Time = std::function<double(ObjectId)>;
  // Turns a slice accessor into a function that gives the time of an entity's current update. An
  // interpolated update carries the time it was made for, so the time alone tells it from a stored
  // one.
  const auto timeIn = [this](auto slice) {
    return Time([this, slice](ObjectId id) { return (store.*slice)(id)->current()->time(); });
  };
  using Allow = std::function<void(ObjectId, bool)>;
  // Takes the accessor of a kind's writable preferences and the setter of its switch. The returned
  // function gets the staged preferences through the first, calls the second on them, and commits.
  const auto allow = [this](auto prefs, auto set) {
    return Allow([this, prefs, set](ObjectId id, bool allowed) {
      DataStore::Transaction txn;
      ((store.*prefs)(id, &txn)->*set)(allowed);
      txn.commit();
    });
  };
  const ObjectId platform = addPlatform();
  const ObjectId beam = addChild(&DataStore::addBeam, platform);
  const struct
  {
    const char* kind;
    ObjectId id;
    std::function<void(ObjectId, double)> addUpdate;
    Allow allow;
    Time current;
  } kinds[] = {
    {"platform", platform, [this](ObjectId id, double time) { addTimedRecord(&DataStore::addPlatformUpdate, id, time); },
      allow(&DataStore::mutable_platformPrefs, &kelData::PlatformPrefs::set_interpolatepos),
      timeIn(&DataStore::platformUpdateSlice)},
    {"beam", beam, [this](ObjectId id, double time) { addTimedRecord(&DataStore::addBeamUpdate, id, time); },
      allow(&DataStore::mutable_beamPrefs, &kelData::BeamPrefs::set_interpolatebeampos),
      timeIn(&DataStore::beamUpdateSlice)},
    {"gate", addChild(&DataStore::addGate, beam),
      [this](ObjectId id, double time) { addTimedRecord(&DataStore::addGateUpdate, id, time); },
      allow(&DataStore::mutable_gatePrefs, &kelData::GatePrefs::set_interpolategatepos),
      timeIn(&DataStore::gateUpdateSlice)},
    {"projector", addChild(&DataStore::addProjector, platform),
      [this](ObjectId id, double time) { addTimedRecord(&DataStore::addProjectorUpdate, id, time); },
      allow(&DataStore::mutable_projectorPrefs, &kelData::ProjectorPrefs::set_interpolateprojectorfov),
      timeIn(&DataStore::projectorUpdateSlice)},
  };
  for (const auto& kind : kinds)
  {
    // Two updates around 2.5 s are needed for each entity; with a single one there would be
    // nothing to interpolate between.
    kind.addUpdate(kind.id, 0.0);
    kind.addUpdate(kind.id, 10.0);
  }
  kelData::LinearInterpolator interpolator;
  store.setInterpolator(&interpolator);
  for (const bool storeInterpolates : { true, false })
  {
    store.enableInterpolation(storeInterpolates);
    for (const auto& switched : kinds)
    {
      for (const bool allowed : { false, true })
      {
        SCOPED_TRACE(std::string(switched.kind) + (allowed ? " on" : " off") + (storeInterpolates ? "" : " in a store without"));
        // Every other kind's switch is on while the one under test varies. A switch that also
        // affected another kind would change that kind's result in the loop below.
        for (const auto& kind : kinds)
          kind.allow(kind.id, &kind != &switched || allowed);
        store.update(2.5);
        for (const auto& kind : kinds)
        {
          // Both loops take references into the same array, so equal addresses mean the same kind.
          // The outcome repeats the rule for one kind: the store must interpolate, and its own
          // switch must not be off.
          const bool interpolates = storeInterpolates && (&kind != &switched || allowed);
          EXPECT_EQ(interpolates ? 2.5 : 0.0, kind.current(kind.id)) << kind.kind;
        }
      }
    }
  }
}

// A bound store moves with the clock: setting the clock's time changes the store's time without a
// call to update().
TEST_F(MemoryDataStoreTest, BoundStoreFollowsTheClock)
{
  {
    DataStore::Transaction txn;
    store.mutable_scenarioProperties(&txn)->set_referenceyear(2020);
    txn.commit();
  }
  kelCore::ClockImpl clock;
  store.bindToClock(&clock);
  clock.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(12.5)));
  EXPECT_EQ(12.5, store.updateTime());
  // Times of another year count from the store's reference year.
  clock.setTime(kelCore::TimeStamp(2019, kelCore::Seconds(0.0)));
  // 2019 had 365 days, so its start lies 365 * 86400 = 31,536,000 seconds before the start of the
  // reference year 2020.
  EXPECT_EQ(-365.0 * 86400.0, store.updateTime());

  // Binding to null lets go of the clock. The store keeps the time it had, and the next setting of
  // the clock does not reach it.
  store.bindToClock(nullptr);
  clock.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(99.0)));
  EXPECT_EQ(-365.0 * 86400.0, store.updateTime());
}

TEST_F(MemoryDataStoreTest, IsCurrentAtTheLastUpdateTimeUntilAnythingChanges)
{
  // The store's own update time is asked for, and the answer is still no, since no update has been
  // made at it.
  EXPECT_FALSE(store.isCurrentAt(store.updateTime())) << "before the first update";
  const ObjectId id = addPlatform();
  // The platform gets an update, a command and generic data so that the changes listed below have
  // something to act on.
  addPlatformUpdate(id, 1.0, 10.0);
  addColorCommand(id, 1.0, 0xFF0000FF);
  addGenericData(id, 1.0, 5.0, "key", "value");
  // Returning 0 keeps a record, and this modifier leaves it untouched. The call that runs a
  // modifier must count as a change even so.
  struct KeepCommands : DataStore::PlatformCommandSlice::Modifier
  {
    int modify(google::protobuf::Message&) override { return 0; }
  } keep;
  struct KeepUpdates : DataStore::PlatformUpdateSlice::Modifier
  {
    int modify(google::protobuf::Message&) override { return 0; }
  } keepUpdates;
  kelData::LinearInterpolator interpolator;
  // The changes run in this order on one store. Clearing comes last because it removes the
  // platform that the others use.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
    {"a committed update", [&] { addPlatformUpdate(id, 2.0, 20.0); }},
    {"a committed preference", [&] {
       DataStore::Transaction txn;
       store.mutable_commonPrefs(id, &txn)->set_name("renamed");
       txn.commit();
     }},
    {"modified commands", [&] { store.modifyPlatformCommandSlice(id, &keep); }},
    {"modified updates", [&] { store.modifyPlatformUpdateSlice(id, &keepUpdates); }},
    {"a removed generic data tag", [&] { store.removeGenericDataTag(id, "key"); }},
    {"data limiting", [&] { store.setDataLimiting(true); }},
    {"interpolation", [&] { store.enableInterpolation(true); }},
    {"an interpolator", [&] { store.setInterpolator(&interpolator); }},
    {"a flush", [&] { store.flushEntity(id, DataStore::FLUSH_DATA); }},
    {"a removed entity", [&] { store.removeEntity(addPlatform()); }},
    {"a cleared store", [&] { store.clear(); }},
  };
  for (const auto& [what, change] : changes)
  {
    // Makes the store current again after the change before, so every change starts from a state
    // in which the check below can turn from true to false.
    store.update(3.0);
    EXPECT_TRUE(store.isCurrentAt(3.0)) << what;
    // Being current holds for one time, so a later time is refused even with nothing changed.
    EXPECT_FALSE(store.isCurrentAt(4.0)) << what;
    change();
    EXPECT_FALSE(store.isCurrentAt(3.0)) << what;
  }
  // A dropped transaction changes nothing.
  store.update(3.0);
  {
    DataStore::Transaction txn;
    store.addPlatform(&txn);
  }
  EXPECT_TRUE(store.isCurrentAt(3.0));
}

// Data committed by a listener during an update comes too late for that update. The store must not
// claim to be current, or a caller that skips needless updates would miss the data.
TEST_F(MemoryDataStoreTest, AChangeMadeWhileListenersHearOfAnUpdateIsForTheNext)
{
  const ObjectId id = addPlatform();
  struct AddOnChange : DataStore::DefaultListener
  {
    std::function<void()> add;
    void onChange(DataStore*) override
    {
      // The function is emptied before it runs, so it works once; a second change event, as from
      // the next update, finds nothing to call.
      if (add)
        std::exchange(add, nullptr)();
    }
  };
  auto listener = std::make_shared<AddOnChange>();
  listener->add = [&] { addPlatformUpdate(id, 1.0, 10.0); };
  store.addListener(listener);
  store.update(1.0);
  EXPECT_FALSE(store.isCurrentAt(1.0));
  // The same time again, now with the platform's update in the store: this call takes it in and
  // makes it current.
  store.update(1.0);
  EXPECT_TRUE(store.isCurrentAt(1.0));
  EXPECT_EQ(10.0, store.platformUpdateSlice(id)->current()->x());
}

// The preferences in force at a time are the platform's own with the commands up to that time
// applied in order. Moving back must undo later commands, not just stop applying them.
TEST_F(MemoryDataStoreTest, CommandsReplayUpToTheUpdateTime)
{
  const ObjectId id = addPlatform("p");
  // The colour of untouched preferences, which the platform has as its own because no test step
  // edits it.
  const uint32_t own = kelData::CommonPrefs().color();
  addColorCommand(id, 1.0, 0xFF0000FF);
  addColorCommand(id, 3.0, 0x00FF00FF);
  // From 5.0 on the override is gone, so at 5.5 the platform's own colour is back. The 0 is not a
  // colour to show.
  addColorCommand(id, 5.0, 0, true);

  struct Case
  {
    double time;
    uint32_t color;
  };
  // Forward, then back before an applied command, then forward again.
  const Case cases[] = {
    { 0.5, own }, { 1.0, 0xFF0000FF }, { 2.0, 0xFF0000FF }, { 3.0, 0x00FF00FF }, { 5.5, own },
    { 3.5, 0x00FF00FF }, { 1.5, 0xFF0000FF }, { 0.0, own }, { 4.0, 0x00FF00FF },
  };
  // Some of the steps back land between commands: going from 5.5 to 3.5 has to undo the clear and
  // bring back the colour set at 3.0.
  for (const Case& c : cases)
    EXPECT_EQ(c.color, colorAt(id, c.time)) << "at " << c.time;

  // A command inserted before the last one applied takes its place in the replay.
  addColorCommand(id, 3.5, 0x0000FFFF);
  EXPECT_EQ(0x0000FFFFu, colorAt(id, 4.0));

  // Commands leave the other preferences alone; a clear names only its fields.
  DataStore::Transaction txn;
  EXPECT_EQ("p", store.commonPrefs(id, &txn)->name());
  EXPECT_TRUE(store.platformCommandSlice(id) != nullptr);
  // The commands at 1.0, 3.0, 3.5 and 5.0: replaying, back or forward, takes none of them out of
  // the slice.
  EXPECT_EQ(4u, store.platformCommandSlice(id)->numItems());
}

// The replay goes on from the last command applied: at a command's own time that command is in force,
// just before it the one before, and a time update that applies nothing tells no listener of a change.
TEST_F(MemoryDataStoreTest, CommandsReplayAtEachCommandsOwnTimeAndJustAroundIt)
{
  const ObjectId id = addPlatform("p");
  const uint32_t own = kelData::CommonPrefs().color();
  addColorCommand(id, 1.0, 0xFF0000FF);
  addColorCommand(id, 3.0, 0x00FF00FF);
  auto listener = listen();
  // std::nextafter gives the neighbouring double, so these cases test the boundary as closely as a
  // time can come to it. Cases run in order, and whether listeners are told depends on the command
  // in force after the case before.
  const struct
  {
    double time;
    uint32_t color;
    bool told;  ///< whether the listeners hear of a preference change
  } cases[] = {
    { 0.0, own, false },
    { std::nextafter(1.0, 0.0), own, false },
    { 1.0, 0xFF0000FF, true },
    { std::nextafter(1.0, 2.0), 0xFF0000FF, false },
    { 1.0, 0xFF0000FF, false },  // the last command applied, reached again from after it
    { std::nextafter(3.0, 0.0), 0xFF0000FF, false },
    { 3.0, 0x00FF00FF, true },
    { 3.0, 0x00FF00FF, false },
    { std::nextafter(3.0, 0.0), 0xFF0000FF, true },
    { std::nextafter(1.0, 0.0), own, true },
    { 3.0, 0x00FF00FF, true },
  };
  const std::string prefsEvent = "prefs " + std::to_string(id);
  for (const auto& c : cases)
  {
    // Leaves only what this case's update reports.
    listener->events.clear();
    EXPECT_EQ(c.color, colorAt(id, c.time)) << "at " << c.time;
    // The update also records a time and a change event, so the preference event is searched for
    // instead of comparing the whole list.
    const bool told = std::find(listener->events.begin(), listener->events.end(), prefsEvent) != listener->events.end();
    EXPECT_EQ(c.told, told) << "at " << c.time;
  }
}

// An edit made while a command is in force must change the platform's own preferences by what was
// edited, and not by what the command had put there.
TEST_F(MemoryDataStoreTest, OwnEditsSurviveCommandReplay)
{
  const ObjectId id = addPlatform("p");
  addColorCommand(id, 1.0, 0xFF0000FF);
  // Brings the command's colour into force before the preferences are opened for writing.
  store.update(2.0);
  {
    DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(id, &txn);
    // The writable copy shows the effective preferences.
    EXPECT_EQ(0xFF0000FFu, prefs->commonprefs().color());
    // Of the whole writable copy this is the one field that differs from what it showed, so it is
    // the one that must last.
    prefs->set_dynamicscale(true);
    txn.commit();
  }
  // The edit stays; the command's colour is not taken into the own preferences.
  EXPECT_EQ(kelData::CommonPrefs().color(), colorAt(id, 0.0));
  DataStore::Transaction txn;
  EXPECT_TRUE(store.platformPrefs(id, &txn)->dynamicscale());
  // Moving forward again applies the command on top of the edited preferences.
  EXPECT_EQ(0xFF0000FFu, colorAt(id, 2.0));
}

TEST_F(MemoryDataStoreTest, TimeUpdateTellsPrefsNameTimeThenChange)
{
  const ObjectId id = addPlatform("p");
  addColorCommand(id, 1.0, 0xFF0000FF);
  {
    DataStore::Transaction txn;
    kelData::PlatformCommand* rename = store.addPlatformCommand(id, &txn);
    rename->set_time(2.5);
    // Setting the name through a command makes it a name change at 2.5, the moment the command
    // comes into force.
    rename->mutable_updateprefs()->mutable_commonprefs()->set_name("renamed");
    txn.commit();
  }
  auto listener = listen();
  // Passes the colour command at 1.0, which gives the first preference event. The update to 2.2
  // passes no command and gives just time and change; the one to 3.0 passes the rename and adds
  // both a preference and a name event.
  store.update(2.0);
  store.update(2.2);
  store.update(3.0);
  EXPECT_EQ((std::vector<std::string>{ "prefs 1", "time", "change", "time", "change", "prefs 1", "name 1", "time", "change" }),
    listener->events);
  EXPECT_EQ(3.0, store.updateTime());
  EXPECT_EQ("renamed", kelData::DataStoreHelpers::nameFromId(id, &store));
}

// A modifier may strip fields from commands and ask for the removal of those left with nothing.
// The preferences in force must follow at the next time update.
TEST_F(MemoryDataStoreTest, ModifierRemovesCommandsThatEndEmpty)
{
  const ObjectId id = addPlatform();
  addColorCommand(id, 1.0, 0xFF0000FF);
  {
    DataStore::Transaction txn;
    kelData::PlatformCommand* command = store.addPlatformCommand(id, &txn);
    command->set_time(2.0);
    command->mutable_updateprefs()->set_dynamicscale(true);
    // This command carries two fields, so taking out the colour leaves the scale switch and the
    // command has to stay.
    command->mutable_updateprefs()->mutable_commonprefs()->set_color(0x00FF00FF);
    txn.commit();
  }
  EXPECT_EQ(0x00FF00FFu, colorAt(id, 3.0));

  struct ClearColor : DataStore::PlatformCommandSlice::Modifier
  {
    // The return value decides the record's fate: -1 removes it and 0 keeps it, changed or not.
    int modify(google::protobuf::Message& message) override
    {
      auto* command = dynamic_cast<kelData::PlatformCommand*>(&message);
      if (command == nullptr)
        return 1;
      command->mutable_updateprefs()->mutable_commonprefs()->clear_color();
      // A nested message that is present but empty still takes space in its parent's size. Without
      // dropping it, a command stripped of its only field would not measure 0 and would be kept.
      if (command->updateprefs().commonprefs().ByteSizeLong() == 0)
        command->mutable_updateprefs()->clear_commonprefs();
      return command->updateprefs().ByteSizeLong() == 0 ? -1 : 0;
    }
  } modifier;
  store.modifyPlatformCommandSlice(id, &modifier);
  // The first command held a colour alone and is gone; the second remains with its scale switch,
  // which is why the colour falls back to the default while the scale stays on.
  EXPECT_EQ(1u, store.platformCommandSlice(id)->numItems());
  EXPECT_EQ(kelData::CommonPrefs().color(), colorAt(id, 3.0));
  DataStore::Transaction txn;
  EXPECT_TRUE(store.platformPrefs(id, &txn)->dynamicscale());
}

// An update changed in place is the current one at the next time update; one reported empty is removed.
TEST_F(MemoryDataStoreTest, ModifiedUpdatesAreCurrentAtTheNextUpdate)
{
  const ObjectId id = addPlatform();
  addPlatformUpdate(id, 1.0, 10.0);
  addPlatformUpdate(id, 2.0, 20.0);
  // Makes the first update current before the modification, so an answer kept from this moment
  // would show the old x of 10.
  store.update(1.5);
  EXPECT_EQ(10.0, store.platformUpdateSlice(id)->current()->x());

  struct MoveFirstDropSecond : DataStore::PlatformUpdateSlice::Modifier
  {
    int modify(google::protobuf::Message& message) override
    {
      auto& update = static_cast<kelData::PlatformUpdate&>(message);
      // The time tells the two updates apart: the one at 2.0 is dropped and the one at 1.0 gets a
      // new x.
      if (update.time() == 2.0)
        return -1;
      update.set_x(15.0);
      return 0;
    }
  } modifier;
  store.modifyPlatformUpdateSlice(id, &modifier);
  // The same time as before. The store has to work out the current update again even though its
  // time does not move.
  store.update(1.5);
  EXPECT_EQ(std::vector<double>{15.0}, storedX(id));
  EXPECT_EQ(15.0, store.platformUpdateSlice(id)->current()->x());
}

// Builds platform 1 with beam 2 and laser 4, and gate 3 on the beam, so that the removal order by
// level differs from the order of the ids.
TEST_F(MemoryDataStoreTest, RemovesEntityWithItsChildrenInListenerOrder)
{
  const ObjectId platform = addPlatform("p");
  const ObjectId beam = addChild(&DataStore::addBeam, platform);
  const ObjectId gate = addChild(&DataStore::addGate, beam);
  const ObjectId laser = addChild(&DataStore::addLaser, platform);
  const ObjectId other = addPlatform("other");
  addGenericData(gate, 0.0, -1.0, "k", "v");

  auto listener = listen();
  auto hook = std::make_shared<RemovalHook>();
  std::vector<std::string> seen;
  hook->onRemove = [&](DataStore* source, ObjectId id) {
    seen.push_back("during " + std::to_string(id) + (source->objectType(id) != kelData::NONE ? " present" : " gone"));
  };
  hook->onPostRemove = [&](DataStore* source, ObjectId id) {
    seen.push_back("after " + std::to_string(id) + (source->objectType(id) != kelData::NONE ? " present" : " gone"));
  };
  store.addListener(hook);
  store.removeEntity(platform);

  // The host comes first, then its children 2 and 4, then the gate one level down. All the remove
  // events come before the first postRemove, and the second round keeps the same order. The last
  // number is the type: 1 platform, 2 beam, 4 gate, 8 laser.
  EXPECT_EQ((std::vector<std::string>{ "remove 1 1", "remove 2 2", "remove 4 8", "remove 3 4",
              "postRemove 1 1", "postRemove 2 2", "postRemove 4 8", "postRemove 3 4" }),
    listener->events);
  // Entry 3 is the last of the four remove calls: the gate can still be looked up even though its
  // host's removal was announced before it. Entry 4 is the first call of the second round.
  EXPECT_EQ("during 3 present", seen[3]);
  EXPECT_EQ("after 1 gone", seen[4]);
  DataStore::IdList ids;
  store.idList(&ids);
  EXPECT_EQ((DataStore::IdList{ other }), ids);
  // Data goes with its entity: slices of removed entities are null rather than empty.
  EXPECT_EQ(nullptr, store.genericDataSlice(gate));
  EXPECT_EQ(nullptr, store.laserUpdateSlice(laser));
}

TEST_F(MemoryDataStoreTest, ListenerMayRemoveAChildWhileTheHostIsRemoved)
{
  const ObjectId platform = addPlatform();
  const ObjectId beam = addChild(&DataStore::addBeam, platform);
  auto hook = std::make_shared<RemovalHook>();
  hook->onRemove = [&](DataStore* source, ObjectId id) {
    // The beam's removal calls this hook again, with the beam's id; the test for the platform
    // keeps that from starting another removal.
    if (id == platform)
      source->removeEntity(beam);
  };
  // Added before the recording listener, so the nested removal runs to its end before the recorder
  // hears of the platform. This order of registration is what puts the beam's events first.
  store.addListener(hook);
  auto listener = listen();
  store.removeEntity(platform);
  // The beam is reported once: the host's removal must not go on to remove a child that a listener
  // has already taken out.
  EXPECT_EQ((std::vector<std::string>{ "remove 2 2", "postRemove 2 2", "remove 1 1", "postRemove 1 1" }), listener->events);
}

TEST_F(MemoryDataStoreTest, ListenersMayChangeListenersAndReadTheStoreInsideANotification)
{
  auto late = std::make_shared<RecordingListener>();
  struct Reentrant : DataStore::DefaultListener
  {
    std::shared_ptr<RecordingListener> late;
    // removeListener() takes a shared pointer, so the listener has to hold one to itself to be
    // able to leave from inside a notification.
    std::shared_ptr<DataStore::Listener> self;
    std::vector<std::string> names;
    void onAddEntity(DataStore* source, ObjectId id, ObjectType) override
    {
      DataStore::Transaction txn;
      names.push_back(source->commonPrefs(id, &txn)->name());
      // A listener added during a notification does not hear the one under way, but hears what
      // follows, including the commit below.
      source->addListener(late);
      source->removeListener(self);
      // A commit from inside a notification.
      source->mutable_commonPrefs(id, &txn)->set_name("renamed");
      txn.commit();
    }
  };
  auto reentrant = std::make_shared<Reentrant>();
  reentrant->late = late;
  reentrant->self = reentrant;
  store.addListener(reentrant);

  addPlatform("first");
  addPlatform("second");
  // The listener owns itself through this pointer and would never be freed unless the cycle is
  // broken here.
  reentrant->self.reset();

  // It removed itself during the first add, so the second platform never reaches it.
  EXPECT_EQ((std::vector<std::string>{ "first" }), reentrant->names);
  // No "add 1 1", since the listener joined during that very event. The rename made by the nested
  // commit is the first thing it hears, and the second platform the last.
  EXPECT_EQ((std::vector<std::string>{ "prefs 1", "name 1", "add 2 1" }), late->events);
  DataStore::Transaction txn;
  EXPECT_EQ("renamed", store.commonPrefs(1, &txn)->name());
}

TEST_F(MemoryDataStoreTest, FlushCodesRemoveTheirShareOfData)
{
  struct Case
  {
    int code;
    bool flushHost;  // flush the platform (else its beam)
    size_t platformUpdates;
    size_t platformCommands;
    size_t platformGeneric;
    size_t beamUpdates;
  };
  // TSPI removes updates and leaves commands and generic data; DATA removes the commands as well.
  // The nonrecursive code empties the platform but not its beam, and the recursive one takes both.
  // Flushing the beam recursively goes down and not up, so the platform keeps everything.
  const Case cases[] = {
    { DataStore::FLUSH_NONRECURSIVE, true, 0, 0, 0, 1 },
    { DataStore::FLUSH_RECURSIVE, true, 0, 0, 0, 0 },
    { DataStore::FLUSH_TSPI, true, 0, 1, 1, 1 },
    { DataStore::FLUSH_DATA, true, 0, 0, 1, 1 },
    { DataStore::FLUSH_RECURSIVE, false, 1, 1, 1, 0 },
  };
  for (const Case& c : cases)
  {
    // A store of its own for each case, as a flush cannot be undone for the next one.
    MemoryDataStore fresh;
    DataStore::Transaction txn;
    const ObjectId platform = fresh.addPlatform(&txn)->id();
    kelData::BeamProperties* beamProperties = fresh.addBeam(&txn);
    beamProperties->set_hostid(platform);
    const ObjectId beam = beamProperties->id();
    txn.commit();
    // The transaction can be used again after its commit, now staging one record of each sort at
    // the same time.
    fresh.addPlatformUpdate(platform, &txn)->set_time(1.0);
    fresh.addPlatformCommand(platform, &txn)->set_time(1.0);
    fresh.addGenericData(platform, &txn)->set_time(1.0);
    fresh.addBeamUpdate(beam, &txn)->set_time(1.0);
    txn.commit();

    auto listener = std::make_shared<RecordingListener>();
    fresh.addListener(listener);
    const ObjectId target = c.flushHost ? platform : beam;
    fresh.flushEntity(target, c.code);
    EXPECT_EQ(c.platformUpdates, fresh.platformUpdateSlice(platform)->numItems()) << "code " << c.code;
    EXPECT_EQ(c.platformCommands, fresh.platformCommandSlice(platform)->numItems()) << "code " << c.code;
    EXPECT_EQ(c.platformGeneric, fresh.genericDataSlice(platform)->numItems()) << "code " << c.code;
    EXPECT_EQ(c.beamUpdates, fresh.beamUpdateSlice(beam)->numItems()) << "code " << c.code;
    // One event names the entity that was asked for. The recursive flush of the platform also
    // empties the beam but does not report it separately.
    EXPECT_EQ((std::vector<std::string>{ "flush " + std::to_string(target) }), listener->events);
  }
}

TEST_F(MemoryDataStoreTest, PointAndDataFlushesKeepGenericAndCategoryDataOfEveryKind)
{
  // For each kind: make the entity, add one update (where the kind has updates) and one command,
  // and count them.
  struct Kind
  {
    std::string name;
    std::function<ObjectId(MemoryDataStore&, DataStore::Transaction*)> make;
    std::function<void(MemoryDataStore&, ObjectId, DataStore::Transaction*)> addUpdateAndCommand;
    std::function<size_t(const MemoryDataStore&, ObjectId)> updates;
    std::function<size_t(const MemoryDataStore&, ObjectId)> commands;
  };
  // Stands in where a kind has no updates. It counts 0, so the check after the flush holds for
  // that kind without a special case.
  const auto none = [](const MemoryDataStore&, ObjectId) { return size_t{0}; };
  const std::vector<Kind> kinds{
    {"platform", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addPlatform(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addPlatformUpdate(id, t)->set_time(1.0);
        s.addPlatformCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.platformUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.platformCommandSlice(id)->numItems(); }},
    {"beam", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addBeam(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addBeamUpdate(id, t)->set_time(1.0);
        s.addBeamCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.beamUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.beamCommandSlice(id)->numItems(); }},
    {"gate", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addGate(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addGateUpdate(id, t)->set_time(1.0);
        s.addGateCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.gateUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.gateCommandSlice(id)->numItems(); }},
    {"laser", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addLaser(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addLaserUpdate(id, t)->set_time(1.0);
        s.addLaserCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.laserUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.laserCommandSlice(id)->numItems(); }},
    {"projector", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addProjector(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addProjectorUpdate(id, t)->set_time(1.0);
        s.addProjectorCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.projectorUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.projectorCommandSlice(id)->numItems(); }},
    {"line-of-bearing group", [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addLobGroup(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addLobGroupUpdate(id, t)->set_time(1.0);
        s.addLobGroupCommand(id, t)->set_time(1.0);
      },
      [](const MemoryDataStore& s, ObjectId id) { return s.lobGroupUpdateSlice(id)->numItems(); },
      [](const MemoryDataStore& s, ObjectId id) { return s.lobGroupCommandSlice(id)->numItems(); }},
    {"custom rendering",
      [](MemoryDataStore& s, DataStore::Transaction* t) { return s.addCustomRendering(t)->id(); },
      [](MemoryDataStore& s, ObjectId id, DataStore::Transaction* t) {
        s.addCustomRenderingCommand(id, t)->set_time(1.0);
      },
      none, [](const MemoryDataStore& s, ObjectId id) { return s.customRenderingCommandSlice(id)->numItems(); }},
  };
  struct Code
  {
    int code;
    bool commandsKept;
  };
  for (const Kind& kind : kinds)
  {
    for (const Code& c : {Code{DataStore::FLUSH_TSPI, true}, Code{DataStore::FLUSH_DATA, false}})
    {
      MemoryDataStore fresh;
      DataStore::Transaction txn;
      // The hosted kinds are made without a host here, which is enough as the flushes are applied
      // to the entity itself.
      const ObjectId id = kind.make(fresh, &txn);
      txn.commit();
      kind.addUpdateAndCommand(fresh, id, &txn);
      fresh.addGenericData(id, &txn)->set_time(1.0);
      kelData::CategoryData* category = fresh.addCategoryData(id, &txn);
      category->set_time(1.0);
      kelData::CategoryData::Entry* entry = category->add_entry();
      entry->set_key("Colour");
      entry->set_value("Red");
      txn.commit();
      // Checked before the flush: the 0 expected later for DATA proves a removal only if there was
      // a command to remove.
      const size_t commands = kind.commands(fresh, id);
      ASSERT_EQ(1u, commands) << kind.name;

      fresh.flushEntity(id, c.code);
      EXPECT_EQ(0u, kind.updates(fresh, id)) << kind.name << ", code " << c.code;
      // This is where the two codes part: TSPI leaves the command in place and DATA takes it.
      // Updates go under both, and generic and category data stay under both.
      EXPECT_EQ(c.commandsKept ? 1u : 0u, kind.commands(fresh, id)) << kind.name << ", code " << c.code;
      EXPECT_EQ(1u, fresh.genericDataSlice(id)->numItems()) << kind.name << ", code " << c.code;
      EXPECT_EQ(1u, fresh.categoryDataSlice(id)->numItems()) << kind.name << ", code " << c.code;
    }
  }
}

TEST_F(MemoryDataStoreTest, FlushOfTheScenarioEmptiesEveryEntityAndRejectsUnknownCodes)
{
  const ObjectId a = addPlatform();
  const ObjectId b = addPlatform();
  addPlatformUpdate(a, 1.0, 1.0);
  addPlatformUpdate(b, 1.0, 1.0);
  // Belongs to the scenario itself, under id 0, and has to go together with the entities' data.
  addGenericData(0, 1.0, -1.0, "k", "v");
  // With id 0 the flush reaches every platform as well as the scenario's own generic data. The
  // entities remain, so their slices can still be read.
  store.flushEntity(0, DataStore::FLUSH_RECURSIVE);
  EXPECT_EQ(0u, store.platformUpdateSlice(a)->numItems());
  EXPECT_EQ(0u, store.platformUpdateSlice(b)->numItems());
  EXPECT_EQ(0u, store.genericDataSlice(0)->numItems());

  addPlatformUpdate(a, 1.0, 1.0);
  kelTest::NotifyCapture capture;
  // 9 is not one of the flush codes. The call reports one error and leaves the update where it is,
  // instead of falling back to some default flush.
  store.flushEntity(a, 9);
  EXPECT_EQ(1u, store.platformUpdateSlice(a)->numItems());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
}

TEST_F(MemoryDataStoreTest, GenericDataExpires)
{
  const ObjectId id = addPlatform();
  addGenericData(id, 1.0, 3.0, "tag", "value");
  struct Case
  {
    double time;
    bool current;
  };
  // The entry stays in force for 3 seconds after its time; time may also move back.
  const Case cases[] = { { 0.5, false }, { 1.0, true }, { 3.9, true }, { 4.5, false }, { 10.0, false }, { 2.0, true } };
  for (const Case& c : cases)
  {
    store.update(c.time);
    EXPECT_EQ(c.current, store.genericDataSlice(id)->current() != nullptr) << "at " << c.time;
  }
}

TEST_F(MemoryDataStoreTest, GenericDataOfTheScenarioAndDuplicateFilter)
{
  addGenericData(0, 1.0, -1.0, "tag", "a");
  {
    DataStore::Transaction txn;
    // Asks for repeated values to be ignored, but this alone has no effect, as the count of 2
    // below shows.
    store.mutable_scenarioProperties(&txn)->set_ignoreduplicategenericdata(true);
    txn.commit();
  }
  store.update(1.0);
  // The filter works while data limiting is on only.
  addGenericData(0, 2.0, -1.0, "tag", "a");
  EXPECT_EQ(2u, store.genericDataSlice(0)->numItems());
  store.setDataLimiting(true);
  // Repeats the value "a" and is dropped now that both switches are on. The "b" after it has the
  // same key but another value, so it is stored, giving 3.
  addGenericData(0, 3.0, -1.0, "tag", "a");
  addGenericData(0, 3.0, -1.0, "tag", "b");
  EXPECT_EQ(3u, store.genericDataSlice(0)->numItems());

  // 0 means that the tag was removed. The second call finds it gone and returns 1, the same answer
  // as for an entity that does not exist.
  EXPECT_EQ(0, store.removeGenericDataTag(0, "tag"));
  EXPECT_EQ(1, store.removeGenericDataTag(0, "tag"));
  EXPECT_EQ(1, store.removeGenericDataTag(99, "tag"));
}

TEST_F(MemoryDataStoreTest, CategoryDataGetsCodesAndCanBeRemoved)
{
  const ObjectId id = addPlatform();
  auto listener = listen();
  {
    DataStore::Transaction txn;
    kelData::CategoryData* data = store.addCategoryData(id, &txn);
    ASSERT_NE(nullptr, data);
    data->set_time(1.0);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key("Colour");
    entry->set_value("Red");
    txn.commit();
  }
  const kelData::CategoryNameManager& names = store.categoryNameManager();
  // Category names and values are turned into integer codes when the data is committed. Removal
  // below works with these codes, not with the strings.
  const int nameInt = names.nameToInt("Colour");
  const int valueInt = names.valueToInt("Red");
  EXPECT_NE(kelData::CategoryNameManager::NO_CATEGORY_NAME, nameInt);
  EXPECT_NE(kelData::CategoryNameManager::NO_CATEGORY_VALUE, valueInt);

  store.update(2.0);
  kelData::CategoryDataSlice::Iterator current = store.categoryDataSlice(id)->current();
  ASSERT_TRUE(current.hasNext());
  EXPECT_EQ("Red", current.next()->value());

  // The time must match the record exactly: "Red" is in force at 2.0 but was recorded at 1.0, so
  // nothing is removed and 1 is returned. The next call names the recorded time, succeeds with 0
  // and gives the last of the three category events.
  EXPECT_EQ(1, store.removeCategoryDataPoint(id, nameInt, valueInt, 2.0));
  EXPECT_EQ(0, store.removeCategoryDataPoint(id, nameInt, valueInt, 1.0));
  EXPECT_EQ(0u, store.categoryDataSlice(id)->numItems());
  // The commit and the time update that makes "Red" current both report it.
  EXPECT_EQ((std::vector<std::string>{ "category 1 1", "category 1 1", "time", "change", "category 1 1" }), listener->events);
}

// A time update reports category data when the values in force differ from those at the update
// before, in either direction of time, and not merely because a record exists or was added.
TEST_F(MemoryDataStoreTest, TimeUpdatesReportCategoryValuesInForceThatChange)
{
  const ObjectId id = addPlatform();
  const auto addCategory = [&](double time, const std::string& value) {
    DataStore::Transaction txn;
    kelData::CategoryData* data = store.addCategoryData(id, &txn);
    data->set_time(time);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key("Mission");
    entry->set_value(value);
    txn.commit();
  };
  addCategory(1.0, "Patrol");
  addCategory(5.0, "Escort");
  auto listener = listen();

  struct Step
  {
    const char* what;
    double time;
    const char* laterRecord;  ///< a value committed at 10 s before the update, or null
    bool reported;
  };
  // The steps run in order, and whether one is reported depends on where the one before it left
  // the store. Going back from 5.0 to 0.5 is reported because the value stops being in force,
  // although no other one replaces it.
  const Step steps[] = {
    { "before the first record", 0.0, nullptr, false },
    { "onto the first record", 1.0, nullptr, true },
    { "on within the same value", 2.0, nullptr, false },
    { "onto the second record", 5.0, nullptr, true },
    { "the same time again", 5.0, nullptr, false },
    { "back before every record", 0.5, nullptr, true },
    { "a later record leaves the values in force", 0.5, "Return", false },
    { "back onto the first record", 1.0, nullptr, true },
  };
  for (const Step& step : steps)
  {
    if (step.laterRecord != nullptr)
      addCategory(10.0, step.laterRecord);
    // Cleared after the later record is added, because that commit reports a category event of its
    // own, which is not what the step tests.
    listener->events.clear();
    store.update(step.time);
    const std::vector<std::string> expected = step.reported
      ? std::vector<std::string>{ "category 1 1", "time", "change" }
      : std::vector<std::string>{ "time", "change" };
    EXPECT_EQ(expected, listener->events) << step.what;
  }
}

// Limits are set per entity, by number of points or by seconds, and take effect while the store's
// data limiting is on.
TEST_F(MemoryDataStoreTest, DataLimitingKeepsTheLatestPointsAndSeconds)
{
  const ObjectId byPoints = addPlatform();
  const ObjectId bySeconds = addPlatform();
  {
    DataStore::Transaction txn;
    store.mutable_commonPrefs(byPoints, &txn)->set_datalimitpoints(3);
    // The limit counts back from the newest update: 9.0 - 2.5 = 6.5, so the updates at 7, 8 and 9
    // stay, the same three that a limit of 3 points keeps.
    store.mutable_commonPrefs(bySeconds, &txn)->set_datalimittime(2.5);
    txn.commit();
  }
  for (int i = 0; i < 10; ++i)
  {
    addPlatformUpdate(byPoints, i, i);
    addPlatformUpdate(bySeconds, i, i);
  }
  // Off: nothing is dropped.
  store.update(9.0);
  EXPECT_EQ(10u, store.platformUpdateSlice(byPoints)->numItems());

  // Switching limiting on trims the data already stored; the slices are checked without a time
  // update in between.
  store.setDataLimiting(true);
  EXPECT_TRUE(store.dataLimiting());
  EXPECT_EQ((std::vector<double>{ 7.0, 8.0, 9.0 }), storedX(byPoints));
  EXPECT_EQ((std::vector<double>{ 7.0, 8.0, 9.0 }), storedX(bySeconds));

  // A fourth point for a platform limited to three: the oldest, at 7.0, has to make way.
  addPlatformUpdate(byPoints, 10.0, 10.0);
  store.update(10.0);
  EXPECT_EQ((std::vector<double>{ 8.0, 9.0, 10.0 }), storedX(byPoints));
}

// Clearing removes the entities and their data, but the scenario's properties and the count of ids
// survive.
TEST_F(MemoryDataStoreTest, ClearRemovesEverythingAndTellsScenarioDelete)
{
  const ObjectId id = addPlatform();
  addPlatformUpdate(id, 1.0, 1.0);
  {
    DataStore::Transaction txn;
    store.mutable_scenarioProperties(&txn)->set_description("kept");
    txn.commit();
  }
  auto listener = listen();
  store.clear();
  DataStore::IdList ids;
  store.idList(&ids);
  EXPECT_TRUE(ids.empty());
  // The single event stands for everything that went; no removal is reported for the platform.
  EXPECT_EQ((std::vector<std::string>{ "scenarioDelete" }), listener->events);
  DataStore::Transaction txn;
  EXPECT_EQ("kept", store.scenarioProperties(&txn)->description());
  // Ids are not reused.
  EXPECT_EQ(2u, addPlatform());
}

// A transaction may still hold edits of an entity that is removed before the commit. They must be
// dropped without bringing the entity back or notifying anyone.
TEST_F(MemoryDataStoreTest, EditsOfARemovedEntityAreDroppedAtCommit)
{
  const ObjectId id = addPlatform("p");
  DataStore::Transaction txn;
  store.mutable_commonPrefs(id, &txn)->set_name("late");
  store.addPlatformUpdate(id, &txn)->set_time(1.0);
  store.removeEntity(id);
  // Attached after the removal, so the removal's own events are not recorded and an empty list
  // means that the commit said nothing.
  auto listener = listen();
  txn.commit();
  EXPECT_TRUE(listener->events.empty());
  EXPECT_EQ(kelData::NONE, store.objectType(id));
}

// Does not use the fixture, whose store would live until the end of the test; here the store has
// to be destroyed while the transaction still holds a staged platform.
TEST(MemoryDataStoreLifetimeTest, TransactionOutlivingItsStoreReportsInsteadOfCrashing)
{
  // Declared outside the inner scope so that it outlives the store.
  DataStore::Transaction txn;
  {
    MemoryDataStore store;
    store.addPlatform(&txn);
  }
  kelTest::NotifyCapture capture;
  // The commit has no store left to publish to. It must notice this and report one error rather
  // than touch the destroyed object.
  txn.commit();
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
}

}
