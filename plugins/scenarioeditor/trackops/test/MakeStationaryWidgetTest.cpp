// The "Make Stationary" tab in the editor window over the host's real scenario data: Detect by the
// ticked limits, Accept, Cancel, the enabling rule, re-entry and the settings it keeps.

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriClock.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryWidget.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"

namespace
{

using Ids = std::vector<uint64_t>;
using Names = std::vector<std::string>;

/// A platform whose points at the times stand on one spot with the yaws (degrees), or as many points as
/// yaws at times 10, 20, ... .
uint64_t platformWithYaws(const std::string& name, const std::vector<double>& yaws)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  // The times run 10, 20, 30 and so on, so up to ten yaws stay inside the fixture's clock span.
  // The position is the same throughout, which leaves the yaw as the one thing a limit can tell
  // apart.
  for (size_t i = 0; i < yaws.size(); ++i)
    points.push_back(TrackOpsTest::llaPoint(10.0 * (i + 1), 0.5, 0.25, 100.0, DOVeri::PIPoint(yaws[i] * kelCore::DEG2RAD, 0, 0)));
  return TrackOpsTest::platform(name, points);
}

// The window is built by open() and not by the constructor, because a test first has to store the
// platforms and registry values that the tab is to start from. The dialog, tab and list pointers
// are null until then.
class MakeStationaryWidgetTest : public ::testing::Test
{
protected:
  MakeStationaryWidgetTest()
  {
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(100.0);
  }

  // Deleting in the destructor's body takes the window down while the manager and the host still
  // exist, since members are destroyed afterwards. The tab has the dialog as its parent and goes
  // with it. Deleting a null dialog does nothing, which covers a test that closed the window
  // itself.
  ~MakeStationaryWidgetTest() override { delete dialog; }

  /// Builds the window with the tab and shows the scenario as it is now.
  void open()
  {
    dialog = new QtSep::MainDialog(manager, nullptr);
    tab = new QtSep::MakeStationaryWidget(*dialog->entityModel(), dialog);
    dialog->addTab(tab, "Make Stationary");
    dialog->entityModel()->forceRefresh();
    list = tab->findChild<kelQt::EntityTreeComposite*>("entityTreeComposite");
  }

  template <typename Widget>
  Widget* child(const char* name) const
  {
    // findChild matches the type as well as the object name and gives null when nothing fits, so a
    // widget renamed in the tab has to be renamed in these tests too.
    return tab->findChild<Widget*>(name);
  }

  // Qt ignores click() on a disabled button, so a press that should work also depends on the
  // enabling rule.
  void click(const char* button) const { child<QPushButton>(button)->click(); }
  bool enabled(const char* button) const { return child<QPushButton>(button)->isEnabled(); }

  /// The names the tab's list shows.
  Names listed() const
  {
    // Reads the top-level rows from the view's own model in their order, so comparisons check the
    // sorting as well as the contents.
    Names names;
    const QAbstractItemModel* model = list->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      names.push_back(model->index(row, 0).data().toString().toStdString());
    return names;
  }

  std::vector<Ids> announced()
  {
    // Each inner list is one notification. The received ones are cleared below, so a call returns
    // what came since the previous call.
    std::vector<Ids> result;
    for (const auto& signal : editor.modifications.received)
      result.push_back(signal.second);
    editor.modifications.received.clear();
    return result;
  }

  ShellTest::EditorHost editor;
  QtSep::ActionManager manager{nullptr, nullptr};
  QtSep::MainDialog* dialog = nullptr;
  QtSep::MakeStationaryWidget* tab = nullptr;
  kelQt::EntityTreeComposite* list = nullptr;
};

TEST_F(MakeStationaryWidgetTest, DetectListsThePlatformsWithinTheTickedLimits)
{
  // The platforms are not created in name order, so the sorted list cannot simply be the order of
  // creation.
  platformWithYaws("turning", {1, 359, 350});
  platformWithYaws("wrapping", {1, 359});
  platformWithYaws("single", {90});
  TrackOpsTest::platform("static", {TrackOpsTest::llaPoint(-1.0, 0.5, 0.25, 0.0)});
  TrackOpsTest::emptyPlatform("empty");
  open();
  EXPECT_TRUE(listed().empty()) << "nothing before Detect";
  EXPECT_TRUE(enabled("detectPushButton"));
  EXPECT_FALSE(enabled("acceptPushButton"));
  EXPECT_FALSE(enabled("cancelPushButton"));
  EXPECT_FALSE(tab->dirty());

  click("detectPushButton");
  EXPECT_EQ((Names{"single", "turning", "wrapping"}), listed()) << "no limit: every moving platform, by name";
  EXPECT_FALSE(enabled("detectPushButton")) << "until a limit changes";
  EXPECT_TRUE(enabled("cancelPushButton"));

  // Changing the limits wakes Detect again. The platform with a single yaw has nothing to differ
  // from and passes.
  child<QCheckBox>("yawCheckBox")->setChecked(true);
  child<QSpinBox>("yawSpinBox")->setValue(5);
  EXPECT_TRUE(enabled("detectPushButton"));
  click("detectPushButton");
  EXPECT_EQ((Names{"single", "wrapping"}), listed()) << "359 degrees is 2 from 1; 350 is 11";

  // Cancel brings Detect back without a change of limits, unlike a finished detection.
  click("cancelPushButton");
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(enabled("detectPushButton"));
  click("detectPushButton");
  tab->setTabActive(false);
  EXPECT_EQ(2u, listed().size()) << "leaving the tab keeps the list";
  tab->setTabActive(true);
  EXPECT_TRUE(listed().empty()) << "entering it empties the list";
}

