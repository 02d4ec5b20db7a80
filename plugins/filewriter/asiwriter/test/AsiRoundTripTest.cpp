// Every sample scenario, read by the project's file reader into the host's real store, exported by the batch
// writer through the real dispatcher and read back into a fresh store, holds the same entities, points,
// colours, states, category and generic data and table rows, in every export system and time format. Also
// entities whose header texts are empty: a file introduces every entity it holds data of.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/FullFileSystem.h"
#include "testing/LineDiff.h"
#include "testing/PluginDataHost.h"
#include "testing/RecordedNotices.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace
{

const double WHOLE_SPAN_END = std::numeric_limits<double>::max();

/// What the host holds of one entity, in texts that compare between stores whose ids differ.
struct EntityContent
{
  std::vector<std::string> data;     ///< category, generic data, colours, states and tables as texts
  std::vector<double> times;         ///< the times of the points
  std::vector<DOVeri::PIPoint> ecef; ///< platform positions in ECEF
};

/// Counts the rows of a table walk.
class RowCounter : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT&) override
  {
    ++rows;
    return true;
  }
  int rows = 0;
};

/// The text of every string cell of a table's rows, in row order.
class StringCellTexts : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    for (const auto& entry : row.cells)
    {
      std::string text;
      if (entry.second != nullptr && dynamic_cast<const DataTableCellTyped<std::string>*>(entry.second) != nullptr &&
          entry.second->getValue(text) == 0)
        texts.push_back(text);
    }
    return true;
  }
  std::vector<std::string> texts;
};

/// The store's content by entity path ("platform:Scout/beam:Search"), read through the plug-in calls.
class ScenarioContent
{
public:
  ScenarioContent()
  {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    for (const uint64_t id : platforms)
    {
      DOVeri::PIPlatformHeader header;
      DOVeri::getHeader(id, &header);
      const std::string path = "platform:" + header.callsign;
      EntityContent& content = add_(path, DOVeri::PI_OBJECT_PLATFORM, id);
      std::vector<DOVeri::PIPlatformPoint> points;
      PUGetDataPoints::platform(id, 0.0, WHOLE_SPAN_END, points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
      for (const DOVeri::PIPlatformPoint& point : points)
      {
        content.times.push_back(point.time);
        content.ecef.push_back(point.position);
      }
      addBeams_(path, id);
      addLasers_(path, id);
      addChildren_<DOVeri::PILobHeader>(path, id, "lob", DOVeri::PI_OBJECT_LOB, &DOVeri::getLobList,
        [](const DOVeri::PILobHeader& h) { return h.description; });
    }
  }

  std::map<std::string, EntityContent> entities;

private:
  EntityContent& add_(const std::string& path, DOVeri::PIScenarioObjectType_t kind, uint64_t id)
  {
    EntityContent& content = entities[path];
    std::vector<DOVeri::PICategoryDataPoint> categories;
    PUGetDataPoints::categoryData(id, 0.0, WHOLE_SPAN_END, categories);
    for (const DOVeri::PICategoryDataPoint& point : categories)
      content.data.push_back(timed_("category", point.time) + point.category + "=" + point.value);
    std::vector<DOVeri::PIGenericDataPoint> generic;
    PUGetDataPoints::genericData(id, 0.0, WHOLE_SPAN_END, generic);
    for (const DOVeri::PIGenericDataPoint& point : generic)
      content.data.push_back(timed_("generic", point.time) + point.tag + "=" + point.data);
    // A store given the state it already holds at that time (a new beam is on from its start, and the
    // file says so again) keeps both entries; the state in force is the same, so repeats count once.
    std::vector<std::pair<double, PIColor_t>> colors;
    PUGetDataPoints::colors(kind, id, 0.0, WHOLE_SPAN_END, colors);
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    for (const auto& color : colors)
      content.data.push_back(timed_("colour", color.first) + std::to_string(color.second));
    std::vector<std::pair<double, bool>> states;
    PUGetDataPoints::states(kind, id, 0.0, WHOLE_SPAN_END, states);
    states.erase(std::unique(states.begin(), states.end()), states.end());
    for (const auto& state : states)
      content.data.push_back(timed_("state", state.first) + (state.second ? "on" : "off"));
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(id, &tables);
    for (const DataTableId_t table : tables)
    {
      RowCounter counter;
      DOVeri::forEachDataTableRow(table, 0.0, WHOLE_SPAN_END, &counter);
      content.data.push_back("table " + DOVeri::getDataTableName(table) + " rows " + std::to_string(counter.rows));
    }
    return content;
  }

  void addBeams_(const std::string& host, uint64_t platformId)
  {
    std::vector<uint64_t> beams;
    DOVeri::getBeamList(platformId, &beams);
    for (const uint64_t beam : beams)
    {
      DOVeri::PIBeamHeader header;
      DOVeri::getHeader(beam, &header);
      const std::string path = host + "/beam:" + header.description;
      std::vector<DOVeri::PIBeamPoint> points;
      PUGetDataPoints::beam(beam, 0.0, WHOLE_SPAN_END, points);
      EntityContent& content = add_(path, DOVeri::PI_OBJECT_BEAM, beam);
      for (const DOVeri::PIBeamPoint& point : points)
        content.times.push_back(point.time);
      addChildren_<DOVeri::PIGateHeader>(path, beam, "gate", DOVeri::PI_OBJECT_GATE, &DOVeri::getGateList,
        [](const DOVeri::PIGateHeader& h) { return h.description; });
    }
  }

  /// Lasers by name with the times of their orientations. A laser without a name is saved under the name the
  /// reader gives a beam without one, "Laser " and its id, and is found under that name.
  void addLasers_(const std::string& host, uint64_t platformId)
  {
    std::vector<uint64_t> lasers;
    DOVeri::getLaserList(platformId, &lasers);
    for (const uint64_t laser : lasers)
    {
      DOVeri::PILaserHeader header;
      DOVeri::getHeader(laser, &header);
      const std::string name = header.name.empty() ? "Laser " + std::to_string(laser) : header.name;
      EntityContent& content = add_(host + "/laser:" + name, DOVeri::PI_OBJECT_LASER, laser);
      std::vector<DOVeri::PILaserPoint> points;
      DOVeri::getDataPoints(laser, 0.0, WHOLE_SPAN_END, &points);
      for (const DOVeri::PILaserPoint& point : points)
        content.times.push_back(point.time);
    }
  }

  template <typename Header, typename Name>
  void addChildren_(const std::string& host, uint64_t hostId, const std::string& kindName,
    DOVeri::PIScenarioObjectType_t kind, int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*), Name name)
  {
    std::vector<uint64_t> children;
    list(hostId, &children);
    for (const uint64_t child : children)
    {
      Header header;
      DOVeri::getHeader(child, &header);
      add_(host + "/" + kindName + ":" + name(header), kind, child);
    }
  }

  /// The kind and the time to the millisecond, which every time format prints.
  static std::string timed_(const std::string& kind, double time)
  {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << kind << " " << time << " ";
    return text.str();
  }
};

struct Export
{
  DOVeri::PICoordSystem_t system;
  kelCore::TimeFormat timeFormat;
};

/// The platforms the host holds by call sign, each with its points in ECEF.
std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> earthFixedTracks()
{
  std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> tracks;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const uint64_t id : platforms)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    DOVeri::getDataPoints(id, -1.0, WHOLE_SPAN_END, &tracks[header.callsign],
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
  }
  return tracks;
}

/// Exports the platforms of the store into the target.
void writeExport(const std::vector<uint64_t>& platforms, const Export& how, const std::string& target)
{
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(target);
  options.setSelectedPlatforms(platforms);
  options.setCoordinateSystem(how.system);
  options.setTimeFormat(how.timeFormat);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  FileWriterLib::AsiWriter writer;
  EXPECT_EQ(0, writer.write(options));
}

class AsiRoundTripTest : public ::testing::TestWithParam<std::string>
{
protected:
  /// Reads the file into a fresh store and returns what the store holds.
  static ScenarioContent read(const std::string& path)
  {
    kelTest::PluginDataHost host;
    EXPECT_TRUE(kelTest::readAsiScenario(path)) << path;
    return ScenarioContent();
  }

  /// Reads the sample into a fresh store, gives a moving platform a laser without a name, exports every platform
  /// and returns the original's content.
  static ScenarioContent readAndExport(const std::string& sample, const Export& how, const std::string& target)
  {
    kelTest::PluginDataHost host;
    EXPECT_TRUE(kelTest::readAsiScenario(sample)) << sample;
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    addNamelessLaser_(platforms);
    writeExport(platforms, how, target);
    return ScenarioContent();
  }

  /// A laser without a name on the first platform of several points, pointing at its first and last times,
  /// with a colour, a state and a category.
  static void addNamelessLaser_(const std::vector<uint64_t>& platforms)
  {
    uint64_t platform = 0;
    std::vector<DOVeri::PIPlatformPoint> track;
    for (auto next = platforms.begin(); next != platforms.end() && track.size() < 2; ++next)
    {
      platform = *next;
      track.clear();
      DOVeri::getDataPoints(platform, 0.0, WHOLE_SPAN_END, &track);
    }
    ASSERT_GE(track.size(), 2u) << "no moving platform";
    const double first = track.front().time;
    const double last = track.back().time;
    const DOVeri::PILaserHeader nameless("", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), true);
    const uint64_t laser = DOVeri::createLaser(platform, &nameless);
    ASSERT_NE(0u, laser);
    for (const auto& [time, azimuth] : {std::pair{first, 0.25}, {last, -0.5}})
    {
      const DOVeri::PILaserPoint pointing(time, azimuth, 0.125, 0.0);
      ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &pointing));
    }
    DOVeri::setColor(laser, 0xff8000ff, first);
    DOVeri::setStatus(laser, DOVeri::PI_STATUS_VISIBLE, first);
    const DOVeri::PICategoryDataPoint mode(first, "Mode", "Designate");
    ASSERT_EQ(0, DOVeri::addCategoryData(laser, &mode));
  }

  kelTest::ScratchDirectory scratch_;
};

TEST_P(AsiRoundTripTest, TheExportReadsBackAsTheSameScenario)
{
  // Every system of the options page once, every time format at least once.
  const std::vector<Export> exports = {
    {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_ORDINAL},
    {DOVeri::PI_COORDSYS_ECEF, kelCore::TIMEFORMAT_SECONDS},
    {DOVeri::PI_COORDSYS_ECI, kelCore::TIMEFORMAT_MONTHDAY},
    {DOVeri::PI_COORDSYS_NED, kelCore::TIMEFORMAT_MINUTES},
    {DOVeri::PI_COORDSYS_NWU, kelCore::TIMEFORMAT_HOURS},
    {DOVeri::PI_COORDSYS_ENU, kelCore::TIMEFORMAT_DTG},
    {DOVeri::PI_COORDSYS_XEAST, kelCore::TIMEFORMAT_SECONDS},
    {DOVeri::PI_COORDSYS_GTP, kelCore::TIMEFORMAT_ORDINAL},
  };
  for (const Export& how : exports)
  {
    SCOPED_TRACE("system " + std::to_string(how.system) + " time format " + std::to_string(how.timeFormat));
    const std::string target = scratch_.file("export.asi");
    const ScenarioContent original = readAndExport(GetParam(), how, target);
    const ScenarioContent copy = read(target);
    ASSERT_FALSE(original.entities.empty());
    ASSERT_EQ(original.entities.size(), copy.entities.size());
    for (const auto& [path, content] : original.entities)
    {
      SCOPED_TRACE(path);
      const auto found = copy.entities.find(path);
      ASSERT_NE(copy.entities.end(), found);
      const EntityContent& back = found->second;
      EXPECT_EQ(content.data, back.data);
      ASSERT_EQ(content.times.size(), back.times.size());
      for (size_t i = 0; i < content.times.size(); ++i)
        EXPECT_NEAR(content.times[i], back.times[i], 0.001);
      ASSERT_EQ(content.ecef.size(), back.ecef.size());
      for (size_t i = 0; i < content.ecef.size(); ++i)
      {
        const double dx = content.ecef[i].x - back.ecef[i].x;
        const double dy = content.ecef[i].y - back.ecef[i].y;
        const double dz = content.ecef[i].z - back.ecef[i].z;
        EXPECT_LT(std::sqrt(dx * dx + dy * dy + dz * dz), 0.01) << "point " << i;
      }
    }
  }
}

/// Reads the scenario file into a fresh store and exports every platform of it into the target.
void exportScenario(const std::string& source, const Export& how, const std::string& target)
{
  kelTest::PluginDataHost host;
  EXPECT_TRUE(kelTest::readAsiScenario(source)) << source;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  writeExport(platforms, how, target);
}

