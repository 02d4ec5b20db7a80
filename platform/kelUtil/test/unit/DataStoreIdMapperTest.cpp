/*
 * Records entities by the ids they had in another store and checks which entity of this store each
 * one is mapped to. The fixture adds platforms and beams, each in a transaction of its own, and
 * returns the ids the store gave them, which are the values the mapper is expected to answer.
 * Original id and name must both match, and the host then chooses between equals; 0 means that
 * nothing was found.
 */
#include <gtest/gtest.h>
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "kelUtil/DataStoreIdMapper.h"

using kelData::DataStore;

namespace
{

class DataStoreIdMapperTest : public ::testing::Test
{
protected:
  uint64_t addPlatform(uint64_t originalId, const std::string& name)
  {
    DataStore::Transaction txn;
    kelData::PlatformProperties* platform = store.addPlatform(&txn);
    platform->set_originalid(originalId);
    const uint64_t id = platform->id();
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  uint64_t addBeam(uint64_t host, uint64_t originalId, const std::string& name)
  {
    DataStore::Transaction txn;
    kelData::BeamProperties* beam = store.addBeam(&txn);
    beam->set_hostid(host);
    beam->set_originalid(originalId);
    const uint64_t id = beam->id();
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  kelData::MemoryDataStore store;
};

}

TEST_F(DataStoreIdMapperTest, FindsEntitiesByOriginalIdNameAndHost)
{
  const uint64_t ship = addPlatform(10, "ship");
  const uint64_t plane = addPlatform(10, "plane");
  const uint64_t shipRadar = addBeam(ship, 1, "radar");
  const uint64_t planeRadar = addBeam(plane, 1, "radar");

  kelUtil::DataStoreIdMapper mapper(store);
  // Recorded ids of another store, with platforms as their own hosts.
  mapper.addMapping(100, 10, "plane", 100);
  mapper.addMapping(101, 10, "ship", 0);
  // The two radars share original id and name, so only the host separates them: 102 goes through
  // 100 to the plane, 103 through 101 to the ship.
  mapper.addMapping(102, 1, "radar", 100);
  mapper.addMapping(103, 1, "radar", 101);
  mapper.addMapping(104, 1, "radar", 999);
  mapper.addMapping(105, 10, "boat", 0);
  mapper.addMapping(106, 11, "ship", 0);

  EXPECT_EQ(mapper.map(100), plane);
  EXPECT_EQ(mapper.map(101), ship);
  EXPECT_EQ(mapper.map(102), planeRadar);
  EXPECT_EQ(mapper.map(103), shipRadar);
  // An unrecorded host does not decide: the first radar of that original id and name.
  EXPECT_EQ(mapper.map(104), shipRadar);
  // 105 has a known original id with an unknown name, 106 the reverse, and 107 was never recorded.
  EXPECT_EQ(mapper.map(105), 0u);
  EXPECT_EQ(mapper.map(106), 0u);
  EXPECT_EQ(mapper.map(107), 0u);

  // Recording again replaces; a loop of hosts ends.
  mapper.addMapping(101, 10, "plane", 0);
  EXPECT_EQ(mapper.map(101), plane);
  mapper.addMapping(200, 1, "radar", 201);
  mapper.addMapping(201, 1, "radar", 200);
  // Each of the two records names the other as its host, so neither host can be settled and the
  // first matching radar is the answer.
  EXPECT_EQ(mapper.map(200), shipRadar);
}
