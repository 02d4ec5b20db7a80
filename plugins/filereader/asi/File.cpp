/*
 * Takes a line of exactly two tokens and copies the second into a string, without looking at the
 * file it names.
 */
#include "plugins/filereader/asi/File.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

File::File(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_FILE), scenario_(std::move(scenario)) {}

void File::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  path_ = tokens[1];
}

}
