/*
 * Reads a laser's maximum range from a time on and keeps it for the caller, without touching the
 * laser entity.
 */
#include "plugins/filereader/asi/LaserMaxRange.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserMaxRange::LaserMaxRange(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_MAXRANGE, std::move(scenario))
{
}

void LaserMaxRange::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  // The value is kept without a unit conversion or a range check. A bad number only warns, after
  // time and laser id are set.
  if (!kelCore::isValidNumber(tokens[3], range_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid range");
}

}
