// An export over a window, read back into a fresh store, draws at every time of the window what the scenario
// draws there: each series begins with what is in force at the window's start, however long before it was
// set. And the file's version follows what the export writes: a reader of version 21 takes no projector as the
// host of tables and data.

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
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
#include "pluginapi/TableColumnIterator.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiExport.h"
#include "testing/AsiScenarioRead.h"
#include "testing/DrawnHeadings.h"
#include "testing/FullFileSystem.h"
#include "testing/HeadingTracks.h"
#include "testing/LineDiff.h"
#include "testing/PluginDataHost.h"
#include "testing/ReadCountingHost.h"
#include "testing/RecordedNotices.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace
{

const DOVeri::PICoordReferenceFrame LLA(DOVeri::PI_COORDSYS_LLA);

/// The time and the first number of the last row at or before a time.
class RowInForce : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    time = row.time;
    if (!row.cells.empty() && row.cells.front().second != nullptr)
      row.cells.front().second->getValue(value);
    return true;
  }

  double time = -2.0;
  double value = 0.0;
};

/// The time of every row a walk hands out.
class RowTimes : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    times.push_back(row.time);
    return true;
  }

  std::vector<double> times;
};

/// The row of the first table of the owner that the scene draws at the time; time -2 when none is in force.
RowInForce tableRowAt(uint64_t owner, double time)
{
  RowInForce row;
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(owner, &tables);
  if (!tables.empty())
    DOVeri::forEachDataTableRow(tables.front(), -1.0, time, &row);
  return row;
}

/// The custom rendering's description.
std::string description(uint64_t rendering)
{
  DOVeri::PICustomRenderingHeader header;
  DOVeri::getHeader(rendering, &header);
  return header.description;
}

/// Exports every platform of the store over the window into the target (see kelTest::exportAsiWindow).
void exportWindow(const std::string& target, double start, double end, double cullDegrees = 0.0,
  DOVeri::PICoordSystem_t system = DOVeri::PI_COORDSYS_LLA)
{
  ASSERT_EQ(0, kelTest::exportAsiWindow(target, start, end, cullDegrees, system));
}

/// A fresh store that the main program's plug-ins reach, so that projectors and custom renderings are written.
struct MainProgramStore : kelTest::PluginDataHost
{
  MainProgramStore() { context.setZaDezuri(std::make_shared<kelTest::MainProgramIdentity>()); }
};

uint64_t platformWith(const std::string& name, const std::vector<std::pair<double, double>>& latitudes)
{
  const DOVeri::PIPlatformHeader header(name, 0, name + ".ive");
  const DOVeri::PIPlatformPoint first(latitudes.front().first, DOVeri::PIPoint(latitudes.front().second, -1.3, 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, LLA);
  const uint64_t platform = DOVeri::createPlatform(&header, &first);
  for (size_t i = 1; i < latitudes.size(); ++i)
  {
    const DOVeri::PIPlatformPoint next(latitudes[i].first, DOVeri::PIPoint(latitudes[i].second, -1.3, 0.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, LLA);
    EXPECT_EQ(0, DOVeri::addDataPoint(platform, &next));
  }
  return platform;
}

/// A projector of the raster file (none when empty) on the host with fields of view (time, degrees), and a table
/// of one row at its first field of view.
uint64_t projectorWith(uint64_t host, const std::string& rasterFile, const std::vector<std::pair<double, double>>& fovs)
{
  const DOVeri::PIProjectorHeader header("lamp");
  const uint64_t projector = DOVeri::createProjector(host, &header);
  EXPECT_NE(0u, projector);
  if (!rasterFile.empty())
  {
    EXPECT_EQ(1, DOVeri::setProjectorRasterFileName(projector, rasterFile));
  }
  DOVeri::setProjectorInterpolateFov(projector, false);
  for (const auto& [time, degrees] : fovs)
    EXPECT_EQ(1, DOVeri::addProjectorFOV(projector, time, degrees));
  const std::vector<std::string> names{"Gain"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
  DataTableId_t table = 0;
  EXPECT_EQ(1, DOVeri::addDataTable(projector, "gain", &names, &types, &table));
  const double gain = 3.5;
  EXPECT_EQ(1, DOVeri::addDataTableRowArrayToNullLessTable(table, fovs.front().first, &gain));
  return projector;
}

/// The only entity of a kind in the store.
uint64_t only(int (*list)(std::vector<DOVeri::UniqueID_t>*))
{
  std::vector<DOVeri::UniqueID_t> ids;
  list(&ids);
  EXPECT_EQ(1u, ids.size());
  return ids.empty() ? 0 : ids.front();
}

/// What the scene draws at one time, as the store retrieves it, by entity and channel: a platform's position and
/// attitude in degrees (its point interpolated there, or the one in force where it does not interpolate), each table column's value in force,
/// each category's and generic tag's value shown, and the lines of bearing a group draws. Entities go by their kind
/// and name, which an export keeps.
struct Snapshot
{
  std::map<std::string, std::vector<double>> numbers;
  std::map<std::string, std::string> texts;
};

/// The draw seconds and count a line-of-bearing group's preferences start with.
constexpr double LOB_DRAW_SECONDS = 5.0;
constexpr size_t LOB_DRAW_COUNT = 5;

/// Adds the entities of a kind to `named`, each under the prefix and the name its header gives.
template <class Header>
void addNamed(const std::string& prefix, int (*list)(std::vector<DOVeri::UniqueID_t>*),
  std::string Header::*name, std::map<std::string, uint64_t>& named)
{
  std::vector<DOVeri::UniqueID_t> ids;
  list(&ids);
  for (const DOVeri::UniqueID_t id : ids)
  {
    Header header;
    DOVeri::getHeader(id, &header);
    named[prefix + " " + header.*name] = id;
  }
}

/// The entities that own series, by name: the scenario and every entity of every kind.
std::map<std::string, uint64_t> namedEntities()
{
  std::map<std::string, uint64_t> named{{"scenario", 0}};
  addNamed("platform", DOVeri::getPlatformList, &DOVeri::PIPlatformHeader::callsign, named);
  addNamed("beam", DOVeri::getBeamList, &DOVeri::PIBeamHeader::description, named);
  addNamed("gate", DOVeri::getGateList, &DOVeri::PIGateHeader::description, named);
  addNamed("laser", DOVeri::getLaserList, &DOVeri::PILaserHeader::name, named);
  addNamed("projector", DOVeri::getProjectorList, &DOVeri::PIProjectorHeader::name, named);
  addNamed("bearings", DOVeri::getLobList, &DOVeri::PILobHeader::description, named);
  addNamed("rendering", DOVeri::getCustomRenderingList, &DOVeri::PICustomRenderingHeader::description, named);
  return named;
}

/// Adds what the owner's tables, category data and generic data show at the time.
void ownedDataAt(const std::string& name, uint64_t owner, double time, Snapshot& drawn)
{
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(owner, &tables);
  for (const DataTableId_t table : tables)
  {
    std::vector<DataColumnId_t> columns;
    DOVeri::getDataTableColumns(table, &columns);
    for (const DataColumnId_t column : columns)
    {
      std::string columnName;
      DOVeri::getDataTableColumnName(table, column, &columnName);
      std::string value = "none";
      DOVeri::TableColumnIterator cell;
      if (DOVeri::getDataTableColumnValueIterator(table, column, time, &cell) == 1)
        DOVeri::getDataTableCellValue(table, column, &cell, &value);
      drawn.texts[name + " table " + DOVeri::getDataTableName(table) + " " + columnName] = value;
    }
  }
  // A category shows its newest value at or before the time; a generic tag its newest, unless that has expired.
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(owner, &categories);
  std::map<std::string, std::pair<double, std::string>> shown;
  for (const DOVeri::PICategoryDataPoint& point : categories)
    if (point.time <= time && (shown.count(point.category) == 0 || point.time >= shown[point.category].first))
      shown[point.category] = {point.time, point.value};
  for (const auto& [category, value] : shown)
    drawn.texts[name + " category " + category] = value.second;
  std::vector<DOVeri::PIGenericDataPoint> generic;
  DOVeri::getDataPoints(owner, &generic);
  std::map<std::string, DOVeri::PIGenericDataPoint> newest;
  for (const DOVeri::PIGenericDataPoint& point : generic)
    if (point.time <= time && (newest.count(point.tag) == 0 || point.time >= newest[point.tag].time))
      newest[point.tag] = point;
  for (const auto& [tag, point] : newest)
    if (point.expireTime == -1.0 || time < point.time + point.expireTime)
      drawn.texts[name + " generic " + tag] = point.data;
}

/// What the scene draws at the time.
Snapshot snapshotAt(double time)
{
  Snapshot drawn;
  for (const auto& [name, id] : namedEntities())
  {
    ownedDataAt(name, id, time, drawn);
    if (id == 0)
      continue;
    if (DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_PLATFORM)
    {
      DOVeri::PIPlatformPoint point;
      const DOVeri::DOVeriRetrievalMethod_t method =
        DOVeri::getPlatformInterpolate(id) ? DOVeri::PI_RETRIEVE_INTERPOLATE : DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE;
      if (DOVeri::getDataPoint(id, time, &point, method, LLA) == 0)
      {
        drawn.numbers[name + " position"] = {
          point.position.x * kelCore::RAD2DEG, point.position.y * kelCore::RAD2DEG, point.position.z};
        // A point without angles is drawn north and level.
        const DOVeri::PIPoint& angles = DOVeri::isDefined(point.orientation) ? point.orientation : DOVeri::PIPoint();
        drawn.numbers[name + " attitude"] = {
          angles.x * kelCore::RAD2DEG, angles.y * kelCore::RAD2DEG, angles.z * kelCore::RAD2DEG};
      }
    }
    else if (DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_LOB)
    {
      // A group draws its newest updates back to its draw seconds, at most its draw count of them, newest first;
      // the store holds each line given as an update of its own, lines given at one time too.
      std::vector<DOVeri::PILobPoint> lines;
      DOVeri::getDataPoints(id, time - LOB_DRAW_SECONDS, time, &lines);
      std::vector<double>& bearings = drawn.numbers[name + " lines"];
      for (size_t k = 0; k < std::min(lines.size(), LOB_DRAW_COUNT); ++k)
      {
        const DOVeri::PILobPoint& line = lines[lines.size() - 1 - k];
        bearings.insert(bearings.end(), {line.azimuth, line.elevation, line.range});
      }
    }
  }
  return drawn;
}

/// The times at which a window is compared: its start and end, every time the scene stores a sample of a platform,
/// a line of bearing, a table row or category or generic data inside it, and the times midway between them.
std::vector<double> comparedTimes(double start, double end)
{
  std::set<double> stored{start, end};
  const auto add = [&](double time) {
    if (time > start && time < end)
      stored.insert(time);
  };
  for (const auto& [name, id] : namedEntities())
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    if (id != 0 && DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_PLATFORM)
      DOVeri::getDataPoints(id, start, end, &points, LLA);
    for (const auto& point : points)
      add(point.time);
    std::vector<DOVeri::PILobPoint> lines;
    if (id != 0 && DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_LOB)
      DOVeri::getDataPoints(id, start, end, &lines);
    for (const auto& line : lines)
      add(line.time);
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(id, &tables);
    for (const DataTableId_t table : tables)
    {
      RowTimes rows;
      DOVeri::forEachDataTableRow(table, start, end, &rows);
      for (const double time : rows.times)
        add(time);
    }
    std::vector<DOVeri::PICategoryDataPoint> categories;
    DOVeri::retrieveAllCategoryData(id, &categories);
    for (const auto& point : categories)
      add(point.time);
    std::vector<DOVeri::PIGenericDataPoint> generic;
    DOVeri::getDataPoints(id, &generic);
    for (const auto& point : generic)
      add(point.time);
  }
  std::vector<double> times(stored.begin(), stored.end());
  for (size_t k = 0; k + 1 < stored.size(); ++k)
    times.push_back((times[k] + times[k + 1]) / 2.0);
  std::sort(times.begin(), times.end());
  return times;
}

/// The earliest time of anything the store holds but a static value (dated -1): a platform's point, a line of
/// bearing, a table row, a category or generic value.
double earliestHeld()
{
  double earliest = std::numeric_limits<double>::max();
  const auto take = [&earliest](double time) {
    if (time != -1.0)
      earliest = std::min(earliest, time);
  };
  for (const auto& [name, id] : namedEntities())
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    if (id != 0 && DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_PLATFORM)
      DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &points, LLA);
    for (const auto& point : points)
      take(point.time);
    std::vector<DOVeri::PILobPoint> lines;
    if (id != 0 && DOVeri::getObjectType(id) == DOVeri::PI_OBJECT_LOB)
      DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &lines);
    for (const auto& line : lines)
      take(line.time);
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(id, &tables);
    for (const DataTableId_t table : tables)
    {
      RowTimes rows;
      DOVeri::forEachDataTableRow(table, -1.0, -1.0, &rows);
      for (const double time : rows.times)
        take(time);
    }
    std::vector<DOVeri::PICategoryDataPoint> categories;
    DOVeri::retrieveAllCategoryData(id, &categories);
    for (const auto& point : categories)
      take(point.time);
    std::vector<DOVeri::PIGenericDataPoint> generic;
    DOVeri::getDataPoints(id, &generic);
    for (const auto& point : generic)
      take(point.time);
  }
  return earliest;
}

