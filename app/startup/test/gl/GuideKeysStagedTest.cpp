// The keys that the User Manual and the Quick Start name do in the staged program what the guides say:
// with the Quick Start's sample scenario loaded, every key of their key tables, and every key their text
// names, pressed on the main window, reaches exactly one action, the one that the table below pairs it
// with, and the table's text of that action is what the guide says of the key. A guide that names a key
// not in the table fails too, so the guides and the program cannot drift apart unseen.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;
using startupTest::fileContents;

namespace {

/// Each key a guide may name: the program's action that it reaches, as the key-press report writes it,
/// and what the guides' key tables may say of it.
struct GuideKey
{
  const char* action;
  std::set<std::string> descriptions;
};

const std::map<std::string, GuideKey> GUIDE_KEYS = {
  {"C", {"Center Next", {"centre on the next entity", "centre the view on the next entity"}}},
  {"Ctrl+C", {"Center Previous", {"centre on the previous entity", "centre the view on the previous entity"}}},
  {"Alt+O", {"Center Origin", {"centre on the scenario's origin", "centre the view on the scenario's origin"}}},
  {"Ctrl+T", {"Top Down North", {"top down, north up", "look straight down with north up"}}},
  {"Ctrl+O", {"Overhead", {"overhead view on or off: flat, top down, north up"}}},
  {"N", {"Toggle Labels", {"platform labels on or off"}}},
  {"H", {"Cycle Tracks", {"cycle the track history: off, point, line, ribbon, bridge"}}},
  {"D", {"Toggle Dynamic Scale", {"dynamic scale on or off"}}},
  {"B", {"Toggle Beams", {"beams on or off"}}},
  {"G", {"Toggle Gates", {"gates on or off"}}},
  {"Shift+F", {"Full Screen", {"full screen"}}},
  {"Ctrl+B", {"Show All Bars", {"all bars on or off"}}},
  // A scenario read from a file has no live data: its flush waits, disabled, for a live feed.
  {"Ctrl+Shift+F", {"Live Data Flush (disabled)", {"flush live data"}}},
  {"Ctrl+E", {"Export...", {"export the scenario"}}},
  {"Ctrl+Shift+I", {"Show ASI Import", {"import a scenario file"}}},
  {"Ctrl+Shift+A", {"Show ASI Append", {"append a scenario file"}}},
  {"Alt+Q", {"Quit", {"quit"}}},
};

/// A key a guide names: in a row of a key table (with the row's text) or in its running text.
struct NamedKey
{
  std::string key;
  std::string description;  ///< empty for a key of the running text
};

/// The keys the guide names, in order.
std::vector<NamedKey> keysOf(const std::string& guide)
{
  std::vector<NamedKey> keys;
  std::istringstream lines(guide);
  std::string line;
  bool inTable = false;
  const std::regex combination("\\b(?:(?:Ctrl|Alt|Shift)\\+)+[A-Z0-9]\\b");
  while (std::getline(lines, line))
  {
    if (line.rfind(".TS", 0) == 0 || line.rfind(".TE", 0) == 0)
    {
      inTable = line[2] == 'S';
      continue;
    }
    const size_t bar = line.find(" | ");
    if (inTable && bar != std::string::npos)
    {
      // The manual's table of command-line options is no key table.
      if (line[0] != '-')
        keys.push_back({line.substr(0, bar), line.substr(bar + 3)});
      continue;
    }
    for (auto match = std::sregex_iterator(line.begin(), line.end(), combination); match != std::sregex_iterator(); ++match)
      keys.push_back({match->str(), std::string()});
  }
  return keys;
}

/// The actions of the report that each key reached.
std::map<std::string, std::vector<std::string>> actionsByKey(const std::string& report)
{
  std::map<std::string, std::vector<std::string>> actions;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line))
  {
    const size_t bar = line.find('|');
    if (bar != std::string::npos)
      actions[line.substr(0, bar)].push_back(line.substr(bar + 1));
  }
  return actions;
}

}

TEST(GuideKeysStagedTest, EveryKeyTheGuidesNameDoesWhatTheySay)
{
  std::map<std::string, std::vector<NamedKey>> guides;
  for (const char* guide : {"user-manual.ms", "quick-start.ms"})
  {
    guides[guide] = keysOf(fileContents(GUIDES_DIR + std::string("/") + guide));
    ASSERT_GE(guides[guide].size(), 10u) << guide << ": its key table was not found";
  }

  std::set<std::string> named;
  for (const auto& guide : guides)
    for (const NamedKey& key : guide.second)
      named.insert(key.key);
  std::string keys;
  for (const std::string& key : named)
    keys += key + ";";

  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/keys.txt";
  program.setEnvironment("ORVANE_KEY_PRESS_REPORT", report);
  program.setEnvironment("ORVANE_KEY_PRESS", keys);
  program.setEnvironment("ORVANE_KEY_PRESS_AFTER_LOAD", "1");
  auto& process = program.start({"--plugin", KEY_PRESS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const std::string text = program.waitForReport(report);
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  const std::map<std::string, std::vector<std::string>> actions = actionsByKey(text);

  for (const auto& guide : guides)
    for (const NamedKey& named : guide.second)
    {
      const auto known = GUIDE_KEYS.find(named.key);
      ASSERT_NE(GUIDE_KEYS.end(), known) << guide.first << " names the key " << named.key << ", which this test does not know";
      if (!named.description.empty())
      {
        EXPECT_EQ(1u, known->second.descriptions.count(named.description))
          << guide.first << " says " << named.key << " does \"" << named.description << "\"";
      }
      const auto held = actions.find(named.key);
      EXPECT_EQ((std::vector<std::string>{known->second.action}),
        held == actions.end() ? std::vector<std::string>() : held->second)
        << guide.first << ": the actions that " << named.key << " reached" << "\n" << text;
    }
  EXPECT_TRUE(program.close());
}
