// Arbitrary text read as a scenario file by the project's file reader into the host's real scenario data (the
// data API over a memory store, behind the plug-in server's dispatcher, in the main program), exported by the
// batch writer, read back into fresh data and exported again. A first line "# export " followed by four bytes,
// a comment to the reader, chooses the export's settings: the coordinate system, the window's start and end at
// whole seconds within the scenario's span, and the cull angle; without it the writer's defaults hold.
//
// Where the first read succeeds, the first export must be written (an export whose window holds no platform point
// writes none and says so, and one in NED, NWU or ENU of a platform whose reference origin lies at a pole, where those
// are not defined, is refused), its read must succeed (appending it where it holds static platforms alone), and the
// read-back must hold what the writer keeps of the input's own reading: every platform's points in the window (the
// point in force at its start first, and the one it interpolates at its end; with culling, some of them, each whole,
// among them the first and the last that the scene draws, the last of points sharing a time), their times, positions
// and velocities, given or not, and every beam's points with their angles and lengths. Over the window it must draw
// what the input draws there, entity for entity in the store's order, each entity drawn in the window (with a point up
// to its end, a line-of-bearing update within its persistence before it) and no other: the platform, beam, gate, laser
// and projector points in force, as each store's own retrieval gives them (interpolated or the one before, as the
// scene's data slices pick them), at the window's start and end, at each time the input stores in it and midway between
// each two of those times, whether the series interpolates or not (a culled platform at the start alone), a platform in
// the attitude the scene holds where its point has none (inside a leg that holds it, where the read-back does not,
// the store's blend of the attitude held from the leg's start with itself at its end: the format blends the angles
// it writes at both ends, and a turn where the hold ends is written in a line of its own at that time, after the
// hold's, which the read-back holds beyond the input's points; the angles of no series inside a leg whose ends have
// an angle half a turn apart, which the store blends either way round as the rounding of angles puts them), with no
// point stored in
// the read-back at another time where the series does not interpolate; the bearings of each group (each line its own
// update, as the store holds it):
// at the window's start those the input draws there, and at every other time of the window those the input's lines in
// the window draw together with the lines it draws at the start from before it, which the format dates at the window's
// start, so that they are drawn as updates of that time from there for the group's persistence and within its draw
// count; and at every time of the window that the owner draws them, each table column's value, the colours, states,
// category and generic data in force in the input, set in the window or before it. The second export, in the same
// system and window without culling, must be the first (from its first entity on, where it was appended, which keeps
// the host's scenario header): line for line and field for field, with the entities' and tables' ids numbered in the
// order the file first names them, since each store gives its own. A file whose platform points come out of time order
// is left out: the host derives a point's missing velocity from the point before it as the points arrive, says that the
// values it derives may then be wrong, and derives them again, in order, from the export.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <unistd.h>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/text/LineTokenizer.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataSlice.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/PluginDataFuzzHost.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace
{

/// What one export wrote: the writer's result, and its lines as fields.
struct Export
{
  int result = -1;
  std::vector<std::vector<std::string>> lines;
};

/// The settings of the first export that the input chose.
struct Settings
{
  DOVeri::PICoordSystem_t system = DOVeri::PI_COORDSYS_LLA;
  bool window = false;
  uint8_t start = 0;  ///< the window's start and end in 255ths of the scenario's span
  uint8_t end = 255;
  double cullDegrees = 0.0;  ///< 0 for no culling
};

/// The settings of the input's first line "# export " and four bytes; the defaults without that line.
Settings chosenSettings(const uint8_t* data, size_t size)
{
  static const std::string prefix = "# export ";
  static const DOVeri::PICoordSystem_t systems[] = {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF,
    DOVeri::PI_COORDSYS_ECI, DOVeri::PI_COORDSYS_NED, DOVeri::PI_COORDSYS_NWU, DOVeri::PI_COORDSYS_ENU,
    DOVeri::PI_COORDSYS_XEAST, DOVeri::PI_COORDSYS_GTP};
  Settings settings;
  if (size < prefix.size() + 4 || std::string(reinterpret_cast<const char*>(data), prefix.size()) != prefix)
    return settings;
  const uint8_t* chosen = data + prefix.size();
  settings.system = systems[chosen[0] % std::size(systems)];
  settings.window = true;
  settings.start = std::min(chosen[1], chosen[2]);
  settings.end = std::max(chosen[1], chosen[2]);
  settings.cullDegrees = chosen[3] / 10.0;
  return settings;
}

/// The export's time window: the whole span by default, else whole seconds within the scenario's span, so that
/// the window's edges are times that every time format writes exactly.
std::pair<double, double> exportWindow(const Settings& settings)
{
  FileWriterLib::FileWriterPreferences defaults;
  if (!settings.window)
    return {defaults.startTime(), defaults.endTime()};
  const double first = std::max(0.0, DOVeri::getEarliestTime(0));
  const double last = std::max(first, DOVeri::getLatestTime(0));
  const auto at = [&](uint8_t share) { return std::floor(first + (last - first) * share / 255.0); };
  return {at(settings.start), at(settings.end)};
}

/// A platform's points in ECEF, and the points of those of its beams that the writer writes.
struct Track
{
  std::vector<DOVeri::PIPlatformPoint> platform;
  std::vector<std::vector<DOVeri::PIBeamPoint>> beams;
};

/// The tracks of the platforms that have points in the window, and of their beams that the writer writes, in
/// the store's order, which the export keeps and its read follows.
std::vector<Track> tracksIn(double start, double end)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  std::vector<Track> tracks;
  for (const uint64_t platform : platforms)
  {
    Track track;
    PUGetDataPoints::platform(platform, start, end, track.platform,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
    if (track.platform.empty())
      continue;
    std::vector<uint64_t> beams;
    DOVeri::getBeamList(platform, &beams);
    for (const uint64_t beam : beams)
    {
      std::vector<DOVeri::PIBeamPoint> points;
      PUGetDataPoints::beam(beam, start, end, points);
      DOVeri::PIBeamHeader header;
      DOVeri::getHeader(beam, &header);
      if (!points.empty() || header.beamType == DOVeri::PI_BEAMTYPE_TARGET)
        track.beams.push_back(points);
    }
    tracks.push_back(track);
  }
  return tracks;
}

/// The seconds by which a time read back may lie from the time the export was given: the time formats' 1e-5 s.
double timeError(double time)
{
  return 1e-5 + std::fabs(time) * 1e-12;
}

double length(double x, double y, double z)
{
  return std::sqrt(x * x + y * y + z * z);
}

/// The share of a platform point's distance from the earth's centre by which its position may move in an export in the
/// system: the rounding of doubles, and in LLA the eight decimals of a degree that the format writes, a millimetre
/// at the surface and 1.5e-10 of the distance at most (half a unit of the last decimal in latitude and in longitude,
/// and the geodetic conversion's 2.6e-11 rad).
double positionShare(DOVeri::PICoordSystem_t system)
{
  return system == DOVeri::PI_COORDSYS_LLA ? 1.5e-10 : 1e-12;
}

/// Whether the read-back's platform point is the input's, as the export writes it: the time to the time
/// formats' 1e-5 s, the position to the centimetre and the share of its distance from the earth's centre (a
/// micrometre, eight decimals of a degree, and the way the point moves in the time's rounding), and a velocity the
/// input gives to the six significant digits of the speed in the export system, which adds the earth's turn to an
/// earth-fixed one in ECI. A point with a velocity
/// and without an orientation is written with the velocity's heading and pitch, roll 0, so its velocity reads
/// back as given; the velocity of a point with neither is the one the reader derives from the track.
bool samePoint(const DOVeri::PIPlatformPoint& input, const DOVeri::PIPlatformPoint& back, double share)
{
  const double timeShift = std::fabs(input.time - back.time);
  if (!(timeShift <= timeError(input.time)))
    return false;
  const DOVeri::PIPoint& p = input.position;
  const double radius = length(p.x, p.y, p.z);
  const bool moving = DOVeri::isDefined(input.velocity);
  const DOVeri::PIPoint& v = input.velocity;
  const double speed = moving ? length(v.x, v.y, v.z) : 0.0;
  const double positionError = length(p.x - back.position.x, p.y - back.position.y, p.z - back.position.z);
  if (!(positionError <= 0.01 + speed * timeShift + radius * share))
    return false;
  // A point without a velocity may read back with the one the scene drew there, which the writer gives a line with
  // angles where the read-back would not work it out alike (a first line before a given velocity).
  if (!moving)
    return true;
  if (!DOVeri::isDefined(back.velocity))
    return false;
  const double earthTurn = kelCore::EARTH_ROTATION_RATE * radius;
  const double velocityError = length(v.x - back.velocity.x, v.y - back.velocity.y, v.z - back.velocity.z);
  return velocityError <= 1e-4 + (speed + earthTurn) * 2e-5;
}

/// Whether the read-back's beam point is the input's: the time as for platform points, the angles to 1e-7 rad
/// around the circle and the length to eight decimals, in every system.
bool samePoint(const DOVeri::PIBeamPoint& input, const DOVeri::PIBeamPoint& back, double)
{
  const auto sameAngle = [](double a, double b) { return std::fabs(std::remainder(a - b, 2.0 * M_PI)) <= 1e-7; };
  return std::fabs(input.time - back.time) <= timeError(input.time) &&
    sameAngle(input.azimuth, back.azimuth) && sameAngle(input.elevation, back.elevation) &&
    std::fabs(input.length - back.length) <= 1e-7 + std::fabs(input.length) * 1e-12;
}

/// Whether the read-back holds the points: all of them, or, culled, some of them in order with the first and the
/// last that the scene draws, which the culler keeps (of points that share a time the scene draws the last).
template <typename Point>
bool holds(const std::vector<Point>& input, const std::vector<Point>& back, bool culled, double share)
{
  if (!culled)
    return input.size() == back.size() && std::equal(input.begin(), input.end(), back.begin(),
      [share](const Point& a, const Point& b) { return samePoint(a, b, share); });
  if (back.empty() != input.empty())
    return false;
  if (!back.empty())
  {
    const auto firstDrawn = std::prev(std::find_if(input.begin(), input.end(),
      [&input](const Point& point) { return point.time != input.front().time; }));
    if (!samePoint(*firstDrawn, back.front(), share) || !samePoint(input.back(), back.back(), share))
      return false;
  }
  auto next = input.begin();
  for (const Point& point : back)
  {
    next = std::find_if(next, input.end(),
      [&point, share](const Point& candidate) { return samePoint(candidate, point, share); });
    if (next == input.end())
      return false;
    ++next;
  }
  return true;
}

/// The read-back's platform points but the lines the writer adds where the scene holds an attitude over a leg and
/// turns at its end: the first line of its time, just before a point of the same time, place and velocity, where the
/// read-back has more points at that time than the export wrote of the input (which may itself have two alike there;
/// culled, it keeps only the last of points that share a time).
std::vector<DOVeri::PIPlatformPoint> withoutHoldLines(const std::vector<DOVeri::PIPlatformPoint>& input,
                                                      const std::vector<DOVeri::PIPlatformPoint>& back, bool culled,
                                                      double share)
{
  const auto countAt = [](const std::vector<DOVeri::PIPlatformPoint>& points, double time) {
    return std::count_if(points.begin(), points.end(),
      [time](const DOVeri::PIPlatformPoint& point) { return std::fabs(point.time - time) <= timeError(time); });
  };
  const auto writtenAt = [&](double time) {
    const auto count = countAt(input, time);
    return culled ? std::min<decltype(count)>(count, 1) : count;
  };
  std::vector<DOVeri::PIPlatformPoint> kept;
  for (size_t j = 0; j < back.size(); ++j)
  {
    const DOVeri::PIPlatformPoint& point = back[j];
    DOVeri::PIPlatformPoint unturned = j + 1 < back.size() ? back[j + 1] : point;
    unturned.orientation = point.orientation;
    const bool firstOfItsTime = j == 0 || back[j - 1].time != point.time;
    const bool holdLine = firstOfItsTime && j + 1 < back.size() && back[j + 1].time == point.time &&
      samePoint(unturned, point, share) && countAt(back, point.time) > writtenAt(point.time);
    if (!holdLine)
      kept.push_back(point);
  }
  return kept;
}

/// Whether the read-back holds the input's tracks, platform positions to the share of their distance from the earth's
/// centre; culling thins platform points only.
bool holdsTracks(const std::vector<Track>& input, const std::vector<Track>& back, bool culled, double share)
{
  if (input.size() != back.size())
    return false;
  for (size_t i = 0; i < input.size(); ++i)
  {
    if (!holds(input[i].platform, withoutHoldLines(input[i].platform, back[i].platform, culled, share), culled, share) ||
        input[i].beams.size() != back[i].beams.size())
      return false;
    for (size_t k = 0; k < input[i].beams.size(); ++k)
      if (!holds(input[i].beams[k], back[i].beams[k], false, share))
        return false;
  }
  return true;
}

/// One sample of a step series as the export keeps it: its time, its numbers and its texts; it holds from its
/// time until the next, or until it expires.
struct Sample
{
  double time = 0.0;
  std::vector<double> numbers;
  std::string text;
  double expires = std::numeric_limits<double>::infinity();
};

/// One series of one entity, by its kind and name: every sample of a step series, of which the one in force at
/// each time counts while its owner draws it (from each switch on to the next switch off, where it has
/// switches); an entity's kind alone, with no samples, where the entity begins.
struct Series
{
  std::string name;
  bool steps = false;
  std::vector<Sample> samples;
  std::vector<std::pair<double, bool>> switches;
};

/// Whether the owner draws the series at the time.
bool drawnAt(const Series& series, double time)
{
  const auto after = std::upper_bound(series.switches.begin(), series.switches.end(), time,
    [](double t, const std::pair<double, bool>& change) { return t < change.first; });
  return series.switches.empty() || (after != series.switches.begin() && std::prev(after)->second);
}

/// Whether two numbers agree to the digits the export writes.
bool sameNumber(double a, double b)
{
  return a == b || std::fabs(a - b) <= 1e-6 * (1.0 + std::fabs(a) + std::fabs(b));
}

/// Whether two angles agree around the circle to the digits the export writes.
bool sameAngle(double a, double b)
{
  return std::fabs(std::remainder(a - b, 2.0 * M_PI)) <= 1e-6;
}

bool sameSample(const Sample& a, const Sample& b)
{
  return std::fabs(a.time - b.time) <= timeError(a.time) && a.text == b.text && a.numbers.size() == b.numbers.size() &&
    std::equal(a.numbers.begin(), a.numbers.end(), b.numbers.begin(), sameNumber);
}

/// The step sample in force at the time: the last at or before it, unless it has expired; none before the first.
const Sample* inForceAt(const std::vector<Sample>& samples, double time)
{
  const auto after = std::upper_bound(samples.begin(), samples.end(), time,
    [](double t, const Sample& sample) { return t < sample.time; });
  if (after == samples.begin() || time >= std::prev(after)->expires)
    return nullptr;
  return &*std::prev(after);
}

/// Whether two step series hold the same value at every time of the window that the input's owner draws them:
/// at its ends and at each time where either changes or is switched inside it.
bool sameSteps(const Series& a, const Series& b, double start, double end)
{
  std::vector<double> times{start, end};
  for (const Series* series : {&a, &b})
  {
    for (const Sample& sample : series->samples)
      for (const double time : {sample.time, sample.expires})
        if (time > start && time < end)
          times.push_back(time);
    for (const auto& change : series->switches)
      if (change.first > start && change.first < end)
        times.push_back(change.first);
  }
  return std::all_of(times.begin(), times.end(), [&](double time) {
    if (!drawnAt(a, time))
      return true;
    if (!drawnAt(b, time))
      return false;
    const Sample* first = inForceAt(a.samples, time);
    const Sample* second = inForceAt(b.samples, time);
    if (first == nullptr || second == nullptr)
      return first == second;
    Sample value = *second;
    value.time = first->time;
    return sameSample(*first, value);
  });
}

/// Whether two series agree over the window: the same entity kind, or a step series at every time.
bool sameSeries(const Series& a, const Series& b, double start, double end)
{
  return a.name == b.name && a.steps == b.steps && (!a.steps || sameSteps(a, b, start, end));
}

/// What the scene draws of a motion series at one time: its lengths and its angles (for a platform, its
/// earth-centred position and the entries of its earth-centred attitude's rotation, where it has one), the
/// span of the leg it is interpolated on (0 for a stored point), for a platform its speed, and whether the
/// attitude is one held over the leg, as an end of the leg has no angles to blend, and where it is, the held
/// attitude's angles; in the read-back, where the input's attitude is held there, the entries of the rotation of the
/// attitude the store blends between that held attitude at both ends of the read-back's leg (the export writes a leg
/// in pieces where the window's start or end cuts it, or where the motion turns back on it); and whether the leg's
/// ends have an angle half a turn apart
/// (a platform's local angle, a beam's, gate's or laser's own, within the rounding of the export's angles), which
/// the store blends one way round or the other as the rounding puts it on either side.
struct DrawnPoint
{
  std::vector<double> lengths;
  std::vector<double> angles;
  double span = 0.0;
  double speed = 0.0;
  bool held = false;
  std::optional<DOVeri::PIPoint> heldAngles = {};
  std::vector<double> blended = {};
  bool halfTurn = false;
};

/// A motion series as the scene draws it over the window: at each of its times the point in force there, none
/// where nothing is drawn; and, where it does not interpolate, the times of the points it stores in the window
/// (an export may give an interpolated series a point inside a leg its window cuts, which keeps the drawing; a
/// wrong one changes what is drawn midway between the times beside it).
struct DrawnSeries
{
  std::string name;
  bool platform = false;
  std::vector<double> times;
  std::vector<std::optional<DrawnPoint>> points;
  std::vector<double> stored;
};

/// The times at which a motion series is compared: the window's start and end, each stored time between them,
/// and the midpoint between each two of those that follow each other.
std::vector<double> comparedTimes(double start, double end, std::vector<double> stored)
{
  stored.push_back(start);
  stored.push_back(end);
  std::sort(stored.begin(), stored.end());
  stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
  std::vector<double> times;
  for (size_t i = 0; i < stored.size(); ++i)
  {
    if (stored[i] < start || stored[i] > end)
      continue;
    if (!times.empty())
      times.push_back(times.back() + (stored[i] - times.back()) / 2.0);
    times.push_back(stored[i]);
  }
  return times;
}

/// The point that the scene's data slice picks at the time: the last one stored at or before the time, or,
/// where the series interpolates and the time lies past that point (by more than the slice's tolerance) and
/// before another point, the one the store interpolates there; none before the first point. `fetch` (time,
/// method, point) is the store's own retrieval, 0 for success. `span` is set to the seconds between the two
/// points interpolated between, 0 for a stored point.
template <typename Point, typename Fetch>
std::optional<Point> pointInForceAt(double time, bool interpolates, Fetch fetch, double& span)
{
  span = 0.0;
  Point last;
  if (fetch(time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, last) != 0)
    return std::nullopt;
  Point next;
  Point between;
  if (!interpolates || time < last.time + kelData::MemoryDataSlice<kelData::PlatformUpdate>::TIME_TOLERANCE ||
      fetch(time, DOVeri::PI_RETRIEVE_NEXT, next) != 0 || fetch(time, DOVeri::PI_RETRIEVE_INTERPOLATE, between) != 0)
    return last;
  span = next.time - last.time;
  return between;
}

/// The entries of the rotation of an earth-centred yaw, pitch and roll (radians, about z, y and x): the attitude
/// itself, which does not turn with the angles that name it near their poles.
std::vector<double> rotationOf(const DOVeri::PIPoint& angles)
{
  const double cy = std::cos(angles.x), sy = std::sin(angles.x);
  const double cp = std::cos(angles.y), sp = std::sin(angles.y);
  const double cr = std::cos(angles.z), sr = std::sin(angles.z);
  return {cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr,
          sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr,
          -sp,     cp * sr,                cp * cr};
}

/// North and level at an earth-centred position; none where it has no geodetic place.
std::optional<DOVeri::PIPoint> levelAt(const DOVeri::PIPoint& position)
{
  kelCore::Vec3 lla;
  const kelCore::Vec3 place(position.x, position.y, position.z);
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(place, lla) != 0)
    return std::nullopt;
  kelCore::Vec3 level;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, kelCore::Vec3(0.0, 0.0, 0.0), level);
  return DOVeri::PIPoint(level[0], level[1], level[2]);
}

