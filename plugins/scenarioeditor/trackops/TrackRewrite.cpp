#include "plugins/scenarioeditor/trackops/TrackRewrite.h"

#include <algorithm>
#include <limits>
#include "core/time/Angle.h"

namespace QtSep
{

int addPoint(uint64_t id, const DOVeri::PIPlatformPoint& point)
{
  return DOVeri::addDataPoint(id, &point);
}

int addPoint(uint64_t id, const DOVeri::PIBeamPoint& point)
{
  return DOVeri::addDataPoint(id, &point);
}

int addPoint(uint64_t id, const DOVeri::PIGatePoint& point)
{
  return DOVeri::addDataPoint(id, &point);
}

int addPoint(uint64_t id, const DOVeri::PILaserPoint& point)
{
  return DOVeri::addLaserOriDataPoint(id, &point);
}

int addPoint(uint64_t id, const DOVeri::PILobPoint& point)
{
  return DOVeri::addDataPoint(id, &point);
}

int addPoint(uint64_t id, const DOVeri::PIProjectorPoint& point)
{
  // The host answers 1 for an added field of view.
  return DOVeri::addProjectorFOV(id, point.time, point.fov * kelCore::RAD2DEG) == 1 ? 0 : 1;
}

std::vector<DOVeri::PIPlatformPoint> wholeTrack(uint64_t id, const DOVeri::PICoordReferenceFrame& frame)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &points,
    frame);
  return points;
}

void leaveWorkedOutToHost(uint64_t id, std::vector<DOVeri::PIPlatformPoint>& points, bool velocities,
  bool orientations)
{
  const double first = std::numeric_limits<double>::lowest();
  const double last = std::numeric_limits<double>::max();
  std::vector<double> velocityTimes;
  if (velocities)
    DOVeri::getCalculatedVelocityTimes(id, first, last, &velocityTimes);
  std::vector<double> orientationTimes;
  if (orientations)
    DOVeri::getCalculatedOrientationTimes(id, first, last, &orientationTimes);
  const auto marked = [](const std::vector<double>& times, double time) {
    return std::binary_search(times.begin(), times.end(), time);
  };
  for (DOVeri::PIPlatformPoint& point : points)
  {
    if (marked(velocityTimes, point.time))
      point.velocity = DOVeri::PI_INVALID_POINT;
    if (marked(orientationTimes, point.time))
      point.orientation = DOVeri::PI_INVALID_POINT;
  }
}

}