/// A boat with a table given only the cells that change, a note that expires before the window replacing one that
/// never does, and lines of bearing updated just before the window, drawn into it: a line each second from 95 to
/// 100 s, two lines at 97 s and at 99 s, so that at 100 s the newest five lines are drawn, the second given at 97 s
/// among them and the first not.
const char* const CHANGED_CELLS_NOTE_AND_BEARING = R"(Version 24
ReferenceYear 2024
CoordSystem LLA
RefLLA 43.10 5.90 0
DegreeAngles 1
PlatformID 1
PlatformName 1 "Boat"
PlatformIcon 1 ship.png
PlatformType 1 ship
LOBID 1 40
LOBDesc 40 "Bearings"
LOBType 40 Relative
DataTable 1 100 "Cells" "A" FLOAT64 "B" FLOAT64 "C" FLOAT64
PlatformData 1 0 43.05000 5.98000 0 0 0 0
DataTableRow 100 0 10 20 300
GenericData 1 Note first 0
DataTableRow 100 50 NULL NULL 400
GenericData 1 Note second 50 10
PlatformData 1 60 43.05100 5.98000 0 0 0 0
LOBData 40 95 35 0 5500
LOBData 40 96 36 0 5000
LOBData 40 97 37 0 4500
LOBData 40 97 38 0 4000
LOBData 40 98 40 0 5000
LOBData 40 99 41 0 3500
LOBData 40 99 42 0 3000
LOBData 40 100 43 0 2500
PlatformData 1 120 43.05200 5.98000 0 0 0 0
LOBData 40 150 45 0 5000
DataTableRow 100 200 NULL 25 NULL
PlatformData 1 180 43.05300 5.98000 0 0 0 0
PlatformData 1 240 43.05400 5.98000 0 0 0 0
PlatformData 1 300 43.05500 5.98000 0 0 0 0
)";


/// A radar with a beam, a gate, a laser and lines of bearing, each owning a category value, a generic tag and a
/// table: some given before the window (at 0 and 50 s), which the window carries in, the others inside it (at 120
/// and 150 s). The lines of bearing have a line in the window, without which the export leaves the group out.
const char* const OWNED_DATA_OF_EVERY_KIND = R"(Version 24
ReferenceYear 2024
CoordSystem LLA
RefLLA 43.10 5.90 0
DegreeAngles 1
PlatformID 5
PlatformName 5 "Radar"
PlatformIcon 5 radar.png
PlatformType 5 landsite
BeamID 5 10
BeamDesc 10 "Search"
BeamType 10 ABSOLUTE
HorzBW 10 2.5
VertBW 10 8
GateID 10 20
GateDesc 20 "Cell"
GateType 20 RANGE
Laser 5 30 "Designator"
LaserCoordSystem 30 LLA
LOBID 5 40
LOBDesc 40 "Bearings"
LOBType 40 Relative
DataTable 10 100 "Beam table" "A" FLOAT64
DataTable 20 101 "Gate table" "A" FLOAT64
DataTable 30 102 "Laser table" "A" FLOAT64
DataTable 40 103 "Bearing table" "A" FLOAT64
PlatformData 5 0 43.05000 5.98000 0 0 0 0
BeamData 10 0 green 0 2 40000
GateData 20 0 yellow 0 2 2.5 8 15000 25000
LaserOri 30 0 200 -20 0
LOBData 40 0 35 0 5500
CategoryData 10 0 Mode Search
CategoryData 30 0 Code 1688
GenericData 10 Note beam 0
GenericData 40 Note bearings 0
DataTableRow 100 0 1
DataTableRow 102 0 4
CategoryData 20 50 Band S
GenericData 30 Note laser 50
DataTableRow 101 50 3
CategoryData 40 120 Source Radio
GenericData 20 Note gate 120
DataTableRow 103 120 5
CategoryData 10 150 Mode Track
DataTableRow 100 150 2
LOBData 40 200 36 0 5000
PlatformData 5 300 43.05000 5.98000 0 0 0 0
)";

/// A radar whose search beam's first line lacks its angles (the reader makes the beam, drawn from then on, and
/// refuses the point), is switched off at 150 s and given points at 300 and 400 s afterwards, which the scene
/// does not draw; and whose track beam has its one point at 0 s and is switched off at 500 s, with a gate
/// given points at 0 and 400 s.
const char* const RADAR_BEAMS = R"(Version 24
ReferenceYear 2024
CoordSystem LLA
RefLLA 43.10 5.90 0
DegreeAngles 1
PlatformID 5
PlatformName 5 "Radar"
PlatformIcon 5 radar.png
PlatformType 5 landsite
BeamID 5 10
BeamDesc 10 "Search"
BeamType 10 ABSOLUTE
HorzBW 10 2.5
VertBW 10 8
BeamID 5 11
BeamDesc 11 "Track"
BeamType 11 ABSOLUTE
HorzBW 11 1
VertBW 11 1
GateID 11 21
GateDesc 21 "Track gate"
GateType 21 RANGE
PlatformData 5 0 43.1050 5.9300 120 0 0 0
BeamData 10 0 green 40000
BeamDataRAE 11 0 120 1 30000
GateDataRAE 21 0 120 1 1 1 20000 24000
BeamOnOffCmd 10 150 0
BeamDataRAE 10 300 30 2 40000
BeamDataRAE 10 400 60 2 40000
GateDataRAE 21 400 149 1 1 1 20000 26000
BeamOnOffCmd 11 500 0
PlatformData 5 600 43.1050 5.9300 120 0 0 0
)";

/// What the scene draws of a beam or a gate at one time: whether it is switched on, and the point in force (the
/// one interpolated there where it interpolates, else the one at or before the time): a beam's azimuth and length,
/// a gate's azimuth and ranges; no numbers before its first point.
struct BeamDrawn
{
  bool on = false;
  std::vector<double> point;
};

template <typename Point>
bool pointInForce(uint64_t id, double time, bool interpolates, Point& point)
{
  return (interpolates && DOVeri::getDataPoint(id, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE) == 0) ||
    DOVeri::getDataPoint(id, time, &point, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE) == 0;
}

/// Adds what the scene draws at the time of each of the beams or gates, under the kind and its name: whether it is
/// switched on, and the numbers of its point in force.
template <typename Header, typename Point, typename Numbers>
void addDrawn(const std::string& kind, const std::vector<uint64_t>& ids, double time, bool (*interpolates)(uint64_t),
  Numbers numbers, std::map<std::string, BeamDrawn>& drawn)
{
  for (const uint64_t id : ids)
  {
    Header header;
    DOVeri::getHeader(id, &header);
    BeamDrawn& entry = drawn[kind + " " + header.description];
    entry.on = DOVeri::getStatus(id, time) == DOVeri::PI_STATUS_VISIBLE;
    Point point;
    if (pointInForce(id, time, interpolates(id), point))
      entry.point = numbers(point);
  }
}

/// Every beam and gate the scene holds at the time, by its kind and name: a beam's azimuth and length, a gate's
/// azimuth and ranges.
std::map<std::string, BeamDrawn> beamsAt(double time)
{
  std::map<std::string, BeamDrawn> drawn;
  std::vector<uint64_t> beams;
  DOVeri::getBeamList(&beams);
  addDrawn<DOVeri::PIBeamHeader, DOVeri::PIBeamPoint>("beam", beams, time, DOVeri::getBeamInterpolatePosition,
    [](const DOVeri::PIBeamPoint& point) { return std::vector<double>{point.azimuth, point.length}; }, drawn);
  std::vector<uint64_t> gates;
  DOVeri::getGateList(&gates);
  addDrawn<DOVeri::PIGateHeader, DOVeri::PIGatePoint>("gate", gates, time, DOVeri::getGateInterpolatePosition,
    [](const DOVeri::PIGatePoint& point) { return std::vector<double>{point.azimuth, point.minRange, point.maxRange}; },
    drawn);
  return drawn;
}
}

// Each shape of the uncertainty sample is drawn from the row of its table in force: renderings 11 to 16 from
// their one row at 0 s, the ellipse and the mixed shapes from their row at 0 s until their row at 300 s. The
// export over 101 ... 498 s, and over 100 ... 500 s, read back, gives every rendering the row the original gives it
// at each time of the window, a row from before the window dated at its start.
TEST(AsiExportWindowTest, EveryShapeIsDrawnFromTheRowInForceAsInTheScenario)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("uncertainty-window.asi");
  for (const auto& [start, end] : {std::pair{101.0, 498.0}, std::pair{100.0, 500.0}})
  {
    SCOPED_TRACE(start);
    const std::vector<double> times{start, 200.0, 299.0, 300.0, 450.0, end};
    std::map<std::string, std::vector<RowInForce>> drawn;
    {
      MainProgramStore host;
      ASSERT_TRUE(kelTest::readAsiScenario(std::string(SAMPLES_DIR) + "/uncertainty.asi"));
      std::vector<uint64_t> renderings;
      DOVeri::getCustomRenderingList(&renderings);
      ASSERT_EQ(8u, renderings.size());
      for (const uint64_t rendering : renderings)
        for (const double time : times)
          drawn[description(rendering)].push_back(tableRowAt(rendering, time));
      exportWindow(target, start, end);
    }
    MainProgramStore host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    std::vector<uint64_t> renderings;
    DOVeri::getCustomRenderingList(&renderings);
    ASSERT_EQ(drawn.size(), renderings.size()) << kelTest::readFile(target);
    for (const uint64_t rendering : renderings)
    {
      const std::string name = description(rendering);
      ASSERT_EQ(1u, drawn.count(name)) << name;
      for (size_t k = 0; k < times.size(); ++k)
      {
        const RowInForce back = tableRowAt(rendering, times[k]);
        EXPECT_EQ(std::max(drawn[name][k].time, start), back.time) << name << " at " << times[k];
        EXPECT_EQ(drawn[name][k].value, back.value) << name << " at " << times[k];
      }
    }
  }
}

// The rule of every export over a window: read back, it draws at every time of the window what the scene draws
// there, and it holds nothing dated before the window's start, so that its time bar spans the window. Compared at
// the start, at every time the scene stores a sample inside the window and midway between them: a table whose
// plug-in sends only the cells that change, a note whose newest value expired before the window, lines of bearing
// updated just before it, a category value, a generic tag and a table of each kind of entity, the coastal-watch
// and the uncertainty samples.
TEST(AsiExportWindowTest, TheReadBackDrawsWhatTheSceneDrawsAtEveryTimeOfTheWindowAndNothingBeforeIt)
{
  kelTest::ScratchDirectory scratch;
  const std::string handWritten = scratch.file("cells-note-bearing.asi");
  {
    std::ofstream out(handWritten);
    out << CHANGED_CELLS_NOTE_AND_BEARING;
  }
  const std::string everyKind = scratch.file("owned-data.asi");
  {
    std::ofstream out(everyKind);
    out << OWNED_DATA_OF_EVERY_KIND;
  }
  // Both read with Generate Orientation as a fresh home has it, on, or off.
  const struct
  {
    std::string scenario;
    double start, end;
    bool generate;
  } windows[] = {
    {handWritten, 100.0, 300.0, true},
    {handWritten, 100.0, 300.0, false},
    {handWritten, 100.0, 600.0, true},
    {handWritten, 101.0, 160.0, true},
    {handWritten, 101.0, 160.0, false},
    {everyKind, 100.0, 300.0, true},
    {std::string(SAMPLES_DIR) + "/coastal-watch.asi", 602.0, 1203.0, true},
    {std::string(SAMPLES_DIR) + "/coastal-watch.asi", 602.0, 1203.0, false},
    {std::string(SAMPLES_DIR) + "/uncertainty.asi", 100.0, 500.0, true},
  };
  for (const auto& window : windows)
  {
    SCOPED_TRACE(window.scenario + " over " + std::to_string(window.start) + " ... " + std::to_string(window.end) +
                 (window.generate ? ", orientation generated" : ""));
    kelTest::DataSettings settings(window.generate);
    const std::string target = scratch.file("window.asi");
    std::vector<double> times;
    std::vector<Snapshot> original;
    {
      MainProgramStore host;
      host.api.setSettings(&settings);
      ASSERT_TRUE(kelTest::readAsiScenario(window.scenario));
      times = comparedTimes(window.start, window.end);
      for (const double time : times)
        original.push_back(snapshotAt(time));
      exportWindow(target, window.start, window.end);
    }
    MainProgramStore host;
    host.api.setSettings(&settings);
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    EXPECT_GE(earliestHeld(), window.start) << kelTest::readFile(target);
    EXPECT_GE(DOVeri::getEarliestTime(0), window.start) << "the time bar starts at the window's start";
    for (size_t k = 0; k < times.size(); ++k)
    {
      SCOPED_TRACE(times[k]);
      const Snapshot back = snapshotAt(times[k]);
      EXPECT_EQ(original[k].texts, back.texts);
      EXPECT_EQ(original[k].numbers.size(), back.numbers.size());
      for (const auto& [channel, values] : original[k].numbers)
      {
        const auto found = back.numbers.find(channel);
        if (found == back.numbers.end())
        {
          ADD_FAILURE() << channel << " is not drawn";
          continue;
        }
        const std::vector<double>& read = found->second;
        EXPECT_EQ(values.size(), read.size()) << channel;
        if (values.size() != read.size())
          continue;
        // Positions are latitude and longitude in degrees, written to 1e-8 (a millimetre) and compared to 5e-8, and
        // altitude in metres to the millimetre; attitudes are degrees compared to 0.01 around the circle; bearings
        // are angles and ranges as stored.
        const auto endsWith = [&channel](const std::string& end) {
          return channel.size() > end.size() && channel.compare(channel.size() - end.size(), end.size(), end) == 0;
        };
        const bool position = endsWith(" position");
        const bool attitude = endsWith(" attitude");
        for (size_t i = 0; i < values.size(); ++i)
        {
          if (attitude)
            EXPECT_NEAR(0.0, std::remainder(values[i] - read[i], 360.0), 0.01) << channel << " angle " << i;
          else
            EXPECT_NEAR(values[i], read[i], position ? (i < 2 ? 5e-8 : 1e-3) : 1e-9) << channel << " value " << i;
        }
      }
    }
  }
}

