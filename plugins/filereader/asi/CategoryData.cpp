/*
 * Reads an entity id, a time, a category and its value from a line into one data point.
 */
#include "plugins/filereader/asi/CategoryData.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

CategoryData::CategoryData(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_CATEGORYDATA),
    scenario_(std::move(scenario))
{
}

void CategoryData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(5, tokens.size()))
    return;
  if (!kelCore::isValidNumber(tokens[1], entityId_, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
    return;
  }
  // True means failure here, the opposite of isValidNumber; category and value are stored only
  // after a good time.
  if (parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time))
    return;
  point_.category = tokens[3];
  point_.value = tokens[4];
}

}
