// The staged program with the preferences tool: the rule file given with --rule is loaded at
// start-up, and its rules reach the scenario's platforms, as the plug-in API reads their
// preferences back; a plug-in opens the tool's window on a platform through the tool's named
// service, and the window is kept as build/test-artifacts/prefs-tool.png; its boolean cells show
// their values, checked or not, before any is clicked. Rules of two files exported with the scenario are all
// in the rule file that the exported scenario names. The program ends with status 0.

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::fileContents;

namespace {

TEST(PrefsToolStagedTest, RulesGivenOnTheCommandLineReachThePlatforms)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/scenario-report.txt";
  const std::string prefsReport = program.home().path() + "/prefs-report.txt";
  program.setEnvironment("ORVANE_SCENARIO_REPORT", report);
  program.setEnvironment("ORVANE_PREFS_REPORT", prefsReport);
  auto& process = program.start({"--plugin", SCENARIO_REPORT_PLUGIN, "--rule", SAMPLES_DIR "/coastal-watch.rul",
                                  SAMPLES_DIR "/coastal-watch.asi"});

  startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
    [&] { return std::filesystem::exists(report + ".played"); });
  ASSERT_TRUE(std::filesystem::exists(prefsReport)) << "no preferences report; standard error:\n"
                                                    << process.standardError();
  const std::string prefs = fileContents(prefsReport);
  // The rule file labels every platform; without it no label shows.
  for (const char* platform : {"Freighter Aurora", "Headland Radar", "Patrol Boat", "Scout", "Supply Truck"})
    EXPECT_NE(std::string::npos, prefs.find("\"" + std::string(platform) + "\" label yes ")) << platform << "\n" << prefs;

  EXPECT_TRUE(program.close());
}

TEST(PrefsToolStagedTest, TheRulesOfEveryRuleFileGivenAreExportedWithTheScenario)
{
  // The label rules run label code, which fails without the Python data module; the program then tells
  // of the errors in a box that would stand in front of the main window.
  if (!startupTest::stagesPythonDataModule())
    GTEST_SKIP() << "this tree stages no Python data module, which the label rules' code needs";
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/scenario-report.txt";
  const std::string exported = program.home().path() + "/coastal-watch-1.asi";
  program.setEnvironment("ORVANE_SCENARIO_REPORT", report);
  program.setEnvironment("ORVANE_SCENARIO_EXPORT", exported);
  auto& process = program.start({"--plugin", SCENARIO_REPORT_PLUGIN, "--rule", SAMPLES_DIR "/coastal-watch.rul",
                                  "--rule", SAMPLES_DIR "/labels.rul", SAMPLES_DIR "/coastal-watch.asi"});

  startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
    [&] { return std::filesystem::exists(report + ".played"); });
  ASSERT_TRUE(std::filesystem::exists(exported)) << "no export; standard error:\n" << process.standardError();
  const std::string scenario = fileContents(exported);
  // One rule file line, naming the rules saved beside the export rather than either file given.
  const size_t line = scenario.find("\nRuleFile ");
  ASSERT_NE(std::string::npos, line) << scenario;
  EXPECT_EQ(std::string::npos, scenario.find("\nRuleFile ", line + 1)) << scenario;
  const std::string named = scenario.substr(line + 10, scenario.find('\n', line + 1) - line - 10);
  EXPECT_NE(std::string::npos, named.find("coastal-watch-1.rul")) << named;
  const std::string rules = fileContents(program.home().path() + "/coastal-watch-1.rul");
  EXPECT_NE(std::string::npos, rules.find("ruleName=OverrideColor ruleValue=\"0xff00bfff\"")) << rules;
  EXPECT_NE(std::string::npos, rules.find("ruleName=LabelCode ")) << rules;

  EXPECT_TRUE(program.close());
}

TEST(PrefsToolStagedTest, AnotherToolOpensTheWindowOnAPlatform)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/prefs-tool-report.txt";
  program.setEnvironment("ORVANE_PREFS_TOOL_REPORT", report);
  auto& process = program.start({"--plugin", PREFS_TOOL_DRIVER_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
    [&] { return std::filesystem::exists(report); });
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no report of the driver plug-in; standard error:\n" << process.standardError();
  std::string bound;
  std::getline(in, bound);
  EXPECT_EQ("bound yes", bound);
  const std::string cells = program.waitForReport(report);
  ASSERT_NE(std::string::npos, cells.find("done\n")) << cells << "\nstandard error:\n" << process.standardError();

  const Window tool = program.x().waitForWindow(process.pid(), "Prefs Tool");
  ASSERT_NE(None, tool) << "no preferences tool window; standard error:\n" << process.standardError();
  // Let the window draw its first frames.
  process.wait(std::chrono::seconds(2));
  const QImage picture = program.x().grabWindow(tool);
  startupTest::keepPicture(picture, "prefs-tool.png");
  ASSERT_FALSE(picture.isNull());
  // The entity list on the left shows the chosen platform's row highlighted: a wide run of the
  // selection's blue on a line that is not blue across the window (the title bar is).
  const auto selectionBlue = [](const QColor& colour) {
    return colour.blue() > 150 && colour.red() < 120 && colour.blue() > colour.green();
  };
  int longestRun = 0;
  for (int y = 0; y < picture.height(); ++y)
  {
    if (selectionBlue(picture.pixelColor(picture.width() * 3 / 4, y)))
      continue;
    int run = 0;
    for (int x = 0; x < picture.width() / 2; ++x)
    {
      run = selectionBlue(picture.pixelColor(x, y)) ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
  }
  EXPECT_GT(longestRun, picture.width() / 4) << "no highlighted row in the entity list";

  // The platform is drawn and has no override colour: the "Draw" cell shows a checked box, the "Use
  // Override Color" cell an empty one, so both show lines darker than the rows' light backgrounds,
  // and the checked one more of them.
  const auto linesInCell = [&](const std::string& name) {
    const size_t at = cells.find("cell " + name + "|");
    if (at == std::string::npos)
      return -1;
    std::istringstream values(cells.substr(at + name.size() + 6));
    int x = 0, y = 0, width = 0, height = 0;
    values >> x >> y >> width >> height;
    // The row's last line is the tree's grid line under it.
    int lines = 0;
    for (int row = y; row < y + height - 1; ++row)
      for (int column = x; column < x + width; ++column)
        lines += qGray(picture.pixel(column, row)) < 200;
    return lines;
  };
  const int drawn = linesInCell("Draw");
  const int overridden = linesInCell("Use Override Color");
  EXPECT_GT(overridden, 8) << "the unchecked cell shows nothing\n" << cells;
  EXPECT_GT(drawn, overridden + 8) << "the checked cell shows no check mark\n" << cells;

  EXPECT_TRUE(program.close());
}

}
