// The drop-out half of the merge helpers: the points every merge copies of a platform, detection of a track's
// drop-outs, the fill track and the back-fill from platforms of lower priority, in an applying and a recording variant.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include "core/geodesy/Standing.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"

namespace QtSep
{

namespace
{

/// Positions that differ by less than this in each component count as one place.
constexpr double STATIONARY_TOLERANCE = 1e-6;

std::vector<DOVeri::PIPlatformPoint> pointsIn(DOVeri::UniqueID_t platform, double start, double end)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(platform, start, end, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  return points;
}

kelCore::Vec3 vec(const DOVeri::PIPoint& point)
{
  return kelCore::Vec3(point.x, point.y, point.z);
}

/// How the platform comes, as the host takes it (kelCore::Standing), to its stored point found at the time by `to`
/// from the one found by `from`; none where either is missing.
std::optional<kelCore::Arrival> arrivalBetween(DOVeri::UniqueID_t platform, double time,
  DOVeri::DOVeriRetrievalMethod_t from, DOVeri::DOVeriRetrievalMethod_t to, const WorkedOutMarks& marks)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint departure;
  DOVeri::PIPlatformPoint destination;
  if (DOVeri::getDataPoint(platform, time, &departure, from, earthFixed) != 0 ||
      DOVeri::getDataPoint(platform, time, &destination, to, earthFixed) != 0)
    return std::nullopt;
  const bool velocityGiven = (marks.of({destination}).front() & DOVeri::WORKED_OUT_VELOCITY) == 0;
  return kelCore::Standing::arrival(vec(departure.position), vec(destination.position), velocityGiven,
    vec(destination.velocity));
}

/// Whether the platform stands on from its stored point at the time: it stands or rests at its next stored point,
/// which keeps there the heading the platform came with.
bool standsOnAt(DOVeri::UniqueID_t platform, double time, const WorkedOutMarks& marks)
{
  return arrivalBetween(platform, time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, DOVeri::PI_RETRIEVE_NEXT, marks)
           .value_or(kelCore::Arrival::MOVES) != kelCore::Arrival::MOVES;
}

/// Whether the platform came moving to its stored point at the time from the one before, or has none before it: the
/// host heads it there along its velocity.
bool headsAlongItsVelocityAt(DOVeri::UniqueID_t platform, double time, const WorkedOutMarks& marks)
{
  return arrivalBetween(platform, time, DOVeri::PI_RETRIEVE_PREVIOUS, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, marks)
           .value_or(kelCore::Arrival::MOVES) == kelCore::Arrival::MOVES;
}

/// Whether the destination holds the platform's stored point before the time, at its time and place with its
/// orientation: the leg that arrives at the platform's point there arrives at it in the destination too, and the host
/// works out there what the platform's scene drew.
bool arrivesAsInThePlatform(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t platform, double time)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::PIPlatformPoint own;
  DOVeri::PIPlatformPoint held;
  const auto same = [](const DOVeri::PIPoint& a, const DOVeri::PIPoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  };
  return DOVeri::getDataPoint(platform, time, &own, DOVeri::PI_RETRIEVE_PREVIOUS, earthFixed) == 0 &&
    DOVeri::getDataPoint(destination, time, &held, DOVeri::PI_RETRIEVE_PREVIOUS, earthFixed) == 0 &&
    own.time == held.time && same(own.position, held.position) && same(own.orientation, held.orientation);
}

/// Whether the destination has stood or rested from its first point up to its last before the time, whose heading the
/// host works out, and the platform's stored point at the time stands or rests on from there: the destination waits
/// for the heading of its first move, which the host gives the whole stand, the platform's point with it, once a point
/// moves on. A heading kept at the platform's point would end the wait, and leave the destination's start north.
bool waitsForTheFirstMoveIn(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t platform, double time,
  const WorkedOutMarks& marks)
{
  const DOVeri::PICoordReferenceFrame earthFixed(DOVeri::PI_COORDSYS_ECEF);
  std::vector<DOVeri::PIPlatformPoint> stand;
  DOVeri::getDataPoints(destination, -DBL_MAX, time, &stand, earthFixed);
  while (!stand.empty() && stand.back().time >= time)
    stand.pop_back();
  DOVeri::PIPlatformPoint point;
  if (stand.empty() ||
      DOVeri::getDataPoint(platform, time, &point, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, earthFixed) != 0)
    return false;
  const std::vector<int> standMarks = WorkedOutMarks(destination).of(stand);
  const auto given = [](int mark) { return (mark & DOVeri::WORKED_OUT_VELOCITY) == 0; };
  const bool firstWaits = (standMarks.front() & DOVeri::WORKED_OUT_ORIENTATION) != 0 &&
    (!given(standMarks.front()) || kelCore::Standing::restsByItsVelocity(true, vec(stand.front().velocity)));
  if (!firstWaits)
    return false;
  for (size_t k = 1; k < stand.size(); ++k)
    if (kelCore::Standing::arrival(vec(stand[k - 1].position), vec(stand[k].position), given(standMarks[k]),
          vec(stand[k].velocity)) == kelCore::Arrival::MOVES)
      return false;
  return kelCore::Standing::arrival(vec(stand.back().position), vec(point.position), given(marks.of({point}).front()),
           vec(point.velocity)) != kelCore::Arrival::MOVES;
}

