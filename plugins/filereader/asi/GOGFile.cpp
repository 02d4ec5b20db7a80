/*
 * Appends each token after the keyword to a list of paths, keeping their order. A line with the
 * keyword alone is refused and adds nothing.
 */
#include "plugins/filereader/asi/GOGFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GOGFile::GOGFile(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_GOGFILE), scenario_(std::move(scenario))
{
}

void GOGFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateAtLeastTokens_(2, tokens.size()))
    return;
  paths_.insert(paths_.end(), tokens.begin() + 1, tokens.end());
}

}
