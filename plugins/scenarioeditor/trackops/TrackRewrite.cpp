/*
 * Gives addEachPoint one addPoint overload for each kind of point, all answering 0 for success,
 * and reads whole platform tracks for the code that rewrites them.
 */
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"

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
  // The range starts at lowest(), as min() is the smallest positive double and would drop the
  // points at time 0 and before.
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &points,
    frame);
  return points;
}

}
