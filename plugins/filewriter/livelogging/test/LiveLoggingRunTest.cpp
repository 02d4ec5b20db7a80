// Live logging over the host's real data API in live mode: a scripted feed creates entities and sends their
// data, the data API echoes them to the live-logging service, and the files it writes are read back by the
// project's file reader. Also the start results, a second run after the first, the time gate's abort and the
// deferred start and halt.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/scenario/HDF5Format.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"
#include "testing/AsiScenarioRead.h"
#include "testing/DrawnHeadings.h"
#include "testing/FilesIn.h"
#include "testing/FullFileSystem.h"
#include "testing/HeadingTracks.h"
#include "testing/KilledChild.h"
#include "testing/LineDiff.h"
#include "testing/LiveLogWallClock.h"
#include "testing/LiveLoggingHost.h"
#include "testing/ReadBackProperty.h"
#include "testing/RecordedNotices.h"
#include "testing/RefusedRenames.h"
#include "testing/PluginDataHost.h"
#include "testing/ProcessesAtOneSignal.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/text/StringConversion.h"

using FileWriterLib::LiveLoggingAdapter;

namespace
{

using kelTest::Notice;

/// The host's data API running live with the adapter bound as its live-logging service.
class LiveHost : public kelTest::LiveLoggingHost
{
public:
  LiveHost()
  {
    scenario.mode = 0;
    DOVeri::initializeScenario("live.asi");
    bind(adapter);
  }
  ~LiveHost() { unbind(); }

  /// The notifications the service sent since the last call.
  std::vector<Notice> takeNotices() { return notices.take(); }

  /// Starts logging into the file at the time, as the time of the scenario.
  int startAt(const std::string& file, double time)
  {
    scenario.setTime(time);
    adapter.setFilename(file);
    return adapter.startLogging(time);
  }
  /// Starts logging into the file at 1000 s in intervals of 600 s, whose first boundary is at 1600 s.
  int startInIntervals(const std::string& file)
  {
    adapter.setInterval(true, 600.0);
    return startAt(file, 1000.0);
  }
  /// Creates a platform at the time with its first point there.
  uint64_t createPlatform(const std::string& name, double time)
  {
    scenario.setTime(time);
    const DOVeri::PIPlatformHeader header(name, 0, "ship.ive");
    const DOVeri::PIPlatformPoint point = pointAt(time);
    return DOVeri::createPlatform(&header, &point);
  }
  /// Sends the platform's point at the time, as the time of the scenario.
  void sendPoint(uint64_t id, double time)
  {
    scenario.setTime(time);
    const DOVeri::PIPlatformPoint point = pointAt(time);
    EXPECT_EQ(0, DOVeri::addDataPoint(id, &point));
  }
  static DOVeri::PIPlatformPoint pointAt(double time)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5 + 1e-5 * time, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }

  kelTest::NoticeRecorder notices{context};
  LiveLoggingAdapter adapter;
};

using kelTest::filesIn;

/// The point times of every platform that the file reader reads from the file, by platform name.
std::map<std::string, std::vector<double>> pointTimesIn(const std::string& file)
{
  kelTest::PluginDataHost host;
  EXPECT_TRUE(kelTest::readAsiScenario(file)) << file;
  std::map<std::string, std::vector<double>> times;
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const DOVeri::UniqueID_t id : platforms)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(id, 0.0, 1e9, &points);
    for (const DOVeri::PIPlatformPoint& point : points)
      times[header.callsign].push_back(point.time);
  }
  return times;
}

/// The point times of every platform in the HDF5 file's Platform table, by unique id, in the order of the rows.
std::map<uint64_t, std::vector<double>> hdf5PointTimesIn(const std::string& file)
{
  struct IdAndTime
  {
    uint64_t id;
    double time;
  };
  hdf5test::ReadFile read(file);
  const hid_t dataSet = read.open("Tables/Platform");
  EXPECT_GE(dataSet, 0) << file;
  const hid_t space = H5Dget_space(dataSet);
  std::vector<IdAndTime> rows(static_cast<size_t>(H5Sget_simple_extent_npoints(space)));
  // The library picks the two columns out of each row by name.
  const hid_t type = H5Tcreate(H5T_COMPOUND, sizeof(IdAndTime));
  H5Tinsert(type, "Orvane Unique ID", offsetof(IdAndTime, id), H5T_NATIVE_UINT64);
  H5Tinsert(type, "Time", offsetof(IdAndTime, time), H5T_NATIVE_DOUBLE);
  EXPECT_GE(H5Dread(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, rows.data()), 0) << file;
  H5Tclose(type);
  H5Sclose(space);
  H5Dclose(dataSet);
  std::map<uint64_t, std::vector<double>> times;
  for (const IdAndTime& row : rows)
    times[row.id].push_back(row.time);
  return times;
}

std::vector<double> range(double from, double to, double step)
{
  std::vector<double> values;
  for (double t = from; t <= to; t += step)
    values.push_back(t);
  return values;
}

/// A run into the folder's "run.asi" started at 1000 with 600-second intervals and the start time (none: -1),
/// over a ship whose first point comes after the start, at 1005, then every 10 s to 1705.
void logShipInIntervals(const kelTest::ScratchDirectory& scratch, double startTime)
{
  LiveHost live;
  live.scenario.setTime(1000.0);
  live.adapter.setFilename(scratch.file("run.asi"));
  live.adapter.setInterval(true, 600.0);
  live.adapter.setStartTime(startTime);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(1000.0));
  const uint64_t ship = live.createPlatform("ship", 1005.0);
  for (double t = 1015.0; t <= 1705.0; t += 10.0)
    live.sendPoint(ship, t);
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
}

TEST(LiveLoggingRunTest, IntervalFilesEachHoldTheirIntervalAndAreReadBackByTheFileReader)
{
  // The intervals count from the start, and each file holds the platform's position at the boundary as well.
  kelTest::ScratchDirectory scratch;
  logShipInIntervals(scratch, -1.0);
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  // The stamps are the start and the first boundary: 00:16:40 and 00:26:40 on the first day.
  EXPECT_NE(std::string::npos, files[0].find("run_001_")) << files[0];
  EXPECT_NE(std::string::npos, files[0].find("_001640.asi")) << files[0];
  EXPECT_NE(std::string::npos, files[1].find("_002640.asi")) << files[1];
  std::vector<double> first = range(1005.0, 1595.0, 10.0);
  first.push_back(1600.0);
  std::vector<double> second = range(1605.0, 1705.0, 10.0);
  second.insert(second.begin(), 1600.0);
  EXPECT_EQ(first, pointTimesIn(files[0])["ship"]);
  EXPECT_EQ(second, pointTimesIn(files[1])["ship"]);
}

TEST(LiveLoggingRunTest, EveryIntervalFileOfARunCarriesItsStartAndTheScenarioIdentifier)
{
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    live.adapter.setScenarioIdentifier("Exercise 7");
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    for (double t = 1015.0; t <= 2305.0; t += 10.0)
      live.sendPoint(ship, t);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(3u, files.size());
  const char* const starts[] = {"001 1970 00:16:40.000000", "001 1970 00:26:40.000000", "001 1970 00:36:40.000000"};
  for (size_t i = 0; i < files.size(); ++i)
  {
    std::ifstream in(files[i]);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0u, text.find("# -*- Mode: sh -*-\n\n# Start logging at scenario time: " + std::string(starts[i]) +
      "\n\n# Scenario Identifier: Exercise 7\n\n")) << files[i] << "\n" << text.substr(0, 300);
  }
}

TEST(LiveLoggingRunTest, IntervalFilesOfARunWithAStartTimeKeepToTheIntervalsCountedFromThatTime)
{
  // A run started at 1000 with 600-second intervals switches at the first boundary startTime + k * 600 after
  // 1000; without a start time, and with the start time itself, at 1600.
  const struct
  {
    double startTime;
    double boundary;
  } cases[] = {{-1.0, 1600.0}, {1000.0, 1600.0}, {100.0, 1300.0}, {1150.0, 1150.0}, {2200.0, 1600.0}};
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.startTime);
    kelTest::ScratchDirectory scratch;
    logShipInIntervals(scratch, row.startTime);
    const std::vector<std::string> files = filesIn(scratch.path());
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ(row.boundary, pointTimesIn(files[0])["ship"].back());
    EXPECT_EQ(row.boundary, pointTimesIn(files[1])["ship"].front());
  }
}

