// The generic-data pass of the legacy import: every generic-data item stamped inside the time window,
// sent to the host entity of its owner (or to the scenario), with the entity ids of animated-line
// values turned into host ids.

#include <cstdlib>
#include <cstring>
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriEntities.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// Whether the tag begins with the animated-line key, without regard to case.
bool isAnimatedLineTag(const std::string& tag)
{
  const size_t length = std::strlen(ORVANE_GD_ANIMATEDLINE_TEXT);
  return tag.size() >= length && kelCore::caseCompare(tag.substr(0, length), ORVANE_GD_ANIMATEDLINE_TEXT) == 0;
}

/// The maximal runs of characters other than the separator; empty runs are dropped.
std::vector<std::string> fieldsOf(const std::string& text, char separator)
{
  std::vector<std::string> fields;
  size_t start = 0;
  while (start <= text.size())
  {
    const size_t stop = std::min(text.find(separator, start), text.size());
    if (stop > start)
      fields.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return fields;
}

/// The number as the C library reads a leading signed decimal (no digits: 0), cut to its low 32 bits.
int64_t entityIdOf(const std::string& text)
{
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  return int64_t(int32_t(uint32_t(uint64_t(number))));
}

}

std::string AsiScenarioFile::convertGenericEntityId_(const std::string& value) const
{
  std::string converted;
  for (const std::string& field : fieldsOf(value, ','))
  {
    const std::vector<std::string> parts = fieldsOf(field, '=');
    std::string out = field;
    if (parts.size() == 2 && kelCore::caseCompare(parts[0], "entityid") == 0)
      out = "entityid=" + std::to_string(getPluginId_(uint64_t(entityIdOf(parts[1]))));
    converted += (converted.empty() ? "" : ",") + out;
  }
  return converted;
}

void AsiScenarioFile::transmitGenericData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->genericDataMap)
  {
    const GenericDataUD* store = entry.second.get();
    if (!store)
      continue;
    const auto& byTime = store->dataByTime();
    auto begin = byTime.end();
    auto end = begin;
    getAtOrInBetweenBeginAndEndIterators(scenario_.get(), &byTime, lowerBound, upperBound, begin, end);
    for (auto it = begin; it != end; ++it)
      for (const GenericDataRecord& record : it->second)
      {
        DOVeri::PIGenericDataPoint point(normalizeTime1970_(it->first), record.duration,
          store->getTag(record.item.tagId), record.item.value);
        if (isAnimatedLineTag(point.tag))
          point.data = convertGenericEntityId_(point.data);
        const uint64_t hostId = store->id() == 0 ? 0 : getPluginId_(store->id());
        if (store->id() == 0 || hostId != 0)
          DOVeri::createGenericData(hostId, &point);
      }
  }
}
