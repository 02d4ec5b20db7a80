// The live-logging service's rules for single data operations, called directly during a run over the
// host's real data API: the host echoes the entities it creates, and the calls whose arguments the rules
// turn on (a status time of -1, a generic point's expiry, a second create, a column added to a written
// table) are made by the test itself. The files are read back as text (ASI) or as HDF5 tables.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/LiveLoggingHost.h"
#include "testing/ScratchDirectory.h"
#include "testing/LineDiff.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

/// A run of the service over the host's data API, which echoes its creations to it.
class LiveOperationsRun
{
public:
  explicit LiveOperationsRun(const std::string& file)
  {
    host.scenario.mode = 0;
    DOVeri::initializeScenario("live.asi");
    host.bind(adapter);
    adapter.setFilename(file);
  }
  ~LiveOperationsRun() { host.unbind(); }

  void start(double time)
  {
    host.scenario.setTime(time);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, adapter.startLogging(time));
  }
  void stop(double time)
  {
    host.scenario.setTime(time);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, adapter.stopLogging());
  }

  static DOVeri::PIPlatformPoint pointAt(double time, double latitude = 0.5)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }
  uint64_t createShip(double time)
  {
    host.scenario.setTime(time);
    const DOVeri::PIPlatformPoint point = pointAt(time);
    return DOVeri::createPlatform(&header, &point);
  }
  uint64_t createBeam(uint64_t ship, double time)
  {
    host.scenario.setTime(time);
    const DOVeri::PIBeamHeader beamHeader("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint point(time, 0.1, 0.0, 1000.0);
    return DOVeri::createBeam(ship, &beamHeader, &point);
  }
  void sendBeamPoint(uint64_t beam, double time)
  {
    host.scenario.setTime(time);
    const DOVeri::PIBeamPoint point(time, 0.2, 0.0, 1000.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(beam, &point));
  }

  const DOVeri::PIPlatformHeader header{"ship", 0, "ship.ive"};
  kelTest::LiveLoggingHost host;
  FileWriterLib::LiveLoggingAdapter adapter;
};

std::string liveOperationsText(const std::string& file)
{
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using TimedRows = std::vector<std::tuple<uint64_t, double, uint32_t>>;

/// The owner, time and value of every row of one of the HDF5 file's event tables (State, Color), sorted.
TimedRows eventRowsIn(const std::string& file, const std::string& table, const char* valueColumn)
{
  struct Row
  {
    uint64_t owner;
    double time;
    uint32_t value;
  };
  hdf5test::ReadFile read(file);
  const hid_t dataSet = read.open("Tables/" + table);
  if (dataSet < 0)
    return {{0, -999.0, 0}};
  const hid_t space = H5Dget_space(dataSet);
  std::vector<Row> rows(static_cast<size_t>(H5Sget_simple_extent_npoints(space)));
  const hid_t type = H5Tcreate(H5T_COMPOUND, sizeof(Row));
  H5Tinsert(type, "Owner Orvane Unique ID", offsetof(Row, owner), H5T_NATIVE_UINT64);
  H5Tinsert(type, "Time", offsetof(Row, time), H5T_NATIVE_DOUBLE);
  H5Tinsert(type, valueColumn, offsetof(Row, value), H5T_NATIVE_UINT32);
  EXPECT_GE(H5Dread(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, rows.data()), 0) << table;
  H5Tclose(type);
  H5Sclose(space);
  H5Dclose(dataSet);
  TimedRows timed;
  for (const Row& row : rows)
    timed.emplace_back(row.owner, row.time, row.value);
  std::sort(timed.begin(), timed.end());
  return timed;
}

// A negative status or colour time stands for "from the start" on a platform and is kept; on a beam
// it means now, the time of the call.
TEST(LiveLoggingOperationsTest, ANegativeStatusOrColourTimeIsKeptForAPlatformAndIsTheCallsTimeForABeam)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("states.hdf5");
  uint64_t ship = 0;
  uint64_t beam = 0;
  {
    LiveOperationsRun run(file);
    run.start(100.0);
    ship = run.createShip(101.0);
    beam = run.createBeam(ship, 102.0);
    run.sendBeamPoint(beam, 103.0);
    run.adapter.setStatus(104.0, ship, DOVeri::PI_STATUS_HIDDEN, -1.0);
    run.adapter.setStatus(105.0, beam, DOVeri::PI_STATUS_HIDDEN, -1.0);
    run.adapter.setStatus(105.5, beam, DOVeri::PI_STATUS_VISIBLE, 105.25);
    run.adapter.setColor(106.0, ship, 0x55667788u, -1.0);
    run.adapter.setColor(107.0, beam, 0x11223344u, -1.0);
    run.adapter.setColor(107.5, beam, 0x99aabbccu, 107.25);
    // Nothing was created under these ids.
    run.adapter.setStatus(108.0, 999, DOVeri::PI_STATUS_HIDDEN, -1.0);
    run.adapter.setColor(108.5, 999, 0x01020304u, -1.0);
    run.sendBeamPoint(beam, 109.0);
    run.stop(110.0);
  }
  EXPECT_EQ((TimedRows{{ship, -1.0, 0}, {beam, 102.0, 1}, {beam, 105.0, 0}, {beam, 105.25, 1}}),
    eventRowsIn(file, "State", "On"));
  EXPECT_EQ((TimedRows{{ship, -1.0, 0x55667788u}, {beam, 107.0, 0x11223344u}, {beam, 107.25, 0x99aabbccu}}),
    eventRowsIn(file, "Color", "Color"));
}

