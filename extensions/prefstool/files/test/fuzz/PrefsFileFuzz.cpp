#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "kelData/MemoryDataStore.h"

// Loads any bytes as a preference file into a small store of a platform
// carrying a beam, and as a single-entity stream into the platform. A load
// that fails leaves every entity's preferences as they were; a load that
// succeeds changes only preferences, never which entities exist or their kinds.

namespace
{

struct SmallScenario
{
  SmallScenario()
  {
    store.update(0.0);
    kelData::DataStore::Transaction txn;
    kelData::PlatformProperties* platformProperties = store.addPlatform(&txn);
    platformProperties->set_originalid(7);
    platform = platformProperties->id();
    kelData::BeamProperties* beamProperties = store.addBeam(&txn);
    beamProperties->set_hostid(platform);
    beam = beamProperties->id();
    store.mutable_commonPrefs(platform, &txn)->set_name("Ship");
    store.mutable_commonPrefs(beam, &txn)->set_name("Radar");
    txn.commit();
  }

  /// Every entity's preferences, in the store's order.
  std::string prefs()
  {
    std::string text;
    kelData::DataStore::Transaction txn;
    text += store.platformPrefs(platform, &txn)->SerializeAsString();
    text += '|';
    text += store.beamPrefs(beam, &txn)->SerializeAsString();
    return text;
  }

  void checkShape()
  {
    kelData::DataStore::IdList ids;
    store.idList(&ids);
    if (ids.size() != 2 || store.objectType(platform) != kelData::PLATFORM || store.objectType(beam) != kelData::BEAM)
      std::abort();
  }

  kelData::MemoryDataStore store;
  kelData::ObjectId platform = 0;
  kelData::ObjectId beam = 0;
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Orvane::PrefsTool::PrefsSerialization serialization;
  {
    SmallScenario scenario;
    const std::string before = scenario.prefs();
    std::istringstream in(bytes);
    if (serialization.loadPrefs(scenario.store, in) != 0 && scenario.prefs() != before)
      std::abort();
    scenario.checkShape();
  }
  {
    SmallScenario scenario;
    const std::string before = scenario.prefs();
    std::istringstream in(bytes);
    if (serialization.loadPrefs(scenario.store, scenario.platform, in) != 0 && scenario.prefs() != before)
      std::abort();
    scenario.checkShape();
  }
  return 0;
}