TEST(LiveLoggingRunTest, APlatformRemovedWhileATransitionIsPendingEndsAtTheBoundaryWithWhatItHosts)
{
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    const uint64_t other = live.createPlatform("other", 1005.0);
    const DOVeri::PIBeamHeader radar("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint beamPoint(1005.0, 0.1, 0.0, 1000.0);
    const uint64_t beam = DOVeri::createBeam(ship, &radar, &beamPoint);
    live.sendPoint(ship, 1500.0);
    live.sendPoint(other, 1500.0);
    // Past the boundary at 1600, within the time the old file stays open.
    live.sendPoint(ship, 1605.0);
    live.adapter.removePlatformBeamOrGate(1610.0, ship, true);
    // The beam went with its platform: its data reach no file.
    live.scenario.setTime(1612.0);
    const DOVeri::PIBeamPoint late(1612.0, 0.2, 0.0, 1000.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(beam, &late));
    live.sendPoint(other, 1620.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  EXPECT_EQ((std::vector<double>{1005.0, 1500.0, 1600.0}), pointTimesIn(files[0])["ship"]);
  const auto next = pointTimesIn(files[1]);
  EXPECT_EQ(0u, next.count("ship"));
  EXPECT_EQ(1u, next.count("other"));
  EXPECT_EQ(std::string::npos, kelTest::readFile(files[1]).find("BeamID")) << files[1];
}

TEST(LiveLoggingRunTest, EntitiesCreatedWhileATransitionIsPendingBeginInTheNextFile)
{
  // Created after the boundary at 1600, while the old file stays open: a platform and a beam on a platform of
  // the old file hold what they get after the boundary for the next file.
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    live.sendPoint(ship, 1500.0);
    live.sendPoint(ship, 1605.0);
    const uint64_t late = live.createPlatform("late", 1606.0);
    live.scenario.setTime(1607.0);
    const DOVeri::PIBeamHeader radar("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint beamPoint(1607.0, 0.1, 0.0, 1000.0);
    const uint64_t beam = DOVeri::createBeam(ship, &radar, &beamPoint);
    live.sendPoint(late, 1610.0);
    live.scenario.setTime(1612.0);
    const DOVeri::PIBeamPoint sweep(1612.0, 0.2, 0.0, 1000.0);
    EXPECT_EQ(0, DOVeri::addDataPoint(beam, &sweep));
    live.sendPoint(ship, 1620.0);
    live.sendPoint(late, 1625.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  const auto first = pointTimesIn(files[0]);
  EXPECT_EQ(0u, first.count("late"));
  EXPECT_EQ((std::vector<double>{1005.0, 1500.0, 1600.0}), first.at("ship"));
  EXPECT_EQ(std::string::npos, kelTest::readFile(files[0]).find("BeamID")) << files[0];
  const auto second = pointTimesIn(files[1]);
  ASSERT_EQ(1u, second.count("late"));
  EXPECT_EQ((std::vector<double>{1606.0, 1610.0, 1625.0}), second.at("late"));
  EXPECT_NE(std::string::npos, kelTest::readFile(files[1]).find("BeamID")) << files[1];
}

TEST(LiveLoggingRunTest, AChangeAfterTheBoundaryBeforeAnyPointGoesIntoTheNextFileAtItsTime)
{
  // The first call after the boundary at 1600 is a colour change at 1605: it belongs to the next file, at 1605.
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    const DOVeri::PIBeamHeader radar("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint beamPoint(1005.0, 0.1, 0.0, 1000.0);
    const uint64_t beam = DOVeri::createBeam(ship, &radar, &beamPoint);
    for (const double time : {1500.0, 1605.0, 1620.0})
    {
      live.scenario.setTime(time);
      if (time == 1605.0)
        DOVeri::setColor(beam, 0xff0000ff, time);
      else
      {
        const DOVeri::PIBeamPoint sweep(time, 0.2, 0.0, 1000.0);
        EXPECT_EQ(0, DOVeri::addDataPoint(beam, &sweep));
        live.sendPoint(ship, time);
      }
    }
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  EXPECT_EQ(std::vector<std::string>(), kelTest::keywordLines(kelTest::readFile(files[0]), "BeamColorCmd"));
  const std::vector<std::string> next = kelTest::keywordLines(kelTest::readFile(files[1]), "BeamColorCmd");
  ASSERT_EQ(1u, next.size());
  EXPECT_NE(std::string::npos, next[0].find("\"1605\"")) << next[0];
}

TEST(LiveLoggingRunTest, TheNextIntervalFileOpensAtTheFixThatEndsTheLateSpanAfterTheBoundary)
{
  // The late span after the boundary at 1600 ends 15 s past it: a fix at 1615 opens the next file, one at 1614 leaves
  // the old file open.
  const struct
  {
    double lastFix;
    double openFileStart;
  } cases[] = {{1614.0, 1000.0}, {1615.0, 1600.0}};
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.lastFix);
    kelTest::ScratchDirectory scratch;
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    live.sendPoint(ship, 1605.0);
    live.sendPoint(ship, row.lastFix);
    EXPECT_EQ(FileWriterLib::addTimeStamp(row.openFileStart, DOVeri::getReferenceYear(), scratch.file("run.asi")),
      live.adapter.currentFilename());
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
}

TEST(LiveLoggingRunTest, AColumnAddedWhileATransitionIsPendingEndsTheTableAtTheBoundary)
{
  // The row after the boundary at 1600 waits for the next file; the column added then ends the table's
  // first revision in the old file at the boundary, and the row goes into the next file under the revision.
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.asi")));
    const uint64_t ship = live.createPlatform("ship", 1005.0);
    const std::vector<std::string> columns{"level"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
    DataTableId_t fuel = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(ship, "fuel", &columns, &types, &fuel));
    DataColumnId_t level = 0;
    ASSERT_EQ(1, DOVeri::findDataTableColumn(fuel, "level", &level));
    for (const double time : {1500.0, 1605.0})
    {
      live.scenario.setTime(time);
      DataTableRowT row;
      row.time = time;
      row.addCell(static_cast<unsigned long>(level), new DataTableCellTyped<double>(time / 100.0));
      EXPECT_EQ(1, DOVeri::addDataTableRow(fuel, &row));
    }
    live.scenario.setTime(1610.0);
    live.adapter.addDataTableColumn(1610.0, static_cast<long>(fuel), nullptr, "added", UTILS::VT_FLOAT64,
      UTILS::CU_UNKNOWN);
    live.sendPoint(ship, 1620.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  const std::string first = kelTest::readFile(files[0]);
  const std::string second = kelTest::readFile(files[1]);
  EXPECT_EQ((std::vector<std::string>{"DataTable 1 1 \"fuel\" \"level\" FLOAT64 "}),
    kelTest::keywordLines(first, "DataTable"));
  EXPECT_EQ((std::vector<std::string>{"DataTableRow 1 \"1500\"  15.0000000 "}),
    kelTest::keywordLines(first, "DataTableRow"));
  EXPECT_EQ((std::vector<std::string>{"DataTable 1 2 \"fuel_Modified_1\" \"level\" FLOAT64 "}),
    kelTest::keywordLines(second, "DataTable"));
  EXPECT_EQ((std::vector<std::string>{"DataTableRow 2 \"1605\"  16.0500000 "}),
    kelTest::keywordLines(second, "DataTableRow"));
}

TEST(LiveLoggingRunTest, TheStartSnapshotAndALaterPlatformMakeOneFileWithBoth)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("one.asi");
  {
    LiveHost live;
    const uint64_t early = live.createPlatform("early", 90.0);
    live.sendPoint(early, 100.0);
    live.adapter.setFilename(file);
    // An interval of no length writes one file, with a warning.
    live.adapter.setInterval(true, 0.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
    const uint64_t late = live.createPlatform("late", 105.0);
    for (double t = 110.0; t <= 130.0; t += 10.0)
    {
      live.sendPoint(early, t);
      live.sendPoint(late, t);
    }
    live.scenario.setTime(140.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  // The host knows no position at the stop time, after the last points: the file ends with them.
  EXPECT_EQ(std::vector<std::string>{file}, filesIn(scratch.path()));
  const auto times = pointTimesIn(file);
  EXPECT_EQ((std::vector<double>{100.0, 110.0, 120.0, 130.0}), times.at("early"));
  EXPECT_EQ((std::vector<double>{105.0, 110.0, 120.0, 130.0}), times.at("late"));
}

TEST(LiveLoggingRunTest, BeamsGatesCategoryDataAndTablesReachTheFile)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("kinds.asi");
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    const uint64_t ship = live.createPlatform("ship", 100.0);
    const DOVeri::PIBeamHeader beamHeader("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint firstBeam(100.0, 0.1, 0.0, 1000.0);
    const uint64_t beam = DOVeri::createBeam(ship, &beamHeader, &firstBeam);
    const DOVeri::PIGateHeader gateHeader("gate");
    const DOVeri::PIGatePoint firstGate(100.0, 0.1, 0.0, 0.1, 0.1, 100.0, 200.0, 150.0);
    const uint64_t gate = DOVeri::createGate(beam, &gateHeader, &firstGate);
    const std::vector<std::string> columns{"level"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
    DataTableId_t table = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(ship, "fuel", &columns, &types, &table));
    DataColumnId_t level = 0;
    ASSERT_EQ(1, DOVeri::findDataTableColumn(table, "level", &level));
    for (double t = 110.0; t <= 130.0; t += 10.0)
    {
      live.sendPoint(ship, t);
      const DOVeri::PIBeamPoint beamPoint(t, 0.1 + 0.001 * t, 0.0, 1000.0);
      EXPECT_EQ(0, DOVeri::addDataPoint(beam, &beamPoint));
      const DOVeri::PIGatePoint gatePoint(t, 0.1, 0.0, 0.1, 0.1, 100.0, 200.0, 150.0);
      EXPECT_EQ(0, DOVeri::addDataPoint(gate, &gatePoint));
      DataTableRowT row;
      row.time = t;
      row.addCell(static_cast<unsigned long>(level), new DataTableCellTyped<double>(t / 10.0));
      EXPECT_EQ(1, DOVeri::addDataTableRow(table, &row));
    }
    const DOVeri::PICategoryDataPoint mode(115.0, "mode", "fast");
    EXPECT_EQ(0, DOVeri::addCategoryData(ship, &mode));
    // A removal naming the scenario leaves the run as it is.
    live.adapter.removePlatformBeamOrGate(130.0, 0, true);
    live.adapter.removeProjector(130.0, 0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  kelTest::PluginDataHost back;
  ASSERT_TRUE(kelTest::readAsiScenario(file));
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  ASSERT_EQ(1u, platforms.size());
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(platforms[0], &beams);
  ASSERT_EQ(1u, beams.size());
  std::vector<DOVeri::PIBeamPoint> beamPoints;
  DOVeri::getDataPoints(beams[0], 0.0, 1e9, &beamPoints);
  std::vector<double> times;
  for (const DOVeri::PIBeamPoint& point : beamPoints)
    times.push_back(point.time);
  EXPECT_EQ((std::vector<double>{100.0, 110.0, 120.0, 130.0}), times);
  std::vector<DOVeri::UniqueID_t> gates;
  DOVeri::getGateList(beams[0], &gates);
  EXPECT_EQ(1u, gates.size());
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(platforms[0], &categories);
  ASSERT_EQ(1u, categories.size());
  EXPECT_EQ("fast", categories[0].value);
  DataTableId_t table = 0;
  EXPECT_EQ(1, DOVeri::findDataTable(platforms[0], "fuel", &table));
}

TEST(LiveLoggingRunTest, ALaserWithoutANameIsLoggedUnderItsIdAndReadsBackWithItsData)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("nameless.asi");
  uint64_t laser = 0;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    const uint64_t ship = live.createPlatform("ship", 100.0);
    const DOVeri::PILaserHeader nameless("", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    laser = DOVeri::createLaser(ship, &nameless);
    for (double t = 110.0; t <= 130.0; t += 10.0)
    {
      live.sendPoint(ship, t);
      const DOVeri::PILaserPoint pointing(t, 0.5, 0.1, 0.0);
      EXPECT_EQ(0, DOVeri::addLaserOriDataPoint(laser, &pointing));
    }
    DOVeri::setColor(laser, 0xff0000ff, 125.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
  }

  kelTest::PluginDataHost back;
  kelTest::NoticeRecorder notices{back.context};
  ASSERT_TRUE(kelTest::readAsiScenario(file));
  EXPECT_EQ(std::vector<Notice>(), notices.take()) << "the reader took every line";
  std::vector<DOVeri::UniqueID_t> lasers;
  DOVeri::getLaserList(&lasers);
  ASSERT_EQ(1u, lasers.size());
  DOVeri::PILaserHeader header;
  ASSERT_EQ(0, DOVeri::getHeader(lasers[0], &header));
  EXPECT_EQ("Laser " + std::to_string(laser), header.name);
  std::vector<DOVeri::PILaserPoint> pointing;
  DOVeri::getDataPoints(lasers[0], 0.0, std::numeric_limits<double>::max(), &pointing);
  std::vector<double> times;
  for (const DOVeri::PILaserPoint& point : pointing)
    times.push_back(point.time);
  EXPECT_EQ((std::vector<double>{110.0, 120.0, 130.0}), times);
}

TEST(LiveLoggingRunTest, StartsThatCannotWriteTheirFileGiveTheirResultAndWriteNothing)
{
  kelTest::ScratchDirectory scratch;
  const std::string existing = scratch.file("existing.asi");
  std::ofstream(existing) << "kept\n";
  LiveHost live;
  struct Case
  {
    std::string name;
    bool overwrite;
    int result;
  };
  const std::vector<Case> cases = {
    {existing, false, ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST},
    {existing + "/below/run.asi", true, ZADezuri::PI_RECORDING_INVALID_FILENAME},
    {scratch.path(), true, ZADezuri::PI_RECORDING_INVALID_FILENAME},
  };
  for (const Case& c : cases)
  {
    live.adapter.setFilename(c.name);
    live.adapter.setForceOverwrite(c.overwrite);
    EXPECT_EQ(c.result, live.adapter.startLogging(0.0)) << c.name;
    EXPECT_FALSE(live.adapter.active());
  }
  EXPECT_EQ(ZADezuri::PI_RECORDING_NOT_ACTIVE, live.adapter.stopLogging());
  EXPECT_EQ(std::vector<std::string>{existing}, filesIn(scratch.path()));
  EXPECT_EQ("kept\n", kelTest::readFile(existing));
}

TEST(LiveLoggingRunTest, AnExistingFileIsReplacedByTheRunWhenOverwriteIsForced)
{
  kelTest::ScratchDirectory scratch;
  const std::string existing = scratch.file("existing.asi");
  std::ofstream(existing) << "PlatformName 9 \"old\"\n";
  {
    LiveHost live;
    live.adapter.setForceOverwrite(true);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(existing, 100.0));
    const uint64_t ship = live.createPlatform("ship", 100.0);
    live.sendPoint(ship, 110.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::string text = kelTest::readFile(existing);
  EXPECT_EQ(0u, text.rfind("# -*- Mode: sh -*-\n", 0)) << "the run starts the file";
  EXPECT_EQ(std::string::npos, text.find("\"old\"")) << text;
  EXPECT_EQ((std::vector<double>{100.0, 110.0}), pointTimesIn(existing)["ship"]);
}

TEST(LiveLoggingRunTest, ARunWritesIntoItsNamedFileWhileItRunsWithNoNewFileBeside)
{
  kelTest::ScratchDirectory scratch;
  const std::string existing = scratch.file("existing.asi");
  std::ofstream(existing) << "PlatformName 9 \"old\"\n";
  LiveHost live;
  live.adapter.setForceOverwrite(true);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(existing, 200.0));
  const uint64_t ship = live.createPlatform("ship", 200.0);
  live.sendPoint(ship, 215.0);
  // A live log is not a save replaced at its end: what it logged is in the named file as the run goes.
  EXPECT_EQ(std::vector<std::string>{existing}, filesIn(scratch.path()));
  EXPECT_EQ(std::string::npos, kelTest::readFile(existing).find("\"old\""));
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  EXPECT_EQ(std::vector<std::string>{existing}, filesIn(scratch.path()));
}

TEST(LiveLoggingRunTest, ASecondRunWritesItsOwnDataAndLeavesTheFirstRunsFileAsItWas)
{
  // A first run logs "first" from 100 to 120 s and stops at 130 s; a second run, started at 300 s, logs
  // "second" from 305 to 320 s. Under a name of its own, and under names stamped with its own start, the
  // second run's file holds the second run's data and the first file stays as the first run left it; under
  // the first run's name the second run is refused, unless overwriting is forced, when it replaces the file
  // with its own data. A moving platform takes no point from the start snapshot: "first" brings none of the
  // first run's points into the second file.
  const struct
  {
    const char* what;
    bool sameName;
    bool overwrite;
    bool inIntervals;
    int result;
  } cases[] = {
    {"a name of its own", false, false, false, ZADezuri::PI_RECORDING_OK},
    {"the first run's name", true, false, false, ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST},
    {"the first run's name, overwriting forced", true, true, false, ZADezuri::PI_RECORDING_OK},
    {"the first run's name, in intervals stamped with each run's start", true, false, true, ZADezuri::PI_RECORDING_OK},
  };
  for (const auto& row : cases)
  {
    kelTest::ScratchDirectory scratch;
    LiveHost live;
    live.adapter.setForceOverwrite(row.overwrite);
    live.adapter.setInterval(row.inIntervals, 600.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("first.asi"), 100.0)) << row.what;
    const std::string firstFile = live.adapter.currentFilename();
    const uint64_t first = live.createPlatform("first", 100.0);
    live.sendPoint(first, 110.0);
    live.sendPoint(first, 120.0);
    live.scenario.setTime(130.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging()) << row.what;
    const std::string firstText = kelTest::readFile(firstFile);

    if (!row.sameName)
      live.adapter.setFilename(scratch.file("second.asi"));
    live.scenario.setTime(300.0);
    const int result = live.adapter.startLogging(300.0);
    EXPECT_EQ(row.result, result) << row.what;
    const bool started = result == ZADezuri::PI_RECORDING_OK;
    const std::string secondFile = started ? live.adapter.currentFilename() : std::string();
    const uint64_t second = live.createPlatform("second", 305.0);
    live.sendPoint(second, 310.0);
    live.sendPoint(second, 320.0);
    live.scenario.setTime(330.0);
    EXPECT_EQ(started ? ZADezuri::PI_RECORDING_OK : ZADezuri::PI_RECORDING_NOT_ACTIVE, live.adapter.stopLogging())
      << row.what;

    const std::vector<std::string> files = filesIn(scratch.path());
    const bool replaced = started && secondFile == firstFile;
    EXPECT_EQ(started && !replaced ? 2u : 1u, files.size()) << row.what;
    if (!replaced)
    {
      EXPECT_EQ(firstText, kelTest::readFile(firstFile)) << row.what;
      auto firstTimes = pointTimesIn(firstFile);
      EXPECT_EQ((std::vector<double>{100.0, 110.0, 120.0}), firstTimes["first"]) << row.what;
      EXPECT_EQ(0u, firstTimes.count("second")) << row.what;
    }
    if (!started)
      continue;
    EXPECT_EQ(row.sameName && row.overwrite, replaced) << row.what;
    const auto secondTimes = pointTimesIn(secondFile);
    EXPECT_EQ((std::vector<double>{305.0, 310.0, 320.0}), secondTimes.count("second") ? secondTimes.at("second")
                                                                                       : std::vector<double>())
      << row.what;
    EXPECT_EQ(0u, secondTimes.count("first")) << row.what;
  }
}

TEST(LiveLoggingRunTest, NamesWithoutADirectoryOrWithParentStepsAreWrittenWhereTheyPoint)
{
  kelTest::ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.file("sub"));
  const kelTest::ScopedWorkingDirectory inScratch(scratch.file("sub"));
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"plain.asi", scratch.file("sub/plain.asi")},
    {"../up.asi", scratch.file("up.asi")},
    {scratch.file("sub/../over.asi"), scratch.file("over.asi")},
  };
  LiveHost live;
  for (const auto& [name, written] : cases)
  {
    live.adapter.setFilename(name);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(0.0)) << name;
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_TRUE(std::filesystem::is_regular_file(written)) << name;
  }
  EXPECT_EQ(cases.size(), filesIn(scratch.path()).size());
}

// In one file, and in files of 10 s, where the step back comes within the late span after the boundary at 110 s: the
// abort is told once, and the interval run's files are those of its two intervals.
TEST(LiveLoggingRunTest, TimeSteppingBackBeyondTheToleranceAbortsTheRun)
{
  for (const double interval : {0.0, 10.0})
  {
    SCOPED_TRACE(interval);
    kelTest::ScratchDirectory scratch;
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    const std::string file = scratch.file("back.asi");
    live.adapter.setFilename(file);
    live.adapter.setInterval(interval > 0.0, interval);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
    EXPECT_EQ(ZADezuri::PI_RECORDING_ALREADY_ACTIVE, live.adapter.startLogging(100.0));
    live.sendPoint(ship, 110.0);
    live.sendPoint(ship, 95.0);
    EXPECT_TRUE(live.adapter.active()) << "15 s back is within the tolerance";
    live.sendPoint(ship, 112.0);
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
    live.sendPoint(ship, 96.0);
    EXPECT_FALSE(live.adapter.active());
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR,
                "Live logging does not support decreasing scenario time.  Aborting recording."}}),
      live.takeNotices());
    const int year = DOVeri::getReferenceYear();
    const std::vector<std::string> files = interval > 0.0
      ? std::vector<std::string>{FileWriterLib::addTimeStamp(100.0, year, file),
          FileWriterLib::addTimeStamp(110.0, year, file)}
      : std::vector<std::string>{file};
    EXPECT_EQ(files, filesIn(scratch.path()));
  }
}

TEST(LiveLoggingRunTest, ARunWhoseNextIntervalFileCannotBeOpenedStopsAndNamesIt)
{
  kelTest::ScratchDirectory scratch;
  const std::string name = scratch.file("blocked.asi");
  std::string next;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(name));
    next = FileWriterLib::addTimeStamp(1600.0, DOVeri::getReferenceYear(), name);
    std::ofstream(next) << "kept\n";
    const uint64_t ship = live.createPlatform("ship", 1000.0);
    for (double t = 1500.0; t <= 1700.0; t += 50.0)
      live.sendPoint(ship, t);
    EXPECT_FALSE(live.adapter.active());
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN, "Live Logging: the next interval file " + next +
                " could not be begun at its boundary (Live Logging: File Already Exists); what is logged after the "
                "boundary reaches the disk once the late span after it is over."},
                {ZADezuri::NOTIFY_ERROR,
                "Live Logging: the next interval file " + next + " could not be opened; recording stopped."}}),
      live.takeNotices());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  EXPECT_EQ((std::vector<double>{1000.0, 1500.0, 1550.0, 1600.0}),
    pointTimesIn(files[0] == next ? files[1] : files[0])["ship"]);
  EXPECT_EQ("kept\n", kelTest::readFile(next));
}

TEST(LiveLoggingRunTest, ADeferredStartAndHaltFollowTheScenarioTime)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("deferred.asi");
  {
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    live.adapter.setFilename(file);
    live.adapter.setStartTime(120.0);
    live.adapter.setHaltTime(150.0);
    live.sendPoint(ship, 110.0);
    EXPECT_FALSE(live.adapter.active());
    live.sendPoint(ship, 120.0);
    EXPECT_TRUE(live.adapter.active());
    live.sendPoint(ship, 130.0);
    live.sendPoint(ship, 150.0);
    EXPECT_FALSE(live.adapter.active());

    // A deferred start whose file exists is reported and not tried again.
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
    live.adapter.setStartTime(160.0);
    live.sendPoint(ship, 160.0);
    EXPECT_FALSE(live.adapter.active());
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR, "Live Logging: File Already Exists"}}), live.takeNotices());
    live.adapter.setForceOverwrite(true);
    live.sendPoint(ship, 170.0);
    EXPECT_FALSE(live.adapter.active());
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
  }
  EXPECT_EQ((std::vector<double>{120.0, 130.0, 150.0}), pointTimesIn(file).at("ship"));
}

