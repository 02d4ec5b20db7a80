#pragma once

#include <cstdint>
#include "kelData/DataStore.h"

namespace Orvane::Plugin {

/// Runs the work on the entity's preferences of one kind (the store's accessor for them) inside a
/// transaction, committed when `commit`; false, with nothing run, when there is no store or the entity
/// has no such preferences.
template <typename Prefs, typename Work>
bool editPrefs(kelData::DataStore* store,
  Prefs* (kelData::DataStore::*prefsOf)(kelData::ObjectId, kelData::DataStore::Transaction*), uint64_t id,
  bool commit, Work&& work)
{
  kelData::DataStore::Transaction txn;
  Prefs* prefs = store ? (store->*prefsOf)(id, &txn) : nullptr;
  if (!prefs)
    return false;
  work(*prefs);
  if (commit)
    txn.commit();
  return true;
}

}
