#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"

#include <algorithm>
#include <cfloat>
#include "pluginapi/DOVeriTimeSeries.h"

namespace QtSep
{

WorkedOutMarks::WorkedOutMarks(uint64_t platformId)
{
  DOVeri::getCalculatedVelocityTimes(platformId, -DBL_MAX, DBL_MAX, &velocities_);
  DOVeri::getCalculatedOrientationTimes(platformId, -DBL_MAX, DBL_MAX, &orientations_);
}

bool WorkedOutMarks::velocity(double time) const
{
  return std::binary_search(velocities_.begin(), velocities_.end(), time);
}

bool WorkedOutMarks::orientation(double time) const
{
  return std::binary_search(orientations_.begin(), orientations_.end(), time);
}

void WorkedOutMarks::leaveToHost(std::vector<DOVeri::PIPlatformPoint>& points, bool velocities,
  bool orientations) const
{
  for (DOVeri::PIPlatformPoint& point : points)
  {
    if (velocities && velocity(point.time))
      point.velocity = DOVeri::PI_INVALID_POINT;
    if (orientations && orientation(point.time))
      point.orientation = DOVeri::PI_INVALID_POINT;
  }
}

}
