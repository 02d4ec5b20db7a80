/*
 * Takes a platform id and a file name from a three-token line. The name is copied only after the
 * id has been read, so a failed line leaves fileName_ unchanged.
 */
#include "plugins/filereader/asi/PlatformAttachedGOG.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformAttachedGOG::PlatformAttachedGOG(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMATTACHEDGOG, std::move(scenario))
{
}

void PlatformAttachedGOG::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || readPlatformId_(tokens[1], platformId_))
    return;
  fileName_ = tokens[2];
}

}
