/*
 * Reads a timed on/off state for an existing projector into members for the getters.
 */
#include "plugins/filereader/asi/ProjectorOn.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ProjectorOn::ProjectorOn(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_PROJECTOR_ON),
    scenario_(std::move(scenario))
{
}

void ProjectorOn::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The checks stop at the first failure, so an unknown projector is reported before the time is
  // looked at.
  if (validateNumberOfTokens_(4, tokens.size()) ||
      findProjector(*this, *scenario_, tokens[1], projectorId_) == nullptr ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_))
    return;
  // A local keeps state_ unchanged when the token is invalid; 0 gives false, 1 and 255 give true.
  uint8_t state = 0;
  if (!kelCore::isValidNumber(tokens[3], state, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid state");
    return;
  }
  state_ = state != 0;
}

}