/// The attitude the scene draws a platform's point without one in at the time, at the earth-centred position, of
/// the platform's points `track` in ECEF, drawing them in time order: it keeps, fixed to the earth, the one it drew
/// last before the time. At each time it draws the last point stored there, in its angles or, without, in the one
/// it held into that time; on a leg it interpolates it turns from the point drawn at one time towards the first
/// point of the next, where both have angles, and holds the first point's from there. Before the platform's first
/// time it drew nothing: there it draws north and level at the position. None where that has no geodetic place.
std::optional<DOVeri::PIPoint> heldAttitude(const std::vector<DOVeri::PIPlatformPoint>& track, double time,
                                            const DOVeri::PIPoint& position, bool interpolates)
{
  std::optional<DOVeri::PIPoint> drawn;
  bool drawnInItsOwn = false;
  bool anyDrawn = false;
  const auto heldInto = [&](const DOVeri::PIPlatformPoint& first) {
    return interpolates && drawnInItsOwn && DOVeri::isDefined(first.orientation)
      ? std::optional<DOVeri::PIPoint>(first.orientation) : drawn;
  };
  for (size_t i = 0; i < track.size() && track[i].time < time;)
  {
    size_t last = i;
    while (last + 1 < track.size() && track[last + 1].time == track[i].time)
      ++last;
    const std::optional<DOVeri::PIPoint> held = anyDrawn ? heldInto(track[i]) : levelAt(track[last].position);
    drawnInItsOwn = DOVeri::isDefined(track[last].orientation);
    drawn = drawnInItsOwn ? track[last].orientation : held;
    anyDrawn = true;
    i = last + 1;
  }
  if (!anyDrawn)
    return levelAt(position);
  const auto at = std::find_if(track.begin(), track.end(), [time](const DOVeri::PIPlatformPoint& point) {
    return point.time == time;
  });
  return at == track.end() ? drawn : heldInto(*at);
}