TEST(LiveLoggingRunTest, ANameEndingInHdf5WritesAnHdf5FileThatH5dumpShowsWithItsTables)
{
  if (access(H5DUMP_PATH, X_OK) != 0)
    GTEST_SKIP() << "h5dump (package hdf5-tools) is missing at " << H5DUMP_PATH << ": the HDF5 file cannot be checked";
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("run.HDF5");
  {
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    live.adapter.setFilename(file);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
    const DOVeri::PIBeamHeader beamHeader("radar", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint firstBeam(100.0, 0.1, 0.0, 1000.0);
    const uint64_t beam = DOVeri::createBeam(ship, &beamHeader, &firstBeam);
    for (double t = 110.0; t <= 130.0; t += 10.0)
    {
      live.sendPoint(ship, t);
      const DOVeri::PIBeamPoint beamPoint(t, 0.1, 0.0, 1000.0 + t);
      EXPECT_EQ(0, DOVeri::addDataPoint(beam, &beamPoint));
    }
    const DOVeri::PICategoryDataPoint mode(115.0, "mode", "fast");
    EXPECT_EQ(0, DOVeri::addCategoryData(ship, &mode));
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(std::vector<std::string>{file}, files);
  // The whole file, data and all, as h5dump reads it; a file it cannot read fails the run.
  const std::string dump = hdf5test::h5dump("", file);
  // A dataset's row count as h5dump shows it: DATASPACE  SIMPLE { ( rows ) / ( H5S_UNLIMITED ) }.
  const auto rows = [&dump](const std::string& dataset) {
    const std::string block = hdf5test::block(dump, "DATASET", dataset);
    const std::string opening = "DATASPACE  SIMPLE { ( ";
    const size_t start = block.find(opening);
    if (start == std::string::npos)
      return "no " + dataset;
    const size_t from = start + opening.size();
    return block.substr(from, block.find(' ', from) - from);
  };
  EXPECT_NE("", hdf5test::block(dump, "GROUP", "Tables"));
  EXPECT_EQ("4", rows("Platform"));
  EXPECT_EQ("1", rows("Platform Header"));
  EXPECT_EQ("4", rows("Beam"));
  EXPECT_EQ("1", rows("Beam Header"));
  EXPECT_EQ("1", rows("Category"));
  EXPECT_EQ("1", rows("Scenario Header"));
  EXPECT_NE(std::string::npos, hdf5test::block(dump, "DATASET", "Strings").find("\"ship\"")) << dump;
  EXPECT_NE(std::string::npos, hdf5test::block(dump, "DATASET", "Strings").find("\"fast\"")) << dump;
}

/// Platforms enough that a live feed fills several chunks of the HDF5 Platform table in a few hundred seconds.
constexpr int CHUNK_FEED_PLATFORMS = 20;

/// Creates the platforms of a chunk feed at the time.
std::vector<uint64_t> createChunkFeedPlatforms(LiveHost& live, double time)
{
  std::vector<uint64_t> ids;
  for (int p = 0; p < CHUNK_FEED_PLATFORMS; ++p)
    ids.push_back(live.createPlatform("ship" + std::to_string(p), time));
  return ids;
}

/// Sends every platform's point every half second from the time after `from` to `to`.
void sendChunkFeed(LiveHost& live, const std::vector<uint64_t>& ids, double from, double to)
{
  for (double t = from + 0.5; t <= to; t += 0.5)
    for (const uint64_t id : ids)
      live.sendPoint(id, t);
}

TEST(LiveLoggingRunTest, Hdf5ChunksInFlightAtAnIntervalSwitchAndAtTheCloseKeepEveryPointInOrder)
{
  kelTest::ScratchDirectory scratch;
  std::vector<uint64_t> ids;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startInIntervals(scratch.file("run.hdf5")));
    ids = createChunkFeedPlatforms(live, 1000.0);
    // 24 020 rows in the first file and 16 020 in the second: the table's chunks hold 5 957.
    sendChunkFeed(live, ids, 1000.0, 2000.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(2u, files.size());
  const std::map<uint64_t, std::vector<double>> first = hdf5PointTimesIn(files[0]);
  const std::map<uint64_t, std::vector<double>> second = hdf5PointTimesIn(files[1]);
  ASSERT_EQ(ids.size(), first.size());
  ASSERT_EQ(ids.size(), second.size());
  for (const uint64_t id : ids)
  {
    EXPECT_EQ(range(1000.0, 1600.0, 0.5), first.at(id)) << id;
    EXPECT_EQ(range(1600.0, 2000.0, 0.5), second.at(id)) << id;
  }
}

TEST(LiveLoggingRunTest, Hdf5ChunksInFlightAtAHaltAndInTheResumedRecordingKeepEveryPointInOrder)
{
  kelTest::ScratchDirectory scratch;
  const std::string halted = scratch.file("halted.hdf5");
  const std::string resumed = scratch.file("resumed.hdf5");
  std::vector<uint64_t> ids;
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(halted, 1000.0));
    live.adapter.setHaltTime(1400.0);
    ids = createChunkFeedPlatforms(live, 1000.0);
    sendChunkFeed(live, ids, 1000.0, 1500.0);
    EXPECT_FALSE(live.adapter.active());
    live.adapter.setFilename(resumed);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(1500.0));
    sendChunkFeed(live, ids, 1500.0, 1900.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>(), live.takeNotices());
  }
  const std::map<uint64_t, std::vector<double>> first = hdf5PointTimesIn(halted);
  const std::map<uint64_t, std::vector<double>> second = hdf5PointTimesIn(resumed);
  ASSERT_EQ(ids.size(), first.size());
  ASSERT_EQ(ids.size(), second.size());
  for (const uint64_t id : ids)
  {
    // The first platform's point at the halt time halts the recording, and the close still records the
    // point the host then has; the other platforms' points at that time came after the close.
    EXPECT_EQ(range(1000.0, id == ids.front() ? 1400.0 : 1399.5, 0.5), first.at(id)) << id;
    EXPECT_EQ(range(1500.0, 1900.0, 0.5), second.at(id)) << id;
  }
}

// Interval files are told apart by their time stamps of whole seconds: a shorter interval would give two
// files one name, and the second would replace the first or end the run.
TEST(LiveLoggingRunTest, AnIntervalShorterThanASecondWritesOneFileWithAWarning)
{
  for (const double seconds : {0.0, -60.0, 0.25, 0.999})
  {
    kelTest::ScratchDirectory scratch;
    {
      LiveHost live;
      const uint64_t ship = live.createPlatform("ship", 100.0);
      live.adapter.setFilename(scratch.file("single.asi"));
      live.adapter.setInterval(true, seconds);
      live.adapter.setForceOverwrite(true);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
      EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN,
                  "Live Logging: an interval shorter than one second writes one file without intervals."}}),
        live.takeNotices());
      for (double t = 110.0; t <= 200.0; t += 30.0)
        live.sendPoint(ship, t);
      EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    }
    EXPECT_EQ(std::vector<std::string>{scratch.file("single.asi")}, filesIn(scratch.path())) << seconds;
    EXPECT_EQ((std::vector<double>{100.0, 110.0, 140.0, 170.0, 200.0}),
      pointTimesIn(scratch.file("single.asi"))["ship"]);
  }

  // One second, the shortest interval, still switches files at each boundary, without a warning.
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    live.adapter.setFilename(scratch.file("run.asi"));
    live.adapter.setInterval(true, 1.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    live.sendPoint(ship, 100.5);
    live.sendPoint(ship, 101.5);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  EXPECT_EQ(2u, filesIn(scratch.path()).size());
}

// An ASI log writes into its named file, which holds what was logged. An HDF5 log is written beside its named file,
// which keeps what it held before the run byte for byte, and what was logged is kept beside it under the name the
// notice tells.
TEST(LiveLoggingRunTest, AFileThatCannotBeWrittenCompletelyIsReportedByNameOnce)
{
  // 60 020 rows of an HDF5 file fill ten chunks of its Platform table, many of them in flight as the disk fails.
  const std::string before = "the file written before the run\n";
  for (const bool existing : {false, true})
    for (const char* name : {"full.asi", "full.hdf5"})
    {
      SCOPED_TRACE(std::string(name) + (existing ? " over a file" : ""));
      const kelTest::FullFileSystem disk;
      if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
      LiveHost live;
      live.scenario.setTime(100.0);
      const std::vector<uint64_t> ids = createChunkFeedPlatforms(live, 100.0);
      const std::string file = disk.file(name);
      if (existing)
        disk.write(name, before);
      live.adapter.setFilename(file);
      live.adapter.setForceOverwrite(true);
      const ssize_t identifiers = hdf5test::openIdentifiers();
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
      disk.fill();
      sendChunkFeed(live, ids, 100.0, 1600.0);
      // The failed write was told while the run recorded.
      const std::vector<Notice> whileRecording = live.takeNotices();
      ASSERT_EQ(1u, whileRecording.size());
      EXPECT_EQ(0u, whileRecording[0].second.rfind("Live Logging: the file " + file + " could not be written at ", 0))
        << whileRecording[0].second;
      EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
      EXPECT_EQ(identifiers, hdf5test::openIdentifiers());
      std::vector<std::string> kept;
      for (const std::string& found : filesIn(disk.path()))
        if (found != file && found != disk.file(".filler"))
          kept.push_back(found);
      if (std::string(name) == "full.asi")
      {
        EXPECT_EQ(std::vector<std::string>{}, kept);
        EXPECT_EQ(0u, kelTest::readFile(file).rfind("# -*- Mode: sh -*-\n", 0)) << "the run wrote into the file";
        EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR,
                    "Live Logging: the file " + file + " could not be written completely."}}),
          live.takeNotices());
        continue;
      }
      ASSERT_EQ(std::vector<std::string>{file + ".unfinished"}, kept);
      EXPECT_EQ(existing ? before : std::string(), kelTest::readFile(file));
      EXPECT_EQ(existing, std::filesystem::exists(file));
      EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR,
                  "Live Logging: the file " + file + " could not be written completely. What was written is kept in " +
                    kept[0] + "; " + (existing ? file + " was left as it was." : "there is no file " + file + ".")}}),
        live.takeNotices());
      // What was logged before the disk filled reads back from the kept file.
      const hdf5test::ReadFile read(kept[0]);
      EXPECT_TRUE(read.exists("Tables/Platform")) << kept[0];
    }
}

/// The point times of every platform that a live log whose disk filled keeps, by unique id: the rows of an HDF5 run
/// in the file kept beside the named one; the PlatformData lines of an ASI file, read as text, as it ends inside a line.
std::map<uint64_t, std::vector<double>> keptPointTimes(const std::string& file)
{
  if (file.size() > 5 && file.compare(file.size() - 5, 5, ".hdf5") == 0)
    return hdf5PointTimesIn(file + ".unfinished");
  std::map<uint64_t, std::vector<double>> times;
  std::istringstream lines(kelTest::readFile(file));
  std::string keyword;
  uint64_t id = 0;
  char quote = 0;
  double time = 0.0;
  for (std::string line; std::getline(lines, line);)
    if (std::istringstream(line) >> keyword >> id >> quote >> time && keyword == "PlatformData")
      times[id].push_back(time);
  return times;
}

// A log whose disk fills while it records tells its first write that failed at once, on the console and over the
// view, at the scenario time it failed, with what the file keeps at least, and tells it once only while the feed goes
// on; Stop Recording then tells the file as not written completely, and the file holds what the notice said. An ASI
// file keeps at least the times all of whose lines reached its disk before the write that failed: none that it can
// vouch for where its disk fills after its first fix, and the times before the last one of its flush 2 s of the wall
// clock after its open, at 110 s of scenario time, where the disk has room until then. An HDF5 file keeps what its
// flush at that time, or one at 101.5 s, wrote, after which its disk fills to the last byte; where that flush is the
// one at its open, before its first fix, it keeps nothing of what was logged.
TEST(LiveLoggingRunTest, TheFirstWriteThatFailsIsToldAtOnceOverTheViewWithWhatTheFileKeepsAndOnlyOnce)
{
  constexpr size_t MEBIBYTE = 1024 * 1024;
  const struct
  {
    const char* name;
    /// The size of the disk and the room its fill leaves: an HDF5 file is flushed only with a mebibyte free.
    size_t disk;
    size_t room;
    /// The scenario time through which the notice says the file keeps what was logged; -1 for nothing.
    double keptThrough;
    /// The time of the fix at which a flush interval has passed, after whose flush the disk fills to its last byte.
    double filledAt;
  } cases[] = {
    {"full.asi", kelTest::FullFileSystem::SMALL, kelTest::FullFileSystem::PAGE, -1.0, 110.0},
    {"roomy.asi", MEBIBYTE, 16 * kelTest::FullFileSystem::PAGE, 109.5, 110.0},
    {"full.hdf5", 4 * MEBIBYTE, MEBIBYTE + 32 * 1024, 109.5, 110.0},
    {"first.hdf5", 4 * MEBIBYTE, MEBIBYTE + 32 * 1024, 101.0, 101.5},
    {"opened.hdf5", 4 * MEBIBYTE, MEBIBYTE + 32 * 1024, -1.0, 100.5},
  };
  for (const auto& example : cases)
  {
    SCOPED_TRACE(example.name);
    kelTest::ScopedSystemTime wallClock;
    const kelTest::FullFileSystem disk(example.disk, example.room);
    if (!disk.mounted())
      GTEST_SKIP() << disk.reason();
    LiveHost live;
    live.scenario.setTime(100.0);
    const std::vector<uint64_t> ids = createChunkFeedPlatforms(live, 100.0);
    const std::string file = disk.file(example.name);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    disk.fill();
    const int year = DOVeri::getReferenceYear();
    const std::string keeps = example.keptThrough < 0.0 ? "It may keep nothing of what was logged."
      : "It keeps at least what was logged from " + FileWriterLib::ordinalTimeString(100.0, year, 1) + " to " +
        FileWriterLib::ordinalTimeString(example.keptThrough, year, 1) + ", " +
        UTILS::stringConvertToString(example.keptThrough - 100.0, 1, false) + " s of scenario time.";
    // The feed goes on until the notice comes, and then as long again.
    double toldAt = -1.0;
    for (double t = 100.5; t <= 5000.0 && toldAt < 0.0; t += 0.5)
    {
      if (t == example.filledAt)
        wallClock.advance(FileWriterLib::HDF5Format::FLUSH_INTERVAL);
      sendChunkFeed(live, ids, t - 0.5, t);
      // After the flush the disk fills to its last byte.
      if (t == example.filledAt)
        disk.fillCompletely();
      const std::vector<std::string> toasts = live.notices.toasts();
      const std::vector<Notice> told = live.takeNotices();
      if (told.empty())
        continue;
      toldAt = t;
      const std::string text = "Live Logging: the file " + file + " could not be written at " +
        FileWriterLib::ordinalTimeString(t, year, 1) + "; nothing logged from then on reaches it. " + keeps;
      EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR, text}}), told);
      EXPECT_EQ(std::vector<std::string>{text}, toasts);
    }
    ASSERT_GT(toldAt, 0.0) << "nothing was told while the feed filled the disk";
    sendChunkFeed(live, ids, toldAt, 2 * toldAt - 100.0);
    EXPECT_EQ(std::vector<std::string>{}, live.notices.toasts());
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    const std::vector<Notice> atStop = live.takeNotices();
    ASSERT_EQ(1u, atStop.size());
    EXPECT_EQ(0u, atStop[0].second.rfind("Live Logging: the file " + file + " could not be written completely.", 0))
      << atStop[0].second;
    if (example.keptThrough < 0.0)
      continue;
    // Each platform's point at the last time told is in the file.
    std::map<uint64_t, std::vector<double>> kept = keptPointTimes(file);
    for (const uint64_t id : ids)
      EXPECT_NE(kept[id].end(), std::find(kept[id].begin(), kept[id].end(), example.keptThrough)) << id;
  }
}

// The log was written whole, but its file cannot take the named one's place: the run is kept beside it all the same,
// and the notice says so, and whether the named file is there.
TEST(LiveLoggingRunTest, AnHdf5FileThatCannotReplaceTheNamedOneIsKeptUnderTheNameTheNoticeTells)
{
  const std::string before = "the file written before the run\n";
  for (const bool existing : {true, false})
  {
    SCOPED_TRACE(existing ? "over a file" : "without a file");
    kelTest::ScratchDirectory scratch;
    const std::string file = existing ? scratch.write("run.hdf5", before) : scratch.file("run.hdf5");
    const kelTest::RefusedRenames refused({file}, EACCES);
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    live.adapter.setFilename(file);
    live.adapter.setForceOverwrite(true);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
    for (double t = 110.0; t <= 200.0; t += 30.0)
      live.sendPoint(ship, t);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(1, refused.refused());
    const std::string kept = file + ".unfinished";
    EXPECT_EQ(existing ? (std::vector<std::string>{file, kept}) : std::vector<std::string>{kept},
      filesIn(scratch.path()));
    if (existing)
    {
      EXPECT_EQ(before, kelTest::readFile(file));
    }
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR,
                "Live Logging: the run was written completely into " + kept + ", which could not take the place of " +
                  file + ": Permission denied; " +
                  (existing ? file + " was left as it was." : "there is no file " + file + ".")}}),
      live.takeNotices());
    // The kept file holds the whole run, and the next run into the folder says so.
    EXPECT_EQ((std::vector<double>{100.0, 110.0, 140.0, 170.0, 200.0}), hdf5PointTimesIn(kept)[ship]);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("next.hdf5"), 300.0));
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
                " could not be written completely or could not take its place; what it wrote is kept in " + kept +
                "."}}),
      live.takeNotices());
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
}