// A beam or a gate is drawn in a window where it is switched on and has a point in force. Read back, the export of
// the radar draws each of its beams and its gate at every time of the window as the scene does: the track beam,
// whose one point lies before the window and whose switch-off after it, from the window's start on; the search
// beam, switched off before its first stored point, never from then on, although the reader draws a new beam from
// its first point.
TEST(AsiExportWindowTest, EveryBeamAndGateIsSwitchedAndDrawnThroughTheWindowAsInTheScenario)
{
  kelTest::ScratchDirectory scratch;
  const std::string scenario = scratch.file("radar-beams.asi");
  {
    std::ofstream out(scenario);
    out << RADAR_BEAMS;
  }
  const std::vector<double> stored{0.0, 100.0, 150.0, 200.0, 300.0, 350.0, 400.0, 450.0, 500.0, 550.0, 600.0};
  for (const auto& [start, end] : {std::pair{0.0, 600.0}, std::pair{200.0, 450.0}, std::pair{410.0, 480.0}})
  {
    SCOPED_TRACE(std::to_string(start) + " ... " + std::to_string(end));
    std::vector<double> times{start, end};
    for (const double time : stored)
      if (time > start && time < end)
        times.push_back(time);
    const std::string target = scratch.file("window.asi");
    std::vector<std::map<std::string, BeamDrawn>> original;
    {
      MainProgramStore host;
      ASSERT_TRUE(kelTest::readAsiScenario(scenario));
      for (const double time : times)
        original.push_back(beamsAt(time));
      exportWindow(target, start, end);
    }
    ASSERT_EQ(3u, original.front().size());
    MainProgramStore host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    for (size_t k = 0; k < times.size(); ++k)
    {
      SCOPED_TRACE(times[k]);
      const std::map<std::string, BeamDrawn> back = beamsAt(times[k]);
      for (const auto& [name, drawn] : original[k])
      {
        const auto found = back.find(name);
        if (found == back.end())
        {
          ADD_FAILURE() << name << " is not read back\n" << kelTest::readFile(target);
          continue;
        }
        EXPECT_EQ(drawn.on, found->second.on) << name << "\n" << kelTest::readFile(target);
        // Before its first point, and where it is switched off, nothing of it is drawn.
        if (!drawn.on || drawn.point.empty())
          continue;
        ASSERT_EQ(drawn.point.size(), found->second.point.size()) << name;
        for (size_t i = 0; i < drawn.point.size(); ++i)
          EXPECT_NEAR(drawn.point[i], found->second.point[i], 1e-6) << name << " value " << i;
      }
    }
  }
}

// Without interpolation the scene draws a platform, a beam, a gate and a projector at their last point at or
// before the time, and a platform after its last point at that point; a table row holds until the next. The
// mast's series all change inside the window and before it, at distinct values, and the buoy's one point lies
// before the window: read back, each is drawn at each time of the window as in the scenario.
TEST(AsiExportWindowTest, WhatIsInForceAtTheWindowsStartIsDrawnThroughItAfterTheReadBack)
{
  const double start = 101.0;
  const double end = 498.0;
  const std::vector<double> times{start, 200.0, 299.0, 300.0, 399.0, 400.0, end};
  struct Drawn
  {
    double mast, buoy, azimuth, length, minRange, maxRange, fov, row;
  };
  const auto drawnAt = [](double time) {
    Drawn drawn{};
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    EXPECT_EQ(2u, platforms.size());
    for (const uint64_t platform : platforms)
    {
      DOVeri::PIPlatformHeader header;
      DOVeri::getHeader(platform, &header);
      DOVeri::PIPlatformPoint point;
      EXPECT_EQ(0, DOVeri::getDataPoint(platform, time, &point, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE, LLA))
        << header.callsign << " at " << time;
      (header.callsign == "mast" ? drawn.mast : drawn.buoy) = point.position.x;
      if (header.callsign == "mast")
        drawn.row = tableRowAt(platform, time).value;
    }
    DOVeri::PIBeamPoint beam;
    EXPECT_EQ(0, DOVeri::getDataPoint(only(&DOVeri::getBeamList), time, &beam, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
    drawn.azimuth = beam.azimuth;
    drawn.length = beam.length;
    DOVeri::PIGatePoint gate;
    EXPECT_EQ(0, DOVeri::getDataPoint(only(&DOVeri::getGateList), time, &gate, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
    drawn.minRange = gate.minRange;
    drawn.maxRange = gate.maxRange;
    DOVeri::PIProjectorPoint fov;
    EXPECT_EQ(0,
      DOVeri::getDataPoint(only(&DOVeri::getProjectorList), time, &fov, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE));
    drawn.fov = fov.fov;
    return drawn;
  };

  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("window.asi");
  std::vector<Drawn> original;
  {
    MainProgramStore host;
    DOVeri::initializeScenario("window.asi");
    const uint64_t mast = platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}, {600.0, 0.5002}});
    DOVeri::setPlatformInterpolate(mast, false);
    platformWith("buoy", {{50.0, 0.51}});
    const DOVeri::PIBeamHeader radar("radar");
    const DOVeri::PIBeamPoint sweep(0.0, 0.1, 0.2, 1000.0);
    const uint64_t beam = DOVeri::createBeam(mast, &radar, &sweep);
    ASSERT_NE(0u, beam);
    for (const DOVeri::PIBeamPoint& point : {DOVeri::PIBeamPoint(300.0, 0.4, 0.2, 2000.0),
           DOVeri::PIBeamPoint(600.0, 0.7, 0.2, 3000.0)})
      ASSERT_EQ(0, DOVeri::addDataPoint(beam, &point));
    DOVeri::setBeamInterpolatePosition(beam, false);
    const DOVeri::PIGateHeader range("range");
    const DOVeri::PIGatePoint near(0.0, 0.1, 0.2, 0.05, 0.05, 100.0, 200.0, 150.0);
    const uint64_t gate = DOVeri::createGate(beam, &range, &near);
    ASSERT_NE(0u, gate);
    const DOVeri::PIGatePoint far(400.0, 0.1, 0.2, 0.05, 0.05, 300.0, 400.0, 350.0);
    ASSERT_EQ(0, DOVeri::addDataPoint(gate, &far));
    DOVeri::setGateInterpolatePosition(gate, false);
    projectorWith(mast, "lamp.png", {{0.0, 30.0}, {400.0, 45.0}});
    const std::vector<std::string> names{"Speed"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
    DataTableId_t table = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(mast, "speed", &names, &types, &table));
    for (const auto& [time, speed] : std::vector<std::pair<double, double>>{{0.0, 4.0}, {300.0, 6.0}})
      ASSERT_EQ(1, DOVeri::addDataTableRowArrayToNullLessTable(table, time, &speed));
    for (const double time : times)
      original.push_back(drawnAt(time));
    exportWindow(target, start, end);
  }
  MainProgramStore host;
  kelTest::NoticeRecorder notices{host.context};
  ASSERT_TRUE(kelTest::readAsiScenario(target)) << kelTest::readFile(target) << ::testing::PrintToString(notices.take());
  for (size_t k = 0; k < times.size(); ++k)
  {
    SCOPED_TRACE(times[k]);
    const Drawn back = drawnAt(times[k]);
    EXPECT_NEAR(original[k].mast, back.mast, 1e-9);
    EXPECT_NEAR(original[k].buoy, back.buoy, 1e-9);
    EXPECT_NEAR(original[k].azimuth, back.azimuth, 1e-9);
    EXPECT_NEAR(original[k].length, back.length, 1e-6);
    EXPECT_NEAR(original[k].minRange, back.minRange, 1e-6);
    EXPECT_NEAR(original[k].maxRange, back.maxRange, 1e-6);
    EXPECT_NEAR(original[k].fov, back.fov, 1e-9);
    EXPECT_EQ(original[k].row, back.row);
  }
}

// The version is 24 exactly where a projector or a custom rendering on a host is written. A projector is written
// on a written host, whether a platform or a beam, with a raster file and a field of view in force in the window;
// of two projectors on two hosts, one written is enough. Each projector has a table, which a version-21 reader
// would refuse on a projector: read back, every projector written keeps it.
TEST(AsiExportVersionTest, TheVersionFollowsTheProjectorsTheExportWrites)
{
  const double start = 100.0;
  const double end = 200.0;
  /// Sets a scenario up, whose platforms all are selected.
  using Setup = std::function<void()>;
  const struct
  {
    const char* name;
    Setup setup;
    int version;
    size_t projectors;  ///< read back
  } cases[] = {
    {"a projector on a beam of a platform",
      [] {
        const uint64_t mast = platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}});
        const DOVeri::PIBeamHeader radar("radar");
        const DOVeri::PIBeamPoint sweep(0.0, 0.1, 0.2, 1000.0);
        projectorWith(DOVeri::createBeam(mast, &radar, &sweep), "lamp.png", {{0.0, 30.0}});
      },
      24, 1},
    {"a projector without a raster file",
      [] { projectorWith(platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}}), "", {{0.0, 30.0}}); }, 21, 0},
    {"a projector whose first field of view follows the window",
      [] { projectorWith(platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{250.0, 30.0}}); }, 21, 0},
    {"two platforms, the first drawn after the window, the second in it",
      [] {
        projectorWith(platformWith("late", {{250.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{0.0, 30.0}});
        projectorWith(platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{0.0, 30.0}});
      },
      24, 1},
    {"two platforms, the second drawn after the window",
      [] {
        projectorWith(platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{0.0, 30.0}});
        projectorWith(platformWith("late", {{250.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{0.0, 30.0}});
      },
      24, 1},
    {"two platforms, neither projector written",
      [] {
        projectorWith(platformWith("mast", {{0.0, 0.5}, {300.0, 0.5001}}), "", {{0.0, 30.0}});
        projectorWith(platformWith("late", {{250.0, 0.5}, {300.0, 0.5001}}), "lamp.png", {{0.0, 30.0}});
      },
      21, 0},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string target = scratch.file("version.asi");
    {
      MainProgramStore host;
      DOVeri::initializeScenario("version.asi");
      c.setup();
      exportWindow(target, start, end);
    }
    const std::string text = kelTest::readFile(target);
    EXPECT_NE(std::string::npos, text.find("Version " + std::to_string(c.version) + "\n")) << text;
    MainProgramStore host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    std::vector<uint64_t> projectors;
    DOVeri::getProjectorList(&projectors);
    ASSERT_EQ(c.projectors, projectors.size()) << text;
    for (const uint64_t projector : projectors)
      EXPECT_EQ(3.5, tableRowAt(projector, end).value) << text;
  }
}

