// The staged program after a second scenario came in: by each road a user takes (a second file on the
// command line, File > Open of another file or of the same one again, File > Open after a cancelled one, a
// recent file, a file dropped on the window) the new scenario replaces the first, and by File > Append it
// joins it. Then the time slider is dragged with the mouse to the middle of its groove, and the clock, the
// time the scene was updated to and the place where the scene draws each platform follow the slider over
// the span of the scenario shown. Where a row has the main view follow the shown scenario's platform before
// the second scenario comes in and the new scenario's platform after, the view's centre then stands where
// the scene draws the new platform, not where the first one was. In the Bookmarks window, opened with the
// first scenario, a time typed into its time entry past the first scenario's end and a comment added there
// take the clock and the scene to that time when the comment is double-clicked; and a comment added at
// "Now" after the drag takes them back to the drag's time from the start of the span. A scenario exported
// by File > Export... and opened again by File > Open draws its platform where the scenario drew it at the
// same time of the span, and its export is the first export line for line.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

/// A platform moving east along the equator at a steady pace: its name, and its first and last point.
struct Track
{
  const char* name;
  double firstTime;
  double firstLongitude;
  double lastTime;
  double lastLongitude;

  /// The longitude between the points at the time.
  double longitudeAt(double time) const
  {
    return firstLongitude + (lastLongitude - firstLongitude) * (time - firstTime) / (lastTime - firstTime);
  }
};

const Track ALPHA{"Alpha", 0.0, 0.0, 200.0, 2.0};
const Track BRAVO{"Bravo", 100.0, 10.0, 500.0, 18.0};

std::string scenarioFile(int id, const Track& track)
{
  std::ostringstream text;
  text << "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 0 0 0\nDegreeAngles 1\n"
       << "PlatformID " << id << "\nPlatformName " << id << " \"" << track.name << "\"\n"
       << "PlatformIcon " << id << " ship.png\nPlatformType " << id << " ship\n"
       << "PlatformData " << id << " " << track.firstTime << " 0 " << track.firstLongitude << " 0 90 0 0\n"
       << "PlatformData " << id << " " << track.lastTime << " 0 " << track.lastLongitude << " 0 90 0 0\n";
  return text.str();
}

/// What the plug-in reported, by the first word of each line (the rest of the line), and the platforms'
/// longitudes by name.
struct Report
{
  explicit Report(const std::string& text)
  {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word == "platform")
      {
        std::string name;
        double longitude = 0.0;
        words >> name >> longitude;
        platforms[name] = longitude;
      }
      else if (!fields.count(word))
        fields[word] = line.substr(std::min(line.size(), word.size() + 1));
    }
  }

  /// The numbers of the line.
  std::vector<double> numbers(const std::string& word) const
  {
    std::vector<double> values;
    const auto found = fields.find(word);
    if (found == fields.end())
      return values;
    std::istringstream words(found->second);
    for (double value = 0.0; words >> value;)
      values.push_back(value);
    return values;
  }

  std::map<std::string, std::string> fields;
  std::map<std::string, double> platforms;
};

/// The lines of the file.
std::vector<std::string> linesOf(const std::string& path)
{
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}

