/*
 * Parses a beam's colour change into beam id, time and colour, which the getters then hand out.
 * The helpers report their own failures, so a failed check just returns and leaves color_ as it
 * was.
 */
#include "plugins/filereader/asi/BeamColorCmd.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamColorCmd::BeamColorCmd(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(ASI_BEAMCOLORCMD, std::move(scenario))
{
}

void BeamColorCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getBeam_(tokens[1], beamId_) == nullptr)
    return;
  color_ = readColor_(tokens[3]);
}

}