/// The heading, pitch and roll against the local level of an earth-centred point's attitude; none without an attitude
/// or without a geodetic place to hold it at.
std::optional<kelCore::Vec3> localAngles(const DOVeri::PIPlatformPoint& point)
{
  kelCore::Vec3 lla;
  if (!DOVeri::isDefined(point.orientation) || kelCore::CoordinateConverter::convertEcefToGeodeticPos(
        kelCore::Vec3(point.position.x, point.position.y, point.position.z), lla) != 0)
    return std::nullopt;
  kelCore::Vec3 local;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla,
    kelCore::Vec3(point.orientation.x, point.orientation.y, point.orientation.z), local);
  return local;
}

/// Whether an angle of one end of a leg lies half a turn from the same angle of the other, within 1e-5 rad: the
/// rounding of the angles that an export writes puts such an angle on either side of the half turn (an export in
/// another system than LLA writes 1e-4 degrees of its own angles, which moves a platform's local ones by up to a few
/// 1e-6 rad; a beam's angle read as many turns is written within one), so that the read-back may turn the other way
/// round.
bool halfATurnApart(const std::vector<double>& first, const std::vector<double>& second)
{
  for (size_t k = 0; k < std::min(first.size(), second.size()); ++k)
    if (std::fabs(std::fabs(std::remainder(second[k] - first[k], 2.0 * M_PI)) - M_PI) <= 1e-5)
      return true;
  return false;
}

