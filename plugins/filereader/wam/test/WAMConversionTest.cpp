#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/WAMConversion.h"
#include "plugins/filereader/wam/WAMLibrary.h"
#include "plugins/filereader/wam/test/WamTestSupport.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

using wamTest::line;
using wamTest::text;

namespace
{

constexpr double DEG = kelCore::DEG2RAD;

std::string track(const std::string& source, const std::string& number, const std::string& name = "",
  const std::string& unitType = "")
{
  return text(line("TRACK", 20, {{1, source}, {2, number}, {3, name}, {5, unitType}})) + "\n";
}

/// A POINT line of 2020-01-01 at the time of day, with the latitude and longitude texts (north,
/// east) and further fields.
std::string point(const std::string& hhmmss, const std::string& latitude = "0100", const std::string& longitude = "00100",
  std::map<size_t, std::string> more = {})
{
  more.emplace(1, "20200101");
  more.emplace(2, hhmmss);
  more.emplace(4, latitude);
  more.emplace(5, "N");
  more.emplace(6, longitude);
  more.emplace(7, "E");
  return text(line("POINT", 57, more)) + "\n";
}

class WAMConversionTest : public testing::Test
{
protected:
  WAMConversionTest() { scenario.setReferenceYear(2020); }

  /// Parses the text as a WAM file and converts it; the result of the conversion.
  int convert(const std::string& contents, bool rejectZeroQuality = false)
  {
    kelTest::StreamCapture capture;
    library.parseFile(scratch.write("tracks.wam", contents), rejectZeroQuality);
    return convertWAMFile(&scenario, library, modelMap, &messages, prefs);
  }

  /// The states of the platform with the id, or null without such a platform.
  const LinearPlatMotionUD* motion(uint64_t id) const
  {
    const PlatformUD* platform = scenario.findPlatform(id);
    return platform == nullptr ? nullptr : dynamic_cast<const LinearPlatMotionUD*>(platform->motion());
  }

  /// The text converted alone, into a fresh scenario: the states of its first platform (id 1)
  /// and the summary lines.
  std::pair<size_t, std::vector<std::string>> convertAlone(const std::string& contents)
  {
    WAMLib::WAMLibrary alone;
    {
      kelTest::StreamCapture capture;
      alone.parseFile(scratch.write("alone.wam", contents), false);
    }
    ScenarioUD fresh;
    fresh.setReferenceYear(2020);
    std::vector<std::string> lines;
    convertWAMFile(&fresh, alone, modelMap, &lines, prefs);
    const PlatformUD* platform = fresh.findPlatform(1);
    const size_t states =
      platform == nullptr ? 0 : dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states().size();
    return {states, lines};
  }

  size_t stateCount(uint64_t id) const
  {
    const LinearPlatMotionUD* states = motion(id);
    return states == nullptr ? 0 : states->states().size();
  }

  kelTest::ScratchDirectory scratch;
  WAMLib::WAMLibrary library;
  ScenarioUD scenario;
  WAMModelMap modelMap;
  WAMPrefs prefs;
  std::vector<std::string> messages;
};

}

TEST_F(WAMConversionTest, RepeatedTimesAndPositionsAreDroppedAgainstThePreviousAcceptedPoint)
{
  // The second point repeats the first one's time; the third repeats its position (the second,
  // dropped, point had another one); the fourth is new.
  EXPECT_EQ(0, convert(track("LTS", "1234") + point("000000") + point("000000", "0200") + point("000010") +
                       point("000020", "0200")));
  EXPECT_EQ(2u, stateCount(1));
  EXPECT_EQ(std::vector<std::string>{"LTS_1234 Points Processed: 2  Dropped by Time: 1  Position: 1 "}, messages);
}

TEST_F(WAMConversionTest, RepeatedPositionsCountOnlyOnTracksOfThreePointsOrMore)
{
  const struct
  {
    size_t points;
    bool ignoreDuplicatePosition;
    size_t states;
    std::vector<std::string> lines;
  } cases[] = {
    {2, true, 2, {}},
    {3, true, 1, {"A_1 Points Processed: 1  Dropped by Position: 2 "}},
    {3, false, 3, {}},
  };
  for (const auto& c : cases)
  {
    prefs.ignoreDuplicatePosition = c.ignoreDuplicatePosition;
    std::string points;
    for (size_t i = 0; i < c.points; ++i)
      points += point("00001" + std::to_string(i));
    const auto result = convertAlone(track("A", "1") + points);
    EXPECT_EQ(c.states, result.first) << c.points << " " << c.ignoreDuplicatePosition;
    EXPECT_EQ(c.lines, result.second) << c.points << " " << c.ignoreDuplicatePosition;
  }
}

