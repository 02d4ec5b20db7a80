// The staged program with the coastal watch sample's preference rules, the coastal watch scenario opened
// alone, second, third after itself and fourth, by the command line, by File > Open and by a recent file,
// with the preferences tool's window and the data browser open from the start, and the entity lists of
// both filtered by a category of each scenario shown before the next comes in (the data browser's in its
// Entity Filters window). At several times of the last scenario, every platform the scene draws has the
// colours and label the rules give it from its categories, the tool's category filter panel lists the
// scenario's categories with the counts of its values, the entity list shows what it shows for the
// scenario opened alone, and the breadcrumbs of both windows show no filter of an earlier scenario;
// filtered by the mission Patrol, the list holds the patrol boat alone and both windows' breadcrumbs show
// Patrol; with that check turned off again, the list holds every entity and the breadcrumbs none.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/gl/StagedProgram.h"

// A namespace of its own: the program's window tests are compiled together.
namespace scenarioAfterOthers {

using startupTest::StagedProgram;

const std::string COASTAL_WATCH = SAMPLES_DIR "/coastal-watch.asi";
const std::string AIR_CORRIDOR = SAMPLES_DIR "/air-corridor.asi";
const std::string RULES = SAMPLES_DIR "/coastal-watch.rul";
/// The times the scenario is shown at, in the order the clock goes to them: its start, the patrol boat's
/// return and between, after that.
const char* const TIMES = "0 1800 900";
/// How long a start waits at most for the plug-in's report: the program opens up to four scenarios and shows
/// each at three times.
constexpr std::chrono::seconds REPORT_TIMEOUT(200 * startupTest::SANITIZER_SLOWDOWN);

/// What the plug-in reported: the lines of each time, by the first word of each line, in order; the
/// entity list and the breadcrumbs with the mission checked and unchecked; and whether it came to its end.
struct Report
{
  explicit Report(const std::string& text)
  {
    std::istringstream lines(text);
    std::string time;
    for (std::string line; std::getline(lines, line);)
    {
      const std::string word = line.substr(0, line.find(' '));
      const std::string rest = line.substr(std::min(line.size(), word.size() + 1));
      if (word == "time")
        time = rest;
      else if (word == "platform")
        platforms[time][rest.substr(0, rest.find('|'))] = rest.substr(rest.find('|') + 1);
      else if (word == "panel" || word == "list" || word == "crumbs")
        shown[time].push_back(line);
      else if (word == "filtered" || word == "filteredCrumbs" || word == "unfiltered" || word == "unfilteredCrumbs")
        checked.push_back(line);
      else if (word == "done")
        done = true;
      else
        other.push_back(line);
    }
  }

