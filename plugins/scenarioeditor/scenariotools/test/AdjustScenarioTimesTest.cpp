// The time shift over the host's real scenario data: every non-static time of every kind moves by the offset,
// internal tables and static values stay, and a change of the year alone rewrites nothing.

#include <cfloat>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"

namespace
{

using MergeTest::categories;
using MergeTest::generics;
using MergeTest::pointTimes;
using MergeTest::track;

/// The times of the entity's points of the kind, over the whole time line.
template <typename Point>
std::vector<double> heldPointTimes(uint64_t id)
{
  std::vector<Point> points;
  // The widest limits, so that points outside the clock's span are found too.
  DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points);
  std::vector<double> times;
  for (const Point& point : points)
    times.push_back(point.time);
  return times;
}

// Gives every test a scenario with a moving platform, a static one, a beam with color, status and
// target changes, category and generic data, and tables. Most entries have a time of their own, so
// a wrong value in a failed check points to the entry it came from.
class AdjustScenarioTimesTest : public ::testing::Test
{
protected:
  AdjustScenarioTimesTest()
  {
    plane = track("plane", {100.0, 200.0});
    // A time of -1 marks a static point, which the shift must leave alone.
    tower = track("tower", {-1.0});
    radar = ShellTest::beam(plane, "Radar", 100.0);
    DOVeri::setColor(radar, PIRGBA(255, 0, 0, 255), 150.0);
    DOVeri::setStatus(radar, DOVeri::PI_STATUS_HIDDEN, 160.0);
    DOVeri::setTarget(radar, tower, 170.0);
    // The times -1 and -2 probe the rule for static values: exactly -1 is static, while -2 is a
    // time like any other and moves.
    for (const DOVeri::PICategoryDataPoint& point :
      {DOVeri::PICategoryDataPoint(-1.0, "Kind", "jet"), DOVeri::PICategoryDataPoint(-2.0, "Mode", "A"),
        DOVeri::PICategoryDataPoint(120.0, "Mode", "B")})
      DOVeri::addCategoryData(plane, &point);
    const DOVeri::PIGenericDataPoint fuel(130.0, -1.0, "Fuel", "full");
    DOVeri::createGenericData(plane, &fuel);
    // Owner 0 puts the data on the scenario itself rather than on an entity, as with the Events
    // table below.
    const DOVeri::PIGenericDataPoint note(140.0, -1.0, "Note", "scenario");
    DOVeri::createGenericData(0, &note);
    // A table after the internal one, which the shift skips and goes on.
    for (const char* name : {"Track", "My__Internal_Track", "__Internal_History", "zone"})
      MergeTest::row(MergeTest::table(plane, name, {"Speed"}), 110.0, {{"Speed", 1.0}});
    MergeTest::row(MergeTest::table(0, "Events", {"Count"}), 180.0, {{"Count", 2.0}});
    // Comes after all the data, so that the clock's limits are worked out from it. The tests take
    // their offset from the begin set here.
    DOVeri::clockAutoConfigureBeginEnd();
  }

