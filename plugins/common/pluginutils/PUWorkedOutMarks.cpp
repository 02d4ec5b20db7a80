/*
 * Fetches the marks of a platform's time span once, in the constructor, and answers from that
 * copy. For each point of a list, of() works out its place among neighbours of the same time and
 * asks at() for the mark. The search in at() halves the range, so it relies on marks in ascending
 * time.
 */
#include "plugins/common/pluginutils/PUWorkedOutMarks.h"

#include <algorithm>
#include <cmath>
#include "pluginapi/DOVeriTimeSeries.h"

PUWorkedOutMarks::PUWorkedOutMarks(DOVeri::UniqueID_t platformId, double start, double end)
{
  DOVeri::getWorkedOutMarks(platformId, start, end, &marks_);
}

int PUWorkedOutMarks::at(double time, size_t place, double tolerance) const
{
  auto first = std::lower_bound(marks_.begin(), marks_.end(), time - tolerance,
                                [](const std::pair<double, int>& mark, double t) { return mark.first < t; });
  const auto end = std::upper_bound(first, marks_.end(), time + tolerance,
                                    [](double t, const std::pair<double, int>& mark) { return t < mark.first; });
  if (first == end)
    return 0;
  const size_t held = static_cast<size_t>(end - first);
  // With two marks held, place 0 gives the first, and place 1, 5 or LAST the second.
  return (first + static_cast<std::ptrdiff_t>(std::min(place, held - 1)))->second;
}

std::vector<int> PUWorkedOutMarks::of(const std::vector<DOVeri::PIPlatformPoint>& points, double tolerance) const
{
  std::vector<int> marks;
  size_t place = 0;
  for (size_t k = 0; k < points.size(); ++k)
  {
    // With tolerance 0, times 10, 10, 12 get places 0, 1, 0.
    place = k > 0 && std::fabs(points[k].time - points[k - 1].time) <= tolerance ? place + 1 : 0;
    marks.push_back(at(points[k].time, place, tolerance));
  }
  return marks;
}
