/*
 * Recognises the clear value whatever its letter case and looks up the time and point limits that
 * the header's templates trim timelines with.
 */
#include "app/genericdata/TimedData.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

bool isGdClear(const std::string& value)
{
  const std::string upper = kelCore::upperCase(value);
  return upper == "CLEARGENDATA" || upper == "NULL";
}

bool dataLimits(const kelData::DataStore& store, uint64_t entityId, double& limitTime, uint32_t& limitPoints)
{
  if (!store.dataLimiting())
    return false;
  kelData::DataStore::Transaction txn;
  // Id 0 means the scenario, whose limits sit in its properties; when the record is missing, both
  // outputs keep the caller's values.
  if (entityId == 0)
  {
    const kelData::ScenarioProperties* properties = store.scenarioProperties(&txn);
    if (!properties)
      return false;
    limitTime = properties->datalimittime();
    limitPoints = properties->datalimitpoints();
    return true;
  }
  const kelData::CommonPrefs* prefs = store.commonPrefs(entityId, &txn);
  if (!prefs)
    return false;
  limitTime = prefs->datalimittime();
  limitPoints = prefs->datalimitpoints();
  return true;
}

}