  std::vector<std::string> tableCells(uint64_t owner, const std::string& name)
  {
    // Looks the table up by name at each call, so a test need not hold a table id across the
    // shift.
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
  // The year stays the same and the begin moves by 3600 s, so each time that is not static is
  // expected 3600 s later.
  QtSep::AdjustScenarioTimes().execute(DOVeri::getReferenceYear(), begin + 3600.0);

  EXPECT_EQ((std::vector<double>{3700.0, 3800.0}), pointTimes(plane));
  EXPECT_EQ((std::vector<double>{-1.0}), pointTimes(tower)) << "a static point stays";
  std::vector<std::pair<double, PIColor_t>> colors;
  // The color set at 150 s is expected at 150 + 3600 = 3750 s, inside this window.
  DOVeri::getColors(radar, 3700.0, 3800.0, &colors);
  ASSERT_FALSE(colors.empty());
  EXPECT_EQ(3750.0, colors.front().first);
  std::vector<std::pair<double, bool>> states;
  // Opens just after the beam's shifted start, 100 + 3600 = 3700 s, so that an entry at the start
  // could not come before the status set at 160 s.
  DOVeri::getStates(radar, 3701.0, 3800.0, &states);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(3760.0, states.front().first);
  std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
  DOVeri::getTargets(radar, 0.0, 4000.0, &targets);
  ASSERT_FALSE(targets.empty());
  // The last entry is checked, so earlier ones in the wide window do not matter: 170 + 3600 =
  // 3770.
  EXPECT_EQ(3770.0, targets.back().first);
  EXPECT_EQ((std::vector<std::string>{"-1 Kind=jet", "3598 Mode=A", "3720 Mode=B"}), categories(plane))
    << "-1 stays, -2 moves like any time";
  EXPECT_EQ((std::vector<std::string>{"3730+-1 Fuel=full"}), generics(plane));
  EXPECT_EQ((std::vector<std::string>{"3740+-1 Note=scenario"}), generics(0));
  EXPECT_EQ((std::vector<std::string>{"3710 Speed=1"}), tableCells(plane, "Track"));
  // This name holds the internal marker in its middle and its table still moves, while the next
  // one begins with the marker and stays at 110 s.
  EXPECT_EQ((std::vector<std::string>{"3710 Speed=1"}), tableCells(plane, "My__Internal_Track"));
  EXPECT_EQ((std::vector<std::string>{"110 Speed=1"}), tableCells(plane, "__Internal_History"));
  EXPECT_EQ((std::vector<std::string>{"3710 Speed=1"}), tableCells(plane, "zone"));
  EXPECT_EQ((std::vector<std::string>{"3780 Count=2"}), tableCells(0, "Events"));
  EXPECT_EQ(begin + 3600.0, DOVeri::clockGetTime());
  EXPECT_EQ(1u, editor.modifications.received.size()) << "one announcement of every entity";
}

TEST_F(AdjustScenarioTimesTest, AChangeOfTheYearAloneRewritesNothingButSetsTheClock)
{
  const double begin = DOVeri::clockGetBegin();
  const int year = DOVeri::getReferenceYear();
  editor.modifications.received.clear();
  // With the begin unchanged the offset is 0, so the seconds of all data stay as they were and
  // just the reference year differs.
  QtSep::AdjustScenarioTimes().execute(year + 1, begin);
  EXPECT_EQ(year + 1, DOVeri::getReferenceYear());
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), pointTimes(plane));
  EXPECT_EQ((std::vector<std::string>{"130+-1 Fuel=full"}), generics(plane));
  EXPECT_EQ(begin, DOVeri::clockGetTime());
  // An assertion that ends the test on failure, because the next line reads the first entry.
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_EQ(3u, editor.modifications.received[0].second.size()) << "both platforms and the beam";
}

TEST_F(AdjustScenarioTimesTest, AProjectorsStatesOutsideTheClocksSpanMoveToo)
{
  const DOVeri::PIProjectorHeader header("lamp");
  const uint64_t lamp = DOVeri::createProjector(plane, &header);
  DOVeri::addProjectorFOV(lamp, 110.0, 20.0);
  // The changes at 50 s and 400 s lie outside the clock's span of 100 to 300 s set below, so a
  // shift that read just that span would miss them.
  DOVeri::setStatus(lamp, DOVeri::PI_STATUS_HIDDEN, 50.0);
  DOVeri::setStatus(lamp, DOVeri::PI_STATUS_VISIBLE, 120.0);
  DOVeri::setStatus(lamp, DOVeri::PI_STATUS_HIDDEN, 400.0);
  DOVeri::clockSetBegin(100.0);
  DOVeri::clockSetEnd(300.0);
  // The offset is taken from the begin set by hand: 3700 - 100 = 3600, which brings 50 s to 3650 s
  // and 400 s to 4000 s.
  QtSep::AdjustScenarioTimes().execute(DOVeri::getReferenceYear(), 3700.0);

  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(lamp, -DBL_MAX, DBL_MAX, &states);
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{3650.0, false}, {3720.0, true}, {4000.0, false}}), states);
  EXPECT_EQ((std::vector<double>{3710.0}), heldPointTimes<DOVeri::PIProjectorPoint>(lamp));
}

