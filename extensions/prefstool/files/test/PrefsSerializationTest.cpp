// Preference files: a saved file decodes with the schema compiler, loads back
// into a fresh store of the same scenario with the ids mapped by name,
// original id and host, and the single-entity stream and the byte layouts are
// the schema's. Only the entities whose values the file changes are edited, and
// loading a file again changes nothing. Malformed input changes nothing.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "PrefsMessage.pb.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "kelData/MemoryDataStore.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::PrefsTool::PrefsSerialization;
using kelData::ObjectId;

/// A scenario of a platform carrying a beam, and a second platform.
struct Scenario
{
  /// The entities; `skip` store ids are used up first, so that a second load gives other ids.
  explicit Scenario(int skip = 0)
  {
    // The store gets a time before anything is added to it, as every scenario in this test starts
    // at time zero.
    store.update(0.0);
    kelData::DataStore::Transaction txn;
    // The placeholders are committed first and removed afterwards, so their ids are used up while
    // the store ends up empty again. With skip 5, five platforms come and go before the ship is
    // added.
    for (int i = 0; i < skip; ++i)
      store.addPlatform(&txn);
    txn.commit();
    for (int i = 0; i < skip; ++i)
    {
      // The list is fetched anew on each pass because the removal before it has changed it; its
      // front is then a placeholder that still exists.
      kelData::DataStore::IdList ids;
      store.idList(&ids);
      store.removeEntity(ids.front());
    }
    // The ship comes before the radar, whose host is the ship's id. Names and original ids are the
    // same in every scenario, which lets a file from one find its entities in another whose store
    // ids differ.
    ship = add(kelData::PLATFORM, "Ship", 0, 101);
    radar = add(kelData::BEAM, "Radar", ship, 202);
    plane = add(kelData::PLATFORM, "Plane", 0, 303);
  }

  // Adds a beam for BEAM and a platform for any other type; the host counts only for a beam. The
  // name is set in the same transaction, through the id the new properties already carry, so one
  // commit brings the entity and its name.
  ObjectId add(kelData::ObjectType type, const std::string& name, ObjectId host, uint64_t originalId)
  {
    kelData::DataStore::Transaction txn;
    ObjectId id = 0;
    if (type == kelData::BEAM)
    {
      kelData::BeamProperties* beam = store.addBeam(&txn);
      beam->set_hostid(host);
      beam->set_originalid(originalId);
      id = beam->id();
    }
    else
    {
      kelData::PlatformProperties* platform = store.addPlatform(&txn);
      platform->set_originalid(originalId);
      id = platform->id();
    }
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  // Returns a copy, so a value taken before a load can be compared with the state after it. The id
  // must name a platform, since the pointer is dereferenced without a check.
  kelData::PlatformPrefs platform(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return *store.platformPrefs(id, &txn);
  }

  kelData::BeamPrefs beam(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return *store.beamPrefs(id, &txn);
  }

  kelData::MemoryDataStore store;
  ObjectId ship = 0;
  ObjectId radar = 0;
  ObjectId plane = 0;
};

// A failed save is recorded as a test failure, yet the bytes written so far are still returned and
// the calling test goes on.
std::string saved(const kelData::DataStore& store)
{
  std::ostringstream out;
  EXPECT_EQ(0, PrefsSerialization().savePrefs(store, out));
  return out.str();
}

// Hands the result on unchecked, so that callers can expect a refusal (1) as well as a success
// (0).
int load(kelData::DataStore& store, const std::string& bytes)
{
  std::istringstream in(bytes);
  return PrefsSerialization().loadPrefs(store, in);
}

class PrefsSerializationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The ship gets a nested value, a text and a list entry, and the radar a number, so each of
    // these shapes passes through the file. The plane keeps nothing but its name, which leaves it
    // free for the tests to edit.
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = source.store.mutable_platformPrefs(source.ship, &txn);
    prefs->mutable_trackprefs()->set_linewidth(4.5);
    prefs->set_icon("ship.ive");
    prefs->add_gogfile("coast.gog");
    source.store.mutable_beamPrefs(source.radar, &txn)->set_beamscale(3.0);
    txn.commit();
  }

  Scenario source;
};