// A car whose acceleration changes steadily, a(t) = j (t - c) along its way north, given its points every 60 s with
// their velocities, and a drifter reversing through a stop at a constant acceleration, from 0.78 m/s north to 0.78 m/s
// south between two fixes 600 s apart at one place. Between two points the scene draws the cubic over their positions
// and velocities, the motion itself, where the mean of the two velocities lies near the rate between the points, and
// the surface path otherwise. An export over a window read back draws each where the scene draws it at every time of
// the window, to the millimetre, where the moment c the car's acceleration is nil lies in the window's first leg, in
// its last or in its only one (a read-back that drew the surface path where the scene draws the cubic was metres
// off), where the scene draws the surface path through the window, and where the window lies inside the drifter's
// first leg, whose piece carried in reverses at 0.39 m/s over 300 s (a read-back that took it for a rest drew the
// drifter standing still, 29 m off at 300 s). So also where the window is cut so close around the drifter's stop
// that the piece carried in reverses at 0.26 m/s, within a receiver's noise at rest (13 m off), and around the stop
// of a drifter given fixes 1200 s apart that drifts east at 5e-5 m/s, which turns the piece's displacement of
// 0.39 m by 2 degrees off the line it reverses along (29 m off), and around the stop of a drifter drifting east at
// 0.05 m/s, whose reversal the scene draws 117 m north at its stop, not at rest, and whose piece carried in
// reverses across its displacement (13 m off).
TEST(AsiExportWindowTest, AnInterpolatedTrackIsDrawnOnTheScenesPathThroughTheWindowsFirstAndLastLegs)
{
  const DOVeri::PICoordReferenceFrame ECEF(DOVeri::PI_COORDSYS_ECEF);
  const struct
  {
    double speed;            ///< m/s north at the moment c
    double acceleration;     ///< m/s^2 at the moment c
    double jerk;             ///< m/s^3
    double every;            ///< s between points
    double nilAcceleration;  ///< the moment c, s
    double start, end;       ///< the window, s
    double drift = 0.0;      ///< m/s east
    bool drawnOnItsPath = false;  ///< whether the scene draws the motion itself
  } windows[] = {
    {10.0, 0.0, 0.01, 60.0, 46.0, 30.0, 120.0},   // in the first leg
    {10.0, 0.0, 0.01, 60.0, 74.0, 60.0, 100.0},   // in the last leg
    {10.0, 0.0, 0.01, 60.0, 45.0, 30.0, 50.0},    // in the only leg
    {10.0, 0.0, 0.01, 60.0, 46.0, 30.0, 110.0},   // in the first leg, the last leg without
    {10.0, 0.0, 0.01, 60.0, 40.0, 30.0, 50.0},    // the scene's surface path, whose velocities the cubic's rule refuses
    {0.78, -1.56 / 600.0, 0.0, 600.0, 0.0, 150.0, 450.0, 0.0, true},  // inside one leg of the drifter's reversal
    {0.78, -1.56 / 600.0, 0.0, 600.0, 0.0, 200.0, 400.0, 0.0, true},  // close around the drifter's stop
    {0.78, -1.56 / 600.0, 0.0, 1200.0, 0.0, 150.0, 451.0, 5e-5, true},  // around the stop of a drifter drifting east
    {0.78, -1.56 / 600.0, 0.0, 600.0, 0.0, 200.0, 400.0, 0.05, true},  // around the stop of one drifting 0.05 m/s
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& window : windows)
  {
    SCOPED_TRACE(window.start);
    // Earth-fixed, from the equator at longitude 0 northwards: v(t) = speed + acceleration s + jerk s^2 / 2; and
    // eastwards at the drift.
    const auto pointAt = [&](double t) {
      const double s = t - window.nilAcceleration;
      const double s0 = -window.nilAcceleration;
      const double north = window.speed * t + window.acceleration * (s * s - s0 * s0) / 2.0 +
        window.jerk * (s * s * s - s0 * s0 * s0) / 6.0;
      return DOVeri::PIPlatformPoint(t, DOVeri::PIPoint(6378137.0, window.drift * t, north), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, window.drift, window.speed + window.acceleration * s + window.jerk * s * s / 2.0),
        DOVeri::PI_INVALID_POINT, ECEF);
    };
    const auto drawnAt = [&ECEF](uint64_t car, double t) {
      DOVeri::PIPlatformPoint point;
      EXPECT_EQ(0, DOVeri::getDataPoint(car, t, &point, DOVeri::PI_RETRIEVE_INTERPOLATE, ECEF)) << t;
      return point.position;
    };
    std::vector<double> times;
    for (double t = window.start; t <= window.end; t += 2.5)
      times.push_back(t);
    std::vector<DOVeri::PIPoint> drawn;
    const std::string target = scratch.file("car.asi");
    {
      MainProgramStore host;
      DOVeri::initializeScenario("car.asi");
      const DOVeri::PIPlatformHeader header("car", 0, "car.ive");
      const DOVeri::PIPlatformPoint first = pointAt(0.0);
      const uint64_t car = DOVeri::createPlatform(&header, &first);
      for (const double t : {window.every, 2.0 * window.every, 3.0 * window.every})
      {
        const DOVeri::PIPlatformPoint next = pointAt(t);
        ASSERT_EQ(0, DOVeri::addDataPoint(car, &next));
      }
      for (const double t : times)
      {
        drawn.push_back(drawnAt(car, t));
        if (window.drawnOnItsPath)
        {
          EXPECT_NEAR(pointAt(t).position.z, drawn.back().z, 2e-3) << t;
        }
      }
      exportWindow(target, window.start, window.end);
    }
    MainProgramStore host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    const uint64_t car = only(&DOVeri::getPlatformList);
    for (size_t k = 0; k < times.size(); ++k)
    {
      const DOVeri::PIPoint back = drawnAt(car, times[k]);
      EXPECT_NEAR(drawn[k].z, back.z, 2e-3) << times[k] << "\n" << kelTest::readFile(target);
      EXPECT_NEAR(drawn[k].x, back.x, 2e-3) << times[k];
    }
  }
}

// A boat given two points at the window's start and two at its end, at distinct places and headings, and a straight
// run north between: the scene draws the last of the points that share a time. Exported over the window, culled and
// not, and read back, it is drawn at the start and at the end where the scene draws it (a culled export that kept
// the first point at the start drew the boat 15.7 km off and turned; one that kept the first at the end, where the
// track turns, drew it 2.4 km off), and on the run between as the scene draws it.
TEST(AsiExportWindowTest, WherePointsShareATimeTheReadBackDrawsTheLastAsTheSceneDoes)
{
  struct Given
  {
    double time, latitude, longitude, heading;  // degrees
  };
  const std::vector<Given> track{{0.0, 43.05, 5.98, 120.0}, {0.0, 43.00, 5.80, 0.0}, {60.0, 43.01, 5.80, 0.0},
    {120.0, 43.02, 5.80, 0.0}, {180.0, 43.03, 5.80, 0.0}, {180.0, 43.03, 5.83, 90.0}};
  // Where the scene draws the boat: the last point at 0 and at 180 s, and the run north between.
  const std::vector<Given> drawn{{0.0, 43.00, 5.80, 0.0}, {60.0, 43.01, 5.80, 0.0}, {180.0, 43.03, 5.83, 90.0}};
  const auto inRadians = [](double latitude, double longitude, double heading) {
    return std::make_pair(DOVeri::PIPoint(latitude * kelCore::DEG2RAD, longitude * kelCore::DEG2RAD, 0.0),
                          DOVeri::PIPoint(heading * kelCore::DEG2RAD, 0.0, 0.0));
  };
  kelTest::ScratchDirectory scratch;
  for (const double cullDegrees : {0.0, 5.0})
  {
    SCOPED_TRACE(cullDegrees);
    const std::string target = scratch.file("boat.asi");
    {
      MainProgramStore host;
      DOVeri::initializeScenario("boat.asi");
      const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
      std::vector<DOVeri::PIPlatformPoint> points;
      for (const Given& given : track)
      {
        const auto [position, orientation] = inRadians(given.latitude, given.longitude, given.heading);
        points.emplace_back(given.time, position, orientation, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, LLA);
      }
      const uint64_t boat = DOVeri::createPlatform(&header, &points.front());
      for (size_t k = 1; k < points.size(); ++k)
        ASSERT_EQ(0, DOVeri::addDataPoint(boat, &points[k]));
      exportWindow(target, 0.0, 180.0, cullDegrees);
    }
    MainProgramStore host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    const uint64_t boat = only(&DOVeri::getPlatformList);
    for (const Given& expected : drawn)
    {
      SCOPED_TRACE(expected.time);
      DOVeri::PIPlatformPoint back;
      ASSERT_EQ(0, DOVeri::getDataPoint(boat, expected.time, &back, DOVeri::PI_RETRIEVE_INTERPOLATE, LLA));
      EXPECT_NEAR(expected.latitude, back.position.x * kelCore::RAD2DEG, 1e-7) << kelTest::readFile(target);
      EXPECT_NEAR(expected.longitude, back.position.y * kelCore::RAD2DEG, 1e-7);
      EXPECT_NEAR(0.0, kelCore::angleDifference(expected.heading * kelCore::DEG2RAD, back.orientation.x), 1e-7);
    }
  }
}

// With Generate Orientation on, as in a fresh home: a ride begun at rest, exported whole and over windows begun in a
// stop, culled at the dialog's own 0.1 degree, reads back with the last fix at each of its turns, each where the scene
// drew the ride at its time (a culled export of a ride begun at rest kept only its ends).
TEST(AsiExportWindowTest, ACulledExportKeepsTheTurnsOfARideFromEveryKindOfStart)
{
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings settings(true);
  const kelTest::Track ride = kelTest::rideWithEveryKindOfStop(0.0);
  const double end = ride.points.back().time;
  for (const kelTest::CulledWindow& window : kelTest::culledWindowsOfTheRide())
  {
    SCOPED_TRACE(window.what);
    const std::string target = scratch.file("culled.asi");
    std::map<double, DOVeri::PIPoint> drawn;
    {
      MainProgramStore host;
      host.api.setSettings(&settings);
      DOVeri::initializeScenario("ride.asi");
      const uint64_t id = kelTest::addTrack(ride);
      for (const double time : window.kept)
      {
        DOVeri::PIPlatformPoint point;
        ASSERT_EQ(0, DOVeri::getDataPoint(id, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE, LLA));
        drawn[time] = point.position;
      }
      exportWindow(target, window.from, end, 0.1);
    }
    MainProgramStore host;
    host.api.setSettings(&settings);
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    std::vector<DOVeri::PIPlatformPoint> kept;
    DOVeri::getDataPoints(only(&DOVeri::getPlatformList), -1.0, end, &kept, LLA);
    std::vector<double> times;
    for (const DOVeri::PIPlatformPoint& point : kept)
    {
      times.push_back(point.time);
      ASSERT_EQ(1u, drawn.count(point.time)) << kelTest::readFile(target);
      EXPECT_NEAR(drawn[point.time].x, point.position.x, 1e-9) << point.time;
      EXPECT_NEAR(drawn[point.time].y, point.position.y, 1e-9) << point.time;
    }
    EXPECT_EQ(window.kept, times) << kelTest::readFile(target);
  }
}

TEST(AsiExportWindowTest, AWindowThatEndsBeforeItStartsIsRefusedWithTheReasonAndWritesNothing)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("kept.asi");
  std::ofstream(target) << "kept\n";
  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  DOVeri::initializeScenario("kept.asi");
  platformWith("boat", {{0.0, 0.75}, {10.0, 0.76}});
  const std::string reason =
    "The end time of the export comes before its start time: choose an end time at or after the start time.\n";
  // The window's ends at one time are written; an end a second before the start is refused.
  for (const double end : {4.0, 3.0})
  {
    SCOPED_TRACE(end);
    std::vector<uint64_t> platforms;
    DOVeri::getPlatformList(&platforms);
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.setSelectedPlatforms(platforms);
    options.setStartTime(4.0);
    options.setEndTime(end);
    FileWriterLib::AsiWriter writer;
    const bool refused = end < 4.0;
    if (refused)
      std::ofstream(target) << "kept\n";
    EXPECT_EQ(refused ? -7 : 0, writer.write(options));
    const std::vector<kelTest::Notice> told = notices.take();
    EXPECT_EQ(refused, std::count(told.begin(), told.end(), kelTest::Notice(ZADezuri::NOTIFY_ERROR, reason)) == 1);
    EXPECT_EQ(refused, kelTest::readFile(target) == "kept\n");
  }
}

// An export whose platforms all stand still (static points alone) tells, as it writes the file, that such a file is
// not opened as a scenario of its own and that File > Append reads it; a platform that moves, beside them or alone,
// makes a file that opens and nothing is told.
TEST(AsiExportWindowTest, AnExportOfPlatformsThatAllStandStillTellsThatOnlyAnAppendReadsIt)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("stat.asi");
  const std::string told = "The file " + target + " holds no platform that moves: a scenario file without one is not "
    "opened as a scenario of its own; File > Append reads it onto a scenario.\n";
  const struct
  {
    const char* what;
    std::vector<std::vector<std::pair<double, double>>> platforms;
    bool warned;
  } cases[] = {
    {"one platform that stands still", {{{-1.0, 0.75}}}, true},
    {"two that stand still", {{{-1.0, 0.75}}, {{-1.0, 0.76}}}, true},
    {"one that stands still beside one that moves", {{{-1.0, 0.75}}, {{0.0, 0.75}, {100.0, 0.76}}}, false},
    {"one that moves", {{{0.0, 0.75}, {100.0, 0.76}}}, false},
  };
  for (const auto& c : cases)
  {
    kelTest::PluginDataHost host;
    kelTest::NoticeRecorder notices{host.context};
    DOVeri::initializeScenario("stat.asi");
    for (size_t i = 0; i < c.platforms.size(); ++i)
      platformWith("p" + std::to_string(i), c.platforms[i]);
    exportWindow(target, 0.0, 100.0);
    const std::vector<kelTest::Notice> notes = notices.take();
    EXPECT_EQ(c.warned ? 1 : 0, std::count(notes.begin(), notes.end(), kelTest::Notice(ZADezuri::NOTIFY_WARN, told)))
      << c.what;
    EXPECT_NE("", kelTest::readFile(target)) << c.what;
  }
}

