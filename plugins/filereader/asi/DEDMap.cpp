/*
 * Answers any DEDMap line with a warning, whatever its tokens.
 */
#include "plugins/filereader/asi/DEDMap.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

DEDMap::DEDMap(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_DEDMAP), scenario_(std::move(scenario)) {}

void DEDMap::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The cast marks the parameter as deliberately unused, which keeps compilers from warning.
  static_cast<void>(tokens);
  setMessage(ZADezuri::NOTIFY_WARN, "The ASI Loader no longer supports the DEDMap command");
}

}
