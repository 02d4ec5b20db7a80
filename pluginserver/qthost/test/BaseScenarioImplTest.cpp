/*
 * Checks the scenario implementation from outside, by driving the scenario, its settings or its
 * clock and reading back what the observer, the data store and the accessors report. The fixture
 * builds the scenario on a settings model and attaches an observer that turns its callbacks into
 * strings, so order and content are compared in one step. Small helpers add entities in committed
 * transactions and return their ids, by which the tests look up preferences or update slices
 * later. Two listeners, one on the store and one on the displayed clock, let the playback test
 * count store updates and add data in the middle of a frame. GoogleTest builds a new fixture for
 * each test, so no scenario state passes from one test to the next.
 */
#include <map>
#include <set>
#include <type_traits>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "core/time/VisualizationClock.h"
#include "kelData/DataStore.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/SettingsKeys.h"

namespace
{

using Events = std::vector<std::string>;
using PIServer::BaseScenario;

// Turns the three kinds of callback into one list of strings, so that their order relative to each
// other is tested too. Enumerators appear as numbers, the new mode before the old: "mode 1 0" is a
// change from mode 0 to mode 1.
class RecordingModeObserver : public BaseScenario::DataModeObserver
{
public:
  void onModeChange(BaseScenario::DataMode mode, BaseScenario::DataMode oldMode) override
  {
    events.push_back("mode " + std::to_string(mode) + " " + std::to_string(oldMode));
  }
  void onServerStatusChange(BaseScenario::ServerStatus status, uint32_t color) override
  {
    events.push_back("status " + std::to_string(status) + " " + std::to_string(color));
  }
  // An empty name leaves "file " with its trailing space, which is what the deletion test expects.
  void onFilenameChange(const std::string& filename) override { events.push_back("file " + filename); }
  Events events;
};

class BaseScenarioImplTest : public ::testing::Test
{
protected:
  BaseScenarioImplTest()
  {
    scenario.registerDataModeChangeCallback(observer);
    // Registering the same observer again must not double its events: the tests expect a single
    // "mode 1 0" for one initialisation, and one removal is enough to silence it.
    scenario.registerDataModeChangeCallback(observer);
  }

  // Works in two transactions: the first creates and commits the platform, the second opens the
  // preferences by the new id and sets the scale there.
  uint64_t addPlatform(double scale)
  {
    kelData::DataStore::Transaction txn;
    const uint64_t id = scenario.dataStore()->addPlatform(&txn)->id();
    txn.commit();
    kelData::DataStore::Transaction prefs;
    scenario.dataStore()->mutable_platformPrefs(id, &prefs)->set_scale(scale);
    prefs.commit();
    return id;
  }

  double scaleOf(uint64_t id)
  {
    // The preferences are read while the transaction is open. Nothing is changed, so there is
    // nothing to commit.
    kelData::DataStore::Transaction txn;
    return scenario.dataStore()->platformPrefs(id, &txn)->scale();
  }