TEST_F(PrefsSerializationTest, ASavedFileDecodesWithTheSchemaCompiler)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.path() + "/saved.sprf";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the schema compiler reads it.
  std::ofstream(file, std::ios::binary) << saved(source.store);
  const std::string decoded = scratch.path() + "/decoded.txt";
  const std::string command = std::string(PROTOC_PROGRAM) + " --proto_path=" + KELDATA_PROTO_DIR +
    " --proto_path=" + PREFS_PROTO_DIR + " --decode=Orvane.proto.PrefsMessage PrefsMessage.proto < " + file + " > " +
    decoded;
  // Stops here on failure, because the texts looked for below need the decoded output.
  ASSERT_EQ(0, std::system(command.c_str())) << command;
  std::ifstream stream(decoded);
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // The first text spans a whole identity block, so it also checks the order of the fields and
  // that a platform is stored as its own host. The radar's block must name the ship as host.
  for (const std::string& expected : {std::string("allIDs {\n  id: ") + std::to_string(source.ship) +
         "\n  originalId: 101\n  entityName: \"Ship\"\n  hostPlatformId: " + std::to_string(source.ship) + "\n}",
         std::string("entityName: \"Radar\"\n  hostPlatformId: ") + std::to_string(source.ship),
         std::string("icon: \"ship.ive\""), std::string("gogFile: \"coast.gog\""), std::string("lineWidth: 4.5"),
         std::string("beamPrefs {"), std::string("beamScale: 3")})
    EXPECT_NE(std::string::npos, text.find(expected)) << expected << "\n" << text;
}

TEST_F(PrefsSerializationTest, AFileLoadsIntoAnotherLoadOfTheScenario)
{
  const std::string bytes = saved(source.store);
  Scenario target(5);
  // The test means something only with differing ids: were they equal, a load that took the stored
  // ids as they are would pass too.
  ASSERT_NE(source.ship, target.ship);
  EXPECT_EQ(0, load(target.store, bytes));
  EXPECT_EQ(4.5, target.platform(target.ship).trackprefs().linewidth());
  EXPECT_EQ("ship.ive", target.platform(target.ship).icon());
  EXPECT_EQ(3.0, target.beam(target.radar).beamscale());
  EXPECT_EQ("Plane", target.platform(target.plane).commonprefs().name());
}

TEST_F(PrefsSerializationTest, LoadingAFileTwiceGivesWhatLoadingItOnceGives)
{
  {
    kelData::DataStore::Transaction txn;
    // Two entries make the order of the list visible as well as its length.
    source.store.mutable_platformPrefs(source.ship, &txn)->add_gogfile("harbour.gog");
    txn.commit();
  }
  const std::string bytes = saved(source.store);
  Scenario target(3);
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = target.store.mutable_platformPrefs(target.ship, &txn);
    // The list entry must give way to the file's list, while the lighted flag, which the file does
    // not hold for the ship, must survive the load.
    prefs->add_gogfile("own.gog");
    prefs->set_lighted(true);
    txn.commit();
  }
  // Captures the target by reference, so each call serializes the state at that moment.
  const auto everyEntity = [&target] {
    return target.platform(target.ship).SerializeAsString() + "|" + target.beam(target.radar).SerializeAsString() +
           "|" + target.platform(target.plane).SerializeAsString();
  };
  ASSERT_EQ(0, load(target.store, bytes));
  const std::string once = everyEntity();
  // The stored list takes the place of the entity's; values the file does not hold stay.
  const kelData::PlatformPrefs ship = target.platform(target.ship);
  // The target's own.gog is gone and the stored order is kept.
  EXPECT_EQ((std::vector<std::string>{"coast.gog", "harbour.gog"}),
    std::vector<std::string>(ship.gogfile().begin(), ship.gogfile().end()));
  EXPECT_TRUE(ship.lighted());
  EXPECT_EQ(4.5, ship.trackprefs().linewidth());
  ASSERT_EQ(0, load(target.store, bytes));
  // Had the second load appended instead of replaced, the ship's list would hold four entries here
  // and the texts would differ.
  EXPECT_EQ(once, everyEntity());

  // So does a single-entity stream.
  std::ostringstream one;
  // The ship's stream is loaded into the plane: the id passed by the caller picks the receiver,
  // not the id inside the stream.
  ASSERT_EQ(0, PrefsSerialization().savePrefs(source.store, source.ship, one));
  for (int loads = 1; loads <= 2; ++loads)
  {
    std::istringstream in(one.str());
    ASSERT_EQ(0, PrefsSerialization().loadPrefs(target.store, target.plane, in));
    // The count stays at 2 after both passes; appending would give 4 on the second. The pass
    // number is printed on failure.
    EXPECT_EQ(2, target.platform(target.plane).gogfile_size()) << loads;
  }
}