// An option map without an end ends the export at the scenario's end: a start after it is told as lying after the
// scenario's end, without a word of an end time, where an end given below the start is told as one. A window wholly
// after the scenario's end, which would hold a point of each platform carried into it and nothing else, is refused
// as lying after the end too.
TEST(AsiExportWindowTest, AStartAfterTheScenarioWithOrWithoutAnEndIsRefusedAsLyingAfterTheScenariosEnd)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("kept.asi");
  kelTest::PluginDataHost host;
  kelTest::NoticeRecorder notices{host.context};
  DOVeri::initializeScenario("kept.asi");
  platformWith("boat", {{0.0, 0.75}, {100.0, 0.76}});
  const std::string afterTheEnd = "The start time of the export, 500 s, lies after the end of the scenario, 100 s: "
    "choose a start time at or before the end of the scenario.\n";
  const std::string reversed =
    "The end time of the export comes before its start time: choose an end time at or after the start time.\n";
  const struct
  {
    std::map<std::string, std::string> options;
    std::string reason;
  } cases[] = {
    {{{"StartTime", "500"}}, afterTheEnd},
    {{{"StartTime", "500"}, {"EndTime", ""}}, afterTheEnd},
    {{{"StartTime", "500"}, {"EndTime", "400"}}, reversed},
    {{{"StartTime", "500"}, {"EndTime", "100.5"}}, reversed},
    {{{"StartTime", "60"}, {"EndTime", "50"}}, reversed},
    // A window wholly after the scenario's end, with an end given.
    {{{"StartTime", "500"}, {"EndTime", "600"}}, afterTheEnd},
    {{{"StartTime", "100.5"}, {"EndTime", "100.5"}},
     "The start time of the export, 100.5 s, lies after the end of the scenario, 100 s: choose a start time at or "
     "before the end of the scenario.\n"},
    {{{"StartTime", "100"}}, ""},
    {{{"StartTime", "100"}, {"EndTime", "600"}}, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.options.begin()->second + " to " + (c.options.size() > 1 ? c.options.rbegin()->second : "none"));
    std::ofstream(target) << "kept\n";
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(target);
    options.fromStringMap(c.options);
    FileWriterLib::AsiWriter writer;
    const bool refused = !c.reason.empty();
    EXPECT_EQ(refused ? -7 : 0, writer.write(options));
    const std::vector<kelTest::Notice> told = notices.take();
    if (refused)
    {
      EXPECT_EQ(std::vector<kelTest::Notice>{kelTest::Notice(ZADezuri::NOTIFY_ERROR, c.reason)}, told);
    }
    EXPECT_EQ(refused, kelTest::readFile(target) == "kept\n");
  }
}

// Stored points a hair inside a window's edges, as a time field's rounding puts them, are the points there: the
// sample's platforms, beams, gates and laser each write one line a time from the window's start, and a beam or gate is
// switched on at its first point there.
TEST(AsiExportWindowTest, AWindowWhoseEdgesLieAHairBesideStoredPointsWritesEachTimeOnce)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("window.asi");
  const char* const series[] = {"PlatformData", "BeamDataRAE", "GateDataRAE", "LaserOri", "BeamOnOffCmd", "GateOnOffCmd"};
  for (const double hair : {3e-10, 5e-7})
  {
    SCOPED_TRACE(hair);
    {
      MainProgramStore host;
      ASSERT_TRUE(kelTest::readAsiScenario(std::string(SAMPLES_DIR) + "/coastal-watch.asi"));
      exportWindow(target, 420.0 - hair, 1380.0 + hair);
    }
    std::map<std::string, std::vector<double>> times;
    std::istringstream lines(kelTest::readFile(target));
    for (std::string line; std::getline(lines, line);)
    {
      std::istringstream fields(line);
      std::string keyword;
      std::string id;
      std::string time;
      if (fields >> keyword >> id >> time && std::find(std::begin(series), std::end(series), keyword) != std::end(series))
        times[keyword + " " + id].push_back(std::stod(time.substr(1, time.size() - 2)));
    }
    ASSERT_EQ(14u, times.size()) << kelTest::readFile(target);
    for (const auto& [name, written] : times)
    {
      EXPECT_TRUE(std::adjacent_find(written.begin(), written.end(), std::greater_equal<double>()) == written.end())
        << name << "\n" << kelTest::readFile(target);
      // The static site's one point holds for all time.
      EXPECT_TRUE(std::fabs(written.front() - 420.0) <= hair || written == std::vector<double>{-1.0})
        << name << " " << written.front();
    }
  }
}

TEST(AsiExportWindowTest, AWindowLateInALongTrackWithoutAnglesHoldsTheOrientationTheSceneDrawsThere)
{
  // A buoy at rest, a point a second, given angles at three times only: the scene holds each over the points
  // without angles after it. The window lies far beyond the first of them, and before the last.
  const std::map<double, double> headings{{0.0, 40.0}, {6000.0, 70.0}, {9500.0, 99.0}};
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("buoy.asi");
  for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF})
  {
    SCOPED_TRACE(system);
    {
      kelTest::PluginDataHost host;
      DOVeri::initializeScenario("buoy.asi");
      std::vector<DOVeri::PIPlatformPoint> points;
      for (int second = 0; second < 10000; ++second)
      {
        const auto heading = headings.find(second);
        points.emplace_back(second, DOVeri::PIPoint(0.75, -1.3, 0.0),
          heading == headings.end() ? DOVeri::PI_INVALID_POINT
                                    : DOVeri::PIPoint(heading->second * kelCore::DEG2RAD, 0.0, 0.0),
          DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, LLA);
      }
      const DOVeri::PIPlatformHeader header("buoy", 0, "buoy.ive");
      const uint64_t buoy = DOVeri::createPlatform(&header, &points.front());
      points.erase(points.begin());
      ASSERT_EQ(0, DOVeri::addDataPoints(buoy, &points));
      exportWindow(target, 9000.0, 9003.0, 0.0, system);
    }
    kelTest::PluginDataHost host;
    ASSERT_TRUE(kelTest::readAsiScenario(target));
    const uint64_t buoy = only(&DOVeri::getPlatformList);
    for (const double time : {9000.0, 9003.0})
    {
      SCOPED_TRACE(time);
      DOVeri::PIPlatformPoint back;
      ASSERT_EQ(0, DOVeri::getDataPoint(buoy, time, &back, DOVeri::PI_RETRIEVE_INTERPOLATE, LLA));
      EXPECT_NEAR(0.75, back.position.x, 1e-9) << kelTest::readFile(target);
      EXPECT_NEAR(0.0, kelCore::angleDifference(70.0 * kelCore::DEG2RAD, back.orientation.x), 1e-5);
    }
  }
}

// The tracks users meet, in the host a user has (Generate Orientation on, as in a fresh home): a car and a truck of
// positions alone that turn and stand, a track that begins at rest, a buoy that gives its heading at some fixes only
// and no velocity, and a car, a start at rest and a ride across a pause of its receiver that give speeds and no
// courses, as a receiver's GPX file does, beside a boat of velocities without attitude. Exported whole and over
// windows that begin on a leg, in the truck's stop and in the buoy's rest, or at the first fixes and end in the stop
// the start begins with or at its last fix, before the move the scene heads that stop with, and read back with the
// same setting, the file draws at every time the heading and pitch the scene drew. (Read back, the host's angles
// written as given were blended over each leg, 45 degrees midway along the car's north leg where the scene draws 0
// and 160 along the ride's pause where it draws 200; a window begun in a stop read back without a heading, and one
// that ends in the start's stop north where the scene draws 45.1.) With the setting off in both, the read-back draws
// what the scene draws. Exported whole or over a window begun on a leg, the tracks of positions alone are written as
// positions alone: read back with the setting off, they hold no angles.
TEST(AsiExportWindowTest, AReadBackDrawsTheHeadingsAndPitchesTheSceneDrewOnEveryKindOfTrack)
{
  kelTest::ScratchDirectory scratch;
  const struct
  {
    bool generate;
    double start, end;
    bool positionsAlone;
  } rows[] = {{true, 0.0, 2000.0, true}, {true, 35.0, 205.0, true}, {true, 100.0, 220.0, false},
    {true, 900.0, 930.0, false}, {true, 0.0, 20.0, false}, {true, 0.0, 30.0, false}, {false, 0.0, 2000.0, false},
    {false, 35.0, 205.0, false}};
  for (const auto& row : rows)
  {
    const std::string what = std::string(row.generate ? "generated" : "not generated") + " over " +
      std::to_string(row.start) + " ... " + std::to_string(row.end);
    kelTest::DataSettings settings(row.generate);
    const std::string target = scratch.file("window.asi");
    kelTest::DrawnHeadings drawn;
    {
      MainProgramStore host;
      host.api.setSettings(&settings);
      DOVeri::initializeScenario("tracks.asi");
      for (const kelTest::Track& track : kelTest::everyHeadingTrack(0.0))
        kelTest::addTrack(track);
      drawn = kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, row.start, row.end));
      exportWindow(target, row.start, row.end);
    }
    ASSERT_FALSE(drawn.empty()) << what;
    MainProgramStore host;
    host.api.setSettings(&settings);
    ASSERT_TRUE(kelTest::readAsiScenario(target)) << what;
    kelTest::expectDrawnAsBefore(drawn, what, kelTest::readFile(target));
    if (!row.positionsAlone)
      continue;
    kelTest::DataSettings off(false);
    MainProgramStore without;
    without.api.setSettings(&off);
    ASSERT_TRUE(kelTest::readAsiScenario(target)) << what;
    for (const char* name : {"car", "truck", "start"})
    {
      std::vector<DOVeri::PIPlatformPoint> points;
      DOVeri::getDataPoints(DOVeri::findPlatform(name), row.start, row.end, &points, LLA);
      EXPECT_FALSE(points.empty()) << what << ": " << name;
      for (const DOVeri::PIPlatformPoint& point : points)
        EXPECT_FALSE(DOVeri::isDefined(point.orientation))
          << what << ": " << name << " at " << point.time << "\n" << kelTest::readFile(target);
    }
  }
}

// GPX tracks with speeds where a fix with a given course or heading is followed by one without: a chart plotter that
// leaves the course out after a tack, and a heading typed at one fix of a track with speeds; and a track without speeds
// whose fix without a heading after a given one is followed by a second fix at its time with a heading; and a descent
// at 6.2 m/s whose last fix, without a speed or a heading, follows one with both, the heading 18 degrees off the
// course, where the velocity the host works out at the last fix misses the given one by a hair more than the cubic
// allows, and by a hair less worked out again from the positions as the file rounds them. The scene draws the leg
// after the given fix along its path, with the heading it works out for the fix after it, the first of two at one
// time; exported and read back in the host a user has (Generate Orientation on), whole or over windows begun at the
// given heading or after it, the file draws it so at every half second, rather than blending the given heading into it
// (up to 86 degrees off after the tack, 10 after the typed heading, 1 before the fixes at one time, 13.6 on the
// descent).
TEST(AsiExportWindowTest, ALegFromAGivenHeadingToAWorkedOutOneReadsBackHoldingTheHeadingTheSceneHolds)
{
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings settings(true);
  using kelTest::headingTracks::Fix;
  const double NONE = -1.0;
  const std::vector<Fix> sameTimeFixes{{0, 0, 0, NONE}, {2, 42.813, 11.486, NONE, NAN, -0.43},
    {4, 85.625, 22.973, NONE, 55.381, -0.86}, {4, 97.243, 26.09, NONE, NAN, -0.86},
    {6, 84.345, 22.697, NONE, NAN, -0.86}, {8, 71.446, 19.304, NONE, 252.825, -0.86},
    {10, 58.548, 15.912, NONE, NAN, -0.86}, {12, 45.65, 12.519, NONE, 254.025, -0.86},
    {14, 32.751, 9.126, NONE, NAN, -0.86}, {14, 3.825, 1.518, NONE, 273.018, -0.86},
    {16, -30.634, -2.799, NONE, NAN, -0.86}};
  const kelTest::Track sameTimes{"fixes at one time", kelTest::headingTracks::pointsOf(sameTimeFixes, 43.7, 5.9)};
  const std::vector<Fix> descentFixes{{0, 0, 0, 6.16075}, {2, 0, -12.3214, 6.16075, NAN, -0.748468},
    {4, 0, -24.6428, 6.16075, 173.8969, -1.496936}, {6, 0, -36.9643, NONE, 192.5145, -2.245404},
    {8, 0, -49.2857, 6.16075, 198.1922, -2.993872}, {10, 0, -61.6071, NONE, NAN, -3.742341}};
  const kelTest::Track descent{"a descent", kelTest::headingTracks::pointsOf(descentFixes, 43.7, 5.9)};
  // Whole, and over windows begun at the fix with the last given heading and on the leg after it.
  const struct
  {
    kelTest::Track track;
    double start;
  } rows[] = {{kelTest::tack(0.0), 0.0}, {kelTest::tack(0.0), 60.0}, {kelTest::tack(0.0), 62.5},
    {kelTest::typedHeading(0.0), 0.0}, {kelTest::typedHeading(0.0), 20.0}, {kelTest::typedHeading(0.0), 25.0},
    {sameTimes, 0.0}, {sameTimes, 10.0}, {descent, 0.0}};
  for (const auto& [track, start] : rows)
  {
    const std::string what = track.name + " from " + std::to_string(start);
    const std::string target = scratch.file("tack.asi");
    kelTest::DrawnHeadings drawn;
    {
      MainProgramStore host;
      host.api.setSettings(&settings);
      DOVeri::initializeScenario("tack.asi");
      kelTest::addTrack(track);
      drawn = kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, start, 120.0));
      exportWindow(target, start, 120.0);
    }
    ASSERT_EQ(1u, drawn.size()) << what;
    MainProgramStore host;
    host.api.setSettings(&settings);
    ASSERT_TRUE(kelTest::readAsiScenario(target)) << what;
    kelTest::expectDrawnAsBefore(drawn, what, kelTest::readFile(target));
  }
}