/// Reads the scenario file into a fresh store, exports every platform of it into the target and returns its
/// time-tagged data lines (keywords with "Data") without their id field: ids are the store's own and differ
/// between stores.
std::vector<std::string> exportedData(const std::string& source, const Export& how, const std::string& target)
{
  exportScenario(source, how, target);
  std::vector<std::string> lines;
  std::ifstream in(target);
  for (std::string line; std::getline(in, line);)
  {
    const size_t keywordEnd = line.find(' ');
    if (line.substr(0, keywordEnd).find("Data") == std::string::npos)
      continue;
    const size_t idEnd = line.find(' ', keywordEnd + 1);
    lines.push_back(line.substr(0, keywordEnd) + line.substr(idEnd));
  }
  return lines;
}

// The store holds positions as earth-fixed doubles and orientations and velocities as single-precision
// earth-fixed values. An export writes no digit below what the store holds, so that round values read come
// back round and an export read back exports the same numbers, in every system.
TEST_P(AsiRoundTripTest, AnExportReadBackExportsTheSameNumbers)
{
  for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF,
         DOVeri::PI_COORDSYS_ECI, DOVeri::PI_COORDSYS_NED, DOVeri::PI_COORDSYS_NWU, DOVeri::PI_COORDSYS_ENU,
         DOVeri::PI_COORDSYS_XEAST, DOVeri::PI_COORDSYS_GTP})
  {
    SCOPED_TRACE("system " + std::to_string(system));
    const Export how{system, kelCore::TIMEFORMAT_SECONDS};
    const std::vector<std::string> first = exportedData(GetParam(), how, scratch_.file("first.asi"));
    const std::vector<std::string> second = exportedData(scratch_.file("first.asi"), how, scratch_.file("second.asi"));
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ(first[i], second[i]);
  }
}

// The first export numbers the entities in the order the sample's read made them, the read of an export in the
// order the export lists them: the first two exports differ in their ids only, and from then on an export read
// back and exported over itself is the same file. No state, colour or other line is added or lost.
TEST_P(AsiRoundTripTest, AnExportReadBackExportsTheSameFile)
{
  const Export how{DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_ORDINAL};
  const auto keywords = [](const std::string& path) {
    std::vector<std::string> found;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
      found.push_back(line.substr(0, line.find(' ')));
    return found;
  };
  const std::string first = scratch_.file("first.asi");
  const std::string second = scratch_.file("second.asi");
  exportScenario(GetParam(), how, first);
  exportScenario(first, how, second);
  EXPECT_EQ("", kelTest::lineDiff(keywords(first), keywords(second)));
  const std::string once = kelTest::readFile(second);
  exportScenario(second, how, second);
  EXPECT_EQ("", kelTest::lineDiff(kelTest::splitLines(once), kelTest::splitLines(kelTest::readFile(second))));
}

// Each of a beam's data lines sets its colour. A file that gives a point after a later one sets the colour in
// force again at its time, and one that gives two points at one time sets two colours there, of which the last is
// in force; the export writes the colour where it changes, so that the export read back exports the same
// colours. The radar beside a moving boat gives its beam green at 0, 120 and then 60, red at 180, green at 240
// and 300, and then red at 240, where the host then holds green and red, red in force.
TEST(AsiRepeatedColourTest, AColourSetAgainAsItWasIsExportedOnce)
{
  kelTest::ScratchDirectory scratch;
  const std::string source = scratch.write("repeated.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.1 5.9 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Radar\"\nPlatformIcon 1 radar.png\nPlatformData 1 -1 43.105 5.93 120 0 0 0\n"
    "PlatformID 2\nPlatformName 2 \"Boat\"\nPlatformIcon 2 ship.png\nPlatformData 2 0 43.0 5.9 0 90 0 0\n"
    "PlatformData 2 180 43.0 5.91 0 90 0 0\n"
    "BeamID 1 10\nBeamDesc 10 \"Search\"\nBeamType 10 ABSOLUTE\nHorzBW 10 2.5\nVertBW 10 8\n"
    "BeamData 10 0 green 0 2 40000\nBeamData 10 120 green 24 2 40000\nBeamData 10 60 green 12 2 40000\n"
    "BeamData 10 180 red 36 2 40000\nBeamData 10 240 green 48 2 40000\nBeamData 10 300 green 60 2 40000\n"
    "BeamData 10 240 red 48 2 40000\n");
  const auto colours = [](const std::string& path) {
    std::vector<std::string> found;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
      if (line.rfind("BeamColorCmd ", 0) == 0)
        found.push_back(line.substr(line.find(' ', 13)));
    return found;
  };
  const Export how{DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS};
  const std::string first = scratch.file("first.asi");
  const std::string second = scratch.file("second.asi");
  exportScenario(source, how, first);
  exportScenario(first, how, second);
  EXPECT_EQ(2u, colours(first).size()) << kelTest::readFile(first);
  EXPECT_EQ("", kelTest::lineDiff(colours(first), colours(second)));
}

// The radar site of the coastal sample, read as "43.1050 5.9300 120 0 0 0", is exported as it was read, at the
// rest the store holds it at, without the noise of its single-precision orientation: no angle of 360 or -0.
TEST(AsiStoreDigitsTest, TheCoastalRadarSiteIsExportedAsItWasRead)
{
  kelTest::ScratchDirectory scratch;
  const std::vector<std::string> lines = exportedData(
    std::string(SAMPLES_DIR) + "/coastal-watch.asi", {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS},
    scratch.file("coastal.asi"));
  const auto site = std::find_if(lines.begin(), lines.end(),
    [](const std::string& line) { return line.find(" 43.105 5.93 ") != std::string::npos; });
  ASSERT_NE(lines.end(), site);
  EXPECT_EQ("PlatformData \"-1\" 43.105 5.93 120. 0. 0. 0. 0. 0. 0. ", *site);
}

// The reader draws a new beam or gate from its first point on, and the store keeps that state beside the file's
// own state at that time. A file that switches a beam and its gate off at their first point has them exported
// off there, in one line each: the state in force at a time is the last one given for it. A file that gives a
// beam and its gate a point before the first it gave them has them drawn from that first one on, off before:
// the export, whose points are in time order, switches them off at their earliest point, and leaves out a switch
// off after it, which changes nothing and which the host reading it back keeps none of. A file whose first
// line of a beam gives a point that is refused has the beam on from that line's time, and the export states it
// on again at its first point, which the reader would draw it from anyway. The export read back exports the
// same states.
TEST(AsiStateTest, ABeamAndAGateAreExportedWithTheStateInForceAtTheirFirstPoint)
{
  struct Case
  {
    const char* name;
    const char* lines;  ///< the radar's points, its beam's and its gate's, and their states
    std::vector<std::string> exported;  ///< the export's states: keyword, time and state
  };
  const std::vector<std::string> offAtTheFirstPoint = {"BeamOnOffCmd \"0\" 0", "BeamOnOffCmd \"60\" 1",
    "GateOnOffCmd \"0\" 0", "GateOnOffCmd \"60\" 1"};
  const Case cases[] = {
    {"switched off at the first point",
      "PlatformData 5 0 43.105 5.93 120 0 0 0\nBeamData 10 0 green 0 2 40000\n"
      "GateData 20 0 yellow 0 2 2.5 8 15000 25000\nBeamOnOffCmd 10 0 0\nGateOnOffCmd 20 0 0\n"
      "PlatformData 5 60 43.105 5.93 120 0 0 0\nBeamData 10 60 green 12 2 40000\n"
      "GateData 20 60 yellow 12 2 2.5 8 15000 25000\nBeamOnOffCmd 10 60 1\nGateOnOffCmd 20 60 1\n",
      offAtTheFirstPoint},
    {"given an earlier point after the first",
      "PlatformData 5 0 43.105 5.93 120 0 0 0\nPlatformData 5 60 43.105 5.93 120 0 0 0\n"
      "BeamData 10 60 green 12 2 40000\nGateData 20 60 yellow 12 2 2.5 8 15000 25000\n"
      "BeamData 10 0 green 0 2 40000\nGateData 20 0 yellow 0 2 2.5 8 15000 25000\n",
      offAtTheFirstPoint},
    {"given an earlier point after the first, and switched off between them",
      "PlatformData 5 0 43.105 5.93 120 0 0 0\nPlatformData 5 60 43.105 5.93 120 0 0 0\n"
      "BeamData 10 60 green 12 2 40000\nGateData 20 60 yellow 12 2 2.5 8 15000 25000\n"
      "BeamData 10 0 green 0 2 40000\nGateData 20 0 yellow 0 2 2.5 8 15000 25000\n"
      "BeamOnOffCmd 10 30 0\nGateOnOffCmd 20 30 0\n",
      offAtTheFirstPoint},
    {"whose first line gives a point that is refused",
      "PlatformData 5 0 43.105 5.93 120 0 0 0\nPlatformData 5 60 43.105 5.93 120 0 0 0\n"
      "BeamData 10 0 green 40000\nBeamData 10 60 green 12 2 40000\nGateData 20 60 yellow 12 2 2.5 8 15000 25000\n",
      {"BeamOnOffCmd \"0\" 1", "BeamOnOffCmd \"60\" 1", "GateOnOffCmd \"60\" 1"}},
  };
  // Keyword, time and state, without the id.
  const auto states = [](const std::string& path) {
    std::vector<std::string> found;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
    {
      std::istringstream fields(line);
      std::string keyword, id, time, on;
      if (fields >> keyword >> id >> time >> on && keyword.find("OnOffCmd") != std::string::npos)
        found.push_back(keyword + " " + time + " " + on);
    }
    return found;
  };
  const Export how{DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS};
  for (const Case& row : cases)
  {
    SCOPED_TRACE(row.name);
    kelTest::ScratchDirectory scratch;
    const std::string source = scratch.write("states.asi",
      std::string("Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.1 5.9 0\nDegreeAngles 1\n"
                  "PlatformID 5\nPlatformName 5 Radar\nPlatformIcon 5 radar.png\n"
                  "BeamID 5 10\nBeamType 10 ABSOLUTE\nHorzBW 10 2.5\nVertBW 10 8\nGateID 10 20\nGateType 20 RANGE\n") +
        row.lines);
    const std::string first = scratch.file("first.asi");
    const std::string second = scratch.file("second.asi");
    exportScenario(source, how, first);
    EXPECT_EQ("", kelTest::lineDiff(row.exported, states(first)));
    exportScenario(first, how, second);
    EXPECT_EQ("", kelTest::lineDiff(states(first), states(second)));
  }
}

// A laser's header line needs a name to be read: a laser without one is saved under "Laser " and its id, and
// reads back under that name with all its data. A projector's header takes an empty name and raster file, so a
// projector without them is introduced with empty fields. Written through the ASI format as the batch writer and
// live logging write.
TEST(AsiEmptyHeaderTextTest, ALaserWithoutANameReadsBackUnderItsIdAndAProjectorWithoutOneAsItWas)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("nameless.asi");
  uint64_t laser = 0;
  {
    kelTest::PluginDataHost host;
    kelTest::NoticeRecorder notices{host.context};
    DOVeri::initializeScenario("nameless.asi");
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    const DOVeri::PIPlatformHeader ship("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&ship, &first);
    const DOVeri::PIPlatformPoint last(20.0, DOVeri::PIPoint(0.5001, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
    const DOVeri::PILaserHeader nameless("", lla, false);
    laser = DOVeri::createLaser(platform, &nameless);
    ASSERT_NE(0u, laser);
    const DOVeri::PIProjectorHeader unnamed("", 0);
    const uint64_t projector = DOVeri::createProjector(platform, &unnamed);
    ASSERT_NE(0u, projector);

    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
    FileWriterLib::AsiFormat format(options, FileWriterLib::AsiOutputFile::Writing::SAVE);
    ASSERT_EQ(0, format.openFile(target, 10.0));
    format.writeScenarioHeader(24);
    format.writePlatformHeader(platform, lla);
    format.writePlatformPoint(platform, first);
    format.writePlatformPoint(platform, last);
    format.writeLaserHeader(platform, laser);
    format.writeLaserData(laser, DOVeri::PILaserPoint(12.0, 0.5, 0.1, 0.0));
    format.writeLaserMaxRange(laser, 12.0, 5000.0);
    format.writeColor(DOVeri::PI_OBJECT_LASER, laser, 13.0, 0xff0000ff);
    format.writeState(DOVeri::PI_OBJECT_LASER, laser, 13.0, true);
    format.writeCategoryData(laser, DOVeri::PICategoryDataPoint(14.0, "Mode", "Track"));
    format.writeProjectorInitialization(platform, projector, "", "", true);
    format.writeProjectorData(projector, 15.0, 30.0);
    format.writeProjectorOnOff(projector, 15.0, true);
    ASSERT_EQ(0, format.closeFile(20.0));
    EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take());
  }
  const std::string name = "Laser " + std::to_string(laser);

  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take()) << "the reader took every line";
  std::vector<uint64_t> lasers;
  DOVeri::getLaserList(&lasers);
  ASSERT_EQ(1u, lasers.size());
  DOVeri::PILaserHeader laserHeader;
  ASSERT_EQ(0, DOVeri::getHeader(lasers[0], &laserHeader));
  EXPECT_EQ(name, laserHeader.name);
  std::vector<DOVeri::PILaserPoint> pointing;
  DOVeri::getDataPoints(lasers[0], 0.0, WHOLE_SPAN_END, &pointing);
  ASSERT_EQ(1u, pointing.size());
  EXPECT_DOUBLE_EQ(12.0, pointing[0].time);
  EXPECT_NEAR(0.5, pointing[0].azimuth, 1e-9);
  std::vector<std::pair<double, double>> ranges;
  PUGetDataPoints::laserMaxRange(lasers[0], 0.0, WHOLE_SPAN_END, ranges);
  ASSERT_FALSE(ranges.empty());
  EXPECT_DOUBLE_EQ(5000.0, ranges.back().second);
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(lasers[0], &categories);
  ASSERT_EQ(1u, categories.size());
  EXPECT_EQ("Track", categories[0].value);
  std::vector<uint64_t> projectors;
  DOVeri::getProjectorList(&projectors);
  ASSERT_EQ(1u, projectors.size());
  DOVeri::PIProjectorHeader header("not read", 0);
  ASSERT_EQ(0, DOVeri::getHeader(projectors[0], &header));
  EXPECT_EQ("", header.name);
  std::vector<DOVeri::PIProjectorPoint> fov;
  DOVeri::getDataPoints(projectors[0], 0.0, WHOLE_SPAN_END, &fov);
  ASSERT_EQ(1u, fov.size());
  EXPECT_DOUBLE_EQ(15.0, fov[0].time);
  EXPECT_NEAR(30.0, fov[0].fov * kelCore::RAD2DEG, 1e-9);
}