TEST_F(MakeStationaryWidgetTest, AcceptMakesTheSelectedPlatformsStationaryAndTakesThemOffTheList)
{
  const uint64_t plane = platformWithYaws("plane", {0, 0, 0});
  const uint64_t ship = platformWithYaws("ship", {0, 0});
  // Stored before open(), so that the check box can start from it.
  PURegistry::saveReg(QtSep::LIFE_SPAN_KEY, true);
  open();
  QCheckBox* lifeSpan = child<QCheckBox>("lifeSpanCheckBox");
  EXPECT_TRUE(lifeSpan->isChecked());
  click("detectPushButton");
  // Accept works on the selection: the other platform is detected too but not selected, and keeps
  // its place in the list.
  list->setSelected(plane);
  EXPECT_TRUE(enabled("acceptPushButton"));
  // Called for its side effect of dropping the notifications so far, so that the check after
  // Accept sees just those that Accept caused.
  announced();
  click("acceptPushButton");
  EXPECT_EQ((std::vector<double>{10, 30}), TrackOpsTest::times(TrackOpsTest::track(plane)));
  EXPECT_EQ((Names{"ship"}), listed());
  EXPECT_EQ((std::vector<Ids>{{plane}}), announced());
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty()) << "the tab writes no audit entry";
  EXPECT_FALSE(enabled("detectPushButton"));

  lifeSpan->setChecked(false);
  // The default passed is the opposite of the expected value, so a missing key would fail the
  // check.
  EXPECT_FALSE(PURegistry::loadReg(true, QtSep::LIFE_SPAN_KEY)) << "written at each toggle";
  list->setSelected(ship);
  click("acceptPushButton");
  // Without the life span the points at 10 and 20 s give way to one static point.
  EXPECT_EQ((std::vector<double>{-1}), TrackOpsTest::times(TrackOpsTest::track(ship)));
  EXPECT_TRUE(listed().empty());
}

TEST_F(MakeStationaryWidgetTest, KeepsItsLimitsWithinTheirBounds)
{
  // The stored numbers are out of range on purpose: 150 shows as 90, 300 as 180 and 0 as 1. Roll
  // has nothing stored.
  PURegistry::saveReg("PitchEnable", true);
  PURegistry::saveReg("PitchValue", 150);
  PURegistry::saveReg("YawValue", 300);
  PURegistry::saveReg("DistanceValue", 0);
  open();
  EXPECT_TRUE(child<QCheckBox>("pitchCheckBox")->isChecked());
  EXPECT_EQ(90, child<QSpinBox>("pitchSpinBox")->value());
  EXPECT_EQ(180, child<QSpinBox>("yawSpinBox")->value());
  EXPECT_EQ(1, child<QSpinBox>("distanceSpinBox")->value());
  EXPECT_EQ(10, child<QSpinBox>("rollSpinBox")->value()) << "the default";
  EXPECT_EQ("", PURegistry::loadReg("", QtSep::LIFE_SPAN_KEY)) << "loading writes nothing";
  child<QSpinBox>("rollSpinBox")->setValue(45);
  // The limits have to be in the registry once the window is gone. The pointer is then cleared, or
  // the fixture's destructor would delete the window a second time.
  delete dialog;
  dialog = nullptr;
  // The bounded 90 is stored, not the 150 put in.
  EXPECT_EQ(90, PURegistry::loadReg(0, "PitchValue"));
  EXPECT_EQ(45, PURegistry::loadReg(0, "RollValue"));
  EXPECT_TRUE(PURegistry::loadReg(false, "PitchEnable"));
  EXPECT_FALSE(PURegistry::loadReg(true, "RollEnable"));
}

}