  /// By time, the drawn colours and label of each platform: "<override used> <colour> <label drawn> <colour>".
  std::map<std::string, std::map<std::string, std::string>> platforms;
  /// By time, the panel's, the list's and the breadcrumbs' lines.
  std::map<std::string, std::vector<std::string>> shown;
  /// The entity list and the breadcrumbs of both windows with the mission Patrol checked, then unchecked.
  std::vector<std::string> checked;
  std::vector<std::string> other;
  bool done = false;
};

/// The report of the staged program opening the files by the road: all of them on its command line for
/// "", else one after another by the road from an empty scenario.
std::string runOpening(const std::vector<std::string>& files, const std::string& road, std::string& standardError)
{
  StagedProgram program;
  EXPECT_TRUE(program.ready());
  const std::string report = program.home().path() + "/category-rules.txt";
  const bool onCommandLine = road.empty();
  std::string byRoad;
  for (const std::string& file : files)
    byRoad += onCommandLine ? std::string() : file + ";";
  program.setEnvironment("ORVANE_CATEGORY_RULES_REPORT", report);
  program.setEnvironment("ORVANE_CATEGORY_RULES_LOADS", std::to_string(onCommandLine ? files.size() : 0));
  program.setEnvironment("ORVANE_CATEGORY_RULES_FILES", byRoad);
  program.setEnvironment("ORVANE_CATEGORY_RULES_ROAD", road);
  program.setEnvironment("ORVANE_CATEGORY_RULES_TIMES", TIMES);
  std::vector<std::string> arguments{"--plugin", CATEGORY_RULES_PLUGIN, "--rule", RULES};
  if (onCommandLine)
    arguments.insert(arguments.end(), files.begin(), files.end());
  auto& process = program.start(arguments);
  const std::string text = program.waitForReport(report, "done\n", REPORT_TIMEOUT);
  standardError = process.standardError();
  EXPECT_TRUE(program.close());
  return text;
}

/// Checks the report of the scenario opened alone against what the files say.
void expectAsTheFilesSay(const Report& alone, const std::string& text)
{
  // The rules colour the platforms by their categories in the file: the patrol boat green while on patrol
  // and amber once it returns at 1800 s, the supply truck with its fuel red, the others by none, so white;
  // every platform is labelled in yellow. The rule file writes colours as alpha, blue, green, red; the
  // scene draws them as red, green, blue, alpha.
  const std::string yellowLabel = " 1 ffff00ff";
  const std::map<std::string, std::string> drawnAtPatrol{{"Patrol Boat", "1 00ff00ff" + yellowLabel},
    {"Supply Truck", "1 ff0000ff" + yellowLabel}, {"Freighter Aurora", "0 ffffffff" + yellowLabel},
    {"Scout", "0 ffffffff" + yellowLabel}, {"Headland Radar", "0 ffffffff" + yellowLabel}};
  std::map<std::string, std::string> drawnOnReturn = drawnAtPatrol;
  drawnOnReturn["Patrol Boat"] = "1 ffbf00ff" + yellowLabel;
  // The panel lists the file's categories, the reader's two of each platform's kind among them, with the
  // count of the entities (the five platforms and six others) that have each value at the time; the list
  // is not filtered.
  const std::string affinity = "panel Affinity|Friendly (1), No Value (10)";
  const std::string cargo = "panel Cargo|Fuel (1), No Value (10)";
  const std::string kinds =
    "panel Platform Type|Aircraft (1), Land Site (1), Land Vehicle (1), No Value (6), Surface Ship (2)";
  const std::string names = "Designator, Freighter Aurora, Headland Radar, Patrol Boat, Radio bearings, Scout, "
                            "Search beam, Search gate, Supply Truck, Track beam, Track gate";
  const std::string list = "list " + names;
  // No filter was chosen in the scenario: neither window shows a crumb.
  const std::string toolCrumbs = "crumbs Prefs Tool|No active category filter";
  const std::string browserCrumbs = "crumbs Data Browser|No active category filter";
  const std::vector<std::string> shownAtPatrol{affinity, cargo, "panel Mission|No Value (10), Patrol (1), Return (0)",
    kinds, list, toolCrumbs, browserCrumbs};
  const std::vector<std::string> shownOnReturn{affinity, cargo, "panel Mission|No Value (10), Patrol (0), Return (1)",
    kinds, list, toolCrumbs, browserCrumbs};
  const std::map<std::string, std::map<std::string, std::string>> drawn{
    {"0", drawnAtPatrol}, {"1800", drawnOnReturn}, {"900", drawnAtPatrol}};
  const std::map<std::string, std::vector<std::string>> shown{
    {"0", shownAtPatrol}, {"1800", shownOnReturn}, {"900", shownAtPatrol}};
  EXPECT_EQ(drawn, alone.platforms) << text;
  EXPECT_EQ(shown, alone.shown) << text;
  // The tool's check reaches the data browser's filter through the setting they share; turned off, it
  // filters no more.
  const std::vector<std::string> checked{"filtered Patrol Boat", "filteredCrumbs Patrol|Patrol", "unfiltered " + names,
    "unfilteredCrumbs No active category filter|No active category filter"};
  EXPECT_EQ(checked, alone.checked) << text;
}

/// Opens the scenario alone by the road, then second, third after itself and fourth, each by the road, and
/// checks that what is shown after the others is what is shown of it alone, which is what the files say.
void expectAsAloneAfterEachOrder(const std::string& road)
{
  std::string standardError;
  const std::string aloneText = runOpening({COASTAL_WATCH}, road, standardError);
  const Report alone(aloneText);
  ASSERT_TRUE(alone.done) << aloneText << "\nstandard error:\n" << standardError;
  EXPECT_TRUE(alone.other.empty()) << aloneText;
  expectAsTheFilesSay(alone, aloneText);

  const struct
  {
    const char* what;
    std::vector<std::string> files;
  } orders[] = {
    {"opened second", {AIR_CORRIDOR, COASTAL_WATCH}},
    {"opened third, after itself", {AIR_CORRIDOR, COASTAL_WATCH, COASTAL_WATCH}},
    {"opened fourth", {AIR_CORRIDOR, COASTAL_WATCH, AIR_CORRIDOR, COASTAL_WATCH}},
  };
  for (const auto& order : orders)
  {
    const std::string text = runOpening(order.files, road, standardError);
    const Report shown(text);
    ASSERT_TRUE(shown.done) << order.what << "\n" << text << "\nstandard error:\n" << standardError;
    EXPECT_TRUE(shown.other.empty()) << order.what << "\n" << text;
    EXPECT_EQ(alone.platforms, shown.platforms) << order.what << "\n" << text;
    EXPECT_EQ(alone.shown, shown.shown) << order.what << "\n" << text;
    EXPECT_EQ(alone.checked, shown.checked) << order.what << "\n" << text;
  }
}

}

using scenarioAfterOthers::expectAsAloneAfterEachOrder;

TEST(ScenarioAfterOthersStagedTest, OpenedByTheCommandLineAfterOthersItIsShownAsAlone)
{
  expectAsAloneAfterEachOrder("");
}

TEST(ScenarioAfterOthersStagedTest, OpenedByFileOpenAfterOthersItIsShownAsAlone)
{
  expectAsAloneAfterEachOrder("open");
}

TEST(ScenarioAfterOthersStagedTest, OpenedByARecentFileAfterOthersItIsShownAsAlone)
{
  expectAsAloneAfterEachOrder("recent");
}

