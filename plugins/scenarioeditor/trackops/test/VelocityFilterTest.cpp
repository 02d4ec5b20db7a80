// The velocity filters, the velocity dialog and "Velocity Filtering..." over the host's real scenario data.

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <functional>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include "core/geodesy/Units.h"
#include "pluginapi/DOVeriClock.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/trackops/VelocityAction.h"
#include "plugins/scenarioeditor/trackops/VelocityDialog.h"
#include "plugins/scenarioeditor/trackops/VelocityFilter.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/WrittenTracks.h"

namespace
{

using Points = std::vector<DOVeri::PIPlatformPoint>;
using Times = std::vector<double>;
using Texts = std::vector<std::string>;
using TrackOpsTest::DEG;

/// A point the distance (metres) north of the reference position, with a velocity.
DOVeri::PIPlatformPoint northOf(double time, double metres, const DOVeri::PIPoint& velocity = DOVeri::PI_INVALID_POINT)
{
  // GeographicLib takes and returns degrees, hence the factor DEG before llaPoint. Azimuth 0 is
  // due north, so all points made here lie on one meridian and are as far apart as their distances
  // differ: northOf(1, 100) and northOf(3, 300) are 200 m apart.
  double latitude = 0.0;
  double longitude = 0.0;
  GeographicLib::Geodesic::WGS84().Direct(30.0, 10.0, 0.0, metres, latitude, longitude);
  DOVeri::PIPlatformPoint point = TrackOpsTest::llaPoint(time, latitude * DEG, longitude * DEG, 0.0);
  point.velocity = velocity;
  return point;
}

Times filtered(const QtSep::Filter& filter, const Points& points)
{
  // Only the times come back, so an expected result reads as a plain list. A time held by several
  // points appears once for each point kept.
  Points kept;
  filter.filterPlatform_(points, kept);
  return TrackOpsTest::times(kept);
}

TEST(VelocityFilterTest, GivenSpeedsOutsideTheWindowAreDropped)
{
  QtSep::ByGivenSpeed filter;
  filter.setMinimum(10.0);
  filter.setMaximum(20.0);
  // The speed is the length of the whole vector: {6, 8, 0} gives 10 and {12, 16, 0} gives 20, both
  // exactly on a bound, while 9.5 lies just below and 20.5 just above. All points share one
  // position, so only the stored velocities can decide.
  const Points points{northOf(0, 0, {6, 8, 0}), northOf(1, 0, {0, 0, 9.5}), northOf(2, 0, {12, 16, 0}),
    northOf(3, 0, {0, 20.5, 0}), northOf(4, 0, {DOVeri::PI_INVALID_DOUBLE, 500, 0}), northOf(5, 0, {0, 15, 0})};
  EXPECT_EQ((Times{0, 2, 4, 5}), filtered(filter, points)) << "10 and 20 m/s are inside; an unset velocity stays";
  // The trailing space belongs to the text. It reappears as the double space in the audit line
  // that FiltersRecordsAndAnnouncesEverySelectedPlatform expects.
  EXPECT_EQ("by given velocity ", filter.description());
}

TEST(VelocityFilterTest, CalculatedSpeedsDropTheOutliers)
{
  QtSep::ByCalculatedSpeed filter;
  filter.setMinimum(0.0);
  // The points are one second apart, so a step in metres reads directly as a speed: 100 m is 100
  // m/s and passes, 5000 m is far outside.
  filter.setMaximum(150.0);
  struct Case
  {
    const char* what;
    Points points;
    Times kept;
  };
  // With points at two times both stay, however fast the leg, since nothing tells which one is
  // off. From three times on the neighbours decide: for 0, 5000, 200 both legs at the second point
  // are too fast, but 0 to 200 in two seconds is 100 m/s, so the second goes. For 5000, 100, 200
  // only the first leg is too fast and the rest of the track agrees, so the first goes.
  const Case cases[] = {
    {"two points", {northOf(0, 0), northOf(1, 5000)}, {0, 1}},
    {"a steady track", {northOf(0, 0), northOf(1, 100), northOf(2, 200), northOf(3, 300)}, {0, 1, 2, 3}},
    {"the first point off the track", {northOf(0, 5000), northOf(1, 100), northOf(2, 200), northOf(3, 300)},
      {1, 2, 3}},
    {"the second point off the track", {northOf(0, 0), northOf(1, 5000), northOf(2, 200), northOf(3, 300)},
      {0, 2, 3}},
    {"a jump later on", {northOf(0, 0), northOf(1, 100), northOf(2, 9000), northOf(3, 300)}, {0, 1, 3}},
    {"three points, the last off the track", {northOf(0, 0), northOf(1, 100), northOf(2, 9000)}, {0, 1}},
    // The host draws the last of the points of one time; a time goes or stays with all its points.
    {"a repeated time", {northOf(0, 0), northOf(1, 100), northOf(1, 110), northOf(2, 200)}, {0, 1, 1, 2}},
    {"three points at one time, the last off the track",
      {northOf(0, 0), northOf(1, 100), northOf(1, 110), northOf(1, 9000), northOf(2, 200), northOf(3, 300)},
      {0, 2, 3}},
    {"three points at one time on the track",
      {northOf(0, 0), northOf(1, 9000), northOf(1, 9000), northOf(1, 100), northOf(2, 200)}, {0, 1, 1, 1, 2}},
    {"points at two times", {northOf(0, 0), northOf(0, 9000), northOf(1, 100)}, {0, 0, 1}},
    {"standing still", {northOf(0, 0), northOf(1, 0), northOf(2, 0)}, {0, 1, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.kept, filtered(filter, c.points)) << c.what;
  EXPECT_EQ("by calculated velocity ", filter.description());
}

TEST(VelocityFilterTest, TheDialogConvertsAndTruncatesInTheSelectedUnits)
{
  QtSep::VelocityDialog dialog(nullptr);
  EXPECT_EQ("Velocity Filter", dialog.windowTitle());
  EXPECT_EQ("m/sec", dialog.minUnits());
  EXPECT_EQ(0.0, dialog.minVelocityMs());
  EXPECT_EQ(500.0, dialog.maxVelocityMs());

  // The unit comes first because setMinVelocityMs converts into the unit selected at that moment.
  // The box holds whole numbers, so 10 m/s becomes 19 knots and reads back as about 9.77 m/s, a
  // little less than was set.
  dialog.setMinUnits(kelCore::Units::KNOTS.abbreviation());
  dialog.setMinVelocityMs(10.0);
  EXPECT_EQ(19, dialog.findChild<QSpinBox*>("minSpeedSpinBox")->value()) << "19.438 knots cut toward zero";
  EXPECT_NEAR(19 * 0.51444444, dialog.minVelocityMs(), 1e-9);
  EXPECT_EQ("kts", dialog.minUnits());

  // A refused name leaves the previous unit in place, so the steps that follow still work in
  // m/sec.
  for (const char* refused : {"m", "no such unit"})
  {
    dialog.setMaxUnits(refused);
    EXPECT_EQ("m/sec", dialog.maxUnits()) << refused;
  }
  dialog.setMaxVelocityMs(0.0);
  EXPECT_EQ(1.0, dialog.maxVelocityMs()) << "the spin box's minimum";
  dialog.setMaxVelocityMs(499.9);
  EXPECT_EQ(499.0, dialog.maxVelocityMs());
  dialog.setMaxUnits("km/sec");
  EXPECT_EQ(499000.0, dialog.maxVelocityMs()) << "the number stays, its meaning changes with the unit";

  QPushButton* ok = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
  dialog.setMaxUnits("m/sec");
  // The 9.9 passed in is above the minimum of 9.77 m/s, but the box cuts it to 9. The bounds are
  // compared as shown, not as passed in, so OK is disabled.
  dialog.setMaxVelocityMs(9.9);
  const QLabel* bounds = dialog.findChild<QLabel*>("boundsLabel");
  EXPECT_FALSE(ok->isEnabled()) << "19 knots (9.77 m/s) exceed the 9 m/s shown";
  EXPECT_FALSE(bounds->isHidden());
  EXPECT_EQ("The minimum speed is above the maximum speed: lower the minimum or raise the maximum.", bounds->text());
  dialog.setMaxVelocityMs(10.0);
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(bounds->isHidden());
  // A maximum equal to the minimum lets the speeds at that bound pass.
  dialog.setMaxUnits("kts");
  // 10 m/s is cut to 19 knots here as it was for the minimum. Both bounds go through the same
  // conversion from the same number, which is why an exact comparison of the doubles holds.
  dialog.setMaxVelocityMs(10.0);
  EXPECT_EQ(dialog.minVelocityMs(), dialog.maxVelocityMs());
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(bounds->isHidden());
  dialog.setUsePlatformPosition(true);
  EXPECT_TRUE(dialog.usePlatformPosition());
}

TEST(VelocityFilterTest, ABoundBeyondTheSpinBoxRangeStandsAtItsNearerEnd)
{
  QtSep::VelocityDialog dialog(nullptr);
  // The unit is still m/sec, so speeds reach the box unscaled. 1.0e12 and 3.0e9 do not fit a
  // 32-bit int, so the value has to be limited before it is converted; 12345 and -5 would fit and
  // are merely outside the range of 1 to 10000.
  const struct
  {
    double speed;
    int shown;
  } cases[] = {{1.0e12, 10000}, {3.0e9, 10000}, {12345.0, 10000}, {-1.0e12, 1}, {-5.0, 1}};
  for (const auto& c : cases)
  {
    dialog.setMaxVelocityMs(c.speed);
    EXPECT_EQ(c.shown, dialog.findChild<QSpinBox*>("maxSpeedSpinBox")->value()) << c.speed;
  }
}

// The export and the live log write two lines at the time of a fix where the scene turns: a filter by calculated speed
// whose bounds hold every leg's speed keeps every point of the tracks the tools read.
TEST(VelocityFilterTest, CalculatedSpeedsWithinTheBoundsKeepEveryPointOfTheTracksThatTheProgramWrote)
{
  ShellTest::EditorHost editor;
  const ShellTest::FreshHome home(editor);
  kelTest::ScratchDirectory scratch;
  QtSep::ByCalculatedSpeed filter;
  filter.setMinimum(0.0);
  filter.setMaximum(50.0);
  for (const kelTest::ToolRow& row : kelTest::toolRows(0.0))
  {
    const uint64_t id = kelTest::platformOf(row, scratch.file("written.asi"));
    // The assertion ends the whole test at the first row without a platform, while a mismatch in
    // the next check lets the remaining rows run.
    ASSERT_NE(0u, id) << row.track.name;
    const Points points = TrackOpsTest::track(id);
    // The lists are compared with their repeats, so losing just one of two points at the same time
    // is enough to fail.
    EXPECT_EQ(TrackOpsTest::times(points), filtered(filter, points)) << row.track.name;
  }
}

// Works the action through its real modal dialog. onCommand does not return until that dialog
// closes, so whatever a test wants to do to the dialog is handed to run beforehand.
class VelocityActionTest : public ::testing::Test
{
protected:
  /// Runs the command on the platforms; the next dialog is shown to set, then accepted or rejected.
  void run(const std::vector<uint64_t>& ids, bool accept,
    const std::function<void(QtSep::VelocityDialog&)>& set = [](QtSep::VelocityDialog&) {})
  {
    TrackOpsTest::entryFor(action, ids);
    // The timer must be queued before onCommand is called: it fires inside the dialog's own event
    // loop. Queued afterwards, it would wait for a call that is itself waiting for the dialog.
    QTimer::singleShot(0, [accept, set] {
      auto* dialog = dynamic_cast<QtSep::VelocityDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no velocity dialog";
      set(*dialog);
      accept ? dialog->accept() : dialog->reject();
    });
    // The result is 1 for a rejected dialog as well as for an accepted one.
    EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  }

  // Declared ahead of the action, so the host is set up before the action is constructed and is
  // destroyed after it.
  ShellTest::EditorHost editor;
  QtSep::VelocityAction action{nullptr};
};

TEST_F(VelocityActionTest, FiltersRecordsAndAnnouncesEverySelectedPlatform)
{
  // Under the later limits of 12 to 499 m/s, the points at 0 (5 m/s) and 2 (600 m/s) go and the
  // one at 1 (12.7 m/s) stays. The point at -5 has speed 0 and would go too if times before 0 were
  // filtered.
  const uint64_t plane = TrackOpsTest::platform("plane",
    {northOf(-5, 0, {0, 0, 0}), northOf(0, 0, {0, 5, 0}), northOf(1, 0, {0, 12.7, 0}), northOf(2, 0, {0, 600, 0})});
  const uint64_t ship = TrackOpsTest::platform("ship", {northOf(0, 0, {0, 13, 0}), northOf(1, 0, {0, 14, 0})});
  const uint64_t rocket = TrackOpsTest::platform("rocket", {northOf(0, 0, {0, 900, 0}), northOf(1, 0, {0, 990, 0})});
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, ShellTest::beam(plane, "radar")}));
  EXPECT_EQ(230, action.weight());