// A run into a file that cannot be replaced by a new file (one mounted over another) is written into it in place at
// its close. Where that write fails part-way (at a bound on the size of files, set here as the rename is refused), the
// named file is cut short and the run is kept whole beside it, which the next run into the folder tells as such, until
// a later run has written the named file whole.
TEST(LiveLoggingRunTest, AnHdf5RunCutShortWhileWrittenInPlaceIsToldAtTheNextStartAsKeptWhole)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.write("run.hdf5", std::string(100000, 'o'));
  const std::string kept = file + ".unfinished";
  LiveHost live;
  const uint64_t ship = live.createPlatform("ship", 100.0);
  live.adapter.setForceOverwrite(true);
  rlimit unbound = {};
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &unbound));
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  {
    const kelTest::RefusedRenames busy({file}, EBUSY, [&unbound] {
      rlimit bound = unbound;
      bound.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &bound);
    });
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    for (double t = 110.0; t <= 200.0; t += 30.0)
      live.sendPoint(ship, t);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(1, busy.refused());
  }
  ::setrlimit(RLIMIT_FSIZE, &unbound);
  std::signal(SIGXFSZ, previous);
  ASSERT_EQ(FileWriterLib::HDF5Format::Kept::CLOSED, FileWriterLib::HDF5Format::keptIn(kept));
  EXPECT_EQ((std::vector<double>{100.0, 110.0, 140.0, 170.0, 200.0}), hdf5PointTimesIn(kept)[ship]);
  EXPECT_NE(std::string(100000, 'o'), kelTest::readFile(file)) << "the named file was written in place part-way";
  live.takeNotices();

  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("next.hdf5"), 300.0));
  EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
              " was written completely into " + kept + ", which did not finish being written into " + file +
              " in place, as " + file + " cannot be replaced by a new file: " + file + " may be cut short, and " +
              kept + " holds the whole run."}}),
    live.takeNotices());
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());

  // A later run into the name writes it whole in place: from then on the run kept beside it is told as an older copy.
  {
    const kelTest::RefusedRenames busy({file}, EBUSY);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 400.0));
    live.sendPoint(ship, 410.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  EXPECT_EQ((std::vector<double>{400.0, 410.0}), hdf5PointTimesIn(file)[ship]);
  live.takeNotices();
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("next.hdf5"), 500.0));
  EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_INFO, "Live Logging: " + kept + " holds a whole earlier run into " +
              file + ", which a later run or save has written since."}}),
    live.takeNotices());
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  EXPECT_EQ((std::vector<double>{100.0, 110.0, 140.0, 170.0, 200.0}), hdf5PointTimesIn(kept)[ship]);
}

// A run whose program ended before its close left its new file beside the named one, under the name "<name>.unfinished"
// (or "-2", "-3" and on), and the named file holds what it held before. The next HDF5 run into that folder tells of
// each such file that no writer holds, with the file it was to replace, whatever the case of its ".hdf5"; a file being
// written is not told, nor one of another name, nor a save's of another type, nor does an ASI run tell of any. The new run writes under the first free name and then takes its
// file's place.
TEST(LiveLoggingRunTest, AnHdf5RunLeftUnfinishedIsToldAtTheNextStartWithWhereItIsKept)
{
  const std::string before = "the file written before the run\n";
  const std::string left = "what a run wrote before its program ended\n";
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.write("run.hdf5", before);
  const std::string leftRun = scratch.write("run.hdf5.unfinished", left);
  const std::string leftOther = scratch.write("other.hdf5.unfinished-3", left);
  const std::string leftCapitals = scratch.write("CAPITALS.HDF5.unfinished", left);
  scratch.write("saved.asi.unfinished", left);
  scratch.write("notes.unfinished-x", left);
  scratch.write("notes.unfinished-", left);
  scratch.write(".unfinished", left);
  HDF5File busy(scratch.file("busy.hdf5"), HDF5_COMPRESSION_NONE);
  ASSERT_EQ(0, busy.GetError());
  LiveHost live;
  const uint64_t ship = live.createPlatform("ship", 100.0);
  // An ASI run leaves no such file and tells of none.
  live.adapter.setFilename(scratch.file("plain.asi"));
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
  live.adapter.setFilename(file);
  live.adapter.setForceOverwrite(true);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(100.0));
  EXPECT_EQ((std::vector<Notice>{
              {ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + scratch.file("CAPITALS.HDF5") +
                " ended before its first flush or during a flush; " + leftCapitals +
                ", what it wrote, cannot be read as an HDF5 file."},
              {ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + scratch.file("other.hdf5") +
                " ended before its first flush or during a flush; " + leftOther +
                ", what it wrote, cannot be read as an HDF5 file."},
              {ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
                " ended before its first flush or during a flush; " + leftRun +
                ", what it wrote, cannot be read as an HDF5 file."}}),
    live.takeNotices());
  EXPECT_TRUE(std::filesystem::exists(file + ".unfinished-2"));
  live.sendPoint(ship, 110.0);
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
  EXPECT_FALSE(std::filesystem::exists(file + ".unfinished-2"));
  EXPECT_EQ(left, kelTest::readFile(leftRun));
  EXPECT_EQ((std::vector<double>{100.0, 110.0}), hdf5PointTimesIn(file)[ship]);
}

/// A program that starts a live log of the platform into the file at 100 s and is killed while it logs.
kelTest::KilledChild killedWhileLogging(const std::string& file, const std::string& platform)
{
  return kelTest::inChildProcess([&](const kelTest::HoldUntilKilled& holdUntilKilled) {
    LiveHost live;
    live.createPlatform(platform, 100.0);
    holdUntilKilled(live.startAt(file, 100.0) == ZADezuri::PI_RECORDING_OK);
    return 0;
  });
}

// Two programs (two processes of one working folder), Force Overwrite off in both, log into one HDF5 name. While the
// first one's run holds its file beside the name, the second's start is refused as a start over an existing file is;
// the first then closes into the name whole. A run that a killed program left there holds the name no longer: the
// next start into it goes ahead and tells what the killed run left.
TEST(LiveLoggingRunTest, AnHdf5StartIntoANameWhoseRunAnotherProgramHoldsIsRefusedAndOneAKilledProgramLeftIsNot)
{
  EXPECT_EQ("Live Logging: File Already Exists", FileWriterLib::recordingResultText(
    ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST));
  {
    SCOPED_TRACE("held by a live program");
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("same.hdf5");
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    live.sendPoint(ship, 110.0);
    const kelTest::ProcessesOutcome second = kelTest::runAtOneSignal({[&file] {
      LiveLoggingAdapter adapter;
      adapter.setFilename(file);
      return adapter.startLogging(120.0) == ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST ? 0 : 1;
    }}, kelTest::HUNG);
    EXPECT_EQ(0, second.failed) << "the second program's start is refused";
    live.sendPoint(ship, 130.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    EXPECT_EQ(std::vector<std::string>{file}, filesIn(scratch.path()));
    EXPECT_EQ((std::vector<double>{100.0, 110.0, 130.0}), hdf5PointTimesIn(file)[ship]);
  }
  {
    SCOPED_TRACE("left by a killed program");
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("same.hdf5");
    const kelTest::KilledChild first = killedWhileLogging(file, "ship");
    ASSERT_TRUE(first.held);
    ASSERT_TRUE(first.worked);
    const std::string left = file + ".unfinished";
    ASSERT_EQ(std::vector<std::string>{left}, filesIn(scratch.path()));
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 200.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 200.0));
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
                " ended before its first flush or during a flush; " + left +
                ", what it wrote, cannot be read as an HDF5 file."}}),
      live.takeNotices());
    live.sendPoint(ship, 210.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ((std::vector<double>{200.0, 210.0}), hdf5PointTimesIn(file)[ship]);
  }
}

// A file that comes into being at an HDF5 run's name while the run writes (another program's log that closed first)
// is never replaced by the run's close without Force Overwrite: the close keeps the whole run beside it under a name
// of its own and says both names. With Force Overwrite the run takes the name's place.
TEST(LiveLoggingRunTest, AnHdf5RunWithoutForceOverwriteNeverReplacesAFileThatCameAtItsNameWhileItRan)
{
  const std::string other = "another program's log\n";
  for (const bool overwrite : {false, true})
  {
    SCOPED_TRACE(overwrite ? "Force Overwrite on" : "Force Overwrite off");
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("same.hdf5");
    const std::string own = scratch.file("same-2.hdf5");
    LiveHost live;
    live.adapter.setForceOverwrite(overwrite);
    const uint64_t ship = live.createPlatform("ship", 100.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    live.sendPoint(ship, 110.0);
    scratch.write("same.hdf5", other);
    live.sendPoint(ship, 120.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    const std::string run = overwrite ? file : own;
    EXPECT_EQ((std::vector<double>{100.0, 110.0, 120.0}), hdf5PointTimesIn(run)[ship]);
    if (overwrite)
    {
      EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
      EXPECT_EQ(std::vector<std::string>{file}, filesIn(scratch.path()));
      continue;
    }
    EXPECT_EQ(other, kelTest::readFile(file));
    EXPECT_EQ((std::vector<std::string>{own, file}), filesIn(scratch.path()));
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_ERROR, "Live Logging: the run was written completely into " +
                own + ", which could not take the place of " + file + ": another file of that name came into being "
                "while it was written, and is left as it is. The complete new file is kept as " + own + "; " + file +
                " was left as it was."}}),
      live.takeNotices());
  }
}

// Two programs (two processes of one working folder) log into one name, an ASI or an HDF5 one. While the first one's
// run writes it, the second's start is refused as a start over an existing file is, also with Force Overwrite, which
// replaces a file that is there but not another run's file that is not yet whole: the first run then closes its file
// whole, with nothing of the second's in it, and nothing more is told.
TEST(LiveLoggingRunTest, AStartIntoANameWhoseRunAnotherProgramWritesIsRefusedAlsoWithForceOverwrite)
{
  const struct
  {
    const char* name;
    bool overwrite;
  } cases[] = {{"same.asi", false}, {"same.asi", true}, {"same.hdf5", false}, {"same.hdf5", true}};
  for (const auto& [name, overwrite] : cases)
  {
    SCOPED_TRACE(std::string(name) + (overwrite ? ", Force Overwrite on" : ", Force Overwrite off"));
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file(name);
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    live.sendPoint(ship, 110.0);
    const kelTest::ProcessesOutcome second = kelTest::runAtOneSignal({[&file, overwrite = overwrite] {
      LiveLoggingAdapter adapter;
      adapter.setFilename(file);
      adapter.setForceOverwrite(overwrite);
      return adapter.startLogging(120.0) == ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST ? 0 : 1;
    }}, kelTest::HUNG);
    EXPECT_EQ(0, second.failed) << "the second program's start is refused";
    live.sendPoint(ship, 130.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    EXPECT_EQ(std::vector<std::string>{file}, filesIn(scratch.path()));
    const bool hdf5 = std::filesystem::path(file).extension() == ".hdf5";
    const std::vector<double> times = hdf5 ? hdf5PointTimesIn(file)[ship] : pointTimesIn(file)["ship"];
    EXPECT_EQ((std::vector<double>{100.0, 110.0, 130.0}), times);
  }
}

// A start refused because another writer has its file under way at the name says so, as the refusal's own text claims
// a file there, which a run that writes its file beside the name has not made yet; a start refused by a file that no
// one writes is told by the refusal alone. The hold is the system's lock of the first run's own open file, which a
// second program's start meets as this one's does.
TEST(LiveLoggingRunTest, AStartRefusedBecauseAnotherWriterHasTheNameUnderWaySaysSo)
{
  const struct
  {
    const char* name;
    bool runUnderWay;
    bool fileAtTheName;
  } cases[] = {{"same.asi", true, true}, {"same.hdf5", true, false}, {"same.asi", false, true}};
  for (const auto& [name, runUnderWay, fileAtTheName] : cases)
  {
    SCOPED_TRACE(std::string(name) + (runUnderWay ? ", a run under way" : ", a file that no one writes"));
    kelTest::ScratchDirectory scratch;
    const std::string file = runUnderWay ? scratch.file(name) : scratch.write(name, "an earlier log\n");
    LiveHost live;
    const uint64_t ship = live.createPlatform("ship", 100.0);
    if (runUnderWay)
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    EXPECT_EQ(fileAtTheName, std::filesystem::exists(file));
    {
      LiveLoggingAdapter second;
      second.setFilename(file);
      EXPECT_EQ(ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, second.startLogging(120.0));
    }
    const std::vector<Notice> held = {{ZADezuri::NOTIFY_ERROR, "Live Logging: " + file + " is not logged into: "
      "another log, save or recording is writing it, and the name is its own until its file is whole."}};
    EXPECT_EQ(runUnderWay ? held : std::vector<Notice>{}, live.takeNotices());
    if (!runUnderWay)
      continue;
    live.sendPoint(ship, 130.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    const bool hdf5 = std::filesystem::path(file).extension() == ".hdf5";
    const std::vector<double> times = hdf5 ? hdf5PointTimesIn(file)[ship] : pointTimesIn(file)["ship"];
    EXPECT_EQ((std::vector<double>{100.0, 130.0}), times);
  }
}

// An ASI log's hold on its file goes with its program: a start with Force Overwrite into the file that a killed
// program's log left goes ahead and writes its own run there, as into any file that is there.
TEST(LiveLoggingRunTest, AnAsiStartWithForceOverwriteIntoTheFileThatAKilledProgramsLogLeftGoesAhead)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("same.asi");
  const kelTest::KilledChild first = killedWhileLogging(file, "killed");
  ASSERT_TRUE(first.held);
  ASSERT_TRUE(first.worked);
  ASSERT_EQ(std::vector<std::string>{file}, filesIn(scratch.path()));
  LiveHost live;
  live.adapter.setForceOverwrite(true);
  const uint64_t ship = live.createPlatform("ship", 200.0);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 200.0));
  live.sendPoint(ship, 210.0);
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
  EXPECT_EQ((std::vector<double>{200.0, 210.0}), pointTimesIn(file)["ship"]);
  EXPECT_EQ(0u, pointTimesIn(file).count("killed"));
}

DOVeri::PIPlatformPoint turningBoatAt(double time);
DOVeri::PIPlatformPoint mooredShipAt(double time);

/// A feed that a process logs in a fresh home from 100 s of scenario time and is killed in, the wall clock held by the
/// process: each platform is made at its first fix and sends one every `every` seconds of scenario time, `fixes` in
/// all, and the wall clock runs `wallClockEvery` seconds after every fix (after the last one, up to the kill) and takes
/// the steps given after the fixes of their index besides. The fixes come as fast as the host takes them, without its
/// periodic call between them; once the feed falls silent after its last fix, the scenario's clock runs with the wall
/// clock up to the kill and the host's periodic call comes as they run (kelTest::runWallClock). The log writes one
/// file, or interval files of `interval` seconds.
struct KilledFeed
{
  using Fix = DOVeri::PIPlatformPoint (*)(double);
  std::vector<Fix> platforms;
  double every;
  int fixes;
  double wallClockEvery;
  std::map<int, double> clockStepsAfterFix;
  double interval = 0.0;

  /// The scenario time of the fix of the index.
  double timeOf(int fix) const { return 100.0 + fix * every; }

  /// Logs the feed into the file in a child process, which is killed after its last fix (kelTest::inChildProcess).
  kelTest::KilledChild logInto(const std::string& file) const
  {
    return kelTest::inChildProcess([&](const kelTest::HoldUntilKilled& holdUntilKilled) {
      kelTest::ScopedSystemTime clock;
      kelTest::DataSettings freshHome(true);
      LiveHost live;
      live.api.setSettings(&freshHome);
      live.adapter.setInterval(interval > 0.0, interval);
      const bool started = live.startAt(file, 100.0) == ZADezuri::PI_RECORDING_OK;
      std::vector<uint64_t> ids;
      for (int k = 0; started && k < fixes; ++k)
      {
        live.scenario.setTime(timeOf(k));
        for (size_t p = 0; p < platforms.size(); ++p)
        {
          const DOVeri::PIPlatformPoint fix = platforms[p](timeOf(k));
          if (k == 0)
          {
            const DOVeri::PIPlatformHeader header("ship " + std::to_string(p), 0, "ship.ive");
            ids.push_back(DOVeri::createPlatform(&header, &fix));
          }
          else
            DOVeri::addDataPoint(ids[p], &fix);
        }
        if (k + 1 < fixes)
          clock.advance(wallClockEvery + stepAfter_(k));
        else
          kelTest::runWallClock(clock, live.adapter, wallClockEvery + stepAfter_(k),
            [&](double ran) { live.scenario.setTime(timeOf(k) + ran); });
      }
      holdUntilKilled(started);
      return 0;
    });
  }