TEST_F(WAMConversionTest, ImplausiblePositionsOfSomeSourcesAreDropped)
{
  struct Case
  {
    std::string source;
    std::string latitude;
    std::string hemisphere;
    std::string longitude;
    size_t states;
  };
  const Case cases[] = {
    {"LTS", "0", "N", "0", 0},
    {"lts", "0", "N", "0", 0},
    {"IFF", "0", "N", "0", 1},
    {"Other", "0", "N", "0", 1},
    {"GALAXY", "9000", "N", "0", 0},
    {"Galaxy", "9000", "S", "0", 0},
    {"GALAXY", "9000", "N", "01000", 1},
    {"LTS", "9000", "N", "0", 1},
  };
  for (const Case& c : cases)
  {
    const auto result = convertAlone(track(c.source, "7") + text(line("POINT", 8, {{1, "20200101"}, {2, "000000"},
      {4, c.latitude}, {5, c.hemisphere}, {6, c.longitude}, {7, "E"}})) + "\n");
    EXPECT_EQ(c.states, result.first) << c.source << " " << c.latitude << c.hemisphere << " " << c.longitude;
    if (c.states == 0)
    {
      EXPECT_EQ(std::vector<std::string>{c.source + "_7 dropped due to no valid points!  Dropped by Position: 1 "},
        result.second);
    }
  }
}

TEST_F(WAMConversionTest, SpeedFilters)
{
  // Two points one second apart and one minute of latitude (1852 m) apart: about 3600 knots.
  struct Case
  {
    std::string source;
    double maximumSpeed;
    bool useCalculatedSpeedFilter;
    std::string secondSpeed;  ///< the reported speed of the second point ("" for none on either point)
    std::string secondLatitude;
    size_t states;
  };
  const Case cases[] = {
    {"A", 0.0, true, "5000", "0101", 2},      // no limit
    {"A", -1.0, true, "5000", "0101", 2},     // no limit
    {"A", 600.0, false, "600", "0101", 2},    // reported speed at the limit, calculated filter off
    {"A", 600.0, false, "600.5", "0100", 1},  // reported speed above the limit
    {"A", 600.0, true, "600", "0101", 1},     // calculated filter on
    {"A", 600.0, true, "600", "0100", 2},     // calculated filter on, no movement
    {"A", 600.0, false, "", "0101", 1},       // the track reports no speed: calculated filter
    {"IFF", 600.0, false, "5000", "0100", 2}, // the reported speed does not count
    {"IFF", 600.0, false, "10", "0101", 1},   // the calculated speed does
    {"GALAXY", 600.0, false, "10", "0101", 1},
  };
  for (const Case& c : cases)
  {
    prefs.maximumSpeed = c.maximumSpeed;
    prefs.useCalculatedSpeedFilter = c.useCalculatedSpeedFilter;
    const auto result = convertAlone(track(c.source, "1") + point("000000", "0100", "00100", {{10, c.secondSpeed.empty() ? "" : "1"}}) +
      point("000001", c.secondLatitude, "00100", {{10, c.secondSpeed}}));
    EXPECT_EQ(c.states, result.first)
      << c.source << " limit " << c.maximumSpeed << " speed " << c.secondSpeed << " latitude " << c.secondLatitude;
  }
}

