/*
 * Keeps row times ascending and unique on insert so that binary search can answer lookups, and
 * turns such a list into on/off switches.
 */
#include <algorithm>
#include "extensions/labelcontent/uncertainties/RowTimes.h"

namespace Orvane { namespace CustomUncertainties {

void RowTimes::insert(double time)
{
  if (times_.empty() || time > times_.back())
  {
    times_.push_back(time);
    return;
  }
  const auto place = std::lower_bound(times_.begin(), times_.end(), time);
  if (place == times_.end() || *place != time)
    times_.insert(place, time);
}

void RowTimes::remove(double time)
{
  const auto place = std::lower_bound(times_.begin(), times_.end(), time);
  if (place != times_.end() && *place == time)
    times_.erase(place);
}

int RowTimes::rowTimeAtOrBefore(double time, bool live, double& rowTime) const
{
  rowTime = 0.0;
  if (times_.empty())
    return 1;
  if (live && time >= times_.back())
  {
    rowTime = times_.back();
    return 0;
  }
  // Finds the first row later than the asked time; the one before it is the answer. With rows 10,
  // 20 and 30, a time of 25 finds 30 and answers 20.
  const auto later = std::upper_bound(times_.begin(), times_.end(), time);
  if (later == times_.begin())
    return 1;
  rowTime = *(later - 1);
  return 0;
}

std::vector<DataDrawSwitch> dataDrawSwitches(const std::vector<double>& rowTimes, double persistence)
{
  std::vector<DataDrawSwitch> switches;
  if (rowTimes.empty())
    return switches;
  switches.emplace_back(rowTimes.front(), true);
  if (persistence == -1.0)
    return switches;
  // The end of the window still open. Rows 0, 5 and 20 with persistence 10 give on at 0, off at
  // 15, on at 20 and off at 30: row 5 only moves the end.
  double end = rowTimes.front() + persistence;
  for (auto it = rowTimes.begin() + 1; it != rowTimes.end(); ++it)
  {
    if (*it > end)
    {
      switches.emplace_back(end, false);
      switches.emplace_back(*it, true);
    }
    end = *it + persistence;
  }
  switches.emplace_back(end, false);
  return switches;
}

} }