  /// The scenario times of every fix sent.
  std::set<double> sent() const
  {
    std::set<double> times;
    for (int k = 0; k < fixes; ++k)
      times.insert(timeOf(k));
    return times;
  }

  /// The scenario times of the fixes that arrived more than a flush interval of the wall clock before the kill: those
  /// a killed log keeps.
  std::set<double> arrivedBeforeTheLastTwoSeconds() const
  {
    std::vector<double> arrivals;
    double wallClock = 0.0;
    for (int k = 0; k < fixes; ++k)
    {
      arrivals.push_back(wallClock);
      wallClock += wallClockEvery + stepAfter_(k);
    }
    std::set<double> times;
    for (int k = 0; k < fixes; ++k)
      if (wallClock - arrivals[static_cast<size_t>(k)] > FileWriterLib::LIVE_LOG_FLUSH_INTERVAL)
        times.insert(timeOf(k));
    return times;
  }

private:
  double stepAfter_(int fix) const
  {
    const auto step = clockStepsAfterFix.find(fix);
    return step == clockStepsAfterFix.end() ? 0.0 : step->second;
  }
};

/// Holds that the times of each platform's fixes that a killed log wrote are some of those the feed sent, among them
/// every one that arrived before the last two seconds.
void expectEveryFixButThoseOfTheLastTwoSeconds(const KilledFeed& feed,
  const std::map<uint64_t, std::vector<double>>& written)
{
  const std::set<double> sent = feed.sent();
  const std::set<double> kept = feed.arrivedBeforeTheLastTwoSeconds();
  EXPECT_EQ(feed.platforms.size(), written.size());
  for (const auto& [platform, times] : written)
  {
    const std::set<double> platformTimes(times.begin(), times.end());
    EXPECT_TRUE(std::includes(platformTimes.begin(), platformTimes.end(), kept.begin(), kept.end()))
      << "platform " << platform << ": " << platformTimes.size() << " of " << kept.size() << " fixes written";
    EXPECT_TRUE(std::includes(sent.begin(), sent.end(), platformTimes.begin(), platformTimes.end())) << platform;
  }
}

// A process logs a feed into an HDF5 file (KilledFeed) and is killed: it leaves beside the named file what its last
// flush wrote, which the HDF5 library reads, and every fix that arrived more than two seconds of the wall clock before
// the kill is in it. The file is flushed by the wall clock: two ships of positions alone every quarter second, where
// scenario time without 2 s of wall clock flushes nothing, 2 s of it flush at the next fix what came before it and that
// fix, and so does a clock set back; and, the wall clock running with the scenario's, a ship moored from its first fix
// (velocity 0 0 0 at every fix) beside a moving boat, a slow feed (a boat every 10 s), a kill 2.5 s after the first
// fix, and a boat that falls silent 1.5 s after a flush, whose last fixes the host's periodic call flushes. The next
// HDF5 run into that folder tells what the file holds.
TEST(LiveLoggingRunTest, AKilledHdf5RunLeavesWhatItLoggedUpToItsLastFlushAndTheNextStartTellsIt)
{
  const struct
  {
    const char* name;
    KilledFeed feed;
    /// The last fix of each platform in the file, in the order the platforms were made.
    std::vector<double> lastKept;
  } cases[] = {
    {"2 s of wall-clock time at 110 s, and 1.5 s more at 115 s",
      {{LiveHost::pointAt, LiveHost::pointAt}, 0.25, 85, 0.0, {{40, 2.0}, {60, 1.5}}}, {110.25, 110.0}},
    {"2 s of wall-clock time at 110 s, and the clock set back 10 s at 115 s",
      {{LiveHost::pointAt, LiveHost::pointAt}, 0.25, 85, 0.0, {{40, 2.0}, {60, -10.0}}}, {115.25, 115.0}},
    {"a ship moored from its first fix beside a moving boat, a fix a second for 60 s",
      {{mooredShipAt, turningBoatAt}, 1.0, 61, 1.0, {}}, {160.0, 159.0}},
    {"a boat reporting every 10 s", {{turningBoatAt}, 10.0, 7, 10.0, {}}, {160.0}},
    {"a moored ship's first fix, 2.5 s before the kill", {{mooredShipAt}, 2.5, 1, 2.5, {}}, {100.0}},
    {"a boat that falls silent, killed 5 s after its last fix", {{turningBoatAt}, 0.5, 20, 0.5, {{19, 4.5}}},
      {109.5}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("killed.hdf5");
    const kelTest::KilledChild writer = c.feed.logInto(file);
    ASSERT_TRUE(writer.held);
    ASSERT_TRUE(writer.worked);
    ASSERT_TRUE(WIFSIGNALED(writer.status)) << kelTest::childEnd(writer.status);

    const std::string kept = file + ".unfinished";
    ASSERT_EQ(std::vector<std::string>{kept}, filesIn(scratch.path()));
    EXPECT_EQ(FileWriterLib::HDF5Format::Kept::UP_TO_LAST_FLUSH, FileWriterLib::HDF5Format::keptIn(kept));
    // The HDF5 tools read it too.
    EXPECT_FALSE(hdf5test::block(hdf5test::h5dump("-H", kept), "DATASET", "Platform").empty());
    const std::map<uint64_t, std::vector<double>> times = hdf5PointTimesIn(kept);
    expectEveryFixButThoseOfTheLastTwoSeconds(c.feed, times);
    // The platforms' ids follow the order they were made in.
    ASSERT_EQ(c.lastKept.size(), times.size());
    auto lastKept = c.lastKept.begin();
    for (const auto& [platform, platformTimes] : times)
      EXPECT_EQ(range(100.0, *lastKept++, c.feed.every), platformTimes) << platform;

    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("next.hdf5"), 200.0));
    EXPECT_EQ((std::vector<Notice>{{ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
                " ended before its close; " + kept + " holds what it logged up to its last flush, which the HDF5 "
                "tools read, without the platform and scenario headers that the close writes. The file is flushed "
                "every 2 seconds of logging while its disk has a mebibyte free."}}),
      live.takeNotices());
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
}

// A killed HDF5 run's file beside its name is told at the next start into the name, whose run then closes the name
// whole, and at the start after that again as what it is: the killed run's, up to its last flush, kept as it was; it
// is never told as the named file's complete run, which the later runs wrote.
TEST(LiveLoggingRunTest, AKilledHdf5RunIsToldAsItIsAtEachStartAfterLaterRunsWroteItsNameWhole)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("same.hdf5");
  const kelTest::KilledChild writer = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled& holdUntilKilled) {
    kelTest::ScopedSystemTime clock;
    LiveHost live;
    const uint64_t ship = live.createPlatform("killed", 100.0);
    const bool started = live.startAt(file, 100.0) == ZADezuri::PI_RECORDING_OK;
    live.sendPoint(ship, 101.0);
    clock.advance(2.0);
    live.sendPoint(ship, 102.0);
    holdUntilKilled(started);
    return 0;
  });
  ASSERT_TRUE(writer.held);
  ASSERT_TRUE(writer.worked);
  const std::string kept = file + ".unfinished";
  ASSERT_EQ(std::vector<std::string>{kept}, filesIn(scratch.path()));
  ASSERT_EQ(FileWriterLib::HDF5Format::Kept::UP_TO_LAST_FLUSH, FileWriterLib::HDF5Format::keptIn(kept));
  const std::string keptBefore = kelTest::readFile(kept);
  const std::vector<Notice> told = {{ZADezuri::NOTIFY_WARN, "Live Logging: a run into " + file +
    " ended before its close; " + kept + " holds what it logged up to its last flush, which the HDF5 tools read, "
    "without the platform and scenario headers that the close writes. The file is flushed every 2 seconds of logging "
    "while its disk has a mebibyte free."}};

  LiveHost live;
  const uint64_t ship = live.createPlatform("ship", 200.0);
  // The next run, and the one after it with Force Overwrite, as the name has its file then.
  for (const double start : {200.0, 300.0})
  {
    SCOPED_TRACE(start);
    live.adapter.setForceOverwrite(start > 200.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, start));
    EXPECT_EQ(told, live.takeNotices());
    live.sendPoint(ship, start + 10.0);
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    EXPECT_EQ(std::vector<Notice>{}, live.takeNotices());
    EXPECT_EQ((std::vector<double>{start, start + 10.0}), hdf5PointTimesIn(file)[ship]);
    EXPECT_EQ((std::vector<std::string>{file, kept}), filesIn(scratch.path()));
    EXPECT_TRUE(keptBefore == kelTest::readFile(kept)) << "the killed run's file is kept as it was";
  }
}

TEST(LiveLoggingRunTest, ARunStartedBeforeTheReferenceYearGoesIntoTheDirectoriesOfItsDate)
{
  kelTest::ScratchDirectory scratch;
  {
    LiveHost live;
    DOVeri::setReferenceYear(2021);
    live.scenario.setTime(-10.0);
    live.adapter.setFilename(scratch.file("run.asi"));
    live.adapter.setInterval(true, 600.0);
    live.adapter.setOrganizeByDate(true);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(-10.0));
    EXPECT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  EXPECT_EQ(std::vector<std::string>{scratch.file("2020/12/31/run_366_2020_235950.asi")}, filesIn(scratch.path()));
}


/// The fix at the time of a boat that from 100 s on turns left 3 degrees a second at 100 m/s, east at first, off
/// 43 N 6 E: its position and velocity (east, north, up) without attitude, in LLA.
DOVeri::PIPlatformPoint turningBoatAt(double time)
{
  const double speed = 100.0;
  const double rate = 3.0 * kelCore::DEG2RAD;
  const double radius = speed / rate;
  const double turned = rate * (time - 100.0);
  const double latitude = 43.0 * kelCore::DEG2RAD;
  // Metres to radians, near enough over a few kilometres.
  const double north = radius * (1.0 - std::cos(turned)) / kelCore::WGS_A;
  const double east = radius * std::sin(turned) / (kelCore::WGS_A * std::cos(latitude));
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude + north, 6.0 * kelCore::DEG2RAD + east, 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(speed * std::cos(turned), speed * std::sin(turned), 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// The platform points of the store's only platform, in the coordinates asked for (earth-fixed by default); none, and
/// a failure, where the store holds other than one platform.
std::vector<DOVeri::PIPlatformPoint> onlyPlatformsPoints(DOVeri::PICoordSystem_t coordinates = DOVeri::PI_COORDSYS_ECEF)
{
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  EXPECT_EQ(1u, platforms.size());
  std::vector<DOVeri::PIPlatformPoint> points;
  if (platforms.size() == 1)
    DOVeri::getDataPoints(platforms[0], 0.0, 1e9, &points, DOVeri::PICoordReferenceFrame(coordinates));
  return points;
}

// A boat's fixes come 5 s apart as positions and velocities without attitude while it turns 3 degrees a second.
// With "Generate Orientation" on, the store derives each point's orientation from the fix before, which the scene
// draws, and the first fix's along its velocity; with the setting off the scene holds north and level at the boat's
// first fix, fixed to the earth. The log writes each point with what the scene draws at its time, not with the
// orientation of the fix before, 15 degrees behind, the first fix of a generated run at once with its own (written
// north and level, it was read back so over the first leg). Read back as a fresh home reads it, each point holds what the scene
// draws, and so does the leg after it, midway. A second run, started after the first stopped, writes the same over
// the boat the store holds from before it: where the store has no angles, those held from the boat's first fix, in
// the first run. A feed that sends a second fix at 110 s, 10 m north of the first, has it logged with what the scene
// draws for it, not for the first fix of that time, and each point after with what the scene draws at its own time.
TEST(LiveLoggingRunTest, EachPointIsLoggedWithTheOrientationTheSceneDrawsAtItsTime)
{
  const struct
  {
    const char* what;
    bool generate;
    bool secondRun;
    bool twoFixesAtOneTime;
  } cases[] = {
    {"orientation generated", true, false, false},
    {"orientation not generated", false, false, false},
    {"orientation generated, a second run", true, true, false},
    {"orientation not generated, a second run", false, true, false},
    {"orientation generated, two fixes at one time", true, false, true},
    {"orientation not generated, two fixes at one time", false, false, true},
  };
  constexpr double TWO_FIXES = 110.0;
  for (const auto& row : cases)
  {
    kelTest::ScratchDirectory scratch;
    std::vector<DOVeri::PIPlatformPoint> stored;
    // What the scene draws midway between the logged fixes.
    std::vector<DOVeri::PIPlatformPoint> midway;
    {
      kelTest::DataSettings settings(row.generate);
      LiveHost live;
      live.api.setSettings(&settings);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("first.asi"), 100.0)) << row.what;
      const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
      const DOVeri::PIPlatformPoint first = turningBoatAt(100.0);
      const uint64_t boat = DOVeri::createPlatform(&header, &first);
      const auto send = [&](double from, double to) {
        for (double t = from; t <= to; t += 5.0)
        {
          live.scenario.setTime(t);
          const DOVeri::PIPlatformPoint fix = turningBoatAt(t);
          EXPECT_EQ(0, DOVeri::addDataPoint(boat, &fix)) << row.what;
          if (row.twoFixesAtOneTime && t == TWO_FIXES)
          {
            // A fix 10 m north of the first.
            DOVeri::PIPlatformPoint second = fix;
            second.position.x += 10.0 / kelCore::WGS_A;
            EXPECT_EQ(0, DOVeri::addDataPoint(boat, &second)) << row.what;
          }
        }
      };
      send(105.0, 130.0);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging()) << row.what;
      if (row.secondRun)
      {
        send(135.0, 195.0);
        live.adapter.setFilename(scratch.file("second.asi"));
        ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.startLogging(200.0)) << row.what;
        send(200.0, 230.0);
        ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging()) << row.what;
      }
      stored = onlyPlatformsPoints();
      for (size_t k = 0; k + 1 < stored.size(); ++k)
      {
        const DOVeri::PIPlatformPoint& point = stored[k];
        DOVeri::PIPlatformPoint drawn;
        if (point.time >= (row.secondRun ? 200.0 : 100.0) && stored[k + 1].time != point.time &&
            DOVeri::getDataPoint(boat, point.time + 2.5, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)) == 0)
          midway.push_back(drawn);
      }
    }
    const std::string file = scratch.file(row.secondRun ? "second.asi" : "first.asi");
    kelTest::DataSettings freshHome(true);
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(file)) << row.what;
    const std::vector<DOVeri::PIPlatformPoint> logged = onlyPlatformsPoints();
    ASSERT_EQ(row.twoFixesAtOneTime ? 8u : 7u, logged.size()) << row.what << "\n" << kelTest::readFile(file);
    ASSERT_FALSE(stored.empty());
    kelCore::Vec3 firstLla;
    ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(
                   kelCore::Vec3(stored[0].position.x, stored[0].position.y, stored[0].position.z), firstLla));
    kelCore::Vec3 heldFromTheFirst;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(firstLla, kelCore::Vec3(0.0, 0.0, 0.0), heldFromTheFirst);
    const auto expectAngles = [&](const DOVeri::PIPoint& angles, const DOVeri::PIPoint& drawn, const std::string& where) {
      ASSERT_TRUE(DOVeri::isDefined(angles)) << row.what << " " << where;
      const kelCore::Vec3 expected = DOVeri::isDefined(drawn) ? kelCore::Vec3(drawn.x, drawn.y, drawn.z) : heldFromTheFirst;
      const double given[3] = {angles.x, angles.y, angles.z};
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(0.0, std::remainder(given[i] - expected[i], kelCore::TWO_PI), 1e-5)
          << row.what << " " << where << ", angle " << i << "\n" << kelTest::readFile(file);
    };
    for (const DOVeri::PIPlatformPoint& point : logged)
    {
      const auto original = std::find_if(stored.begin(), stored.end(), [&](const DOVeri::PIPlatformPoint& candidate) {
        return candidate.time == point.time && std::fabs(candidate.position.x - point.position.x) < 1.0 &&
          std::fabs(candidate.position.y - point.position.y) < 1.0;
      });
      ASSERT_NE(stored.end(), original) << row.what << " at " << point.time;
      // The store holds angles at every fix when it generates them, and at none when it does not.
      EXPECT_EQ(row.generate, DOVeri::isDefined(original->orientation)) << row.what << " at " << point.time;
      expectAngles(point.orientation, original->orientation, "at " + std::to_string(point.time));
    }
    ASSERT_EQ(6u, midway.size()) << row.what;
    std::vector<DOVeri::UniqueID_t> platforms;
    DOVeri::getPlatformList(&platforms);
    ASSERT_EQ(1u, platforms.size());
    for (const DOVeri::PIPlatformPoint& drawn : midway)
    {
      DOVeri::PIPlatformPoint read;
      ASSERT_EQ(0, DOVeri::getDataPoint(platforms[0], drawn.time, &read, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF)));
      // Where the store has no angles to blend, the scene holds north and level from the first fix.
      expectAngles(read.orientation, drawn.orientation, "midway at " + std::to_string(drawn.time));
    }
  }
}