/// Whether the store blends the attitude between the platform's points `last` and `next` (in ECEF) across a local
/// angle that lies half a turn from its other end.
bool blendsAcrossAHalfTurn(const DOVeri::PIPlatformPoint& last, const DOVeri::PIPlatformPoint& next)
{
  const std::optional<kelCore::Vec3> first = localAngles(last);
  const std::optional<kelCore::Vec3> second = localAngles(next);
  return first && second &&
    halfATurnApart({(*first)[0], (*first)[1], (*first)[2]}, {(*second)[0], (*second)[1], (*second)[2]});
}

/// Whether the time lies inside a leg of a beam's, gate's or laser's series whose ends have an angle, as `angles`
/// gives them, half a turn apart.
template <typename Point, typename Fetch, typename Angles>
bool onALegAcrossAHalfTurn(double time, Fetch fetch, Angles angles)
{
  Point last;
  Point next;
  return fetch(time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, last) == 0 && last.time < time &&
    fetch(time, DOVeri::PI_RETRIEVE_NEXT, next) == 0 && halfATurnApart(angles(last), angles(next));
}

/// The entries of the rotation of the attitude the store blends at the time between the platform's points `last`
/// and `next` (in ECEF) given the attitudes `lastAngles` and `nextAngles`; none where it blends none.
std::vector<double> blendedAttitude(double time, const DOVeri::PIPlatformPoint& last, const DOVeri::PIPoint& lastAngles,
                                    const DOVeri::PIPlatformPoint& next, const DOVeri::PIPoint& nextAngles)
{
  const auto update = [](const DOVeri::PIPlatformPoint& point, const DOVeri::PIPoint& angles) {
    kelData::PlatformUpdate update;
    update.set_time(point.time);
    update.set_x(point.position.x);
    update.set_y(point.position.y);
    update.set_z(point.position.z);
    update.set_psi(static_cast<float>(angles.x));
    update.set_theta(static_cast<float>(angles.y));
    update.set_phi(static_cast<float>(angles.z));
    if (DOVeri::isDefined(point.velocity))
    {
      update.set_vx(static_cast<float>(point.velocity.x));
      update.set_vy(static_cast<float>(point.velocity.y));
      update.set_vz(static_cast<float>(point.velocity.z));
    }
    return update;
  };
  kelData::LinearInterpolator interpolator;
  kelData::PlatformUpdate blended;
  if (!interpolator.interpolate(time, update(last, lastAngles), update(next, nextAngles), &blended) ||
      blended.psi() == std::numeric_limits<float>::max())
    return {};
  return rotationOf(DOVeri::PIPoint(blended.psi(), blended.theta(), blended.phi()));
}

/// Whether two drawn points agree: lengths to the tolerance and share of their size (for a platform's position the
/// share of the export system, `platformShare`, of its distance from the earth's centre, which the export rounds a
/// far position's components to), angles around the circle to the tolerance, each beside its leeway for the time's
/// rounding. A platform's attitude counts where the input's drawn point has one, which it lacks only without a
/// geodetic position to hold one at. The format cannot carry the hold inside a leg where the input holds an attitude
/// fixed to the earth, as an end of the leg has no angles, and the read-back blends the angles the export writes at
/// both ends against the local level: the export writes the attitude held from the leg's start at both its ends (a
/// turn at the end comes in a line of its own after it), and the blend of the two departs from a hold where the level
/// turns between them (by 2e-5 ... 2e-4 in the rotation's entries midway on a leg of 480 km). There, where the
/// read-back does not hold the attitude too, it is compared with the store's blend of the attitude held at the leg's
/// start with itself over the read-back's leg (`back.blended`). Inside a leg whose ends have an angle half a turn
/// apart the angles are not compared: the store blends that angle the way round that its rounding in the export puts
/// it, either.
bool sameDrawnPoint(const DrawnPoint& input, const DrawnPoint& back, bool platform, double platformShare,
                    double lengthLeeway, double angleLeeway)
{
  const double lengthTolerance = platform ? 0.01 : 1e-6;
  const double lengthShare = platform ? platformShare : 1e-6;
  const double angleTolerance = platform ? 2e-5 : 1e-6;
  if (input.lengths.size() != back.lengths.size() || (!input.angles.empty() && input.angles.size() != back.angles.size()))
    return false;
  const auto size = [&](size_t k) {
    return platform ? length(input.lengths[0], input.lengths[1], input.lengths[2]) +
                        length(back.lengths[0], back.lengths[1], back.lengths[2])
                    : std::fabs(input.lengths[k]) + std::fabs(back.lengths[k]);
  };
  for (size_t k = 0; k < input.lengths.size(); ++k)
    if (!(std::fabs(input.lengths[k] - back.lengths[k]) <= lengthTolerance + lengthShare * size(k) + lengthLeeway))
      return false;
  if (input.halfTurn)
    return true;
  const std::vector<double>& angles = input.held && !back.held ? back.blended : input.angles;
  for (size_t k = 0; k < angles.size(); ++k)
    if (!(std::fabs(std::remainder(angles[k] - back.angles[k], 2.0 * M_PI)) <= angleTolerance + angleLeeway))
      return false;
  return true;
}

/// How far a drawn value may move while the time moves by its rounding: twice its rate between the times beside
/// the i-th (around the circle for angles), over the rounding of that time.
template <typename Values>
double leewayAt(const DrawnSeries& series, size_t i, Values values, bool angles)
{
  if (i == 0 || i + 1 >= series.times.size() || !series.points[i - 1] || !series.points[i + 1])
    return 0.0;
  const std::vector<double>& before = values(*series.points[i - 1]);
  const std::vector<double>& after = values(*series.points[i + 1]);
  const double seconds = series.times[i + 1] - series.times[i - 1];
  if (before.size() != after.size() || !(seconds > 0.0))
    return 0.0;
  double largest = 0.0;
  for (size_t k = 0; k < before.size(); ++k)
  {
    const double change = angles ? std::remainder(after[k] - before[k], 2.0 * M_PI) : after[k] - before[k];
    largest = std::max(largest, std::fabs(change));
  }
  return 2.0 * largest / seconds * timeError(series.times[i]);
}

/// Whether the read-back draws the input's motion series at each of its times, and, where the series does not
/// interpolate, stores no point in the window at a time where the input's series has none of its times. On a platform's interpolated leg the
/// position may move by the rounding of the velocities over a quarter of the leg, as a cubic's swing does: six
/// significant digits of the speed in the export's system, which adds the earth's turn to an earth-fixed one in
/// ECI. A culled export keeps some of a platform's points only, and is drawn as the input at the window's start
/// alone.
bool sameDrawn(const DrawnSeries& input, const DrawnSeries& back, const Settings& settings)
{
  if (input.name != back.name || input.points.size() != back.points.size())
    return false;
  for (const double time : back.stored)
    if (std::none_of(input.times.begin(), input.times.end(),
                     [&](double compared) { return std::fabs(compared - time) <= timeError(compared); }))
      return false;
  const bool culled = settings.cullDegrees > 0.0;
  const size_t compared = culled && input.platform ? std::min<size_t>(1, input.points.size()) : input.points.size();
  for (size_t i = 0; i < compared; ++i)
  {
    const std::optional<DrawnPoint>& a = input.points[i];
    const std::optional<DrawnPoint>& b = back.points[i];
    if (!a || !b)
    {
      if (a.has_value() != b.has_value())
        return false;
      continue;
    }
    double lengthLeeway = leewayAt(input, i, [](const DrawnPoint& point) { return point.lengths; }, false);
    if (input.platform)
    {
      const double earthTurn = settings.system == DOVeri::PI_COORDSYS_ECI
        ? kelCore::EARTH_ROTATION_RATE * length(a->lengths[0], a->lengths[1], a->lengths[2]) : 0.0;
      lengthLeeway += a->span / 4.0 * (1e-6 + (a->speed + earthTurn) * 1e-5);
    }
    const double angleLeeway = leewayAt(input, i, [](const DrawnPoint& point) { return point.angles; }, true);
    if (!sameDrawnPoint(*a, *b, input.platform, positionShare(settings.system), lengthLeeway, angleLeeway))
      return false;
  }
  return true;
}