/// Whether the platform holds a point before the time; a platform yet to be made (id 0) holds none.
bool holdsPointBefore(DOVeri::UniqueID_t platform, double time)
{
  DOVeri::PIPlatformPoint before;
  return platform != 0 && DOVeri::getDataPoint(platform, time, &before, DOVeri::PI_RETRIEVE_PREVIOUS) == 0;
}

/**
 * Puts back into the points of the first time, where no leg arrives at them, what the platform's scene draws there
 * (`read`: the points with what the host worked out) wherever the host would not work it out again from the leg
 * after them; the rest stays left to the host, and marked worked out. The host draws the last point of that time. It
 * works that point's velocity out from the leg after it only where the platform moves on to a point whose velocity it
 * works out, and heads it along the platform's first move, as the scene heads a point the platform came to moving,
 * only where it is the one point of that time. The points before it of that time keep what was read.
 */
void keepWhatTheSceneDrawsAtTheStart(DOVeri::UniqueID_t platform, const std::vector<DOVeri::PIPlatformPoint>& read,
  const WorkedOutMarks& marks, std::vector<DOVeri::PIPlatformPoint>& points)
{
  size_t last = 0;
  while (last + 1 < points.size() && points[last + 1].time == points.front().time)
    ++last;
  for (size_t k = 0; k < last; ++k)
  {
    points[k].velocity = read[k].velocity;
    points[k].orientation = read[k].orientation;
  }
  const bool movesOn = last + 1 < points.size() && !standsOnAt(platform, read[last].time, marks);
  const bool velocityFromTheLeg = movesOn && (marks.of({read[last + 1]}).front() & DOVeri::WORKED_OUT_VELOCITY) != 0;
  if (!velocityFromTheLeg)
    points[last].velocity = read[last].velocity;
  if (!movesOn || last > 0 || !headsAlongItsVelocityAt(platform, read[last].time, marks))
    points[last].orientation = read[last].orientation;
}

bool samePlace(const DOVeri::PIPoint& a, const DOVeri::PIPoint& b)
{
  return std::fabs(a.x - b.x) < STATIONARY_TOLERANCE && std::fabs(a.y - b.y) < STATIONARY_TOLERANCE &&
         std::fabs(a.z - b.z) < STATIONARY_TOLERANCE;
}

DropOut span(double start, double end)
{
  DropOut dropOut;
  dropOut.startTime = start;
  dropOut.endTime = end;
  return dropOut;
}

/**
 * Shows a copied stretch in the colour, the track returning to the colour it had at the window's start. A
 * stretch from time 0 has no time before it: the host would take the negative time for its clock's.
 */
void markStretch(DOVeri::UniqueID_t destination, double windowStart, double first, double last, uint32_t color)
{
  const uint32_t original = CommonMerge::GetColorFromGeneric(destination, windowStart);
  if (first - CommonMerge::DropOutMargin >= 0.0)
    CommonMerge::SetColor(destination, first - CommonMerge::DropOutMargin, original);
  CommonMerge::SetColor(destination, first, color);
  CommonMerge::SetColor(destination, last, color);
  CommonMerge::SetColor(destination, last + CommonMerge::DropOutMargin, original);
}

/// Offers the fill every stretch of the window between the destination's own points.
template <typename Fill>
void fillBetweenOwnPoints(DOVeri::UniqueID_t destination, double start, double end, Fill fill)
{
  const std::vector<DOVeri::PIPlatformPoint> own = pointsIn(destination, start, end);
  const auto offer = [&fill](double from, double to) {
    // A stretch that ends before it starts holds no source point.
    if (from <= to)
      fill(from, to);
  };
  if (own.empty())
  {
    offer(start, end);
    return;
  }
  offer(start, own.front().time - CommonMerge::DropOutMargin);
  for (size_t index = 1; index < own.size(); ++index)
    offer(own[index - 1].time + CommonMerge::DropOutMargin, own[index].time - CommonMerge::DropOutMargin);
  offer(own.back().time + CommonMerge::DropOutMargin, end);
}

