#pragma once

// The rules that the timed commands share: the clear value, the value in force at a time and the
// data limiting of values kept by time.

#include <cstdint>
#include <map>
#include <string>
#include "kelData/DataStore.h"

namespace Orvane::Plugin {

/// Whether a generic-data value is the clear value: "ClearGenData" or "NULL" in any letter case.
bool isGdClear(const std::string& value);

/// The stored entry with the greatest time not above `time`; the end when every time is above it.
template <class Map>
auto entryInForce(Map& values, double time)
{
  auto it = values.upper_bound(time);
  return it == values.begin() ? values.end() : --it;
}

/// The value of the entry in force at `time`, or null.
template <class T>
const T* valueInForce(const std::map<double, T>& values, double time)
{
  const auto it = entryInForce(values, time);
  return it == values.end() ? nullptr : &it->second;
}

/// The data-limit time (seconds, below 0 no limit) and point count (0 no limit) that apply to
/// values of the entity (0: of the scenario); false when the store does not limit data or has no
/// such record.
bool dataLimits(const kelData::DataStore& store, uint64_t entityId, double& limitTime, uint32_t& limitPoints);

/// Applies the data limits of the entity (0: of the scenario) to values kept by time.
template <class T>
void limitData(std::map<double, T>& values, const kelData::DataStore& store, uint64_t entityId = 0)
{
  double limitTime = -1.0;
  uint32_t limitPoints = 0;
  if (!dataLimits(store, entityId, limitTime, limitPoints))
    return;
  if (limitTime >= 0.0 && !values.empty())
  {
    const double last = values.rbegin()->first;
    if (last - values.begin()->first > limitTime)
      values.erase(values.begin(), values.lower_bound(last - limitTime));
  }
  while (limitPoints > 0 && values.size() > limitPoints)
    values.erase(values.begin());
}

}
