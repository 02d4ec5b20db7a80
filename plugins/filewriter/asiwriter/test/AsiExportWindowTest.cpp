// An export over a window, read back into a fresh store, draws at every time of the window what the scenario
// draws there: each series begins with what is in force at the window's start, however long before it was
// set. And the file's version follows what the export writes: a reader of version 21 takes no projector as the
// host of tables and data.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/FullFileSystem.h"
#include "testing/PluginDataHost.h"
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

/// Exports every platform of the store over the window into the target.
void exportWindow(const std::string& target, double start, double end)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(target);
  options.setSelectedPlatforms(platforms);
  options.setStartTime(start);
  options.setEndTime(end);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  FileWriterLib::AsiWriter writer;
  ASSERT_EQ(0, writer.write(options));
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
