/*
 * Turns a designation letter into the platform's affinity value. An unreadable platform id stops
 * the line before the point is touched, while an unlisted designation still fills the point, as
 * Unknown, and gives a warning.
 */
#include "plugins/filereader/asi/PlatformFHN.h"

#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

PlatformFHN::PlatformFHN(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(ASI_PLATFORMFHN, std::move(scenario))
{
}

void PlatformFHN::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()) || readPlatformId_(tokens[1], platformId_))
    return;
  point_.time = -1.0;
  point_.category = "Affinity";
  // The whole token is compared, so "h" matches but "Hostile" written out ends as Unknown.
  const std::string designation = kelCore::upperCase(std::string(tokens[2]));
  if (designation == "F")
    point_.value = "Friendly";
  else if (designation == "H")
    point_.value = "Hostile";
  else if (designation == "N")
    point_.value = "Neutral";
  else
  {
    point_.value = "Unknown";
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid designation");
  }
}

}
