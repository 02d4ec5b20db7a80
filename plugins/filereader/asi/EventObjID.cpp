/*
 * Accepts a line and reads nothing from it: stage 1 discards the tokens, so it neither counts them
 * nor reports anything.
 */
#include "plugins/filereader/asi/EventObjID.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

EventObjID::EventObjID(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_EVENTOBJID),
    scenario_(std::move(scenario))
{
}

void EventObjID::executeStage1(const std::vector<std::string_view>& tokens) { static_cast<void>(tokens); }

}