/// The colour of a list position: its entry, the last one past the list's end; the default without a list.
std::pair<uint64_t, uint32_t> colorOf(const std::vector<uint32_t>& colors, size_t position)
{
  if (colors.empty())
    return {0, CommonMerge::DefaultTrackColor};
  const size_t index = std::min(position, colors.size() - 1);
  return {index, colors[index]};
}

}

const std::string CommonMerge::FillTrackSuffix = "_ScenarioEditor_Temp";

std::vector<DOVeri::PIPlatformPoint> CommonMerge::PointsToCopy(DOVeri::UniqueID_t platform, double start, double end,
  DOVeri::UniqueID_t destination)
{
  std::vector<DOVeri::PIPlatformPoint> points = pointsIn(platform, start, end);
  if (points.empty())
    return points;
  const std::vector<DOVeri::PIPlatformPoint> read = points;
  const WorkedOutMarks marks(platform);
  marks.leaveToHost(points);
  if (!holdsPointBefore(destination, read.front().time))
  {
    keepWhatTheSceneDrawsAtTheStart(platform, read, marks, points);
    return points;
  }
  const double time = read.front().time;
  const bool followedAtItsTime = points.size() > 1 && points[1].time == time;
  const bool keepsItsHeading = (followedAtItsTime || standsOnAt(platform, time, marks)) &&
    !waitsForTheFirstMoveIn(destination, platform, time, marks) && !arrivesAsInThePlatform(destination, platform, time);
  if (keepsItsHeading)
    points.front().orientation = read.front().orientation;
  return points;
}

bool CommonMerge::GenerateDropOuts(DOVeri::UniqueID_t platform, double start, double end, double gap,
  std::vector<DropOut>* dropOuts)
{
  const std::vector<DOVeri::PIPlatformPoint> points = pointsIn(platform, start, end);
  if (points.empty())
  {
    if (end - start > gap)
      dropOuts->push_back(span(start, end));
    return false;
  }
  if (points.front().time - gap > start)
    dropOuts->push_back(span(start, points.front().time - DropOutMargin));
  for (size_t index = 1; index < points.size(); ++index)
  {
    const DOVeri::PIPlatformPoint& before = points[index - 1];
    const DOVeri::PIPlatformPoint& after = points[index];
    if (after.time - before.time <= gap)
      continue;
    if (samePlace(before.position, after.position))
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Dropped a drop out because it was stationary\n";
      continue;
    }
    dropOuts->push_back(span(before.time + DropOutMargin, after.time - DropOutMargin));
  }
  if (end > gap + points.back().time)
    dropOuts->push_back(span(points.back().time + DropOutMargin, end));
  return true;
}

bool CommonMerge::FillTrack(DOVeri::UniqueID_t* fillTrack, DOVeri::UniqueID_t source, double start, double end,
  uint32_t color, bool extend)
{
  std::vector<DOVeri::PIPlatformPoint> points = PointsToCopy(source, start, end, 0);
  if (points.empty())
    return false;
  *fillTrack = CreateEmptyPlatform(source, GetPlatformCallSign(source) + FillTrackSuffix);
  if (*fillTrack == 0)
    return false;
  if (extend && end > points.back().time)
  {
    DOVeri::PIPlatformPoint last = points.back();
    last.time = end;
    points.push_back(last);
  }
  // One batch, which the host merges into the track in one pass.
  DOVeri::addDataPoints(*fillTrack, &points);
  SetColor(*fillTrack, points.front().time, color);
  SetColor(*fillTrack, points.back().time, color);
  return true;
}

bool CommonMerge::BackFillPartial(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
  double end, bool markColors, uint32_t color)
{
  const std::vector<DOVeri::PIPlatformPoint> points = PointsToCopy(source, start, end, destination);
  if (points.empty())
    return false;
  DOVeri::addDataPoints(destination, &points);
  if (markColors)
    markStretch(destination, start, points.front().time, points.back().time, color);
  return true;
}

void CommonMerge::BackFillSegment(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
  double end, bool markColors, uint32_t color)
{
  fillBetweenOwnPoints(destination, start, end, [&](double from, double to) {
    BackFillPartial(destination, source, from, to, markColors, color);
  });
}

int CommonMerge::BackFillTrack(DOVeri::UniqueID_t destination, const std::vector<DOVeri::UniqueID_t>& platforms,
  double gap, bool markColors, const std::vector<uint32_t>& colors)
{
  const auto detect = [&] {
    std::vector<DropOut> dropOuts;
    GenerateDropOuts(destination, DOVeri::clockGetBegin(), DOVeri::clockGetEnd(), gap, &dropOuts);
    return dropOuts;
  };
  if (platforms.empty())
    return 0;
  if (platforms.size() == 1)
    return static_cast<int>(detect().size());
  int count = 0;
  for (size_t position = 1; position < platforms.size(); ++position)
  {
    const std::vector<DropOut> dropOuts = detect();
    count += static_cast<int>(dropOuts.size());
    if (dropOuts.empty())
      break;
    const uint32_t color = colorOf(colors, position).second;
    for (const DropOut& dropOut : dropOuts)
      BackFillSegment(destination, platforms[position], dropOut.startTime, dropOut.endTime, markColors, color);
  }
  return count;
}