// In the host a user has (Generate Orientation on, as in a fresh home), a feed sends the fixes of the tracks users meet
// in time order: a truck of positions alone that stands two minutes, a buoy at rest that gives its heading at some
// fixes only, a car that gives speeds and no courses and turns, and three tracks that begin at rest, two giving
// speeds, of which one gives a heading at a fix of its rest.
// A live log started while the truck and the buoy stand, at a time of their fixes, in files of 60 s whose second begins
// while they still stand, reads back, file by file, drawing at every time the heading and pitch the scene drew. (Read
// back, the file begun at the fixes in the stop drew no heading over it, and the car's north leg blended its
// headings, 45 degrees off midway.)
TEST(LiveLoggingRunTest, EachFileOfARunReadsBackWithTheHeadingsAndPitchesTheSceneDrew)
{
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings freshHome(true);
  constexpr double START = 1100.0;
  constexpr double INTERVAL = 60.0;
  constexpr double STOP = 1300.0;
  std::vector<kelTest::DrawnHeadings> drawn;
  {
    LiveHost live;
    live.api.setSettings(&freshHome);
    kelTest::Track headedAtRest = kelTest::restStart(1105.0, true);
    headedAtRest.name = "start with speeds and a heading at rest";
    headedAtRest.points[2].orientation = DOVeri::PIPoint(30.0 * kelCore::DEG2RAD, 0.0, 0.0);
    const std::vector<kelTest::Track> tracks{kelTest::truckThatStands(1000.0), kelTest::buoyWithSomeHeadings(1000.0),
      kelTest::carTurningNorth(1050.0, true), kelTest::restStart(1105.0, false), kelTest::restStart(1105.0, true),
      headedAtRest};
    std::multimap<double, std::pair<const kelTest::Track*, const DOVeri::PIPlatformPoint*>> feed;
    for (const kelTest::Track& track : tracks)
      for (const DOVeri::PIPlatformPoint& point : track.points)
        if (point.time <= STOP)
          feed.emplace(point.time, std::make_pair(&track, &point));
    std::map<const kelTest::Track*, uint64_t> platforms;
    bool started = false;
    for (const auto& [time, sent] : feed)
    {
      if (!started && time >= START)
      {
        live.adapter.setInterval(true, INTERVAL);
        ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("run.asi"), START));
        started = true;
      }
      live.scenario.setTime(time);
      const auto platform = platforms.find(sent.first);
      if (platform == platforms.end())
      {
        const DOVeri::PIPlatformHeader header(sent.first->name, 0, "truck.ive");
        platforms[sent.first] = DOVeri::createPlatform(&header, sent.second);
      }
      else
        EXPECT_EQ(0, DOVeri::addDataPoint(platform->second, sent.second)) << sent.first->name << " at " << time;
    }
    live.scenario.setTime(STOP);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    for (double from = START; from < STOP; from += INTERVAL)
      drawn.push_back(kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, from, std::min(from + INTERVAL, STOP))));
  }
  const std::vector<std::string> files = filesIn(scratch.path());
  ASSERT_EQ(drawn.size(), files.size());
  for (size_t k = 0; k < files.size(); ++k)
  {
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(files[k])) << files[k];
    kelTest::expectDrawnAsBefore(drawn[k], files[k], kelTest::readFile(files[k]));
  }
}

/// A car of positions only, as carTurningNorth, whose user typed a heading of 100 degrees at its fix of 30 s, on its
/// leg east.
kelTest::Track carWithATypedHeading(double t0)
{
  kelTest::Track car = kelTest::carTurningNorth(t0, false);
  car.name = "car with a typed heading";
  car.points[3].orientation = DOVeri::PIPoint(100.0 * kelCore::DEG2RAD, 0.0, 0.0);
  return car;
}

/// A car of positions only, a fix every 5 s from `t0`, north at 10 m/s for 25 s, where a second fix at the time of
/// the last lies 30 m east of it, and on north from there for 10 s.
kelTest::Track carWithTwoFixesAtOneTime(double t0)
{
  using kelTest::headingTracks::Fix;
  std::vector<Fix> fixes = kelTest::headingTracks::drive(t0, 5.0, {{5, 10.0, 0.0}});
  for (int k = 0; k < 3; ++k)
    fixes.push_back({t0 + 25.0 + 5.0 * k, 30.0, 250.0 + 50.0 * k});
  return {"car with two fixes at one time", kelTest::headingTracks::pointsOf(fixes, 43.3, 5.9)};
}

/// A ride of positions alone across a pause, as rideAcrossAPause, whose user typed a heading of 150 degrees at its
/// last fix before the pause, at 100 s, on its leg at 120 degrees.
kelTest::Track rideWithAHeadingTypedBeforeItsPause(double t0)
{
  kelTest::Track ride = kelTest::rideAcrossAPause(t0);
  ride.name = "ride with a heading typed before its pause";
  for (DOVeri::PIPlatformPoint& point : ride.points)
    point.velocity = DOVeri::PI_INVALID_POINT;
  ride.points[10].orientation = DOVeri::PIPoint(150.0 * kelCore::DEG2RAD, 0.0, 0.0);
  return ride;
}

/// A van of positions alone that stands from `t0` for 20 s, a fix every 10 s, and whose next fix comes 1800 s later,
/// 23.4 km north, and the one after it 10 s on.
kelTest::Track vanParkedBeforeAPause(double t0)
{
  using namespace kelTest::headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{2, 0.0, 0.0}});
  fixes.push_back({t0 + 1820.0, 0.0, 13.0 * 1800.0});
  fixes.push_back({t0 + 1830.0, 0.0, 13.0 * 1810.0});
  return {"van parked before a pause", pointsOf(fixes, 43.3, 5.9)};
}

/// A truck as truckThatStands whose receiver gives speeds, nil in the stop, and no courses, and whose fixes in the stop
/// wander 1.5 m north and south of its place.
kelTest::Track truckWanderingInItsStop(double t0)
{
  using namespace kelTest::headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{6, 10.0, 90.0}, {12, 0.0, 0.0}, {6, 10.0, 270.0}}, true);
  for (size_t k = 7; k < 18; ++k)
    fixes[k].north += k % 2 == 0 ? 1.5 : -1.5;
  return {"truck wandering in its stop", pointsOf(fixes, 43.1, 5.9)};
}

/// A car of positions alone on west from `t0` at 23 m/s, a fix every 2 s for 14 s, whose next fix comes 913 s later
/// with its speed, a second at that time 20.9 m further on without one, and a last 2 s on where the second lies, at
/// rest.
kelTest::Track carStoppingAtTwoFixesAfterAPause(double t0)
{
  using namespace kelTest::headingTracks;
  std::vector<Fix> fixes = drive(t0, 2.0, {{7, 23.0, 270.0}});
  const double pauseEnd = t0 + 14.0 + 913.0;
  const double west = 23.0 * (14.0 + 913.0);
  fixes.push_back({pauseEnd, -west, 0.0, 23.0, std::nan("")});
  fixes.push_back({pauseEnd, -west - 20.9, 0.0});
  fixes.push_back({pauseEnd + 2.0, -west - 20.9, 0.0, 0.0, std::nan("")});
  return {"car stopping at two fixes after a pause", pointsOf(fixes, 43.7, 5.9)};
}

/// A car giving headings and no speeds, a fix every 10 s from `t0`: east at 14.45 m/s for 40 s, heading 10 degrees
/// either side of its course by turns, whose receiver is silent for 600 s, the next fix 8.7 km on east, and the one
/// after it 10 s on, 170 m north.
kelTest::Track carGivingHeadingsAcrossAPause(double t0)
{
  using namespace kelTest::headingTracks;
  std::vector<Fix> fixes = drive(t0, 10.0, {{4, 14.4542, 90.0}, {1, 14.4542 * 60.0, 90.0}});
  fixes.back().time = t0 + 40.0 + 600.0;
  fixes.push_back({fixes.back().time + 10.0, fixes.back().east, fixes.back().north + 170.0});
  for (size_t k = 0; k < fixes.size(); ++k)
    fixes[k].yaw = k % 2 == 0 ? 100.0 : 80.0;
  return {"car giving headings across a pause", pointsOf(fixes, 43.7, 5.9)};
}

// In the host a user has, a live log in files of an interval, begun at a track's first fix, stops at a time at or
// after the last fix it logs. Every file the run leaves opens in the file reader and draws, at every half second of its
// interval, the heading and pitch the scene drew: a file whose interval lies in a pause of the feed, as the scene draws
// the platform across the pause, and the file begun at a last fix on a boundary, with that fix (both held nothing,
// which the reader does not open); and a file begun at a fix with a typed heading, where the scene holds over the leg
// after it the heading it works out for the next fix (read back, it blended the typed heading into it, 5 degrees off
// midway); and a file that ends in a pause after a fix with a typed heading, where the scene holds over the pause the
// heading it works out for the fix after it (read back, the file blended the typed heading into that of its end, 50
// degrees off half a second after the fix); and a file that ends in a pause after a stop of positions alone, where the
// scene heads the pause north and level (read back, the file held the stop's orientation fixed to the earth up to its
// end, pitched up a hundredth of a degree a kilometre on); and files of 10 s, shorter than the late span, whose next
// boundary passes before the late span of the one before ends (a file held the fixes up to that end, past its own,
// which the next one lacked, and the run left 11 files: read back, the file of the turn drew its leg straight from
// 1050 to 1070 s); and a file whose late span after its boundary brings two fixes at one time, both held for it (it
// held the first alone, and read back drew the leg after them from that one, 31 degrees off); and the stop of a truck
// whose receiver wanders there with a speed of nil, a file begun in it, which the scene draws holding the heading it
// came with (its fixes written as positions alone would read back heading along each step of the wander); and a log
// begun in the stop at a platform's start whose first move, positions alone or with speeds, comes in the late span
// after a boundary between the stop's last fix and the move, where the scene heads the stop with the move (the file's
// end, written with the angles the scene drew there, read back the stop north); and a file begun in a pause that two
// fixes at one time end, the second without a speed, before a stop, where the scene heads the second and the stop
// along the leg from the fix before the pause (the second's position alone read back worked out from the file's first
// line amid the pause, 0.087 degrees off); and a file that ends amid a pause of fixes that give headings and no speeds,
// which the scene draws along the pause's path from the last fix before it (read back, the leg to the file's end ran on
// the cubic from the velocity worked out for the leg arriving at that fix, 1.4 cm off 1.5 s after it and 2.4 cm a
// second later). Each file draws the positions and velocities the scene drew too.
TEST(LiveLoggingRunTest, EachFileOfARunOpensAndDrawsWhatTheSceneDrewOverItsInterval)
{
  const struct
  {
    const char* what;
    kelTest::Track track;
    double interval;
    double stop;
    size_t files;
  } cases[] = {
    {"a ride across a pause of whole files", kelTest::rideAcrossAPause(1000.0), 600.0, 3000.0, 4},
    {"a file ending in a pause after a typed heading", rideWithAHeadingTypedBeforeItsPause(1000.0), 600.0, 3000.0, 4},
    {"a file ending in a pause after a stop", vanParkedBeforeAPause(1000.0), 600.0, 2900.0, 4},
    {"a last fix on a boundary, stopped at it", kelTest::carTurningNorth(1000.0, false), 60.0, 1120.0, 3},
    {"a last fix on a boundary, stopped after it", kelTest::carTurningNorth(1000.0, false), 60.0, 1140.0, 3},
    {"a file begun at a typed heading", carWithATypedHeading(1000.0), 30.0, 1110.0, 4},
    {"files shorter than the late span", kelTest::carTurningNorth(1000.0, false), 10.0, 1120.0, 13},
    {"two fixes at one time in the late span", carWithTwoFixesAtOneTime(1000.0), 20.0, 1040.0, 2},
    {"a truck wandering in its stop, a file begun in it", truckWanderingInItsStop(1000.0), 100.0, 1250.0, 3},
    {"a first move from a stop at the start after a boundary", kelTest::restStart(1000.0, false), 35.0, 1100.0, 3},
    {"a first move given its speed after a boundary", kelTest::restStart(1000.0, true), 35.0, 1100.0, 3},
    {"two fixes at one time ending a pause, a file begun in it", carStoppingAtTwoFixesAfterAPause(1000.0), 100.0, 1940.0,
      10},
    {"a file ending in a pause of headings alone", carGivingHeadingsAcrossAPause(1000.0), 460.0, 1650.0, 2},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    kelTest::ScratchDirectory scratch;
    kelTest::DataSettings freshHome(true);
    const double start = row.track.points.front().time;
    std::vector<kelTest::DrawnHeadings> drawn;
    {
      LiveHost live;
      live.api.setSettings(&freshHome);
      live.adapter.setInterval(true, row.interval);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("run.asi"), start));
      const DOVeri::PIPlatformHeader header(row.track.name, 0, "truck.ive");
      const uint64_t platform = DOVeri::createPlatform(&header, &row.track.points.front());
      for (size_t k = 1; k < row.track.points.size() && row.track.points[k].time <= row.stop; ++k)
      {
        live.scenario.setTime(row.track.points[k].time);
        EXPECT_EQ(0, DOVeri::addDataPoint(platform, &row.track.points[k])) << row.track.points[k].time;
      }
      live.scenario.setTime(row.stop);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
      // Each file holds an interval from the start on; the last holds the rest of the run.
      for (size_t k = 0; k < row.files; ++k)
      {
        const double from = start + static_cast<double>(k) * row.interval;
        const double to = k + 1 < row.files ? from + row.interval : row.stop;
        drawn.push_back(kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, from, to)));
      }
    }
    const std::vector<std::string> files = filesIn(scratch.path());
    EXPECT_EQ(row.files, files.size());
    for (size_t k = 0; k < std::min(files.size(), drawn.size()); ++k)
    {
      kelTest::PluginDataHost back;
      back.api.setSettings(&freshHome);
      if (kelTest::readAsiScenario(files[k]))
        kelTest::expectNoDifference(
          kelTest::differencesFromBefore(drawn[k], files[k], kelTest::Compared::ANGLES_AND_MOTION),
          kelTest::readFile(files[k]));
      else
        ADD_FAILURE() << files[k] << " does not open\n" << kelTest::readFile(files[k]);
    }
  }
}

// A feed gives a platform's yaw at 100, 110 and 120 s, and a point without angles at 112 s arrives after one without
// at 122 s, within the late span: it is logged with the yaw the scene draws at its own time, held from 110 s, and the
// points without angles at 122 s and, after the late one, at 125 s with the one held from 120 s.
TEST(LiveLoggingRunTest, ALatePointWithoutAnglesIsLoggedWithTheOrientationDrawnAtItsOwnTime)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("late.asi");
  {
    LiveHost live;
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    const auto pointAt = [](double time, double yawDegrees) {
      const DOVeri::PIPoint angles = yawDegrees < 0.0 ? DOVeri::PI_INVALID_POINT
                                                      : DOVeri::PIPoint(yawDegrees * kelCore::DEG2RAD, 0.0, 0.0);
      return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.75, 0.1 + 1e-6 * time, 0.0), angles,
        DOVeri::PIPoint(5.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    };
    const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = pointAt(100.0, 30.0);
    const uint64_t boat = DOVeri::createPlatform(&header, &first);
    // The scenario time of each point sent, with its time and yaw (none: -1).
    const double feed[][3] = {
      {110.0, 110.0, 90.0}, {120.0, 120.0, 120.0}, {122.0, 122.0, -1.0}, {123.0, 112.0, -1.0}, {125.0, 125.0, -1.0}};
    for (const auto& sent : feed)
    {
      live.scenario.setTime(sent[0]);
      const DOVeri::PIPlatformPoint point = pointAt(sent[1], sent[2]);
      EXPECT_EQ(0, DOVeri::addDataPoint(boat, &point)) << sent[1];
    }
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  kelTest::PluginDataHost back;
  ASSERT_TRUE(kelTest::readAsiScenario(file)) << kelTest::readFile(file);
  const std::vector<DOVeri::PIPlatformPoint> logged = onlyPlatformsPoints(DOVeri::PI_COORDSYS_LLA);
  // The orientation held is fixed to the earth: 0.1 km on, the local yaw has turned by 1e-4 degrees.
  std::map<double, double> yaws;
  for (const DOVeri::PIPlatformPoint& point : logged)
    yaws[point.time] = std::round(point.orientation.x * kelCore::RAD2DEG * 1e2) / 1e2;
  EXPECT_EQ((std::map<double, double>{{100.0, 30.0}, {110.0, 90.0}, {112.0, 90.0}, {120.0, 120.0}, {122.0, 120.0},
              {125.0, 120.0}}),
    yaws)
    << kelTest::readFile(file);
}


