/*
 * Stores the two ids of a three-token line. Each id is read on its own: a bad first one gives a
 * warning and the second is still read, so one line can give two warnings.
 */
#include "plugins/filereader/asi/OriginalId.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

OriginalId::OriginalId(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_ORIGINALID),
    scenario_(std::move(scenario))
{
}

void OriginalId::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  if (!kelCore::isValidNumber(tokens[1], entityId_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
  if (!kelCore::isValidNumber(tokens[2], originalId_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid Original ID");
}

}