  // Must stay declared before the scenario, which is constructed from it. Members are destroyed in
  // reverse order, so the settings also outlive the scenario.
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  std::shared_ptr<RecordingModeObserver> observer = std::make_shared<RecordingModeObserver>();
};

/// Adds an entity with `add` and commits it, hosted by `host` unless it is a platform; its id.
template <typename Properties>
uint64_t added(kelData::DataStore& store, Properties* (kelData::DataStore::*add)(kelData::DataStore::Transaction*),
               uint64_t host)
{
  kelData::DataStore::Transaction txn;
  // Calls whichever add method of the store was passed in. The properties type is deduced from
  // that method, so the caller names only the method.
  Properties* properties = (store.*add)(&txn);
  // For platforms the branch is discarded at compile time, so the template does not ask their
  // properties type for set_hostid, and the host argument is ignored.
  if constexpr (!std::is_same_v<Properties, kelData::PlatformProperties>)
    properties->set_hostid(host);
  // Taken before the commit, after which the properties pointer is no longer used.
  const uint64_t id = properties->id();
  txn.commit();
  return id;
}

/// Counts the data store's time updates.
class TimeUpdateCounter : public kelData::DataStore::DefaultListener
{
public:
  void onTimeChange(kelData::DataStore*) override { ++updates; }
  int updates = 0;
};

/// Adds an update to a platform at each time the clock moves to while `adding`, its x the seconds of
/// that time: data that arrives at the new time during the clock's notification.
class UpdateAtEachTime : public kelCore::Clock::TimeObserver
{
public:
  // Keeps a plain reference to the store, so the store has to outlive every call the clock makes
  // to this observer.
  UpdateAtEachTime(kelData::DataStore& store, uint64_t id) : store_(store), id_(id) {}
  void onSetTime(const kelCore::TimeStamp& time, bool) override
  {
    if (!adding)
      return;
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(id_, &txn);
    // Time is measured from the store's own reference year, the base its updates use. Since x
    // equals the time, a test can tell from x alone which update is current.
    const double seconds = time.secondsSinceRefYear(store_.referenceYear()).toDouble();
    update->set_time(seconds);
    update->set_x(seconds);
    txn.commit();
  }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}
  bool adding = true;

private:
  kelData::DataStore& store_;
  uint64_t id_;
};

// Steps the clock by whole seconds through scenario.update(). The data added during the clock's
// notification must be visible in that same frame, and a frame in which the clock moves must not
// update the store twice.
TEST_F(BaseScenarioImplTest, AFramePlayingUpdatesTheStoreOnceAndShowsDataAddedAtTheNewTime)
{
  kelData::DataStore& store = *scenario.dataStore();
  const uint64_t id = addPlatform(1.0);
  auto counter = std::make_shared<TimeUpdateCounter>();
  store.addListener(counter);
  auto adder = std::make_shared<UpdateAtEachTime>(store, id);
  kelCore::Clock& clock = *scenario.visualizationClock();
  clock.registerTimeCallback(adder);
  const auto at = [&](double seconds) { return kelCore::TimeStamp(store.referenceYear(), kelCore::Seconds(seconds)); };
  // With step mode and a time scale of 1, one frame moves the clock by one second: the first goes
  // from 0 to 1, the next two to 3. The end at 100 is far enough away not to interfere.
  clock.setMode(kelCore::Clock::MODE_STEP);
  clock.setTimeScale(1.0);
  clock.setStartTime(at(0.0));
  clock.setEndTime(at(100.0));
  clock.setTime(at(0.0));
  clock.playForward();
  // Setting up the clock may have updated the store already, so counting starts here.
  counter->updates = 0;

  // The frame shows the update added as the clock moved.
  scenario.update();
  EXPECT_EQ(1.0, store.updateTime());
  ASSERT_NE(nullptr, store.platformUpdateSlice(id)->current());
  EXPECT_EQ(1.0, store.platformUpdateSlice(id)->current()->x());
  // With nothing added, a frame updates the store once, as the clock moves.
  adder->adding = false;
  counter->updates = 0;
  scenario.update();
  scenario.update();
  EXPECT_EQ(3.0, store.updateTime());
  // Two frames, two updates: one for each move of the clock, with no second update after it.
  EXPECT_EQ(2, counter->updates);
  // Stopped, every frame still updates the store.
  clock.stop();
  counter->updates = 0;
  scenario.update();
  scenario.update();
  // The time stays at 3 while the two frames still count as two updates. A store refreshed only by
  // clock movement would leave the counter at 0.
  EXPECT_EQ(3.0, store.updateTime());
  EXPECT_EQ(2, counter->updates);
  // Both listeners are detached while the store and the clock still exist, so neither is called
  // during teardown.
  clock.removeTimeCallback(adder);
  store.removeListener(counter);
}

