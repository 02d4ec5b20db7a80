/*
 * Takes the target as a platform name rather than a number, resolving it to a file id in stage 1.
 * The id lands in the inherited targetId_, beside the inherited time and beam id.
 */
#include "plugins/filereader/asi/BeamTargetCmd.h"

#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamTargetCmd::BeamTargetCmd(std::shared_ptr<ScenarioProvider> scenario) : BeamTargetIdCmd(std::move(scenario))
{
  setName(ASI_BEAMTARGETCMD);
}

void BeamTargetCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getBeam_(tokens[1], beamId_) == nullptr)
    return;
  // NULL gives id 0, which stands for no target; getPlatformAsiId returns true when it fails.
  if (kelCore::caseCompare(tokens[3], "NULL") == 0)
    targetId_ = 0;
  else if (scenario_->getPlatformAsiId(std::string(tokens[3]), targetId_))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid target");
}

}
