// The time shift over the host's real scenario data: every non-static time of every kind moves by the offset,
// internal tables and static values stay, and a change of the year alone rewrites nothing.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::categories;
using MergeTest::generics;
using MergeTest::pointTimes;
using MergeTest::track;

class AdjustScenarioTimesTest : public ::testing::Test
{
protected:
  AdjustScenarioTimesTest()
  {
    plane = track("plane", {100.0, 200.0});
    tower = track("tower", {-1.0});
    radar = ShellTest::beam(plane, "Radar", 100.0);
    DOVeri::setColor(radar, PIRGBA(255, 0, 0, 255), 150.0);
    DOVeri::setStatus(radar, DOVeri::PI_STATUS_HIDDEN, 160.0);
    DOVeri::setTarget(radar, tower, 170.0);
    for (const DOVeri::PICategoryDataPoint& point :
      {DOVeri::PICategoryDataPoint(-1.0, "Kind", "jet"), DOVeri::PICategoryDataPoint(-2.0, "Mode", "A"),
        DOVeri::PICategoryDataPoint(120.0, "Mode", "B")})
      DOVeri::addCategoryData(plane, &point);
    const DOVeri::PIGenericDataPoint fuel(130.0, -1.0, "Fuel", "full");
    DOVeri::createGenericData(plane, &fuel);
    const DOVeri::PIGenericDataPoint note(140.0, -1.0, "Note", "scenario");
    DOVeri::createGenericData(0, &note);
    for (const char* name : {"Track", "My__Internal_Track", "__Internal_History"})
      MergeTest::row(MergeTest::table(plane, name, {"Speed"}), 110.0, {{"Speed", 1.0}});
    MergeTest::row(MergeTest::table(0, "Events", {"Count"}), 180.0, {{"Count", 2.0}});
    DOVeri::clockAutoConfigureBeginEnd();
  }

  std::vector<std::string> tableCells(uint64_t owner, const std::string& name)
  {
    DataTableId_t table = 0;
    DOVeri::findDataTable(owner, name, &table);
    return MergeTest::cells(table);
  }

  ShellTest::EditorHost editor;
  uint64_t plane = 0;
  uint64_t tower = 0;
  uint64_t radar = 0;
};

TEST_F(AdjustScenarioTimesTest, MovingTheStartMovesEveryNonStaticTimeOfEveryKind)
{
  const double begin = DOVeri::clockGetBegin();
  editor.modifications.received.clear();
  QtSep::AdjustScenarioTimes().execute(DOVeri::getReferenceYear(), begin + 3600.0);

  EXPECT_EQ((std::vector<double>{3700.0, 3800.0}), pointTimes(plane));
  EXPECT_EQ((std::vector<double>{-1.0}), pointTimes(tower)) << "a static point stays";
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(radar, 3700.0, 3800.0, &colors);
  ASSERT_FALSE(colors.empty());
  EXPECT_EQ(3750.0, colors.front().first);
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(radar, 3701.0, 3800.0, &states);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(3760.0, states.front().first);
  std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
  DOVeri::getTargets(radar, 0.0, 4000.0, &targets);
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(3770.0, targets.back().first);
  EXPECT_EQ((std::vector<std::string>{"-1 Kind=jet", "3598 Mode=A", "3720 Mode=B"}), categories(plane))
    << "-1 stays, -2 moves like any time";
  EXPECT_EQ((std::vector<std::string>{"3730+-1 Fuel=full"}), generics(plane));
  EXPECT_EQ((std::vector<std::string>{"3740+-1 Note=scenario"}), generics(0));
  EXPECT_EQ((std::vector<std::string>{"3710 Speed=1"}), tableCells(plane, "Track"));
  EXPECT_EQ((std::vector<std::string>{"3710 Speed=1"}), tableCells(plane, "My__Internal_Track"));
  EXPECT_EQ((std::vector<std::string>{"110 Speed=1"}), tableCells(plane, "__Internal_History"));
  EXPECT_EQ((std::vector<std::string>{"3780 Count=2"}), tableCells(0, "Events"));
  EXPECT_EQ(begin + 3600.0, DOVeri::clockGetTime());
  EXPECT_EQ(1u, editor.modifications.received.size()) << "one announcement of every entity";
}

TEST_F(AdjustScenarioTimesTest, AChangeOfTheYearAloneRewritesNothingButSetsTheClock)
{
  const double begin = DOVeri::clockGetBegin();
  const int year = DOVeri::getReferenceYear();
  editor.modifications.received.clear();
  QtSep::AdjustScenarioTimes().execute(year + 1, begin);
  EXPECT_EQ(year + 1, DOVeri::getReferenceYear());
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), pointTimes(plane));
  EXPECT_EQ((std::vector<std::string>{"130+-1 Fuel=full"}), generics(plane));
  EXPECT_EQ(begin, DOVeri::clockGetTime());
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_EQ(3u, editor.modifications.received[0].second.size()) << "both platforms and the beam";
}

}