// A second create of a platform neither replaces it nor adds its point; generic data that expires is
// held to its expiry and written when the file closes, cut at the file's end (its last data, at 108);
// other generic data is written as it comes, up to and including the end time.
TEST(LiveLoggingOperationsTest, ASecondCreateChangesNothingAndExpiringGenericDataIsCutAtTheEnd)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("ops.asi");
  {
    LiveOperationsRun run(file);
    run.start(100.0);
    const uint64_t ship = run.createShip(101.0);
    const DOVeri::PIPlatformPoint again = LiveOperationsRun::pointAt(102.0, 0.7);
    run.adapter.createPlatform(102.0, ship, &run.header, &again);
    const DOVeri::PIGenericDataPoint never(103.0, -1.0, "tagNever", "dataNever");
    run.adapter.createGenericData(103.0, ship, &never);
    const DOVeri::PIGenericDataPoint zero(104.0, 0.0, "tagZero", "dataZero");
    run.adapter.createGenericData(104.0, ship, &zero);
    const DOVeri::PIGenericDataPoint five(107.0, 5.0, "tagFive", "dataFive");
    run.adapter.createGenericData(107.0, ship, &five);
    const DOVeri::PIGenericDataPoint unknown(107.5, 0.0, "tagUnknown", "dataUnknown");
    run.adapter.createGenericData(107.5, 999, &unknown);
    run.host.scenario.setTime(108.0);
    const DOVeri::PIPlatformPoint later = LiveOperationsRun::pointAt(108.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(ship, &later));
    const DOVeri::PIGenericDataPoint atTheEnd(108.0, 0.0, "tagEnd", "dataEnd");
    run.adapter.createGenericData(108.0, ship, &atTheEnd);
    run.stop(110.0);
  }
  const std::string text = liveOperationsText(file);
  const std::vector<std::string> points = kelTest::keywordLines(text, "PlatformData");
  ASSERT_EQ(2u, points.size()) << text;
  EXPECT_EQ(0u, points[0].rfind("PlatformData 1 \"101\" 28.64788976 ", 0)) << points[0];
  EXPECT_EQ(0u, points[1].rfind("PlatformData 1 \"108\" ", 0)) << points[1];
  EXPECT_EQ((std::vector<std::string>{"GenericData 1 \"tagNever\" \"dataNever\" \"103\" -1",
              "GenericData 1 \"tagZero\" \"dataZero\" \"104\" 0", "GenericData 1 \"tagEnd\" \"dataEnd\" \"108\" 0",
              "GenericData 1 \"tagFive\" \"dataFive\" \"107\" 1"}),
    kelTest::keywordLines(text, "GenericData"));
}

