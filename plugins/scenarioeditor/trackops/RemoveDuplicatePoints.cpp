#include "plugins/scenarioeditor/trackops/RemoveDuplicatePoints.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "kelNotify/Notify.h"
#include "plugins/common/pluginutils/PUDrawnPoints.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"

namespace QtSep
{

namespace
{

bool operator==(const DOVeri::PIPoint& a, const DOVeri::PIPoint& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool operator==(const DOVeri::PICoordReferenceFrame& a, const DOVeri::PICoordReferenceFrame& b)
{
  return a.coordSystem == b.coordSystem && a.originLLA == b.originLLA && a.verticalDatum == b.verticalDatum &&
         a.userVertOffsetValue == b.userVertOffsetValue && a.magneticVariance == b.magneticVariance &&
         a.userMagVarValue == b.userMagVarValue && a.tpXOffset == b.tpXOffset && a.tpYOffset == b.tpYOffset &&
         a.tpAngle == b.tpAngle && a.referenceTimeECI == b.referenceTimeECI;
}

/// Exact equality of every value but the time; a value that is not a number never matches.
bool areEqualExceptForTime(const DOVeri::PIPlatformPoint& a, const DOVeri::PIPlatformPoint& b)
{
  return a.position == b.position && a.orientation == b.orientation && a.velocity == b.velocity &&
         a.acceleration == b.acceleration && a.referenceFrame == b.referenceFrame;
}

bool areEqualExceptForTime(const DOVeri::PIBeamPoint& a, const DOVeri::PIBeamPoint& b)
{
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.length == b.length;
}

bool areEqualExceptForTime(const DOVeri::PIGatePoint& a, const DOVeri::PIGatePoint& b)
{
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.width == b.width && a.height == b.height &&
         a.minRange == b.minRange && a.maxRange == b.maxRange && a.centroid == b.centroid;
}

bool areEqualExceptForTime(const DOVeri::PILaserPoint& a, const DOVeri::PILaserPoint& b)
{
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.roll == b.roll;
}

bool areEqualExceptForTime(const DOVeri::PILobPoint& a, const DOVeri::PILobPoint& b)
{
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.range == b.range;
}

bool areEqualExceptForTime(const DOVeri::PIProjectorPoint& a, const DOVeri::PIProjectorPoint& b)
{
  return a.fov == b.fov;
}

/// The scenario's data span, over which most kinds are read.
std::pair<double, double> scenarioSpan()
{
  return {DOVeri::getEarliestTime(0), DOVeri::getLatestTime(0)};
}

/// The whole time line, over which lasers and projectors are read: the rewrite replaces all of their
/// points, so their static points and those before 0 must be among the points read.
std::pair<double, double> wholeTimeLine()
{
  return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
}

/**
 * The points without the middle of every three consecutive times whose points are equal, taken as the host draws
 * points of one time: the leg arriving at a time runs to its first point, the time draws its last. A time goes, with
 * all its points, where they are all equal, to the last point kept before it and to the first point of the next
 * time; a time whose points differ stays whole. So does a time before one of several points, whose later points take
 * the velocity of their jump over the time since it.
 */
template <typename Point>
std::vector<Point> withoutMiddlesOfRuns(const std::vector<Point>& points)
{
  const std::vector<std::pair<size_t, size_t>> runs = PUDrawnPoints::runsOfOneTime(points);
  std::vector<Point> kept;
  for (size_t run = 0; run < runs.size(); ++run)
  {
    const auto [first, end] = runs[run];
    const auto begin = points.begin() + static_cast<std::ptrdiff_t>(first);
    const auto past = points.begin() + static_cast<std::ptrdiff_t>(end);
    const bool last = run + 1 == runs.size();
    const bool beforeAJump = !last && runs[run + 1].second - runs[run + 1].first > 1;
    const bool middle = run > 0 && !last && !beforeAJump && areEqualExceptForTime(kept.back(), *begin) &&
      areEqualExceptForTime(*begin, points[runs[run + 1].first]) &&
      std::all_of(begin, past, [&](const Point& point) { return areEqualExceptForTime(*begin, point); });
    if (!middle)
      kept.insert(kept.end(), begin, past);
  }
  return kept;
}

/**
 * Drops the middle time of every three consecutive times of equal points of the entity and rewrites its points when
 * one went; the id joins the changed list then. Should the host refuse the thinned points, the entity keeps its points
 * and a warning names it.
 */
template <typename Point>
void reduceEntityPoints_(uint64_t id, std::pair<double, double> span, std::vector<uint64_t>& changed)
{
  std::vector<Point> points;
  DOVeri::getDataPoints(id, span.first, span.second, &points);
  std::vector<Point> kept = withoutMiddlesOfRuns(points);
  if (kept.size() == points.size())
    return;
  if constexpr (std::is_same_v<Point, DOVeri::PIPlatformPoint>)
  {
    // What the host worked out from the positions stays worked out, in the thinned points and in those put back.
    const WorkedOutMarks marks(id);
    marks.leaveToHost(kept);
    marks.leaveToHost(points);
  }
  if (replaceEntityPoints(id, kept, points, addEachPoint<Point>) == 0)
    changed.push_back(id);
  else
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The duplicate points of \"" << getEntityName(id)
                                            << "\" were kept: the host refused the thinned points.\n";
}

bool wasVisited(uint64_t id, const std::vector<uint64_t>& visited)
{
  return std::find(visited.begin(), visited.end(), id) != visited.end();
}

}

std::vector<uint64_t> RemoveDuplicatePoints::remove(const std::vector<uint64_t>& ids)
{
  Ids changed;
  Ids visited;
  for (uint64_t id : ids)
    reduceEntity_(id, changed, visited);
  return changed;
}

void RemoveDuplicatePoints::reduceEntity_(uint64_t id, Ids& changed, Ids& visited)
{
  if (wasVisited(id, visited))
    return;
  switch (DOVeri::getObjectType(id))
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    reducePlatform_(id, changed, visited);
    break;
  case DOVeri::PI_OBJECT_BEAM:
    reduceBeam_(id, changed, visited);
    break;
  case DOVeri::PI_OBJECT_GATE:
    reduceGate_(id, changed, visited);
    break;
  case DOVeri::PI_OBJECT_LASER:
    reduceLaser_(id, changed, visited);
    break;
  case DOVeri::PI_OBJECT_LOB:
    reduceLob_(id, changed, visited);
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    reduceProjector_(id, changed, visited);
    break;
  default:
    break;
  }
}

void RemoveDuplicatePoints::reducePlatform_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PIPlatformPoint>(id, scenarioSpan(), changed);
  reduceBeams_(id, changed, visited);
  reduceLasers_(id, changed, visited);
  reduceLobs_(id, changed, visited);
  reduceProjectors_(id, changed, visited);
}

