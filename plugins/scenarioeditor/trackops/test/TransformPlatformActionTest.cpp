// "Transform Platform..." over the host's real scenario data: components of every point, the times of
// the attached entities, the skipped platforms, the clock and the announcement.

#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriClock.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformAction.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"

namespace
{

using Ids = std::vector<uint64_t>;
using Times = std::vector<double>;
using QtSep::TransformPlatformDialog;

uint64_t platformAt(const std::string& name, const Times& times)
{
  // Every point has the same place, 0.5 rad latitude, 0.25 rad longitude and 1000 m altitude, and
  // a yaw of 0.1 rad. The expected values below start from these numbers, so a change here shifts
  // them all.
  std::vector<DOVeri::PIPlatformPoint> points;
  for (double time : times)
    points.push_back(TrackOpsTest::llaPoint(time, 0.5, 0.25, 1000.0, DOVeri::PIPoint(0.1, 0.0, 0.0)));
  return TrackOpsTest::platform(name, points);
}

/// Every row of the owner's table of the name, as "time column=value".
std::vector<std::string> transformedTableCells(uint64_t owner, const std::string& name)
{
  // The id is filled in by the lookup, so the table must already exist under that owner and name.
  DataTableId_t table = 0;
  DOVeri::findDataTable(owner, name, &table);
  return MergeTest::cells(table);
}

/// Ticks the row and sets its values.
void setRow(TransformPlatformDialog& dialog, const QString& row, double multiplication, double addition)
{
  // The widgets are found by object name, the row's name plus a suffix: "lat" leads to
  // latCheckBox, latMultiplication and latAddition. A name the dialog does not have gives a null
  // pointer here, so renaming a widget breaks these tests at run time, not when they are built.
  dialog.findChild<QCheckBox*>(row + "CheckBox")->setChecked(true);
  dialog.findChild<QDoubleSpinBox*>(row + "Multiplication")->setValue(multiplication);
  dialog.findChild<QDoubleSpinBox*>(row + "Addition")->setValue(addition);
}

class TransformPlatformActionTest : public ::testing::Test
{
protected:
  TransformPlatformActionTest()
  {
    // The span of 0 to 300 holds the usual track times of 200 and 210 and leaves room to set the
    // clock to 250, past the last point.
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(300.0);
  }

  /// Runs the command on the platforms; the next dialog is shown to set, then accepted or rejected.
  void run(const Ids& ids, bool accept, const std::function<void(TransformPlatformDialog&)>& set)
  {
    // Asking for the entry is more than a check: it hands the action the ids that the command
    // below works on.
    EXPECT_EQ("Transform Platform...", TrackOpsTest::entryFor(action, ids));
    // The timer has to be queued before the command, because the modal dialog keeps onCommand from
    // returning until it is closed. The timer fires inside the dialog's own event loop, sets the
    // rows and closes it. The function is captured by value, so the timer holds its own copy.
    QTimer::singleShot(0, [accept, set] {
      auto* dialog = dynamic_cast<TransformPlatformDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no transform dialog";
      set(*dialog);
      accept ? dialog->accept() : dialog->reject();
    });
    // The command returns 1 whether the dialog was accepted or rejected, so the tests tell the two
    // apart by the data.
    EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  }

  std::vector<Ids> announced()
  {
    // Reading empties the record, so each call covers just the runs since the one before. The ids
    // keep their order within a signal, and the tests compare that order too.
    std::vector<Ids> result;
    for (const auto& signal : editor.modifications.received)
      result.push_back(signal.second);
    editor.modifications.received.clear();
    return result;
  }

