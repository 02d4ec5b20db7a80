/*
 * Creates a projector on an existing platform or beam and registers it with the scenario under its
 * own id.
 */
#include "plugins/filereader/asi/ProjectorId.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ProjectorId::ProjectorId(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_PROJECTOR),
    scenario_(std::move(scenario))
{
}

void ProjectorId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()))
    return;
  uint64_t hostId = 0;
  // Platforms and beams are both searched, so the host must be declared on an earlier line.
  if (!kelCore::isValidNumber(tokens[1], hostId, true) ||
      (scenario_->getPlatformEntity(hostId) == nullptr && scenario_->getBeamEntity(hostId) == nullptr))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid Host ID");
    return;
  }
  if (!kelCore::isValidNumber(tokens[2], projectorId_, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid Projector ID");
    return;
  }
  // The unique_ptr owns the projector until the scenario accepts it: a duplicate id destroys it on
  // return, while success releases it to the scenario.
  std::unique_ptr<Projector> projector(scenario_->createProjector(std::string(tokens[3]), projectorId_, hostId));
  if (scenario_->addProjector(projectorId_, projector.get()))
    setMessage(ZADezuri::NOTIFY_ERROR, "Projector ID already used");
  else
    projector.release();
}

// Other projector lines need this projector to be registered already.
bool ProjectorId::canDelayStage1() const { return false; }

}