TEST_F(PrefsSerializationTest, AFileLongerThanAReadBlockLoadsWhole)
{
  // A single field of 300000 characters, so the long stretch lies inside one value and a lost or
  // repeated block would alter the icon.
  const std::string icon(300000, 'i');
  {
    kelData::DataStore::Transaction txn;
    source.store.mutable_platformPrefs(source.plane, &txn)->set_icon(icon);
    txn.commit();
  }
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.path() + "/long.sprf";
  {
    // The inner scope closes the file before it is read back. Both streams are binary, since a
    // text mode that translates line ends would alter the bytes.
    std::ofstream out(file, std::ios::binary);
    ASSERT_EQ(0, PrefsSerialization().savePrefs(source.store, out));
  }
  Scenario target;
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(0, PrefsSerialization().loadPrefs(target.store, in));
  EXPECT_EQ(icon, target.platform(target.plane).icon());
  EXPECT_EQ("ship.ive", target.platform(target.ship).icon());
}

TEST_F(PrefsSerializationTest, OnlyEntitiesTheFileChangesAreEditedAndAnnounced)
{
  struct PrefsChanges : kelData::DataStore::DefaultListener
  {
    void onPrefsChange(kelData::DataStore*, ObjectId id) override { ids.push_back(id); }
    std::vector<ObjectId> ids;
  };
  const auto changes = std::make_shared<PrefsChanges>();
  // Registered after SetUp has committed, so the fixture's own edits are not among the recorded
  // ids.
  source.store.addListener(changes);
  // The store's own file changes nothing, its lists included.
  EXPECT_EQ(0, load(source.store, saved(source.store)));
  EXPECT_EQ(std::vector<ObjectId>{}, changes->ids);
  // Still one entry: the file's list equals the stored one and is not added to it.
  EXPECT_EQ(1, source.platform(source.ship).gogfile_size());
  EXPECT_EQ(3.0, source.beam(source.radar).beamscale());

  Scenario other;
  {
    kelData::DataStore::Transaction txn;
    // The beam scale equals the source's, so the radar must not be announced. The plane's icon is
    // the one value that differs.
    other.store.mutable_beamPrefs(other.radar, &txn)->set_beamscale(3.0);
    other.store.mutable_platformPrefs(other.plane, &txn)->set_icon("plane.ive");
    txn.commit();
  }
  // A failed expectation above does not end the test, so leftover ids are dropped before the next
  // load.
  changes->ids.clear();
  EXPECT_EQ(0, load(source.store, saved(other.store)));
  EXPECT_EQ(std::vector<ObjectId>{source.plane}, changes->ids);
  EXPECT_EQ("plane.ive", source.platform(source.plane).icon());
  // The other scenario's ship has no icon, and a value absent from the file leaves the present one
  // alone.
  EXPECT_EQ("ship.ive", source.platform(source.ship).icon());
  source.store.removeListener(changes);
}

