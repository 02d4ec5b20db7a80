#include "plugins/scenarioeditor/trackops/PUCalculation.h"

#include <cmath>
#include <deque>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/PUDrawnPoints.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"
#include "plugins/scenarioeditor/trackops/LagrangianDerivatives.h"
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"

namespace PUCalculation
{

namespace
{

const char NOTHING_REQUESTED[] = "Neither orientation nor velocity calculations were requested";
const char FETCH_FAILED[] = "Error occurred retrieving data points";
const char STATIC_PLATFORM[] = "Cannot perform calculation on a static platform";
const char TOO_FEW_POINTS[] = "Not enough data points to perform calculation";
const char LAGRANGIAN_FAILED[] = "Error occurred during Lagrangian calculation";
const char ORIENTATIONS_MISMATCH[] = "Input data points and calculated orientation points do not match";
const char VELOCITIES_MISMATCH[] = "Input data points and calculated velocity points do not match";
const char ADD_FAILED[] = "Error occurred while adding data points";

/// Below this speed (m/s) a point keeps the orientation of the last faster point.
constexpr double MINIMUM_SPEED = 0.001;

using Points = std::vector<DOVeri::PIPlatformPoint>;

kelCore::Vec3 toVec3(const DOVeri::PIPoint& point)
{
  return kelCore::Vec3(point.x, point.y, point.z);
}

DOVeri::PIPoint toPoint(const kelCore::Vec3& v)
{
  return DOVeri::PIPoint(v.x(), v.y(), v.z());
}

/// Whether all three components hold finite values other than the host's unset marker.
bool isSet(const DOVeri::PIPoint& point)
{
  for (double value : {point.x, point.y, point.z})
    if (value == DOVeri::PI_INVALID_DOUBLE || !std::isfinite(value))
      return false;
  return true;
}

/**
 * Fetches the platform's points within the clock's span into points, and the points the host draws of them, one a
 * time, into drawn; 0, or the refusal's result with its message. A track must hold points at more than
 * minimumExcluded times.
 */
int fetchTrack(uint64_t id, const DOVeri::PICoordReferenceFrame& frame, size_t minimumExcluded, Points& points,
  Points& drawn, std::string& message)
{
  const int fetched = DOVeri::getDataPoints(id, DOVeri::clockGetBegin(), DOVeri::clockGetEnd(), &points, frame);
  if (fetched != 0)
  {
    message = FETCH_FAILED;
    return fetched;
  }
  if (!points.empty() && points.front().time == -1.0)
  {
    message = STATIC_PLATFORM;
    return -1;
  }
  drawn = PUDrawnPoints::drawnPoints(points);
  if (drawn.size() <= minimumExcluded)
  {
    message = TOO_FEW_POINTS;
    return -1;
  }
  return 0;
}

/**
 * Gives every point the orientation and/or velocity derived at its time, those of the drawn point there: the
 * derivative runs over distinct times, and each point of a time keeps its place and what was not recomputed.
 */
void takeDerived(const Points& drawn, bool orientation, bool velocity, Points& points)
{
  auto at = drawn.begin();
  for (DOVeri::PIPlatformPoint& point : points)
  {
    while (at->time != point.time)
      ++at;
    if (orientation)
      point.orientation = at->orientation;
    if (velocity)
      point.velocity = at->velocity;
  }
}

/**
 * Writes the recomputed points in place of those of the clock's span, keeping the points outside it:
 * the host keeps every point it is given, so the track is replaced rather than added to. What the host
 * worked out from the positions, and was not recomputed (the orientation or the velocity not asked for,
 * both outside the span), is left to the host to work out again, so that it stays worked out.
 */
int writeTrack(uint64_t id, const DOVeri::PICoordReferenceFrame& frame, Points computed, bool orientation,
  bool velocity, std::string& message)
{
  const double begin = DOVeri::clockGetBegin();
  const double end = DOVeri::clockGetEnd();
  const Points previous = QtSep::wholeTrack(id, frame);
  const QtSep::WorkedOutMarks marks(id);
  Points kept = previous;
  marks.leaveToHost(kept);
  marks.leaveToHost(computed, !velocity, !orientation);
  Points track;
  auto next = computed.begin();
  for (const DOVeri::PIPlatformPoint& point : kept)
  {
    if (point.time >= begin && point.time <= end)
    {
      if (next != computed.end())
        track.push_back(*next++);
    }
    else
      track.push_back(point);
  }
  const int added = QtSep::replaceEntityPoints(id, track, kept, QtSep::addPlatformPoints);
  if (added != 0)
    message = ADD_FAILED;
  return added;
}

template <typename Single>
int forEachPlatform(const std::vector<uint64_t>& ids, bool orientation, bool velocity, std::string& message,
  Single single)
{
  if (!orientation && !velocity)
  {
    message = NOTHING_REQUESTED;
    return -1;
  }
  for (uint64_t id : ids)
    if (single(id) > 0)
      return 1;
  return 0;
}

}

int deltaOriVel(uint64_t id, bool orientation, bool velocity, std::string& message)
{
  if (!orientation && !velocity)
  {
    message = NOTHING_REQUESTED;
    return -1;
  }
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_LLA);
  Points points;
  Points drawn;
  if (const int refused = fetchTrack(id, frame, 1, points, drawn, message))
    return refused;

