#pragma once

#include <cstddef>
#include <utility>
#include <vector>
#include "pluginapi/PIPlatformPoint.h"

/**
 * The points of a platform's time-ordered track as the host draws them. Of points that share a time the host draws the
 * last at that time and from it on, while the leg arriving at the time runs to the first: so the tools that work from
 * a point's neighbours (a derivative, a thinning, a test of equal neighbours) take the drawn points, one a time, and
 * the tools that keep or copy points keep every point of each time they keep, so that both ends of a turn at a fix
 * stay as the scene draws them.
 */
namespace PUDrawnPoints
{

/// The runs of time-ordered points (of any kind with a time) that share a time, in order: each run's first index and
/// the index after its last.
template <typename Point>
std::vector<std::pair<size_t, size_t>> runsOfOneTime(const std::vector<Point>& points)
{
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t k = 0; k < points.size(); ++k)
    if (k == 0 || points[k].time != points[k - 1].time)
      runs.emplace_back(k, k + 1);
    else
      runs.back().second = k + 1;
  return runs;
}

/// Of each run of points that share a time, the last, in order.
std::vector<DOVeri::PIPlatformPoint> drawnPoints(const std::vector<DOVeri::PIPlatformPoint>& points);

/// The points of `track` at the times of the points kept, in order: every point of each such time once, and a kept
/// point at a time the track has no point at as it is.
std::vector<DOVeri::PIPlatformPoint> everyPointAtTheirTimes(const std::vector<DOVeri::PIPlatformPoint>& kept,
  const std::vector<DOVeri::PIPlatformPoint>& track);

}
