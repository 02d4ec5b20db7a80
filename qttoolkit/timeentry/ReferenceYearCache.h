#pragma once

#include <QObject>
#include "kelData/DataStore.h"

namespace kelQt {

/**
 * Keeps the scenario reference year of a data store and signals when it changes. Registered
 * by its user as a scenario listener of the store. GUI thread only.
 */
class ReferenceYearCache : public QObject, public kelData::DataStore::ScenarioListener
{
  Q_OBJECT

public:
  /// Takes the store's reference year, or 1970 without a store.
  explicit ReferenceYearCache(kelData::DataStore* dataStore = nullptr);

  int referenceYear() const { return referenceYear_; }

  /// Takes a changed reference year from the store and emits referenceYearChanged.
  void onScenarioPropertiesChange(kelData::DataStore* source) override;

signals:
  void referenceYearChanged(int newYear);

private:
  int referenceYear_ = 1970;
};

}
