/*
 * Checks static helpers that answer questions about a data store's entities: type codes, names and
 * aliases, original ids, platform hosts, activity at a time, vertical datum, and tables and
 * columns made on demand. The type code and message tests need no store; the others run on a
 * fixture that commits a chain of platform, beam and gate before each test. Tests add what else
 * they need in transactions and then ask the helpers by id. Misses are covered with id 99, which
 * no entity has, and with null stores.
 */
#include <iterator>
#include <string>
#include <gtest/gtest.h>
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"

namespace {

using kelData::DataStore;
using kelData::DataStoreHelpers;
using kelData::ObjectId;

// The codes are written into users' rule files: they must never change.
TEST(DataStoreHelpersTest, TypeCodesAreFrozen)
{
  struct Case
  {
    kelData::ObjectType type;
    const char* code;
    const char* fullName;
  };
  // Row order matters beyond this table: the check for ALL expects the codes joined in the same
  // order, PBGLJOC. A code is not always the initial of its name, since Projector takes J and LOB
  // Group takes O.
  const Case cases[] = {
    { kelData::PLATFORM, "P", "Platform" },
    { kelData::BEAM, "B", "Beam" },
    { kelData::GATE, "G", "Gate" },
    { kelData::LASER, "L", "Laser" },
    { kelData::PROJECTOR, "J", "Projector" },
    { kelData::LOB_GROUP, "O", "LOB Group" },
    { kelData::CUSTOM_RENDERING, "C", "Custom Rendering" },
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.code, DataStoreHelpers::typeToString(c.type));
    EXPECT_EQ(c.type, DataStoreHelpers::typeFromChar(c.code[0]));
    EXPECT_EQ(c.fullName, DataStoreHelpers::fullTypeToString(c.type));
  }
  EXPECT_EQ("PBGLJOC", DataStoreHelpers::typeToString(kelData::ALL));
  EXPECT_EQ("", DataStoreHelpers::typeToString(kelData::NONE));
  // Codes are case sensitive: 'P' is a platform but 'p' gives NONE, just as a letter in no row
  // does.
  EXPECT_EQ(kelData::NONE, DataStoreHelpers::typeFromChar('p'));
  EXPECT_EQ(kelData::NONE, DataStoreHelpers::typeFromChar('X'));
  EXPECT_EQ("Unknown", DataStoreHelpers::fullTypeToString(kelData::ALL));
}

// Gives each test a fresh store holding a platform that hosts a beam that hosts a gate. The
// platform has a name, an alias and an original id, the beam has a name only, and the gate has
// neither. No entity has an update yet, so tests of activity must add their own.
class DataStoreHelpersStoreTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DataStore::Transaction txn;
    kelData::PlatformProperties* platform = store.addPlatform(&txn);
    platform->set_originalid(501);
    platformId = platform->id();
    kelData::CommonPrefs* prefs = store.mutable_commonPrefs(platformId, &txn);
    prefs->set_name("alpha");
    prefs->set_alias("A");
    kelData::BeamProperties* beam = store.addBeam(&txn);
    beam->set_hostid(platformId);
    beamId = beam->id();
    kelData::GateProperties* gate = store.addGate(&txn);
    gate->set_hostid(beamId);
    gateId = gate->id();
    store.mutable_commonPrefs(beamId, &txn)->set_name("beam");
    txn.commit();
  }

  void setUseAlias(ObjectId id, bool useAlias, const std::string& alias)
  {
    DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->set_usealias(useAlias);
    store.mutable_commonPrefs(id, &txn)->set_alias(alias);
    txn.commit();
  }

  // Commits one update at the given time, in a transaction of its own, through the add call that
  // fits the entity's type. Whatever matches no branch is handled as a gate, so the id must be of
  // a kind with updates; custom renderings have no branch here.
  void addUpdate(ObjectId id, double time)
  {
    DataStore::Transaction txn;
    if (store.objectType(id) == kelData::PLATFORM)
      store.addPlatformUpdate(id, &txn)->set_time(time);
    else if (store.objectType(id) == kelData::BEAM)
      store.addBeamUpdate(id, &txn)->set_time(time);
    else if (store.objectType(id) == kelData::LASER)
      store.addLaserUpdate(id, &txn)->set_time(time);
    else if (store.objectType(id) == kelData::PROJECTOR)
      store.addProjectorUpdate(id, &txn)->set_time(time);
    else if (store.objectType(id) == kelData::LOB_GROUP)
      store.addLobGroupUpdate(id, &txn)->set_time(time);
    else
      store.addGateUpdate(id, &txn)->set_time(time);
    txn.commit();
  }

  kelData::MemoryDataStore store;
  ObjectId platformId = 0;
  ObjectId beamId = 0;
  ObjectId gateId = 0;
};

