/*
 * Rebuilds a platform name from its separate tokens and stores it directly in the platform entity.
 */
#include "plugins/filereader/asi/PlatformName.h"

#include <algorithm>

#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformName::PlatformName(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMNAME, std::move(scenario))
{
}

void PlatformName::executeStage1(const std::vector<std::string_view>& tokens)
{
  // Three is a minimum, not an exact count, because a name may span several tokens.
  if (validateAtLeastTokens_(3, tokens.size()))
    return;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId_);
  if (platform == nullptr)
    return;
  std::string name;
  // The tokens "Red and Fox" become "Red Fox" plus a trailing blank; removing quotes and trimming
  // leaves Red Fox.
  for (size_t i = 2; i < tokens.size(); ++i)
    name.append(tokens[i]).append(" ");
  // Quotes go before the blanks are trimmed, so that a name of quotes and blanks becomes "None".
  name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
  name = kelCore::StringUtils::trim(name, " \n\r\t");
  platform->setName(name.empty() ? "None" : name);
}

}