namespace
{

/// The time of every PlatformData line of the file's text, in the order they are written.
std::vector<double> platformDataTimes(const std::string& text)
{
  std::vector<double> times;
  for (const std::string& line : kelTest::keywordLines(text, "PlatformData"))
  {
    std::istringstream fields(line);
    std::string keyword;
    std::string id;
    std::string time;
    if (fields >> keyword >> id >> time)
      times.push_back(std::stod(time.substr(1, time.size() - 2)));
  }
  return times;
}

/// Exports the track, stored alone in a host of the settings, over the window in the system, reads the file back into
/// a fresh host of the settings and expects it drawn at every half second of the window with the heading, pitch,
/// position and velocity the scene drew there, from lines in the order of their times and within the window; the
/// file's text is shown where it is not.
void expectWindowReadBackAsDrawn(const kelTest::Track& track, double start, double end, const std::string& what,
  kelTest::DataSettings& settings, DOVeri::PICoordSystem_t system = DOVeri::PI_COORDSYS_LLA)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.file("window.asi");
  kelTest::DrawnHeadings drawn;
  {
    MainProgramStore host;
    host.api.setSettings(&settings);
    DOVeri::initializeScenario("window.asi");
    kelTest::addTrack(track);
    drawn = kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, start, end));
    exportWindow(target, start, end, 0.0, system);
  }
  MainProgramStore host;
  host.api.setSettings(&settings);
  ASSERT_TRUE(kelTest::readAsiScenario(target)) << what;
  const std::string text = kelTest::readFile(target);
  kelTest::expectNoDifference(kelTest::differencesFromBefore(drawn, what, kelTest::Compared::ANGLES_AND_MOTION), text);
  const std::vector<double> times = platformDataTimes(text);
  ASSERT_FALSE(times.empty()) << what << "\n" << text;
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()) && times.front() >= start && times.back() <= end)
    << what << ": lines from " << times.front() << " to " << times.back() << " s, out of order or outside the window\n"
    << text;
}

}

// Tracks whose first fix in the file comes without a speed, the host working out its heading and velocity, before a
// move with a speed: a receiver that gives a speed from its second fix on, a start at rest, a window begun at a fix
// without a speed, a first fix with a heading and no speed, a stop at rest with a speed of 0 that ends at a typed
// heading, a first fix followed by two fixes at one time, whose angles the host works out towards the last of them
// while the leg runs to the first, and windows begun at two fixes at one time, on a leg and after a rest. The read-back
// takes a first fix's heading and velocity from the move after it only where it works them out at the move too, and
// works out no angles at the first time of the file for a line that another at that time follows or comes after, nor
// the velocity for the line after; and a window begun on a climbing leg whose next fix is the first of two at one time,
// the second further on, before a rest, where the read-back works out the first line's angles towards the second
// while the scene draws the leg to the first; and a stop at the start that two fixes at one time end, the second
// further on with a speed of 0, whose line stops the read-back's walk back over the stop, whole and over a window
// begun at the two fixes. Exported and read back in the host a user has (Generate Orientation on), whole or over the
// window, the file draws each at every half second with the heading, pitch, position and velocity the scene drew,
// rather than north, level and at rest at its first fix (357.5 degrees drawn, 0 read back; 75.3 before the fixes at
// one time and at the window's start; 8.7 m/s apart after the rest; 284.9 over the stop the two fixes end), pitched
// 2.5 degrees where the scene draws 6.0 at the climbing leg's window start, or blending the stop into the typed
// heading.
TEST(AsiExportWindowTest, AFirstFixWithoutASpeedReadsBackWithTheHeadingAndVelocityTheSceneDrewThere)
{
  using kelTest::headingTracks::Fix;
  kelTest::DataSettings settings(true);
  const double NONE = -1.0;
  const double north = 15.0 * std::cos(0.1);
  const double west = -15.0 * std::sin(0.1);
  const std::vector<Fix> stopEndedAtOneTime{
    {0, 0, 0, NONE}, {5, 0, 0, NONE}, {10, 0, 0, NONE}, {10, 0, 11.6, 0}, {15, -32.9, 20.4, NONE, NAN, -1.5}};
  const struct
  {
    const char* what;
    std::vector<Fix> fixes;
    double start;
  } rows[] = {
    {"speeds from the second fix", {{0, 0, 0, NONE}, {1, west, north, 15}, {2, 2 * west, 2 * north, 15}}, 0.0},
    {"a rest at the start", {{0, 0, 0, NONE}, {1, 0, 0, NONE}, {2, west, north, 15}, {3, 2 * west, 2 * north, 15}},
      0.0},
    {"a window from a fix without a speed",
      {{0, 0, 0, 15}, {1, west, north, 15}, {2, 2 * west, 2 * north, NONE}, {3, 3 * west, 3 * north, 15},
        {4, 4 * west, 4 * north, 15}},
      2.0},
    {"a heading and no speed first", {{0, 0, 0, NONE, 350.0}, {1, west, north, 15}, {2, 2 * west, 2 * north, 15}},
      0.0},
    {"a stop ending at a typed heading", {{0, 0, 0, 0}, {1, 0, 0, NONE}, {2, 0, 0, 0, 343.0}}, 0.0},
    {"two fixes at one time after the first",
      {{0, 0, 0, NONE}, {2, 43, 11, NONE, 75.0, -0.5}, {2, 72, 19, NONE, 55.0, -0.5}, {4, 102, 27, NONE, NAN, -2.5}},
      0.0},
    {"a window from two fixes at one time",
      {{0, 0, 0, NONE}, {2, 43, 11, NONE}, {2, 72, 19, NONE}, {4, 102, 27, NONE, NAN, -2.5}, {6, 132, 35, NONE}}, 2.0},
    {"a window from two fixes at one time after a rest",
      {{0, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, NONE}, {4, 0, 17.4, NONE}, {6, -14.4, 25.5, 8.3, NAN, 2.9},
        {8, -28.8, 33.7, NONE, NAN, 5.8}, {10, -43.1, 41.9, NONE, NAN, 8.8}},
      4.0},
    {"a window from a leg before two fixes at one time and a rest",
      {{0, 0, 0, NONE}, {1, 14, 2, NONE, NAN, 1.5}, {2, 28, 4, NONE, NAN, 3}, {2, 48, 7, NONE, NAN, 3},
        {3, 48, 7, NONE, NAN, 3}},
      1.0},
    {"a stop at the start that two fixes at one time end, the second further on", stopEndedAtOneTime, 0.0},
    {"a window begun at the two fixes at one time that end a stop", stopEndedAtOneTime, 10.0},
  };
  for (const auto& row : rows)
    expectWindowReadBackAsDrawn({"drawn", kelTest::headingTracks::pointsOf(row.fixes, 43.7, 5.9)}, row.start,
      row.fixes.back().time, row.what, settings);
}

// Receivers with speeds that fall silent for ten minutes or more, the fix after far on: the scene draws the pause on
// the cubic through the velocities at its ends. One leaves the speed out at its last fix before the pause, whose
// velocity the host worked out and the read-back works out again from the positions rounded to the eight decimals of
// a degree the file holds, once without headings and once with a heading at every fix, where the host works out no
// angles; one climbs 6 cm/s before a pause of 23 minutes, whose velocities the file holds to six digits of the
// speed; and one whose fix after the pause gives no speed,
// with a second fix at its time 17 m on, the leg running into the first; and one with a heading at every fix and a
// speed at some, the last before the pause among them, and none at the fix after it; and one of two pauses whose fix
// between them gives no speed, the fix after the second a speed and a heading; and one of two pauses, the first
// ending at two fixes at one time with speeds, the second at a fix without; and one of two pauses with speeds at every
// fix and no headings, from 1015 s on (exported whole), a U-turn of a second between them, the second pause starting
// with other angles than the U-turn ends with, in a line after the one that ends it. Either error, some 0.05 to
// 0.2 mm/s, strays the cubic a centimetre over the pause. And one slower over the pause than the speeds at its ends,
// the fix before it without a speed, where the scene draws the pause along the surface, as the velocity the host
// worked out at that fix and the one given after it do not quite agree with it, while the velocity worked out again
// from the positions as written agrees and took the read-back onto the cubic, 1.3 cm off. Exported and
// read back in the host a user has, whole or over a window from the second fix, the file draws the track on the
// scene's path. So it does over a window begun inside the first pause, whose first line the cut adds there: a
// read-back given its velocity to six digits, the velocity at the fix after the pause worked out again from that line
// rather than from the fix before the pause, or a cubic through the velocity of the path the scene draws along the
// surface and one given off it, drew the rest of the pause up to 1.14 cm off.
TEST(AsiExportWindowTest, ALongPauseReadsBackOnTheScenesPath)
{
  using kelTest::headingTracks::Fix;
  kelTest::DataSettings settings(true);
  // Fixes every 2 s at the speed on the course, climbing at the rate, then the pause, level, and two fixes after it;
  // headed on the course where the fixes give headings.
  const auto paused = [](double speed, double course, double climb, double pause, bool speedBeforeThePause,
    bool headings) {
    const double east = speed * std::sin(course * kelCore::DEG2RAD);
    const double north = speed * std::cos(course * kelCore::DEG2RAD);
    const double yaw = headings ? course : std::nan("");
    std::vector<Fix> fixes;
    for (int k = 0; k < 5; ++k)
      fixes.push_back(
        {2.0 * k, 2.0 * k * east, 2.0 * k * north, k == 4 && !speedBeforeThePause ? -1.0 : speed, yaw, 2.0 * k * climb});
    for (const double after : {pause, pause + 2.0})
      fixes.push_back({8.0 + after, (8.0 + after) * east, (8.0 + after) * north, speed, yaw, 8.0 * climb});
    return fixes;
  };
  const double NO_YAW = std::nan("");
  const struct
  {
    const char* what;
    std::vector<Fix> fixes;
  } rows[] = {{"no speed before the pause", paused(15.0, 85.0, 0.0, 600.0, false, false)},
    {"no speed before the pause, headings at every fix", paused(15.0, 85.0, 0.0, 1200.0, false, true)},
    {"a climb before the pause", paused(20.9205, 336.357, 0.061355, 1369.0, true, false)},
    {"a fix without a speed after the pause, and a second at its time further on",
      {{0.0, 0.0, 0.0, 13.0551}, {10.0, -124.4414, 39.4703, 13.0551}, {20.0, -248.8827, 78.9407, 13.0551},
        {30.0, -373.3241, 118.4110, 13.0551}, {40.0, -497.7655, 157.8814, 13.0551}, {1424.0, -17720.4515, 5620.5775},
        {1424.0, -17737.0677, 5625.8479, 13.0551}, {1434.0, -17737.0677, 5625.8479, 0.0}}},
    {"headings at every fix, speeds at some, none at the fix after the pause",
      {{0.0, 0.0, 0.0, 15.308813, 34.115445}, {10.0, 110.139639, 106.326084, -1.0, 50.115298},
        {20.0, 220.279277, 212.652169, -1.0, 46.525171}, {30.0, 330.418916, 318.978253, 15.308813, 64.647773},
        {40.0, 440.558554, 425.304337, -1.0, 26.647805}, {50.0, 550.698193, 531.630421, -1.0, 39.122738},
        {60.0, 660.837832, 637.956506, 15.308813, 29.752109}, {70.0, 770.97747, 744.28259, -1.0, 37.456031},
        {80.0, 881.117109, 850.608674, 15.308813, 59.418178}, {1740.0, 19164.297115, 18500.73866, -1.0, 50.238272},
        {1750.0, 19170.924162, 18488.107826, 1.426379, 154.933578}}},
    {"two pauses, no speed at the fix between them",
      {{0.0, 0.0, 0.0, 21.591752}, {1.0, -20.189048, 7.655462, -1.0, -62.123777}, {2.0, -40.378095, 15.310924},
        {3.0, -60.567143, 22.966385, 21.591752}, {1425.0, -28769.39293, 10909.033102},
        {2778.0, -56085.174427, 21266.872952, 21.591752, -52.619920},
        {2779.0, -56086.187215, 21289.555247, -1.0, -22.174650}}},
    {"two pauses, the first ending at two fixes at one time, no speed at the fix after the second",
      {{0.0, 0.0, 0.0}, {5.0, 63.049018, 18.605999, -1.0, NO_YAW, -1.380766},
        {10.0, 126.098036, 37.211998, 13.147413, NO_YAW, -2.761531},
        {15.0, 189.147054, 55.817997, -1.0, NO_YAW, -4.142297},
        {20.0, 252.196071, 74.423996, 13.147413, NO_YAW, -5.523062},
        {25.0, 315.245089, 93.029995, 13.147413, NO_YAW, -6.903828},
        {30.0, 378.294107, 111.635994, -1.0, NO_YAW, -8.284593},
        {35.0, 441.343125, 130.241993, -1.0, NO_YAW, -9.665359}, {40.0, 504.392143, 148.847991, -1.0, NO_YAW, -11.046124},
        {1197.0, 15093.934878, 4454.276144, 13.147413, NO_YAW, -11.046124},
        {1197.0, 15113.92177, 4460.17435, 13.147413, NO_YAW, -11.046124},
        {2856.0, 36033.585899, 10633.644796, -1.0, NO_YAW, -11.046124},
        {2861.0, 35945.610876, 10607.68304, 18.345155, NO_YAW, -11.046124}}},
    {"two pauses, a U-turn between them, speeds at every fix",
      {{1015.0, 0.0, 0.0, 13.140498}, {1016.0, 12.723030, -3.285909, 13.140498},
        {2184.0, 14873.222480, -3841.227782, 13.140498}, {2185.0, 14849.835877, -3835.187849, 24.153964},
        {3786.0, -22592.115639, 5834.745117, 24.153964}, {3787.0, -22592.115639, 5834.745117, 0.0}}},
    {"a pause slower than the speeds at its ends, the fix before it without a speed",
      {{0.0, 0.0, 0.0}, {2.0, -3.4054, -14.1283}, {4.0, -6.8108, -28.2566, 7.26647}, {6.0, -10.2162, -42.385},
        {8.0, -13.6216, -56.5133}, {10.0, -17.027, -70.6416}, {1455.0, -2477.4348, -10278.3562, 7.26647},
        {1457.0, -2455.4206, -10260.005, -1.0, NO_YAW, 1.046456}}}};
  // The index of the fix that begins the first pause.
  const auto firstPause = [](const std::vector<Fix>& fixes) {
    size_t k = 0;
    while (fixes[k + 1].time - fixes[k].time < 600.0)
      ++k;
    return k;
  };
  for (const auto& row : rows)
  {
    // A window inside the first pause starts a twentieth of the way through it, at a tenth of a second, and ends at
    // the track's end or at the fix that ends the pause.
    const size_t pause = firstPause(row.fixes);
    const double inside = std::floor(
      (row.fixes[pause].time + 0.05 * (row.fixes[pause + 1].time - row.fixes[pause].time)) * 10.0) / 10.0;
    const struct
    {
      double start, end;
    } windows[] = {{0.0, row.fixes.back().time}, {2.0, row.fixes.back().time}, {inside, row.fixes.back().time},
      {inside, row.fixes[pause + 1].time}};
    for (const auto& window : windows)
      expectWindowReadBackAsDrawn({"paused", kelTest::headingTracks::pointsOf(row.fixes, 43.7, 5.9)}, window.start,
        window.end, std::string(row.what) + " from " + std::to_string(window.start) + " to " +
        std::to_string(window.end), settings);
  }
}