TEST_F(DataStoreHelpersStoreTest, OriginalIdsAreReadForEveryKind)
{
  DataStore::Transaction txn;
  kelData::LaserProperties* laser = store.addLaser(&txn);
  laser->set_hostid(platformId);
  laser->set_originalid(504);
  kelData::ProjectorProperties* projector = store.addProjector(&txn);
  projector->set_hostid(platformId);
  projector->set_originalid(505);
  kelData::LobGroupProperties* lobs = store.addLobGroup(&txn);
  lobs->set_hostid(platformId);
  lobs->set_originalid(506);
  kelData::CustomRenderingProperties* rendering = store.addCustomRendering(&txn);
  rendering->set_hostid(platformId);
  rendering->set_originalid(507);
  const ObjectId added[] = {laser->id(), projector->id(), lobs->id(), rendering->id()};
  txn.commit();
  {
    DataStore::Transaction edit;
    store.mutable_beamProperties(beamId, &edit)->set_originalid(502);
    store.mutable_gateProperties(gateId, &edit)->set_originalid(503);
    edit.commit();
  }
  // The order carries the expected values: index i must hold the entity with original id 501 + i,
  // so the gate at index 2 answers 503 and the laser at index 3 answers 504.
  const ObjectId ids[] = {platformId, beamId, gateId, added[0], added[1], added[2], added[3]};
  for (uint64_t i = 0; i < std::size(ids); ++i)
  {
    EXPECT_EQ(501 + i, DataStoreHelpers::originalIdFromId(ids[i], &store))
      << DataStoreHelpers::typeFromId(ids[i], &store);
  }
  EXPECT_EQ(0u, DataStoreHelpers::originalIdFromId(0, &store));
  EXPECT_EQ(0u, DataStoreHelpers::originalIdFromId(platformId, nullptr));
}

TEST_F(DataStoreHelpersStoreTest, ReadsNamesAliasesAndIds)
{
  EXPECT_EQ("alpha", DataStoreHelpers::nameFromId(platformId, &store));
  EXPECT_EQ("A", DataStoreHelpers::aliasFromId(platformId, &store));
  // An alias alone is not enough: it is set to A here, but the name wins until the use-alias
  // preference is on.
  EXPECT_EQ("alpha", DataStoreHelpers::nameOrAliasFromId(platformId, &store, false));
  setUseAlias(platformId, true, "A");
  EXPECT_EQ("A", DataStoreHelpers::nameOrAliasFromId(platformId, &store, false));
  // With the preference on and an empty alias, the last argument decides: false falls back to the
  // name, true returns the empty alias as it is.
  setUseAlias(platformId, true, "");
  EXPECT_EQ("alpha", DataStoreHelpers::nameOrAliasFromId(platformId, &store, false));
  EXPECT_EQ("", DataStoreHelpers::nameOrAliasFromId(platformId, &store, true));

  EXPECT_EQ(501u, DataStoreHelpers::originalIdFromId(platformId, &store));
  // An unknown id, a null store or an unmatched name is answered with 0 or an empty string, so a
  // caller cannot tell these cases apart from the result.
  EXPECT_EQ(0u, DataStoreHelpers::originalIdFromId(99, &store));
  EXPECT_EQ("", DataStoreHelpers::nameFromId(99, &store));
  EXPECT_EQ("", DataStoreHelpers::nameFromId(platformId, nullptr));
  EXPECT_EQ(beamId, DataStoreHelpers::idByName("beam", &store));
  EXPECT_EQ(0u, DataStoreHelpers::idByName("nobody", &store));
  EXPECT_EQ("B", DataStoreHelpers::typeFromId(beamId, &store));
  EXPECT_EQ("Beam", DataStoreHelpers::fullTypeFromId(beamId, &store));
  EXPECT_EQ("Scenario", DataStoreHelpers::fullTypeFromId(0, &store));
  EXPECT_EQ("Unknown", DataStoreHelpers::fullTypeFromId(99, &store));
}

