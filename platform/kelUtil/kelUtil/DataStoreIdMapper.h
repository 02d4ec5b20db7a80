#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelData { class DataStore; }

namespace kelUtil
{

/**
 * Finds the entities of a data store that correspond to entities recorded elsewhere (in a saved
 * preferences file, say) under other ids. An entity corresponds when it has the recorded original
 * id and name and, for an entity with a host, when its host platform corresponds to the recorded
 * host (where that host was recorded and is found). Among several, the first of the store's list
 * is taken. The store's entities are indexed by original id at the first look-up, so that mapping
 * a whole file stays linear: entities added to the store after that are not found.
 */
class DataStoreIdMapper
{
public:
  /// Maps into the store, which must outlive the mapper.
  explicit DataStoreIdMapper(const kelData::DataStore& store);

  /// Records one stored entity; recording an id again replaces its record.
  void addMapping(uint64_t storedId, uint64_t originalId, const std::string& name, uint64_t hostId);
  /// The id of the store's entity that corresponds to the stored one; 0 when there is none.
  uint64_t map(uint64_t storedId) const;

private:
  struct Record
  {
    uint64_t originalId;
    std::string name;
    uint64_t hostId;
  };

  /// Pairs of an original id and a store id, sorted by original id.
  using OriginalIds = std::vector<std::pair<uint64_t, uint64_t>>;

  uint64_t map_(uint64_t storedId, unsigned depth) const;
  /// The store's entities by original id, each original id's in the store's order.
  const OriginalIds& byOriginalId_() const;

  const kelData::DataStore& store_;
  std::unordered_map<uint64_t, Record> records_;
  mutable OriginalIds originalIds_;
  mutable bool indexed_ = false;
};

}