// A track that gives a heading and a speed at every fix, on both sides of a pause of 23 minutes, is written as the
// fixes give it, a line a fix with its velocity to six digits, as every file of given angles and velocities is: its
// read-back may lie a centimetre off the scene's path over the pause, which only more digits than the file has had
// would mend.
TEST(AsiExportWindowTest, AFileOfGivenAnglesAndVelocitiesIsWrittenALineAFixAlsoOverALongPause)
{
  using kelTest::headingTracks::Fix;
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings settings(true);
  const std::vector<Fix> fixes{{0.0, 0.0, 0.0, 21.7836, -130.645, 0.0}, {5.0, -54.9329, -94.0506, 21.7836, -132.316,
    1.01602}, {1410.0, -15491.08, -26522.28, 21.7836, -164.249, 1.01602},
    {1415.0, -15440.70, -26436.01, 19.9807, 27.4355, 1.01602}};
  const std::string target = scratch.file("given.asi");
  {
    MainProgramStore host;
    host.api.setSettings(&settings);
    DOVeri::initializeScenario("given.asi");
    kelTest::addTrack({"given", kelTest::headingTracks::pointsOf(fixes, 43.7, 5.9)});
    exportWindow(target, 0.0, fixes.back().time);
  }
  const std::string text = kelTest::readFile(target);
  size_t lines = 0;
  for (size_t at = text.find("\nPlatformData "); at != std::string::npos; at = text.find("\nPlatformData ", at + 1))
    ++lines;
  EXPECT_EQ(fixes.size(), lines) << text;
}

