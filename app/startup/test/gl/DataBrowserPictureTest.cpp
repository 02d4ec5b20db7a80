// The staged main program under an X display of the test's own, with the data browser extension and
// the coastal watch sample: a plug-in opens the browser through its named service with one platform
// selected. The window lists the entities and shows the platform's properties, preferences, current
// display state, stored points and commands; its "Data Table" tab lists the platform's table. The
// plug-in reports the window and its picture, kept as <build>/test-artifacts/data-browser.png.

#include <gtest/gtest.h>
#include <QImage>

#include <ostream>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(DataBrowserPictureTest, TheNamedServiceShowsAPlatformsDataInTheBrowser)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/data-browser.txt";
  program.setEnvironment("ORVANE_DATA_BROWSER_REPORT", report);
  auto& process = program.start({"--plugin", DATA_BROWSER_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  // The sample's eleven entities: five platforms, two beams, two gates, a laser and a line-of-bearing group.
  for (const char* line : {"tabs: [Platform Data] [Category Data] [Generic Data] [Data Table]\n", "entities: 11\n",
         "propertiesTree: 1\n", "preferencesTree: 1\n", "currentStateTree: 1\n", "dataTree: 31\n",
         "commands shown: yes\n", "data table: Engine\n"})
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "in\n" << shown;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the window";
  EXPECT_TRUE(startupTest::keepPicture(picture, "data-browser.png"));
  EXPECT_GT(picture.width(), 300);
  EXPECT_GT(startupTest::darkPixels(picture), 500) << "the tables' texts are not drawn";

  EXPECT_TRUE(program.close());
}

TEST(DataBrowserPictureTest, TheStoredPointsShowTheFilesAltitudeAndAttitude)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/data-browser.txt";
  program.setEnvironment("ORVANE_DATA_BROWSER_REPORT", report);
  program.setEnvironment("ORVANE_DATA_BROWSER_PLATFORM", "Scout");
  auto& process = program.start({"--plugin", DATA_BROWSER_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  // The scout's first point: "PlatformData 4 0 43.08000 6.00000 3000 90.0 0 0", in the default
  // units (degrees and minutes, metres, degrees).
  const size_t first = shown.find("first stored point:");
  ASSERT_NE(std::string::npos, first) << shown;
  const std::string point = shown.substr(first, shown.find('\n', first) - first);
  for (const char* cell : {"[Latitude (dmd)] 43 04.8000' N", "[Longitude (dmd)] 6 00.0000' E", "[Altitude (m)] 3000.0",
         "[Yaw (deg)] 90.0", "[Pitch (deg)] 0.0", "[Roll (deg)] 0.0"})
    EXPECT_NE(std::string::npos, point.find(cell)) << cell << " in\n" << point;
  EXPECT_TRUE(program.close());
}

struct TurnCase
{
  const char* platform;
  const char* yaw;  ///< the current display state's yaw at 00:14:39
  friend void PrintTo(const TurnCase& turn, std::ostream* out) { *out << turn.platform; }
};

class DataBrowserTurnTest : public ::testing::TestWithParam<TurnCase>
{
};

// At 879 s the patrol boat turns from 192 to 180 degrees and the scout from 258 to 270, both level,
// between their points at 840 and 900 s: 0.65 of the way, they stay level.
TEST_P(DataBrowserTurnTest, APlatformLevelAtItsPointsIsLevelBetweenThem)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/data-browser.txt";
  program.setEnvironment("ORVANE_DATA_BROWSER_REPORT", report);
  program.setEnvironment("ORVANE_DATA_BROWSER_PLATFORM", GetParam().platform);
  program.setEnvironment("ORVANE_DATA_BROWSER_TIME", "879");
  auto& process = program.start({"--plugin", DATA_BROWSER_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  const size_t current = shown.find("current state:");
  ASSERT_NE(std::string::npos, current) << shown;
  const std::string state = shown.substr(current, shown.find('\n', current) - current);
  for (const std::string& cell : {std::string("[Yaw (deg)] ") + GetParam().yaw, std::string("[Pitch (deg)] 0.0"),
         std::string("[Roll (deg)] 0.0")})
    EXPECT_NE(std::string::npos, state.find(cell + " [")) << cell << " in\n" << state;
  EXPECT_TRUE(program.close());
}

INSTANTIATE_TEST_SUITE_P(CoastalWatch, DataBrowserTurnTest,
  ::testing::Values(TurnCase{"Patrol Boat", "184.2"}, TurnCase{"Scout", "265.8"}),
  [](const ::testing::TestParamInfo<TurnCase>& info) { return info.index == 0 ? "PatrolBoat" : "Scout"; });

// A second file on the command line replaces the first scenario: the browser's current display state
// follows the clock over the new scenario as over a first one.
TEST(DataBrowserPictureTest, TheCurrentStateFollowsTheClockAfterASecondScenarioReplacedTheFirst)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string first = program.home().write("first.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
    "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
    "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\n");
  const std::string report = program.home().path() + "/data-browser.txt";
  program.setEnvironment("ORVANE_DATA_BROWSER_REPORT", report);
  program.setEnvironment("ORVANE_DATA_BROWSER_PLATFORM", "Patrol Boat");
  program.setEnvironment("ORVANE_DATA_BROWSER_TIME", "879");
  program.setEnvironment("ORVANE_DATA_BROWSER_LOADS", "2");
  auto& process = program.start({"--plugin", DATA_BROWSER_REPORT_PLUGIN, first, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  const size_t current = shown.find("current state:");
  ASSERT_NE(std::string::npos, current) << shown;
  const std::string state = shown.substr(current, shown.find('\n', current) - current);
  EXPECT_NE(std::string::npos, state.find("[Time] 001 2024 00:14:39.000 [")) << state;
  EXPECT_NE(std::string::npos, state.find("[Yaw (deg)] 184.2 [")) << state;
  EXPECT_TRUE(program.close());
}