TEST_F(WAMConversionTest, StatesCarryPositionOrientationAndVelocityInScenarioUnits)
{
  // 35 degrees 30.5 minutes north, 120 degrees west, 1000 feet, heading 90, pitch 10, roll 5,
  // 10 knots, half a second past 00:01:40 on 2 January 2020.
  EXPECT_EQ(0, convert(track("A", "1") + text(line("POINT", 41, {{1, "20200102"}, {2, "000140"}, {3, "500"},
                                                                 {4, "3530.5"}, {5, "N"}, {6, "12000"}, {7, "W"},
                                                                 {8, "1000"}, {9, "80"}, {10, "10"}, {38, "10"},
                                                                 {39, "90"}, {40, "5"}})) + "\n"));
  const auto& states = motion(1)->states();
  ASSERT_EQ(1u, states.size());
  const MotionStateUD& state = *states.begin()->second;
  EXPECT_DOUBLE_EQ(86400.0 + 100.5, state.time);
  EXPECT_DOUBLE_EQ((35.0 + 30.5 / 60.0) * DEG, state.lla()[0]);
  EXPECT_DOUBLE_EQ(-120.0 * DEG, state.lla()[1]);
  EXPECT_DOUBLE_EQ(304.79999, state.lla()[2]);
  EXPECT_DOUBLE_EQ(90.0 * DEG, state.orientation()[0]);
  EXPECT_DOUBLE_EQ(10.0 * DEG, state.orientation()[1]);
  EXPECT_DOUBLE_EQ(5.0 * DEG, state.orientation()[2]);
  const double speed = 10.0 * 0.51444444;
  EXPECT_NEAR(speed * std::cos(10.0 * DEG), state.velocity()[0], 1e-12);
  EXPECT_NEAR(0.0, state.velocity()[1], 1e-12);
  EXPECT_NEAR(speed * std::sin(10.0 * DEG), state.velocity()[2], 1e-12);
  // The scenario's origin is the first accepted point at altitude 0, and the header takes it.
  EXPECT_DOUBLE_EQ(state.lla()[0], scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(state.lla()[1], scenario.refOrigin.referenceLon());
  EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());
  const PlatformHeaderUD* header = scenario.findPlatform(1)->header();
  EXPECT_DOUBLE_EQ(state.lla()[0], header->converter().referenceLat());
  EXPECT_DOUBLE_EQ(state.lla()[1], header->converter().referenceLon());
  EXPECT_EQ(UTILS::CS_LLA, header->coordSystem());
}

TEST_F(WAMConversionTest, VelocitiesAreDerivedFromPositionsUnlessTheTrackReportsThem)
{
  // Ten knots east is reported; the positions move north.
  const std::string points = point("000000", "0100", "00100", {{9, "90"}, {10, "10"}}) +
    point("000100", "0101", "00100", {{9, "90"}, {10, "10"}});
  EXPECT_EQ(0, convert(track("A", "1") + points + track("IFF", "2") + points));
  const MotionStateUD& reported = *motion(1)->states().begin()->second;
  EXPECT_NEAR(10.0 * 0.51444444, reported.velocity()[0], 1e-9);
  EXPECT_NEAR(90.0 * DEG, reported.orientation()[0], 1e-12);
  const MotionStateUD& derived = *motion(2)->states().begin()->second;
  EXPECT_NEAR(0.0, derived.velocity()[0], 1e-3);
  EXPECT_NEAR(1852.0 / 60.0, derived.velocity()[1], 0.2);
  EXPECT_NEAR(0.0, derived.orientation()[0], 1e-6);
}

TEST_F(WAMConversionTest, PlatformNamesModelsAndIdentifiers)
{
  modelMap = {{"F-16", "f16"}, {"LTS", "lts_model"}};
  // The first track loses its only point; the others take their place numbers as ids.
  EXPECT_EQ(0, convert(track("LTS", "1", "Gone") + point("000000", "0", "0") + track("LTS", "1234") + point("000000") +
                       track("LTS", "9", "Viper", "F-16") + point("000000") + track("", "") + point("000000") +
                       track("Other", "5", "Same") + point("000000") + track("Other", "6", "Same") + point("000000")));
  EXPECT_EQ(nullptr, scenario.findPlatform(1));
  const struct
  {
    uint64_t id;
    std::string callSign;
    std::string model;
  } platforms[] = {
    {2, "LTS_1234", "lts_model"}, {3, "Viper", "f16"}, {4, "Unknown Track", "x"}, {5, "Same", "x"}, {6, "Same", "x"}};
  for (const auto& expected : platforms)
  {
    const PlatformUD* platform = scenario.findPlatform(expected.id);
    ASSERT_NE(nullptr, platform) << expected.id;
    EXPECT_EQ(expected.callSign, platform->header()->callSign());
    EXPECT_EQ(expected.model, platform->header()->iconName());
  }
  EXPECT_EQ(std::vector<std::string>{"Gone dropped due to no valid points!  Dropped by Position: 1 "}, messages);
}

