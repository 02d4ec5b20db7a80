#pragma once

#include "kelData/DataStore.h"

namespace UTILS { class UnitRegistry; }

namespace Orvane { namespace Gui {

/// Gives the units of display the data store's reference year whenever the scenario properties
/// bring a new one. GUI thread only.
class DataStoreYearBindingListener : public kelData::DataStore::ScenarioListener
{
public:
  /// Over the registry (not owned), which must outlive the listener's registration.
  explicit DataStoreYearBindingListener(UTILS::UnitRegistry& units);

  void onScenarioPropertiesChange(kelData::DataStore* source) override;

private:
  UTILS::UnitRegistry& units_;
  int lastYear_ = 0;
};

} }