// A platform's orientation offset, held in radians, is written in degrees and read back as it was; each angle
// differs, so that no component stands for another.
TEST(AsiOrientationOffsetTest, APlatformsOrientationOffsetReadsBackAsItWas)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("offset.asi");
  const DOVeri::PIPoint offset(0.5, -0.25, 1.0);
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("offset.asi");
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    const DOVeri::PIPlatformHeader mast("mast", 0, "mast.ive");
    const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&mast, &point);
    DOVeri::setPlatformOrientationOffset(platform, offset);
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
    FileWriterLib::AsiFormat format(options, FileWriterLib::AsiOutputFile::Writing::SAVE);
    ASSERT_EQ(0, format.openFile(target, 10.0));
    format.writeScenarioHeader(24);
    format.writePlatformHeader(platform, lla);
    format.writePlatformPoint(platform, point);
    ASSERT_EQ(0, format.closeFile(10.0));
  }

  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take()) << "the reader took every line";
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  ASSERT_EQ(1u, platforms.size());
  const DOVeri::PIPoint back = DOVeri::getPlatformOrientationOffset(platforms[0]);
  // The line writer takes single-precision degrees.
  EXPECT_NEAR(offset.x, back.x, 1e-6);
  EXPECT_NEAR(offset.y, back.y, 1e-6);
  EXPECT_NEAR(offset.z, back.z, 1e-6);
}

// A table without a name is written with an empty name field, so that its rows are read back into it; a track
// given as positions alone is stored with the velocities the host works out from them, and written, in every export
// system, as positions without velocity: without Generate Orientation, without orientation in the store, with the
// angles the host shows for them, which the read-back keeps; with it, as in a fresh home, without the angles the host
// worked out, which the read-back, with it too, works out again. The read-back works out the same velocities again.
TEST(AsiUnnamedContentTest, ANamelessTableReadsBackAsItWasAndATrackOfPositionsAloneWithTheVelocitiesWorkedOutAgain)
{
  kelTest::ScratchDirectory scratch;
  // Whether orientations are generated, and the export's system.
  const std::vector<std::pair<bool, DOVeri::PICoordSystem_t>> rows = {{false, DOVeri::PI_COORDSYS_LLA},
    {false, DOVeri::PI_COORDSYS_ECEF}, {false, DOVeri::PI_COORDSYS_NED}, {true, DOVeri::PI_COORDSYS_LLA},
    {true, DOVeri::PI_COORDSYS_ECEF}, {true, DOVeri::PI_COORDSYS_NED}};
  for (const auto& [generate, system] : rows)
  {
    SCOPED_TRACE("system " + std::to_string(system) + (generate ? ", orientation generated" : ""));
    kelTest::DataSettings settings(generate);
    const std::string target = scratch.file("unnamed.asi");
    ScenarioContent original;
    std::vector<DOVeri::PIPlatformPoint> stored;
    {
      kelTest::PluginDataHost host;
      host.api.setSettings(&settings);
      DOVeri::initializeScenario("unnamed.asi");
      const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
      const DOVeri::PIPlatformHeader buoy("buoy", 0, "buoy.ive");
      const DOVeri::PIPlatformPoint first(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
      const uint64_t platform = DOVeri::createPlatform(&buoy, &first);
      const DOVeri::PIPlatformPoint drifted(20.0, DOVeri::PIPoint(0.5002, -1.3001, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
      ASSERT_EQ(0, DOVeri::addDataPoint(platform, &drifted));
      const std::vector<std::string> names{"Depth", "Sea state"};
      const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_STRING};
      DataTableId_t table = -1;
      ASSERT_EQ(1, DOVeri::addDataTable(platform, "", &names, &types, &table));
      // Texts that a cell carries in quotes without escapes: blanks, a leading blank, a tab and a lone carriage
      // return; and one whose quotes, back slash and line feed it carries escaped.
      for (const auto& [time, depth, state] : {std::tuple{11.0, 40.5, "calm  sea"},
             {12.0, 41.25, " rough\rsea\tand swell"}, {13.0, 42.75, "\"heavy\\\" swell\\C:\nnext"}})
      {
        DataTableRowT row;
        row.time = time;
        row.addCell(0, new DataTableCellTyped<double>(depth));
        row.addCell(1, new DataTableCellTyped<std::string>(state));
        ASSERT_EQ(1, DOVeri::addDataTableRow(table, &row));
      }
      FileWriterLib::FileWriterPreferences options;
      options.setFileName(target);
      options.setSelectedPlatforms({platform});
      options.setCoordinateSystem(system);
      options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
      options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
      FileWriterLib::AsiWriter writer;
      ASSERT_EQ(0, writer.write(options));
      original = ScenarioContent();
      DOVeri::getDataPoints(platform, 0.0, WHOLE_SPAN_END, &stored, DOVeri::PICoordReferenceFrame(system));
    }
    // Each data line holds keyword, id, time, three coordinates and, where the host did not work them out, three
    // angles.
    std::ifstream in(target);
    int dataLines = 0;
    for (std::string line; std::getline(in, line);)
    {
      if (line.rfind("PlatformData ", 0) != 0)
        continue;
      ++dataLines;
      std::istringstream fields(line);
      EXPECT_EQ(generate ? 6 : 9,
        std::distance(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()))
        << line;
    }
    EXPECT_EQ(2, dataLines);

    kelTest::PluginDataHost host;
    host.api.setSettings(&settings);
    kelTest::NoticeRecorder notices{host.context};
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take()) << "the reader took every line";
    const ScenarioContent copy;
    ASSERT_EQ(1u, copy.entities.count("platform:buoy"));
    const EntityContent& back = copy.entities.at("platform:buoy");
    EXPECT_EQ(std::vector<std::string>{"table  rows 3"}, back.data);
    EXPECT_EQ(original.entities.at("platform:buoy").data, back.data);
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    ASSERT_EQ(1u, platforms.size());
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(platforms[0], &tables);
    ASSERT_EQ(1u, tables.size());
    StringCellTexts cells;
    DOVeri::forEachDataTableRow(tables[0], 0.0, WHOLE_SPAN_END, &cells);
    EXPECT_EQ((std::vector<std::string>{"calm  sea", " rough\rsea\tand swell", "\"heavy\\\" swell\\C:\nnext"}),
      cells.texts);
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(platforms[0], 0.0, WHOLE_SPAN_END, &points, DOVeri::PICoordReferenceFrame(system));
    ASSERT_EQ(2u, points.size());
    ASSERT_EQ(2u, stored.size());
    for (size_t k = 0; k < points.size(); ++k)
    {
      const DOVeri::PIPoint& velocity = points[k].velocity;
      const DOVeri::PIPoint& given = stored[k].velocity;
      EXPECT_TRUE(DOVeri::isDefined(points[k].orientation)) << "time " << points[k].time;
      EXPECT_EQ(generate, DOVeri::isDefined(stored[k].orientation)) << "time " << points[k].time;
      if (generate)
      {
        EXPECT_NEAR(0.0, kelCore::angleDifference(stored[k].orientation.x, points[k].orientation.x), 1e-6);
        EXPECT_NEAR(0.0, kelCore::angleDifference(stored[k].orientation.y, points[k].orientation.y), 1e-6);
      }
      ASSERT_TRUE(DOVeri::isDefined(given)) << "time " << points[k].time;
      ASSERT_TRUE(DOVeri::isDefined(velocity)) << "time " << points[k].time;
      // Worked out from positions written to a millimetre, over ten seconds.
      EXPECT_NEAR(given.x, velocity.x, 1e-3) << "time " << points[k].time;
      EXPECT_NEAR(given.y, velocity.y, 1e-3) << "time " << points[k].time;
      EXPECT_NEAR(given.z, velocity.z, 1e-3) << "time " << points[k].time;
    }
  }
}

// Table names, column names, category names and values, generic data and cell texts read back as the store held
// them, with their own double and single quotes and, in cells, back slashes at the end.
TEST(AsiQuotedTextTest, TextsWithQuotesReadBackAsTheStoreHeldThem)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("quotes.asi");
  const std::vector<std::string> tableNames{"Oil\"", "Oil \"crude\" grade", "Oil's \"crude\" grade", "Oil's",
    "Oil's\"", "Oil's \\\"crude\\\""};
  const std::vector<std::string> columnNames{"Depth \"m\"", "State"};
  const std::vector<std::string> cellTexts{"say \"hi\"", "C:\\dir\\\\", "it's \"x\"\\"};
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("quotes.asi");
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    const DOVeri::PIPlatformHeader buoy("buoy", 0, "buoy.ive");
    const DOVeri::PIPlatformPoint first(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PIPoint(0.0, 0.0, 0.0),
      DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&buoy, &first);
    const DOVeri::PIPlatformPoint drifted(20.0, DOVeri::PIPoint(0.5002, -1.3001, 0.0), DOVeri::PIPoint(0.0, 0.0, 0.0),
      DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &drifted));
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_STRING};
    for (const std::string& name : tableNames)
    {
      DataTableId_t table = -1;
      ASSERT_EQ(1, DOVeri::addDataTable(platform, name, &columnNames, &types, &table)) << name;
      for (size_t row = 0; row < cellTexts.size(); ++row)
      {
        DataTableRowT cells;
        cells.time = 11.0 + static_cast<double>(row);
        cells.addCell(0, new DataTableCellTyped<double>(40.5));
        cells.addCell(1, new DataTableCellTyped<std::string>(cellTexts[row]));
        ASSERT_EQ(1, DOVeri::addDataTableRow(table, &cells));
      }
    }
    const DOVeri::PICategoryDataPoint mode(10.0, "Mode \"A\"", "it's \"on\" now");
    ASSERT_EQ(0, DOVeri::addCategoryData(platform, &mode));
    const DOVeri::PIGenericDataPoint note(10.0, -1.0, "Note\"", "a \"quoted\" value");
    ASSERT_EQ(0, DOVeri::createGenericData(platform, &note));
    writeExport({platform}, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }

  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take()) << "the reader took every line";
  const ScenarioContent back;
  ASSERT_EQ(1u, back.entities.count("platform:buoy"));
  EXPECT_EQ((std::vector<std::string>{"category 10.000 Mode \"A\"=it's \"on\" now",
              "generic 10.000 Note\"=a \"quoted\" value", "table Oil\" rows 3", "table Oil \"crude\" grade rows 3",
              "table Oil's \"crude\" grade rows 3", "table Oil's rows 3", "table Oil's\" rows 3",
              "table Oil's \\\"crude\\\" rows 3"}),
    back.entities.at("platform:buoy").data);
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  ASSERT_EQ(1u, platforms.size());
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(platforms[0], &tables);
  ASSERT_EQ(tableNames.size(), tables.size());
  for (const DataTableId_t table : tables)
  {
    SCOPED_TRACE("table " + DOVeri::getDataTableName(table));
    std::vector<DataColumnId_t> columns;
    ASSERT_EQ(0, DOVeri::getDataTableColumns(table, &columns));
    std::vector<std::string> names;
    for (const DataColumnId_t column : columns)
    {
      std::string name;
      DOVeri::getDataTableColumnName(table, column, &name);
      names.push_back(name);
    }
    EXPECT_EQ(columnNames, names);
    StringCellTexts cells;
    DOVeri::forEachDataTableRow(table, 0.0, WHOLE_SPAN_END, &cells);
    EXPECT_EQ(cellTexts, cells.texts);
  }
}

