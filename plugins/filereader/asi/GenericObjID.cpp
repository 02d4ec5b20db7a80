/*
 * Lets the keyword of an object declaration pass through stage 1 without reading its tokens,
 * setting a message or changing the scenario.
 */
#include "plugins/filereader/asi/GenericObjID.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GenericObjID::GenericObjID(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_GENERICOBJID),
    scenario_(std::move(scenario))
{
}

void GenericObjID::executeStage1(const std::vector<std::string_view>& tokens) { static_cast<void>(tokens); }

}