// A fix at rest at 43 N 6 E, given a velocity of rest, and one 540 s later 4 300 km south-east, given no velocity or one
// that the positions do not bear out: the scene draws the leg along the surface with its own velocity, the host
// working it out from the positions, as the velocities do not agree with the displacement. An export over a window
// inside the leg, in the geodetic system and in a local one, reads back on that path: a read-back given the path's
// velocities at the window's edges alone drew the cubic over them instead, 800 m off midway. Given a velocity at the
// leg's end, the scene heads the platform along the great circle into the heading the host works out there; an export
// from before the leg, whole or over a window, to the leg's end or into it, reads back with that heading too, rather
// than blending the heading between the leg's ends, over half a degree off the path.
TEST(AsiExportWindowTest, AWindowInsideALegTheSceneDrawsAlongTheSurfaceReadsBackOnIt)
{
  const DOVeri::PICoordReferenceFrame LOCAL(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PIPoint rest(0.0, 0.0, 0.0);
  const DOVeri::PIPoint east(0.0, 50.0, 0.0);
  kelTest::DataSettings settings(true);
  const struct
  {
    const char* what;
    DOVeri::PIPoint lastVelocity;
    double start, end;
    DOVeri::PICoordSystem_t system;
  } rows[] = {
    {"no velocity at the leg's end, inside the leg", DOVeri::PI_INVALID_POINT, 94.0, 470.0, DOVeri::PI_COORDSYS_LLA},
    {"no velocity at the leg's end, inside the leg, north-east-down", DOVeri::PI_INVALID_POINT, 94.0, 470.0,
      DOVeri::PI_COORDSYS_NED},
    {"a velocity at the leg's end, inside the leg", east, 94.0, 470.0, DOVeri::PI_COORDSYS_LLA},
    {"no velocity at the leg's end, from inside the leg to its end", DOVeri::PI_INVALID_POINT, 94.0, 600.0,
      DOVeri::PI_COORDSYS_LLA},
    {"a velocity at the leg's end, from inside the leg to its end", east, 94.0, 600.0, DOVeri::PI_COORDSYS_LLA},
    {"a velocity at the leg's end, from before the leg to its end", east, 30.0, 600.0, DOVeri::PI_COORDSYS_LLA},
    {"a velocity at the leg's end, from before the leg to its end, north-east-down", east, 30.0, 600.0,
      DOVeri::PI_COORDSYS_NED},
    {"a velocity at the leg's end, the whole track", east, 0.0, 600.0, DOVeri::PI_COORDSYS_LLA},
    {"a velocity at the leg's end, from before the leg into it", east, 30.0, 470.0, DOVeri::PI_COORDSYS_LLA},
  };
  for (const auto& row : rows)
  {
    const kelTest::Track track{"jump",
      {DOVeri::PIPlatformPoint(0.0, DOVeri::PIPoint(43.05 * kelCore::DEG2RAD, 5.98 * kelCore::DEG2RAD, 0.0),
         DOVeri::PI_INVALID_POINT, rest, DOVeri::PI_INVALID_POINT, LOCAL),
        DOVeri::PIPlatformPoint(60.0, DOVeri::PIPoint(43.051 * kelCore::DEG2RAD, 5.9801 * kelCore::DEG2RAD, 0.0),
          DOVeri::PI_INVALID_POINT, rest, DOVeri::PI_INVALID_POINT, LOCAL),
        DOVeri::PIPlatformPoint(600.0, DOVeri::PIPoint(5.5 * kelCore::DEG2RAD, 20.5 * kelCore::DEG2RAD, 0.0),
          DOVeri::PI_INVALID_POINT, row.lastVelocity, DOVeri::PI_INVALID_POINT, LOCAL)}};
    expectWindowReadBackAsDrawn(track, row.start, row.end, row.what, settings, row.system);
  }
}

namespace
{

/// Opens the scenario with a platform "jet" of the points; its id.
uint64_t storedJet(const std::string& scenario, const std::vector<DOVeri::PIPlatformPoint>& points)
{
  DOVeri::initializeScenario(scenario);
  const DOVeri::PIPlatformHeader header("jet", 0, "jet.ive");
  const uint64_t jet = DOVeri::createPlatform(&header, &points.front());
  std::vector<DOVeri::PIPlatformPoint> rest(points.begin() + 1, points.end());
  EXPECT_EQ(0, DOVeri::addDataPoints(jet, &rest));
  return jet;
}

}

// A jet a point a second, given without angles but at its first point, and at 1000 s a burst of 12 000 points in 0.24 s,
// a few of them given angles, and 5000 points at one time just after it. A save reads the jet's stored points ahead
// in pieces to draw the attitude of a point without angles; a piece holds the points of at most READ_AHEAD_TIMES
// times, all of the points at each, so that a window inside the burst holds a bounded piece of the burst, not the
// whole of it. The window's export is the one a read of every point up to its end in one piece writes, with
// Generate Orientation as a fresh home has it, on, and off. A live log started after the burst reads so too.
TEST(AsiExportWindowTest, AWindowInsideABurstReadsItsPointsAheadInBoundedPiecesAndWritesWhatOneReadWrites)
{
  constexpr int QUIET_SECONDS = 2000;
  constexpr int BURST = 12000;
  constexpr double BURST_STEP = 2e-5;
  constexpr int AT_ONE_TIME = 5000;
  constexpr double ONE_TIME = 1000.123456;
  const double start = 1000.0 + 10000 * BURST_STEP;
  const double end = 1000.0 + 10020 * BURST_STEP;  // both edges of the window are times of the burst
  std::vector<DOVeri::PIPlatformPoint> points;
  const auto add = [&points](double time, const DOVeri::PIPoint& orientation) {
    const double latitude = 0.75 + 1e-7 * static_cast<double>(points.size());
    points.emplace_back(time, DOVeri::PIPoint(latitude, -1.3, 100.0), orientation, DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, LLA);
  };
  for (int second = 0; second < QUIET_SECONDS; ++second)
  {
    add(second, second == 0 ? DOVeri::PIPoint(0.5, 0.0, 0.0) : DOVeri::PI_INVALID_POINT);
    if (second == 1000)
      for (int k = 1; k <= BURST; ++k)
      {
        const double time = 1000.0 + k * BURST_STEP;
        if (time > ONE_TIME && points.back().time < ONE_TIME)
          for (int n = 0; n < AT_ONE_TIME; ++n)
            add(ONE_TIME, DOVeri::PI_INVALID_POINT);
        add(time, k % 997 == 0 ? DOVeri::PIPoint(0.01 * k, 0.0, 0.0) : DOVeri::PI_INVALID_POINT);
      }
  }
  kelTest::ScratchDirectory scratch;
  for (const bool generate : {true, false})
  {
    SCOPED_TRACE(generate ? "orientation generated" : "orientation not generated");
    kelTest::DataSettings settings(generate);
    std::string written[2];
    for (const bool inOneRead : {false, true})
    {
      kelTest::ReadCountingHost host(settings);
      const uint64_t jet = storedJet("jet.asi", points);
      ASSERT_EQ(static_cast<int>(points.size()), DOVeri::getNumberDataPoints(jet));
      host.counting.inOneRead = inOneRead;
      // Exported as a user does, with the scene at the window's start.
      host.scenario.setTime(start);
      const std::string target = scratch.file("jet.asi");
      exportWindow(target, start, end);
      written[inOneRead] = kelTest::readFile(target);
      if (inOneRead)
      {
        EXPECT_GT(host.counting.mostTimes, FileWriterLib::AsiFormat::READ_AHEAD_TIMES) << "read in one piece";
        continue;
      }
      EXPECT_LE(host.counting.mostTimes, FileWriterLib::AsiFormat::READ_AHEAD_TIMES);
      EXPECT_LE(host.counting.mostPoints, FileWriterLib::AsiFormat::READ_AHEAD_TIMES - 1 + AT_ONE_TIME);
      // A live log started after the burst, given a point with a velocity and no angles, walks the history before
      // it in the same pieces to draw its attitude.
      host.counting.mostTimes = 0;
      host.counting.mostPoints = 0;
      FileWriterLib::FileWriterPreferences liveOptions;
      FileWriterLib::AsiFormat live(liveOptions, FileWriterLib::AsiOutputFile::Writing::LIVE_LOG);
      ASSERT_EQ(0, live.openFile(scratch.file("live.asi"), QUIET_SECONDS));
      live.writeScenarioHeader(24);
      const DOVeri::PIPlatformPoint next(QUIET_SECONDS, DOVeri::PIPoint(0.76, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PIPoint(0.0, 10.0, 0.0), DOVeri::PI_INVALID_POINT, LLA);
      ASSERT_EQ(0, DOVeri::addDataPoint(jet, &next));
      live.writePlatformPoint(jet, next);
      EXPECT_EQ(0, live.closeFile(QUIET_SECONDS));
      EXPECT_GT(host.counting.mostTimes, 0u) << "the live log walked the history";
      EXPECT_LE(host.counting.mostTimes, FileWriterLib::AsiFormat::READ_AHEAD_TIMES);
    }
    EXPECT_NE(std::string::npos, written[0].find("PlatformData")) << written[0];
    EXPECT_EQ(written[1], written[0]);
  }
}

// Two recordings given without angles but at their first point and at some others, each at rest from 3000 s to 3600 s:
// a track of a point a second over 20 000 s; and a point a second over 10 000 s, then ten points a second over 4000 s
// with 3000 points at one time among them, and after a gap of a day 5000 s more of a point a second. A whole export
// reads the stored points ahead in pieces of about READ_AHEAD_TIMES times at the density of the piece before, of at
// most so many times where the points lie evenly, and crosses a gap at once: it asks for a platform's point after a
// time once for each gap and once for the point after the window (there is none), not for each piece, let alone each
// point; and it writes what a read of every point in one piece writes, with Generate Orientation on, as a fresh home
// has it, and off.
TEST(AsiExportWindowTest, AWholeExportReadsItsPointsAheadInPiecesOfTheirDensityAndWritesWhatOneReadWrites)
{
  struct Recording
  {
    const char* what;
    std::vector<DOVeri::PIPlatformPoint> points;
    bool even;
    size_t gaps;
  };
  const auto add = [](std::vector<DOVeri::PIPlatformPoint>& points, double time) {
    const bool atRest = time > 3000.0 && time <= 3600.0;
    const double latitude = atRest ? points.back().position.x : 0.75 + 1e-7 * static_cast<double>(points.size());
    const bool withAngles = points.size() % 997 == 0;
    points.emplace_back(time, DOVeri::PIPoint(latitude, -1.3, 100.0),
      withAngles ? DOVeri::PIPoint(0.001 * static_cast<double>(points.size()), 0.0, 0.0) : DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, LLA);
  };
  Recording recordings[] = {{"a point a second", {}, true, 0}, {"a dense stretch and a gap", {}, false, 1}};
  for (int second = 0; second < 20000; ++second)
    add(recordings[0].points, second);
  std::vector<DOVeri::PIPlatformPoint>& uneven = recordings[1].points;
  for (int second = 0; second < 10000; ++second)
    add(uneven, second);
  for (int k = 0; k < 40000; ++k)
  {
    add(uneven, 10000.0 + 0.1 * k);
    if (k == 20000)
      for (int n = 0; n < 3000; ++n)
        add(uneven, uneven.back().time);
  }
  for (int second = 0; second < 5000; ++second)
    add(uneven, 100000.0 + second);
  kelTest::ScratchDirectory scratch;
  for (const Recording& recording : recordings)
    for (const bool generate : {true, false})
    {
      SCOPED_TRACE(std::string(recording.what) + (generate ? ", orientation generated" : ", orientation not generated"));
      kelTest::DataSettings settings(generate);
      std::string written[2];
      for (const bool inOneRead : {false, true})
      {
        kelTest::ReadCountingHost host(settings);
        storedJet("recording.asi", recording.points);
        host.counting.inOneRead = inOneRead;
        const std::string target = scratch.file("recording.asi");
        exportWindow(target, 0.0, std::numeric_limits<double>::max());
        written[inOneRead] = kelTest::readFile(target);
        if (inOneRead)
        {
          EXPECT_EQ(2u, host.counting.reads.size()) << "the writer's read and the read ahead, in one piece";
          continue;
        }
        // The writer's own read up to the window's end, and pieces of about READ_AHEAD_TIMES times, more where the
        // density changes.
        const double pieces = static_cast<double>(recording.points.size()) / FileWriterLib::AsiFormat::READ_AHEAD_TIMES;
        EXPECT_LE(static_cast<double>(host.counting.reads.size()), 1.0 + 2.0 * pieces);
        size_t mostTimesAhead = 0;
        for (const kelTest::ReadCountingApi::Read& read : host.counting.reads)
          if (read.end < std::numeric_limits<double>::max())
            mostTimesAhead = std::max(mostTimesAhead, read.times);
        if (recording.even)
        {
          EXPECT_LE(mostTimesAhead, FileWriterLib::AsiFormat::READ_AHEAD_TIMES);
        }
        EXPECT_EQ(recording.gaps + 1, host.counting.pointsAfter);
      }
      EXPECT_NE(std::string::npos, written[0].find("PlatformData")) << written[0];
      EXPECT_EQ(written[1], written[0]);
    }
}

// The work of each writer's walk over a platform's stored points grows with the points at most as they do, in each
// shape that would make it walk again for every point: the store reads, and the points they hand back, of twice the
// points are at most about twice those of the points. Rows: a window at the end of a track given without angles but
// at its first fix, which the export walks from the track's start in pieces to draw its attitude; a live log of a feed
// of fixes with a velocity and no angles, all at one time and each turned a little from the one before, each written
// with the heading the scene draws there, the host's along its velocity with Generate Orientation on (as a fresh home
// has it), and with it off north, held from the platform's first point; and a live log of a track far longer than
// READ_AHEAD_TIMES whose every 200th fix comes a minute late, beyond the late span, which walks on from a state kept
// at most about READ_AHEAD_TIMES times before it rather than from the track's start; and a live log of a feed that
// sends a fix every 0.01 s beside a replay that sends the same platform's fixes half as fast, one after every tenth of
// the feed's, each ever further behind the newest (up to 2.5 s, and 5 s for twice the fixes, within the late span),
// whose late fixes walk on over the few times whose drawing they change, not over every point after them.
TEST(AsiWriterGrowthTest, EveryWalkOverStoredPointsReadsAtMostAboutTwiceAsMuchForTwiceThePoints)
{
  const auto north = [](double time, size_t k, const DOVeri::PIPoint& orientation, const DOVeri::PIPoint& velocity) {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.75 + 1e-7 * static_cast<double>(k), -1.3, 100.0),
      orientation, velocity, DOVeri::PI_INVALID_POINT, LLA);
  };
  /// The live log of a platform given a first fix at 0 s and then the fixes, each stored and then written; its text.
  const auto liveLogOf = [north](const std::vector<DOVeri::PIPlatformPoint>& fixes, const std::string& target) {
    DOVeri::initializeScenario("live.asi");
    const DOVeri::PIPlatformHeader header("jet", 0, "jet.ive");
    const DOVeri::PIPlatformPoint first = north(0.0, 0, DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(0.0, 10.0, 0.0));
    const uint64_t jet = DOVeri::createPlatform(&header, &first);
    FileWriterLib::FileWriterPreferences options;
    FileWriterLib::AsiFormat live(options, FileWriterLib::AsiOutputFile::Writing::LIVE_LOG);
    EXPECT_EQ(0, live.openFile(target, fixes.front().time));
    live.writeScenarioHeader(24);
    for (const DOVeri::PIPlatformPoint& fix : fixes)
    {
      EXPECT_EQ(0, DOVeri::addDataPoint(jet, &fix));
      live.writePlatformPoint(jet, fix);
    }
    EXPECT_EQ(0, live.closeFile(fixes.back().time));
    return kelTest::readFile(target);
  };
  /// Writes the platform of `count` fixes to the target, checking what it writes, with Generate Orientation on or off.
  struct Shape
  {
    const char* what;
    size_t count;
    std::function<void(size_t count, bool generate, const std::string& target)> write;
  };
  const Shape shapes[] = {
    {"a window at the end of a track without angles", 2000,
      [north](size_t count, bool, const std::string& target) {
        std::vector<DOVeri::PIPlatformPoint> points;
        for (size_t k = 0; k < count; ++k)
          points.push_back(north(static_cast<double>(k), k,
            k == 0 ? DOVeri::PIPoint(0.5, 0.0, 0.0) : DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT));
        storedJet("track.asi", points);
        exportWindow(target, static_cast<double>(count) - 10.0, static_cast<double>(count) - 1.0);
        const std::string written = kelTest::readFile(target);
        EXPECT_NE(std::string::npos, written.find("PlatformData")) << written;
      }},
    {"a live log of fixes all at one time", 2000,
      [north, liveLogOf](size_t count, bool generate, const std::string& target) {
        std::vector<DOVeri::PIPlatformPoint> fixes;
        std::vector<double> headings;
        for (size_t k = 1; k <= count; ++k)
        {
          headings.push_back(0.01 * static_cast<double>(k));
          fixes.push_back(north(100.0, k, DOVeri::PI_INVALID_POINT,
            DOVeri::PIPoint(10.0 * std::sin(headings.back()), 10.0 * std::cos(headings.back()), 0.0)));
        }
        std::istringstream lines(liveLogOf(fixes, target));
        std::string line;
        size_t fix = 0;
        while (std::getline(lines, line))
        {
          if (line.rfind("PlatformData", 0) != 0 || line.find("00:01:40") == std::string::npos)
            continue;
          std::istringstream values(line.substr(line.rfind('"') + 1));
          double latitude;
          double longitude;
          double altitude;
          double yaw;
          values >> latitude >> longitude >> altitude >> yaw;
          ASSERT_LT(fix, headings.size()) << line;
          const double drawn = generate ? headings[fix] : 0.0;
          EXPECT_NEAR(0.0, kelCore::angleDifference(drawn, yaw * kelCore::DEG2RAD), 1e-5) << line;
          ++fix;
        }
        EXPECT_EQ(headings.size(), fix);
      }},
    {"a live log whose every 200th fix comes a minute late", 20000,
      [north, liveLogOf](size_t count, bool, const std::string& target) {
        std::vector<DOVeri::PIPlatformPoint> fixes;
        for (size_t k = 1; k <= count; ++k)
        {
          fixes.push_back(north(static_cast<double>(k), k, DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(0.0, 10.0, 0.0)));
          if (k % 200 == 0)
            fixes.push_back(north(static_cast<double>(k) - 60.5, k, DOVeri::PI_INVALID_POINT,
              DOVeri::PIPoint(0.0, 10.0, 0.0)));
        }
        const std::string written = liveLogOf(fixes, target);
        EXPECT_NE(std::string::npos, written.find("PlatformData")) << written;
      }},
    {"a live log of a feed a fix every 0.01 s beside a replay half as fast", 500,
      [north, liveLogOf](size_t count, bool, const std::string& target) {
        const auto at = [north](double time) {
          return north(time, static_cast<size_t>(std::lround(200.0 * time)), DOVeri::PI_INVALID_POINT,
            DOVeri::PIPoint(0.0, 10.0, 0.0));
        };
        std::vector<DOVeri::PIPlatformPoint> fixes;
        for (size_t k = 1; k <= count; ++k)
        {
          fixes.push_back(at(0.01 * static_cast<double>(k)));
          if (k % 10 == 5)
            fixes.push_back(at(0.005 * static_cast<double>(k + 1)));
        }
        const std::string written = liveLogOf(fixes, target);
        EXPECT_NE(std::string::npos, written.find("PlatformData")) << written;
      }},
  };
  kelTest::ScratchDirectory scratch;
  for (const Shape& shape : shapes)
    for (const bool generate : {true, false})
    {
      SCOPED_TRACE(std::string(shape.what) + (generate ? ", orientation generated" : ", orientation not generated"));
      kelTest::DataSettings settings(generate);
      size_t reads[2];
      size_t points[2];
      for (const bool twice : {false, true})
      {
        kelTest::ReadCountingHost host(settings);
        const size_t count = twice ? 2 * shape.count : shape.count;
        shape.write(count, generate, scratch.file("growth.asi"));
        reads[twice] = host.counting.storeReads;
        points[twice] = host.counting.pointsRead;
      }
      EXPECT_LE(reads[1], 2 * reads[0] + 16);
      EXPECT_LE(points[1], 2 * points[0] + 16);
    }
}
