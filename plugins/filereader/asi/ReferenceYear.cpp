/*
 * Parses one unsigned year, refuses it outside 1970 to the largest int, and hands an accepted one
 * to the scenario, where normalizeTime uses it as the file's year.
 */
#include "plugins/filereader/asi/ReferenceYear.h"

#include <limits>
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ReferenceYear::ReferenceYear(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_REFERENCEYEAR),
    scenario_(std::move(scenario))
{
}

void ReferenceYear::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  uint32_t year = 0;
  // The year is kept as a signed number: a larger one would wrap to a year before 1970.
  if (!kelCore::isValidNumber(tokens[1], year, true) || year > static_cast<uint32_t>(std::numeric_limits<int>::max()))
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for year");
  else if (year <= 1969)
    setMessage(ZADezuri::NOTIFY_ERROR, "Year must be 1970 or larger");
  else
    scenario_->setReferenceYear(static_cast<int>(year));
}

// Stage 1 stays on the reader thread, so the year is set in file order among such lines.
bool ReferenceYear::canDelayStage1() const { return false; }

}
