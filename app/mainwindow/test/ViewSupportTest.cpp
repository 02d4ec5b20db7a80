// The per-view camera commands and the focus borders over a viewer without a window: the actions
// follow the focused view, the key-pad offsets move it, the border settings reach the focus manager.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <osg/MatrixTransform>
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/ViewSupport.h"
#include "app/mainwindow/test/TestHostWindow.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"

namespace {

using Orvane::Gui::ViewSupport;

// The fixture sets up a ViewSupport over a test host window, triggers its commands by name and
// reads the outcome from the main view and that view's focus manager. Commands are found through
// the window's registry, and border values are written through the window's settings. No view has
// the focus at the start, so a test that wants a command to act must focus a view first. The last
// two tests destroy the ViewSupport while the window lives on, to see what it restores on a new
// start and that it leaves no callbacks behind.
class ViewSupportTest : public ::testing::Test
{
protected:
  // An unknown name gives null so that a test can assert on it. press() uses the result unchecked,
  // so it takes registered names only.
  QAction* action(const QString& description) const
  {
    kelQt::Action* registered = window.registry_->findAction(description);
    return registered ? registered->action() : nullptr;
  }

  void press(const QString& description) const { action(description)->trigger(); }

  osg::Vec3d offset() const { return view()->getViewpoint().positionOffset().value(); }

  kelVis::View* view() const { return window.viewer_->getMainView(); }
  kelVis::FocusManager* focus() const { return view()->getFocusManager(); }

  // The order of these three matters: services points to the window and support to services.
  // Members are destroyed in reverse, so the support goes before what it points to.
  orvaneMainWindowTest::TestHostWindow window;
  Orvane::Gui::ExtensionServices services{&window, false};
  // Held by pointer so that a test can destroy and rebuild it while the window, its settings and
  // its views stay.
  std::unique_ptr<ViewSupport> support = std::make_unique<ViewSupport>(&services);
};

}

