/*
 * Reads an event line into a data point for the entity that the object id maps to. The mapping
 * comes from the scenario, where EventObjRefID puts it, so that line has to run first.
 */
#include "plugins/filereader/asi/EventData.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

EventData::EventData(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_EVENTDATA),
    scenario_(std::move(scenario))
{
}

void EventData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateRangeTokens_(4, 5, tokens.size()))
    return;
  uint64_t objectId = 0;
  if (!kelCore::isValidNumber(tokens[1], objectId, true) || scenario_->getEvent(objectId, entityId_))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
    return;
  }
  const int year = scenario_->referenceYear();
  if (parseTimeString_(tokens[3], year, 0, true, point_.time))
    return;
  if (tokens.size() == 5)
  {
    double end = 0.0;
    if (parseTimeString_(tokens[4], year, 0, true, end))
      return;
    const double span = end - point_.time;
    // Turns the end time into a duration: start 100 and end 160 give 60. An end at or before the
    // start, or a span of 99999998 or more, gives -1 instead.
    point_.expireTime = (span <= 0.0 || span >= 99999998.0) ? -1.0 : span;
  }
  point_.tag = "EVENT";
  point_.data = tokens[2];
}

}
