/*
 * Reads a platform's marks over the whole range of times once, when constructed, and later uses
 * them to unset the marked velocities and orientations in points that a caller hands in.
 */
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"

#include <cfloat>

namespace QtSep
{

WorkedOutMarks::WorkedOutMarks(uint64_t platformId) : marks_(platformId, -DBL_MAX, DBL_MAX)
{
}

std::vector<int> WorkedOutMarks::of(const std::vector<DOVeri::PIPlatformPoint>& points) const
{
  return marks_.of(points);
}

void WorkedOutMarks::leaveToHost(std::vector<DOVeri::PIPlatformPoint>& points, bool velocities,
  bool orientations) const
{
  // marks[k] belongs to points[k]; the marks are fetched before the loop changes the points.
  const std::vector<int> marks = of(points);
  for (size_t k = 0; k < points.size(); ++k)
  {
    if (velocities && (marks[k] & DOVeri::WORKED_OUT_VELOCITY) != 0)
      points[k].velocity = DOVeri::PI_INVALID_POINT;
    if (orientations && (marks[k] & DOVeri::WORKED_OUT_ORIENTATION) != 0)
      points[k].orientation = DOVeri::PI_INVALID_POINT;
  }
}

}