/// The times of each platform's data lines in the ASI file, by platform id, in the order of the lines.
std::map<uint64_t, std::vector<double>> lineTimesIn(const std::string& file)
{
  std::map<uint64_t, std::vector<double>> times;
  std::istringstream lines(kelTest::readFile(file));
  std::string keyword;
  for (std::string line; std::getline(lines, line);)
  {
    std::istringstream fields(line);
    uint64_t id = 0;
    std::string time;
    if (fields >> keyword >> id >> time && keyword == "PlatformData")
      times[id].push_back(std::stod(time.substr(1, time.size() - 2)));
  }
  return times;
}

// Four ships send a fix every 0.1 s in time order, each as the scenario clock, which runs on its own, stands a little
// before or after the fix's time: a fix ahead of the clock waits for it, and one behind is written at once. Each
// ship's lines are written in time order, and the program's own log read back (with "Generate Orientation" on, which
// derives every point's orientation from the point before) tells of no point out of order.
TEST(LiveLoggingRunTest, AFeedSentInTimeOrderAroundTheClockIsWrittenInTimeOrder)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("ships.asi");
  constexpr int SHIPS = 4;
  constexpr int FIXES = 200;
  {
    kelTest::DataSettings settings(true);
    LiveHost live;
    live.api.setSettings(&settings);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    std::vector<uint64_t> ships;
    for (int s = 0; s < SHIPS; ++s)
    {
      const DOVeri::PIPlatformHeader header("ship" + std::to_string(s), 0, "ship.ive");
      const DOVeri::PIPlatformPoint first = LiveHost::pointAt(100.0);
      ships.push_back(DOVeri::createPlatform(&header, &first));
    }
    for (int k = 1; k <= FIXES; ++k)
    {
      const double time = 100.0 + 0.1 * k;
      // The clock runs from 0.045 s behind the fixes to 0.045 s ahead of them, each step forward.
      live.scenario.setTime(time + 0.01 * ((k * 7) % 10 - 4.5));
      for (const uint64_t ship : ships)
      {
        DOVeri::PIPlatformPoint fix = LiveHost::pointAt(time);
        fix.position.y += 1e-4 * ship;
        EXPECT_EQ(0, DOVeri::addDataPoint(ship, &fix)) << time;
      }
    }
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  const std::map<uint64_t, std::vector<double>> written = lineTimesIn(file);
  ASSERT_EQ(static_cast<size_t>(SHIPS), written.size()) << kelTest::readFile(file);
  for (const auto& [ship, times] : written)
  {
    EXPECT_GE(times.size(), static_cast<size_t>(FIXES)) << ship;
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << ship << "\n" << kelTest::readFile(file);
  }
  kelTest::DataSettings settings(true);
  kelTest::PluginDataHost back;
  back.api.setSettings(&settings);
  ASSERT_TRUE(kelTest::readAsiScenario(file));
  for (const PIServerTest::ConsoleEntry& entry : back.server.messages())
    EXPECT_EQ(std::string::npos, entry.text.find("out of order")) << entry.text;
}


// A boat sends a fix every 0.1 s from 100 s to 700 s, with velocities and, at a few fixes only, a yaw ("Generate
// Orientation" off). Then, at 700 s, come points without angles from long before, up to 595 s behind: each is logged
// with the yaw the scene draws at its own time, held from the last yaw before it, as is the fix after them.
TEST(LiveLoggingRunTest, APointFarBehindIsLoggedWithTheOrientationDrawnAtItsOwnTime)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("far.asi");
  const std::map<int, double> given = {{1000, 30.0}, {2000, 60.0}, {5000, 90.0}, {5500, 120.0}, {6500, 150.0}};
  // Late points, in tenths of a second, and the yaw held at each.
  const std::map<double, double> late = {{1050.5, 30.0}, {3000.5, 60.0}, {6000.5, 120.0}, {6900.5, 150.0}};
  const auto pointAt = [](double tenths, std::optional<double> yawDegrees) {
    const DOVeri::PIPoint angles =
      yawDegrees ? DOVeri::PIPoint(*yawDegrees * kelCore::DEG2RAD, 0.0, 0.0) : DOVeri::PI_INVALID_POINT;
    return DOVeri::PIPlatformPoint(tenths / 10.0, DOVeri::PIPoint(0.75, 0.1 + 1e-9 * tenths, 0.0), angles,
      DOVeri::PIPoint(0.01, 0.0, 0.0), DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  };
  {
    kelTest::DataSettings settings(false);
    LiveHost live;
    live.api.setSettings(&settings);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = pointAt(1000, given.at(1000));
    const uint64_t boat = DOVeri::createPlatform(&header, &first);
    const auto send = [&](double tenths) {
      const auto yaw = given.find(static_cast<int>(tenths));
      const DOVeri::PIPlatformPoint point =
        pointAt(tenths, yaw == given.end() ? std::nullopt : std::optional<double>(yaw->second));
      EXPECT_EQ(0, DOVeri::addDataPoint(boat, &point)) << tenths;
    };
    for (int tenths = 1001; tenths <= 7000; ++tenths)
    {
      live.scenario.setTime(tenths / 10.0);
      send(tenths);
    }
    for (const auto& point : late)
      send(point.first);
    live.scenario.setTime(700.1);
    send(7001);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  kelTest::PluginDataHost back;
  ASSERT_TRUE(kelTest::readAsiScenario(file));
  const std::vector<DOVeri::PIPlatformPoint> logged = onlyPlatformsPoints(DOVeri::PI_COORDSYS_LLA);
  std::map<double, double> yaws;
  for (const DOVeri::PIPlatformPoint& point : logged)
  {
    const double tenths = std::round(point.time * 100.0) / 10.0;
    if (late.count(tenths) != 0 || tenths == 7001.0)
      yaws[tenths] = std::round(point.orientation.x * kelCore::RAD2DEG * 1e2) / 1e2;
  }
  std::map<double, double> expected = late;
  expected[7001.0] = 150.0;
  EXPECT_EQ(expected, yaws);
}

// With "Generate Orientation" on, as in a fresh home, a boat's first fix, a position and a velocity without attitude,
// heads along its velocity, east, as the scene draws it: a log stopped before the second fix writes it so.
TEST(LiveLoggingRunTest, AFirstFixIsWrittenAsTheSceneDrawsItWhenTheLogStopsBeforeTheSecond)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("one-fix.asi");
  kelTest::DataSettings freshHome(true);
  {
    LiveHost live;
    live.api.setSettings(&freshHome);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = turningBoatAt(100.0);
    DOVeri::createPlatform(&header, &first);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  kelTest::PluginDataHost back;
  back.api.setSettings(&freshHome);
  ASSERT_TRUE(kelTest::readAsiScenario(file)) << kelTest::readFile(file);
  const std::vector<DOVeri::PIPlatformPoint> logged = onlyPlatformsPoints();
  ASSERT_EQ(1u, logged.size()) << kelTest::readFile(file);
  kelCore::Vec3 lla;
  ASSERT_EQ(0, kelCore::CoordinateConverter::convertEcefToGeodeticPos(
                 kelCore::Vec3(logged[0].position.x, logged[0].position.y, logged[0].position.z), lla));
  kelCore::Vec3 eastAndLevel;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, kelCore::Vec3(90.0 * kelCore::DEG2RAD, 0.0, 0.0),
                                                         eastAndLevel);
  ASSERT_TRUE(DOVeri::isDefined(logged[0].orientation));
  EXPECT_NEAR(0.0, std::remainder(logged[0].orientation.x - eastAndLevel[0], kelCore::TWO_PI), 1e-5);
  EXPECT_NEAR(0.0, std::remainder(logged[0].orientation.y - eastAndLevel[1], kelCore::TWO_PI), 1e-5);
  EXPECT_NEAR(0.0, std::remainder(logged[0].orientation.z - eastAndLevel[2], kelCore::TWO_PI), 1e-5);
}

/// The fix of a ship moored off 43 N 6 E at the time: its position and a velocity of zero, without attitude, in LLA.
DOVeri::PIPlatformPoint mooredShipAt(double time)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(43.0 * kelCore::DEG2RAD, 6.01 * kelCore::DEG2RAD, 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

// In a fresh home, a process logs a feed of positions and velocities without attitude into ASI files, the wall clock
// running with the scenario's, and is killed (KilledFeed): a ship moored from its first fix beside a moving boat, a fix
// a second; a ship moored for 2000 s; a slow feed, a boat every 10 s; a moored ship's first fix alone; a boat that
// falls silent 1.5 s after a flush, killed 5 s after its last fix; and in files of 60 s, whose first boundary is at
// 160 s and whose late span ends at 175 s, a boat that falls silent within the late span, and one whose fix at the
// late span's end is its last, each killed 20 s after its last fix; and in files of 30 s, a moored ship beside a boat
// whose last fixes lie on the boundary at 130 s, killed 30 s after them, once the late span has opened the next file.
// Every fix that arrived more than two seconds of the wall clock before the kill is in the files, whatever the platform
// does, however long it stands and however long the feed is silent before the kill: what the log keeps from the disk
// stays the fixes of the last two seconds. Each file holds every platform; one begun at a platform's fix holds that
// fix.
TEST(LiveLoggingRunTest, AKilledAsiLogKeepsEveryFixButThoseOfTheLastTwoSeconds)
{
  const struct
  {
    const char* what;
    KilledFeed feed;
  } cases[] = {
    {"a moored ship beside a moving boat, a fix a second for 60 s", {{mooredShipAt, turningBoatAt}, 1.0, 61, 1.0, {}}},
    {"a ship moored for 2000 s", {{mooredShipAt}, 1.0, 2001, 1.0, {}}},
    {"a boat reporting every 10 s", {{turningBoatAt}, 10.0, 7, 10.0, {}}},
    {"a moored ship's first fix", {{mooredShipAt}, 2.5, 1, 2.5, {}}},
    {"a boat that falls silent, killed 5 s after its last fix", {{turningBoatAt}, 0.5, 20, 0.5, {{19, 4.5}}}},
    {"a boat that falls silent within the late span after a file boundary, killed 20 s after its last fix",
      {{turningBoatAt}, 1.0, 66, 1.0, {{65, 19.0}}, 60.0}},
    {"a boat whose last fix ends the late span after a file boundary, killed 20 s after it",
      {{turningBoatAt}, 1.0, 76, 1.0, {{75, 19.0}}, 60.0}},
    {"a moored ship beside a boat, a fix every 10 s, whose last fixes lie on a file boundary, killed 30 s after them",
      {{mooredShipAt, turningBoatAt}, 10.0, 4, 10.0, {{3, 20.0}}, 30.0}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    kelTest::ScratchDirectory scratch;
    const KilledFeed& feed = row.feed;
    const kelTest::KilledChild writer = feed.logInto(scratch.file("killed.asi"));
    ASSERT_TRUE(writer.held);
    ASSERT_TRUE(writer.worked);
    ASSERT_TRUE(WIFSIGNALED(writer.status)) << kelTest::childEnd(writer.status);
    std::map<uint64_t, std::vector<double>> written;
    for (const std::string& file : filesIn(scratch.path()))
    {
      const std::map<uint64_t, std::vector<double>> inFile = lineTimesIn(file);
      // Each file holds every platform: the reader refuses a file without one.
      EXPECT_EQ(feed.platforms.size(), inFile.size()) << kelTest::readFile(file);
      for (const auto& [platform, times] : inFile)
        written[platform].insert(written[platform].end(), times.begin(), times.end());
    }
    expectEveryFixButThoseOfTheLastTwoSeconds(feed, written);
  }
}

// A log in files of 60 s, an ASI or an HDF5 one, is killed after the file boundary at 160 s, a moored ship and a
// moving boat reporting every second up to the kill (KilledFeed): 10 s after the boundary, within its late span, the
// next file came into being at the boundary and holds on the disk what came after it; a second after the fix that ends
// the span, the next file has taken its place, the old one closed, and holds on the disk what came over the span. In
// files of 10 s, shorter than the late span, the kill 10 s after the boundary at 160 s finds the file of 150 s open
// and that of 160 s begun. So every fix but those of the last two seconds is in the files left, which read back (the
// ASI files by the program's reader, the HDF5 ones by the HDF5 library, each one not closed kept beside its name up to
// its last flush).
TEST(LiveLoggingRunTest, ALogKilledWithinTheLateSpanAfterAFileBoundaryKeepsEveryFixButThoseOfTheLastTwoSeconds)
{
  const struct
  {
    const char* what;
    int fixes;
    double interval;
    /// The start of the first file not closed at the kill.
    double firstOpen;
  } cases[] = {
    {"killed 10 s after the boundary", 70, 60.0, 100.0},
    {"killed a second after the fix that ends the late span", 76, 60.0, 160.0},
    {"in files of 10 s, killed 10 s after the boundary", 70, 10.0, 150.0},
  };
  for (const auto& row : cases)
    for (const std::string name : {"killed.asi", "killed.hdf5"})
    {
      SCOPED_TRACE(std::string(row.what) + ", " + name);
      kelTest::ScratchDirectory scratch;
      const KilledFeed feed{{mooredShipAt, turningBoatAt}, 1.0, row.fixes, 1.0, {}, row.interval};
      const std::string file = scratch.file(name);
      const kelTest::KilledChild writer = feed.logInto(file);
      ASSERT_TRUE(writer.held);
      ASSERT_TRUE(writer.worked);
      ASSERT_TRUE(WIFSIGNALED(writer.status)) << kelTest::childEnd(writer.status);
      const bool hdf5 = std::filesystem::path(file).extension() == ".hdf5";
      const std::string unfinished = hdf5 ? ".unfinished" : "";
      const int year = DOVeri::getReferenceYear();
      std::vector<std::string> files;
      for (const double start : range(100.0, 160.0, row.interval))
        files.push_back(FileWriterLib::addTimeStamp(start, year, file) + (start < row.firstOpen ? "" : unfinished));
      EXPECT_EQ(files, filesIn(scratch.path()));
      std::map<uint64_t, std::vector<double>> written;
      for (const std::string& kept : filesIn(scratch.path()))
      {
        std::map<uint64_t, std::vector<double>> inFile;
        if (hdf5)
        {
          if (std::filesystem::path(kept).extension() == unfinished)
            EXPECT_EQ(FileWriterLib::HDF5Format::Kept::UP_TO_LAST_FLUSH, FileWriterLib::HDF5Format::keptIn(kept));
          inFile = hdf5PointTimesIn(kept);
        }
        else
          for (const auto& [callsign, times] : pointTimesIn(kept))
            inFile[std::stoul(callsign.substr(callsign.rfind(' ') + 1))] = times;
        EXPECT_EQ(feed.platforms.size(), inFile.size()) << kept;
        for (const auto& [platform, times] : inFile)
          written[platform].insert(written[platform].end(), times.begin(), times.end());
      }
      expectEveryFixButThoseOfTheLastTwoSeconds(feed, written);
    }
}

// In files of 20 s, a boat reports every 600 s, each fix thirty file boundaries after the one before, the wall clock
// running with the scenario's after it: the files of the pause close at once, and two seconds after the fix it is on
// the disk in the file of its interval, and in the next file, which begins at it, as that file stands within the late
// span after its boundary. Closed one a periodic call, the files of the pause held it back in memory
// while they caught up (two seconds after the fix of 700 s, the log was still some files short of the file of 680 s
// that holds it).
TEST(LiveLoggingRunTest, AFixPastManyFileBoundariesIsOnTheDiskInTheFileOfItsIntervalWithinTwoSeconds)
{
  kelTest::ScratchDirectory scratch;
  kelTest::ScopedSystemTime clock;
  kelTest::DataSettings freshHome(true);
  LiveHost live;
  live.api.setSettings(&freshHome);
  live.adapter.setInterval(true, 20.0);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(scratch.file("boat.asi"), 100.0));
  const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
  const DOVeri::PIPlatformPoint first = turningBoatAt(100.0);
  const uint64_t boat = DOVeri::createPlatform(&header, &first);
  for (const double time : {700.0, 1300.0})
  {
    SCOPED_TRACE(time);
    live.scenario.setTime(time);
    const DOVeri::PIPlatformPoint fix = turningBoatAt(time);
    ASSERT_EQ(0, DOVeri::addDataPoint(boat, &fix));
    kelTest::runWallClock(clock, live.adapter, FileWriterLib::LIVE_LOG_FLUSH_INTERVAL,
      [&](double ran) { live.scenario.setTime(time + ran); });
    std::set<std::string> holding;
    for (const std::string& file : filesIn(scratch.path()))
    {
      const std::vector<double> times = lineTimesIn(file)[boat];
      if (std::find(times.begin(), times.end(), time) != times.end())
        holding.insert(file);
    }
    EXPECT_EQ((std::set<std::string>{live.adapter.currentFilename(),
                FileWriterLib::addTimeStamp(time, DOVeri::getReferenceYear(), scratch.file("boat.asi"))}),
      holding);
    EXPECT_EQ(FileWriterLib::addTimeStamp(time - 20.0, DOVeri::getReferenceYear(), scratch.file("boat.asi")),
      live.adapter.currentFilename());
  }
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
}

/// The fix of a boat off 43.7 N 5.9 E at the time, `east` and `north` metres from its mooring, with the velocity.
DOVeri::PIPlatformPoint boatFixAt(double time, double east, double north, double eastSpeed, double northSpeed)
{
  const double latitude = 43.7 * kelCore::DEG2RAD;
  const double longitude = 5.9 * kelCore::DEG2RAD + east / (kelCore::WGS_A * std::cos(latitude));
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude + north / kelCore::WGS_A, longitude, 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(eastSpeed, northSpeed, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

// In the host a user has, a boat's fixes give positions and velocities without attitude: it runs north-east at 20 m/s
// from 100 s, stops at 104 s where it was at 102 s, and is 40 m on at 106 s, its velocity there 1.2 degrees off the
// course from the stop. The scene draws the leg into that fix with the heading of the stop's first move, and the fix
// with the heading of its velocity. A log of it killed 10 s later keeps the fix, and reads back drawing there what the
// scene drew once it was the latest, where the log kept the fix's own heading back for the file's close (60 degrees
// drawn, 58.9 read back).
TEST(LiveLoggingRunTest, AKilledLogReadsBackItsLatestFixWithTheAnglesTheSceneDrewThere)
{
  const double course = 58.8 * kelCore::DEG2RAD;
  const double heading = 60.0 * kelCore::DEG2RAD;
  const double east = std::sin(course);
  const double north = std::cos(course);
  const kelTest::Track boat{"boat", {boatFixAt(100.0, 0.0, 0.0, 20.0 * east, 20.0 * north),
    boatFixAt(102.0, 40.0 * east, 40.0 * north, 20.0 * east, 20.0 * north),
    boatFixAt(104.0, 40.0 * east, 40.0 * north, 0.0, 0.0),
    boatFixAt(106.0, 80.0 * east, 80.0 * north, 20.0 * std::sin(heading), 20.0 * std::cos(heading))}};
  kelTest::ScratchDirectory scratch;
  const kelTest::RoadRun killed{kelTest::Road::KILLED_LOG, 100.0, 116.0, 60.0};
  kelTest::expectNoDifference(
    kelTest::readBackDifferences<kelTest::PluginDataHost>(boat, killed, scratch.file("run")), killed.told());
}

// In a fresh home, a live log begins at 1100 s while a platform that reported from 1080 s stands at its start, and the
// platform first moves, north-east, at 1120 s: given speeds, nil at rest, and no courses, or positions alone. Read
// back, the log draws at every half second what the scene drew once the move came, the first move's heading over the
// stop too, where it gave its first lines the orientation held before the move, north and level.
TEST(LiveLoggingRunTest, ALogBegunInAStopAtAPlatformsStartReadsBackWithTheHeadingOfItsFirstMove)
{
  for (const bool speeds : {true, false})
  {
    SCOPED_TRACE(speeds ? "speeds" : "positions alone");
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("stop.asi");
    kelTest::DataSettings freshHome(true);
    const kelTest::Track track = kelTest::restStart(1080.0, speeds);
    std::map<double, kelTest::DrawnHeading> drawn;
    {
      LiveHost live;
      live.api.setSettings(&freshHome);
      const DOVeri::PIPlatformHeader header(track.name, 0, "truck.ive");
      live.scenario.setTime(track.points.front().time);
      const uint64_t platform = DOVeri::createPlatform(&header, &track.points.front());
      DOVeri::setPlatformInterpolate(platform, true);
      for (size_t k = 1; k < track.points.size(); ++k)
      {
        const DOVeri::PIPlatformPoint& point = track.points[k];
        if (point.time == 1100.0)
        {
          ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, point.time));
        }
        live.scenario.setTime(point.time);
        EXPECT_EQ(0, DOVeri::addDataPoint(platform, &point)) << point.time;
      }
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
      drawn = kelTest::drawnHeadingsOf(platform, kelTest::timesEvery(0.5, 1100.0, track.points.back().time));
    }
    ASSERT_FALSE(drawn.empty());
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(file)) << kelTest::readFile(file);
    std::vector<DOVeri::UniqueID_t> platforms;
    DOVeri::getPlatformList(&platforms);
    ASSERT_EQ(1u, platforms.size());
    kelTest::expectDrawnAsBefore(drawn, platforms[0], track.name, kelTest::readFile(file));
  }
}

}

