#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriTimeSeries.h"

namespace QtSep
{

/**
 * Replaces an entity's time-tagged points: removes them (FLUSH_TSPI) and writes the new list with
 * write(id, points), which returns 0 on success. When the host refuses the new points the entity's
 * previous points are written back, so that a refusal never leaves it emptied or half rewritten.
 * Returns the result of writing the new points.
 */
template <typename Point, typename Write>
int replaceEntityPoints(uint64_t id, const std::vector<Point>& points, const std::vector<Point>& previous, Write write)
{
  DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  const int result = write(id, points);
  if (result != 0)
  {
    DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
    write(id, previous);
  }
  return result;
}

/// Adds one point of its kind: 0 added. Lasers take orientation points; projectors take their field of
/// view, held in radians in the point, in degrees.
int addPoint(uint64_t id, const DOVeri::PIPlatformPoint& point);
int addPoint(uint64_t id, const DOVeri::PIBeamPoint& point);
int addPoint(uint64_t id, const DOVeri::PIGatePoint& point);
int addPoint(uint64_t id, const DOVeri::PILaserPoint& point);
int addPoint(uint64_t id, const DOVeri::PILobPoint& point);
int addPoint(uint64_t id, const DOVeri::PIProjectorPoint& point);

/// Adds the points one by one in order; 0, or the code of the first refused one.
template <typename Point>
int addEachPoint(uint64_t id, const std::vector<Point>& points)
{
  int result = 0;
  for (const Point& point : points)
    if (const int added = addPoint(id, point))
      result = result ? result : added;
  return result;
}

/// Writes platform points in one call: the host's sum of the per-point results.
inline int addPlatformPoints(uint64_t id, const std::vector<DOVeri::PIPlatformPoint>& points)
{
  return DOVeri::addDataPoints(id, &points);
}

/// Every position point of the platform, in the frame.
std::vector<DOVeri::PIPlatformPoint> wholeTrack(uint64_t id, const DOVeri::PICoordReferenceFrame& frame);

}