/// A line-of-bearing group's lines in the store's order: by time and, at one time, in the order given. The store
/// holds each line given as an update of its own.
struct Bearings
{
  std::vector<DOVeri::PILobPoint> lines;
};

/// The bearings the scene draws at the time, newest update first: the updates walked back from the newest at or
/// before it, stopping at the group's number of them or at the first older than its persistence. The reader sets
/// no persistence, so every group keeps the scene's own.
std::vector<DOVeri::PILobPoint> drawnBearings(const Bearings& bearings, double time)
{
  static const kelData::LobGroupPrefs persistence;
  std::vector<DOVeri::PILobPoint> drawn;
  for (auto line = bearings.lines.rbegin(); line != bearings.lines.rend(); ++line)
  {
    if (line->time > time)
      continue;
    if ((persistence.maxdatapoints() > 0 && drawn.size() >= persistence.maxdatapoints()) ||
        line->time < time - persistence.maxdataseconds())
      break;
    drawn.push_back(*line);
  }
  return drawn;
}

/// What the format carries of the group into the window: the lines the scene draws at the window's start from
/// before it, dated at the start and stored there before the lines given at the start, in the order that has the
/// scene draw them as it does at the start; then the lines of the window as they are.
Bearings carriedInto(const Bearings& input, double start, double end)
{
  Bearings carried;
  const std::vector<DOVeri::PILobPoint> atStart = drawnBearings(input, start);
  for (auto line = atStart.rbegin(); line != atStart.rend(); ++line)
    if (line->time < start)
    {
      carried.lines.push_back(*line);
      carried.lines.back().time = start;
    }
  for (const DOVeri::PILobPoint& line : input.lines)
    if (line.time >= start && line.time <= end)
      carried.lines.push_back(line);
  return carried;
}

/// Whether the scene draws the same bearings in the same order.
bool sameLines(const std::vector<DOVeri::PILobPoint>& first, const std::vector<DOVeri::PILobPoint>& second)
{
  return first.size() == second.size() &&
    std::equal(first.begin(), first.end(), second.begin(), [](const DOVeri::PILobPoint& a, const DOVeri::PILobPoint& b) {
      return sameAngle(a.azimuth, b.azimuth) && sameAngle(a.elevation, b.elevation) && sameNumber(a.range, b.range);
    });
}

/// Whether the read-back's group draws over the window what the format carries of the input's: what the input
/// draws at the window's start, and what the carried lines and the window's lines draw at its end and between
/// each two times where either group changes inside it (a line, or a line's end of persistence), away from those
/// times, which the rounding of times may move. The carried lines are drawn from the start for the group's
/// persistence, for which the format has no shorter end.
bool sameBearings(const Bearings& input, const Bearings& back, double start, double end)
{
  static const kelData::LobGroupPrefs persistence;
  const Bearings carried = carriedInto(input, start, end);
  std::vector<double> changes{start, end};
  for (const Bearings* group : {&carried, &back})
    for (const DOVeri::PILobPoint& line : group->lines)
      for (const double time : {line.time, line.time + persistence.maxdataseconds()})
        if (time > start && time < end)
          changes.push_back(time);
  std::sort(changes.begin(), changes.end());
  std::vector<double> times{start, end};
  for (size_t i = 1; i < changes.size(); ++i)
    if (changes[i] - changes[i - 1] > 2.0 * timeError(changes[i]))
      times.push_back(changes[i - 1] + (changes[i] - changes[i - 1]) / 2.0);
  return sameLines(drawnBearings(input, start), drawnBearings(back, start)) &&
    std::all_of(times.begin(), times.end(),
      [&](double time) { return sameLines(drawnBearings(carried, time), drawnBearings(back, time)); });
}

/// The cells of a table's rows, column by column: each cell that holds a value, at its row's time. A row
/// that leaves a cell empty keeps the column's value in force, as the scene reads it.
class ColumnSamples : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    for (const auto& [column, cell] : row.cells)
    {
      if (cell == nullptr)
        continue;
      Sample sample;
      sample.time = row.time;
      double number = 0.0;
      if (const auto* text = dynamic_cast<const DataTableCellTyped<std::string>*>(cell))
        text->getValue(sample.text);
      else if (cell->getValue(number) == 0)
        sample.numbers.push_back(number);
      columns[column].push_back(sample);
    }
    return true;
  }

  std::map<DataColumnId_t, std::vector<Sample>> columns;
};

/// What the scenario draws over the window, for every entity drawn in it, in the store's order, from the first
/// read and from the read of the export alike: each motion series as the store's own retrieval gives the
/// point in force (the one interpolated or the one before, as the scene's data slices pick it) at the times
/// of the input's series, the bearings of each line-of-bearing group, and each step series with what is in
/// force at the window's start. Colours and states count where they change, as the writer writes them.
class WindowContent
{
public:
  /// What the store draws over the window; its motion series at the times of `input`'s, or at their own
  /// when there is none (the input itself).
  WindowContent(double start, double end, const WindowContent* input = nullptr) : start_(start), end_(end), input_(input)
  {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    for (const uint64_t platform : platforms)
      addPlatform_(platform);
    std::vector<uint64_t> renderings;
    DOVeri::getCustomRenderingList(&renderings);
    for (const uint64_t rendering : renderings)
      if (DOVeri::getObjectHost(rendering) == 0)
        addCustomRendering_(rendering);
    addTables_(0);
    addGenericData_(0);
  }

  std::vector<Series> series;
  std::vector<DrawnSeries> drawn;
  std::vector<Bearings> bearings;

private:
  /// The input's drawn point of the series being added at the time, where the read-back is compared with one.
  const DrawnPoint* inputPointAt_(double time) const
  {
    if (input_ == nullptr || drawn.size() >= input_->drawn.size())
      return nullptr;
    const DrawnSeries& given = input_->drawn[drawn.size()];
    for (size_t i = 0; i < given.times.size(); ++i)
      if (std::fabs(given.times[i] - time) <= timeError(given.times[i]) && given.points[i])
        return &*given.points[i];
    return nullptr;
  }

  /// Adds the motion series of an entity drawn in the window, that is with a point stored up to its end: what
  /// `drawnAt` (time) gives at each compared time, the stored times around the window being `stored`.
  /// False, adding nothing, where the entity has no point up to the window's end.
  template <typename DrawnAt>
  bool addDrawn_(const std::string& name, bool platform, bool interpolates, std::vector<double> stored,
                 DrawnAt drawnAt)
  {
    if (!drawnAt(end_))
      return false;
    DrawnSeries series{name, platform, {}, {}, {}};
    std::vector<double> inWindow;
    for (const double time : stored)
      if (time >= start_ - timeError(start_) && time <= end_ + timeError(end_))
        inWindow.push_back(time);
    if (!interpolates)
      series.stored = inWindow;
    if (input_ == nullptr)
      series.times = comparedTimes(start_, end_, inWindow);
    else if (drawn.size() < input_->drawn.size())
      series.times = input_->drawn[drawn.size()].times;
    for (const double time : series.times)
    {
      // The read-back is asked at its own stored time where the export rounded the input's.
      const auto own = std::find_if(stored.begin(), stored.end(),
                                    [&](double candidate) { return std::fabs(candidate - time) <= timeError(time); });
      series.points.push_back(drawnAt(input_ != nullptr && own != stored.end() ? *own : time));
    }
    drawn.push_back(series);
    return true;
  }