TEST_F(DataStoreHelpersStoreTest, FindsThePlatformHost)
{
  // The gate needs two steps, gate to beam to platform; a platform counts as its own host, and an
  // unknown id gives 0.
  EXPECT_EQ(platformId, DataStoreHelpers::getPlatformHostId(gateId, &store));
  EXPECT_EQ(platformId, DataStoreHelpers::getPlatformHostId(beamId, &store));
  EXPECT_EQ(platformId, DataStoreHelpers::getPlatformHostId(platformId, &store));
  EXPECT_EQ(0u, DataStoreHelpers::getPlatformHostId(99, &store));
}

TEST_F(DataStoreHelpersStoreTest, EntityIsActiveFromItsFirstUpdateWhileItsHostIs)
{
  addUpdate(platformId, 10.0);
  addUpdate(beamId, 5.0);
  addUpdate(gateId, 20.0);
  struct Case
  {
    ObjectId id;
    double time;
    bool active;
  };
  // The start time is inclusive and activity has no end: the platform is inactive at 9.9, active
  // at 10 and still active at 1e9 with a single update. The beam at 7 is past its own 5 but short
  // of the platform's 10. The gate at 15 has active hosts but waits for its own 20.
  const Case cases[] = {
    { platformId, 9.9, false }, { platformId, 10.0, true }, { platformId, 1e9, true },
    { beamId, 7.0, false },  // its host is not active yet
    { beamId, 10.0, true }, { gateId, 15.0, false }, { gateId, 20.0, true }, { 99, 20.0, false },
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.active, DataStoreHelpers::isEntityActive(store, c.id, c.time)) << c.id << " at " << c.time;

  // A static platform (time -1) is active at every time.
  DataStore::Transaction txn;
  const ObjectId fixed = store.addPlatform(&txn)->id();
  txn.commit();
  addUpdate(fixed, -1.0);
  EXPECT_TRUE(DataStoreHelpers::isEntityActive(store, fixed, 0.0));
}

