/*
 * Keeps the pattern file name of a platform line for later use; the file is not opened here.
 */
#include "plugins/filereader/asi/PlatformRCS.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformRCS::PlatformRCS(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMRCS, std::move(scenario))
{
}

void PlatformRCS::executeStage1(const std::vector<std::string_view>& tokens)
{
  // Only the id's format is checked, so the line may precede the platform's declaration.
  if (validateNumberOfTokens_(3, tokens.size()) || readPlatformId_(tokens[1], platformId_))
    return;
  fileName_ = tokens[2];
}

}
