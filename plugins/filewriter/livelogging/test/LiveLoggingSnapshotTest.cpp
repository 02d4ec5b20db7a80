// The start of a live-logging run reads the scenario the host already holds: its own tables and generic
// data, every platform with its beams, gates, lasers and LOBs, their tables, the last colour and state
// each had before the start, a static platform's one point and a target beam's last target. The host's
// store is filled before the run starts; the file is read back as text.

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/LiveLoggingHost.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

/// The host's store with the service bound; entities made before the start are what the start reads.
class SnapshotHost
{
public:
  SnapshotHost()
  {
    host.scenario.mode = 0;
    DOVeri::initializeScenario("live.asi");
    host.bind(adapter);
  }
  ~SnapshotHost() { host.unbind(); }

  static DOVeri::PIPlatformPoint pointAt(double time)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }
  uint64_t platform(const std::string& name, double time)
  {
    host.scenario.setTime(time < 0.0 ? 0.0 : time);
    const DOVeri::PIPlatformHeader header(name, 0, "ship.ive");
    const DOVeri::PIPlatformPoint point = pointAt(time);
    return DOVeri::createPlatform(&header, &point);
  }
  /// A table of one column; its id.
  DataTableId_t table(uint64_t owner, const std::string& name)
  {
    const std::vector<std::string> columns{"value"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
    DataTableId_t id = 0;
    EXPECT_EQ(1, DOVeri::addDataTable(owner, name, &columns, &types, &id)) << name;
    return id;
  }
  void row(DataTableId_t table, double time)
  {
    host.scenario.setTime(time);
    DataColumnId_t column = 0;
    ASSERT_EQ(1, DOVeri::findDataTableColumn(table, "value", &column));
    DataTableRowT row;
    row.time = time;
    row.addCell(static_cast<unsigned long>(column), new DataTableCellTyped<double>(time));
    EXPECT_EQ(1, DOVeri::addDataTableRow(table, &row));
  }
  std::string run(const std::string& file, double start, const std::function<void()>& during, double stop)
  {
    adapter.setFilename(file);
    host.scenario.setTime(start);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, adapter.startLogging(start));
    during();
    host.scenario.setTime(stop);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, adapter.stopLogging());
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  kelTest::LiveLoggingHost host;
  FileWriterLib::LiveLoggingAdapter adapter;
};

/// The lines of the text that start with one of the keywords followed by a blank, in file order.
std::vector<std::string> snapshotLines(const std::string& text, const std::vector<std::string>& keywords)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    for (const std::string& keyword : keywords)
      if (line.rfind(keyword + " ", 0) == 0)
        lines.push_back(line);
  return lines;
}

// Without platforms the file holds the scenario object with the tables and generic data it had at the
// start: data that does not expire as the last value of its tag at the start, data that does for the rest of its life
// within the file (100 to 120 of its 60 to 160).
TEST(LiveLoggingSnapshotTest, WithoutPlatformsTheFileHoldsTheScenariosOwnTablesAndGenericData)
{
  kelTest::ScratchDirectory scratch;
  SnapshotHost store;
  const DataTableId_t weather = store.table(0, "weather");
  store.host.scenario.setTime(40.0);
  const DOVeri::PIGenericDataPoint lasting(40.0, -1.0, "tagLasting", "dataLasting");
  EXPECT_EQ(0, DOVeri::createGenericData(0, &lasting));
  store.host.scenario.setTime(50.0);
  const DOVeri::PIGenericDataPoint newer(50.0, 0.0, "tagLasting", "dataNewer");
  EXPECT_EQ(0, DOVeri::createGenericData(0, &newer));
  store.host.scenario.setTime(60.0);
  const DOVeri::PIGenericDataPoint expiring(60.0, 100.0, "tagExpiring", "dataExpiring");
  EXPECT_EQ(0, DOVeri::createGenericData(0, &expiring));
  const std::string text = store.run(scratch.file("scenario.asi"), 100.0, [&] { store.row(weather, 105.0); }, 120.0);
  EXPECT_EQ((std::vector<std::string>{"DataTable 0 1 \"weather\" \"value\" FLOAT64 ",
              "DataTableRow 1 \"105\" 105.0000000 ", "GenericData 0 \"tagLasting\" \"dataNewer\" \"100\" 0",
              "GenericData 0 \"tagExpiring\" \"dataExpiring\" \"100\" 20"}),
    snapshotLines(text, {"DataTable", "DataTableRow", "GenericData", "PlatformID"}))
    << text;
}