TEST_F(DataStoreHelpersStoreTest, EachKindIsActiveFromItsOwnFirstUpdateOrWithItsHostAlone)
{
  DataStore::Transaction txn;
  kelData::LaserProperties* laser = store.addLaser(&txn);
  laser->set_hostid(platformId);
  kelData::ProjectorProperties* projector = store.addProjector(&txn);
  projector->set_hostid(platformId);
  kelData::LobGroupProperties* lobs = store.addLobGroup(&txn);
  lobs->set_hostid(platformId);
  kelData::CustomRenderingProperties* rendering = store.addCustomRendering(&txn);
  rendering->set_hostid(platformId);
  kelData::BeamProperties* target = store.addBeam(&txn);
  target->set_hostid(platformId);
  target->set_type(kelData::BeamProperties::TARGET);
  const ObjectId laserId = laser->id();
  const ObjectId projectorId = projector->id();
  const ObjectId lobsId = lobs->id();
  const ObjectId renderingId = rendering->id();
  const ObjectId targetId = target->id();
  txn.commit();
  addUpdate(platformId, 10.0);
  // Each kind's own first update comes at a time of its own, after its host's.
  addUpdate(laserId, 20.0);
  // Distinct times show which update was consulted: were the projector judged by the laser's 20,
  // the row at 29.9 would fail.
  addUpdate(projectorId, 30.0);
  addUpdate(lobsId, 40.0);
  const struct
  {
    const char* what;
    ObjectId id;
    double time;
    bool active;
  } cases[] = {
    {"laser before its update", laserId, 19.9, false},     {"laser", laserId, 20.0, true},
    {"projector before its update", projectorId, 29.9, false}, {"projector", projectorId, 30.0, true},
    {"lob group before its update", lobsId, 39.9, false},   {"lob group", lobsId, 40.0, true},
    // A custom rendering and a target beam have no updates of their own: their host decides.
    {"custom rendering before its host", renderingId, 9.9, false}, {"custom rendering", renderingId, 10.0, true},
    {"target beam before its host", targetId, 9.9, false},   {"target beam", targetId, 10.0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.active, DataStoreHelpers::isEntityActive(store, c.id, c.time)) << c.what << " at " << c.time;
}

TEST_F(DataStoreHelpersStoreTest, UserVerticalDatumComesFromThePlatformFrameElseTheScenario)
{
  DataStore::Transaction txn;
  store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->set_verticaldatumuservalue(3.0);
  txn.commit();
  // The question is about the gate, but the platform two hosts up supplies the frame; it has no
  // user value yet, so the scenario's 3.0 is the answer.
  EXPECT_EQ(3.0, DataStoreHelpers::getUserVerticalDatum(&store, gateId));
  store.mutable_platformProperties(platformId, &txn)->mutable_coordinateframe()->set_verticaldatumuservalue(7.5);
  txn.commit();
  EXPECT_EQ(7.5, DataStoreHelpers::getUserVerticalDatum(&store, gateId));
}

TEST_F(DataStoreHelpersStoreTest, GetsOrCreatesTablesAndColumns)
{
  kelData::DataTable* table = DataStoreHelpers::getOrCreateDataTable(platformId, "Track", &store);
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(table, DataStoreHelpers::getOrCreateDataTable(platformId, "Track", &store));
  EXPECT_EQ(platformId, table->ownerId());
  EXPECT_NE(nullptr, DataStoreHelpers::getOrCreateDataTable(0, "Scenario", &store));
  EXPECT_EQ(nullptr, DataStoreHelpers::getOrCreateDataTable(99, "Track", &store));
  EXPECT_EQ(nullptr, DataStoreHelpers::getOrCreateDataTable(platformId, "Track", nullptr));

  kelData::ColumnId first = -1;
  kelData::ColumnId second = -1;
  kelData::ColumnId again = -1;
  EXPECT_EQ(0, DataStoreHelpers::getOrCreateColumn(table, "Colour", kelData::VT_UINT32, 0, &store, &first));
  EXPECT_EQ(0, DataStoreHelpers::getOrCreateColumn(table, "Width", kelData::VT_DOUBLE, 0, &store, &second));
  // The lookup is by name only: asking for Colour as a double returns the existing column, which
  // keeps its unsigned type. The return code is 0 for found and created alike.
  EXPECT_EQ(0, DataStoreHelpers::getOrCreateColumn(table, "Colour", kelData::VT_DOUBLE, 0, &store, &again));
  EXPECT_EQ(0, first);
  EXPECT_EQ(1, second);
  EXPECT_EQ(first, again);
  EXPECT_EQ(kelData::VT_UINT32, table->column(first)->variableType());
  EXPECT_EQ(1, DataStoreHelpers::getOrCreateColumn(nullptr, "Colour", kelData::VT_UINT32, 0, &store, &first));

  // The tables go with their entity.
  store.removeEntity(platformId);
  // From here the pointer held in table must not be used, as its table went with the platform. The
  // scenario's table has owner 0 and stays.
  EXPECT_EQ(nullptr, store.dataTableManager().findTable(platformId, "Track"));
  EXPECT_NE(nullptr, store.dataTableManager().findTable(0, "Scenario"));
}

// GetTypeName gives the protobuf package and message name, so these strings pin which preference
// message belongs to which type. A mask such as ALL matches no single message and gives null.
TEST(DataStoreHelpersMessageTest, MakesAnEmptyPreferenceMessageOfEachKind)
{
  EXPECT_EQ("kelData.PlatformPrefs", DataStoreHelpers::makeMessage(kelData::PLATFORM)->GetTypeName());
  EXPECT_EQ("kelData.LobGroupPrefs", DataStoreHelpers::makeMessage(kelData::LOB_GROUP)->GetTypeName());
  EXPECT_EQ("kelData.CustomRenderingPrefs", DataStoreHelpers::makeMessage(kelData::CUSTOM_RENDERING)->GetTypeName());
  EXPECT_EQ(nullptr, DataStoreHelpers::makeMessage(kelData::ALL));
}

}
