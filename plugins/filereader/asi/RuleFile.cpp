#include "plugins/filereader/asi/RuleFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

RuleFile::RuleFile(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_RULEFILE),
    scenario_(std::move(scenario))
{
}

void RuleFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  // Stage 1 stays on the reader thread so that the first line in file order is the one kept.
  if (scenario_->checkAndSetDoneOnce(0, *this, ""))
    return;
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  path_ = tokens[1];
}

bool RuleFile::canDelayStage1() const { return false; }

}