// A boat's fixes come 5 s apart from 100 s on as positions and velocities without attitude, in a fresh home. Recording
// stops with the clock past the last fix, or at it: each platform ends once at the clock's time, where the scene holds
// it past its last fix, the first fix too where it came alone, or came ahead of the clock
// so that the platform was not made before the stop; in an ASI and in an HDF5 log.
TEST(LiveLoggingRunTest, AtStopRecordingEachPlatformEndsOnceAtTheClocksTime)
{
  const struct
  {
    const char* what;
    bool hdf5;
    /// The clock when recording starts and the first fix comes.
    double start;
    double lastFix;
    double stop;
    std::vector<double> times;
  } cases[] = {
    {"stopped between fixes", false, 100.0, 110.0, 112.5, {100.0, 105.0, 110.0, 112.5}},
    {"stopped after a lone first fix", false, 100.0, 100.0, 102.5, {100.0, 102.5}},
    {"stopped after a lone first fix that came ahead of the clock", false, 95.0, 100.0, 102.5, {100.0, 102.5}},
    {"stopped at the last fix", false, 100.0, 110.0, 110.0, {100.0, 105.0, 110.0}},
    {"stopped between fixes, HDF5", true, 100.0, 110.0, 112.5, {100.0, 105.0, 110.0, 112.5}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file(row.hdf5 ? "run.hdf5" : "run.asi");
    kelTest::DataSettings freshHome(true);
    uint64_t boat = 0;
    {
      LiveHost live;
      live.api.setSettings(&freshHome);
      // A feed's scenario, live: past a platform's last fix the scene holds it there.
      live.scenario.mode = 2;
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, row.start));
      const DOVeri::PIPlatformHeader header("boat", 0, "ship.ive");
      const DOVeri::PIPlatformPoint first = turningBoatAt(100.0);
      boat = DOVeri::createPlatform(&header, &first);
      for (double t = 105.0; t <= row.lastFix; t += 5.0)
      {
        live.scenario.setTime(t);
        const DOVeri::PIPlatformPoint fix = turningBoatAt(t);
        ASSERT_EQ(0, DOVeri::addDataPoint(boat, &fix));
      }
      live.scenario.setTime(row.stop);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
    }
    if (row.hdf5)
    {
      EXPECT_EQ(row.times, hdf5PointTimesIn(file)[boat]);
      continue;
    }
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(file)) << kelTest::readFile(file);
    const std::vector<DOVeri::PIPlatformPoint> logged = onlyPlatformsPoints(DOVeri::PI_COORDSYS_LLA);
    std::vector<double> times;
    for (const DOVeri::PIPlatformPoint& point : logged)
      times.push_back(point.time);
    EXPECT_EQ(row.times, times) << kelTest::readFile(file);
    ASSERT_FALSE(logged.empty());
    const DOVeri::PIPlatformPoint last = turningBoatAt(row.lastFix);
    EXPECT_NEAR(last.position.x, logged.back().position.x, 1e-9);
    EXPECT_NEAR(last.position.y, logged.back().position.y, 1e-9);
  }
}

// In the host a user has, a feed sends a chart plotter's tack, its fixes giving speeds and, up to the tack, courses,
// and a track with speeds and a heading typed at one fix. The scene draws the leg after the given heading along its
// path, with the heading it works out for the fix after it; the live log reads back drawing at every half second the
// heading and pitch the scene drew, rather than blending the given heading into it (86 degrees off after the tack).
TEST(LiveLoggingRunTest, ALogOfALegFromAGivenHeadingToAWorkedOutOneReadsBackHoldingTheHeadingTheSceneHolds)
{
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings freshHome(true);
  for (const kelTest::Track& track : {kelTest::tack(1000.0), kelTest::typedHeading(1000.0)})
  {
    const std::string file = scratch.file(track.name + ".asi");
    kelTest::DrawnHeadings drawn;
    {
      LiveHost live;
      live.api.setSettings(&freshHome);
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, track.points.front().time));
      const DOVeri::PIPlatformHeader header(track.name, 0, "ship.ive");
      const uint64_t platform = DOVeri::createPlatform(&header, &track.points.front());
      for (size_t k = 1; k < track.points.size(); ++k)
      {
        live.scenario.setTime(track.points[k].time);
        EXPECT_EQ(0, DOVeri::addDataPoint(platform, &track.points[k])) << track.name << " at " << track.points[k].time;
      }
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
      drawn = kelTest::drawnHeadingsAt(
        kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time));
    }
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(file)) << track.name;
    kelTest::expectDrawnAsBefore(drawn, track.name, kelTest::readFile(file));
  }
}

// A live log names each platform's reference origin as the store took it: the one its points give, or else the
// scenario's, where it wrote the unset marker as an angle ("24.2134564 24.2134564 -999999999.").
TEST(LiveLoggingRunTest, APlatformHeaderNamesTheOriginItsPointsGiveOrElseTheScenarios)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("origins.asi");
  const DOVeri::PIPoint own(0.4, 0.5, 7.0);
  const DOVeri::PIPoint scenarioOrigin(0.2, 0.3, 50.0);
  const struct
  {
    const char* name;
    DOVeri::PICoordReferenceFrame frame;
    DOVeri::PIPoint origin;
  } cases[] = {
    {"lla without origin", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), scenarioOrigin},
    {"lla with origin", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA, own), own},
    {"ecef without origin", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF), scenarioOrigin},
  };
  std::map<uint64_t, DOVeri::PIPoint> expected;
  {
    LiveHost live;
    DOVeri::setOriginLLA(scenarioOrigin.x, scenarioOrigin.y, scenarioOrigin.z);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, 100.0));
    for (const auto& row : cases)
    {
      DOVeri::PIPlatformPoint point = LiveHost::pointAt(100.0);
      if (row.frame.coordSystem == DOVeri::PI_COORDSYS_ECEF)
        point.position = DOVeri::PIPoint(kelCore::WGS_A, 1000.0, 2000.0);
      point.referenceFrame = row.frame;
      const DOVeri::PIPlatformHeader header(row.name, 0, "ship.ive");
      const uint64_t id = DOVeri::createPlatform(&header, &point);
      ASSERT_NE(0u, id) << row.name;
      expected[id] = row.origin;
    }
    live.scenario.setTime(110.0);
    ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
  }
  std::map<uint64_t, std::vector<double>> written;
  std::istringstream lines(kelTest::readFile(file));
  for (std::string line; std::getline(lines, line);)
  {
    std::istringstream fields(line);
    std::string keyword;
    uint64_t id = 0;
    double latitude = 0.0, longitude = 0.0, altitude = 0.0;
    if (fields >> keyword >> id >> latitude >> longitude >> altitude && keyword == "PlatformRefLLA")
      written[id] = {latitude, longitude, altitude};
  }
  ASSERT_EQ(expected.size(), written.size()) << kelTest::readFile(file);
  for (const auto& [id, origin] : expected)
  {
    const std::vector<double>& line = written[id];
    ASSERT_EQ(3u, line.size()) << "platform " << id;
    EXPECT_NEAR(origin.x * kelCore::RAD2DEG, line[0], 1e-6) << "platform " << id;
    EXPECT_NEAR(origin.y * kelCore::RAD2DEG, line[1], 1e-6) << "platform " << id;
    EXPECT_NEAR(origin.z, line[2], 1e-6) << "platform " << id;
  }
}

// A receiver that leaves the speed out at some fixes, in a fresh home: a log begun at such a fix, or at one with a
// heading and no speed, has no line before its first to work the velocity out from, which the host worked out from the
// fix before; and one that leaves out speeds and headings, begun at a time it gives two fixes at, has no leg but one of
// no time into the second, whose heading and velocity the host worked out. And a log begun at a platform's first fix
// without a speed, or in the stop at its start given without speeds, before a first move that gives its speed: the
// host heads that fix with the move and sets it moving once the move comes. Each file reads back moving and heading
// there as the scene drew it, where it read back at rest (15 m/s drawn, 0 read back, also at the first fix with a
// heading before the move with a speed) or north (28.7 degrees drawn, 0 read back, also over the fix or the stop
// before the move with a speed).
TEST(LiveLoggingRunTest, ALogBegunAtAFixWithoutASpeedReadsBackMovingThereAsTheSceneDrewIt)
{
  using kelTest::headingTracks::Fix;
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings freshHome(true);
  const double east = 15.0 * std::sin(0.5);
  const double north = 15.0 * std::cos(0.5);
  const double NONE = -1.0;
  // Each log begins at the time of its fix `begin`, the third where a row names none.
  const struct
  {
    const char* what;
    std::vector<Fix> fixes;
    size_t begin = 2;
  } rows[] = {
    {"without a heading", {{1000, 0, 0, 15}, {1001, east, north, 15}, {1002, 2 * east, 2 * north, NONE},
      {1003, 3 * east, 3 * north, 15}, {1004, 4 * east, 4 * north, 15}}},
    {"with a heading", {{1000, 0, 0, 15}, {1001, east, north, 15}, {1002, 2 * east, 2 * north, NONE, 30.0},
      {1003, 3 * east, 3 * north, 15}, {1004, 4 * east, 4 * north, 15}}},
    {"at two fixes at one time", {{1000, 0, 0, NONE}, {1001, east, north, NONE}, {1002, 2 * east, 2 * north, NONE},
      {1002, 3 * east, 3 * north, NONE}, {1003, 4 * east, 4 * north, NONE}, {1004, 5 * east, 5 * north, NONE}}},
    {"at the first fix, before a move with a speed", {{1000, 0, 0, NONE}, {1001, east, north, 15},
      {1002, 2 * east, 2 * north, 15}}, 0},
    {"at the first fix with a heading, before a move with a speed", {{1000, 0, 0, NONE, 30.0},
      {1001, east, north, 15}, {1002, 2 * east, 2 * north, 15}}, 0},
    {"in the stop at the start, before a move with a speed", {{1000, 0, 0, NONE}, {1001, 0, 0, NONE},
      {1002, 0, 0, NONE}, {1003, east, north, 15}, {1004, 2 * east, 2 * north, 15}}},
  };
  for (const auto& row : rows)
  {
    const kelTest::Track track{"drawn", kelTest::headingTracks::pointsOf(row.fixes, 43.7, 5.9)};
    const std::string what = row.what;
    const std::string file = scratch.file("run" + std::to_string(&row - rows) + ".asi");
    const double begin = track.points[row.begin].time;
    kelTest::DrawnHeadings drawn;
    {
      LiveHost live;
      live.api.setSettings(&freshHome);
      const DOVeri::PIPlatformHeader header(track.name, 0, "ship.ive");
      uint64_t platform = 0;
      for (size_t k = 0; k < track.points.size(); ++k)
      {
        if (k == row.begin)
        {
          ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.startAt(file, begin));
        }
        live.scenario.setTime(track.points[k].time);
        if (k == 0)
          platform = DOVeri::createPlatform(&header, &track.points[k]);
        else
          EXPECT_EQ(0, DOVeri::addDataPoint(platform, &track.points[k])) << what << " at " << track.points[k].time;
      }
      ASSERT_EQ(ZADezuri::PI_RECORDING_OK, live.adapter.stopLogging());
      drawn = kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, begin, track.points.back().time));
    }
    kelTest::PluginDataHost back;
    back.api.setSettings(&freshHome);
    ASSERT_TRUE(kelTest::readAsiScenario(file)) << what;
    kelTest::expectNoDifference(
      kelTest::differencesFromBefore(drawn, what, kelTest::Compared::ANGLES_AND_MOTION), kelTest::readFile(file));
  }
}