// A gate's width and height that equal its beam's are written as -1, "follows the beam", each on its own: the
// beam's horizontal width is compared with the gate's width and its vertical width with the gate's height.
// The beam's two widths differ, and a gate point takes them crossed, so that neither can stand for the other.
TEST(AsiGateSizeTest, TheWriterWritesAGateSizeThatEqualsItsBeamsAsFollowingTheBeam)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("gates.asi");
  const double horizontal = 0.2, vertical = 0.3;
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("gates.asi");
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    const DOVeri::PIPlatformHeader ship("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&ship, &first);
    const DOVeri::PIPlatformPoint last(20.0, DOVeri::PIPoint(0.5001, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &last));
    const DOVeri::PIBeamHeader search("search", 0, 0.0, 0.0, horizontal, vertical, 0, DOVeri::PI_BEAMTYPE_ABSOLUTE);
    const DOVeri::PIBeamPoint pointing(10.0, 0.1, 0.05, 20000.0);
    const uint64_t beam = DOVeri::createBeam(platform, &search, &pointing);
    ASSERT_NE(0u, beam);
    const DOVeri::PIGateHeader window("window", 0, DOVeri::PI_GATETYPE_RANGE);
    const DOVeri::PIGatePoint both(11.0, 0.1, 0.05, horizontal, vertical, 100.0, 200.0, 150.0);
    const uint64_t gate = DOVeri::createGate(beam, &window, &both);
    ASSERT_NE(0u, gate);
    for (const DOVeri::PIGatePoint& point : {DOVeri::PIGatePoint(12.0, 0.1, 0.05, vertical, horizontal, 100.0, 200.0,
           150.0), DOVeri::PIGatePoint(13.0, 0.1, 0.05, horizontal, 0.5, 100.0, 200.0, 150.0),
           DOVeri::PIGatePoint(14.0, 0.1, 0.05, 0.4, vertical, 100.0, 200.0, 150.0)})
      ASSERT_EQ(0, DOVeri::addDataPoint(gate, &point));

    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setSelectedPlatforms({platform});
    options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
    options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
    FileWriterLib::AsiWriter writer;
    ASSERT_EQ(0, writer.write(options));
  }
  // Keyword, id, time, azimuth, elevation, width, height and the three ranges.
  std::vector<std::pair<std::string, std::string>> sizes;
  std::ifstream in(target);
  for (std::string line; std::getline(in, line);)
  {
    if (line.rfind("GateDataRAE ", 0) != 0)
      continue;
    std::istringstream fields(line);
    const std::vector<std::string> field{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    ASSERT_EQ(10u, field.size()) << line;
    sizes.emplace_back(field[5], field[6]);
  }
  ASSERT_EQ(4u, sizes.size());
  const auto degrees = [](const std::string& text) { return std::stod(text) * kelCore::DEG2RAD; };
  EXPECT_EQ(std::make_pair(std::string("-1"), std::string("-1")), sizes[0]) << "both follow the beam";
  EXPECT_NEAR(vertical, degrees(sizes[1].first), 1e-8) << "the beam's widths crossed are the gate's own";
  EXPECT_NEAR(horizontal, degrees(sizes[1].second), 1e-8);
  EXPECT_EQ("-1", sizes[2].first);
  EXPECT_NEAR(0.5, degrees(sizes[2].second), 1e-8);
  EXPECT_NEAR(0.4, degrees(sizes[3].first), 1e-8);
  EXPECT_EQ("-1", sizes[3].second);
}

// Coordinates read from an LLA file and exported in LLA keep their digits: latitudes and longitudes are written
// with the digits they were read with, the line writer's eight decimals holding every digit of the input. The
// store keeps earth-fixed positions, and the altitude taken back to geodetic agrees with the one read to the
// converter's accuracy, a few 1e-8 m: it is written to the micrometre, so that a round altitude stays round.
TEST(AsiCoordinateDigitsTest, GeodeticPositionsAreWrittenWithTheDigitsTheyWereReadWith)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    std::string latitude, longitude;
    double altitude;
    std::string written;  ///< the altitude and the orientation as written, before the velocity
  } positions[] = {
    {"43.12345678", "4.87654321", 9123.45678912, "9123.456789 12.5 1.25 0.5"},
    {"-43.22345671", "-179.97654329", 12.5, "12.5 12.5 1.25 0.5"},
    {"89.99999999", "0.00000001", -412.00000003, "-412. 12.5 1.25 0.5"},
  };
  std::ostringstream input;
  input.precision(17);
  input << "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
           "PlatformID 1\nPlatformName 1 \"Probe\"\nPlatformIcon 1 aircraft.png\n";
  for (size_t i = 0; i < std::size(positions); ++i)
    input << "PlatformData 1 " << 30 * i << " " << positions[i].latitude << " " << positions[i].longitude << " "
          << positions[i].altitude << " 12.5 1.25 0.5\n";
  const std::string source = scratch.write("digits.asi", input.str());
  const std::string target = scratch.file("digits-1.asi");
  {
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(source));
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setSelectedPlatforms(platforms);
    options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
    FileWriterLib::AsiWriter writer;
    ASSERT_EQ(0, writer.write(options));
  }
  std::ifstream in(target);
  size_t row = 0;
  for (std::string line; std::getline(in, line);)
  {
    if (line.rfind("PlatformData ", 0) != 0)
      continue;
    ASSERT_LT(row, std::size(positions)) << line;
    std::istringstream fields(line);
    std::string keyword, id, time, latitude, longitude, rest;
    fields >> keyword >> id >> time >> latitude >> longitude >> std::ws;
    std::getline(fields, rest);
    EXPECT_EQ(positions[row].latitude, latitude) << line;
    EXPECT_EQ(positions[row].longitude, longitude) << line;
    EXPECT_EQ(positions[row].written + " ", rest.substr(0, positions[row].written.size() + 1)) << line;
    ++row;
  }
  EXPECT_EQ(std::size(positions), row);
}

// The window the export page and the option map give by default starts at the scenario's first timed record,
// after its static records (dated -1). A static record holds from before all others, so the export keeps it: a
// projector whose field of view is static and not interpolated, alone or before a later one, reads back with
// its static field of view. The track starts at 10, so that a start at the first timed record lies past -1; a
// field of view at exactly 10 is the one in force at the start, and the static one before it is not.
TEST(AsiDefaultWindowTest, AnExportWithTheDefaultWindowKeepsAStaticFieldOfView)
{
  using FieldsOfView = std::vector<std::pair<double, double>>;  ///< time and degrees
  const struct
  {
    const char* name;
    FieldsOfView given;
    FieldsOfView written;
  } projectors[] = {
    {"static alone", {{-1.0, 30.0}}, {{-1.0, 30.0}}},
    {"static before a later one", {{-1.0, 30.0}, {20.0, 45.0}}, {{-1.0, 30.0}, {20.0, 45.0}}},
    {"static before one at the start", {{-1.0, 30.0}, {10.0, 45.0}}, {{10.0, 45.0}}},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& projector : projectors)
  {
    SCOPED_TRACE(projector.name);
    const std::string target = scratch.file("window.asi");
    {
      kelTest::PluginDataHost host;
      host.context.setZaDezuri(std::make_shared<kelTest::MainProgramIdentity>());
      DOVeri::initializeScenario("window.asi");
      const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
      const DOVeri::PIPlatformHeader mast("mast", 0, "mast.ive");
      const DOVeri::PIPlatformPoint first(10.0, DOVeri::PIPoint(0.5, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
      const uint64_t platform = DOVeri::createPlatform(&mast, &first);
      const DOVeri::PIPlatformPoint last(30.0, DOVeri::PIPoint(0.5001, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
      ASSERT_EQ(0, DOVeri::addDataPoint(platform, &last));
      const DOVeri::PIProjectorHeader header("lamp");
      const uint64_t lamp = DOVeri::createProjector(platform, &header);
      ASSERT_NE(0u, lamp);
      ASSERT_EQ(1, DOVeri::setProjectorRasterFileName(lamp, "lamp.png"));
      DOVeri::setProjectorInterpolateFov(lamp, false);
      for (const auto& [time, degrees] : projector.given)
        ASSERT_EQ(1, DOVeri::addProjectorFOV(lamp, time, degrees));
      ASSERT_EQ(10.0, DOVeri::getEarliestTime(0)) << "the scenario starts at its first timed record";
      FileWriterLib::FileWriterPreferences options;
      options.fromStringMap({});
      options.setFileName(target);
      options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
      FileWriterLib::AsiWriter writer;
      ASSERT_EQ(0, writer.write(options));
    }
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    std::vector<uint64_t> lamps;
    DOVeri::getProjectorList(&lamps);
    ASSERT_EQ(1u, lamps.size()) << kelTest::readFile(target);
    EXPECT_FALSE(DOVeri::getProjectorInterpolateFov(lamps[0]));
    std::vector<DOVeri::PIProjectorPoint> back;
    DOVeri::getDataPoints(lamps[0], std::numeric_limits<double>::lowest(), WHOLE_SPAN_END, &back);
    ASSERT_EQ(projector.written.size(), back.size()) << kelTest::readFile(target);
    for (size_t i = 0; i < back.size(); ++i)
    {
      EXPECT_EQ(projector.written[i].first, back[i].time);
      EXPECT_NEAR(projector.written[i].second, back[i].fov * kelCore::RAD2DEG, 1e-9);
    }
  }
}

// A table's row is drawn from its time until the next row, so an export over a window writes the freighter's
// engine table (rows every 60 s, rpm and temperature) with the row in force at the window's start, dated at the
// start, unless a row lies at the start: read back, the table gives at each time of the window the row the
// scene's table gives there, and holds nothing before the window.
TEST(AsiTableWindowTest, AWindowsTableBeginsWithTheRowInForceAtItsStart)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    double start, end;
    std::vector<std::string> rows;  ///< the table's row lines: time, rpm and temperature
  } windows[] = {
    {425.0, 430.0, {"425 920 73.5"}},
    {420.0, 430.0, {"420 920 73.5"}},
    {415.0, 430.0, {"415 910 73 ", "420 920 73.5"}},
  };
  for (const auto& window : windows)
  {
    SCOPED_TRACE(window.start);
    const std::string target = scratch.file("window.asi");
    {
      kelTest::PluginDataHost host;
      ASSERT_TRUE(kelTest::readAsiScenario(std::string(SAMPLES_DIR) + "/coastal-watch.asi"));
      std::vector<uint64_t> platforms;
      DOVeri::getPlatformList(&platforms);
      FileWriterLib::FileWriterPreferences options;
      options.setFileName(target);
      options.setSelectedPlatforms(platforms);
      options.setStartTime(window.start);
      options.setEndTime(window.end);
      options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
      options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
      FileWriterLib::AsiWriter writer;
      ASSERT_EQ(0, writer.write(options));
    }
    std::vector<std::string> rows;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(target)))
      if (line.rfind("DataTableRow ", 0) == 0)
        rows.push_back(line);
    ASSERT_EQ(window.rows.size(), rows.size()) << kelTest::readFile(target);
    for (size_t i = 0; i < rows.size(); ++i)
    {
      std::string unquoted = rows[i];
      unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
      std::istringstream fields(unquoted);
      std::string keyword, table;
      double time = 0.0, rpm = 0.0, temperature = 0.0;
      fields >> keyword >> table >> time >> rpm >> temperature;
      std::istringstream expected(window.rows[i]);
      double expectedTime = 0.0, expectedRpm = 0.0, expectedTemperature = 0.0;
      expected >> expectedTime >> expectedRpm >> expectedTemperature;
      EXPECT_DOUBLE_EQ(expectedTime, time) << rows[i];
      EXPECT_DOUBLE_EQ(expectedRpm, rpm) << rows[i];
      EXPECT_DOUBLE_EQ(expectedTemperature, temperature) << rows[i];
    }
  }
}

