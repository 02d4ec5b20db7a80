#pragma once

#include <cstddef>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"

/**
 * What the host worked out from a platform's positions at each of its points within a span (DOVeri::WorkedOut), read
 * when made. Each of the points of one time has its own mark: a point is known by its time and its place among the
 * points of that time, the first, the second and so on, as the host reads them.
 */
class PUWorkedOutMarks
{
public:
  /// The last of the points of a time, whatever their number.
  static constexpr size_t LAST = static_cast<size_t>(-1);

  PUWorkedOutMarks(DOVeri::UniqueID_t platformId, double start, double end);

  /// The mark of the `place`-th of the points stored within `tolerance` of the time (of the last where fewer are);
  /// 0 where none is.
  int at(double time, size_t place, double tolerance = 0.0) const;
  /// The marks of the points, the host's own read in their order or a run of them: each is the next of those of its
  /// time (within `tolerance`).
  std::vector<int> of(const std::vector<DOVeri::PIPlatformPoint>& points, double tolerance = 0.0) const;

private:
  std::vector<std::pair<double, int>> marks_;
};