TEST_F(ViewSupportTest, TheCommandsAreRegisteredWithTheirKeysAndPlaces)
{
  QAction* overhead = action("Overhead");
  QAction* cockpit = action("Cockpit Mode");
  ASSERT_NE(overhead, nullptr);
  ASSERT_NE(cockpit, nullptr);
  EXPECT_EQ(window.registry_->findAction("Overhead")->group(), "Eye");
  EXPECT_EQ(overhead->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(cockpit->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Z));
  EXPECT_TRUE(overhead->isCheckable());
  EXPECT_TRUE(cockpit->isCheckable());
  EXPECT_EQ(overhead->toolTip(), kelQt::formatTooltip("Overhead", "Set the eye position to a 2D top-down North view.<p>"
    "All entities are drawn on the surface, regardless of their position.<p>Use the mouse or arrow keys to pan display."));
  EXPECT_EQ(overhead->parent(), &window);
  QMenu* eye = services.getOrCreateMenu(nullptr, 1, "Eye");
  EXPECT_EQ(eye->actions(), (QList<QAction*>{cockpit, overhead})) << "Cockpit Mode at 451, Overhead at 452";
  EXPECT_TRUE(window.toolBar_->actions().contains(overhead));
  EXPECT_FALSE(window.toolBar_->actions().contains(cockpit));

  // Opposite keys of the pad form the pairs: 4 and 6 for X, 2 and 8 for Y, 1 and 7 for Z, with 5
  // in the middle as the reset.
  const struct { const char* text; int key; } offsets[] = {
    {"X Offset Down", Qt::Key_4}, {"Y Offset Down", Qt::Key_2}, {"Z Offset Down", Qt::Key_1},
    {"X Offset Up", Qt::Key_6}, {"Y Offset Up", Qt::Key_8}, {"Z Offset Up", Qt::Key_7}, {"Reset Offset", Qt::Key_5},
  };
  for (const auto& entry : offsets)
  {
    SCOPED_TRACE(entry.text);
    QAction* offsetAction = action(entry.text);
    ASSERT_NE(offsetAction, nullptr);
    EXPECT_EQ(window.registry_->findAction(entry.text)->group(), "Camera");
    // The key-pad modifier is part of the shortcut, so the same digit in the main row of the
    // keyboard does not match it.
    EXPECT_EQ(offsetAction->shortcut(), QKeySequence(Qt::KeypadModifier | entry.key));
    EXPECT_EQ(offsetAction->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_FALSE(window.toolBar_->actions().contains(offsetAction));
  }
}

TEST_F(ViewSupportTest, KeyPadOffsetsMoveTheFocusedViewInSteps)
{
  press("X Offset Up");
  EXPECT_EQ(offset(), osg::Vec3d(0.0, 0.0, 0.0)) << "no focused view";
  focus()->focus(view());
  // Three steps up and one down leave 3 - 1 = 2, so one press moves the offset by 1.
  for (int i = 0; i < 3; ++i)
    press("X Offset Up");
  press("X Offset Down");
  EXPECT_EQ(offset(), osg::Vec3d(2.0, 0.0, 0.0));
  // The axes are mixed to show that a step on one keeps the others: Y goes -1 + 2 = 1, Z goes 2 -
  // 1 = 1 and X stays at 2.
  press("Y Offset Down");
  press("Z Offset Up");
  press("Z Offset Up");
  press("Y Offset Up");
  press("Y Offset Up");
  press("Z Offset Down");
  EXPECT_EQ(offset(), osg::Vec3d(2.0, 1.0, 1.0));
  press("Reset Offset");
  EXPECT_EQ(offset(), osg::Vec3d(0.0, 0.0, 0.0));
}

TEST_F(ViewSupportTest, ResettingAZeroOffsetLeavesTheViewpointAlone)
{
  focus()->focus(view());
  // The duration of 5 seconds makes the manipulator fly to the viewpoint instead of jumping, which
  // leaves a flight that a needless new viewpoint would disturb.
  view()->setViewpoint(osgEarth::Viewpoint("", 40.0, 0.0, 0.0, 0.0, -90.0, 2.0e6), 5.0);
  ASSERT_TRUE(view()->getEarthManipulator()->isSettingViewpoint());
  press("Reset Offset");
  EXPECT_TRUE(view()->getEarthManipulator()->isSettingViewpoint()) << "the flight goes on";
}

TEST_F(ViewSupportTest, CockpitModeNeedsATetherAndResetsTheEye)
{
  focus()->focus(view());
  press("Cockpit Mode");
  EXPECT_FALSE(view()->isCockpitEnabled()) << "not tethered";
  // Triggering a checkable action flips its check mark, so an unchecked action here means that the
  // refused command also took the mark back.
  EXPECT_FALSE(action("Cockpit Mode")->isChecked());

  osg::ref_ptr<osg::MatrixTransform> platform = new osg::MatrixTransform(osg::Matrixd::translate(6378137.0, 0.0, 0.0));
  // The eye starts with 45, -30 and 5000 and gets an X offset below, so the zeros and the 1 m
  // expected later cannot be left over from the start.
  view()->lookAt(0.0, 0.0, 0.0, 45.0, -30.0, 5000.0);
  view()->tetherCamera(platform);
  press("X Offset Up");
  press("Cockpit Mode");
  EXPECT_TRUE(view()->isCockpitEnabled());
  EXPECT_TRUE(action("Cockpit Mode")->isChecked());
  const osgEarth::Viewpoint eye = view()->getViewpoint();
  EXPECT_EQ(eye.heading()->as(osgEarth::Units::DEGREES), 0.0);
  EXPECT_EQ(eye.pitch()->as(osgEarth::Units::DEGREES), 0.0);
  EXPECT_EQ(eye.range()->as(osgEarth::Units::METERS), 1.0) << "-1 m: as close as the camera comes, 1 m";
  EXPECT_EQ(eye.positionOffset().value(), osg::Vec3d(0.0, 0.0, 0.0));
  // The view is still tethered here; the second press alone ends the mode.
  press("Cockpit Mode");
  EXPECT_FALSE(view()->isCockpitEnabled());
  EXPECT_FALSE(action("Cockpit Mode")->isChecked());
}

TEST_F(ViewSupportTest, TheActionsFollowTheFocusedViewAndItsModes)
{
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  view()->addInset(inset);
  // The mode is switched on before the inset gets the focus, so the check mark seen below must
  // come from the change of focus and not from a change of mode.
  inset->enableOverheadMode(true);
  QAction* overhead = action("Overhead");
  QAction* cockpit = action("Cockpit Mode");

  focus()->focus(inset);
  EXPECT_TRUE(overhead->isEnabled());
  EXPECT_TRUE(cockpit->isEnabled());
  EXPECT_TRUE(overhead->isChecked()) << "the inset looks down";
  focus()->focus(view());
  EXPECT_FALSE(overhead->isChecked());
  EXPECT_TRUE(inset->isOverheadEnabled()) << "the inset keeps its mode";

  overhead->trigger();
  EXPECT_TRUE(view()->isOverheadEnabled());
  // The mode is changed on the view itself, past the action, so the action can only follow if the
  // view reports the change.
  view()->enableOverheadMode(false);
  EXPECT_FALSE(overhead->isChecked()) << "a mode change of the focused view shows";

  // The inset is still in overhead mode, so focusing it checks the action again and the next line
  // has a mark to remove.
  focus()->focus(inset);
  inset->enableOverheadMode(false);
  EXPECT_FALSE(overhead->isChecked()) << "the view added later is followed too";

  focus()->clearFocus();
  EXPECT_FALSE(overhead->isEnabled());
  EXPECT_FALSE(cockpit->isEnabled());
}

TEST_F(ViewSupportTest, BorderSettingsReachTheFocusManager)
{
  EXPECT_EQ(focus()->getFocusedBorderProperties(), kelVis::View::BorderProperties(osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f), 3));
  EXPECT_EQ(focus()->getUnfocusedBorderProperties(), kelVis::View::BorderProperties(osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f), 2));
  window.settings_->setValue("Main Window/Display/Focused Border Thickness", 5);
  EXPECT_EQ(focus()->getFocusedBorderProperties().thickness_, 5);
  // The setting holds the colour as 0xAARRGGBB: opaque red is 0xFFFF0000, which is 4294901760,
  // while the focus manager takes it as four floats from 0 to 1.
  window.settings_->setValue("Main Window/Display/Border Color", QColor(Qt::red).rgba());
  EXPECT_EQ(focus()->getUnfocusedBorderProperties().color_, osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(window.settings_->value("Main Window/Display/Border Color").toUInt(), 4294901760u);

  // At the next start the colours are white and yellow again; the thicknesses are kept.
  support.reset();
  // The old object is reset first because a plain assignment would build the new one while the old
  // one still exists.
  support = std::make_unique<ViewSupport>(&services);
  // 4294967295 is 0xFFFFFFFF, opaque white, and 4294967040 below is 0xFFFFFF00, opaque yellow. The
  // red stored above is overwritten, while the thickness of 5 survives.
  EXPECT_EQ(window.settings_->value("Main Window/Display/Border Color").toUInt(), 4294967295u);
  EXPECT_EQ(window.settings_->value("Main Window/Display/Focused Border Color").toUInt(), 4294967040u);
  EXPECT_EQ(focus()->getUnfocusedBorderProperties(), kelVis::View::BorderProperties(osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f), 2));
  EXPECT_EQ(focus()->getFocusedBorderProperties(), kelVis::View::BorderProperties(osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f), 5));
}

TEST_F(ViewSupportTest, AfterDestructionFocusAndModeChangesReachNothing)
{
  support.reset();
  focus()->focus(view());
  view()->enableOverheadMode(true);
  // A view that joins after the destruction is tried as well, since views added later are followed
  // too while the support lives.
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  view()->addInset(inset);
  inset->enableOverheadMode(true);
  focus()->focus(inset);
  // There is no value to compare: a callback left behind would run into a destroyed object during
  // the steps above.
  SUCCEED() << "no callback of the destroyed support was left behind";
}
