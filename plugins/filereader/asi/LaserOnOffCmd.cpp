/*
 * Turns a numeric flag into the visibility of a laser from a time on, kept here for the caller.
 */
#include "plugins/filereader/asi/LaserOnOffCmd.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/LaserEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

LaserOnOffCmd::LaserOnOffCmd(std::shared_ptr<ScenarioProvider> scenario)
  : LaserParser(ASI_LASER_ON, std::move(scenario))
{
}

void LaserOnOffCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  uint32_t flag = 0;
  // The flag must parse as an unsigned number, so words are refused with an error and the state
  // stays hidden. A flag of 2 shows the laser just as 1 does.
  if (!kelCore::isValidNumber(tokens[3], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid flag");
    return;
  }
  state_ = flag != 0 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN;
}

}
