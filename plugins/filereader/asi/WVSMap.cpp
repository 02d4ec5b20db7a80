/*
 * Checks only that at least one argument follows the keyword; no path is opened or stored here,
 * and the check's result changes nothing further.
 */
#include "plugins/filereader/asi/WVSMap.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

WVSMap::WVSMap(std::shared_ptr<ScenarioProvider> scenario) : BaseParser(ASI_WVSMAP), scenario_(std::move(scenario)) {}

void WVSMap::executeStage1(const std::vector<std::string_view>& tokens) { validateAtLeastTokens_(2, tokens.size()); }

}