// A platform removed during a run and made again under its id takes the fixes that follow: a fix finds the new one,
// not what took the old one's place, here another platform made in the room it left.
TEST(LiveLoggingOperationsTest, AFixAfterItsPlatformIsRemovedAndMadeAgainGoesToTheNewPlatform)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("again.asi");
  uint64_t other = 0;
  {
    LiveOperationsRun run(file);
    run.start(100.0);
    const uint64_t ship = run.createShip(101.0);
    run.host.scenario.setTime(102.0);
    const DOVeri::PIPlatformPoint fix = LiveOperationsRun::pointAt(102.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(ship, &fix));
    run.adapter.removePlatformBeamOrGate(103.0, ship, true);
    // Another platform is made first, in the room the old one left.
    other = run.createShip(103.5);
    const DOVeri::PIPlatformPoint made = LiveOperationsRun::pointAt(104.0, 0.7);
    run.adapter.createPlatform(104.0, ship, &run.header, &made);
    const DOVeri::PIPlatformPoint next = LiveOperationsRun::pointAt(105.0, 0.7);
    run.adapter.addDataPoint(105.0, ship, &next);
    run.stop(110.0);
  }
  const std::string text = liveOperationsText(file);
  const std::vector<std::string> points = kelTest::keywordLines(text, "PlatformData");
  const auto at = [&points](uint64_t platform, const std::string& time) {
    const std::string start = "PlatformData " + std::to_string(platform) + " \"" + time + "\" ";
    return std::count_if(
      points.begin(), points.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(1, at(1, "104")) << text;
  EXPECT_EQ(1, at(1, "105")) << text;
  EXPECT_EQ(0, at(other, "105")) << text;
}

// A column added to a table already written continues it under the next file table id and the name
// "<name>_Modified_<revision>"; a column added before the table was written changes nothing.
TEST(LiveLoggingOperationsTest, AColumnAddedToAWrittenTableContinuesItUnderAModifiedName)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("tables.asi");
  {
    LiveOperationsRun run(file);
    const std::vector<std::string> columns{"level"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
    // A table that the host holds at the start takes file table id 1.
    DataTableId_t weather = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(0, "weather", &columns, &types, &weather));
    run.start(100.0);
    const uint64_t ship = run.createShip(101.0);
    run.host.scenario.setTime(102.0);
    DataTableId_t fuel = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(ship, "fuel", &columns, &types, &fuel));
    DataColumnId_t level = 0;
    ASSERT_EQ(1, DOVeri::findDataTableColumn(fuel, "level", &level));
    run.adapter.addDataTableColumn(103.0, static_cast<long>(fuel), nullptr, "early", UTILS::VT_FLOAT64,
      UTILS::CU_UNKNOWN);
    run.adapter.addDataTableColumn(103.5, static_cast<long>(fuel) + 1000, nullptr, "unknown", UTILS::VT_FLOAT64,
      UTILS::CU_UNKNOWN);
    for (const double time : {104.0, 105.0, 107.0, 109.0})
    {
      run.host.scenario.setTime(time);
      DataTableRowT row;
      row.time = time;
      row.addCell(static_cast<unsigned long>(level), new DataTableCellTyped<double>(time / 10.0));
      EXPECT_EQ(1, DOVeri::addDataTableRow(fuel, &row));
      if (time == 105.0 || time == 107.0)
        run.adapter.addDataTableColumn(time + 1.0, static_cast<long>(fuel), nullptr, "x", UTILS::VT_FLOAT64,
          UTILS::CU_UNKNOWN);
    }
    run.stop(110.0);
  }
  const std::string text = liveOperationsText(file);
  EXPECT_EQ((std::vector<std::string>{"DataTable 1 2 \"fuel\" \"level\" FLOAT64 ",
              "DataTable 1 3 \"fuel_Modified_1\" \"level\" FLOAT64 ",
              "DataTable 1 4 \"fuel_Modified_2\" \"level\" FLOAT64 "}),
    kelTest::keywordLines(text, "DataTable"));
  EXPECT_EQ((std::vector<std::string>{"DataTableRow 2 \"104\"  10.4000000 ", "DataTableRow 2 \"105\"  10.5000000 ",
              "DataTableRow 3 \"107\"  10.7000000 ", "DataTableRow 4 \"109\"  10.9000000 "}),
    kelTest::keywordLines(text, "DataTableRow"));
}

}
