#include "kelUtil/DataStoreIdMapper.h"

#include <algorithm>
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"

namespace kelUtil
{

namespace
{

/// Host chains are short (a gate's host is a beam, whose host is a platform); a recorded loop of
/// hosts must not recurse for ever.
const unsigned maximumHostDepth = 8;

/// Orders index entries by original id; an object rather than a function, so that the searches inline it.
struct BeforeInOriginalId
{
  bool operator()(const std::pair<uint64_t, uint64_t>& a, const std::pair<uint64_t, uint64_t>& b) const
  {
    return a.first < b.first;
  }
};

}

DataStoreIdMapper::DataStoreIdMapper(const kelData::DataStore& store) : store_(store) {}

void DataStoreIdMapper::addMapping(uint64_t storedId, uint64_t originalId, const std::string& name, uint64_t hostId)
{
  records_[storedId] = Record{originalId, name, hostId};
}

uint64_t DataStoreIdMapper::map(uint64_t storedId) const
{
  return map_(storedId, 0);
}

uint64_t DataStoreIdMapper::map_(uint64_t storedId, unsigned depth) const
{
  const auto found = records_.find(storedId);
  if (found == records_.end() || depth > maximumHostDepth)
    return 0;
  const Record& record = found->second;
  // A platform is recorded as its own host.
  const uint64_t host = record.hostId == 0 || record.hostId == storedId ? 0 : map_(record.hostId, depth + 1);
  const OriginalIds& index = byOriginalId_();
  const auto [first, last] =
    std::equal_range(index.begin(), index.end(), std::make_pair(record.originalId, uint64_t{0}), BeforeInOriginalId());
  for (auto entry = first; entry != last; ++entry)
  {
    const uint64_t candidate = entry->second;
    if (kelData::DataStoreHelpers::nameFromId(candidate, &store_) != record.name)
      continue;
    if (host != 0 && kelData::DataStoreHelpers::getPlatformHostId(candidate, &store_) != host)
      continue;
    return candidate;
  }
  return 0;
}

const DataStoreIdMapper::OriginalIds& DataStoreIdMapper::byOriginalId_() const
{
  if (!indexed_)
  {
    kelData::DataStore::IdList ids;
    store_.idList(&ids, kelData::ALL);
    originalIds_.reserve(ids.size());
    for (const uint64_t id : ids)
      originalIds_.emplace_back(kelData::DataStoreHelpers::originalIdFromId(id, &store_), id);
    std::stable_sort(originalIds_.begin(), originalIds_.end(), BeforeInOriginalId());
    indexed_ = true;
  }
  return originalIds_;
}

}
