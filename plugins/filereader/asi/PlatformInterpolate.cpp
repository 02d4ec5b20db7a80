/*
 * Reads one on/off flag into members for the getters; the platform entity is only checked for
 * existence, not changed here.
 */
#include "plugins/filereader/asi/PlatformInterpolate.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformInterpolate::PlatformInterpolate(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMINTERPOLATE, std::move(scenario))
{
}

void PlatformInterpolate::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || getPlatform_(tokens[1], platformId_) == nullptr)
    return;
  // Read into a local, so a bad token leaves interpolate_ as it was: 0 gives false, 2 gives true.
  uint32_t flag = 0;
  if (kelCore::isValidNumber(tokens[2], flag, true))
    interpolate_ = flag != 0;
  else
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting only 1 integer argument");
}

}