// An initialised scenario ignores further initialisations. Deleting it reports the change of mode
// and then the empty file name, and puts the source fields back to their defaults.
TEST_F(BaseScenarioImplTest, ASecondInitialisationChangesNothingUntilTheScenarioIsDeleted)
{
  scenario.initScenario("a.asi", false, 4000, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, "source");
  EXPECT_EQ(observer->events, (Events{"mode 1 0", "file a.asi"}));
  // Each argument differs from the first call, so anything taken over would show up in the checks
  // below; the live flag, for one, would switch on data limiting.
  scenario.initScenario("b.asi", true, 5000, DOVeri::PI_NETWORK_PROTOCOL_BROADCAST, "other");
  EXPECT_EQ(observer->events.size(), 2u);
  EXPECT_EQ(scenario.scenarioFilename(), "a.asi");
  EXPECT_EQ(scenario.dataSourcePort(), 4000);
  EXPECT_FALSE(scenario.dataStore()->dataLimiting());
  scenario.deleteScenario();
  EXPECT_EQ(observer->events, (Events{"mode 1 0", "file a.asi", "mode 0 1", "file "}));
  EXPECT_EQ(scenario.dataSourcePort(), 3001);
  EXPECT_EQ(scenario.dataSourceProtocol(), DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  EXPECT_EQ(scenario.dataSourceDesc(), "");
}

// In live mode the name passed in does not become the file name and no "file" event is sent. Data
// limiting follows the mode, on when live and off after the stop.
TEST_F(BaseScenarioImplTest, LiveModeLimitsDataAndStoppingItAlwaysTells)
{
  scenario.initScenario("live", true, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "feed");
  EXPECT_TRUE(scenario.inLiveMode());
  EXPECT_EQ(scenario.scenarioFilename(), "");
  EXPECT_TRUE(scenario.dataStore()->dataLimiting());
  scenario.stopLiveMode();
  scenario.stopLiveMode();
  // The second stop changes nothing but is reported as "mode 1 1", so an observer has to accept an
  // old mode equal to the new one.
  EXPECT_EQ(observer->events, (Events{"mode 2 0", "mode 1 2", "mode 1 1"}));
  EXPECT_FALSE(scenario.dataStore()->dataLimiting());
}

TEST_F(BaseScenarioImplTest, LiveTimesAreValidWithinTheWindowOnly)
{
  // Before any initialisation even a time as far off as 1e9 is valid; the window matters only for
  // the live scenario set up next.
  EXPECT_TRUE(scenario.isValidTime(1e9));
  scenario.initScenario("live", true, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "feed");
  settings.setValue(PIServer::USE_DATA_TIME_WINDOW, true);
  const int year = scenario.dataStore()->referenceYear();
  static_cast<kelCore::ClockImpl*>(scenario.clock())->setTime(kelCore::TimeStamp(year, kelCore::Seconds(1000.0)));
  // With the clock at 1000, the last valid time is 1120, that edge included; a thousandth of a
  // second later is refused. The time -1 is accepted although it lies far below the clock.
  EXPECT_TRUE(scenario.isValidTime(1120.0));
  EXPECT_FALSE(scenario.isValidTime(1120.001));
  EXPECT_TRUE(scenario.isValidTime(-1.0));
}

// An unforced removal keeps the entity in the store and only clears its datadraw preference. A
// forced one takes it out, after which its id has the type NONE.
TEST_F(BaseScenarioImplTest, QueuedExpirationHidesLiveEntitiesUnlessForced)
{
  scenario.initScenario("live", true, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "feed");
  scenario.setDeleteExpiredPlatformsFlag(false);
  EXPECT_EQ(settings.value(UTILS::SCENARIO_EXPIRATION_METHOD).toInt(), 0);
  const uint64_t id = addPlatform(1.0);
  scenario.removeEntity(id, false);
  {
    // The inner block ends this transaction before the forced removal. The assertion stops the
    // test before a null pointer could be dereferenced in the next line.
    kelData::DataStore::Transaction txn;
    ASSERT_NE(scenario.dataStore()->commonPrefs(id, &txn), nullptr);
    EXPECT_FALSE(scenario.dataStore()->commonPrefs(id, &txn)->datadraw());
  }
  scenario.removeEntity(id, true);
  EXPECT_EQ(scenario.dataStore()->objectType(id), kelData::NONE);
}

// The expected values match a scale that is limited to 1e-6 to 100000, moved one whole power of
// two from the nearest exponent, and limited again.
TEST_F(BaseScenarioImplTest, PlatformScalesStayWithinTheirBounds)
{
  const uint64_t tiny = addPlatform(1e-7);
  const uint64_t huge = addPlatform(200000);
  const uint64_t large = addPlatform(60000);
  scenario.scalePlatformsUp();
  // 1e-7 is first raised to 1e-6, whose nearest exponent is -20; one step up gives 2 to the -19,
  // the value here. Without that first limit the result would be 1e-6.
  EXPECT_EQ(scaleOf(tiny), 1.9073486328125e-6);
  // 60000 is nearest to 2 to the 16, so the step up reaches 131072 and is cut to 100000.
  EXPECT_EQ(scaleOf(large), 100000.0);
  EXPECT_EQ(scaleOf(huge), 100000.0);
  const uint64_t second = addPlatform(200000);
  const uint64_t small = addPlatform(1.5e-6);
  scenario.scalePlatformsDown();
  // 200000 is cut to 100000, nearest to exponent 17, and steps down to 65536. The large platform,
  // now at 100000, lands there too and not on its former 60000: a step down does not undo a step
  // up.
  EXPECT_EQ(scaleOf(second), 65536.0);
  // 1.5e-6 is nearest to exponent -19; 2 to the -20 is about 9.5e-7, below the lower bound, so the
  // bound is the result.
  EXPECT_EQ(scaleOf(small), 1e-6);
  EXPECT_EQ(scaleOf(large), 65536.0);
}

// Cycling from BRIDGE wraps round to OFF. A status brings its colour with it, and setting the
// status already in force sends no event.
TEST_F(BaseScenarioImplTest, TracksCycleAndStatusesTakeTheirColours)
{
  scenario.setTrackMode(kelData::TrackPrefs_Mode_BRIDGE);
  scenario.cycleTracks();
  EXPECT_EQ(scenario.trackMode(), kelData::TrackPrefs_Mode_OFF);
  scenario.setServerStatus(static_cast<BaseScenario::ServerStatus>(7));
  EXPECT_EQ(scenario.serverStatusColor(), 0x808080FFu);
  scenario.setServerStatus(static_cast<BaseScenario::ServerStatus>(-1));
  EXPECT_EQ(scenario.serverStatusColor(), 0xFF0000FFu);
  observer->events.clear();
  scenario.setServerStatus(static_cast<BaseScenario::ServerStatus>(-1));
  EXPECT_TRUE(observer->events.empty());
}

TEST_F(BaseScenarioImplTest, EachShowToggleHidesTheEntitiesOfItsOwnKindOnly)
{
  using Scenario = PIServer::BaseScenarioImpl;
  using Store = kelData::DataStore;
  // One row for each kind: its toggle, its query, and a function that adds such an entity. The
  // lambdas capture nothing, so they convert to plain function pointers. Platforms must come
  // first, because the other rows are hosted by the platform's id.
  const struct
  {
    kelData::ObjectType kind;
    void (Scenario::*toggle)();
    bool (Scenario::*shown)() const;
    uint64_t (*add)(Store& store, uint64_t host);
  } kinds[] = {
    {kelData::PLATFORM, &Scenario::toggleShowPlatforms, &Scenario::isShowPlatformsOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addPlatform, host); }},
    {kelData::BEAM, &Scenario::toggleShowBeams, &Scenario::isShowBeamsOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addBeam, host); }},
    {kelData::GATE, &Scenario::toggleShowGates, &Scenario::isShowGatesOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addGate, host); }},
    {kelData::LASER, &Scenario::toggleShowLasers, &Scenario::isShowLasersOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addLaser, host); }},
    {kelData::LOB_GROUP, &Scenario::toggleShowLobs, &Scenario::isShowLobsOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addLobGroup, host); }},
    {kelData::PROJECTOR, &Scenario::toggleShowProjectors, &Scenario::isShowProjectorsOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addProjector, host); }},
    {kelData::CUSTOM_RENDERING, &Scenario::toggleShowCustomRendering, &Scenario::isShowCustomRenderingsOn,
     [](Store& store, uint64_t host) { return added(store, &Store::addCustomRendering, host); }},
  };
  std::map<kelData::ObjectType, uint64_t> ids;
  // On the first row the platform lookup yields 0, which the helper ignores for platforms; from
  // then on it yields the real host id.
  for (const auto& row : kinds)
    ids[row.kind] = row.add(*scenario.dataStore(), ids[kelData::PLATFORM]);
  // A missing entity also counts as not drawn, so lookups do not need to be checked separately.
  const auto drawn = [this](uint64_t id) {
    kelData::DataStore::Transaction txn;
    const kelData::CommonPrefs* prefs = scenario.dataStore()->commonPrefs(id, &txn);
    return prefs != nullptr && prefs->draw();
  };
  // Grows by one kind for each toggle. After platforms and beams, those two must be hidden and the
  // other five still drawn, even though the platform hosts them all.
  std::set<kelData::ObjectType> hidden;
  for (const auto& row : kinds)
  {
    (scenario.*row.toggle)();
    hidden.insert(row.kind);
    EXPECT_FALSE((scenario.*row.shown)()) << row.kind;
    for (const auto& [kind, id] : ids)
      EXPECT_EQ(drawn(id), hidden.count(kind) == 0) << "after hiding kind " << row.kind << ", entity of kind " << kind;
  }
  // A second toggle brings back its own kind alone: the projector stays hidden.
  scenario.toggleShowLobs();
  EXPECT_TRUE(scenario.isShowLobsOn());
  EXPECT_TRUE(drawn(ids[kelData::LOB_GROUP]));
  EXPECT_FALSE(drawn(ids[kelData::PROJECTOR]));
}

