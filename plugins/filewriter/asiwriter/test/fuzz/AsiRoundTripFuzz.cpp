// Arbitrary text read as a scenario file by the project's file reader into the host's real scenario data (the
// data API over a memory store, behind the plug-in server's dispatcher, in the main program), exported by the
// batch writer, read back into fresh data and exported again. A first line "# export " followed by four bytes,
// a comment to the reader, chooses the export's settings: the coordinate system, the window's start and end at
// whole seconds within the scenario's span, and the cull angle; without it the writer's defaults hold.
//
// Where the first read succeeds, the first export must be written (an export whose window holds no platform
// point writes none and says so), its read must succeed (appending it where it holds static platforms alone),
// and the read-back must hold what the writer keeps of the input's own reading: every platform's points in the
// window (the point in force at its start first, and the one it interpolates at its end; with culling, some of
// them, each whole, the first and the last among them), their times, positions and velocities, given or not,
// and every beam's points with their angles and lengths. Over the window it must draw what the input draws
// there, entity for entity in the store's order: the points of gates, lasers, lines of bearing and projectors
// as the writer gathers them, and at every time of the window the colours, states, table rows, category and
// generic data in force in the input, set in the window or before it. The second export, in the same system and window without culling, must be the first (from its first entity on,
// where it was appended, which keeps the host's scenario header): line for line and field for field, with the
// entities' and tables' ids numbered in the order the file first names them, since each store gives its own. A
// file whose platform points come out of time order is left out: the host derives a point's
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
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <unistd.h>
#include <vector>
#include "core/geodesy/EarthConstants.h"
#include "core/text/LineTokenizer.h"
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

double length(double x, double y, double z)
{
  return std::sqrt(x * x + y * y + z * z);
}

/// Whether the read-back's platform point is the input's, as the export writes it: the time to the time
/// formats' 1e-5 s, the position to the centimetre (a micrometre, eight decimals of a degree, and the way the
/// point moves in the time's rounding), and the velocity, given or not, to the six significant digits of the
/// speed in the export system, which adds the earth's turn to an earth-fixed one in ECI. A point with a velocity
/// and without an orientation is written with the velocity's heading and pitch, roll 0, so its velocity reads
/// back as given; the velocity of a point with neither is the one the reader derives from the track.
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
  if (!moving && !DOVeri::isDefined(input.orientation))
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

