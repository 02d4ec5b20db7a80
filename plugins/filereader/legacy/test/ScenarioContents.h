#pragma once

#include <string>
#include <vector>

#include "utils/category/CategoryData.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// What the readers' tests read back from a scenario model.
namespace legacyTest
{

/// The states of a platform in ascending time.
inline std::vector<const MotionStateUD*> states(const PlatformUD& platform)
{
  std::vector<const MotionStateUD*> result;
  for (const auto& entry : static_cast<const LinearPlatMotionUD*>(platform.motion())->states())
    result.push_back(entry.second.get());
  return result;
}

/// The category data of an entity as "name=value@time" texts, by category id and time.
inline std::vector<std::string> categories(const ScenarioUD& scenario, const ObjectUD& entity)
{
  std::vector<std::string> lines;
  if (entity.categoryData() == nullptr)
    return lines;
  for (const auto& category : *entity.categoryData())
    for (const auto& value : category.second)
      lines.push_back(scenario.categoryManager.getCategoryNameString(category.first) + "=" +
        scenario.categoryManager.getCategoryValueString(category.first, value.second) + "@" +
        std::to_string(static_cast<int>(value.first)));
  return lines;
}

/// The generic data of the entity as "time tag=value duration" texts.
inline std::vector<std::string> genericData(const ScenarioUD& scenario, uint64_t id)
{
  std::vector<std::string> lines;
  const GenericDataUD* data = scenario.getGenericData(id);
  if (data == nullptr)
    return lines;
  for (const auto& stamp : data->dataByTime())
    for (const GenericDataRecord& record : stamp.second)
      lines.push_back(std::to_string(static_cast<int>(stamp.first)) + " " + data->getTag(record.item.tagId) + "=" +
        record.item.value + " " + std::to_string(static_cast<int>(record.duration)));
  return lines;
}

}