TEST_F(WAMConversionTest, SummaryLines)
{
  prefs.reportAllTracks = true;
  // The zero-quality point of the second track is dropped while parsing; the third track has no points.
  EXPECT_EQ(0, convert(track("LTS", "1234") + point("000000") + track("A", "2") + point("000000", "0100", "00100", {{33, "0"}}) +
                         track("B", "3"),
    true));
  EXPECT_EQ((std::vector<std::string>{"LTS_1234 Points Processed: 1", "A_2 dropped due to no valid points!  Dropped by Local TQ: 1",
              "B_3 dropped due to no valid points!"}),
    messages);
}

TEST_F(WAMConversionTest, NoAcceptedPointGivesOne)
{
  EXPECT_EQ(1, convert(track("LTS", "1") + point("000000", "0", "0") + track("B", "2")));
  EXPECT_TRUE(scenario.platforms.empty());
  EXPECT_EQ(2u, messages.size());
}

namespace
{

/// The entity's generic data as "time tag=value duration" texts, in time order.
std::vector<std::string> genericData(const ScenarioUD& scenario, uint64_t id)
{
  std::vector<std::string> items;
  const GenericDataUD* data = scenario.getGenericData(id);
  if (data == nullptr)
    return items;
  for (const auto& stamp : data->dataByTime())
  {
    for (const GenericDataRecord& record : stamp.second)
    {
      std::ostringstream text;
      text << stamp.first << " " << data->getTag(record.item.tagId) << "=" << record.item.value << " "
           << record.duration;
      items.push_back(text.str());
    }
  }
  return items;
}

}

TEST_F(WAMConversionTest, PointFieldsBecomeGenericDataWhenTheirValueIsNew)
{
  // STN holds A, is empty, then holds A again: recorded twice. The ID marker stays X: once.
  EXPECT_EQ(0, convert(track("A", "1") + point("000000", "0100", "00100", {{20, "X"}, {25, "A"}, {55, "Tanker"}}) +
                       point("000010", "0101", "00100", {{20, "X"}}) +
                       point("000020", "0102", "00100", {{20, "X"}, {25, "A"}, {36, "Unit 7"}})));
  EXPECT_EQ((std::vector<std::string>{"0 ID Marker=X -1", "0 STN=A -1", "0 Specific Type=Tanker -1", "20 STN=A -1",
              "20 Reporting Unit=Unit 7 -1"}),
    genericData(scenario, 1));
}

TEST_F(WAMConversionTest, ActionsBecomeTheScenariosGenericDataForTenSeconds)
{
  const auto action = [](const std::string& number, const std::string& hhmmss, const std::string& label,
                        const std::string& value) {
    return text(line("ACTION", 148, {{1, "20200102"}, {2, hhmmss}, {5, "LTS"}, {6, number}, {13, value},
                                      {41, label}})) + "\n";
  };
  // Every track is dropped; the actions still count.
  EXPECT_EQ(1, convert(track("LTS", "1") + point("000000", "0", "0") + action("2", "000010", "Weapon", "Fox 2") +
                       action("1", "000005", "Status", "Splash") + action("3", "000000", "", "none") +
                       action("4", "000000", "Label", "")));
  EXPECT_EQ((std::vector<std::string>{"86405 Status=Splash 10", "86410 Weapon=Fox 2 10"}), genericData(scenario, 0));
}

namespace
{

/// The entity's category data as "time name=value" texts, sorted.
std::vector<std::string> categoryData(const ScenarioUD& scenario, uint64_t id)
{
  std::vector<std::string> items;
  const ObjectUD* entity = scenario.findObject(id);
  if (entity == nullptr || entity->categoryData() == nullptr)
    return items;
  for (const auto& category : *entity->categoryData())
  {
    const std::string name = scenario.categoryManager.getCategoryNameString(category.first);
    for (const auto& sample : category.second)
    {
      std::ostringstream text;
      text << sample.first << " " << name << "=" << scenario.categoryManager.getCategoryValueString(category.first, sample.second);
      items.push_back(text.str());
    }
  }
  std::sort(items.begin(), items.end());
  return items;
}

}

