// The staged main program under an X display of the test's own, with the coastal watch sample: the scenario
// editor of the installation's plug-ins folder loads without an error in the console, and a plug-in chooses
// "Scenario Editor..." in the plug-in menu. The editor's window lists the scenario and its entities as a flat
// list beside its tool tabs, in their order; its picture is kept as <build>/test-artifacts/scenario-editor.png.

#include <gtest/gtest.h>
#include <QImage>

#include <sstream>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

/// The console's error lines.
std::string errorLines(const std::string& logs)
{
  std::istringstream lines(logs);
  std::string errors;
  for (std::string line; std::getline(lines, line);)
    if (line.find("[ERROR]") != std::string::npos)
      errors += line + "\n";
  return errors;
}

TEST(ScenarioEditorPictureTest, ThePluginMenuOpensTheEditorOverTheScenario)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/scenario-editor.txt";
  program.setEnvironment("ORVANE_SCENARIO_EDITOR_REPORT", report);
  auto& process = program.start({"--plugin", SCENARIO_EDITOR_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  // The tool tabs in their order.
  for (const char* line : {"menu entry: Scenario Editor... (Opens a window to edit scenario data.)\n",
         "window: Scenario Editor\n", "rows: 12\n", "nested rows: 0\n",
         "tabs: 0 [Auto Merge] 1 [Manual Merge] 2 [Make Stationary] 3 [Point Editor] 4 [Miscellaneous]\n", "current tab: 0\n"})
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "in\n" << shown;
  // The scenario's own row and the sample's five platforms with their beams, gates, laser and bearings.
  for (const char* entity : {"Scenario", "Freighter Aurora", "Headland Radar", "Patrol Boat", "Scout", "Supply Truck",
         "Search beam", "Track beam", "Search gate", "Track gate", "Designator", "Radio bearings"})
    EXPECT_NE(std::string::npos, shown.find("row: " + std::string(entity) + "\n")) << entity << " in\n" << shown;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the window";
  EXPECT_TRUE(startupTest::keepPicture(picture, "scenario-editor.png"));
  ASSERT_GT(picture.width(), 300);
  // The list's names are drawn in its left part, and the tab host with its texts beside it.
  const QImage list = picture.copy(0, 0, picture.width() / 3, picture.height());
  const QImage tools = picture.copy(picture.width() / 2, 0, picture.width() / 2, picture.height());
  EXPECT_GT(startupTest::darkPixels(list), 500) << "the entity list's names are not drawn";
  EXPECT_GT(startupTest::darkPixels(tools), 200) << "the tabs' texts are not drawn";

  ASSERT_TRUE(program.close());
  const std::string errors = errorLines(startupTest::consoleLogs(program.home().path()));
  EXPECT_TRUE(errors.empty()) << errors;
}

}