TEST(SecondScenarioStagedTest, TheTimeSliderMovesTheSceneAfterEachRoadThatBringsInAScenario)
{
  const struct
  {
    const char* what;
    const char* road;         ///< the plug-in's road; empty when the command line gives both files
    bool sameFileAgain;       ///< the second file is the first one
    bool appended;            ///< the second file joins the first
    const char* next = "";    ///< what is done after the road (the plug-in's words)
    double typedTime = -1.0;  ///< with "time-entry": the seconds typed, where the clock goes instead of the drag's
  } cases[] = {
    {"a second file on the command line", "", false, false},
    {"File > Open of another file", "open", false, false},
    {"File > Open of the same file again", "open", true, false},
    {"File > Open after a cancelled File > Open", "cancelled-open", false, false},
    {"a recent file", "recent", false, false},
    {"a file dropped on the window", "drop", false, false},
    {"File > Append", "append", false, true},
    {"a second file on the command line, the view following its platform", "", false, false, "follow"},
    {"File > Open of another file, the view following the first's platform and then its own", "open", false, false,
      "follow"},
    {"File > Open of another file, a time typed into the Bookmarks window's time entry", "open", false, false,
      "time-entry", 350.0},
    {"a second file on the command line, a time typed into the Bookmarks window's time entry", "", false, false,
      "time-entry", 450.0},
    {"File > Open of another file, a bookmark added after the drag and gone to from the start", "open", false, false,
      "bookmark"},
    {"File > Open of another file, exported, the export opened and exported again", "open", false, false, "export"},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string first = program.home().write("alpha.asi", scenarioFile(1, ALPHA));
    const std::string second = row.sameFileAgain ? first : program.home().write("bravo.asi", scenarioFile(7, BRAVO));
    const std::string report = program.home().path() + "/second-scenario.txt";
    program.setEnvironment("ORVANE_SECOND_SCENARIO_REPORT", report);
    program.setEnvironment("ORVANE_SECOND_SCENARIO_ROAD", row.road);
    program.setEnvironment("ORVANE_SECOND_SCENARIO_FILE", second);
    program.setEnvironment("ORVANE_SECOND_SCENARIO_NEXT", row.next);
    program.setEnvironment("ORVANE_SECOND_SCENARIO_TIME", std::to_string(static_cast<int>(row.typedTime)));
    const std::string exported = program.home().path() + "/exported.asi";
    const std::string exportedAgain = program.home().path() + "/exported-again.asi";
    program.setEnvironment("ORVANE_SECOND_SCENARIO_EXPORT", exported);
    program.setEnvironment("ORVANE_SECOND_SCENARIO_EXPORT_AGAIN", exportedAgain);
    std::vector<std::string> arguments{"--plugin", SECOND_SCENARIO_PLUGIN, first};
    if (std::string(row.road).empty())
    {
      arguments.push_back(second);
      program.setEnvironment("ORVANE_SECOND_SCENARIO_LOADS", "2");
    }
    auto& process = program.start(arguments);
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    const Report shown(text);
    const std::string next = row.next;
    // An export names the scenario after the file it wrote.
    const std::string file = next == "export" ? exportedAgain : row.appended ? first : second;
    EXPECT_EQ(file, shown.fields.count("file") ? shown.fields.at("file") : "") << row.what << "\n" << text;

    // The span of what is shown: the second file's, or both files' after the append.
    const Track& last = row.sameFileAgain ? ALPHA : BRAVO;
    const double begin = row.appended ? ALPHA.firstTime : last.firstTime;
    const double end = last.lastTime;
    const std::vector<double> span = shown.numbers("span");
    ASSERT_EQ(2u, span.size()) << row.what << "\n" << text;
    EXPECT_DOUBLE_EQ(begin, span[0]) << row.what;
    EXPECT_DOUBLE_EQ(end, span[1]) << row.what;

    // The drag left the handle near the middle, and the clock stands where the handle says; a typed time
    // takes the clock there.
    const std::vector<double> slider = shown.numbers("slider");
    ASSERT_EQ(2u, slider.size()) << row.what << "\n" << text;
    const bool typed = row.typedTime >= 0.0;
    if (!typed)
    {
      EXPECT_GT(slider[0], 0.3 * slider[1]) << row.what << "\n" << text;
      EXPECT_LT(slider[0], 0.7 * slider[1]) << row.what << "\n" << text;
    }
    const double time = typed ? row.typedTime : begin + (end - begin) * slider[0] / slider[1];
    const std::vector<double> clock = shown.numbers("clock");
    ASSERT_EQ(1u, clock.size()) << row.what << "\n" << text;
    EXPECT_NEAR(time, clock[0], 1e-3) << row.what << "\n" << text;
    const std::vector<double> scene = shown.numbers("scene");
    ASSERT_EQ(1u, scene.size()) << row.what << "\n" << text;
    EXPECT_NEAR(time, scene[0], 1e-3) << row.what << "\n" << text;

    // The comment was added at the time the clock went to, and the Home key had sent the clock to the start
    // of the span before the comment brought it back.
    if (next == "time-entry" || next == "bookmark")
    {
      const std::vector<double> bookmark = shown.numbers("bookmark");
      ASSERT_EQ(1u, bookmark.size()) << row.what << "\n" << text;
      EXPECT_NEAR(time, bookmark[0], 1e-3) << row.what << "\n" << text;
      const std::vector<double> start = shown.numbers("start");
      ASSERT_EQ(next == "bookmark" ? 1u : 0u, start.size()) << row.what << "\n" << text;
      if (!start.empty())
      {
        EXPECT_NEAR(begin, start[0], 1e-3) << row.what << "\n" << text;
      }
    }

    // The scene draws the platform of the second file where its track is at that time, and after the
    // append the first file's platform, past its last point, at its last point.
    ASSERT_EQ(1u, shown.platforms.count(last.name)) << row.what << "\n" << text;
    EXPECT_NEAR(last.longitudeAt(time), shown.platforms.at(last.name), 0.01) << row.what << "\n" << text;
    EXPECT_EQ(row.appended ? 2u : 1u, shown.platforms.size()) << row.what << "\n" << text;
    if (row.appended)
    {
      ASSERT_EQ(1u, shown.platforms.count(ALPHA.name)) << row.what << "\n" << text;
      EXPECT_NEAR(ALPHA.lastLongitude, shown.platforms.at(ALPHA.name), 0.01) << row.what << "\n" << text;
    }

    // The view that follows the platform looks at it where it is now, on the equator.
    if (next == "follow")
    {
      const std::vector<double> view = shown.numbers("view");
      ASSERT_EQ(2u, view.size()) << row.what << "\n" << text;
      EXPECT_NEAR(0.0, view[0], 0.01) << row.what << "\n" << text;
      EXPECT_NEAR(last.longitudeAt(time), view[1], 0.01) << row.what << "\n" << text;
    }

    // The export read back draws the platform where the scenario drew it before the export, at the same
    // time of the same span, and exports what it was read from.
    if (next == "export")
    {
      std::istringstream drawn(shown.fields.count("drawn") ? shown.fields.at("drawn") : "");
      std::string name;
      double longitude = 0.0;
      ASSERT_TRUE(drawn >> name >> longitude) << row.what << "\n" << text;
      EXPECT_EQ(last.name, name) << row.what << "\n" << text;
      EXPECT_NEAR(longitude, shown.platforms.at(last.name), 0.01) << row.what << "\n" << text;
      // The export carries no date or time of its own: the two exports are alike line for line.
      const std::vector<std::string> once = linesOf(exported);
      EXPECT_FALSE(once.empty()) << exported;
      EXPECT_EQ(once, linesOf(exportedAgain));
    }
    EXPECT_TRUE(program.close()) << row.what;
  }
}
