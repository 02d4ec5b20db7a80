/*
 * Creates a gate entity attached to a beam and registers it in the scenario under its file id. The
 * beam must be registered before this line runs, and both ids are checked before an entity is
 * created.
 */
#include "plugins/filereader/asi/GateId.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/GateEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

GateId::GateId(std::shared_ptr<ScenarioProvider> scenario) : GateParser(ASI_GATEID, std::move(scenario)) {}

void GateId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  if (scenario_->getBeamEntity(hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host beam");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], gateId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the GateID");
    return;
  }
  // A true result means that the id is taken and the gate was not added.
  if (scenario_->addEntity(gateId_, scenario_->createGateEntity(hostId)))
    setMessage(ZADezuri::NOTIFY_ERROR, "Gate ID already used");
}

// Stage 1 must run in file order, because later gate lines look up the entity that it adds.
bool GateId::canDelayStage1() const { return false; }

}
