/*
 * Runs whole loads through ParseWAMFile and checks what reaches the scenario, the summary lines
 * and the two output streams. Small helpers build TRACK and POINT lines, and the fixture writes
 * them to a scratch file, with a mapping file beside it where a test wants one, then keeps the
 * result texts for the checks. The scenario and the messages live as long as the test, so a second
 * load adds to the first unless the test resets them. Two tests skip the load and call the
 * mapping-file functions directly.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/ParseWAMFile.h"
#include "plugins/filereader/wam/WAMMappingFile.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

using wamTest::line;
using wamTest::text;

namespace
{

// Six tokens are just enough to reach field 5, the unit type, by which a mapping file can choose
// the model.
std::string unitTrack(const std::string& source, const std::string& number, const std::string& unitType = "")
{
  return text(line("TRACK", 6, {{1, source}, {2, number}, {5, unitType}})) + "\n";
}

// Without further arguments the point lies at 1 degree north, 1 degree east: the texts are degrees
// followed by two digits of minutes, so "0101" is one minute further north.
std::string datedPoint(const std::string& date, const std::string& hhmmss, const std::string& latitude = "0100",
  const std::map<size_t, std::string>& more = {})
{
  std::map<size_t, std::string> fields{{1, date}, {2, hhmmss}, {4, latitude}, {5, "N"}, {6, "00100"}, {7, "E"}};
  // Assignment lets an entry of `more` replace a default, as {6, "0"} does to move a point to
  // longitude 0.
  for (const auto& field : more)
    fields[field.first] = field.second;
  return text(line("POINT", 41, fields)) + "\n";
}

/// The mapping-file look-up sees only what a test sets.
class WAMLoadingTest : public testing::Test
{
protected:
  WAMLoadingTest()
  {
    for (const char* variable : {"ORVANE_USER_DIR", "ORVANE_HOME", "ORVANE_DIR"})
      environment.unset(variable);
  }

  /// Loads the text as a WAM file with a mapping file of `mapping` under ORVANE_USER_DIR (none for "").
  int load(const std::string& contents, const std::string& mapping = "", double maximumSpeed = -1.0)
  {
    // The mapping file and the variable outlast this call. Within one test, loads without a
    // mapping must therefore come before loads with one, or they would pick up the earlier file.
    if (!mapping.empty())
    {
      scratch.write("wamModel.map", mapping);
      environment.set("ORVANE_USER_DIR", scratch.path());
    }
    wamPath = scratch.write(fileName, contents);
    // Both captures must exist before the call and end with this method, so their texts are copied
    // into the fixture.
    kelTest::StreamCapture out(std::cout);
    kelTest::StreamCapture err;
    const int result = ParseWAMFile(wamPath, &scenario, &messages, false, maximumSpeed);
    standardOutput = out.text();
    standardError = err.text();
    return result;
  }

  // A missing platform also counts as 0, so a test that must tell it from a platform without
  // states has to look the platform up itself.
  size_t stateCount(uint64_t id) const
  {
    const PlatformUD* platform = scenario.findPlatform(id);
    return platform == nullptr ? 0 : dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states().size();
  }

  /// The times of the platform's states; empty without such a platform.
  std::vector<double> stateTimes(uint64_t id) const
  {
    std::vector<double> times;
    const PlatformUD* platform = scenario.findPlatform(id);
    if (platform != nullptr)
      for (const auto& state : dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states())
        times.push_back(state.first);
    return times;
  }

  kelTest::EnvironmentGuard environment;
  kelTest::ScratchDirectory scratch;
  // Platform ids continue from load to load; a test that expects id 1 again assigns a fresh
  // ScenarioUD first.
  ScenarioUD scenario;
  // Not cleared by load: a test that compares the lines of a later load clears it or knows that
  // the earlier load wrote none.
  std::vector<std::string> messages;
  /// The name the next load writes its file under.
  std::string fileName = "tracks.wam";
  std::string wamPath;
  std::string standardOutput;
  std::string standardError;
};

}

// The places are filled from the lowest rank to the highest, so each new file has to displace the
// one found before: ORVANE_DIR, then ORVANE_HOME, then ORVANE_USER_DIR.
TEST_F(WAMLoadingTest, MappingFileIsLookedUpUnderTheThreeDirectories)
{
  EXPECT_EQ("", findWAMMappingFile());
  kelTest::ScratchDirectory user;
  kelTest::ScratchDirectory home;
  kelTest::ScratchDirectory install;
  environment.set("ORVANE_DIR", install.path());
  EXPECT_EQ("", findWAMMappingFile());
  // Under ORVANE_DIR the file sits in a subdirectory; under the other two variables it lies
  // directly in the directory.
  std::filesystem::create_directories(install.file("config/ORVANE"));
  const std::string installed = install.write("config/ORVANE/wamModel.map", "");
  EXPECT_EQ(installed, findWAMMappingFile());
  environment.set("ORVANE_HOME", home.path());
  const std::string homeFile = home.write("wamModel.map", "");
  EXPECT_EQ(homeFile, findWAMMappingFile());
  environment.set("ORVANE_USER_DIR", user.path());
  // A directory that is set but has no mapping file does not end the search; the home file is
  // still found.
  EXPECT_EQ(homeFile, findWAMMappingFile());
  const std::string userFile = user.write("wamModel.map", "");
  EXPECT_EQ(userFile, findWAMMappingFile());
}

TEST_F(WAMLoadingTest, MappingFileLines)
{
  // Keywords are matched with their case, so "classification" becomes a model entry, while the
  // values "Off" and "YES" are accepted in mixed or upper case. A comment may start in the middle
  // of a word, a line of one word is ignored, and the later LTS line replaces the earlier one.
  const std::string path = scratch.write("wamModel.map",
    "# a comment line\n"
    "Classification SECRET // the rest is a comment\n"
    "Classification_Color c02040ff extra words\n"
    "\"Fighter Jet\" f16\n"
    "LTS lts_model#comment\n"
    "lonely\n"
    "classification UNCLASSIFIED\n"
    "Reject_Local_Track_Quality no\n"
    "Ignore_Duplicate_Position Off\n"
    "Use_Calculated_Speed_Filter YES\n"
    "Maximum_Speed_Filter 600\n"
    "LTS other_model\n");
  WAMPrefs prefs;
  // The default is already true; starting from false shows that the YES in the file is what sets
  // it.
  prefs.useCalculatedSpeedFilter = false;
  WAMModelMap modelMap;
  kelTest::StreamCapture out(std::cout);
  readWAMMappingFile(path, -1.0, prefs, modelMap);
  EXPECT_EQ("Loading WAM mapping file: \"" + path + "\"\n", out.text());
  EXPECT_EQ("SECRET", prefs.classification);
  EXPECT_EQ(0xc02040ffu, prefs.classificationColor);
  EXPECT_FALSE(prefs.rejectZeroQuality);
  EXPECT_FALSE(prefs.ignoreDuplicatePosition);
  EXPECT_TRUE(prefs.useCalculatedSpeedFilter);
  EXPECT_EQ(600.0, prefs.maximumSpeed);
  EXPECT_EQ((WAMModelMap{{"Fighter Jet", "f16"}, {"LTS", "other_model"}, {"classification", "UNCLASSIFIED"}}),
    modelMap);

  // A limit given by the caller wins over the file: 300 stays although the file says 600. With -1
  // above, the file's value was taken.
  WAMPrefs withLimit;
  withLimit.maximumSpeed = 300.0;
  readWAMMappingFile(path, 300.0, withLimit, modelMap);
  EXPECT_EQ(300.0, withLimit.maximumSpeed);
}

TEST_F(WAMLoadingTest, ScenarioHeaderAndMessages)
{
  // The earlier year stands on the second point, so the reference year has to be the smallest of
  // the file and not simply the first one read.
  ASSERT_EQ(0, load(unitTrack("LTS", "1", "Fighter Jet") + datedPoint("20200101", "000000") +
                      datedPoint("20190101", "000000", "0200"),
                 "\"Fighter Jet\" f16\nClassification SECRET\nClassification_Color 80ff0000\n"));
  const std::string mapping = scratch.file("wamModel.map");
  // The mapping file is announced first because it has to be read first: its zero-quality setting
  // already acts while the points are parsed.
  EXPECT_EQ("Loading WAM mapping file: \"" + mapping + "\"\n\nParsing WAM File : " + wamPath + "\n", standardOutput);
  EXPECT_EQ("", standardError);
  EXPECT_EQ(2019, scenario.dataFormat.referenceYear);
  EXPECT_EQ(UTILS::CS_LLA, scenario.coordSystem);
  EXPECT_TRUE(scenario.dataFormat.degreeAngles);
  EXPECT_EQ("SECRET", scenario.classification);
  EXPECT_EQ(0x80ff0000u, scenario.classificationColor);
  EXPECT_EQ(wamPath, scenario.desc);
  const PlatformUD* platform = scenario.findPlatform(1);
  // Fatal, since the following lines dereference the platform.
  ASSERT_NE(nullptr, platform);
  EXPECT_EQ("f16", platform->header()->iconName());
  // The 2020 point counts from the start of 2019.
  const auto& states = dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states();
  ASSERT_EQ(2u, states.size());
  EXPECT_EQ(0.0, states.begin()->first);
  EXPECT_EQ(365.0 * 86400.0, states.rbegin()->first);
}

TEST_F(WAMLoadingTest, AFileReadIntoAScenarioHoldingAnEarlierOneAddsItsOwnPlatformsDatedFromTheScenariosYear)
{
  // The first file lies on 1 June 2020 at 1 degree north, the second on 1 January 2021 at 5 degrees north.
  fileName = "first.wam";
  ASSERT_EQ(0, load(unitTrack("A", "1") + datedPoint("20200601", "000000", "0100") +
                      datedPoint("20200601", "000010", "0101")));
  // The second load overwrites wamPath, so the first path is saved for the description check.
  const std::string firstPath = wamPath;
  const size_t firstCategories = scenario.findObject(1)->categoryData()->size();
  fileName = "second.wam";
  ASSERT_EQ(0, load(unitTrack("B", "7") + datedPoint("20210101", "000000", "0500") +
                      datedPoint("20210101", "000010", "0501")));

  EXPECT_EQ(2020, scenario.dataFormat.referenceYear);
  EXPECT_EQ(firstPath, scenario.desc);
  // The origin stays at the first file's 1 degree; the second file, at 5 degrees, does not move
  // it.
  EXPECT_DOUBLE_EQ(1.0 * kelCore::DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_EQ(2u, scenario.platforms.size());
  EXPECT_EQ("A_1", scenario.findPlatform(1)->header()->callSign());
  // From 1 January to 1 June 2020 there are 31 + 29 + 31 + 30 + 31 = 152 days.
  EXPECT_EQ((std::vector<double>{152 * 86400.0, 152 * 86400.0 + 10.0}), stateTimes(1));
  EXPECT_EQ(firstCategories, scenario.findObject(1)->categoryData()->size()) << "no field of the second file's track";
  ASSERT_NE(nullptr, scenario.findPlatform(2));
  EXPECT_EQ("B_7", scenario.findPlatform(2)->header()->callSign());
  // 2020 is a leap year, so 1 January 2021 lies 366 days after its start. Counted from the second
  // file's own year, the first time would be 0.
  EXPECT_EQ((std::vector<double>{366 * 86400.0, 366 * 86400.0 + 10.0}), stateTimes(2));
  EXPECT_EQ(scenario.findObject(2)->categoryData()->size(), firstCategories);
}

TEST_F(WAMLoadingTest, SpeedLimitFromTheCallerOrTheMappingFile)
{
  // The second point moves one minute of latitude in one second (about 3600 knots).
  const std::string tracks =
    unitTrack("A", "1") + datedPoint("20200101", "000000") + datedPoint("20200101", "000001", "0101");
  EXPECT_EQ(0, load(tracks));
  EXPECT_EQ(2u, stateCount(1));
  // Without the reset the new platform would get id 2, and the count for id 1 would still describe
  // the first load.
  scenario = ScenarioUD();
  EXPECT_EQ(0, load(tracks, "Maximum_Speed_Filter 600\n"));
  EXPECT_EQ(1u, stateCount(1));
  // The first load lost no point and so added no line, which is why this one stands alone without
  // a clear.
  EXPECT_EQ(std::vector<std::string>{"A_1 Points Processed: 1  Dropped by Speed: 1 "}, messages);
  scenario = ScenarioUD();
  // The caller's 5000 knots replace the file's 600, and the move of about 3600 knots passes.
  EXPECT_EQ(0, load(tracks, "Maximum_Speed_Filter 600\n", 5000.0));
  EXPECT_EQ(2u, stateCount(1));
}

TEST_F(WAMLoadingTest, ZeroQualityPointsAreRejectedUnlessTheMappingFileSaysNo)
{
  const std::string tracks = unitTrack("A", "1") + datedPoint("20200101", "000000") +
    datedPoint("20200101", "000010", "0101", {{33, "0"}});
  EXPECT_EQ(0, load(tracks));
  EXPECT_EQ(1u, stateCount(1));
  // A point rejected for its quality is not among the processed ones: two points give 1 processed
  // and 1 dropped.
  EXPECT_EQ(std::vector<std::string>{"A_1 Points Processed: 1  Dropped by Local TQ: 1"}, messages);
  scenario = ScenarioUD();
  messages.clear();
  EXPECT_EQ(0, load(tracks, "Reject_Local_Track_Quality no\n"));
  EXPECT_EQ(2u, stateCount(1));
  EXPECT_TRUE(messages.empty());
}

TEST_F(WAMLoadingTest, Failures)
{
  // The wording tells the stage that failed. "Encountered errors" comes from reading the file;
  // "processing errors" comes from the conversion, here because the LTS track's sole point at 0, 0
  // is dropped and no platform remains. Each % stands for the path of the file.
  const struct
  {
    std::string contents;
    std::string error;
  } cases[] = {
    {"", "File encountered errors while loading: %\n\n"},
    {unitTrack("LTS", "1") + datedPoint("20200101", "000000", "0", {{6, "0"}}),
      "\nFile processing errors occurred while loading: %\n\n"},
    {unitTrack("A", "1") + datedPoint("20201301", "000000"), "File encountered errors while loading: %\n\n"},
    {unitTrack("A", "1") + std::string(kelCore::MAX_LINE_LENGTH + 1, 'x') + "\n",
      "%: Line 2 is longer than 1048576 bytes\nFile encountered errors while loading: %\n\n"},
  };
  // Spans all four loads, so the exact comparison after the loop also shows that the other three
  // cases notify nothing.
  kelTest::NotifyCapture notifications;
  for (const auto& c : cases)
  {
    scenario = ScenarioUD();
    EXPECT_EQ(1, load(c.contents));
    std::string expected = c.error;
    // Repeats until no % is left, which relies on a path that contains none.
    for (size_t at; (at = expected.find('%')) != std::string::npos;)
      expected.replace(at, 1, wamPath);
    EXPECT_EQ(expected, standardError) << c.contents;
  }
  // The date that is no calendar date is reported on the notification stream.
  EXPECT_EQ("kelCore::TimeException : kelCore::getYearDay, The given month is not valid. at line 0",
    notifications.text());
  kelTest::StreamCapture err;
  kelTest::StreamCapture out(std::cout);
  // These calls bypass load, because it would create the file; they also show that a null message
  // list is accepted.
  EXPECT_EQ(1, ParseWAMFile(scratch.file("missing.wam"), &scenario, nullptr, false, -1.0));
  EXPECT_EQ("Cannot open " + scratch.file("missing.wam") + ": No such file or directory\n"
    "File encountered errors while loading: " + scratch.file("missing.wam") + "\n\n", err.text());
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const kelTest::HeldFifo fifo(scratch.file("fifo.wam"));
  kelTest::StreamCapture fifoErr;
  EXPECT_EQ(1, ParseWAMFile(scratch.file("fifo.wam"), &scenario, nullptr, false, -1.0));
  EXPECT_EQ("Cannot open " + scratch.file("fifo.wam") + ": Not a regular file\n"
    "File encountered errors while loading: " + scratch.file("fifo.wam") + "\n\n", fifoErr.text());
  EXPECT_FALSE(fifo.deadlinePassed());
}