  /// The times of the points stored around the window, its rounding included.
  template <typename Point, typename FetchRange>
  std::vector<double> storedTimes_(FetchRange fetchRange)
  {
    std::vector<Point> points;
    fetchRange(start_ - 2.0 * timeError(start_), end_ + 2.0 * timeError(end_), points);
    std::vector<double> times;
    for (const Point& point : points)
      times.push_back(point.time);
    return times;
  }

  void addPlatform_(uint64_t platform)
  {
    const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
    const bool interpolates = DOVeri::getPlatformInterpolate(platform);
    const auto fetch = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIPlatformPoint& point) {
      return DOVeri::getDataPoint(platform, time, &point, method, ecef);
    };
    std::vector<DOVeri::PIPlatformPoint> track;
    DOVeri::getDataPoints(platform, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &track,
                          ecef);
    const auto drawnAt = [&](double time) -> std::optional<DrawnPoint> {
      double span = 0.0;
      const std::optional<DOVeri::PIPlatformPoint> point = pointInForceAt<DOVeri::PIPlatformPoint>(time, interpolates, fetch, span);
      if (!point)
        return std::nullopt;
      const DOVeri::PIPoint& p = point->position;
      DrawnPoint drawn{{p.x, p.y, p.z}, {}, span, 0.0};
      if (DOVeri::isDefined(point->orientation))
        drawn.angles = rotationOf(point->orientation);
      else if (const std::optional<DOVeri::PIPoint> held = heldAttitude(track, point->time, p, interpolates))
        drawn.angles = rotationOf(*held);
      // The store leaves out the angles of a point it interpolates towards or from one without them.
      drawn.held = span > 0.0 && !DOVeri::isDefined(point->orientation);
      DOVeri::PIPlatformPoint last;
      DOVeri::PIPlatformPoint next;
      const bool onLeg = span > 0.0 && fetch(time, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, last) == 0 &&
        fetch(time, DOVeri::PI_RETRIEVE_NEXT, next) == 0;
      drawn.halfTurn = onLeg && blendsAcrossAHalfTurn(last, next);
      if (drawn.held && onLeg)
      {
        drawn.heldAngles = DOVeri::isDefined(last.orientation)
          ? last.orientation : heldAttitude(track, last.time, last.position, interpolates);
      }
      const DrawnPoint* given = inputPointAt_(time);
      if (onLeg && given != nullptr && given->held && given->heldAngles)
        drawn.blended = blendedAttitude(time, last, *given->heldAngles, next, *given->heldAngles);
      if (DOVeri::isDefined(point->velocity))
        drawn.speed = length(point->velocity.x, point->velocity.y, point->velocity.z);
      return drawn;
    };
    const std::vector<double> stored = storedTimes_<DOVeri::PIPlatformPoint>(
      [&](double from, double to, std::vector<DOVeri::PIPlatformPoint>& points) {
        DOVeri::getDataPoints(platform, from, to, &points, ecef);
      });
    if (!addDrawn_("platform points", true, interpolates, stored, drawnAt))
      return;
    addOwned_("platform", platform);
    std::vector<uint64_t> children;
    DOVeri::getBeamList(platform, &children);
    for (const uint64_t beam : children)
      addBeam_(beam);
    children.clear();
    DOVeri::getLaserList(platform, &children);
    for (const uint64_t laser : children)
      addLaser_(laser);
    children.clear();
    DOVeri::getLobList(platform, &children);
    for (const uint64_t lob : children)
      addLob_(lob);
    addProjectors_(platform);
    children.clear();
    DOVeri::getCustomRenderingList(platform, &children);
    for (const uint64_t rendering : children)
      addCustomRendering_(rendering);
  }

  void addBeam_(uint64_t beam)
  {
    DOVeri::PIBeamHeader header;
    DOVeri::getHeader(beam, &header);
    const bool interpolates = DOVeri::getBeamInterpolatePosition(beam);
    const auto fetch = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIBeamPoint& point) {
      return DOVeri::getDataPoint(beam, time, &point, method);
    };
    const auto angles = [](const DOVeri::PIBeamPoint& point) {
      return std::vector<double>{point.azimuth, point.elevation};
    };
    const auto drawnAt = [&](double time) -> std::optional<DrawnPoint> {
      double span = 0.0;
      const std::optional<DOVeri::PIBeamPoint> point = pointInForceAt<DOVeri::PIBeamPoint>(time, interpolates, fetch, span);
      if (!point)
        return std::nullopt;
      DrawnPoint drawn{{point->length}, angles(*point)};
      drawn.halfTurn = span > 0.0 && onALegAcrossAHalfTurn<DOVeri::PIBeamPoint>(time, fetch, angles);
      return drawn;
    };
    const std::vector<double> stored = storedTimes_<DOVeri::PIBeamPoint>(
      [&](double from, double to, std::vector<DOVeri::PIBeamPoint>& points) {
        DOVeri::getDataPoints(beam, from, to, &points);
      });
    if (header.beamType != DOVeri::PI_BEAMTYPE_TARGET && !addDrawn_("beam points", false, interpolates, stored, drawnAt))
      return;
    addSteps_<PIColor_t>("beam colours", beam);
    addSteps_<bool>("beam states", beam);
    addOwned_("beam", beam);
    std::vector<uint64_t> gates;
    DOVeri::getGateList(beam, &gates);
    for (const uint64_t gate : gates)
      addGate_(gate);
    addProjectors_(beam);
  }

  void addGate_(uint64_t gate)
  {
    DOVeri::PIGateHeader header;
    DOVeri::getHeader(gate, &header);
    const bool interpolates = DOVeri::getGateInterpolatePosition(gate);
    const auto fetch = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIGatePoint& point) {
      return DOVeri::getDataPoint(gate, time, &point, method);
    };
    const auto angles = [](const DOVeri::PIGatePoint& point) {
      return std::vector<double>{point.azimuth, point.elevation};
    };
    const auto drawnAt = [&](double time) -> std::optional<DrawnPoint> {
      double span = 0.0;
      const std::optional<DOVeri::PIGatePoint> point = pointInForceAt<DOVeri::PIGatePoint>(time, interpolates, fetch, span);
      if (!point)
        return std::nullopt;
      DrawnPoint drawn{{point->minRange, point->maxRange}, angles(*point)};
      drawn.halfTurn = span > 0.0 && onALegAcrossAHalfTurn<DOVeri::PIGatePoint>(time, fetch, angles);
      return drawn;
    };
    const std::vector<double> stored = storedTimes_<DOVeri::PIGatePoint>(
      [&](double from, double to, std::vector<DOVeri::PIGatePoint>& points) {
        DOVeri::getDataPoints(gate, from, to, &points);
      });
    if (!addDrawn_("gate points", false, interpolates, stored, drawnAt) && header.gateType != DOVeri::PI_GATETYPE_TARGET)
      return;
    addSteps_<PIColor_t>("gate colours", gate);
    addSteps_<bool>("gate states", gate);
    addOwned_("gate", gate);
  }

  void addLaser_(uint64_t laser)
  {
    // A laser has no interpolation setting of its own: the scene always interpolates it.
    const auto fetch = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PILaserPoint& point) {
      return DOVeri::getDataPoint(laser, time, &point, method);
    };
    const auto angles = [](const DOVeri::PILaserPoint& point) {
      return std::vector<double>{point.azimuth, point.elevation, point.roll};
    };
    const auto drawnAt = [&](double time) -> std::optional<DrawnPoint> {
      double span = 0.0;
      const std::optional<DOVeri::PILaserPoint> point = pointInForceAt<DOVeri::PILaserPoint>(time, true, fetch, span);
      if (!point)
        return std::nullopt;
      DrawnPoint drawn{{}, angles(*point)};
      drawn.halfTurn = span > 0.0 && onALegAcrossAHalfTurn<DOVeri::PILaserPoint>(time, fetch, angles);
      return drawn;
    };
    const std::vector<double> stored = storedTimes_<DOVeri::PILaserPoint>(
      [&](double from, double to, std::vector<DOVeri::PILaserPoint>& points) {
        DOVeri::getDataPoints(laser, from, to, &points);
      });
    if (!addDrawn_("laser points", false, true, stored, drawnAt))
      return;
    addSteps_<PIColor_t>("laser colours", laser);
    addSteps_<bool>("laser states", laser);
    addOwned_("laser", laser);
  }

  /// A group drawn in the window, with a line within its persistence before the window's end.
  void addLob_(uint64_t lob)
  {
    static const kelData::LobGroupPrefs persistence;
    Bearings group;
    DOVeri::getDataPoints(lob, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &group.lines);
    if (std::none_of(group.lines.begin(), group.lines.end(), [&](const DOVeri::PILobPoint& line) {
          return line.time <= end_ && line.time >= start_ - persistence.maxdataseconds();
        }))
      return;
    bearings.push_back(group);
    addOwned_("line of bearing", lob);
  }

  void addProjectors_(uint64_t host)
  {
    std::vector<uint64_t> projectors;
    DOVeri::getProjectorList(host, &projectors);
    for (const uint64_t projector : projectors)
    {
      std::string rasterFile;
      DOVeri::getProjectorRasterFileName(projector, &rasterFile);
      if (rasterFile.empty())
        continue;
      const bool interpolates = DOVeri::getProjectorInterpolateFov(projector);
      const auto fetch = [&](double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIProjectorPoint& point) {
        return DOVeri::getDataPoint(projector, time, &point, method);
      };
      const auto drawnAt = [&](double time) -> std::optional<DrawnPoint> {
        double span = 0.0;
        const std::optional<DOVeri::PIProjectorPoint> point =
          pointInForceAt<DOVeri::PIProjectorPoint>(time, interpolates, fetch, span);
        if (!point)
          return std::nullopt;
        return DrawnPoint{{point->fov}, {}};
      };
      const std::vector<double> stored = storedTimes_<DOVeri::PIProjectorPoint>(
        [&](double from, double to, std::vector<DOVeri::PIProjectorPoint>& points) {
          DOVeri::getDataPoints(projector, from, to, &points);
        });
      if (!addDrawn_("projector " + rasterFile, false, interpolates, stored, drawnAt))
        continue;
      addSteps_<bool>("projector states", projector);
      addOwned_("projector", projector);
    }
  }

  void addCustomRendering_(uint64_t rendering)
  {
    if (!(DOVeri::getEarliestTime(rendering) <= end_ && DOVeri::getLatestTime(rendering) >= start_))
      return;
    add_("custom rendering");
    addSteps_<PIColor_t>("custom rendering colours", rendering);
    addOwned_("custom rendering", rendering);
  }

  void addOwned_(const std::string& kind, uint64_t owner)
  {
    add_(kind);
    addTables_(owner);
    std::vector<DOVeri::PICategoryDataPoint> categories;
    DOVeri::retrieveAllCategoryData(owner, &categories);
    std::stable_sort(categories.begin(), categories.end(), PUGetDataPoints::compareAsTimeCategory);
    std::map<std::string, Series> byCategory;
    for (const DOVeri::PICategoryDataPoint& point : categories)
      byCategory[point.category].samples.push_back({point.time, {}, point.value});
    addByKey_("category ", byCategory);
    addGenericData_(owner);
  }

  void addTables_(uint64_t owner)
  {
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(owner, &tables);
    for (const DataTableId_t table : tables)
    {
      const std::string name = DOVeri::getDataTableName(table);
      if (name.rfind("__Internal_", 0) == 0)
        continue;
      // The writer leaves out a column without a value in force in the window.
      ColumnSamples rows;
      DOVeri::forEachDataTableRow(table, -1.0, -1.0, &rows);
      for (auto& [column, samples] : rows.columns)
      {
        std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.time < b.time; });
        if (!inForceInWindow_(samples))
          continue;
        Series& series = addSteps_("table " + name + " column " + std::to_string(column));
        series.samples = samples;
        series.switches = rowSwitches_(owner);
      }
    }
  }

  /// Where the owner draws its table rows: a custom rendering from each switch on to the next switch off that
  /// the host keeps for it (none: always); every other owner always.
  static std::vector<std::pair<double, bool>> rowSwitches_(uint64_t owner)
  {
    std::vector<std::pair<double, bool>> switches;
    if (owner != 0 && DOVeri::getObjectType(owner) == DOVeri::PI_OBJECT_CUSTOM_RENDERING)
      DOVeri::getStates(owner, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &switches);
    return switches;
  }

  void addGenericData_(uint64_t owner)
  {
    std::vector<DOVeri::PIGenericDataPoint> points;
    DOVeri::getDataPoints(owner, &points);
    std::stable_sort(points.begin(), points.end(), PUGetDataPoints::compareAsTimeGeneric);
    std::map<std::string, Series> byTag;
    for (const DOVeri::PIGenericDataPoint& point : points)
    {
      Sample sample{point.time, {}, point.data};
      if (point.expireTime != -1.0)
        sample.expires = point.time + point.expireTime;
      byTag[point.tag].samples.push_back(sample);
    }
    addByKey_("generic data ", byTag);
  }

  /// The step series of each category or tag that has a value in force at some time of the window, in key
  /// order.
  void addByKey_(const std::string& kind, std::map<std::string, Series>& byKey)
  {
    for (auto& [key, keyed] : byKey)
      if (inForceInWindow_(keyed.samples))
        addSteps_(kind + key).samples = keyed.samples;
  }

  /// Whether a step series has a value in force at some time of the window: at its start, or from a sample
  /// inside it on.
  bool inForceInWindow_(const std::vector<Sample>& samples) const
  {
    return inForceAt(samples, start_) != nullptr || std::any_of(samples.begin(), samples.end(), [&](const Sample& sample) {
      return sample.time > start_ && sample.time <= end_ && sample.expires > sample.time;
    });
  }

  /// Every colour or state of the entity; an entity is off before its first state.
  template <typename Value>
  void addSteps_(const std::string& name, uint64_t id)
  {
    std::vector<std::pair<double, Value>> steps;
    if constexpr (std::is_same_v<Value, bool>)
      DOVeri::getStates(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &steps);
    else
      DOVeri::getColors(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &steps);
    Series& series = addSteps_(name);
    if constexpr (std::is_same_v<Value, bool>)
      series.samples.push_back({std::numeric_limits<double>::lowest(), {}, "0"});
    for (const auto& [time, value] : steps)
      series.samples.push_back({time, {}, std::to_string(value)});
  }

  Series& addSteps_(const std::string& name)
  {
    Series& series = add_(name);
    series.steps = true;
    return series;
  }

  Series& add_(const std::string& name)
  {
    series.push_back({name, false, {}, {}});
    return series.back();
  }

  const double start_;
  const double end_;
  const WindowContent* const input_;
};

