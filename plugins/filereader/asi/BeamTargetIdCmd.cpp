/*
 * Reads the time from which a beam points at a platform and that platform's file id, keeping both
 * in fields that BeamTargetCmd also fills from a name.
 */
#include "plugins/filereader/asi/BeamTargetIdCmd.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamTargetIdCmd::BeamTargetIdCmd(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_BEAMTARGETIDCMD, std::move(scenario))
{
}

void BeamTargetIdCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getBeam_(tokens[1], beamId_) == nullptr)
    return;
  // Only the number's form is checked here, not whether such a platform exists.
  if (!kelCore::isValidNumber(tokens[3], targetId_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid Target ID");
}

}