// A span's ends belong to it, for custom renderings as for points: the sample's hostless renderings, shown to the
// scenario's end, are exported by a window of the last instant, as by the whole span. Each is introduced by its
// header line, host 0.
TEST(AsiCustomRenderingSpanTest, AHostlessCustomRenderingShownAtTheSpansEdgeIsExported)
{
  kelTest::ScratchDirectory scratch;
  const auto hostless = [](const std::string& path) {
    size_t found = 0;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
      found += line.rfind("CustomRendering 0 ", 0) == 0 ? 1 : 0;
    return found;
  };
  std::vector<size_t> exported;
  for (const bool lastInstant : {false, true})
  {
    SCOPED_TRACE(lastInstant ? "last instant" : "whole span");
    const std::string target = scratch.file("renderings.asi");
    kelTest::PluginDataHost host;
    host.context.setZaDezuri(std::make_shared<kelTest::MainProgramIdentity>());
    ASSERT_TRUE(kelTest::readAsiScenario(std::string(SAMPLES_DIR) + "/uncertainty.asi"));
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setSelectedPlatforms(platforms);
    if (lastInstant)
    {
      options.setStartTime(DOVeri::getLatestTime(0));
      options.setEndTime(DOVeri::getLatestTime(0));
    }
    options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
    FileWriterLib::AsiWriter writer;
    ASSERT_EQ(0, writer.write(options));
    exported.push_back(hostless(target));
  }
  EXPECT_EQ(5u, exported[0]);
  EXPECT_EQ(exported[0], exported[1]);
}

/// The distance between two earth-fixed points, or the length of the difference of two velocities.
double distance(const DOVeri::PIPoint& a, const DOVeri::PIPoint& b)
{
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// A culled export keeps the points where a track turns, each where the track was at its time, in every system:
// ECI too, whose positions turn with the time elapsed since the frame's reference time.
TEST(AsiCulledExportTest, ACulledExportKeepsEachPointWhereTheTrackWas)
{
  kelTest::ScratchDirectory scratch;
  const std::string sample = std::string(SAMPLES_DIR) + "/coastal-watch.asi";
  for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF,
         DOVeri::PI_COORDSYS_ECI, DOVeri::PI_COORDSYS_NED})
  {
    SCOPED_TRACE("system " + std::to_string(system));
    const std::string target = scratch.file("culled.asi");
    std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> original;
    {
      kelTest::PluginDataHost host;
      ASSERT_TRUE(kelTest::readAsiScenario(sample));
      original = earthFixedTracks();
      std::vector<uint64_t> platforms;
      DOVeri::getPlatformList(&platforms);
      FileWriterLib::FileWriterPreferences options;
      options.setFileName(target);
      options.setSelectedPlatforms(platforms);
      options.setCoordinateSystem(system);
      options.setCull(true);
      options.setCullAngle(5.0);
      options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
      FileWriterLib::AsiWriter writer;
      ASSERT_EQ(0, writer.write(options));
    }
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    ASSERT_EQ(original.size(), platforms.size());
    size_t culled = 0;
    for (const uint64_t id : platforms)
    {
      DOVeri::PIPlatformHeader header;
      DOVeri::getHeader(id, &header);
      SCOPED_TRACE(header.callsign);
      const std::vector<DOVeri::PIPlatformPoint>& track = original.at(header.callsign);
      std::vector<DOVeri::PIPlatformPoint> kept;
      DOVeri::getDataPoints(id, -1.0, WHOLE_SPAN_END, &kept, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
      ASSERT_FALSE(kept.empty());
      ASSERT_LE(kept.size(), track.size());
      culled += track.size() - kept.size();
      for (const DOVeri::PIPlatformPoint& point : kept)
      {
        const auto at = std::find_if(track.begin(), track.end(),
          [&point](const DOVeri::PIPlatformPoint& given) { return std::fabs(given.time - point.time) < 1e-3; });
        ASSERT_NE(track.end(), at) << "time " << point.time;
        EXPECT_LT(distance(at->position, point.position), 0.01) << "time " << point.time;
      }
    }
    EXPECT_GT(culled, 0u) << "the straight runs are culled";
  }
}

/// What the host holds of a platform's track in ECEF: its points, and where it is drawn at some times between.
struct Track
{
  std::vector<DOVeri::PIPlatformPoint> points;
  std::vector<DOVeri::PIPoint> drawn;
};

/// The track of the store's only platform, drawn at the times.
Track onlyTrack(const std::vector<double>& times)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  Track track;
  EXPECT_EQ(1u, platforms.size());
  if (platforms.size() != 1)
    return track;
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  DOVeri::getDataPoints(platforms[0], 0.0, WHOLE_SPAN_END, &track.points, ecef);
  for (const double time : times)
  {
    DOVeri::PIPlatformPoint point;
    EXPECT_EQ(0, DOVeri::getDataPoint(platforms[0], time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE, ecef));
    track.drawn.push_back(point.position);
  }
  return track;
}

// A ship that slows from 5 m/s east to a rest reported as "0 0 0", and then lies still without a velocity of its
// own, is exported with the velocities the store holds, the rest's zero included: the read-back holds the same
// velocities and draws the ship where the original does, also where it slows down. The store holds its first
// point, given without a velocity and with no point before it, at rest.
TEST(AsiVelocityTest, AShipThatComesToRestReadsBackAtRest)
{
  kelTest::ScratchDirectory scratch;
  const std::string source = scratch.write("rest.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.1 5.9 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 Ship\nPlatformIcon 1 ship.png\n"
    "PlatformData 1 0 43.0 5.9 0 90 0 0\n"
    "PlatformData 1 30 43.0 5.9018 0 90 0 0 5 0 0\n"
    "PlatformData 1 60 43.0 5.90272 0 90 0 0 0 0 0\n"
    "PlatformData 1 90 43.0 5.90272 0 90 0 0\n");
  const std::vector<double> times = {15.0, 45.0, 75.0};
  const std::string target = scratch.file("export.asi");
  Track original;
  {
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(source));
    original = onlyTrack(times);
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    writeExport(platforms, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }
  kelTest::PluginDataHost host;
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  const Track back = onlyTrack(times);
  ASSERT_EQ(4u, original.points.size());
  ASSERT_EQ(original.points.size(), back.points.size()) << kelTest::readFile(target);
  for (size_t i = 0; i < back.points.size(); ++i)
  {
    SCOPED_TRACE("point at " + std::to_string(original.points[i].time));
    ASSERT_TRUE(DOVeri::isDefined(back.points[i].velocity)) << kelTest::readFile(target);
    EXPECT_LT(distance(original.points[i].velocity, back.points[i].velocity), 1e-4) << kelTest::readFile(target);
  }
  for (const size_t rest : {0, 2, 3})
    EXPECT_EQ(0.0, distance(original.points[rest].velocity, DOVeri::PIPoint(0.0, 0.0, 0.0))) << rest;
  for (size_t i = 0; i < times.size(); ++i)
    EXPECT_LT(distance(original.drawn[i], back.drawn[i]), 0.01) << "drawn at " << times[i];
}

// A feed that gives a ship's positions and velocities without attitude, the store generating no orientation:
// the ship lies at rest ("0 0 0"), speeds up east at a constant rate to 5 m/s and goes on at that speed. The scene
// draws it north and level at its first point and keeps that orientation, fixed to the earth, through the points
// without angles. Each point is exported with its velocity after the angles the scene draws it with, not those of
// its velocity (east), and the read-back holds the given velocities, the rest's zero and the first point's
// included, where velocities drawn from the chords would be 2.5 m/s at the start and at the end of the
// speeding up; it draws the ship where the original does, turned as the original draws it.
TEST(AsiVelocityTest, VelocitiesGivenWithoutAnglesReadBackAsGiven)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("feed.asi");
  const std::vector<double> times = {20.0, 40.0, 90.0};
  Track original;
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("feed.asi");
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    const double latitude = 43.0 * kelCore::DEG2RAD;
    // Metres east to radians of longitude on the parallel, near enough for a few hundred metres.
    const double perMetre = 1.0 / (kelCore::WGS_A * std::cos(latitude));
    const auto pointAt = [&](double time, double east, double speed) {
      return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude, 0.1 + east * perMetre, 0.0),
        DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(speed, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    };
    const DOVeri::PIPlatformHeader ship("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = pointAt(0.0, 0.0, 0.0);
    const uint64_t platform = DOVeri::createPlatform(&ship, &first);
    for (const DOVeri::PIPlatformPoint& point : {pointAt(60.0, 150.0, 5.0), pointAt(120.0, 450.0, 5.0)})
      ASSERT_EQ(0, DOVeri::addDataPoint(platform, &point));
    original = onlyTrack(times);
    writeExport({platform}, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }
  kelTest::PluginDataHost host;
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  const Track back = onlyTrack(times);
  ASSERT_EQ(3u, original.points.size());
  ASSERT_EQ(original.points.size(), back.points.size()) << kelTest::readFile(target);
  for (size_t i = 0; i < back.points.size(); ++i)
  {
    SCOPED_TRACE("point at " + std::to_string(original.points[i].time));
    EXPECT_FALSE(DOVeri::isDefined(original.points[i].orientation));
    ASSERT_TRUE(DOVeri::isDefined(back.points[i].velocity)) << kelTest::readFile(target);
    EXPECT_LT(distance(original.points[i].velocity, back.points[i].velocity), 1e-4) << kelTest::readFile(target);
  }
  EXPECT_EQ(0.0, distance(back.points[0].velocity, DOVeri::PIPoint(0.0, 0.0, 0.0)));
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  std::vector<DOVeri::PIPlatformPoint> shown;
  DOVeri::getDataPoints(platforms.at(0), 0.0, WHOLE_SPAN_END, &shown, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  ASSERT_EQ(3u, shown.size());
  // North and level at the first point, fixed to the earth, against the local level of each point.
  kelCore::Vec3 held;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(
    kelCore::Vec3(shown[0].position.x, shown[0].position.y, shown[0].position.z), kelCore::Vec3(0.0, 0.0, 0.0), held);
  for (size_t i = 0; i < shown.size(); ++i)
  {
    kelCore::Vec3 drawn;
    kelCore::CoordinateConverter::convertEcefToGeodeticOri(
      kelCore::Vec3(shown[i].position.x, shown[i].position.y, shown[i].position.z), held, drawn);
    EXPECT_NEAR(drawn[0] * kelCore::RAD2DEG, shown[i].orientation.x * kelCore::RAD2DEG, 1e-3) << shown[i].time;
    EXPECT_NEAR(drawn[1] * kelCore::RAD2DEG, shown[i].orientation.y * kelCore::RAD2DEG, 1e-3) << shown[i].time;
    EXPECT_NEAR(drawn[2] * kelCore::RAD2DEG, shown[i].orientation.z * kelCore::RAD2DEG, 1e-3) << shown[i].time;
  }
  for (size_t i = 0; i < times.size(); ++i)
    EXPECT_LT(distance(original.drawn[i], back.drawn[i]), 0.01) << "drawn at " << times[i];
}

// A point the store holds with a velocity and no angles, between points with angles: the scene keeps drawing the
// orientation of the point before it, fixed to the earth, over the leg to the next point too, and turns there. The
// export writes that orientation, not that of the velocity, which 156 km up on a climb of 2.6 km/s points nearly
// straight up, where heading and roll trade places from one conversion to the next, and writes it again at the next
// point's time before that point's own line: read back, the platform is drawn as in the scene at the points and on
// both legs, and the read-back exports the same text.
TEST(AsiVelocityTest, APointWithoutAnglesIsWrittenWithTheOrientationTheSceneHolds)
{
  kelTest::ScratchDirectory scratch;
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const auto onlyPlatform = [] {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    EXPECT_EQ(1u, platforms.size());
    return platforms.empty() ? 0 : platforms.front();
  };
  const auto stored = [&] {
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(onlyPlatform(), 0.0, WHOLE_SPAN_END, &points, ecef);
    return points;
  };
  const Export how{DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS};
  const std::string first = scratch.file("first.asi");
  const std::string second = scratch.file("second.asi");
  std::vector<DOVeri::PIPlatformPoint> original;
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("climb.asi");
    const DOVeri::PIPlatformHeader scout("scout", 0, "aircraft.ive");
    const double deg = kelCore::DEG2RAD;
    const DOVeri::PIPlatformPoint level(0.0, DOVeri::PIPoint(43.08 * deg, 6.0 * deg, 3000.0),
      DOVeri::PIPoint(90.0 * deg, 0.0, 0.0), DOVeri::PIPoint(250.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&scout, &level);
    const DOVeri::PIPlatformPoint climb(60.0, DOVeri::PIPoint(43.10034 * deg, 5.99825 * deg, 156050.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(-2.4, 37.7, 2550.8), DOVeri::PI_INVALID_POINT, lla);
    const DOVeri::PIPlatformPoint turn(120.0, DOVeri::PIPoint(43.11716 * deg, 5.99308 * deg, 3000.0),
      DOVeri::PIPoint(114.0 * deg, 0.0, 0.0), DOVeri::PIPoint(200.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &climb));
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &turn));
    original = stored();
    writeExport({platform}, how, first);
  }
  ASSERT_EQ(3u, original.size());
  ASSERT_TRUE(DOVeri::isDefined(original[0].orientation));
  ASSERT_FALSE(DOVeri::isDefined(original[1].orientation)) << "the store holds the climb without angles";
  ASSERT_TRUE(DOVeri::isDefined(original[1].velocity));
  {
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(first));
    const std::vector<DOVeri::PIPlatformPoint> back = stored();
    ASSERT_EQ(4u, back.size()) << kelTest::readFile(first);
    // Drawn as the scene draws it: with the orientation of the point before, fixed to the earth, at the climb and at
    // the turn's time, where the turn's own point comes after it.
    for (const size_t i : {1, 2})
    {
      SCOPED_TRACE(i);
      ASSERT_TRUE(DOVeri::isDefined(back[i].orientation)) << kelTest::readFile(first);
      EXPECT_NEAR(original[0].orientation.x, back[i].orientation.x, 1e-5) << kelTest::readFile(first);
      EXPECT_NEAR(original[0].orientation.y, back[i].orientation.y, 1e-5);
      EXPECT_NEAR(original[0].orientation.z, back[i].orientation.z, 1e-5);
    }
    EXPECT_LT(distance(original[1].velocity, back[1].velocity), 1e-3);
    EXPECT_EQ(original[2].time, back[2].time);
    EXPECT_LT(distance(back[3].position, back[2].position), 0.01);
    EXPECT_LT(distance(back[3].velocity, back[2].velocity), 1e-3);
    EXPECT_LT(distance(original[2].orientation, back[3].orientation), 1e-5);
    // Midway on each leg the scene holds the orientation of the first point: the store it draws from has no angles
    // there, as an end of each leg has none.
    for (const double time : {30.0, 90.0})
    {
      SCOPED_TRACE(time);
      DOVeri::PIPlatformPoint drawn;
      ASSERT_EQ(0, DOVeri::getDataPoint(onlyPlatform(), time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE, ecef));
      EXPECT_LT(distance(original[0].orientation, drawn.orientation), 1e-4) << kelTest::readFile(first);
    }
    writeExport({onlyPlatform()}, how, second);
  }
  // The two exports name their own rule files.
  const auto platformLines = [](const std::string& path) {
    std::vector<std::string> lines;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
      if (line.rfind("PlatformData ", 0) == 0)
        lines.push_back(line);
    return lines;
  };
  EXPECT_EQ(platformLines(first), platformLines(second));
}

