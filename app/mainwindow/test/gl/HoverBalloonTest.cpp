// The hover text balloon of the main window: its look and timing from the settings, the status
// bar's button and the "Toggle Hover Text" command that switch it on and off.

#include <gtest/gtest.h>
#include <QAction>
#include <QToolButton>

#include <memory>

#include "app/mainwindow/HoverModeBalloon.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "kelUtil/PlatformPopupManipulator.h"
#include "kelVis/Constants.h"
#include "kelVis/PopupHandler.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Builds a second hover text balloon over a running window's settings, picker and HUD view, and
// compares the three places that hold its state: the settings, the checkable action behind the
// button, and the popup manipulator with its handler. The viewer has to be started first, because
// the balloon is constructed from the dereferenced picker and HUD view. The tests then write a
// setting or click the button and read the result at once, without a turn of the event loop. One
// test looks at the window's own status bar button instead of the fixture's.
class HoverBalloonTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    window = std::make_unique<kelMainWindow>(nullptr, console);
    QString error;
    // A failed ASSERT leaves SetUp() here, before the picker is dereferenced. The test body is
    // then skipped but TearDown() still runs, where resetting the empty pointers does nothing.
    ASSERT_EQ(0, window->startSdk("0", &error));
    // A balloon of its own over the window's picker, HUD and registry, with a button like the status bar's.
    registry = std::make_unique<kelQt::ActionRegistry>(&host);
    // The host widget owns the button, so the raw pointer needs no delete.
    ownButton = new QToolButton(&host);
    balloon = std::make_unique<Orvane::Gui::HoverModeBalloon>(window->settings(), ownButton, *window->picker(),
      *window->hudView(), *registry);
    manipulator = balloon->popupManipulator();
    toggle = registry->findAction("Toggle Hover Text")->action();
  }

  void TearDown() override
  {
    // The balloon was built with a reference to the registry, so it goes first, while the registry
    // still exists.
    balloon.reset();
    registry.reset();
    WindowTestFixture::TearDown();
  }

  kelVis::PopupHandler& handler() const { return *manipulator->popupHandler(); }

  std::unique_ptr<kelMainWindow> window;
  QWidget host;
  std::unique_ptr<kelQt::ActionRegistry> registry;
  QToolButton* ownButton = nullptr;
  std::unique_ptr<Orvane::Gui::HoverModeBalloon> balloon;
  QAction* toggle = nullptr;
  std::shared_ptr<kelUtil::PlatformPopupManipulator> manipulator;
};

}

TEST_F(HoverBalloonTest, AFreshBalloonShowsOverTheEntityForFiveSecondsWithAYellowBorder)
{
  EXPECT_TRUE(manipulator->isEnabled());
  EXPECT_TRUE(handler().limitVisibility());
  EXPECT_EQ(5, handler().duration());
  EXPECT_EQ(2, handler().borderWidth());
  EXPECT_EQ(osgEarth::Color(1.0f, 1.0f, 0.0f, 1.0f), handler().borderColor());
  EXPECT_EQ(osgEarth::Color(0.0f, 0.0f, 0.0f, 128.0f / 255.0f), handler().backColor());
  EXPECT_EQ(osgEarth::Color(230.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f), handler().titleColor());
  EXPECT_EQ(10, handler().padding());
  EXPECT_EQ(4, handler().childSpacing());
  // The cast drops the fraction of the converted size, since the handler's font sizes are compared
  // as whole numbers.
  EXPECT_EQ(static_cast<int>(kelVis::osgFontSize(16.0f)), handler().titleFontSize());
  EXPECT_EQ(static_cast<int>(kelVis::osgFontSize(14.0f)), handler().contentFontSize());
  EXPECT_FALSE(window->settings()->value("Main Window/Mouse/Show Hover Text In Corner").toBool());
}

TEST_F(HoverBalloonTest, TheWindowsStatusBarButtonCarriesTheCommand)
{
  const kelQt::Action* action = window->actionRegistry()->findAction("Toggle Hover Text");
  ASSERT_NE(nullptr, action);
  EXPECT_EQ("Display", action->group());
  auto* button = window->findChild<QToolButton*>("hoverTextButton");
  ASSERT_NE(nullptr, button);
  // The same action object is compared, not an equal text: through it the button shows and changes
  // the command's checked state.
  EXPECT_EQ(action->action(), button->defaultAction());
  EXPECT_TRUE(action->action()->isCheckable());
}

TEST_F(HoverBalloonTest, TheButtonAndTheSettingSwitchTheBalloonTogether)
{
  EXPECT_EQ(toggle, ownButton->defaultAction());
  EXPECT_TRUE(toggle->isChecked());
  // The click triggers the default action, and the setting and manipulator follow it. Further down
  // the setting is written instead, and the action has to follow.
  ownButton->click();
  EXPECT_FALSE(window->settings()->value("Main Window/Mouse/Enable Hover Text").toBool());
  EXPECT_FALSE(manipulator->isEnabled());
  window->settings()->setValue("Main Window/Mouse/Enable Hover Text", true);
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_TRUE(manipulator->isEnabled());
  EXPECT_NE(-1, toggle->toolTip().indexOf("<strong>Hover Text")) << toggle->toolTip().toStdString();
}

TEST_F(HoverBalloonTest, SettingsChangeTheLookAndTiming)
{
  kelQt::SettingsModel& settings = *window->settings();
  settings.setValue("Main Window/Mouse/Hover Text Border Width", 0);
  // Negative padding and spacing are valid values and reach the handler unclamped.
  settings.setValue("Main Window/Mouse/Hover Text Padding", -10);
  settings.setValue("Main Window/Mouse/Hover Text Spacing", -10);
  settings.setValue("Main Window/Mouse/Hover Text Duration", 0);
  settings.setValue("Main Window/Mouse/Limit Hover Text Visibility", false);
  // rgba() packs red as 0xffff0000 with alpha in the top byte; the handler's colour lists red,
  // green, blue, alpha as fractions, hence 1, 0, 0, 1.
  settings.setValue("Main Window/Mouse/Hover Text Content Color", QColor(Qt::red).rgba());
  EXPECT_EQ(0, handler().borderWidth());
  EXPECT_EQ(-10, handler().padding());
  EXPECT_EQ(-10, handler().childSpacing());
  EXPECT_EQ(0, handler().duration());
  EXPECT_FALSE(handler().limitVisibility());
  EXPECT_EQ(osgEarth::Color(1.0f, 0.0f, 0.0f, 1.0f), handler().contentColor());

  kelQt::Settings::MetaData duration;
  ASSERT_EQ(0, settings.metaData("Main Window/Mouse/Hover Text Duration", duration));
  EXPECT_EQ(0, duration.minValue().toInt());
  // An invalid variant as the maximum stands for an open range, while the minimum of 0 still
  // admits the duration set above.
  EXPECT_FALSE(duration.maxValue().isValid()) << "no upper limit";
}
