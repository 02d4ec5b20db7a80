// Scenario-wide properties in the store and the calls that drive the scenario clock.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/Clock.h"
#include "core/time/VisualizationClock.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"

using PIServerTest::Announcement;

namespace
{

class ScenarioClockTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  kelCore::Clock& clock() { return *scenario.clock(); }
  kelData::DataStore::Transaction txn;
};

TEST_F(ScenarioClockTest, PropertiesAreWrittenToTheScenarioRecord)
{
  EXPECT_EQ("UNCLASSIFIED", api.getClassification());
  api.setClassification("SECRET");
  api.setClassificationColor(0xC02040FF);
  api.setOriginLLA(0.5, -1.0, 20.0);
  api.setAltitudeOrigin(30.0);
  api.setTangentPlaneOffsets(100.0, 200.0, 0.25);
  api.setWindSpeed(12.0);
  api.setWindDirection(1.5);
  const kelData::ScenarioProperties* properties = store.scenarioProperties(&txn);
  EXPECT_EQ("SECRET", properties->classification().label());
  EXPECT_EQ(0xC02040FFu, api.getClassificationColor());
  EXPECT_EQ(0.5, api.getLatitudeOrigin());
  EXPECT_EQ(-1.0, api.getLongitudeOrigin());
  EXPECT_EQ(30.0, properties->coordinateframe().referencella().alt());
  EXPECT_EQ(200.0, api.getTangentPlaneOffsetY());
  EXPECT_EQ(0.25, api.getTangentPlaneAngle());
  EXPECT_EQ(12.0, api.getWindSpeed());
  EXPECT_EQ(1.5, properties->windangle());
  DOVeri::PICoordReferenceFrame frame;
  EXPECT_EQ(0, api.getScenarioCoordReferenceFrame(&frame));
  EXPECT_EQ(0.5, frame.originLLA.x);
  EXPECT_EQ(1, api.getScenarioCoordReferenceFrame(nullptr));
}

TEST_F(ScenarioClockTest, ClassificationNeedsALoadedScenario)
{
  scenario.mode = 0;
  api.setClassification("SECRET");
  EXPECT_EQ("UNCLASSIFIED", api.getClassification());
  EXPECT_EQ((std::vector<std::string>{"setClassification(): Scenario not loaded.\n"}), server.texts("error"));
}

TEST_F(ScenarioClockTest, TheSameReferenceYearChangesNothingAndANewOneResetsTheClock)
{
  scenario.setTime(500.0);
  api.setReferenceYear(api.getReferenceYear());
  EXPECT_EQ(500.0, api.clockGetTime());
  api.setReferenceYear(2021);
  EXPECT_EQ(2021, api.getReferenceYear());
  EXPECT_EQ(0.0, api.clockGetTime());
}

TEST_F(ScenarioClockTest, ANegativeTimeKeepsTheClockAndAnnouncesTheDataAgain)
{
  scenario.setTime(40.0);
  store.update(0.0);
  api.clockSetTime(-5.0, 0.0);
  EXPECT_EQ(40.0, api.clockGetTime());
  EXPECT_EQ(40.0, store.updateTime());
  api.clockSetTime(45.0, 0.0);
  EXPECT_EQ(45.0, api.clockGetTime());
}

TEST_F(ScenarioClockTest, InFreeWheelSmallMovesAreIgnored)
{
  clock().setMode(kelCore::Clock::MODE_FREEWHEEL, kelCore::TimeStamp(store.referenceYear(), 100.0));
  const double now = api.clockGetTime();
  api.clockSetTime(now + 1.0, 2.0);
  EXPECT_EQ(now, api.clockGetTime());
  api.clockSetTime(now + 3.0, 2.0);
  EXPECT_NEAR(now + 3.0, api.clockGetTime(), 0.5);
}

TEST_F(ScenarioClockTest, AStepSetsTheScaleAndTurnsAPlayingClockAroundButLeavesAStoppedOneStopped)
{
  api.clockSetStep(-2.0);
  EXPECT_FALSE(api.clockIsPlaying());
  EXPECT_EQ(2.0, clock().timeScale());
  api.clockSetTime(100.0, 0.0);
  api.clockPlay();
  api.clockSetStep(-3.0);
  EXPECT_TRUE(api.clockIsPlaying());
  EXPECT_EQ(-3.0, api.clockGetStep());
  api.clockSetStep(0.0);
  EXPECT_FALSE(api.clockIsPlaying());
}

