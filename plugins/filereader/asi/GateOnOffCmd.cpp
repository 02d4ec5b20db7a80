/*
 * Reads a gate id, a time and a flag, and turns the flag into a visible or hidden state. Time and
 * gate are checked before the flag, and a failure in either returns with state_ untouched.
 */
#include "plugins/filereader/asi/GateOnOffCmd.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/GateEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

GateOnOffCmd::GateOnOffCmd(std::shared_ptr<ScenarioProvider> scenario)
  : GateParser(ASI_GATEONOFFCMD, std::move(scenario))
{
}

void GateOnOffCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getGate_(tokens[1], gateId_) == nullptr)
    return;
  uint32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[3], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid flag");
    return;
  }
  // 0 hides the gate; 1, 5 or another nonzero number shows it.
  state_ = flag != 0 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN;
}

}