bool CommonMerge::CalculateBackFillPartial(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
  double end, double gap, std::vector<DropOut>* results, bool markColors, uint32_t color)
{
  const std::vector<DOVeri::PIPlatformPoint> points = PointsToCopy(source, start, end, destination);
  if (points.empty())
    return false;
  DOVeri::PIPlatformHeader header;
  DOVeri::getHeader(source, &header);
  // One batch, which the host merges into the track in one pass.
  DOVeri::addDataPoints(destination, &points);
  size_t runStart = 0;
  for (size_t index = 0; index < points.size(); ++index)
  {
    const bool runEnds = index + 1 == points.size() || points[index + 1].time - points[index].time > gap;
    if (!runEnds)
      continue;
    DropOut run;
    run.name = header.callsign;
    run.sourceId = source;
    run.originalId = header.originalID;
    run.startTime = points[runStart].time;
    run.endTime = points[index].time;
    run.numPoints = static_cast<int32_t>(index + 1 - runStart);
    results->push_back(run);
    if (markColors)
      markStretch(destination, start, run.startTime, run.endTime, color);
    runStart = index + 1;
  }
  return true;
}

void CommonMerge::CalculateBackFillSegment(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
  double end, double gap, std::vector<DropOut>* results, bool markColors, uint32_t color)
{
  fillBetweenOwnPoints(destination, start, end, [&](double from, double to) {
    CalculateBackFillPartial(destination, source, from, to, gap, results, markColors, color);
  });
}

void CommonMerge::CalculateBackFillTrack(DOVeri::UniqueID_t fillTrack, const std::vector<DOVeri::UniqueID_t>& platforms,
  double start, double end, double gap, std::vector<DropOut>* output, bool markColors,
  const std::vector<uint32_t>& colors)
{
  if (platforms.empty())
    return;
  std::vector<DropOut> primary;
  GenerateDropOuts(fillTrack, start, end, gap, &primary);
  std::vector<DropOut> working;
  for (const DropOut& dropOut : primary)
  {
    const size_t before = working.size();
    for (size_t position = 1; position < platforms.size(); ++position)
    {
      std::vector<DropOut> open;
      GenerateDropOuts(fillTrack, dropOut.startTime, dropOut.endTime, gap, &open);
      if (open.empty())
        break;
      const auto [colorIndex, color] = colorOf(colors, position);
      for (const DropOut& stretch : open)
      {
        const size_t first = working.size();
        CalculateBackFillSegment(fillTrack, platforms[position], stretch.startTime, stretch.endTime, gap, &working,
          markColors, color);
        for (size_t index = first; index < working.size(); ++index)
        {
          working[index].gapStart = dropOut.startTime;
          working[index].gapDuration = dropOut.endTime - dropOut.startTime;
          working[index].colorIndex = colorIndex;
        }
      }
    }
    if (working.size() == before)
    {
      DropOut unfilled = dropOut;
      unfilled.gapStart = dropOut.startTime;
      unfilled.gapDuration = dropOut.endTime - dropOut.startTime;
      working.push_back(unfilled);
    }
  }
  std::sort(working.begin(), working.end());
  MergeContiguousDropOuts(fillTrack, working, output, start, end);
}

void CommonMerge::MergeContiguousDropOuts(DOVeri::UniqueID_t fillTrack, const std::vector<DropOut>& records,
  std::vector<DropOut>* output, double start, double end)
{
  const std::vector<DOVeri::PIPlatformPoint> points = pointsIn(fillTrack, start, end);
  size_t position = 0;
  size_t next = 0;
  while (next < records.size())
  {
    DropOut current = records[next++];
    while (position < points.size() && points[position].time < current.startTime)
      ++position;
    position += static_cast<size_t>(std::max(current.numPoints, 0));
    // The next run of the same source folds in when its first point is the one right after this run's points.
    while (position < points.size() && next < records.size() && current.numPoints > 0 &&
           records[next].numPoints > 0 && records[next].sourceId == current.sourceId &&
           points[position].time == records[next].startTime)
    {
      current.endTime = records[next].endTime;
      current.numPoints += records[next].numPoints;
      position += static_cast<size_t>(records[next].numPoints);
      ++next;
    }
    output->push_back(current);
  }
}

}
