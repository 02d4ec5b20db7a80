/*
 * Keeps names and ids in a multimap sorted by name, so a lookup by name is direct, while a rename
 * has to scan the entries for the id.
 */
#include "plugins/filereader/support/StringIdCache.h"

namespace UTILS
{

StringIdCache::StringIdCache(bool allowZeroId)
  : allowZeroId_(allowZeroId)
{
}

StringIdCache::~StringIdCache() = default;

void StringIdCache::addString(const std::string& name, uint64_t id)
{
  if (!ignored_(id))
    entries_.emplace(name, id);
}

void StringIdCache::changeString(const std::string& newName, uint64_t id)
{
  if (entries_.empty() || ignored_(id))
    return;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
  {
    if (entry->second != id)
      continue;
    // An entry that already has the new name stays untouched and so keeps its place among its
    // equals.
    if (entry->first != newName)
    {
      // Erasing invalidates the iterator, so the loop must end here; the entry goes behind those
      // already under the new name.
      entries_.erase(entry);
      entries_.emplace(newName, id);
    }
    return;
  }
}

void StringIdCache::removeString(const std::string& name, uint64_t id)
{
  if (entries_.empty() || ignored_(id))
    return;
  const auto range = entries_.equal_range(name);
  for (auto entry = range.first; entry != range.second; ++entry)
  {
    if (entry->second == id)
    {
      entries_.erase(entry);
      return;
    }
  }
}

void StringIdCache::getEntries(const std::string& name, std::vector<uint64_t>& ids) const
{
  const auto range = entries_.equal_range(name);
  for (auto entry = range.first; entry != range.second; ++entry)
    ids.push_back(entry->second);
}

void StringIdCache::clear()
{
  entries_.clear();
}

}
