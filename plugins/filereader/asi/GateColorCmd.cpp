/*
 * Reads a gate id, a time and a colour from a line of four tokens. The count is checked before a
 * token is indexed, and the colour is read only once time and gate are accepted.
 */
#include "plugins/filereader/asi/GateColorCmd.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateColorCmd::GateColorCmd(std::shared_ptr<ScenarioProvider> scenario)
  : GateParser(ASI_GATECOLORCMD, std::move(scenario))
{
}

void GateColorCmd::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getGate_(tokens[1], gateId_) == nullptr)
    return;
  color_ = readColor_(tokens[3]);
}

}
