/*
 * Declares beams, gates, line-of-bearing groups and lasers with one shared parser. Each keyword
 * has a constant row that supplies its token count, host lookup, error texts and creation
 * function. Stage 1 takes these from the row, checks the line, creates the entity and registers it
 * under its file id. A new keyword of this shape needs a row here, its declaration and alias in
 * the header, and an instantiation at the end.
 */
#include "plugins/filereader/asi/EntityIdKeywords.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

namespace
{

// These wrappers give both lookups the one signature that a row's host pointer needs, turning the
// specific entity pointer into an Entity*.
Entity* platformHost(ScenarioProvider& scenario, uint64_t hostId) { return scenario.getPlatformEntity(hostId); }

Entity* beamHost(ScenarioProvider& scenario, uint64_t hostId) { return scenario.getBeamEntity(hostId); }

}

// keyword, tokens, host, missing host, bad id, id used, create
const EntityIdRow BEAM_ID_ROW{
  ASI_BEAMID, 3, platformHost, "Missing host platform", "Expecting positive number for the BeamID",
  "Beam ID already used",
  [](ScenarioProvider& scenario, uint64_t hostId, const std::vector<std::string_view>&) -> Entity* {
    return scenario.createBeamEntity(hostId);
  }};
// A gate hangs on a beam, so its host id is looked up among beams; the other rows look among
// platforms.
const EntityIdRow GATE_ID_ROW{
  ASI_GATEID, 3, beamHost, "Missing host beam", "Expecting positive number for the GateID", "Gate ID already used",
  [](ScenarioProvider& scenario, uint64_t hostId, const std::vector<std::string_view>&) -> Entity* {
    return scenario.createGateEntity(hostId);
  }};
const EntityIdRow LOB_ID_ROW{
  ASI_LOBID, 3, platformHost, "Missing host platform", "Expecting positive number for the LOB ID",
  "LOB ID already used",
  [](ScenarioProvider& scenario, uint64_t hostId, const std::vector<std::string_view>&) -> Entity* {
    return scenario.createLobEntity(hostId);
  }};
// The fourth token is the laser's name, which makes tokens[3] valid in the creation function.
const EntityIdRow LASER_ID_ROW{
  ASI_LASER, 4, platformHost, "Missing host platform", "Expecting positive number for the Laser ID",
  "Laser ID already used",
  [](ScenarioProvider& scenario, uint64_t hostId, const std::vector<std::string_view>& tokens) -> Entity* {
    return scenario.createLaserEntity(hostId, std::string(tokens[3]));
  }};

template <const EntityIdRow& Row>
EntityIdKeyword<Row>::EntityIdKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(Row.keyword),
    scenario_(std::move(scenario))
{
}

template <const EntityIdRow& Row>
void EntityIdKeyword<Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(Row.tokens, tokens.size()))
    return;
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  // The host must have been declared on an earlier line; a later declaration does not help.
  if (Row.host(*scenario_, hostId) == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, Row.missingHost);
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], id_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, Row.badId);
    return;
  }
  // The entity is created before the id is tested for being free; true means that it was taken.
  if (scenario_->addEntity(id_, Row.create(*scenario_, hostId, tokens)))
    setMessage(ZADezuri::NOTIFY_ERROR, Row.idUsed);
}

template <const EntityIdRow& Row>
bool EntityIdKeyword<Row>::canDelayStage1() const
{
  return false;
}

// The template's members are defined only in this file, so each row must be instantiated here or
// users of its alias fail to link.
template class EntityIdKeyword<BEAM_ID_ROW>;
template class EntityIdKeyword<GATE_ID_ROW>;
template class EntityIdKeyword<LOB_ID_ROW>;
template class EntityIdKeyword<LASER_ID_ROW>;

}