  ShellTest::EditorHost editor;
  QtSep::TransformPlatformAction action{nullptr};
};

TEST_F(TransformPlatformActionTest, IsOfferedInTheEditorsMenuForPlatformsOnly)
{
  const uint64_t plane = platformAt("plane", {10});
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, ShellTest::beam(plane, "radar")}));
  EXPECT_EQ(237, action.weight());
  // Unlike the editor's request, the host's keeps no selection. No timer is queued here to answer
  // a dialog, so the command has to return without opening one.
  action.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, TrackOpsTest::infos({plane}), nullptr);
  EXPECT_EQ(1, action.onCommand(nullptr, nullptr)) << "the host's menu request kept nothing to run on";
  EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST_F(TransformPlatformActionTest, ATimeShiftMovesTheChildrenAndTheClockAndSkipsWhatWouldStartBeforeZero)
{
  // The three platforms take different ways through one run: early would start at 50 - 100 = -50
  // and is skipped, plane moves from 200 to 100, and empty has no points to move. One skipped
  // platform must not hold back the others.
  const uint64_t early = platformAt("early", {50, 60});
  const uint64_t plane = platformAt("plane", {200, 210});
  const uint64_t radar = ShellTest::beam(plane, "radar", 200.0);
  // The gate hangs on the beam, not on the platform, so the shift has to reach down two levels.
  // Each has a time of its own, 200 and 205, to show that both are moved by the same 100.
  const uint64_t gate = ShellTest::gate(radar, "gate", 205.0);
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");
  DOVeri::clockSetTime(250.0);

  // The same values are first entered and rejected, which shows that filling in the rows does not
  // touch the data by itself.
  run({early, plane, empty}, false, [](TransformPlatformDialog& dialog) { setRow(dialog, "time", 1.0, -100.0); });
  EXPECT_EQ((Times{200, 210}), TrackOpsTest::times(TrackOpsTest::track(plane))) << "a rejected dialog changes nothing";

  run({early, plane, empty}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "time", 1.0, -100.0); });
  EXPECT_EQ((Times{50, 60}), TrackOpsTest::times(TrackOpsTest::track(early))) << "50 - 100 is below 0";
  EXPECT_EQ((Times{100, 110}), TrackOpsTest::times(TrackOpsTest::track(plane)));
  EXPECT_EQ((Times{100}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIBeamPoint>(radar)));
  EXPECT_EQ((Times{105}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIGatePoint>(gate)));
  EXPECT_EQ((std::vector<Ids>{{plane, radar, gate}}), announced()) << "the empty platform is not rewritten";
  // The clock stood at 250, while the plane now ends at 110. The time is compared with the clock's
  // own end, not with a fixed number.
  EXPECT_EQ(DOVeri::clockGetEnd(), DOVeri::clockGetTime()) << "the clock stays within the new span";
}

TEST_F(TransformPlatformActionTest, ATimeTransformThatWouldMoveAnEndBeforeZeroLeavesThePlatformAsItWas)
{
  // Both ends count, not just the first point. Turned round with -1 and 205, 200 becomes 5 but 210
  // becomes -5, so the platform stays. With -1 and 210 they become 10 and 0, which is allowed as 0
  // is not before 0, and the points come back in time order as {0, 10}. On the second day,
  // 86400.25 - 86500 gives -99.75.
  const struct
  {
    const char* what;
    Times track;
    double multiplication;
    double addition;
    Times transformed;  ///< none where the platform is left as it was
  } cases[] = {
    {"a shift before 0 of the first point", {200, 210}, 1.0, -250.0, {}},
    {"a track turned round whose last point goes before 0", {200, 210}, -1.0, 205.0, {}},
    {"a shift before 0 of a track on its second day", {86400.25, 86410.25}, 1.0, -86500.0, {}},
    {"a track turned round within the scenario", {200, 210}, -1.0, 210.0, {0, 10}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const uint64_t plane = platformAt("plane", c.track);
    // A fresh capture for each case keeps the output of one from being counted against the next.
    kelTest::NotifyCapture console;
    run({plane}, true, [&c](TransformPlatformDialog& dialog) { setRow(dialog, "time", c.multiplication, c.addition); });
    const bool leftAsItWas = c.transformed.empty();
    EXPECT_EQ(leftAsItWas ? c.track : c.transformed, TrackOpsTest::times(TrackOpsTest::track(plane)));
    // A platform left as it was must not be announced either; the call also empties the record for
    // the next case.
    EXPECT_EQ(leftAsItWas ? std::vector<Ids>{} : std::vector<Ids>{{plane}}, announced());
    // The skip is silent, as a transform within the scenario is.
    EXPECT_EQ("", console.text(kelNotify::NOTIFY_WARN));
  }
}

TEST_F(TransformPlatformActionTest, AStaticPlatformKeepsItsTimeWhileItsPositionAndChildrenMove)
{
  // A single point at -1 marks the platform as static. Taken as an ordinary time, -1 - 100 would
  // be before 0 and the whole platform would be skipped, its altitude and its beam included.
  const uint64_t standing = platformAt("standing", {-1});
  const uint64_t radar = ShellTest::beam(standing, "radar", 200.0);
  run({standing}, true, [](TransformPlatformDialog& dialog) {
    setRow(dialog, "time", 1.0, -100.0);
    setRow(dialog, "alt", 1.0, 5.0);
  });
  const std::vector<DOVeri::PIPlatformPoint> points = TrackOpsTest::track(standing);
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(-1.0, points[0].time);
  EXPECT_NEAR(1005.0, points[0].position.z, 1e-6);
  // The beam's point has a real time and follows the shift, 200 - 100, although its platform's own
  // time stays.
  EXPECT_EQ((Times{100}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIBeamPoint>(radar)));
  EXPECT_EQ((std::vector<Ids>{{standing, radar}}), announced());
}

TEST_F(TransformPlatformActionTest, PositionsAndAnglesTakeDegreeAdditionsAndLeaveTheClockAlone)
{
  const uint64_t plane = platformAt("plane", {200, 210});
  const uint64_t radar = ShellTest::beam(plane, "radar", 200.0);
  DOVeri::clockSetTime(250.0);
  // The additions are entered in degrees and stored in radians. The multiplication of 0 wipes out
  // the old yaw of 0.1 rad, so 90 degrees alone remain, 1.5708 rad. The longitude is not ticked
  // and must stay.
  run({plane}, true, [](TransformPlatformDialog& dialog) {
    setRow(dialog, "lat", 1.0, 1.0);
    setRow(dialog, "yaw", 0.0, 90.0);
  });
  for (const DOVeri::PIPlatformPoint& point : TrackOpsTest::track(plane))
  {
    EXPECT_NEAR(0.5 + kelCore::DEG2RAD, point.position.x, 1e-12) << point.time;
    EXPECT_NEAR(0.25, point.position.y, 1e-12) << point.time;
    EXPECT_NEAR(1.5707963267948966, point.orientation.x, 1e-6) << point.time;
  }
  // The time row is not ticked, so the beam keeps its time and the clock below stays at exactly
  // 250.
  EXPECT_EQ((Times{200}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIBeamPoint>(radar)));
  EXPECT_EQ((std::vector<Ids>{{plane}}), announced()) << "without a time transform only the platform";
  EXPECT_EQ(250.0, DOVeri::clockGetTime());

  const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
  // Read after the first run, since that one moved the latitude and with it the earth-centred
  // position.
  const std::vector<DOVeri::PIPlatformPoint> before = TrackOpsTest::track(plane, ecef);
  run({plane}, true, [](TransformPlatformDialog& dialog) {
    QComboBox* systems = dialog.findChild<QComboBox*>("coordinateSystemComboBox");
    // The coordinate system decides what the rows act on: with ECEF the alt row works on z, so z
    // becomes 2z + 10 while x stays. Here the addition is not converted from degrees.
    systems->setCurrentIndex(systems->findText("ECEF"));
    setRow(dialog, "alt", 2.0, 10.0);
  });
  const std::vector<DOVeri::PIPlatformPoint> after = TrackOpsTest::track(plane, ecef);
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < after.size(); ++i)
  {
    EXPECT_NEAR(before[i].position.z * 2.0 + 10.0, after[i].position.z, 1e-6) << "metres in every system";
    EXPECT_NEAR(before[i].position.x, after[i].position.x, 1e-6);
  }
}