/// Whether the read-back holds the points: all of them, or, culled, some of them in order with the first and one
/// at the last one's time, which the culler keeps (of points that share the last time, the first it meets).
template <typename Point>
bool holds(const std::vector<Point>& input, const std::vector<Point>& back, bool culled)
{
  if (!culled)
    return input.size() == back.size() && std::equal(input.begin(), input.end(), back.begin(),
      [](const Point& a, const Point& b) { return samePoint(a, b); });
  if (back.empty() != input.empty() ||
      (!back.empty() && (!samePoint(input.front(), back.front()) ||
                          std::fabs(input.back().time - back.back().time) > 1e-5 + std::fabs(input.back().time) * 1e-12)))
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

/// One sample of a series as the export keeps it: its time, its numbers, its angles and its texts; a step
/// sample holds from its time until the next, or until it expires.
struct Sample
{
  double time = 0.0;
  std::vector<double> numbers;
  std::vector<double> angles;
  std::string text;
  double expires = std::numeric_limits<double>::infinity();
};

/// One series of one entity, by its kind and name: the samples of the window for a motion series, every
/// sample for a step series, of which the one in force at each time counts.
struct Series
{
  std::string name;
  bool steps = false;
  std::vector<Sample> samples;
};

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
  return std::fabs(a.time - b.time) <= 1e-5 + std::fabs(a.time) * 1e-12 && a.text == b.text &&
    a.numbers.size() == b.numbers.size() && a.angles.size() == b.angles.size() &&
    std::equal(a.numbers.begin(), a.numbers.end(), b.numbers.begin(), sameNumber) &&
    std::equal(a.angles.begin(), a.angles.end(), b.angles.begin(), sameAngle);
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

/// Whether two step series hold the same value at every time of the window: at its ends and at each time
/// where either changes inside it.
bool sameSteps(const Series& a, const Series& b, double start, double end)
{
  std::vector<double> times{start, end};
  for (const Series* series : {&a, &b})
    for (const Sample& sample : series->samples)
      for (const double time : {sample.time, sample.expires})
        if (time > start && time < end)
          times.push_back(time);
  return std::all_of(times.begin(), times.end(), [&](double time) {
    const Sample* first = inForceAt(a.samples, time);
    const Sample* second = inForceAt(b.samples, time);
    if (first == nullptr || second == nullptr)
      return first == second;
    Sample value = *second;
    value.time = first->time;
    return sameSample(*first, value);
  });
}

/// Whether two series agree over the window: a motion series sample for sample, a step series at every time.
bool sameSeries(const Series& a, const Series& b, double start, double end)
{
  if (a.name != b.name || a.steps != b.steps)
    return false;
  if (a.steps)
    return sameSteps(a, b, start, end);
  return a.samples.size() == b.samples.size() &&
    std::equal(a.samples.begin(), a.samples.end(), b.samples.begin(), sameSample);
}

/// The texts of a table's rows: each row's time and cells.
class RowSamples : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    Sample sample;
    sample.time = row.time;
    for (const auto& [column, cell] : row.cells)
    {
      sample.text += std::to_string(column) + ":";
      double number = 0.0;
      if (cell == nullptr)
        sample.text += "NULL ";
      else if (const auto* text = dynamic_cast<const DataTableCellTyped<std::string>*>(cell))
      {
        std::string value;
        text->getValue(value);
        sample.text += value + " ";
      }
      else if (cell->getValue(number) == 0)
        sample.numbers.push_back(number);
    }
    samples.push_back(sample);
    return true;
  }

  std::vector<Sample> samples;
};

/// What the scenario draws over the window, gathered as the writer gathers it: for every entity that the
/// export writes, in the store's order, each series with what is in force at the window's start, from the
/// first read and from the read of the export alike. Colours and states count where they change, as the
/// writer writes them.
class WindowContent
{
public:
  WindowContent(double start, double end) : start_(start), end_(end)
  {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    for (const uint64_t platform : platforms)
    {
      std::vector<DOVeri::PIPlatformPoint> points;
      PUGetDataPoints::platform(platform, start_, end_, points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
      if (!points.empty())
        addPlatform_(platform);
    }
    std::vector<uint64_t> renderings;
    DOVeri::getCustomRenderingList(&renderings);
    for (const uint64_t rendering : renderings)
      if (DOVeri::getObjectHost(rendering) == 0)
        addCustomRendering_(rendering);
    addTables_(0);
    addGenericData_(0);
  }

  std::vector<Series> series;

private:
  void addPlatform_(uint64_t platform)
  {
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
    std::vector<DOVeri::PIBeamPoint> points;
    PUGetDataPoints::beam(beam, start_, end_, points);
    DOVeri::PIBeamHeader header;
    DOVeri::getHeader(beam, &header);
    if (points.empty() && header.beamType != DOVeri::PI_BEAMTYPE_TARGET)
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
    std::vector<DOVeri::PIGatePoint> points;
    PUGetDataPoints::gate(gate, start_, end_, points);
    DOVeri::PIGateHeader header;
    DOVeri::getHeader(gate, &header);
    if (points.empty() && header.gateType != DOVeri::PI_GATETYPE_TARGET)
      return;
    Series& gatePoints = add_("gate points");
    for (const DOVeri::PIGatePoint& point : points)
      gatePoints.samples.push_back({point.time, {point.minRange, point.maxRange}, {point.azimuth, point.elevation}, ""});
    addSteps_<PIColor_t>("gate colours", gate);
    addSteps_<bool>("gate states", gate);
    addOwned_("gate", gate);
  }

  void addLaser_(uint64_t laser)
  {
    std::vector<DOVeri::PILaserPoint> points;
    PUGetDataPoints::laser(laser, start_, end_, points);
    if (points.empty())
      return;
    Series& laserPoints = add_("laser points");
    for (const DOVeri::PILaserPoint& point : points)
      laserPoints.samples.push_back({point.time, {}, {point.azimuth, point.elevation, point.roll}, ""});
    addSteps_<PIColor_t>("laser colours", laser);
    addSteps_<bool>("laser states", laser);
    addOwned_("laser", laser);
  }

  void addLob_(uint64_t lob)
  {
    std::vector<DOVeri::PILobPoint> points;
    DOVeri::getDataPoints(lob, start_, end_, &points);
    if (points.empty())
      return;
    Series& lobPoints = add_("line of bearing points");
    for (const DOVeri::PILobPoint& point : points)
      lobPoints.samples.push_back({point.time, {point.range}, {point.azimuth, point.elevation}, ""});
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
      std::vector<DOVeri::PIProjectorPoint> points;
      if (rasterFile.empty() || PUGetDataPoints::projector(projector, start_, end_, points) != 0 || points.empty())
        continue;
      Series& fieldsOfView = add_("projector " + rasterFile);
      for (const DOVeri::PIProjectorPoint& point : points)
        fieldsOfView.samples.push_back({point.time, {point.fov}, {}, ""});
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
      byCategory[point.category].samples.push_back({point.time, {}, {}, point.value});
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
      // The writer leaves out a table without a row in force in the window.
      RowSamples rows;
      DOVeri::forEachDataTableRow(table, -1.0, -1.0, &rows);
      std::stable_sort(rows.samples.begin(), rows.samples.end(),
        [](const Sample& a, const Sample& b) { return a.time < b.time; });
      if (rows.samples.empty() || rows.samples.front().time > end_)
        continue;
      addSteps_("table " + name).samples = rows.samples;
    }
  }