TEST_F(WAMConversionTest, TrackFieldsBecomeCategoryDataOfThePlatform)
{
  const std::string fullTrack = text(line("TRACK", 20, {{1, "LTS"}, {2, "1234"}, {3, "Viper"}, {4, "77"}, {5, "F-16"},
    {7, "CAP"}, {10, "Red Flag"}, {13, "US"}, {17, "Y"}, {18, "Fighter"}})) + "\n";
  EXPECT_EQ(0, convert(fullTrack + point("000000") + track("B", "") + point("000000")));
  EXPECT_EQ((std::vector<std::string>{"-1 Affinity=Unknown", "-1 Country=US", "-1 Data Format=WAM", "-1 Data Source=LTS",
              "-1 Domain=Unknown", "-1 Exercise=Red Flag", "-1 LTS=1234", "-1 Mission=CAP", "-1 Taxonomy=Fighter",
              "-1 Track Source=LTS", "-1 Truth Data=Y", "-1 Unit Number=77", "-1 Unit Type=F-16"}),
    categoryData(scenario, 1));
  // A track without truth data is not ground truth.
  EXPECT_EQ((std::vector<std::string>{"-1 Affinity=Unknown", "-1 Data Format=WAM", "-1 Data Source=B", "-1 Domain=Unknown",
              "-1 Track Source=B", "-1 Truth Data=N"}),
    categoryData(scenario, 2));
}

TEST_F(WAMConversionTest, PointFieldsBecomeCategoryDataWhenTheirValueIsNew)
{
  // Affinity and domain at the first point (time -1), then when they change; the local track
  // quality holds 5, is empty, then holds 5 again: recorded twice. The point's data source at the
  // first point does not replace the track's, given at the same time.
  EXPECT_EQ(0, convert(track("A", "1") + point("000000", "0100", "00100", {{17, "A"}, {19, "F"}, {33, "5"}, {15, "Radar"}}) +
                       point("000010", "0101", "00100", {{17, "A"}, {19, "F"}}) +
                       point("000020", "0102", "00100", {{17, "S"}, {19, "A"}, {33, "5"}, {28, "1234"}})));
  EXPECT_EQ((std::vector<std::string>{"-1 A=1", "-1 Affinity=Friendly", "-1 Data Format=WAM", "-1 Data Source=A",
              "-1 Domain=Air", "-1 Local Track Quality=5", "-1 Track Source=A", "-1 Truth Data=N",
              "20 Affinity=Assumed Friend", "20 Domain=Surface", "20 Local Track Quality=5", "20 Mode 2=1234"}),
    categoryData(scenario, 1));
}

TEST_F(WAMConversionTest, AffinityAndDomainTexts)
{
  const std::pair<std::string, std::string> affinities[] = {{"F", "Friendly"}, {"H", "Hostile"}, {"", "Unknown"},
    {"O", "Other"}, {"P", "Pending"}, {"S", "Suspect"}, {"A", "Assumed Friend"}, {"N", "Neutral"}, {"X", "Undefined"}};
  const std::pair<std::string, std::string> domains[] = {{"A", "Air"}, {"S", "Surface"}, {"U", "Subsurface"},
    {"L", "Land"}, {"C", "Space"}, {"O", "Other"}, {"Z", "Unknown"}, {"O", "Other"}, {"A", "Air"}};
  std::string points;
  for (size_t i = 0; i < 9; ++i)
    points += point("00000" + std::to_string(i), "010" + std::to_string(i), "00100",
      {{19, affinities[i].first}, {17, domains[i].first}});
  EXPECT_EQ(0, convert(track("A", "1") + points));
  const std::vector<std::string> items = categoryData(scenario, 1);
  for (size_t i = 0; i < 9; ++i)
  {
    const std::string time = i == 0 ? "-1" : std::to_string(i);
    EXPECT_NE(items.end(), std::find(items.begin(), items.end(), time + " Affinity=" + affinities[i].second)) << i;
    EXPECT_NE(items.end(), std::find(items.begin(), items.end(), time + " Domain=" + domains[i].second)) << i;
  }
}
