#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"

namespace kelQtTest {

/// A memory store of entities with category values from time 0, moved to time 1 so that they are current.
class CategoryStore
{
public:
  typedef std::vector<std::pair<std::string, std::string>> Values;

  /// A new platform holding these category values.
  kelData::ObjectId addPlatform(const Values& values) { return addEntity(&kelData::DataStore::addPlatform, values); }

  /// A new entity of the kind that `add` makes, holding these category values.
  template <class Properties>
  kelData::ObjectId addEntity(Properties* (kelData::DataStore::*add)(kelData::DataStore::Transaction*), const Values& values)
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = (store.*add)(&txn)->id();
    txn.commit();
    if (!values.empty())
    {
      kelData::CategoryData* data = store.addCategoryData(id, &txn);
      data->set_time(0.0);
      for (const auto& value : values)
      {
        kelData::CategoryData::Entry* entry = data->add_entry();
        entry->set_key(value.first);
        entry->set_value(value.second);
      }
      txn.commit();
    }
    store.update(1.0);
    return id;
  }

  /// Platforms with random values of `categories` categories "C0".. of `values` values "v0"..;
  /// about one in five has no value of a category.
  void generate(int platforms, int categories, int values, unsigned seed)
  {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, values + values / 4);
    for (int i = 0; i < platforms; ++i)
    {
      Values entity;
      for (int c = 0; c < categories; ++c)
      {
        const int v = pick(random);
        if (v < values)
          entity.emplace_back("C" + std::to_string(c), "v" + std::to_string(v));
      }
      addPlatform(entity);
    }
  }

  int name(const std::string& text) const { return names().nameToInt(text); }
  int value(const std::string& text) const { return names().valueToInt(text); }
  kelData::CategoryNameManager& names() const { return store.categoryNameManager(); }

  kelData::MemoryDataStore store;
};

/// The counts by their definition: for each value of each category, a copy of the filter with
/// only that value of the category set, and every entity of the store tested with it.
inline std::map<int, std::map<int, uint64_t>> bruteForceCounts(const kelData::DataStore& store, const kelData::CategoryFilter& filter)
{
  const kelData::CategoryNameManager& names = store.categoryNameManager();
  kelData::DataStore::IdList ids;
  store.idList(&ids);
  std::vector<int> nameInts;
  names.allCategoryNameInts(nameInts);
  std::map<int, std::map<int, uint64_t>> counts;
  for (const int nameInt : nameInts)
  {
    std::vector<int> valueInts;
    names.allValueIntsInCategory(nameInt, valueInts);
    valueInts.push_back(kelData::CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME);
    for (const int valueInt : valueInts)
    {
      kelData::CategoryFilter alone(filter);
      alone.removeName(nameInt);
      alone.setValue(nameInt, valueInt, true);
      uint64_t& count = counts[nameInt][valueInt];
      for (const kelData::ObjectId id : ids)
        count += alone.match(id) ? 1 : 0;
    }
  }
  return counts;
}

}