TEST_F(TransformPlatformActionTest, ALatitudeTakenPastAPoleLeavesThePlatformAsItWasAndIsTold)
{
  // 0.5 rad is 28.65 degrees: 61 degrees more stay short of the pole, 62 pass it.
  const uint64_t near = platformAt("near", {200, 210});
  const uint64_t past = platformAt("past", {200, 210});
  // One capture spans both runs, so the single message expected below also shows that the run
  // short of the pole said nothing.
  kelTest::NotifyCapture console;
  run({near}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "lat", 1.0, 61.0); });
  run({past}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "lat", 1.0, 62.0); });
  for (const DOVeri::PIPlatformPoint& point : TrackOpsTest::track(near))
    EXPECT_NEAR(0.5 + 61.0 * kelCore::DEG2RAD, point.position.x, 1e-12) << point.time;
  for (const DOVeri::PIPlatformPoint& point : TrackOpsTest::track(past))
    EXPECT_NEAR(0.5, point.position.x, 1e-12) << point.time;
  EXPECT_EQ((std::vector<Ids>{{near}}), announced());
  ASSERT_EQ(1u, console.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, console.messages()[0].severity);
  // The latitude is 28.6479 + 62 = 90.6479 degrees. Both points would pass the pole, but the one
  // message names just the first of them, at 200 s.
  EXPECT_EQ("Transform Platform left platform past as it was: its point at 200 s would lie at latitude 90.6479 "
            "degrees, past a pole", console.messages()[0].text);
}

TEST_F(TransformPlatformActionTest, EveryPointIsKeptAlsoBeforeZero)
{
  // The point at -30 is no reason to skip the platform or to drop the point: the times are not
  // transformed, so the rule about starting before 0 does not come into play.
  const uint64_t plane = platformAt("plane", {-30, 40, 200});
  run({plane}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "alt", 1.0, 5.0); });
  const std::vector<DOVeri::PIPlatformPoint> points = TrackOpsTest::track(plane);
  EXPECT_EQ((Times{-30, 40, 200}), TrackOpsTest::times(points));
  for (const DOVeri::PIPlatformPoint& point : points)
    EXPECT_NEAR(1005.0, point.position.z, 1e-6) << point.time;
}