TEST_F(BaseScenarioImplTest, ScenarioSettingsReachTheStoreAsTheyChange)
{
  // Returns a copy of the properties, so the result stays usable after the transaction inside has
  // ended. Each call reads the store anew.
  const auto properties = [this] {
    kelData::DataStore::Transaction txn;
    return *scenario.dataStore()->scenarioProperties(&txn);
  };
  settings.setValue(PIServer::DATALIMIT_POINTS, 50);
  settings.setValue(PIServer::DATALIMIT_SECONDS, 12.5);
  settings.setValue(PIServer::FILTER_DUPLICATE_GENERICDATA, false);
  EXPECT_EQ(properties().datalimitpoints(), 50u);
  EXPECT_EQ(properties().datalimittime(), 12.5);
  EXPECT_FALSE(properties().ignoreduplicategenericdata());
  settings.setValue(PIServer::FILTER_DUPLICATE_GENERICDATA, true);
  EXPECT_TRUE(properties().ignoreduplicategenericdata());
  // Changing the filter again must leave the point limit set earlier as it was.
  EXPECT_EQ(properties().datalimitpoints(), 50u);
}

TEST_F(BaseScenarioImplTest, ARemovedObserverHearsNothingMore)
{
  scenario.removeDataModeChangeCallback(observer);
  // Stopping live mode is reported even when repeated, as the live mode test shows, so silence
  // here comes from the removal.
  scenario.stopLiveMode();
  EXPECT_TRUE(observer->events.empty());
}

