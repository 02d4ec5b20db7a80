/*
 * Reads one number into speed_ without converting its unit. Unlike a wrong number of arguments, a
 * value that is no number gets its warning here.
 */
#include "plugins/filereader/asi/WindSpeed.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

WindSpeed::WindSpeed(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_WINDSPEED),
    scenario_(std::move(scenario))
{
}

void WindSpeed::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  if (!kelCore::isValidNumber(tokens[1], speed_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid value");
}

}