TEST_F(AdjustScenarioTimesTest, RowsThatWouldGoBeforeZeroStayAndAreNamed)
{
  // Shifted by -150 s, the row at 150 s lands on 0, which is still allowed, while the one at 100 s
  // would land on -50 and stays.
  const uint64_t sweep = ShellTest::beam(plane, "sweep", 100.0);
  for (const DOVeri::PIBeamPoint& point :
    {DOVeri::PIBeamPoint(150.0, 0.1, 0.2, 800.0), DOVeri::PIBeamPoint(200.0, 0.1, 0.2, 900.0)})
    DOVeri::addDataPoint(sweep, &point);
  // The rows go in as 60, 20 and 400 s, so the earliest is not the first one added. The warning
  // must still name 20 s as the first of the two that stay.
  const uint64_t scan = ShellTest::beam(plane, "scan", 60.0);
  for (double time : {20.0, 400.0})
  {
    const DOVeri::PIBeamPoint point(time, 0.1, 0.2, time);
    DOVeri::addDataPoint(scan, &point);
  }
  // The gate's row at 90 s would go to -60 and stays, while the one at 290 s moves to 140 s.
  const uint64_t window = ShellTest::gate(sweep, "window", 90.0);
  const DOVeri::PIGatePoint wide(290.0, 0.1, 0.2, 0.1, 0.1, 100.0, 200.0, 150.0);
  DOVeri::addDataPoint(window, &wide);
  const DOVeri::PILaserHeader laserHeader("pointer", DOVeri::PICoordReferenceFrame(), false);
  const uint64_t pointer = DOVeri::createLaser(plane, &laserHeader);
  for (const DOVeri::PILaserPoint& aim :
    {DOVeri::PILaserPoint(120.0, 0.3, 0.2, 0.0), DOVeri::PILaserPoint(310.0, 0.4, 0.2, 0.0)})
    DOVeri::addLaserOriDataPoint(pointer, &aim);
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t lamp = DOVeri::createProjector(plane, &projectorHeader);
  DOVeri::addProjectorFOV(lamp, 130.0, 20.0);
  DOVeri::addProjectorFOV(lamp, 330.0, 25.0);

  // A platform holds points before 0, but one at -1 would read as static.
  const uint64_t glider = track("glider", {110.0, 149.0, 300.0});
  // The rows left arrive out of order: the point before the earlier generic data, which holds no time before 0.
  const uint64_t kite = track("kite", {149.0, 300.0});
  // Its new time would be -20 s. Together with the point at 149 s it makes two rows left, so the
  // kite's warning counts over both kinds and names 130 s, the earlier, as the first.
  const DOVeri::PIGenericDataPoint note(130.0, -1.0, "Note", "climb");
  DOVeri::createGenericData(kite, &note);

  // Has to exist before the shifts run, so that it catches their warnings.
  kelTest::NotifyCapture notices;
  for (uint64_t id : {sweep, scan, window, pointer, lamp, glider, kite})
    QtSep::AdjustScenarioTimes::adjustEntityTime(id, 1.0, -150.0);

  EXPECT_EQ((std::vector<double>{0.0, 50.0, 100.0}), heldPointTimes<DOVeri::PIBeamPoint>(sweep)) << "0 is a time";
  EXPECT_EQ((std::vector<double>{20.0, 60.0, 250.0}), heldPointTimes<DOVeri::PIBeamPoint>(scan));
  EXPECT_EQ((std::vector<double>{90.0, 140.0}), heldPointTimes<DOVeri::PIGatePoint>(window));
  // At 120 s the new time would be -30 s, so this row stays too, while 310 s becomes 160 s.
  EXPECT_EQ((std::vector<double>{120.0, 160.0}), heldPointTimes<DOVeri::PILaserPoint>(pointer))
    << "no row becomes static";
  EXPECT_EQ((std::vector<double>{130.0, 180.0}), heldPointTimes<DOVeri::PIProjectorPoint>(lamp));
  EXPECT_EQ((std::vector<double>{-40.0, 149.0, 150.0}), pointTimes(glider));
  EXPECT_EQ((std::vector<double>{149.0, 150.0}), pointTimes(kite));
  EXPECT_EQ((std::vector<std::string>{"130+-1 Note=climb"}), generics(kite));
  // The first two texts are whole messages, one for a single row and one for several. The others
  // stop early, which is enough because they are searched for as parts of the captured text.
  const char* const warnings[] = {
    "The time shift did not move the row of \"sweep\" at 100 s: its new time would lie before the start of the "
    "reference year.",
    "The time shift did not move 2 rows of \"scan\", the first at 20 s: their new times would lie before the "
    "start of the reference year.",
    "The time shift did not move the row of \"window\" at 90 s:",
    "The time shift did not move the row of \"pointer\" at 120 s:",
    "The time shift did not move the row of \"lamp\" at 130 s:",
    "The time shift did not move the row of \"glider\" at 149 s:",
    "The time shift did not move 2 rows of \"kite\", the first at 130 s: their new times would lie",
  };
  for (const char* text : warnings)
    EXPECT_NE(std::string::npos, notices.text().find(text)) << notices.text();
}

}

// With Generate Orientation on, as in a fresh home: what the host worked out from the positions it works out again
// at the adjusted times, so that a platform whose times are stretched drives slower along the same legs.
TEST_F(AdjustScenarioTimesTest, WhatTheHostWorkedOutItWorksOutAgainAtTheAdjustedTimes)
{
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 3}, {12.0, 0.0, 3}});
  const uint64_t id = ShellTest::trackOf("truck", fixes);
  // A factor of 2 with no offset doubles the time of every fix, so the same legs take twice as
  // long.
  QtSep::AdjustScenarioTimes::adjustEntityTime(id, 2.0, 0.0);
  std::vector<ShellTest::Fix> stretched = fixes;
  // The expected track keeps the positions and doubles just the times, so a fix at 30 s would be
  // expected at 60 s, and the orientation is checked against these slower legs.
  for (ShellTest::Fix& fix : stretched)
    fix.time *= 2.0;
  ShellTest::expectWorkedOutAlongLegs(id, stretched, "twice the time");
}
