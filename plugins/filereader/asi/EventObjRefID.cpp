/*
 * Reads an object id and an entity id from a line and records the pair in the scenario with
 * addEvent. EventData later asks for the entity by the object id through getEvent.
 */
#include "plugins/filereader/asi/EventObjRefID.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

EventObjRefID::EventObjRefID(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_EVENTOBJREFID),
    scenario_(std::move(scenario))
{
}

void EventObjRefID::executeStage1(const std::vector<std::string_view>& tokens)
{
  // Stage 1 stays on the reader thread so that the mapping is in place before later lines read it.
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t objectId = 0;
  uint64_t entityId = 0;
  // Both numbers are checked before addEvent runs, so a line with a bad id adds no mapping, and a
  // line gets one of these messages at most.
  if (!kelCore::isValidNumber(tokens[1], objectId, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid ID");
  else if (!kelCore::isValidNumber(tokens[2], entityId, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid Host ID");
  else if (scenario_->addEvent(objectId, entityId))
    setMessage(ZADezuri::NOTIFY_ERROR, "Duplicate Host ID");
}

bool EventObjRefID::canDelayStage1() const { return false; }

}
