#pragma once

// The platforms the preference benchmarks work on: many platforms that differ only by name.

#include <string>
#include <vector>

#include "kelData/DataStore.h"

namespace namedPlatforms {

/// Adds `count` platforms named "P0", "P1", … in one transaction, the i-th with the original id
/// 1000 + i; their ids, in that order.
inline std::vector<kelData::ObjectId> add(kelData::DataStore& store, int count)
{
  std::vector<kelData::ObjectId> ids;
  kelData::DataStore::Transaction txn;
  for (int i = 0; i < count; ++i)
  {
    kelData::PlatformProperties* properties = store.addPlatform(&txn);
    properties->set_originalid(1000 + i);
    store.mutable_commonPrefs(properties->id(), &txn)->set_name("P" + std::to_string(i));
    ids.push_back(properties->id());
  }
  txn.commit();
  return ids;
}

}
