/*
 * Reads a switch time and flag for a beam and keeps them in the command. The time is checked
 * before the beam id, so a line with both wrong reports the time.
 */
#include "plugins/filereader/asi/BeamOnOffCmd.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamOnOffCmd::BeamOnOffCmd(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_BEAMONOFFCMD, std::move(scenario))
{
}

void BeamOnOffCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getBeam_(tokens[1], beamId_) == nullptr)
    return;
  uint32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[3], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid flag for BeamOnOffCmd command");
    return;
  }
  // Folds the flag to 0 or 1, so 7 gives 1.
  on_ = flag != 0 ? 1 : 0;
}

}