// Every platform with its beams and gates: a static platform keeps its one point, a moving one gets
// none from the start; a target beam starts with its last target, a beam with its last colour and
// state; the tables take their file ids in the order of the walk, whatever order the host made them in.
// A custom rendering made before the start is not read, nor is its table.
TEST(LiveLoggingSnapshotTest, TheStartReadsEveryPlatformWithItsChildrenAndTheirLastValues)
{
  kelTest::ScratchDirectory scratch;
  SnapshotHost store;
  const uint64_t buoy = store.platform("buoy", -1.0);
  const uint64_t ship = store.platform("ship", 50.0);
  store.host.scenario.setTime(55.0);
  const DOVeri::PIBeamHeader targetHeader("radar", 0, 0.0, 0.0, 0.1, 0.1, 0, DOVeri::PI_BEAMTYPE_TARGET);
  const DOVeri::PIBeamPoint targetPoint(55.0, 0.1, 0.0, 1000.0);
  const uint64_t target = DOVeri::createBeam(ship, &targetHeader, &targetPoint);
  store.host.scenario.setTime(56.0);
  const DOVeri::PIBeamHeader raeHeader("rae", 0, 0.0, 0.0, 0.1, 0.1);
  const DOVeri::PIBeamPoint raePoint(56.0, 0.1, 0.0, 1000.0);
  const uint64_t rae = DOVeri::createBeam(ship, &raeHeader, &raePoint);
  const DOVeri::PIGateHeader gateHeader("gate");
  const DOVeri::PIGatePoint gatePoint(56.0, 0.1, 0.0, 0.1, 0.1, 100.0, 200.0, 150.0);
  const uint64_t gate = DOVeri::createGate(rae, &gateHeader, &gatePoint);
  const DOVeri::PICustomRenderingHeader renderingHeader("ellipse", "Custom Ellipse");
  const uint64_t rendering = DOVeri::createCustomRendering(ship, &renderingHeader);
  const DataTableId_t renderingTable = store.table(rendering, "Custom Ellipse");
  const DataTableId_t gateTable = store.table(gate, "gateTable");
  const DataTableId_t raeTable = store.table(rae, "raeTable");
  const DataTableId_t targetTable = store.table(target, "targetTable");
  const DataTableId_t fuel = store.table(ship, "fuel");
  const DataTableId_t weather = store.table(0, "weather");
  store.host.scenario.setTime(60.0);
  DOVeri::setTarget(target, buoy, 60.0);
  DOVeri::setColor(rae, 0x11223344u, 60.0);
  DOVeri::setStatus(rae, DOVeri::PI_STATUS_VISIBLE, 60.0);
  store.host.scenario.setTime(70.0);
  DOVeri::setTarget(target, ship, 70.0);
  DOVeri::setColor(rae, 0x55667788u, 70.0);
  DOVeri::setStatus(rae, DOVeri::PI_STATUS_HIDDEN, 70.0);
  const std::string text = store.run(scratch.file("start.asi"), 100.0, [&] {
    for (const DataTableId_t table : {renderingTable, gateTable, raeTable, targetTable, fuel, weather})
      store.row(table, 105.0);
    store.host.scenario.setTime(110.0);
    const DOVeri::PIPlatformPoint point = SnapshotHost::pointAt(110.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(ship, &point));
    const DOVeri::PIBeamPoint raeLater(110.0, 0.2, 0.0, 1000.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(rae, &raeLater));
    const DOVeri::PIGatePoint gateLater(110.0, 0.1, 0.0, 0.1, 0.1, 100.0, 200.0, 150.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(gate, &gateLater));
  }, 120.0);
  const auto ids = [](uint64_t a, uint64_t b) { return std::to_string(a) + " " + std::to_string(b); };
  EXPECT_EQ((std::vector<std::string>{"DataTable 0 1 \"weather\" \"value\" FLOAT64 ",
              "DataTable " + ids(ship, 2) + " \"fuel\" \"value\" FLOAT64 ",
              "DataTable " + ids(target, 3) + " \"targetTable\" \"value\" FLOAT64 ",
              "DataTable " + ids(rae, 4) + " \"raeTable\" \"value\" FLOAT64 ",
              "DataTable " + ids(gate, 5) + " \"gateTable\" \"value\" FLOAT64 "}),
    snapshotLines(text, {"DataTable"}));
  EXPECT_EQ(std::string::npos, text.find("CustomRendering")) << text;
  const std::vector<std::string> points = snapshotLines(text, {"PlatformData"});
  ASSERT_EQ(3u, points.size()) << text;
  EXPECT_EQ(0u, points[0].rfind("PlatformData " + std::to_string(ship) + " \"100\" ", 0)) << points[0];
  EXPECT_EQ(0u, points[1].rfind("PlatformData " + std::to_string(ship) + " \"110\" ", 0)) << points[1];
  EXPECT_EQ(0u, points[2].rfind("PlatformData " + std::to_string(buoy) + " \"-1\" ", 0)) << points[2];
  EXPECT_EQ((std::vector<std::string>{"BeamTargetIDCmd " + std::to_string(target) + " \"100\"  " + std::to_string(ship),
              "BeamColorCmd " + std::to_string(rae) + " \"100\"  0x88776655",
              "BeamOnOffCmd " + std::to_string(rae) + " \"100\"  0"}),
    snapshotLines(text, {"BeamTargetIDCmd", "BeamColorCmd", "BeamOnOffCmd " + std::to_string(rae)}));
}

}