/// Whether the read-back draws over the window what the input's reading draws there.
bool holdsContent(const WindowContent& input, const WindowContent& back, double start, double end,
  const Settings& settings)
{
  return input.series.size() == back.series.size() &&
    std::equal(input.series.begin(), input.series.end(), back.series.begin(),
      [&](const Series& a, const Series& b) { return sameSeries(a, b, start, end); }) &&
    input.drawn.size() == back.drawn.size() &&
    std::equal(input.drawn.begin(), input.drawn.end(), back.drawn.begin(),
      [&](const DrawnSeries& a, const DrawnSeries& b) { return sameDrawn(a, b, settings); }) &&
    input.bearings.size() == back.bearings.size() &&
    std::equal(input.bearings.begin(), input.bearings.end(), back.bearings.begin(),
      [&](const Bearings& a, const Bearings& b) { return sameBearings(a, b, start, end); });
}

/// The keywords that introduce an entity or a table under a host, whose second field is the new id.
bool introducesUnderHost(const std::string& keyword)
{
  static const char* const keywords[] = {"BeamID", "GateID", "LOBID", "Laser", "Projector", "CustomRendering",
    "DataTable"};
  for (const char* introducing : keywords)
    if (keyword == introducing)
      return true;
  return false;
}

/// The export's lines, comments and empty lines left out, with every id replaced by its number in the order
/// the file first names it: the id fields of the lines from the first entity on, entities and tables apart.
std::vector<std::vector<std::string>> numberedIds(const std::string& path)
{
  std::map<std::string, std::string> entities{{"0", "0"}};
  std::map<std::string, std::string> tables;
  const auto number = [](std::map<std::string, std::string>& ids, std::string& field) {
    const auto found = ids.emplace(field, "#" + std::to_string(ids.size()));
    field = found.first->second;
  };
  std::vector<std::vector<std::string>> lines;
  bool entityLines = false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::vector<std::string> fields;
    kelCore::tokenizeLine(text.substr(start, end - start), fields);
    start = end + 1;
    if (fields.empty() || fields[0][0] == '#')
      continue;
    const std::string& keyword = fields[0];
    entityLines = entityLines || keyword == "PlatformID";
    const bool tableLine = keyword == "DataTableUnits" || keyword == "DataTableRow";
    if (entityLines && fields.size() > 1)
      number(tableLine ? tables : entities, fields[1]);
    if (introducesUnderHost(keyword) && fields.size() > 2)
      number(keyword == "DataTable" ? tables : entities, fields[2]);
    if (keyword == "BeamTargetIDCmd" && fields.size() > 3)
      number(entities, fields[3]);
    lines.push_back(fields);
  }
  return lines;
}

