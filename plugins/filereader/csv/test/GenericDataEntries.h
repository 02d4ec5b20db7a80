#pragma once

#include <string>
#include <tuple>
#include <vector>
#include "plugins/filereader/scenario/GenericDataUD.h"

namespace csvTest
{

/// One stored value of generic data: time, tag, value and duration.
using Entry = std::tuple<double, std::string, std::string, double>;

/// Every value of the store in time order, each time stamp's values in the order they were added.
inline std::vector<Entry> entries(const GenericDataUD* data)
{
  std::vector<Entry> list;
  if (!data)
    return list;
  for (const auto& [time, records] : data->dataByTime())
  {
    for (const GenericDataRecord& record : records)
      list.emplace_back(time, data->getTag(record.item.tagId), record.item.value, record.duration);
  }
  return list;
}

}
