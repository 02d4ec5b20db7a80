/*
 * Reads one angle and converts it to radians for angle(); 90 becomes about 1.5708.
 */
#include "plugins/filereader/asi/WindAngle.h"

#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

WindAngle::WindAngle(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_WINDANGLE),
    scenario_(std::move(scenario))
{
}

void WindAngle::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  // The number goes straight into the member in degrees, so a failure must return before the
  // conversion below.
  if (!kelCore::isValidNumber(tokens[1], angle_, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid value");
    return;
  }
  angle_ *= kelCore::DEG2RAD;
}

}
