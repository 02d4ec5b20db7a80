/*
 * One function thins a time-sorted list to each run's last point, the other widens kept points
 * back to the track's whole runs, matching times exactly.
 */
#include "plugins/common/pluginutils/PUDrawnPoints.h"

#include <algorithm>

namespace PUDrawnPoints
{

std::vector<DOVeri::PIPlatformPoint> drawnPoints(const std::vector<DOVeri::PIPlatformPoint>& points)
{
  std::vector<DOVeri::PIPlatformPoint> drawn;
  for (const std::pair<size_t, size_t>& run : runsOfOneTime(points))
    drawn.push_back(points[run.second - 1]);
  return drawn;
}

std::vector<DOVeri::PIPlatformPoint> everyPointAtTheirTimes(const std::vector<DOVeri::PIPlatformPoint>& kept,
  const std::vector<DOVeri::PIPlatformPoint>& track)
{
  const auto earlier = [](const DOVeri::PIPlatformPoint& point, double time) { return point.time < time; };
  std::vector<DOVeri::PIPlatformPoint> every;
  every.reserve(kept.size());
  for (size_t k = 0; k < kept.size(); ++k)
  {
    const double time = kept[k].time;
    // Without this skip, two kept points of one time would copy the track's run twice.
    if (k > 0 && kept[k - 1].time == time)
      continue;
    // For track times 1, 2, 2, 3 and time 2 this finds index 1, and indices 1 and 2 are copied.
    auto first = std::lower_bound(track.begin(), track.end(), time, earlier);
    if (first == track.end() || first->time != time)
      every.push_back(kept[k]);
    for (; first != track.end() && first->time == time; ++first)
      every.push_back(*first);
  }
  return every;
}

}
