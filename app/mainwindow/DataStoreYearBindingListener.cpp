/*
 * Passes the reference year on to the units only when it differs from the last one passed,
 * starting from 0.
 */
#include "app/mainwindow/DataStoreYearBindingListener.h"

#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace Gui {

DataStoreYearBindingListener::DataStoreYearBindingListener(UTILS::UnitRegistry& units)
  : units_(units)
{
}

void DataStoreYearBindingListener::onScenarioPropertiesChange(kelData::DataStore* source)
{
  const int year = source->referenceYear();
  if (year == lastYear_)
    return;
  lastYear_ = year;
  units_.setReferenceYear(year);
}

} }