TEST_F(PrefsSerializationTest, BadInputIsRefusedAndChangesNothing)
{
  Scenario target;
  const kelData::PlatformPrefs before = target.platform(target.ship);
  Orvane::proto::PrefsMessage idsOnly;
  // An identity with no preferences entry to go with it; such a file is refused with 1.
  idsOnly.add_allids()->set_id(target.ship);
  // A beam stored under an id that now names a platform is skipped.
  Orvane::proto::PrefsMessage beamOnPlatform;
  // The identity agrees with the target's ship in name, original id and host, so the kind of the
  // preferences is the only thing that does not fit. The load still returns 0.
  Orvane::proto::EntityIdData* identity = beamOnPlatform.add_allids();
  identity->set_id(target.ship);
  identity->set_originalid(101);
  identity->set_entityname("Ship");
  identity->set_hostplatformid(target.ship);
  Orvane::proto::OneEntityPrefs* entry = beamOnPlatform.add_prefs();
  entry->set_id(target.ship);
  entry->mutable_beamprefs()->set_beamscale(9.0);
  const struct
  {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
    {"empty", "", 0},
    {"malformed", std::string("\x0a\xff\xff\xff", 4), 1},
    {"truncated", saved(source.store).substr(0, 20), 1},
    {"identities without preferences", idsOnly.SerializeAsString(), 1},
    {"a beam where a platform is", beamOnPlatform.SerializeAsString(), 0},
  };
  // The rows share one target and one earlier copy, so a change left behind by a row shows in that
  // row and in those after it.
  for (const auto& row : cases)
  {
    EXPECT_EQ(row.result, load(target.store, row.bytes)) << row.what;
    EXPECT_EQ(before.SerializeAsString(), target.platform(target.ship).SerializeAsString()) << row.what;
  }

  std::istringstream unreadable(saved(source.store));
  // The bytes are a good file, so the refusal can come only from the state of the stream.
  unreadable.setstate(std::ios::badbit);
  EXPECT_EQ(1, PrefsSerialization().loadPrefs(target.store, unreadable));
  EXPECT_EQ(before.SerializeAsString(), target.platform(target.ship).SerializeAsString());

  // An empty store saves as zero bytes.
  kelData::MemoryDataStore empty;
  EXPECT_EQ("", saved(empty));
  std::ostringstream failed;
  // A stream in the failed state takes no output, and the save has to report that.
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(1, PrefsSerialization().savePrefs(source.store, failed));
}

TEST_F(PrefsSerializationTest, OneEntityStreamsCarryOnlyItsPreferences)
{
  std::ostringstream out;
  ASSERT_EQ(0, PrefsSerialization().savePrefs(source.store, source.radar, out));
  Orvane::proto::OneEntityPrefs entry;
  ASSERT_TRUE(entry.ParseFromString(out.str()));
  EXPECT_EQ(source.radar, entry.id());
  EXPECT_EQ(Orvane::proto::OneEntityPrefs::kBeamPrefs, entry.prefs_case());
  // The stream starts with the id (field 1, varint) and then the beam preferences (field 3, length-delimited).
  const std::string bytes = out.str();
  // Ends the test on a short stream, so that the indexing below stays in range.
  ASSERT_GE(bytes.size(), 4u);
  // A tag byte is the field number times eight plus the wire type: 1 * 8 + 0 is 0x08 and 3 * 8 + 2
  // is 0x1a. The second tag sits at index 2 only while the id fits one varint byte, that is, below
  // 128.
  EXPECT_EQ(0x08, bytes[0]);
  EXPECT_EQ(char(source.radar), bytes[1]);
  EXPECT_EQ(0x1a, bytes[2]);

  Scenario target;
  std::istringstream in(bytes);
  EXPECT_EQ(0, PrefsSerialization().loadPrefs(target.store, target.radar, in));
  EXPECT_EQ(3.0, target.beam(target.radar).beamscale());
  // The receiving entity must be of the stored kind; a stream without id is refused.
  std::istringstream again(bytes);
  EXPECT_EQ(1, PrefsSerialization().loadPrefs(target.store, target.ship, again));
  entry.clear_id();
  std::istringstream withoutId(entry.SerializeAsString());
  EXPECT_EQ(1, PrefsSerialization().loadPrefs(target.store, target.radar, withoutId));
  std::ostringstream none;
  // No entity has this id; the save fails and must leave the output empty.
  EXPECT_EQ(1, PrefsSerialization().savePrefs(source.store, 9999, none));
  EXPECT_EQ("", none.str());
}

}
