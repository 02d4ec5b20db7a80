/*
 * Reads a projector's field of view and its start time into members for the getters, without
 * changing the projector here.
 */
#include "plugins/filereader/asi/ProjectorFOV.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ProjectorFOV::ProjectorFOV(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_PROJECTOR_FOV),
    scenario_(std::move(scenario))
{
}

void ProjectorFOV::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The count check must come first because it guards the token accesses after it; times are read
  // relative to the scenario's reference year.
  if (validateNumberOfTokens_(4, tokens.size()) ||
      findProjector(*this, *scenario_, tokens[1], projectorId_) == nullptr ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_))
    return;
  if (!kelCore::isValidNumber(tokens[3], fov_, true))
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid angle");
}

}
