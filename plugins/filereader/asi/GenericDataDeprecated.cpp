/*
 * Reads the older form of a generic data line into a data point. The object id on the line is
 * first translated through the scenario's mapping, so the mapping must exist before this runs.
 */
#include "plugins/filereader/asi/GenericDataDeprecated.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GenericDataDeprecated::GenericDataDeprecated(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_GENERICDATA),
    scenario_(std::move(scenario))
{
}

void GenericDataDeprecated::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateRangeTokens_(5, 6, tokens.size()))
    return;
  uint64_t objectId = 0;
  // The scenario's lookup returns true when it fails, so a malformed number and an unmapped object
  // id end in the same warning.
  if (!kelCore::isValidNumber(tokens[1], objectId, true) || scenario_->getGenericDeprecated(objectId, entityId_))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
    return;
  }
  if (parseTimeString_(tokens[4], scenario_->referenceYear(), 0, true, point_.time))
    return;
  if (tokens.size() == 6)
  {
    if (!kelCore::isValidNumber(tokens[5], point_.expireTime, true))
    {
      setMessage(ZADezuri::NOTIFY_WARN, "Invalid expire time");
      return;
    }
    // Expiry times at either extreme collapse into the single value -1: both 0 and 99999999 become
    // -1, while 30 is kept.
    if (point_.expireTime <= 0.0 || point_.expireTime >= 99999998.0)
      point_.expireTime = -1.0;
  }
  point_.tag = tokens[2];
  point_.data = tokens[3];
}

}