  void addGenericData_(uint64_t owner)
  {
    std::vector<DOVeri::PIGenericDataPoint> points;
    DOVeri::getDataPoints(owner, &points);
    std::stable_sort(points.begin(), points.end(), PUGetDataPoints::compareAsTimeGeneric);
    std::map<std::string, Series> byTag;
    for (const DOVeri::PIGenericDataPoint& point : points)
    {
      Sample sample{point.time, {}, {}, point.data};
      if (point.expireTime != -1.0)
        sample.expires = point.time + point.expireTime;
      byTag[point.tag].samples.push_back(sample);
    }
    addByKey_("generic data ", byTag);
  }

  /// The step series of each category or tag that has a sample up to the window's end, in key order.
  void addByKey_(const std::string& kind, std::map<std::string, Series>& byKey)
  {
    for (auto& [key, keyed] : byKey)
      if (keyed.samples.front().time <= end_)
        addSteps_(kind + key).samples = keyed.samples;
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
      series.samples.push_back({std::numeric_limits<double>::lowest(), {}, {}, "0"});
    for (const auto& [time, value] : steps)
      series.samples.push_back({time, {}, {}, std::to_string(value)});
  }

  Series& addSteps_(const std::string& name)
  {
    Series& series = add_(name);
    series.steps = true;
    return series;
  }

  Series& add_(const std::string& name)
  {
    series.push_back({name, false, {}});
    return series.back();
  }

  const double start_;
  const double end_;
};

/// Whether the read-back draws over the window what the input's reading draws there.
bool holdsContent(const WindowContent& input, const WindowContent& back, double start, double end)
{
  return input.series.size() == back.series.size() &&
    std::equal(input.series.begin(), input.series.end(), back.series.begin(),
      [&](const Series& a, const Series& b) { return sameSeries(a, b, start, end); });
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
    if (!holdsContent(*content, WindowContent(window.first, window.second), window.first, window.second))
      __builtin_trap();
    second = exportScenario(output, settings.system, window, 0.0);
  }
  std::remove(output.c_str());
  if (second.result != 0 || (staticAlone ? entityLines(second.lines) != entityLines(first.lines)
                                         : second.lines != first.lines))
    __builtin_trap();
  return 0;
}
