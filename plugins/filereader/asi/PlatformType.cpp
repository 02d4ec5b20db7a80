/*
 * Resolves a type token through the scenario into a category data point, which callers fetch with
 * point().
 */
#include "plugins/filereader/asi/PlatformType.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformType::PlatformType(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMTYPE, std::move(scenario))
{
}

void PlatformType::executeStage1(const std::vector<std::string_view>& tokens)
{
  // The platform need not exist yet; only its id must be readable.
  if (validateNumberOfTokens_(3, tokens.size()) || readPlatformId_(tokens[1], platformId_))
    return;
  point_.time = -1.0;
  point_.category = "Platform Type";
  // True means the type was not found; the line still yields a usable point with the value
  // "Unknown".
  if (scenario_->platformType(std::string(tokens[2]), point_))
  {
    point_.value = "Unknown";
    setMessage(ZADezuri::NOTIFY_INFO, "Invalid Platform type; changing to \"Unknown\"");
  }
}

}