/// Exports every platform of the scenario data into the file, in the system and window, culled when an angle
/// is given.
Export exportScenario(const std::string& path, DOVeri::PICoordSystem_t system, std::pair<double, double> window,
  double cullDegrees)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(path);
  options.setSelectedPlatforms(platforms);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  options.setCoordinateSystem(system);
  options.setStartTime(window.first);
  options.setEndTime(window.second);
  options.setCull(cullDegrees > 0.0);
  if (cullDegrees > 0.0)
    options.setCullAngle(cullDegrees);
  FileWriterLib::AsiWriter writer;
  Export made;
  made.result = writer.write(options);
  if (made.result == 0)
    made.lines = numberedIds(path);
  return made;
}

/// The lines from the first entity on: an appending read keeps the scenario header the host holds.
std::vector<std::vector<std::string>> entityLines(const std::vector<std::vector<std::string>>& lines)
{
  const auto first = std::find_if(lines.begin(), lines.end(),
    [](const std::vector<std::string>& fields) { return fields[0] == "PlatformID"; });
  return {first, lines.end()};
}

/// The lines of an export of the read-back as they compare with the first export's: the writer leaves out an empty
/// classification (and one the plug-in interface carries as empty, whose text starts with a NUL byte), and the reader
/// gives a scenario without a "Classification" line the host's default, which the export of the read-back names.
std::vector<std::vector<std::string>> asAgainst(std::vector<std::vector<std::string>> lines,
  const std::vector<std::vector<std::string>>& first)
{
  const auto classification = [](const std::vector<std::string>& fields) { return fields[0] == "Classification"; };
  if (std::none_of(first.begin(), first.end(), classification))
    lines.erase(std::remove_if(lines.begin(), lines.end(), classification), lines.end());
  return lines;
}

/// The writer's result when the window holds no platform point.
const int NOTHING_IN_THE_WINDOW = -5;
/// The writer's result when the system is not defined about a written platform's reference origin.
const int NOT_DEFINED_AT_THE_ORIGIN = -6;
/// The time of a static platform's one point.
const double STATIC_TIME = -1.0;

/// Whether the system is NED, NWU or ENU and undefined about the track's platform: its reference origin's
/// latitude, taken into -180 ... 180 degrees, lies within 1e-5 rad of a pole or beyond it, where the converter
/// clamps it to the pole.
bool flatFramesUndefined(DOVeri::PICoordSystem_t system, const Track& track)
{
  const bool flat = system == DOVeri::PI_COORDSYS_NED || system == DOVeri::PI_COORDSYS_NWU ||
    system == DOVeri::PI_COORDSYS_ENU;
  const double latitude = std::remainder(track.platform.front().referenceFrame.originLLA.x, 2.0 * M_PI);
  return flat && std::fabs(latitude) > M_PI / 2.0 - 1e-5;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string stem = "/tmp/asi-round-trip-fuzz-" + std::to_string(getpid());
  const std::string input = stem + ".asi";
  // Both exports are written under one name, which the export names in its own lines.
  const std::string output = stem + "-export.asi";
  FILE* file = std::fopen(input.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const Settings settings = chosenSettings(data, size);
  bool read = false;
  std::pair<double, double> window;
  std::vector<Track> kept;
  std::optional<WindowContent> content;
  int referenceYear = 0;
  Export first;
  {
    kelTest::PluginDataFuzzHost scenario;
    read = kelTest::readAsiScenario(input) && !scenario.wroteLine("received out of order");
    if (read)
    {
      window = exportWindow(settings);
      referenceYear = DOVeri::getReferenceYear();
      kept = tracksIn(window.first, window.second);
      content.emplace(window.first, window.second);
      first = exportScenario(output, settings.system, window, settings.cullDegrees);
    }
  }
  std::remove(input.c_str());
  if (!read)
    return 0;
  // An export in a system that is not defined about a platform's origin is refused, and only that one.
  const bool undefined = std::any_of(kept.begin(), kept.end(),
    [&settings](const Track& track) { return flatFramesUndefined(settings.system, track); });
  if (first.result != 0)
  {
    std::remove(output.c_str());
    if ((first.result == NOTHING_IN_THE_WINDOW && kept.empty()) ||
        (first.result == NOT_DEFINED_AT_THE_ORIGIN && undefined))
      return 0;
    __builtin_trap();
  }
  if (undefined)
    __builtin_trap();
  // A window that holds static platforms alone makes a file to append to a scenario, of the input's reference
  // year: the reader opens no scenario without a platform that moves.
  const bool staticAlone = std::all_of(kept.begin(), kept.end(), [](const Track& track) {
    return std::all_of(track.platform.begin(), track.platform.end(),
      [](const DOVeri::PIPlatformPoint& point) { return point.time == STATIC_TIME; });
  });
  Export second;
  {
    kelTest::PluginDataFuzzHost scenario;
    if (staticAlone)
      DOVeri::setReferenceYear(referenceYear);
    if (!kelTest::readAsiScenario(output, staticAlone ? kelTest::AsiRead::APPEND : kelTest::AsiRead::OPEN))
      __builtin_trap();
    if (!holdsTracks(kept, tracksIn(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()),
          settings.cullDegrees > 0.0, positionShare(settings.system)))
      __builtin_trap();
    if (!holdsContent(*content, WindowContent(window.first, window.second, &*content), window.first, window.second,
          settings))
      __builtin_trap();
    second = exportScenario(output, settings.system, window, 0.0);
  }
  std::remove(output.c_str());
  if (second.result != 0 || (staticAlone ? entityLines(second.lines) != entityLines(first.lines)
                                         : asAgainst(second.lines, first.lines) != first.lines))
    __builtin_trap();
  return 0;
}