TEST_F(ScenarioClockTest, BeginAndEndComeFromTheDataAndAFileScenarioAnnouncesItsLoadingOnce)
{
  scenario.mode = 0;
  api.initializeScenario("track.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  api.clockAutoConfigureBeginEnd();
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ((std::vector<std::string>{std::string(PIServer::CLOCK_BOUNDS_NOT_FOUND) + "\n"}), server.texts("warning"));
  EXPECT_TRUE(server.texts("error").empty());
  // A static site's point holds for all time: the scenario begins with alpha's.
  platform("site", -1.0);
  platform("alpha", 10.0);
  const uint64_t other = platform("beta", 70.0);
  (void)other;
  server.clear();
  // An end at the begin makes no span yet: the loading is announced once the end lies after it.
  api.clockSetBegin(10.0);
  api.clockSetEnd(10.0);
  EXPECT_TRUE(server.announcements.empty());
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ(10.0, api.clockGetBegin());
  EXPECT_EQ(70.0, api.clockGetEnd());
  EXPECT_EQ(10.0, api.getEarliestTime(0));
  api.clockSetEnd(80.0);
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_LOADFILE, 0}}), server.announcements);
}

TEST_F(ScenarioClockTest, AFileAppendedAfterTheFirstWasReadGivesTheClockTheSpanOfBoth)
{
  // The first file spans 10 s to 70 s and the clock stands at 40 s; the appended file's two platforms begin
  // before, after or inside that span, or on both sides of it.
  const struct
  {
    const char* name;
    double appendedFirst;
    double appendedLast;
    double begin;
    double end;
  } cases[] = {{"before", 2.0, 5.0, 2.0, 70.0},
               {"after", 100.0, 130.0, 10.0, 130.0},
               {"inside", 30.0, 50.0, 10.0, 70.0},
               {"on both sides", 5.0, 100.0, 5.0, 100.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    api.deleteScenario();
    api.initializeScenario("first.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
    platform("alpha", 10.0);
    platform("beta", 70.0);
    api.clockAutoConfigureBeginEnd();
    clock().setTime(kelCore::TimeStamp(store.referenceYear(), 40.0));
    platform("gamma", c.appendedFirst);
    platform("delta", c.appendedLast);
    api.clockAutoConfigureBeginEnd();
    EXPECT_EQ(c.begin, api.clockGetBegin());
    EXPECT_EQ(c.end, api.clockGetEnd());
    EXPECT_EQ(kelCore::TimeStamp(store.referenceYear(), c.begin), clock().startTime());
    EXPECT_EQ(kelCore::TimeStamp(store.referenceYear(), c.end), clock().endTime());
    EXPECT_EQ(kelCore::TimeStamp(store.referenceYear(), 40.0), clock().currentTime()) << "inside both spans";
  }
}

TEST_F(ScenarioClockTest, AScenarioWithoutTimedDataIsToldOnceUntilItHoldsSome)
{
  const std::string told =
    "The scenario holds no timed data: its begin and end times were set to the start of its reference year.\n";
  const auto tellings = [this]() {
    server.clear();
    api.clockAutoConfigureBeginEnd();
    api.clockAutoConfigureBeginEnd();
    return server.texts("warning");
  };
  EXPECT_EQ(std::vector<std::string>{told}, tellings());
  EXPECT_EQ(std::vector<std::string>(), tellings());
  const uint64_t alpha = platform("alpha", 10.0);
  EXPECT_EQ(std::vector<std::string>(), tellings());
  // Told again once the timed data is gone, and in a new scenario.
  api.flushEntityData(alpha, DOVeri::FLUSH_TSPI);
  EXPECT_EQ(std::vector<std::string>{told}, tellings());
  api.deleteScenario();
  EXPECT_EQ(std::vector<std::string>{told}, tellings());
}

TEST_F(ScenarioClockTest, AScenarioWithoutTimedDataAfterATimedOneKeepsNoneOfItsSpan)
{
  api.initializeScenario("first.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  platform("alpha", 10.0);
  platform("beta", 70.0);
  api.clockAutoConfigureBeginEnd();
  ASSERT_EQ(10.0, api.clockGetBegin());
  api.deleteScenario();
  server.clear();
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ(0.0, api.clockGetBegin());
  EXPECT_EQ(0.0, api.clockGetEnd());
  EXPECT_EQ((std::vector<std::string>{std::string(PIServer::CLOCK_BOUNDS_NOT_FOUND) + "\n"}), server.texts("warning"));
  EXPECT_EQ(std::vector<std::string>(), server.texts("error"));
  // A live clock keeps its bounds: the feed's data are still to come.
  clock().setMode(kelCore::Clock::MODE_FREEWHEEL, kelCore::TimeStamp(store.referenceYear(), 100.0));
  const kelCore::TimeStamp liveEnd = clock().endTime();
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ(liveEnd, clock().endTime());
  // A new scenario under the live clock is told of its lack of timed data, and of no bounds set.
  api.deleteScenario();
  server.clear();
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ(liveEnd, clock().endTime());
  EXPECT_EQ(std::vector<std::string>{"The scenario holds no timed data.\n"}, server.texts("warning"));
}

// An extension's time-bounds helper widens what the data give, of the scenario and of one entity: the clock's
// begin and end and the earliest and latest times follow it where it alone reaches further, and where there are no
// data at all it alone gives the clock its span. The scenario's earliest time stays the invalid marker there, which
// the helper only lowers.
TEST_F(ScenarioClockTest, AnInstalledTimeBoundsHelperWidensTheBoundsOfTheData)
{
  /// Widens the bounds of one entity to its own.
  struct Widening : PIServer::TimeBoundsHelper
  {
    void adjustBegin(uint64_t asked, double& begin) const override
    {
      if (asked == id)
        begin = std::min(begin, first);
    }
    void adjustEnd(uint64_t asked, double& end) const override
    {
      if (asked == id)
        end = std::max(end, last);
    }
    uint64_t id = 0;
    double first = 0.0;
    double last = 0.0;
  };
  const double INVALID = DOVeri::PI_INVALID_DOUBLE;
  const struct
  {
    const char* name;
    std::vector<double> platforms;  ///< one platform of one point at each time
    bool widensThePlatform;  ///< the helper widens the first platform, otherwise the scenario
    double first;
    double last;
    std::pair<double, double> clock;  ///< begin and end
    std::pair<double, double> scenario;  ///< earliest and latest
    std::pair<double, double> platform;  ///< the first platform's earliest and latest
  } cases[] = {
    {"no data", {}, false, 5.0, 50.0, {5.0, 50.0}, {INVALID, 50.0}, {}},
    {"the helper reaches before and after the data", {10.0, 70.0}, false, 5.0, 90.0, {5.0, 90.0}, {5.0, 90.0},
      {10.0, 10.0}},
    {"the data reach before and after the helper", {10.0, 70.0}, false, 20.0, 30.0, {10.0, 70.0}, {10.0, 70.0},
      {10.0, 10.0}},
    {"the helper widens a platform", {10.0, 70.0}, true, 4.0, 12.0, {10.0, 70.0}, {10.0, 70.0}, {4.0, 12.0}},
  };
  Widening helper;
  api.setTimeBoundsHelper(&helper);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    api.deleteScenario();
    api.initializeScenario("track.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
    std::vector<uint64_t> platforms;
    for (size_t i = 0; i < c.platforms.size(); ++i)
      platforms.push_back(platform("p" + std::to_string(i), c.platforms[i]));
    helper.id = c.widensThePlatform ? platforms.front() : 0;
    helper.first = c.first;
    helper.last = c.last;
    server.clear();
    api.clockAutoConfigureBeginEnd();
    EXPECT_EQ(std::vector<std::string>{}, server.texts("error"));
    EXPECT_EQ(c.clock, std::make_pair(api.clockGetBegin(), api.clockGetEnd()));
    EXPECT_EQ(c.scenario, std::make_pair(api.getEarliestTime(0), api.getLatestTime(0)));
    if (!platforms.empty())
    {
      EXPECT_EQ(c.platform, std::make_pair(api.getEarliestTime(platforms.front()), api.getLatestTime(platforms.front())));
    }
  }
  api.setTimeBoundsHelper(nullptr);
}

TEST_F(ScenarioClockTest, EveryFileScenarioAnnouncesItsLoadingOnceAndALiveOneNever)
{
  // Each round a new scenario of two platforms, whose end is set twice unless the round stops short of it.
  const struct
  {
    const char* location;
    bool live;
    bool ends;
    size_t announcements;
  } rounds[] = {{"first.asi", false, true, 1}, {"second.asi", false, true, 1}, {"unended.asi", false, false, 0},
                {"live.asi", true, true, 0}, {"third.asi", false, true, 1}};
  for (const auto& round : rounds)
  {
    SCOPED_TRACE(round.location);
    api.deleteScenario();
    api.initializeScenario(round.location, 0, DOVeri::PINetworkProtocol_t(0), round.live, nullptr);
    platform("alpha", 10.0);
    platform("beta", 70.0);
    server.clear();
    if (round.ends)
    {
      api.clockAutoConfigureBeginEnd();
      api.clockSetEnd(80.0);
      api.clockSetEnd(90.0);
    }
    EXPECT_EQ(std::vector<Announcement>(round.announcements, Announcement{PI_APPEVENT_LOADFILE, 0}), server.announcements);
  }
}

TEST_F(ScenarioClockTest, AFileReadWithoutASpanIsAnnouncedAsLoadedOnceAndItsSpanWhenTimedDataCome)
{
  // Each round a new scenario (or none) is read with data that give the clock no span and asked twice for its
  // begin and end; then timed data are edited in and asked for again.
  const struct
  {
    const char* name;
    bool initialized;
    bool live;
    bool liveClock;  ///< the clock of the file scenario runs live; the last round, as the clock stays so
    double first;  ///< the time of the one point the read gave, or -1 for a site without time (waypoints alone)
    size_t loaded;  ///< the loading announcements of the read without timed data
    size_t spanned;  ///< those once the timed data came
  } rounds[] = {{"empty file", true, false, false, 0.0, 1, 1}, {"waypoints alone", true, false, false, -1.0, 1, 1},
                {"one timed point", true, false, false, 10.0, 1, 1}, {"live", true, true, false, 0.0, 0, 0},
                {"no scenario", false, false, false, 0.0, 0, 0},
                {"one timed point on a live clock", true, false, true, 10.0, 0, 0}};
  for (const auto& round : rounds)
  {
    SCOPED_TRACE(round.name);
    api.deleteScenario();
    if (round.initialized)
      api.initializeScenario("empty.gpx", 0, DOVeri::PINetworkProtocol_t(0), round.live, nullptr);
    if (round.liveClock)
      clock().setMode(kelCore::Clock::MODE_FREEWHEEL, kelCore::TimeStamp(store.referenceYear(), 100.0));
    if (round.first != 0.0)
      platform("site", round.first);
    server.clear();
    api.clockAutoConfigureBeginEnd();
    api.clockAutoConfigureBeginEnd();
    EXPECT_EQ(std::vector<Announcement>(round.loaded, Announcement{PI_APPEVENT_LOADFILE, 0}), server.announcements);
    if (!round.initialized)
      continue;
    platform("alpha", 10.0);
    platform("beta", 70.0);
    server.clear();
    api.clockAutoConfigureBeginEnd();
    api.clockSetEnd(90.0);
    EXPECT_EQ(std::vector<Announcement>(round.spanned, Announcement{PI_APPEVENT_LOADFILE, 0}), server.announcements);
  }
}

TEST_F(ScenarioClockTest, AFileScenarioWithAValidSpanTellsTheHostItsLoadIsPendingBeforeBeginAndEndAreDerived)
{
  // The clock's span is set on the clock itself, so no end-time call has announced the loading yet.
  const struct
  {
    const char* name;
    bool live;
    double end;
    int pending;
  } rounds[] = {{"file scenario with an end after its start", false, 50.0, 1},
                {"file scenario with an end at its start", false, 20.0, 0},
                {"live scenario", true, 50.0, 0}};
  for (const auto& round : rounds)
  {
    SCOPED_TRACE(round.name);
    api.deleteScenario();
    scenario.mode = 0;
    api.initializeScenario("track.asi", 0, DOVeri::PINetworkProtocol_t(0), round.live, nullptr);
    scenario.clock()->setStartTime(kelCore::TimeStamp(store.referenceYear(), 20.0));
    scenario.clock()->setEndTime(kelCore::TimeStamp(store.referenceYear(), round.end));
    server.loadsPending = 0;
    api.clockAutoConfigureBeginEnd();
    EXPECT_EQ(round.pending, server.loadsPending);
  }
  // Once the loading was announced the flag is down and nothing is pending any more.
  api.deleteScenario();
  scenario.mode = 0;
  api.initializeScenario("track.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  api.clockSetBegin(20.0);
  api.clockSetEnd(50.0);
  server.loadsPending = 0;
  api.clockAutoConfigureBeginEnd();
  EXPECT_EQ(0, server.loadsPending);
}

TEST_F(ScenarioClockTest, TimesConvertBetweenReferenceYears)
{
  EXPECT_EQ(365.0 * 86400.0, api.convertTime(2020, 0.0, 2019));
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.convertTime(2019, 0.0, 2020));
  EXPECT_EQ(-1.0, api.convertTime(2019, -1.0, 2020));
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.convertTime(2019, -2.0, 2020));
}

TEST_F(ScenarioClockTest, TheVisualTimeFollowsTheDataClockWhileLocked)
{
  EXPECT_FALSE(api.clockIsVisualTimeActive());
  EXPECT_EQ(0.0, api.clockGetVisualTime());
  kelCore::VisualizationClock visual(clock());
  scenario.visual = &visual;
  scenario.setTime(25.0);
  EXPECT_FALSE(api.clockIsVisualTimeActive());
  EXPECT_EQ(25.0, api.clockGetVisualTime());
}

TEST_F(ScenarioClockTest, TaloIsKeptUntilTheScenarioIsDeleted)
{
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.clockGetTALO());
  api.clockSetTALO(12.0);
  EXPECT_EQ(12.0, api.clockGetTALO());
  api.deleteScenario();
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, api.clockGetTALO());
}

}
