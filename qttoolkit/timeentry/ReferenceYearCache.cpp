/*
 * Copies a store's reference year at construction and on notification, and emits
 * referenceYearChanged only when the year differs from the copy.
 */
#include "qttoolkit/timeentry/ReferenceYearCache.h"

namespace kelQt {

ReferenceYearCache::ReferenceYearCache(kelData::DataStore* dataStore)
{
  if (dataStore)
    referenceYear_ = dataStore->referenceYear();
}

void ReferenceYearCache::onScenarioPropertiesChange(kelData::DataStore* source)
{
  if (source == nullptr || source->referenceYear() == referenceYear_)
    return;
  referenceYear_ = source->referenceYear();
  emit referenceYearChanged(referenceYear_);
}

}