TEST_F(BaseScenarioImplTest, NewEntitiesStartFromTheDefaultPreferencesNamedForNobody)
{
  EXPECT_EQ(scenario.dataStore()->defaultPlatformPrefs().commonprefs().name(), "DefaultORVANENameNotPickedByAUser");
  EXPECT_EQ(scenario.dataStore()->defaultPlatformPrefs().rotateicons(), kelData::PlatformPrefs_IconRotation_BILLBOARD_YAW);
  // The new orientation reaches the defaults of the existing store at once; no new scenario is
  // needed.
  settings.setValue(PIServer::BILLBOARD_ORIENTATION, 3);
  EXPECT_EQ(scenario.dataStore()->defaultPlatformPrefs().rotateicons(), kelData::PlatformPrefs_IconRotation_FLAT_NORTH);
}

}

// Runs three scenarios one after another on the same object. Each store must start with the same
// defaults apart from the orientation, and must follow the displayed clock just as the first did.
TEST_F(BaseScenarioImplTest, TheStoreOfEveryScenarioStartsAsTheFirstOneDid)
{
  // The billboard orientation that the settings hold when a scenario's store is made is its default.
  const struct
  {
    const char* what;
    int orientation;
    kelData::PlatformPrefs_IconRotation rotation;
  } rounds[] = {
    {"the first scenario", 1, kelData::PlatformPrefs_IconRotation_BILLBOARD_YAW},
    {"the scenario after a deleted one", 3, kelData::PlatformPrefs_IconRotation_FLAT_NORTH},
    {"the scenario after two deleted ones", 4, kelData::PlatformPrefs_IconRotation_FLAT_YAW},
  };
  // Iterating by reference matters: the address of the row minus the start of the array is its
  // index, which puts the rounds' first points at 0, 100 and 200.
  for (const auto& round : rounds)
  {
    // The first round runs on the untouched settings, whose orientation is expected to be 1. Later
    // rounds change the setting before deleting, so the next store finds it whenever it is made.
    if (round.orientation != 1)
    {
      settings.setValue(PIServer::BILLBOARD_ORIENTATION, round.orientation);
      scenario.deleteScenario();
    }
    scenario.initScenario("scenario.asi", false, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
    // Fetched again in each round, after the initialisation, so that the checks look at this
    // scenario's store.
    kelData::DataStore& store = *scenario.dataStore();
    const kelData::PlatformPrefs defaults = store.defaultPlatformPrefs();
    EXPECT_EQ("DefaultORVANENameNotPickedByAUser", defaults.commonprefs().name()) << round.what;
    EXPECT_EQ(round.rotation, defaults.rotateicons()) << round.what;
    EXPECT_TRUE(defaults.interpolatepos()) << round.what;

    // A platform between two points is drawn between them at the time the displayed clock is set to; each
    // round's points lie later than the last round's.
    const double first = 100.0 * (&round - rounds);
    const uint64_t id = addPlatform(1.0);
    for (const double time : {first, first + 20.0})
    {
      kelData::DataStore::Transaction txn;
      kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
      update->set_time(time);
      update->set_x(time * 2.0);
      txn.commit();
    }
    const auto at = [&](double seconds) {
      return kelCore::TimeStamp(store.referenceYear(), kelCore::Seconds(seconds));
    };
    kelCore::Clock& clock = *scenario.visualizationClock();
    // The end moves before the start. With a range of 0 to 20 left from the round before, setting
    // the start to 100 first would put it past the end.
    clock.setEndTime(at(first + 20.0));
    clock.setStartTime(at(first));
    // No scenario.update() follows: setting the displayed clock must be enough to bring the store
    // to this time.
    clock.setTime(at(first + 15.0));
    EXPECT_EQ(first + 15.0, store.updateTime()) << round.what;
    ASSERT_NE(nullptr, store.platformUpdateSlice(id)->current()) << round.what;
    // Since x is twice the time, interpolation gives 30, 230 and 430 in the three rounds, while
    // the earlier points hold 0, 200 and 400.
    EXPECT_DOUBLE_EQ(2.0 * (first + 15.0), store.platformUpdateSlice(id)->current()->x()) << round.what;
  }
}
