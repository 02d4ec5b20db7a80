/*
 * Checks the token count and keeps the line's one argument as the description.
 */
#include "plugins/filereader/asi/ScenarioInfo.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ScenarioInfo::ScenarioInfo(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_SCENARIOINFO),
    scenario_(std::move(scenario))
{
}

void ScenarioInfo::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  // Copies the text, since a string_view does not own its characters.
  description_ = tokens[1];
}

}
