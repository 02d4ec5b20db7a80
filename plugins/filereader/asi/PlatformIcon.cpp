/*
 * Gives a platform the icon name of a three-token line. The name goes straight to the platform
 * entity and the command keeps nothing; a failed lookup leaves the icon as it was.
 */
#include "plugins/filereader/asi/PlatformIcon.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformIcon::PlatformIcon(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMICON, std::move(scenario))
{
}

void PlatformIcon::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  PlatformEntity* platform = getPlatform_(tokens[1], id);
  if (platform != nullptr)
    platform->setIconName(std::string(tokens[2]));
}

}