// A point without angles stored after one with angles at the same time and place, as a file that gives a fix twice
// holds it: the scene draws the last point of the time, which has no angles, so it holds the orientation of the first
// over the leg to the next point and turns there. The export writes the held orientation again at the next point's
// time before that point's own line, as for a point without angles alone at its time: read back, the platform holds
// it midway on the leg.
TEST(AsiVelocityTest, APointWithoutAnglesAfterOneAtItsTimeAndPlaceIsHeldOverTheLegAfterIt)
{
  kelTest::ScratchDirectory scratch;
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const double deg = kelCore::DEG2RAD;
  const auto onlyPlatform = [] {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    EXPECT_EQ(1u, platforms.size());
    return platforms.empty() ? 0 : platforms.front();
  };
  const std::string target = scratch.file("twice.asi");
  DOVeri::PIPoint held;
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("twice.asi");
    const DOVeri::PIPlatformHeader boat("boat", 0, "ship.ive");
    const DOVeri::PIPlatformPoint start(0.0, DOVeri::PIPoint(43.0 * deg, 5.9 * deg, 0.0),
      DOVeri::PIPoint(90.0 * deg, 0.0, 0.0), DOVeri::PIPoint(0.0, 8.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&boat, &start);
    const DOVeri::PIPoint fixPlace(43.0 * deg, 5.906 * deg, 0.0);
    const DOVeri::PIPlatformPoint fix(60.0, fixPlace, DOVeri::PIPoint(120.0 * deg, 0.0, 0.0),
      DOVeri::PIPoint(-4.0, 7.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const DOVeri::PIPlatformPoint again(60.0, fixPlace, DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(-4.0, 7.0, 0.0),
      DOVeri::PI_INVALID_POINT, lla);
    const DOVeri::PIPlatformPoint turn(120.0, DOVeri::PIPoint(42.996 * deg, 5.91 * deg, 0.0),
      DOVeri::PIPoint(200.0 * deg, 0.0, 0.0), DOVeri::PIPoint(-7.0, -3.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    for (const DOVeri::PIPlatformPoint* point : {&fix, &again, &turn})
      ASSERT_EQ(0, DOVeri::addDataPoint(platform, point));
    std::vector<DOVeri::PIPlatformPoint> original;
    DOVeri::getDataPoints(platform, 0.0, WHOLE_SPAN_END, &original, ecef);
    ASSERT_EQ(4u, original.size());
    ASSERT_FALSE(DOVeri::isDefined(original[2].orientation)) << "the store keeps the points at one time as given";
    // Midway on the leg after the fix the store has no angles, as the leg's start has none: the scene holds the
    // first fix's orientation there.
    DOVeri::PIPlatformPoint midway;
    ASSERT_EQ(0, DOVeri::getDataPoint(platform, 90.0, &midway, DOVeri::PI_RETRIEVE_INTERPOLATE, ecef));
    ASSERT_FALSE(DOVeri::isDefined(midway.orientation));
    held = original[1].orientation;
    writeExport({platform}, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }
  kelTest::PluginDataHost host;
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  std::vector<DOVeri::PIPlatformPoint> back;
  DOVeri::getDataPoints(onlyPlatform(), 0.0, WHOLE_SPAN_END, &back, ecef);
  ASSERT_EQ(5u, back.size()) << "no line holds the orientation at the turn's time\n" << kelTest::readFile(target);
  EXPECT_EQ(120.0, back[3].time);
  EXPECT_LT(distance(back[2].orientation, back[3].orientation), 1e-5) << kelTest::readFile(target);
  DOVeri::PIPlatformPoint drawn;
  ASSERT_EQ(0, DOVeri::getDataPoint(onlyPlatform(), 90.0, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE, ecef));
  EXPECT_LT(distance(held, drawn.orientation), 1e-4) << kelTest::readFile(target);
}

// Two points stored at one time, the first with a velocity and no angles 800 m west of the second, which has its
// own heading: the scene draws the second at their time, and holds the heading of the point before, fixed to the
// earth, on the leg into the first. The export writes the first with that held orientation, not with the second's:
// read back, it holds it, and the second holds its own.
TEST(AsiVelocityTest, APointWithoutAnglesBeforeOneAtItsTimeIsWrittenWithTheOrientationHeldFromBefore)
{
  kelTest::ScratchDirectory scratch;
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const std::string target = scratch.file("patrol.asi");
  const auto stored = [&] {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    std::vector<DOVeri::PIPlatformPoint> points;
    if (platforms.size() == 1)
      DOVeri::getDataPoints(platforms.front(), 0.0, WHOLE_SPAN_END, &points, ecef);
    return points;
  };
  std::vector<DOVeri::PIPlatformPoint> original;
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("patrol.asi");
    const double deg = kelCore::DEG2RAD;
    const DOVeri::PIPlatformHeader patrol("patrol", 0, "ship.ive");
    const DOVeri::PIPlatformPoint east(0.0, DOVeri::PIPoint(43.0 * deg, 6.0 * deg, 0.0),
      DOVeri::PIPoint(90.0 * deg, 0.0, 0.0), DOVeri::PIPoint(10.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const uint64_t platform = DOVeri::createPlatform(&patrol, &east);
    const DOVeri::PIPlatformPoint unturned(60.0, DOVeri::PIPoint(43.0 * deg, 6.0074 * deg, 0.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(10.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    const DOVeri::PIPlatformPoint turned(60.0, DOVeri::PIPoint(43.0 * deg, 6.0172 * deg, 0.0),
      DOVeri::PIPoint(200.0 * deg, 0.0, 0.0), DOVeri::PIPoint(-3.0, -8.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &unturned));
    ASSERT_EQ(0, DOVeri::addDataPoint(platform, &turned));
    original = stored();
    writeExport({platform}, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }
  ASSERT_EQ(3u, original.size());
  ASSERT_FALSE(DOVeri::isDefined(original[1].orientation)) << "the store keeps the points at one time as given";
  ASSERT_TRUE(DOVeri::isDefined(original[2].orientation));
  kelTest::PluginDataHost host;
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  const std::vector<DOVeri::PIPlatformPoint> back = stored();
  ASSERT_EQ(3u, back.size()) << kelTest::readFile(target);
  // Each point at 60 s against the orientation it should hold: the one from before, then its own.
  const std::pair<size_t, size_t> holds[] = {{1, 0}, {2, 2}};
  for (const auto& [point, from] : holds)
  {
    ASSERT_TRUE(DOVeri::isDefined(back[point].orientation)) << kelTest::readFile(target);
    const double expected[3] = {original[from].orientation.x, original[from].orientation.y, original[from].orientation.z};
    const double read[3] = {back[point].orientation.x, back[point].orientation.y, back[point].orientation.z};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(0.0, std::remainder(read[i] - expected[i], kelCore::TWO_PI), 1e-5)
        << "point " << point << ", angle " << i << "\n" << kelTest::readFile(target);
  }
}

// A point with a velocity and no angles stored last at its time, after a point with angles at the same time: the
// scene draws the last point of each time, so it never draws the earlier one there. At the platform's first time it
// has drawn nothing before and draws the point north and level where it stands, 100 km north of the point with angles.
// At a later time it holds the orientation it drew before: where the platform interpolates, the leg into the time
// turns from the point before towards the first point of the time, whose heading it then holds; where it does not,
// the heading drawn at the time before. It keeps that orientation through a point without angles 60 s on. The
// export writes both points without angles with that orientation: read back, they hold it.
TEST(AsiVelocityTest, APointWithoutAnglesAfterOneAtItsTimeIsWrittenWithTheOrientationTheSceneDrawsItWith)
{
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const double deg = kelCore::DEG2RAD;
  const auto stored = [&] {
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    std::vector<DOVeri::PIPlatformPoint> points;
    if (platforms.size() == 1)
      DOVeri::getDataPoints(platforms.front(), -10.0, WHOLE_SPAN_END, &points, ecef);
    return points;
  };
  // No source: north and level where the point stands.
  const size_t LEVEL = std::numeric_limits<size_t>::max();
  const struct
  {
    const char* name;
    double firstTime;  ///< the time of the platform's first point, which has a heading of 90 degrees
    bool interpolates;
    size_t source;  ///< the stored point whose orientation the point without angles, the last, holds
  } cases[] = {
    {"at the first time", 60.0, true, LEVEL},
    {"later, interpolated", 0.0, true, 1},
    {"later, not interpolated", 0.0, false, 0},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    kelTest::ScratchDirectory scratch;
    const std::string target = scratch.file("patrol.asi");
    std::vector<DOVeri::PIPlatformPoint> original;
    std::vector<DOVeri::PIPlatformPoint> later;
    {
      kelTest::PluginDataHost host;
      DOVeri::initializeScenario("patrol.asi");
      const DOVeri::PIPlatformHeader patrol("patrol", 0, "ship.ive");
      const DOVeri::PIPlatformPoint east(row.firstTime, DOVeri::PIPoint(43.0 * deg, 5.9 * deg, 0.0),
        DOVeri::PIPoint(90.0 * deg, 0.0, 0.0), DOVeri::PIPoint(10.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
      const uint64_t platform = DOVeri::createPlatform(&patrol, &east);
      DOVeri::setPlatformInterpolate(platform, row.interpolates);
      if (row.firstTime != 60.0)
        later.emplace_back(60.0, DOVeri::PIPoint(43.0 * deg, 5.9074 * deg, 0.0), DOVeri::PIPoint(200.0 * deg, 0.0, 0.0),
          DOVeri::PIPoint(-3.0, -8.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
      later.emplace_back(60.0, DOVeri::PIPoint(43.9 * deg, 5.9 * deg, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, 10.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
      later.emplace_back(120.0, DOVeri::PIPoint(43.9054 * deg, 5.9 * deg, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, 10.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
      for (const DOVeri::PIPlatformPoint& point : later)
        ASSERT_EQ(0, DOVeri::addDataPoint(platform, &point));
      original = stored();
      writeExport({platform}, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
    }
    ASSERT_EQ(later.size() + 1, original.size());
    const size_t withoutAngles = original.size() - 2;
    ASSERT_FALSE(DOVeri::isDefined(original[withoutAngles].orientation))
      << "the store keeps the points at one time as given";
    kelCore::Vec3 expected;
    if (row.source == LEVEL)
    {
      kelCore::Vec3 place;
      const DOVeri::PIPoint& p = original[withoutAngles].position;
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(p.x, p.y, p.z), place);
      kelCore::CoordinateConverter::convertGeodeticOriToEcef(place, kelCore::Vec3(0.0, 0.0, 0.0), expected);
    }
    else
    {
      const DOVeri::PIPoint& o = original[row.source].orientation;
      expected = kelCore::Vec3(o.x, o.y, o.z);
    }
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    const std::vector<DOVeri::PIPlatformPoint> back = stored();
    ASSERT_EQ(original.size(), back.size()) << kelTest::readFile(target);
    for (size_t point = withoutAngles; point < back.size(); ++point)
    {
      ASSERT_TRUE(DOVeri::isDefined(back[point].orientation)) << kelTest::readFile(target);
      const double read[3] = {back[point].orientation.x, back[point].orientation.y, back[point].orientation.z};
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(0.0, std::remainder(read[i] - expected[i], kelCore::TWO_PI), 1e-5)
          << "point " << point << ", angle " << i << "\n" << kelTest::readFile(target);
    }
  }
}

// Two ships whose tracks come without attitude, one in the north and one in the south, are exported into one file,
// twice over the same store. The scene holds each ship north and level at its own first point, fixed to the earth,
// and each export writes every point of each ship with that orientation, not with the other ship's: read back, each
// point holds it, and the second export writes the same lines as the first.
TEST(AsiVelocityTest, EachPlatformWithoutAnglesIsWrittenWithItsOwnHeldOrientationInEveryExport)
{
  kelTest::ScratchDirectory scratch;
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  const Export how{DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS};
  const std::string exports[] = {scratch.file("first.asi"), scratch.file("second.asi")};
  const struct
  {
    const char* name;
    double latitude;
    double longitude;
  } ships[] = {{"north", 43.0, 6.0}, {"south", -30.0, 150.0}};
  {
    kelTest::PluginDataHost host;
    DOVeri::initializeScenario("ships.asi");
    std::vector<uint64_t> platforms;
    for (const auto& ship : ships)
    {
      const auto pointAt = [&](double time) {
        return DOVeri::PIPlatformPoint(time,
          DOVeri::PIPoint(ship.latitude * kelCore::DEG2RAD, (ship.longitude + 1e-4 * time) * kelCore::DEG2RAD, 0.0),
          DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(8.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
      };
      const DOVeri::PIPlatformHeader header(ship.name, 0, "ship.ive");
      const DOVeri::PIPlatformPoint first = pointAt(0.0);
      platforms.push_back(DOVeri::createPlatform(&header, &first));
      for (const double time : {10.0, 20.0, 30.0})
      {
        const DOVeri::PIPlatformPoint point = pointAt(time);
        ASSERT_EQ(0, DOVeri::addDataPoint(platforms.back(), &point));
      }
    }
    for (const std::string& target : exports)
      writeExport(platforms, how, target);
  }
  const auto platformLines = [](const std::string& path) {
    std::vector<std::string> lines;
    for (const std::string& line : kelTest::splitLines(kelTest::readFile(path)))
      if (line.rfind("PlatformData ", 0) == 0)
        lines.push_back(line);
    return lines;
  };
  EXPECT_EQ(8u, platformLines(exports[0]).size()) << kelTest::readFile(exports[0]);
  EXPECT_EQ(platformLines(exports[0]), platformLines(exports[1]));
  kelTest::PluginDataHost host;
  ASSERT_TRUE(kelTest::readAsiScenario(exports[1]));
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  ASSERT_EQ(2u, platforms.size());
  for (const uint64_t id : platforms)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    std::vector<DOVeri::PIPlatformPoint> back;
    DOVeri::getDataPoints(id, 0.0, WHOLE_SPAN_END, &back, ecef);
    ASSERT_EQ(4u, back.size()) << header.callsign;
    kelCore::Vec3 firstLla;
    ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(
                   kelCore::Vec3(back[0].position.x, back[0].position.y, back[0].position.z), firstLla));
    kelCore::Vec3 held;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(firstLla, kelCore::Vec3(0.0, 0.0, 0.0), held);
    for (const DOVeri::PIPlatformPoint& point : back)
    {
      ASSERT_TRUE(DOVeri::isDefined(point.orientation)) << header.callsign << " at " << point.time;
      const double angles[3] = {point.orientation.x, point.orientation.y, point.orientation.z};
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(0.0, std::remainder(angles[i] - held[i], kelCore::TWO_PI), 1e-5)
          << header.callsign << " at " << point.time << ", angle " << i;
    }
  }
}

// "BeamData" takes a negative length, "BeamDataRAE" does not: a beam point of negative length is exported as a
// "BeamData" line with the colour in force at its time and the beam's type, and reads back whole, with the same
// colour changes, into a beam of the same type. An absolute beam whose colour in force at the point is neither its
// first nor its last, and a body-axis beam whose point comes first, with lengths and angles that differ. A beam
// declared of unknown type is held as absolute, so that its first point of negative length is written and read
// back as an absolute beam's; a target beam keeps no point of its own, so that its line of negative length is
// dropped on reading and nothing of it is written.
TEST(AsiBeamLengthTest, ABeamPointOfNegativeLengthReadsBackAsItWas)
{
  kelTest::ScratchDirectory scratch;
  const std::string source = scratch.write("lengths.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.1 5.9 0\nDegreeAngles 1\n"
    "PlatformID 5\nPlatformName 5 Radar\nPlatformIcon 5 radar.png\nPlatformData 5 -1 43.105 5.93 120 0 0 0\n"
    "PlatformID 2\nPlatformName 2 Boat\nPlatformIcon 2 ship.png\nPlatformData 2 0 43.0 5.9 0 90 0 0\n"
    "PlatformData 2 120 43.0 5.91 0 90 0 0\n"
    "BeamID 5 10\nBeamDesc 10 Search\nBeamType 10 ABSOLUTE\nHorzBW 10 2.5\nVertBW 10 8\n"
    "BeamID 5 11\nBeamDesc 11 Body\nBeamType 11 BODY\nHorzBW 11 1\nVertBW 11 1\n"
    "BeamData 10 0 green 0 2 40000\nBeamData 10 30 red 6 2 40000\nBeamData 10 60 red 12 226 -20 0\n"
    "BeamData 10 120 green 24 2 40000\n"
    "BeamData 11 0 yellow 30 -5 -300 body\nBeamData 11 60 blue 40 5 500 body\n"
    "BeamID 5 12\nBeamDesc 12 Tracker\nBeamType 12 TARGET\nHorzBW 12 1\nVertBW 12 1\n"
    "BeamTargetIDCmd 12 0 2\nBeamData 12 60 red 12 5 -20 0\n"
    "BeamID 5 13\nBeamDesc 13 Spare\nBeamType 13 UNKNOWN\nHorzBW 13 1\nVertBW 13 1\n"
    "BeamData 13 0 yellow 30 -5 -300\nBeamData 13 60 blue 40 5 500\n");
  struct Beam
  {
    DOVeri::PIBeamType_t type;
    std::vector<DOVeri::PIBeamPoint> points;
    std::vector<std::pair<double, PIColor_t>> colours;
  };
  const auto beams = []() {
    std::map<std::string, Beam> found;
    std::vector<uint64_t> ids;
    DOVeri::getBeamList(&ids);
    for (const uint64_t id : ids)
    {
      DOVeri::PIBeamHeader header;
      DOVeri::getHeader(id, &header);
      Beam& beam = found[header.description];
      beam.type = header.beamType;
      PUGetDataPoints::beam(id, 0.0, WHOLE_SPAN_END, beam.points);
      // The colours where they change: the read-back's point line sets the colour in force again, after the
      // colour lines that the export writes first.
      PUGetDataPoints::colors(DOVeri::PI_OBJECT_BEAM, id, 0.0, WHOLE_SPAN_END, beam.colours);
      beam.colours.erase(std::unique(beam.colours.begin(), beam.colours.end(),
                           [](const auto& before, const auto& next) { return before.second == next.second; }),
        beam.colours.end());
    }
    return found;
  };
  const std::string target = scratch.file("export.asi");
  std::map<std::string, Beam> original;
  {
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(source));
    original = beams();
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    writeExport(platforms, {DOVeri::PI_COORDSYS_LLA, kelCore::TIMEFORMAT_SECONDS}, target);
  }
  ASSERT_EQ(4u, original.size());
  EXPECT_EQ(-20.0, original["Search"].points.at(2).length);
  EXPECT_EQ(-300.0, original["Body"].points.at(0).length);
  EXPECT_TRUE(original["Tracker"].points.empty());
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_TARGET, original["Tracker"].type);
  EXPECT_EQ(-300.0, original["Spare"].points.at(0).length);
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_ABSOLUTE, original["Spare"].type);
  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take()) << kelTest::readFile(target);
  const std::map<std::string, Beam> back = beams();
  ASSERT_EQ(original.size(), back.size());
  for (const auto& [name, beam] : original)
  {
    SCOPED_TRACE(name);
    const Beam& copy = back.at(name);
    EXPECT_EQ(beam.type, copy.type);
    EXPECT_EQ(beam.colours, copy.colours);
    ASSERT_EQ(beam.points.size(), copy.points.size()) << kelTest::readFile(target);
    for (size_t i = 0; i < beam.points.size(); ++i)
    {
      EXPECT_EQ(beam.points[i].time, copy.points[i].time);
      EXPECT_NEAR(beam.points[i].azimuth, copy.points[i].azimuth, 1e-9);
      EXPECT_NEAR(beam.points[i].elevation, copy.points[i].elevation, 1e-9);
      EXPECT_EQ(beam.points[i].length, copy.points[i].length);
    }
  }
}

/// A scenario about the origin ("latitude longitude altitude" in degrees and metres) of a static radar site on a
/// headland and a boat moving past it, which the reader needs to open the scenario.
std::string headlandScenario(const std::string& origin)
{
  return "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA " + origin +
    "\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Headland Radar\"\nPlatformIcon 1 radar.png\n"
    "PlatformData 1 -1 43.105 5.93 120 0 0 0\n"
    "PlatformID 2\nPlatformName 2 \"Patrol Boat\"\nPlatformIcon 2 ship.png\n"
    "PlatformData 2 0 43.0 5.8 0 90 0 0\nPlatformData 2 600 43.0 5.9 0 90 0 0\n";
}

/// Reads the scenario file and exports its platform of the name alone into the target in the system; the
/// writer's result.
int exportPlatform(const std::string& source, const std::string& name, DOVeri::PICoordSystem_t system,
  const std::string& target)
{
  kelTest::PluginDataHost host;
  EXPECT_TRUE(kelTest::readAsiScenario(source)) << source;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  std::vector<uint64_t> selected;
  for (const uint64_t id : platforms)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    if (header.callsign == name)
      selected.push_back(id);
  }
  EXPECT_EQ(1u, selected.size()) << name;
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(target);
  options.setSelectedPlatforms(selected);
  options.setCoordinateSystem(system);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  FileWriterLib::AsiWriter writer;
  return writer.write(options);
}

/// The fields of the file's "PlatformData" lines after the keyword, the id and the time.
std::vector<std::vector<double>> platformData(const std::string& path)
{
  std::vector<std::vector<double>> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
  {
    if (line.rfind("PlatformData ", 0) != 0)
      continue;
    std::istringstream fields(line);
    std::string keyword, id, time;
    fields >> keyword >> id >> time;
    std::vector<double> values;
    for (double value = 0.0; fields >> value;)
      values.push_back(value);
    rows.push_back(values);
  }
  return rows;
}

// A static site exported alone in NED, NWU or ENU makes a file of static points, which is appended to a
// scenario: the site is written where the flat frame about the file's origin puts it (the differences of latitude
// and longitude scaled by the origin's meridian and transverse radii of curvature), and is read back, in the
// file's own frame, where it stood, although the scenario it is appended to has another origin.
TEST(AsiFlatFrameTest, AStaticSiteExportedInAFlatFrameIsAppendedWhereItStands)
{
  kelTest::ScratchDirectory scratch;
  const std::string source = scratch.write("headland.asi", headlandScenario("43.0 5.9 10"));
  const std::string other = scratch.write("other.asi",
    "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA -33.8 151.2 0\nDegreeAngles 1\n"
    "PlatformID 1\nPlatformName 1 \"Ferry\"\nPlatformIcon 1 ship.png\n"
    "PlatformData 1 0 -33.8 151.2 0 0 0 0\nPlatformData 1 60 -33.81 151.2 0 0 0 0\n");
  const GeographicLib::Ellipsoid& earth = GeographicLib::Ellipsoid::WGS84();
  const double pi = std::acos(-1.0);
  const double east = earth.TransverseCurvatureRadius(43.0) * std::cos(43.0 * pi / 180.0) * 0.03 * pi / 180.0;
  const double north = earth.MeridionalCurvatureRadius(43.0) * 0.105 * pi / 180.0;
  const double up = 110.0;
  double x = 0.0, y = 0.0, z = 0.0;
  GeographicLib::Geocentric::WGS84().Forward(43.105, 5.93, 120.0, x, y, z);
  const struct
  {
    DOVeri::PICoordSystem_t system;
    std::vector<double> position;
  } rows[] = {
    {DOVeri::PI_COORDSYS_NED, {north, east, -up}},
    {DOVeri::PI_COORDSYS_NWU, {north, -east, up}},
    {DOVeri::PI_COORDSYS_ENU, {east, north, up}},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.system);
    const std::string target = scratch.file("site.asi");
    ASSERT_EQ(0, exportPlatform(source, "Headland Radar", row.system, target));
    const std::vector<std::vector<double>> written = platformData(target);
    ASSERT_EQ(1u, written.size()) << kelTest::readFile(target);
    ASSERT_LE(3u, written[0].size());
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(row.position[k], written[0][k], 1e-5) << k;
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(other));
    ASSERT_TRUE(kelTest::readAsiScenario(target, kelTest::AsiRead::APPEND)) << kelTest::readFile(target);
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    ASSERT_EQ(2u, platforms.size());
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(platforms[1], -1.0, WHOLE_SPAN_END, &points,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
    ASSERT_EQ(1u, points.size());
    EXPECT_LT(distance(DOVeri::PIPoint(x, y, z), points[0].position), 1e-4);
  }
}

// NED, NWU and ENU are not defined about an origin at a pole, nor about one whose latitude lies beyond it, which
// the converter clamps to the pole: an export in them of a platform of that origin is refused, and the file it
// was to replace stays as it was; XEAST, a plane that touches the earth there, is written.
TEST(AsiFlatFrameTest, AnExportInAFlatFrameAboutAnOriginAtAPoleIsRefused)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    std::string origin;
    DOVeri::PICoordSystem_t system;
    int result;
  } rows[] = {
    {"96.1 5.9 0", DOVeri::PI_COORDSYS_NED, -6},
    {"96.1 5.9 0", DOVeri::PI_COORDSYS_NWU, -6},
    {"96.1 5.9 0", DOVeri::PI_COORDSYS_ENU, -6},
    {"-90 0 0", DOVeri::PI_COORDSYS_ENU, -6},
    {"96.1 5.9 0", DOVeri::PI_COORDSYS_XEAST, 0},
    {"89.9 5.9 0", DOVeri::PI_COORDSYS_ENU, 0},
  };
  const std::string old = "# the file an earlier export wrote\n";
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.origin + " " + std::to_string(row.system));
    const std::string source = scratch.write("headland.asi", headlandScenario(row.origin));
    for (const std::string name : {"Headland Radar", "Patrol Boat"})
    {
      SCOPED_TRACE(name);
      const std::string target = scratch.write("export.asi", old);
      ASSERT_EQ(row.result, exportPlatform(source, name, row.system, target));
      if (row.result != 0)
        EXPECT_EQ(old, kelTest::readFile(target));
      else
        EXPECT_FALSE(platformData(target).empty()) << kelTest::readFile(target);
    }
  }
}

// A file whose platform is given in NED, NWU or ENU about an origin at a pole, or beyond it, cannot place the
// platform's points, which each used to be stored at the earth's centre: each of its data lines is refused with a
// warning naming the line, the platform is left out, and the file's other platform, given in LLA, is read.
TEST(AsiFlatFrameTest, DataLinesInAFlatFrameAboutAnOriginAtAPoleAreRefused)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    std::string system;
    std::string origin;
  } rows[] = {{"ENU", "90 0 0"}, {"NED", "-90 10 0"}, {"NWU", "96.1 5.9 0"}};
  const std::string undefined = " PlatformData: Platform position not defined: the platform's coordinate system is "
                                "not defined about its reference origin (NED, NWU and ENU are not defined at a pole)\n";
  double x = 0.0, y = 0.0, z = 0.0;
  GeographicLib::Geocentric::WGS84().Forward(80.1, 10.0, 0.0, x, y, z);
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.system + " about " + row.origin);
    const std::string path = scratch.write("polar.asi",
      "Version 21\nReferenceYear 2024\nCoordSystem " + row.system + "\nRefLLA " + row.origin + "\nDegreeAngles 1\n"
      "PlatformID 1\nPlatformName 1 \"Polar Station\"\nPlatformIcon 1 radar.png\n"
      "PlatformData 1 0 100 200 0 0 0 0\nPlatformData 1 60 300 200 0 0 0 0\n"
      "PlatformID 2\nPlatformCoordSystem 2 LLA\nPlatformName 2 \"Icebreaker\"\nPlatformIcon 2 ship.png\n"
      "PlatformData 2 0 80.0 10.0 0 0 0 0\nPlatformData 2 60 80.1 10.0 0 0 0 0\n");
    kelTest::PluginDataHost host;
    kelTest::NoticeRecorder notices{host.context};
    // The read ends with errors, as for any platform none of whose data lines could be taken.
    EXPECT_FALSE(kelTest::readAsiScenario(path));
    EXPECT_EQ((std::vector<kelTest::Notice>{{ZADezuri::NOTIFY_WARN, "Line 9" + undefined},
                {ZADezuri::NOTIFY_WARN, "Line 10" + undefined},
                {ZADezuri::NOTIFY_ERROR, "Incomplete definition for Platform 1\n"}}),
      notices.take());
    const std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> tracks = earthFixedTracks();
    EXPECT_EQ(0u, tracks.count("Polar Station"));
    ASSERT_EQ(1u, tracks.count("Icebreaker"));
    const std::vector<DOVeri::PIPlatformPoint>& icebreaker = tracks.at("Icebreaker");
    ASSERT_EQ(2u, icebreaker.size());
    EXPECT_LT(distance(DOVeri::PIPoint(x, y, z), icebreaker[1].position), 1e-4);
    for (const auto& track : tracks)
      for (const DOVeri::PIPlatformPoint& point : track.second)
        EXPECT_GT(distance(DOVeri::PIPoint(0.0, 0.0, 0.0), point.position), 6.3e6) << track.first;
  }
}

// An origin at a pole is where LLA and ECEF files may well have theirs (the reference origin serves other ends too):
// their points are read where they are given.
TEST(AsiFlatFrameTest, AFileInLlaOrEcefAboutAnOriginAtAPoleIsRead)
{
  kelTest::ScratchDirectory scratch;
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
  GeographicLib::Geocentric::WGS84().Forward(89.5, 10.0, 20.0, x0, y0, z0);
  GeographicLib::Geocentric::WGS84().Forward(89.6, 12.0, 30.0, x1, y1, z1);
  std::ostringstream ecef;
  ecef.precision(17);
  ecef << "PlatformData 1 0 " << x0 << " " << y0 << " " << z0 << "\nPlatformData 1 60 " << x1 << " " << y1 << " "
       << z1 << "\n";
  const struct
  {
    std::string system;
    std::string origin;
    std::string data;
  } rows[] = {
    {"LLA", "90 0 0", "PlatformData 1 0 89.5 10.0 20 0 0 0\nPlatformData 1 60 89.6 12.0 30 0 0 0\n"},
    {"ECEF", "-90 0 0", ecef.str()},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.system + " about " + row.origin);
    const std::string path = scratch.write("polar.asi",
      "Version 21\nReferenceYear 2024\nCoordSystem " + row.system + "\nRefLLA " + row.origin + "\nDegreeAngles 1\n"
      "PlatformID 1\nPlatformName 1 \"Polar Station\"\nPlatformIcon 1 radar.png\n" + row.data);
    kelTest::PluginDataHost host;
    kelTest::NoticeRecorder notices{host.context};
    ASSERT_TRUE(kelTest::readAsiScenario(path));
    EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take());
    const std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> tracks = earthFixedTracks();
    ASSERT_EQ(1u, tracks.count("Polar Station"));
    const std::vector<DOVeri::PIPlatformPoint>& station = tracks.at("Polar Station");
    ASSERT_EQ(2u, station.size());
    EXPECT_LT(distance(DOVeri::PIPoint(x0, y0, z0), station[0].position), 1e-4);
    EXPECT_LT(distance(DOVeri::PIPoint(x1, y1, z1), station[1].position), 1e-4);
  }
}

/// A freighter's track in LLA whose third line, line 11, is at the altitude given.
std::string freighterScenario(const std::string& altitude)
{
  return "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43.9 4.0 0\nDegreeAngles 1\n"
         "PlatformID 1\nPlatformName 1 \"Freighter\"\nPlatformIcon 1 ship.png\n"
         "PlatformData 1 0 43.98 4.05 8500 180 0 0\nPlatformData 1 60 43.96 4.06 8600 180 0 0\n"
         "PlatformData 1 120 43.94 4.07 " + altitude + " 180 0 0\nPlatformData 1 180 43.92 4.08 8800 180 0 0\n";
}

// An altitude so great that the earth-fixed position it gives has no geodetic one the converter can work out used
// to be stored, after which the track could not be read or exported in LLA (an export once wrote the point at
// latitude 0, longitude 0 and altitude 0): its line is refused with a warning naming it, and the track is read,
// exported in LLA and in ECEF, and read back without it. A probe a hundred million kilometres out is well within
// what the converter places, and goes round the trip.
TEST(AsiAltitudeTest, APositionWithoutAGeodeticOneIsRefusedAndAFarOneIsKept)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    std::string altitude;
    bool kept;
  } rows[] = {
    {"8500000000000000000000000000000000000000000000000000000000000000000", false},
    {"100000000000", true},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.altitude);
    std::vector<std::vector<double>> lla = {{43.98, 4.05, 8500.0}, {43.96, 4.06, 8600.0}};
    if (row.kept)
      lla.push_back({43.94, 4.07, 1e11});
    lla.push_back({43.92, 4.08, 8800.0});
    std::vector<DOVeri::PIPoint> ecef;
    for (const std::vector<double>& point : lla)
    {
      double x = 0.0, y = 0.0, z = 0.0;
      GeographicLib::Geocentric::WGS84().Forward(point[0], point[1], point[2], x, y, z);
      ecef.emplace_back(x, y, z);
    }
    // Within a tenth of a millimetre and one part in 1e12 of the distance from the centre: doubles round to some
    // 1e-5 m out there.
    const auto near = [](const DOVeri::PIPoint& expected, const DOVeri::PIPoint& actual) {
      return distance(expected, actual) <= 1e-4 + 1e-12 * distance(DOVeri::PIPoint(0.0, 0.0, 0.0), expected);
    };
    const std::string source = scratch.write("freighter.asi", freighterScenario(row.altitude));
    {
      kelTest::PluginDataHost host;
      kelTest::NoticeRecorder notices{host.context};
      EXPECT_TRUE(kelTest::readAsiScenario(source));
      const std::vector<kelTest::Notice> refused = {{ZADezuri::NOTIFY_WARN,
        "Line 11 PlatformData: Failed to add Platform data\n"}};
      EXPECT_EQ(row.kept ? std::vector<kelTest::Notice>() : refused, notices.take());
      const std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> tracks = earthFixedTracks();
      ASSERT_EQ(1u, tracks.count("Freighter"));
      const std::vector<DOVeri::PIPlatformPoint>& freighter = tracks.at("Freighter");
      ASSERT_EQ(ecef.size(), freighter.size());
      for (size_t k = 0; k < ecef.size(); ++k)
        EXPECT_TRUE(near(ecef[k], freighter[k].position)) << k;
    }
    for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF})
    {
      SCOPED_TRACE(system);
      const std::string target = scratch.file("export.asi");
      ASSERT_EQ(0, exportPlatform(source, "Freighter", system, target));
      const std::vector<std::vector<double>> written = platformData(target);
      ASSERT_EQ(lla.size(), written.size()) << kelTest::readFile(target);
      for (size_t k = 0; k < written.size(); ++k)
      {
        ASSERT_LE(3u, written[k].size()) << k;
        const DOVeri::PIPoint position(written[k][0], written[k][1], written[k][2]);
        if (system == DOVeri::PI_COORDSYS_ECEF)
          EXPECT_TRUE(near(ecef[k], position)) << k << "\n" << kelTest::readFile(target);
        else
        {
          EXPECT_NEAR(lla[k][0], position.x, 1e-9) << k;
          EXPECT_NEAR(lla[k][1], position.y, 1e-9) << k;
          EXPECT_NEAR(lla[k][2], position.z, 1e-4 + 1e-12 * lla[k][2]) << k;
        }
      }
      kelTest::PluginDataHost host;
      ASSERT_TRUE(kelTest::readAsiScenario(target)) << kelTest::readFile(target);
      const std::map<std::string, std::vector<DOVeri::PIPlatformPoint>> tracks = earthFixedTracks();
      ASSERT_EQ(1u, tracks.count("Freighter"));
      const std::vector<DOVeri::PIPlatformPoint>& freighter = tracks.at("Freighter");
      ASSERT_EQ(ecef.size(), freighter.size());
      for (size_t k = 0; k < ecef.size(); ++k)
        EXPECT_TRUE(near(ecef[k], freighter[k].position)) << k;
    }
  }
}

std::vector<std::string> samples()
{
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(SAMPLES_DIR))
    if (entry.path().extension() == ".asi")
      found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

INSTANTIATE_TEST_SUITE_P(EverySample, AsiRoundTripTest, ::testing::ValuesIn(samples()),
  [](const ::testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)))
        c = '_';
    return name;
  });

}
