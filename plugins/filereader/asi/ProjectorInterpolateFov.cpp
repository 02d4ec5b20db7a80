/*
 * Reads a projector's interpolation flag into a member for the getter, after confirming that the
 * projector exists.
 */
#include "plugins/filereader/asi/ProjectorInterpolateFov.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/EntityLookup.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ProjectorInterpolateFov::ProjectorInterpolateFov(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_PROJECTOR_INTERPOLATE_FOV),
    scenario_(std::move(scenario))
{
}

void ProjectorInterpolateFov::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || findProjector(*this, *scenario_, tokens[1], projectorId_) == nullptr)
    return;
  // The 8-bit type sets the upper limit: 255 means yes, but 256 is an "Invalid state" and leaves
  // interpolate_ at its earlier value, true by default.
  uint8_t flag = 0;
  if (!kelCore::isValidNumber(tokens[2], flag, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid state");
    return;
  }
  interpolate_ = flag != 0;
}

}