  // A maximum of 3 m/s would remove the points at 5, 12.7 and 600 m/s, so four points left
  // afterwards show that rejecting the dialog ran no filter.
  run({plane}, false, [](QtSep::VelocityDialog& dialog) { dialog.setMaxVelocityMs(3.0); });
  EXPECT_EQ(4u, TrackOpsTest::track(plane).size());
  EXPECT_EQ("", PURegistry::loadReg("", "Velocity")) << "a cancelled dialog writes nothing";
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty());

  // Forgets whatever setting up the platforms announced, so that the single notification counted
  // below belongs to the accepted run.
  editor.modifications.received.clear();
  kelTest::NotifyCapture notices;
  run({plane, ship, rocket}, true, [](QtSep::VelocityDialog& dialog) {
    dialog.setMinVelocityMs(12.7);
    dialog.setMaxVelocityMs(499.9);
  });
  EXPECT_EQ((Times{-5, 1}), TrackOpsTest::times(TrackOpsTest::track(plane))) << "points before 0 are not filtered";
  EXPECT_EQ(Texts{"Filtered by by given velocity  with limit of [12,499] m/s"}, TrackOpsTest::audits(plane));
  EXPECT_TRUE(TrackOpsTest::audits(ship).empty()) << "every point kept: nothing changed";
  EXPECT_EQ((Times{0, 1}), TrackOpsTest::times(TrackOpsTest::track(rocket)));
  EXPECT_TRUE(TrackOpsTest::audits(rocket).empty());
  EXPECT_NE(std::string::npos,
    notices.text().find("Velocity filtering kept no point of platform rocket; its points are unchanged."))
    << notices.text();
  ASSERT_EQ(1u, editor.modifications.received.size());
  // One notification covers the whole selection in its order, including the ship and the rocket,
  // whose points did not change.
  EXPECT_EQ((std::vector<uint64_t>{plane, ship, rocket}), editor.modifications.received[0].second);
  // The registry receives the truncated numbers, as the audit line does. The defaults passed to
  // loadReg differ from the expected values, so a missing entry cannot pass for a stored one.
  EXPECT_EQ(499.0, PURegistry::loadReg(0.0, "Velocity"));
  EXPECT_EQ(12.0, PURegistry::loadReg(0.0, "VelocityMin"));
  EXPECT_EQ("m/sec", PURegistry::loadReg("", "Units"));
}

}