void RemoveDuplicatePoints::reduceBeam_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PIBeamPoint>(id, scenarioSpan(), changed);
  reduceGates_(id, changed, visited);
  reduceProjectors_(id, changed, visited);
}

void RemoveDuplicatePoints::reduceGate_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PIGatePoint>(id, scenarioSpan(), changed);
}

void RemoveDuplicatePoints::reduceLaser_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PILaserPoint>(id, wholeTimeLine(), changed);
}

void RemoveDuplicatePoints::reduceLob_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PILobPoint>(id, scenarioSpan(), changed);
}

void RemoveDuplicatePoints::reduceProjector_(uint64_t id, Ids& changed, Ids& visited)
{
  visited.push_back(id);
  reduceEntityPoints_<DOVeri::PIProjectorPoint>(id, wholeTimeLine(), changed);
}

void RemoveDuplicatePoints::reduceBeams_(uint64_t host, Ids& changed, Ids& visited)
{
  std::vector<uint64_t> beams;
  DOVeri::getBeamList(host, &beams);
  for (uint64_t beam : beams)
    reduceEntity_(beam, changed, visited);
}

void RemoveDuplicatePoints::reduceGates_(uint64_t host, Ids& changed, Ids& visited)
{
  std::vector<uint64_t> gates;
  DOVeri::getGateList(host, &gates);
  for (uint64_t gate : gates)
    reduceEntity_(gate, changed, visited);
}

void RemoveDuplicatePoints::reduceLasers_(uint64_t host, Ids& changed, Ids& visited)
{
  std::vector<uint64_t> lasers;
  DOVeri::getLaserList(host, &lasers);
  for (uint64_t laser : lasers)
    reduceLaser_(laser, changed, visited);
}

void RemoveDuplicatePoints::reduceLobs_(uint64_t host, Ids& changed, Ids& visited)
{
  std::vector<uint64_t> lobs;
  DOVeri::getLobList(host, &lobs);
  for (uint64_t lob : lobs)
    reduceLob_(lob, changed, visited);
}

void RemoveDuplicatePoints::reduceProjectors_(uint64_t host, Ids& changed, Ids& visited)
{
  std::vector<uint64_t> projectors;
  DOVeri::getProjectorList(host, &projectors);
  for (uint64_t projector : projectors)
    reduceProjector_(projector, changed, visited);
}

}
