// Arbitrary text read as a scenario file by the project's file reader into the host's real scenario data (the
// data API over a memory store, behind the plug-in server's dispatcher, in the main program), exported by the
// batch writer, read back into fresh data and exported again. A first line "# export " followed by four bytes,
// a comment to the reader, chooses the export's settings: the coordinate system, the window's start and end at
// whole seconds within the scenario's span, and the cull angle; without it the writer's defaults hold.
//
// Where the first read succeeds, the first export must be written (an export whose window holds no platform
// point writes none and says so), its read must succeed (appending it where it holds static platforms alone),
// and the read-back must hold what the writer keeps of the input's own reading: every platform's points in the
// window (with the points it interpolates at the window's edges; with culling, some of them, each whole), their
// times, positions and velocities, given or not, and every beam's points with their angles and lengths. The
// second export, in the same system and window without culling, must be the first (from its first entity on,
// where it was appended, which keeps the host's scenario header): line for line and field for field, with the
// entities' and tables' ids numbered in the order the file first names them, since each store gives its own. A file whose platform points come out of time order is left out: the host derives a point's
// missing velocity from the point before it as the points arrive, says that the values it derives may then be
// wrong, and derives them again, in order, from the export.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>
#include "core/geodesy/EarthConstants.h"
#include "core/text/LineTokenizer.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/PluginDataFuzzHost.h"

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

double length(double x, double y, double z)
{
  return std::sqrt(x * x + y * y + z * z);
}

/// Whether the read-back's platform point is the input's, as the export writes it: the time to the time
/// formats' 1e-5 s, the position to the centimetre (a micrometre, eight decimals of a degree, and the way the
/// point moves in the time's rounding), and the velocity, given or not, to the six significant digits of the
/// speed in the export system, which adds the earth's turn to an earth-fixed one in ECI. A data line carries a
/// velocity only after an orientation: the velocity of a point without an orientation is the one the reader
/// derives from the track.
bool samePoint(const DOVeri::PIPlatformPoint& input, const DOVeri::PIPlatformPoint& back)
{
  const double timeError = std::fabs(input.time - back.time);
  if (!(timeError <= 1e-5 + std::fabs(input.time) * 1e-12))
    return false;
  const DOVeri::PIPoint& p = input.position;
  const double radius = length(p.x, p.y, p.z);
  const bool moving = DOVeri::isDefined(input.velocity);
  const DOVeri::PIPoint& v = input.velocity;
  const double speed = moving ? length(v.x, v.y, v.z) : 0.0;
  const double positionError = length(p.x - back.position.x, p.y - back.position.y, p.z - back.position.z);
  if (!(positionError <= 0.01 + speed * timeError + radius * 1e-12))
    return false;
  if (!DOVeri::isDefined(input.orientation))
    return true;
  if (moving != DOVeri::isDefined(back.velocity))
    return false;
  if (!moving)
    return true;
  const double earthTurn = kelCore::EARTH_ROTATION_RATE * radius;
  const double velocityError = length(v.x - back.velocity.x, v.y - back.velocity.y, v.z - back.velocity.z);
  return velocityError <= 1e-4 + (speed + earthTurn) * 2e-5;
}

/// Whether the read-back's beam point is the input's: the time as for platform points, the angles to 1e-7 rad
/// around the circle and the length to eight decimals.
bool samePoint(const DOVeri::PIBeamPoint& input, const DOVeri::PIBeamPoint& back)
{
  const auto sameAngle = [](double a, double b) { return std::fabs(std::remainder(a - b, 2.0 * M_PI)) <= 1e-7; };
  return std::fabs(input.time - back.time) <= 1e-5 + std::fabs(input.time) * 1e-12 &&
    sameAngle(input.azimuth, back.azimuth) && sameAngle(input.elevation, back.elevation) &&
    std::fabs(input.length - back.length) <= 1e-7 + std::fabs(input.length) * 1e-12;
}

/// Whether the read-back holds the points: all of them, or, culled, some of them in order with the first.
template <typename Point>
bool holds(const std::vector<Point>& input, const std::vector<Point>& back, bool culled)
{
  if (!culled)
    return input.size() == back.size() && std::equal(input.begin(), input.end(), back.begin(),
      [](const Point& a, const Point& b) { return samePoint(a, b); });
  if (back.empty() != input.empty() || (!back.empty() && !samePoint(input.front(), back.front())))
    return false;
  auto next = input.begin();
  for (const Point& point : back)
  {
    next = std::find_if(next, input.end(), [&point](const Point& candidate) { return samePoint(candidate, point); });
    if (next == input.end())
      return false;
    ++next;
  }
  return true;
}

/// Whether the read-back holds the input's tracks; culling thins platform points only.
bool holdsTracks(const std::vector<Track>& input, const std::vector<Track>& back, bool culled)
{
  if (input.size() != back.size())
    return false;
  for (size_t i = 0; i < input.size(); ++i)
  {
    if (!holds(input[i].platform, back[i].platform, culled) || input[i].beams.size() != back[i].beams.size())
      return false;
    for (size_t k = 0; k < input[i].beams.size(); ++k)
      if (!holds(input[i].beams[k], back[i].beams[k], false))
        return false;
  }
  return true;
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

/// The writer's result when the window holds no platform point.
const int NOTHING_IN_THE_WINDOW = -5;
/// The time of a static platform's one point.
const double STATIC_TIME = -1.0;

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
      first = exportScenario(output, settings.system, window, settings.cullDegrees);
    }
  }
  std::remove(input.c_str());
  if (!read)
    return 0;
  if (first.result != 0)
  {
    std::remove(output.c_str());
    if (first.result == NOTHING_IN_THE_WINDOW && kept.empty())
      return 0;
    __builtin_trap();
  }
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
          settings.cullDegrees > 0.0))
      __builtin_trap();
    second = exportScenario(output, settings.system, window, 0.0);
  }
  std::remove(output.c_str());
  if (second.result != 0 || (staticAlone ? entityLines(second.lines) != entityLines(first.lines)
                                         : second.lines != first.lines))
    __builtin_trap();
  return 0;
}