TEST_F(TransformPlatformActionTest, ATimeShiftMovesThePlatformsOwnDataWithItsPoints)
{
  // The track starts before 0 but ends up at -30 + 100 = 70. What counts is the transformed time,
  // so this platform is moved.
  const uint64_t plane = platformAt("plane", {-30, 40, 200});
  // The category value at -1 has to keep that time, while the one at 50 moves to 150.
  for (const DOVeri::PICategoryDataPoint& point :
    {DOVeri::PICategoryDataPoint(-1.0, "Kind", "jet"), DOVeri::PICategoryDataPoint(50.0, "Mode", "B")})
    DOVeri::addCategoryData(plane, &point);
  // The second number, -1, is not a time on the track and must come through unchanged: "160+-1"
  // shows the moved time followed by it.
  const DOVeri::PIGenericDataPoint fuel(60.0, -1.0, "Fuel", "full");
  DOVeri::createGenericData(plane, &fuel);
  MergeTest::row(MergeTest::table(plane, "Track", {"Speed"}), 70.0, {{"Speed", 3.0}});
  const uint64_t radar = ShellTest::beam(plane, "radar", 45.0);
  const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(), false);
  const uint64_t laser = DOVeri::createLaser(plane, &header);
  // The laser's point sits at 55, apart from the beam's 45 and the table row's 70, so each kind of
  // data shows its own shift of 100.
  const DOVeri::PILaserPoint aim(55.0, 0.3, 0.2, 0.0);
  DOVeri::addLaserOriDataPoint(laser, &aim);

  run({plane}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "time", 1.0, 100.0); });
  EXPECT_EQ((Times{70, 140, 300}), TrackOpsTest::times(TrackOpsTest::track(plane)));
  EXPECT_EQ((std::vector<std::string>{"-1 Kind=jet", "150 Mode=B"}), MergeTest::categories(plane));
  EXPECT_EQ((std::vector<std::string>{"160+-1 Fuel=full"}), MergeTest::generics(plane));
  EXPECT_EQ((std::vector<std::string>{"170 Speed=3"}), transformedTableCells(plane, "Track"));
  EXPECT_EQ((Times{145}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIBeamPoint>(radar)));
  EXPECT_EQ((Times{155}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PILaserPoint>(laser)));
  // The category, generic and table data belong to the platform and bring no ids of their own; the
  // beam and the laser are entities and are announced after it.
  EXPECT_EQ((std::vector<Ids>{{plane, radar, laser}}), announced());
}

}

// With Generate Orientation on, as in a fresh home: what the host worked out from the positions it works out again
// from the transformed ones, unless the transform changes it itself.
TEST_F(TransformPlatformActionTest, WhatTheHostWorkedOutItWorksOutAgainUnlessTheTransformChangesIt)
{
  // Set up before any track is made, so that the points already go in with the orientation and
  // velocity worked out by the host.
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 4}, {12.0, 0.0, 4}});
  // Twice the time at every point: the platform drives at half the speed, on the same course.
  const uint64_t slower = ShellTest::trackOf("slower", fixes);
  run({slower}, true, [](TransformPlatformDialog& dialog) { setRow(dialog, "time", 2.0, 0.0); });
  // The expected legs are the same positions with every time doubled, from which half the speed
  // and an unchanged course follow.
  std::vector<ShellTest::Fix> doubled = fixes;
  for (ShellTest::Fix& fix : doubled)
    fix.time *= 2.0;
  ShellTest::expectWorkedOutAlongLegs(slower, doubled, "twice the time");
  // A transformed orientation or velocity is given, the other stays worked out.
  const struct
  {
    const char* row;
    // Tells which of the two the row changes: true for the orientation, false for the velocity.
    // The checks below use it to pick the given one and, negated, the other.
    bool orientation;
  } given[] = {{"pitch", true}, {"yVel", false}};
  for (const auto& changed : given)
  {
    // Each pass makes a new platform from the untouched fixes, so the change of one row does not
    // carry over to the next.
    const uint64_t id = ShellTest::trackOf(changed.row, fixes);
    run({id}, true, [&changed](TransformPlatformDialog& dialog) { setRow(dialog, changed.row, 1.0, 1.0); });
    // The changed kind may have no worked out time left, even though the row touches just one of
    // its components. The other kind must still be worked out at every fix.
    EXPECT_EQ(Times{}, ShellTest::workedOutTimes(id, changed.orientation)) << changed.row;
    EXPECT_EQ(ShellTest::timesOf(fixes), ShellTest::workedOutTimes(id, !changed.orientation)) << changed.row;
    // The legs are checked on the kind that is still worked out: the speed after a change of
    // pitch, the heading after a change of yVel.
    ShellTest::expectAlongLegs(id, fixes, changed.orientation ? ShellTest::Along::SPEED : ShellTest::Along::HEADING,
      changed.row);
  }
}
