/*
 * Checks what publishing does to a scenario: which records become generic data entries and which
 * deployments also become buoy platforms. The tests build token lines, hand them to a collector
 * through AddEVT, then call the publish helper, which runs CreateEvents and returns the text
 * printed meanwhile. Results are read back from the scenario's generic data and platforms. The
 * collector keeps its records after publishing, so a second run publishes them again. New buoys
 * take ids above the scenario's highest one, so it matters which platforms are added before
 * publishing.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include <regex>
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVEvt.h"
#include "plugins/filereader/csv/CSVRecordDates.h"
#include "plugins/filereader/csv/test/CsvLines.h"
#include "plugins/filereader/csv/test/GenericDataEntries.h"
#include "plugins/filereader/csv/test/PlatformMotion.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/StreamCapture.h"

namespace
{

using csvTest::motionOf;
using kelCore::DEG2RAD;

/// A SCORE deployment of buoy TID `tid` with source, call sign and depth, at the seconds of 1 January.
std::vector<std::string> deployment(const std::string& source, const std::string& tid, const std::string& callsign,
  const std::string& depth, const std::string& seconds)
{
  // A SCORE deployment needs at least 31 tokens; the last of them, index 30, is the annotation.
  // With month and day 1 and hour and minute 0, the event time equals the seconds token, so "100"
  // gives 100.0.
  auto tokens = csvTest::scoreEvent("DEP", 31);
  tokens[2] = "1";
  tokens[3] = "1";
  tokens[4] = "0";
  tokens[5] = "0";
  tokens[6] = seconds;
  tokens[7] = source;
  tokens[8] = tid;
  tokens[13] = depth;
  tokens[16] = callsign;
  tokens[30] = "ANN";
  return tokens;
}

/// Publishes the collector into a fresh scenario; the standard output it wrote.
std::string publish(CSVEvt& collector, ScenarioUD& scenario)
{
  // The capture must exist before CreateEvents runs, because the list sizes are printed during
  // that call.
  kelTest::StreamCapture out(std::cout);
  collector.CreateEvents(&scenario, nullptr, nullptr, scenario.createGenericData(0));
  return out.text();
}

/// The number after the last underscore of a key.
int keyNumber(const std::string& key)
{
  // Searching from the end skips the underscore inside "PluginData_"; std::stoi throws if no
  // digits follow the last one.
  return std::stoi(key.substr(key.rfind('_') + 1));
}

TEST(CSVEvtPublishTest, WritesTheCountsOfEveryList)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  collector.AddEVT(csvTest::scoreEvent("GEO", 21), 1);
  collector.AddEVT(csvTest::scoreEvent("GEO", 21), 1);
  collector.AddEVT(csvTest::scoreEvent("FP", 21), 1);
  collector.AddEVT(csvTest::scoreEvent("NTDS", 22), 1);
  // This line differs from the first FP line only in its serial number. It replaces the earlier
  // record instead of adding one, so one fixed point is left, with serial S2, while the two
  // identical GEO lines both stay.
  auto otherFp = csvTest::scoreEvent("FP", 21);
  otherFp[17] = "S2";
  collector.AddEVT(otherFp, 1);
  ScenarioUD scenario;
  EXPECT_EQ("DeploymentEvent size = 0\nNoteEvent size =       0\nDopplerEvent size =    0\n"
            "ContactEvent size =    0\nCPAEvent size =        0\nMINEvent size =        0\n"
            "NTDSEvent size =       1\nGEOEvent size =        2\nFPEvent size =         1\n"
            "ATKEvent size =        0\n",
    publish(collector, scenario));
  ASSERT_EQ(1u, collector.fixedPointEvents.size());
  EXPECT_EQ("S2", collector.fixedPointEvents[0]->common.serialNum);
  // The NTDS report and the remaining fixed point are published; geometry events are not.
  EXPECT_EQ(2u, csvTest::entries(scenario.getGenericData(0)).size());
}

TEST(CSVEvtPublishTest, PublishesEventTextsAndRawXmlUnderOneCounter)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  // The lines are added as note, NTDS, deployment, yet the deployment is published first: with
  // equal times, the order comes from the kind of event and not from the order of adding.
  auto note = csvTest::scoreEvent("NOT", 22);
  note[21] = "hello";
  collector.AddEVT(note, 1);
  auto ntds = csvTest::scoreEvent("XML-NTDS", 22);
  ntds[21] = "<stamp a=\"1\">x</stamp>";
  collector.AddEVT(ntds, 1);
  collector.AddEVT(csvTest::scoreEvent("BUOY", 31), 1);
  ScenarioUD scenario;
  publish(collector, scenario);
  const auto list = csvTest::entries(scenario.getGenericData(0));
  ASSERT_EQ(3u, list.size());
  // All three share the line's time; in publishing order: deployment, note, NTDS.
  const std::regex text("PluginData_SCOREEvent_[0-9]+");
  const std::regex raw("PluginData_SCOREEventRawXML_[0-9]+");
  EXPECT_TRUE(std::regex_match(std::get<1>(list[0]), text));
  // CSO is empty because the annotation token is empty. LIFE is missing because a line of 31
  // tokens ends before that value.
  EXPECT_EQ("EVT=DEP`ID=S1`CSO=`CSB=ALPHA`CSR=`DEPTH=1000`CSBLAT=10`CSBLON=20`CSBALT=1000", std::get<2>(list[0]));
  EXPECT_TRUE(std::regex_match(std::get<1>(list[1]), text));
  EXPECT_EQ("EVT=NOT`ID=S1`CSO=ALPHA`CSOLAT=10`CSOLON=20`CSOALT=1000`NOT=hello", std::get<2>(list[1]));
  EXPECT_TRUE(std::regex_match(std::get<1>(list[2]), raw));
  EXPECT_EQ("<stamp a=&quot;1&quot;>x</stamp>", std::get<2>(list[2]));
  // Text entries and raw XML entries draw from one counter, so the numbers run on without a gap
  // even though the key prefixes differ. Only differences are compared, since the start value
  // depends on what ran before.
  EXPECT_EQ(keyNumber(std::get<1>(list[0])) + 1, keyNumber(std::get<1>(list[1])));
  EXPECT_EQ(keyNumber(std::get<1>(list[1])) + 1, keyNumber(std::get<1>(list[2])));
  for (const auto& entry : list)
  {
    // 2 January 01:02:03.5 is 86400 + 3600 + 120 + 3.5 = 90123.5 seconds from the start of the
    // year.
    EXPECT_DOUBLE_EQ(90123.5, std::get<0>(entry));
    EXPECT_EQ(-1.0, std::get<3>(entry));
  }
}

/// The buoy platforms of the scenario by call sign.
std::vector<const PlatformUD*> buoys(const ScenarioUD& scenario)
{
  std::vector<const PlatformUD*> list;
  for (const auto& [id, platform] : scenario.platforms)
    list.push_back(platform.get());
  return list;
}

TEST(CSVEvtPublishTest, ASonDeploymentMakesABuoyPlatform)
{
  // The icon follows the whole call sign regardless of case: "dc" and "Vl" match, while "DCX" and
  // "D" fall back to an-ssq-53, as does an empty call sign. The source must be exactly "SON";
  // "son" makes no platform.
  const struct
  {
    const char* source;
    const char* callsign;
    bool buoy;
    const char* icon;
  } cases[] = {
    {"SON", "dc", true, "an-ssq-62"},
    {"SON", "Vl", true, "an-ssq-77"},
    {"SON", "DCX", true, "an-ssq-53"},
    {"SON", "D", true, "an-ssq-53"},
    {"SON", "", true, "an-ssq-53"},
    {"son", "DC", false, nullptr},
  };
  for (const auto& c : cases)
  {
    CSVRecordDates dates;
    CSVEvt collector(dates);
    collector.AddEVT(deployment(c.source, "7", c.callsign, "100", "100"), 1);
    ScenarioUD scenario;
    // The next platform has to get id 11, one above the highest id set here.
    scenario.highestId = 10;
    publish(collector, scenario);
    // The deployment text is published whether or not a buoy is made.
    EXPECT_EQ(1u, csvTest::entries(scenario.getGenericData(0)).size());
    const auto list = buoys(scenario);
    ASSERT_EQ(c.buoy ? 1u : 0u, list.size()) << c.source;
    if (!c.buoy)
      continue;
    const PlatformUD* buoy = list[0];
    EXPECT_EQ(11u, buoy->UniqueID());
    EXPECT_EQ(c.icon, buoy->header()->iconName()) << c.callsign;
    EXPECT_EQ(c.callsign, buoy->header()->callSign());
    EXPECT_EQ(UTILS::CS_LLA, buoy->header()->coordSystem());
    const auto& states = motionOf(buoy).states();
    ASSERT_EQ(1u, states.size()) << "a scenario that ends at the buoy's own time";
    const MotionStateUD& state = *states.begin()->second;
    EXPECT_EQ(100.0, state.time);
    EXPECT_DOUBLE_EQ(10 * DEG2RAD, state.lla()[0]);
    EXPECT_DOUBLE_EQ(20 * DEG2RAD, state.lla()[1]);
    // The depth token is in feet and becomes a negative altitude in metres: 100 * 0.30479999 =
    // 30.479999, stored as -30.479999.
    EXPECT_DOUBLE_EQ(-30.479999, state.lla()[2]);
    EXPECT_DOUBLE_EQ(90 * DEG2RAD, state.orientation()[0]);
    EXPECT_NEAR(5.1444444, state.Speed(), 1e-9);
  }
}

// Publishing hands the platform over to the scenario. A second run must neither move nor destroy
// it, which the test checks by comparing the pointer and then reading the header through it.
TEST(CSVEvtPublishTest, PublishingAgainLeavesTheBuoysWithTheScenario)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  collector.AddEVT(deployment("SON", "7", "DC", "100", "50"), 1);
  ScenarioUD scenario;
  publish(collector, scenario);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* buoy = scenario.platforms.begin()->second.get();
  // The collector made a new buoy for the deployment again; the first one stays the scenario's.
  publish(collector, scenario);
  ASSERT_EQ(2u, scenario.platforms.size());
  EXPECT_EQ(buoy, scenario.platforms.begin()->second.get());
  EXPECT_EQ("DC", buoy->header()->callSign());
  EXPECT_EQ("DC", scenario.platforms.rbegin()->second->header()->callSign());
}

TEST(CSVEvtPublishTest, TheLastDeploymentOfABuoyKeepsItsPlatformToTheScenarioEnd)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  collector.AddEVT(deployment("SON", "7", "DC", "100", "50"), 1);
  // Same TID as the first deployment, but 50 s later, one degree further north and with a negative
  // depth. Its buoy takes the place of the earlier one.
  auto later = deployment("SON", "7", "DC", "-200", "100");
  later[9] = "11";
  collector.AddEVT(later, 1);
  ScenarioUD scenario;
  // A platform of the scenario that lasts to 500 s.
  auto header = std::make_unique<PlatformHeaderUD>(1, nullptr);
  header->SetCallSign("LONG");
  header->SetIconName("ship", 0);
  auto other = std::make_unique<PlatformUD>(&scenario, std::move(header));
  const double lla[3] = {0.1, 0.2, 0.0};
  // The states at 0 s and 500 s set the scenario's end, up to which the buoy must be extended.
  other->AddState(0.0, lla, nullptr, 0.0);
  other->AddState(500.0, lla, nullptr, 0.0);
  ASSERT_EQ(0, scenario.addPlatform(std::move(other)));

  publish(collector, scenario);
  // Both deployments are published as text, although only the later one keeps a platform; the
  // second platform counted below is LONG.
  EXPECT_EQ(2u, csvTest::entries(scenario.getGenericData(0)).size());
  ASSERT_EQ(2u, scenario.platforms.size());
  const PlatformUD* buoy = scenario.platforms.rbegin()->second.get();
  EXPECT_EQ(3u, buoy->UniqueID()) << "the replaced buoy's id is not used again";
  const auto& states = motionOf(buoy).states();
  ASSERT_EQ(2u, states.size());
  const MotionStateUD& first = *states.at(100.0);
  const MotionStateUD& last = *states.at(500.0);
  EXPECT_DOUBLE_EQ(11 * DEG2RAD, first.lla()[0]);
  // The sign of the depth is dropped before it is turned downwards: -200 feet gives -60.959998,
  // just as +200 would lie below the surface.
  EXPECT_DOUBLE_EQ(-60.959998, first.lla()[2]);
  // The closing state at 500 s repeats position, orientation and speed of the state at 100 s, so
  // the buoy does not drift along its course.
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_DOUBLE_EQ(first.lla()[i], last.lla()[i]);
    EXPECT_DOUBLE_EQ(first.orientation()[i], last.orientation()[i]);
  }
  EXPECT_NEAR(first.Speed(), last.Speed(), 1e-9);
}

TEST(CSVEvtPublishTest, APmrfDeploymentMakesNoBuoy)
{
  CSVRecordDates dates;
  CSVEvt collector(dates);
  // The last argument selects the line format: 1 is SCORE, 2 is PMRF. A PMRF deployment is
  // published as text only, without position, life or depth, and its CSO is the TID 33.
  collector.AddEVT(csvTest::pmrfEvent("DEP", 15), 2);
  ScenarioUD scenario;
  publish(collector, scenario);
  EXPECT_TRUE(scenario.platforms.empty());
  const auto list = csvTest::entries(scenario.getGenericData(0));
  ASSERT_EQ(1u, list.size());
  EXPECT_EQ("EVT=DEP`ID=P9`CSO=33`CSB=BRAVO`CSR=", std::get<2>(list[0]));
}

}
