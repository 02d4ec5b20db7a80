/*
 * Feeds small range files to the CSV reader and checks what ends up in the scenario: platforms
 * with icons and call signs, motion states in radians and metres, generic data, and the messages
 * told. The reading tests build token lists with the csvTest helpers, change single tokens by
 * index, and hand them to TokenRead, which writes, parses and captures in its constructor. The
 * test then looks at the scenario it passed in and at the texts TokenRead kept. The first two
 * tests call the name conversions directly instead. Token indexes used here must match the layouts
 * in CsvLines.h.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/csv/CSVPos.h"
#include "plugins/filereader/csv/ScoreMsgId.h"
#include "plugins/filereader/csv/test/CsvLines.h"
#include "plugins/filereader/csv/test/GenericDataEntries.h"
#include "plugins/filereader/csv/test/PlatformMotion.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using csvTest::join;
using csvTest::motionOf;
using csvTest::PKL_PMRF;
using csvTest::PKL_SCORE;
using csvTest::SCORE_ORG;
using kelCore::DEG2RAD;
using kelCore::PI;

/// Reads the token lines as one file into the scenario, capturing both standard streams.
struct TokenRead
{
  // The whole read happens during construction, so a test can check its results on the next
  // statement. The scenario stays the caller's and is filled in place. A tangentPlane of 0 takes
  // positions from latitude and longitude, 1 from X and Y.
  TokenRead(const std::vector<std::vector<std::string>>& lines, ScenarioUD& scenario, int tangentPlane = 0)
  {
    std::string text;
    for (const auto& line : lines)
      text += join(line) + "\n";
    path = scratch.write("range.csv", text);
    // Both captures are locals: they must stand before the parse, and their texts must be copied
    // into the members before the constructor returns.
    kelTest::StreamCapture outCapture(std::cout);
    kelTest::NotifyCapture notices;
    // With an empty function in place, a pause the reader asks for returns at once and cannot hold
    // up the test run.
    reader.setPause([](unsigned int) {});
    result = reader.ParseCSVFile(path.c_str(), &scenario, -1, tangentPlane);
    out = outCapture.text();
    err = notices.text(kelNotify::NOTIFY_ERROR);
  }

  // Declared first and so destroyed last: the directory with the file outlives the reader.
  kelTest::ScratchDirectory scratch;
  std::string path;
  CSVFile reader;
  int result = -1;
  std::string out;
  std::string err;  ///< the errors told, one a line
};

// Splits at each comma, the reverse of csvTest::join. Empty fields are kept, so "A,,B" gives "A",
// "" and "B", and the indexes of later tokens do not shift. Quotes have no special meaning.
std::vector<std::string> line(const std::string& text)
{
  std::vector<std::string> tokens;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start))
  {
    tokens.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma is always added: a text without a comma gives one token, and a
  // trailing comma gives an empty last one.
  tokens.push_back(text.substr(start));
  return tokens;
}

// Names match whatever their case, but mostly as whole words: "Ship2" gets the same SonoV.png and
// type 8 as an empty name. A name that contains BQM, such as "xBQMy", is a missile of type 6,
// while "bqm" alone ends at SonoV.png and 8.
TEST(CSVPosTest, MapsVehicleTypeNamesToIconsAndPlatformTypes)
{
  const struct
  {
    const char* name;
    const char* icon;
    int type;
  } cases[] = {
    {"mk30", "Mk30V_N.png", 12}, {"MK39", "Mk30V_N.png", 12}, {"Mk46", "Mk46V_N.png", 12},
    {"MK48", "Mk48V_N.png", 12}, {"TORP", "Mk48V_N.png", 12}, {"xBQMy", "MissileV_N.png", 6},
    {"SubMissile", "MissileV_N.png", 6}, {"missile", "SonoV.png", 8}, {"bqm", "SonoV.png", 8},
    {"sub", "SubV_N.png", 2}, {"ship", "ShipV_N.png", 1}, {"Surf", "UnkSurf_N.png", 1}, {"sh60", "SH60V_N.png", 5},
    {"SH2", "SH3V_N.png", 5}, {"sh3", "SH3V_N.png", 5}, {"MSL", "MissileV_N.png", 6}, {"HELO", "SH60V_N.png", 5},
    {"s3", "S3V_N.png", 3}, {"P3", "P3V_N.png", 3}, {"F14", "F14V_N.png", 3}, {"f18", "F18V_N.png", 3},
    {"A6", "A6V_N.png", 3}, {"E2C", "E2CV_N.png", 3}, {"air", "IFFplane.png", 3}, {"PLANE", "IFFplane.png", 3},
    {"land site", "LandSiteV_N.png", 9}, {"Marker", "plus.png", 9}, {"diamond", "plus.png", 9},
    {"SONO", "SonoV.png", 8}, {"", "SonoV.png", 8}, {"Ship2", "SonoV.png", 8},
  };
  for (const auto& c : cases)
  {
    // No case expects -1, so a call that left the type unwritten would fail.
    int type = -1;
    EXPECT_EQ(c.icon, GetVehicleType(c.name, &type)) << c.name;
    EXPECT_EQ(c.type, type) << c.name;
  }
}

// Codes outside 1 to 3 are named "Unknown". Only the exact upper-case "RER" is renamed; "rer"
// passes through unchanged.
TEST(CSVPosTest, NamesAffinitiesAndSources)
{
  const std::pair<int, const char*> affinities[] = {
    {1, "Friendly"}, {2, "Hostile"}, {3, "Neutral"}, {4, "Unknown"}, {0, "Unknown"}, {7, "Unknown"}};
  for (const auto& [code, name] : affinities)
    EXPECT_EQ(name, GetAffinityString(static_cast<E_IFF>(code)));
  EXPECT_EQ("IFF", convertCSVName2OrvaneName("RER"));
  EXPECT_EQ("rer", convertCSVName2OrvaneName("rer"));
  EXPECT_EQ("LTS", convertCSVName2OrvaneName("LTS"));
}

// The affinity replaces the N at the end of the icon name: F18V_N.png becomes F18V_H.png for 2,
// F18V_U.png for 4 and F18V_F.png for 1, while 3 and 7 leave it. Icons without that ending, such
// as plus.png, are the same for the affinities tried here.
TEST(CSVPosTest, AScoreLegendMakesAPlatformWithTheIconOfItsAffinity)
{
  const struct
  {
    const char* vehicle;
    const char* affinity;
    const char* icon;
  } cases[] = {
    {"F18", "2", "F18V_H.png"}, {"F18", "4", "F18V_U.png"}, {"F18", "3", "F18V_N.png"}, {"F18", "7", "F18V_N.png"},
    {"F18", "1", "F18V_F.png"}, {"AIR", "1", "IFFplane.png"}, {"Marker", "2", "plus.png"}, {"SONO", "4", "SonoV.png"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    // New platforms are numbered from the highest id in use, so the one made here must be 5.
    scenario.highestId = 4;
    TokenRead read({line(PKL_SCORE), line(SCORE_ORG), csvTest::scoreLeg("LTS", "12", "ALPHA", c.vehicle, c.affinity)},
      scenario);
    ASSERT_EQ(1u, scenario.platforms.size());
    const PlatformUD* platform = scenario.platforms.at(5).get();
    EXPECT_EQ(c.icon, platform->header()->iconName()) << c.vehicle << " " << c.affinity;
    EXPECT_EQ("ALPHA", platform->header()->callSign());
    EXPECT_EQ(UTILS::CS_LLA, platform->header()->coordSystem());
    // The origin's latitude is stored in radians, its altitude of 12.5 as it stands in the file.
    // The origin line has to come before the legend for the platform to take it.
    EXPECT_DOUBLE_EQ(33.026669 * DEG2RAD, platform->header()->converter().referenceLat());
    EXPECT_DOUBLE_EQ(12.5, platform->header()->converter().referenceAlt());
    EXPECT_EQ(SCORE::toOriginalID(SCORE::UMF_LTS, 12), platform->GetOriginalID());
    EXPECT_EQ(5u, platform->UniqueID());
  }
}

// A repeated source and TID makes no second platform, and the first legend's icon and call sign
// stay. Both legends are still kept as generic data under the tag LEG, at their own times.
TEST(CSVPosTest, ASecondScoreLegendUpdatesAndAddsAnotherLegEntry)
{
  ScenarioUD scenario;
  auto second = csvTest::scoreLeg("LTS", "12", "OTHER", "Ship", "1");
  // Token 6 holds the seconds, which moves the second legend to time 30 and so gives it an entry
  // of its own.
  second[6] = "30";
  TokenRead read({line(PKL_SCORE), csvTest::scoreLeg("LTS", "12", "ALPHA", "F18", "2"), second}, scenario);
  EXPECT_EQ("\nParsing File : " + read.path + "\nAlready seen this LEG, src= LTS, tid= 12, updating ...\n", read.out);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* platform = scenario.platforms.begin()->second.get();
  EXPECT_EQ("F18V_H.png", platform->header()->iconName());
  EXPECT_EQ("ALPHA", platform->header()->callSign());
  const auto entries = csvTest::entries(scenario.getGenericData(platform->UniqueID()));
  ASSERT_EQ(2u, entries.size());
  // The stored value is tokens 7 to 14 of the legend joined by spaces, from the source to "d14".
  EXPECT_EQ((csvTest::Entry{0.0, "LEG", "LTS 12 ALPHA F18 d11 2 d13 d14", -1.0}), entries[0]);
  EXPECT_EQ((csvTest::Entry{30.0, "LEG", "LTS 12 OTHER Ship d11 1 d13 d14", -1.0}), entries[1]);
}

// The legend stands after the position it belongs to, and the two still end in one platform.
// Degrees become radians, 1000 feet become 304.79999 metres and 10 knots become 5.1444444 metres
// per second. With only a course on the line, pitch and roll are 0.
TEST(CSVPosTest, AScorePositionBecomesAStateInRangeUnits)
{
  ScenarioUD scenario;
  TokenRead read(
    {line(PKL_SCORE), csvTest::scorePos("LTS", "12", "7.5"), csvTest::scoreLeg("LTS", "12", "A", "Ship", "3")}, scenario);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* platform = scenario.platforms.begin()->second.get();
  const auto& states = motionOf(platform).states();
  ASSERT_EQ(1u, states.size());
  const MotionStateUD& state = *states.at(7.5);
  EXPECT_DOUBLE_EQ(10 * DEG2RAD, state.lla()[0]);
  EXPECT_DOUBLE_EQ(20 * DEG2RAD, state.lla()[1]);
  EXPECT_DOUBLE_EQ(304.79999, state.lla()[2]);
  EXPECT_DOUBLE_EQ(90 * DEG2RAD, state.orientation()[0]);
  EXPECT_EQ(0.0, state.orientation()[1]);
  EXPECT_EQ(0.0, state.orientation()[2]);
  EXPECT_NEAR(5.1444444, state.Speed(), 1e-9);
  EXPECT_EQ(2021, scenario.referenceDate.tm_year + 1900);
  EXPECT_EQ(7.5, read.reader.latestTime());
}

// Headings are brought into 0 up to but not including a full turn: -90 becomes 270 degrees, 360
// and 720 become 0. Latitudes are wrapped as angles into -180 to 180 degrees with both ends kept,
// so 190 becomes -170, but 180 and -180 stay as they are. They are not limited to 90.
TEST(CSVPosTest, NormalisesHeadingsAndPositions)
{
  const struct
  {
    const char* heading;
    const char* latitude;
    double yaw;
    double lat;
  } cases[] = {
    {"-90", "10", 3 * PI / 2, 10 * DEG2RAD}, {"720", "190", 0.0, 190 * DEG2RAD - 2 * PI}, {"360", "-180", 0.0, -PI},
    {"45", "180", 45 * DEG2RAD, PI},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    auto pos = csvTest::scorePos("LTS", "1", "1");
    // Token 14 is the heading and token 9 the latitude.
    pos[14] = c.heading;
    pos[9] = c.latitude;
    TokenRead read({line(PKL_SCORE), csvTest::scoreLeg("LTS", "1", "A", "Ship", "3"), pos}, scenario);
    const MotionStateUD& state = *motionOf(scenario.platforms.begin()->second.get()).states().at(1.0);
    EXPECT_NEAR(c.yaw, state.orientation()[0], 1e-12) << c.heading;
    EXPECT_NEAR(c.lat, state.lla()[0], 1e-12) << c.latitude;
  }
}

// The marker at token 23, accepted in lower case, makes tokens 24 to 26 the yaw, pitch and roll.
// The zero check goes by text: "0", "0", "0" falls back to the course of 90, whereas "0", "0",
// "0.0" is taken as a real orientation of zeros. Yaw is wrapped to a positive angle, -10 giving
// 350, and roll to a signed one, 190 giving -170.
TEST(CSVPosTest, AnE3DMarkerGivesTheOrientationUnlessItIsAllZero)
{
  const struct
  {
    std::vector<std::string> angles;
    size_t count;
    double yaw;
    double pitch;
    double roll;
  } cases[] = {
    {{"0", "0", "0"}, 28, 90 * DEG2RAD, 0.0, 0.0},
    {{"0", "0", "0.0"}, 28, 0.0, 0.0, 0.0},
    {{"-10", "5", "190"}, 28, 350 * DEG2RAD, 5 * DEG2RAD, -170 * DEG2RAD},
    {{"-10", "5", "190"}, 27, 90 * DEG2RAD, 0.0, 0.0},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    auto pos = csvTest::scorePos("LTS", "1", "1");
    // scorePos returns 24 tokens, so the list must grow before the angles are written. At 27
    // tokens all three angles still fit, yet the line counts as too short for them and the course
    // is used.
    pos.resize(c.count);
    pos[23] = "e3d";
    for (size_t i = 0; i < 3 && 24 + i < c.count; ++i)
      pos[24 + i] = c.angles[i];
    TokenRead read({line(PKL_SCORE), csvTest::scoreLeg("LTS", "1", "A", "Ship", "3"), pos}, scenario);
    const MotionStateUD& state = *motionOf(scenario.platforms.begin()->second.get()).states().at(1.0);
    EXPECT_NEAR(c.yaw, state.orientation()[0], 1e-12) << c.angles[2] << " " << c.count;
    EXPECT_NEAR(c.pitch, state.orientation()[1], 1e-12);
    EXPECT_NEAR(c.roll, state.orientation()[2], 1e-12);
  }
}

// The squawk is part of the identifier: the legend for XYZ 12 has none, so the position with
// squawk 5 finds no match and gets its own default platform. The first SON position makes another
// default, which the second one then shares without a further message.
TEST(CSVPosTest, AScorePositionWithoutLegendGetsADefaultOne)
{
  ScenarioUD scenario;
  auto squawked = csvTest::scorePos("XYZ", "12", "1");
  squawked[22] = "5";
  auto sono = csvTest::scorePos("SON", "77", "2");
  sono.resize(25);
  // "SON" at token 23 makes token 24 the start of the default call sign, to which the TID is
  // added: "BUOY-" and 77 give "BUOY-77".
  sono[23] = "SON";
  sono[24] = "BUOY-";
  TokenRead read({line(PKL_SCORE), csvTest::scoreLeg("XYZ", "12", "A", "Ship", "3"), squawked, sono,
              csvTest::scorePos("SON", "77", "3")},
    scenario);
  EXPECT_EQ("\nParsing File : " + read.path +
      "\nNo LEG id: Source: XYZ  TID: 12  Squawk: 5 - Creating a default!\n"
      "No LEG id: Source: SON  TID: 77 - Creating a default!\n",
    read.out);
  ASSERT_EQ(3u, scenario.platforms.size());
  // The walk relies on the order of the platforms: the one with a legend, then the squawk default,
  // then the buoy.
  auto platform = scenario.platforms.begin();
  EXPECT_EQ("A", (platform++)->second->header()->callSign());
  const PlatformUD* squawkDefault = (platform++)->second.get();
  // A default call sign is the squawk, the TID and the source number, each filled up to four
  // digits; 9999 is the number of an unknown source.
  EXPECT_EQ("0005 0012 9999", squawkDefault->header()->callSign());
  EXPECT_EQ("UnknownV_U.png", squawkDefault->header()->iconName());
  EXPECT_EQ(SCORE::toOriginalID(SCORE::UMF_UNKNOWN, 12), squawkDefault->GetOriginalID());
  EXPECT_NE(nullptr, scenario.getGenericData(squawkDefault->UniqueID()));
  const PlatformUD* buoy = platform->second.get();
  EXPECT_EQ("BUOY-77", buoy->header()->callSign());
  EXPECT_EQ("SonoV.png", buoy->header()->iconName());
  EXPECT_EQ(SCORE::toOriginalID(SCORE::UMF_SON, 77), buoy->GetOriginalID());
  EXPECT_EQ(2u, motionOf(buoy).states().size());
}

// Unlike a SCORE position, a PMRF position without a legend makes no default platform. Its message
// goes to the errors with file and line, not to the standard output.
TEST(CSVPosTest, APmrfPositionWithoutLegendIsToldWithItsLineAndSkipped)
{
  ScenarioUD scenario;
  TokenRead read({line(PKL_PMRF), csvTest::pmrfPos("5", "1")}, scenario);
  EXPECT_EQ("\nParsing File : " + read.path + "\n", read.out);
  EXPECT_EQ(read.path + ", line 2: No LEG id: Source: PMRF  TID: 5 - Skipping data.", read.err);
  EXPECT_TRUE(scenario.platforms.empty());
}

// PMRF legends carry neither date nor affinity, so the icon keeps its neutral form. The platform
// has an original id of 0 and no generic data. Feet and knots are converted by the same factors as
// in SCORE files.
TEST(CSVPosTest, ReadsPmrfLegendsAndPositions)
{
  ScenarioUD scenario;
  TokenRead read({line(PKL_PMRF), line("LEG,5,BRAVO,ship,x,PMRF,more"), csvTest::pmrfPos("5", "4")}, scenario);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* platform = scenario.platforms.begin()->second.get();
  EXPECT_EQ("BRAVO", platform->header()->callSign());
  EXPECT_EQ("ShipV_N.png", platform->header()->iconName());
  EXPECT_EQ(0u, platform->GetOriginalID());
  EXPECT_EQ(nullptr, scenario.getGenericData(platform->UniqueID()));
  const MotionStateUD& state = *motionOf(platform).states().at(4.0);
  EXPECT_DOUBLE_EQ(22 * DEG2RAD, state.lla()[0]);
  EXPECT_DOUBLE_EQ(-159 * DEG2RAD, state.lla()[1]);
  EXPECT_DOUBLE_EQ(500 * 0.30479999, state.lla()[2]);
  EXPECT_DOUBLE_EQ(45 * DEG2RAD, state.orientation()[0]);
  EXPECT_NEAR(20 * 0.51444444, state.Speed(), 1e-9);
}

// The middle legend has exactly the 6 fields needed and makes the platform, while the lines on
// either side are one field short. The platform therefore exists, but without any state.
TEST(CSVPosTest, ShortPmrfLinesAreReportedWithFileAndLine)
{
  ScenarioUD scenario;
  auto shortPos = csvTest::pmrfPos("5", "1");
  shortPos.resize(12);
  TokenRead read({line(PKL_PMRF), line("LEG,5,BRAVO,ship,x"), line("LEG,5,BRAVO,ship,x,PMRF"), shortPos}, scenario);
  EXPECT_EQ(read.path + ", line 2: a PMRF LEG line needs at least 6 fields, this one has 5; the line is skipped.\n" +
      read.path + ", line 4: a PMRF POS line needs at least 13 fields, this one has 12; the line is skipped.",
    read.err);
  ASSERT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ(0u, motionOf(scenario.platforms.begin()->second.get()).states().size());
}

// Each case puts the line under test between two good ones at 1 s and 3 s, which shows that a
// skipped line does not end the read. Blanks and tabs count as missing, but "0" is a valid
// coordinate. In the tangent plane only X and Y matter, so empty latitude and longitude fields are
// accepted there.
TEST(CSVPosTest, APositionLineWithoutItsLatitudeOrLongitudeIsToldAndSkipped)
{
  // The fields of a line set to a text each.
  const auto with = [](std::vector<std::string> tokens, const std::vector<std::pair<size_t, const char*>>& fields) {
    for (const auto& field : fields)
      tokens[field.first] = field.second;
    return tokens;
  };
  const auto score = [](const char* seconds) { return csvTest::scorePos("LTS", "1", seconds); };
  const auto pmrf = [](const char* seconds) { return csvTest::pmrfPos("5", seconds); };
  // The head sizes must stay different: the loop tells a SCORE case by its three head lines and a
  // PMRF case by its two.
  const std::vector<std::vector<std::string>> scoreHead = {
    line(PKL_SCORE), line(SCORE_ORG), csvTest::scoreLeg("LTS", "1", "A", "Ship", "3")};
  const std::vector<std::vector<std::string>> pmrfHead = {line(PKL_PMRF), line("LEG,5,BRAVO,ship,x,PMRF")};
  const std::string geodetic = "a POS line without its latitude or longitude gives no position; the line is skipped.";
  const std::string plane = "a POS line without its X or Y gives no position; the line is skipped.";
  const struct
  {
    const char* what;
    std::vector<std::vector<std::string>> head;
    std::vector<std::string> second;  ///< the position line between those of 1 s and 3 s
    int tangentPlane;
    std::string told;                 ///< of the second line, after its place; empty where it is read
  } cases[] = {
    {"a SCORE line of an empty latitude and longitude", scoreHead, with(score("2"), {{9, ""}, {10, ""}}), 0, geodetic},
    {"a SCORE line of a blank latitude", scoreHead, with(score("2"), {{9, " "}}), 0, geodetic},
    {"a SCORE line of an empty longitude", scoreHead, with(score("2"), {{10, ""}}), 0, geodetic},
    {"a SCORE line of a latitude and longitude of 0", scoreHead, with(score("2"), {{9, "0"}, {10, "0"}}), 0, ""},
    {"a PMRF line of an empty latitude and longitude", pmrfHead, with(pmrf("2"), {{8, ""}, {9, ""}}), 0, geodetic},
    {"a PMRF line of an empty longitude", pmrfHead, with(pmrf("2"), {{9, "\t"}}), 0, geodetic},
    {"a SCORE line of an empty Y in the tangent plane", scoreHead, with(score("2"), {{12, ""}}), 1, plane},
    {"a SCORE line of an empty latitude and longitude in the tangent plane", scoreHead,
     with(score("2"), {{9, ""}, {10, ""}}), 1, ""},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    std::vector<std::vector<std::string>> lines = c.head;
    lines.push_back(c.head.size() == 3 ? score("1") : pmrf("1"));
    lines.push_back(c.second);
    lines.push_back(c.head.size() == 3 ? score("3") : pmrf("3"));
    TokenRead read(lines, scenario, c.tangentPlane);
    EXPECT_EQ(0, read.result) << c.what;
    EXPECT_EQ(c.told.empty() ? "" : read.path + ", line " + std::to_string(lines.size() - 1) + ": " + c.told,
      read.err) << c.what;
    ASSERT_EQ(1u, scenario.platforms.size()) << c.what;
    std::vector<double> times;
    for (const auto& state : motionOf(scenario.platforms.begin()->second.get()).states())
      times.push_back(state.first);
    const std::vector<double> kept = c.told.empty() ? std::vector<double>{1, 2, 3} : std::vector<double>{1, 3};
    EXPECT_EQ(kept, times) << c.what;
  }
}

// One token fewer than the 15 of a legend or the 24 of a position drops a SCORE line without an
// error, where PMRF tells it. The short position does not make a default platform either.
TEST(CSVPosTest, ShortScoreLinesAreIgnoredSilently)
{
  ScenarioUD scenario;
  auto leg = csvTest::scoreLeg("LTS", "1", "A", "Ship", "3");
  auto shortLeg = leg;
  shortLeg.resize(14);
  auto shortPos = csvTest::scorePos("LTS", "1", "1");
  shortPos.resize(23);
  TokenRead read({line(PKL_SCORE), shortLeg, shortPos}, scenario);
  EXPECT_EQ("", read.err);
  EXPECT_TRUE(scenario.platforms.empty());
}

// Were each record counted from its own year, both positions would fall on 5 s and the later one
// could not be told from the earlier.
TEST(CSVPosTest, EveryPositionCountsFromTheYearOfTheFilesFirstRecord)
{
  ScenarioUD scenario;
  auto next = csvTest::scorePos("LTS", "1", "5");
  next[1] = "2022";
  TokenRead read({line(PKL_SCORE), csvTest::scoreLeg("LTS", "1", "A", "Ship", "3"), csvTest::scorePos("LTS", "1", "5"),
              next},
    scenario);
  EXPECT_EQ(2021, scenario.referenceDate.tm_year + 1900);
  // 5 s into 2021, and 5 s into 2022, the 365 days of 2021 later.
  std::vector<double> times;
  for (const auto& [time, state] : motionOf(scenario.platforms.begin()->second.get()).states())
    times.push_back(time);
  EXPECT_EQ((std::vector<double>{5.0, 365 * 86400.0 + 5.0}), times);
}

// With no PKL line to give the column layout, source and TID are read as "" and 0 for both
// legends. They therefore share one platform, the second is reported as already seen, and the call
// sign and vehicle type stay empty, which gives the fallback icon.
TEST(CSVPosTest, ALegendBeforeTheOriginOfAFileWithoutPklIsFiledUnderTheEmptyIdentifier)
{
  ScenarioUD scenario;
  TokenRead read({csvTest::scoreLeg("LTS", "1", "A", "F18", "2"), csvTest::scoreLeg("LTS", "2", "B", "Ship", "1"),
              line(SCORE_ORG)},
    scenario);
  EXPECT_EQ(0, read.result);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* platform = scenario.platforms.begin()->second.get();
  EXPECT_EQ("SonoV.png", platform->header()->iconName());
  EXPECT_EQ("", platform->header()->callSign());
  EXPECT_NE(std::string::npos, read.out.find("Already seen this LEG, src= , tid= 0, updating ...\n"));
}

// An origin applies only to legends after it: BRAVO, read before the ORG line, keeps a reference
// latitude of 0, and CHARLIE gets the new one. Ids start at 1 in a fresh scenario.
TEST(CSVPosTest, LegendsTakeTheScenarioOriginOfTheirTime)
{
  ScenarioUD scenario;
  TokenRead read({line(PKL_PMRF), line("LEG,5,BRAVO,ship,x,PMRF"), line("ORG,22.119439197,-159.91949881,x,3"),
              line("LEG,6,CHARLIE,ship,x,PMRF")},
    scenario);
  ASSERT_EQ(2u, scenario.platforms.size());
  EXPECT_EQ(0.0, scenario.platforms.at(1)->header()->converter().referenceLat());
  EXPECT_DOUBLE_EQ(22.119439197 * DEG2RAD, scenario.platforms.at(2)->header()->converter().referenceLat());
  EXPECT_DOUBLE_EQ(3.0, scenario.platforms.at(2)->header()->converter().referenceAlt());
}

// X and Y of 0 must land on the file's origin itself. The altitude still comes from Z alone, 1000
// feet, without the origin's 12.5 added.
TEST(CSVPosTest, TangentPlanePositionsComeFromTheFilesOrigin)
{
  ScenarioUD scenario;
  auto pos = csvTest::scorePos("LTS", "1", "1");
  pos[11] = "0";
  pos[12] = "0";
  TokenRead read({line(PKL_SCORE), line(SCORE_ORG), csvTest::scoreLeg("LTS", "1", "A", "Ship", "3"), pos}, scenario, 1);
  const MotionStateUD& state = *motionOf(scenario.platforms.begin()->second.get()).states().at(1.0);
  // The tolerance of 1e-7 radians is about 0.6 metres on the ground, room for the conversion
  // between the coordinate systems.
  EXPECT_NEAR(33.026669 * DEG2RAD, state.lla()[0], 1e-7);
  EXPECT_NEAR(-118.578636 * DEG2RAD, state.lla()[1], 1e-7);
  EXPECT_DOUBLE_EQ(304.79999, state.lla()[2]);
}

}