  if (velocity)
  {
    const Points fetched = drawn;
    for (size_t k = 0; k < fetched.size(); ++k)
    {
      const size_t first = k == 0 ? 1 : k - 1;
      const size_t second = k == 0 ? 0 : k;
      kelCore::Vec3 v;
      kelCore::calculateVelFromGeodeticPos(toVec3(fetched[first].position), toVec3(fetched[second].position),
        fetched[first].time - fetched[second].time, v);
      drawn[k].velocity = toPoint(v);
    }
  }
  if (orientation)
  {
    kelCore::Vec3 carried(0.0, 0.0, 0.0);
    for (DOVeri::PIPlatformPoint& point : drawn)
    {
      // A velocity that was never set tells nothing of the direction of motion.
      const kelCore::Vec3 v = toVec3(point.velocity);
      if (isSet(point.velocity) && kelCore::v3Length(v) > MINIMUM_SPEED)
        kelCore::calculateFlightPathAngles(v, carried);
      point.orientation = toPoint(carried);
    }
  }
  takeDerived(drawn, orientation, velocity, points);
  return writeTrack(id, frame, points, orientation, velocity, message);
}

int deltaOriVel(const std::vector<uint64_t>& ids, bool orientation, bool velocity, std::string& message)
{
  return forEachPlatform(ids, orientation, velocity, message,
    [&](uint64_t id) { return deltaOriVel(id, orientation, velocity, message); });
}

int lagrangianOriVel(uint64_t id, bool orientation, bool velocity, unsigned int window, std::string& message)
{
  if (!orientation && !velocity)
  {
    message = NOTHING_REQUESTED;
    return -1;
  }
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_ECEF);
  Points points;
  Points drawn;
  if (const int refused = fetchTrack(id, frame, window, points, drawn, message))
    return refused;

  std::deque<double> t, x, y, z;
  for (const DOVeri::PIPlatformPoint& point : drawn)
  {
    t.push_back(point.time - drawn.front().time);
    x.push_back(point.position.x);
    y.push_back(point.position.y);
    z.push_back(point.position.z);
  }
  std::deque<DOUBLE3> orientations, velocities, accelerations;
  if (const int failed =
        DeriveCPR(t, x, y, z, &orientations, &velocities, &accelerations, static_cast<int>(window)))
  {
    message = LAGRANGIAN_FAILED;
    return failed;
  }
  if (orientation && orientations.size() != drawn.size())
  {
    message = ORIENTATIONS_MISMATCH;
    return 1;
  }
  if (velocity && velocities.size() != drawn.size())
  {
    message = VELOCITIES_MISMATCH;
    return 1;
  }
  for (size_t i = 0; i < drawn.size(); ++i)
  {
    if (orientation)
      drawn[i].orientation = DOVeri::PIPoint(orientations[i].x, orientations[i].y, orientations[i].z);
    if (velocity)
      drawn[i].velocity = DOVeri::PIPoint(velocities[i].x, velocities[i].y, velocities[i].z);
  }
  takeDerived(drawn, orientation, velocity, points);
  return writeTrack(id, frame, points, orientation, velocity, message);
}

int lagrangianOriVel(const std::vector<uint64_t>& ids, bool orientation, bool velocity, unsigned int window,
  std::string& message)
{
  return forEachPlatform(ids, orientation, velocity, message,
    [&](uint64_t id) { return lagrangianOriVel(id, orientation, velocity, window, message); });
}

}
