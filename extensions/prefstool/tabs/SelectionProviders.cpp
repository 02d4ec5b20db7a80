/*
 * Picks the entities an edit applies to by running every id the data store lists through a list of
 * filters, and keeps a flag that callers can set and later put back.
 */
#include "extensions/prefstool/tabs/SelectionProviders.h"

#include "kelData/DataStore.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace Orvane::PrefsTool
{

// Keeps a reference to the vector and no copy, so the vector has to outlive the provider.
FilteringSelectionsProvider::FilteringSelectionsProvider(kelData::DataStore* dataStore,
  const std::vector<std::unique_ptr<kelQt::EntityFilter>>& filters)
  : dataStore_(dataStore),
    filters_(filters)
{
}

FilteringSelectionsProvider::~FilteringSelectionsProvider() = default;

kelData::DataStore* FilteringSelectionsProvider::dataStore() const
{
  return dataStore_;
}

QList<uint64_t> FilteringSelectionsProvider::selectedItems() const
{
  QList<uint64_t> kept;
  if (!dataStore_)
    return kept;
  kelData::DataStore::IdList ids;
  dataStore_->idList(&ids, kelData::ALL);
  for (const uint64_t id : ids)
  {
    bool accepted = true;
    for (const std::unique_ptr<kelQt::EntityFilter>& filter : filters_)
    {
      if (!filter->acceptEntity(id))
      {
        accepted = false;
        break;
      }
    }
    if (accepted)
      kept.push_back(id);
  }
  return kept;
}

CallbackFilter::~CallbackFilter() = default;

bool CallbackFilter::setBlock(bool block)
{
  // Returned so that a caller can restore the earlier state, which keeps a nested block from
  // ending an outer one.
  const bool previous = block_;
  block_ = block;
  return previous;
}

}
