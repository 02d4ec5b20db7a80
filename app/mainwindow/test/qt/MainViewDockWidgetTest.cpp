// The main view dock over a plain main window: inline in the central layout, undocked into a
// window of its own and back, tabbable among the dock widgets, full screen while floating, and
// whether it floats kept in the settings.

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QtTest/QTest>

#include <memory>

#include "app/mainwindow/MainViewDockWidget.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"

using Orvane::Gui::MainViewDockWidget;

namespace {

// The names under which the dock's settings are looked up. They must match the dock's own spelling
// exactly, because the tests use them both to change its behaviour and to read what it stored.
const QString FLOATING = "Main Window/Main View Floating";
const QString TABBABLE = "Main Window/Main View Tabbable";

/// A main window whose central widget holds the dock's layout, set up as the program's window does.
class MainViewDockWidgetTest : public ::testing::Test
{
protected:
  MainViewDockWidgetTest()
  {
    // QSettings::setPath() affects only QSettings objects made afterwards, so the scratch
    // directory is set before the window and the dock come into being.
    QCoreApplication::setOrganizationName("MainViewDockWidgetTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(scratch.path()));
    window = std::make_unique<QMainWindow>();
    central = new QWidget;
    layout = new QHBoxLayout(central);
    window->setCentralWidget(central);
    // The central widget starts hidden because the dock begins in a dock area and leaves it empty;
    // initializeState() shows it when the view goes inline.
    central->hide();
    window->resize(800, 600);
    makeDock();
    window->show();
  }

  // Leaves the dock in the right dock area, before initializeState(), so that a test can change
  // settings first and then let the dock choose its place. It is also called a second time, after
  // a test has deleted the first dock, to play the next start.
  void makeDock()
  {
    dock = new MainViewDockWidget("Main View", layout, &settings, window.get());
    dock->setTitleBarVisible(false);
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setWidget(new QWidget);
  }

  /// The dock's undock command.
  QAction* undockAction() const
  {
    // The command is searched by its text on every call, also while the view floats, so the text
    // has to stay the same in both states. Null means that no action carries it.
    for (QAction* action : dock->findChildren<QAction*>())
    {
      if (action->text() == "Undock Main View")
        return action;
    }
    return nullptr;
  }

  // Being in the layout is not enough: the dock must not float and the central widget must not be
  // hidden. isVisibleTo() asks whether the widget would show along with the window, so the answer
  // does not hang on the window being on screen.
  bool isInline() const
  {
    return layout->indexOf(dock) >= 0 && !dock->isFloating() && central->isVisibleTo(window.get());
  }

  // Members are destroyed from the last to the first, so the window goes before the settings the
  // dock points to, and the scratch directory goes last. The raw pointers own nothing: the widgets
  // and the layout belong to the window through their Qt parents.
  kelTest::ScratchDirectory scratch;
  kelQt::SettingsModel settings;
  std::unique_ptr<QMainWindow> window;
  QWidget* central = nullptr;
  QHBoxLayout* layout = nullptr;
  MainViewDockWidget* dock = nullptr;
};

}

// Looks at the dock before initializeState(), when it is still an ordinary dock widget that can be
// moved and floated.
TEST_F(MainViewDockWidgetTest, TheUndockCommandAsBuilt)
{
  QAction* action = undockAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->toolTip(), kelQt::formatTooltip("Undock Main View", "Undocks the Main View into a floating window.<p>"
    "To re-dock, drag window over dock area, re-click the button or click the dock icon in the upper-right corner."));
  EXPECT_EQ(action->shortcut(), QKeySequence("Shift+U"));
  EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
  EXPECT_TRUE(action->isCheckable());
  EXPECT_FALSE(action->isChecked());
  EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(dock->objectName(), "Main View");
  EXPECT_FALSE(dock->isFloating()) << "placed in the right dock area";
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

  kelQt::Settings::MetaData tabbable;
  // metaData() returns 0 for a known setting, so this also proves that building the dock has
  // registered it.
  ASSERT_EQ(settings.metaData(TABBABLE, tabbable), 0);
  EXPECT_EQ(tabbable.type(), kelQt::Settings::BOOLEAN);
  EXPECT_FALSE(tabbable.defaultValue().toBool());
  EXPECT_EQ(tabbable.toolTip(), "Permit tabbing dock widgets on top of Main View.  May resize Main View.");
  EXPECT_EQ(tabbable.level(), kelQt::Settings::ADVANCED);
}

TEST_F(MainViewDockWidgetTest, StartsInlineInTheCentralWidget)
{
  dock->initializeState();
  EXPECT_TRUE(isInline());
  // Inline, the dock is a plain widget in a layout, so it gives up moving and floating by mouse;
  // the undock command remains the way out.
  EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::NoDockWidgetArea) << "no longer among the dock widgets";

  kelQt::Settings::MetaData floating;
  ASSERT_EQ(settings.metaData(FLOATING, floating), 0);
  EXPECT_EQ(floating.toolTip(), "Main View can float.");
  EXPECT_EQ(floating.level(), kelQt::Settings::PRIVATE);
}

TEST_F(MainViewDockWidgetTest, UndockingHidesTheCentralWidgetAndRedockingPutsTheViewBack)
{
  dock->initializeState();
  undockAction()->trigger();
  EXPECT_TRUE(dock->isFloating());
  EXPECT_FALSE(central->isVisibleTo(window.get()));
  EXPECT_TRUE(undockAction()->isChecked());
  // The central widget's size policy changes with its content: MinimumExpanding while the view is
  // away, Expanding again once it is back.
  EXPECT_EQ(central->sizePolicy(), QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));

  undockAction()->trigger();
  EXPECT_TRUE(isInline());
  EXPECT_FALSE(undockAction()->isChecked());
  EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
  EXPECT_EQ(central->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
}

TEST_F(MainViewDockWidgetTest, TheTabbableSettingMakesTheViewADockWidgetOfTheWindow)
{
  dock->initializeState();
  // The change acts at once on a docked view: it leaves the layout for the right dock area, and
  // the central widget, now empty, is hidden. Clearing the setting takes the same way back.
  settings.setValue(TABBABLE, true);
  EXPECT_EQ(layout->count(), 0);
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_FALSE(central->isVisibleTo(window.get()));
  EXPECT_EQ(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

  settings.setValue(TABBABLE, false);
  EXPECT_TRUE(isInline());
}

TEST_F(MainViewDockWidgetTest, ATabbableViewStartsAmongTheDockWidgets)
{
  // Set before initializeState(), which therefore never puts the view inline.
  settings.setValue(TABBABLE, true);
  dock->initializeState();
  EXPECT_EQ(layout->count(), 0);
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_FALSE(dock->isFloating());
}

TEST_F(MainViewDockWidgetTest, TheTabbableSettingWaitsForTheFloatingViewToRedock)
{
  dock->initializeState();
  dock->setFloatingState(true);
  settings.setValue(TABBABLE, true);
  EXPECT_TRUE(dock->isFloating()) << "nothing changes while it floats";

  // The setting is looked at again on re-docking, which is why the view now goes to a dock area
  // although it was inline before it floated.
  dock->setFloatingState(false);
  EXPECT_FALSE(dock->isFloating());
  EXPECT_EQ(layout->count(), 0) << "re-docked as a dock widget, not inline";
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
}

TEST_F(MainViewDockWidgetTest, FullScreenOnlyWhileFloating)
{
  dock->initializeState();
  dock->setFullscreen(true);
  EXPECT_FALSE(dock->isMainViewFullscreen()) << "a docked view stays as it is";
  EXPECT_TRUE(isInline());

  dock->setFloatingState(true);
  dock->resize(500, 300);
  // Taken after the resize, so that leaving full screen is measured against a size the test chose
  // and not the dock's own default.
  const QRect normal = dock->geometry();
  dock->setFullscreen(true);
  EXPECT_TRUE(dock->isMainViewFullscreen());
  EXPECT_EQ(dock->geometry(), dock->screen()->availableGeometry());
  EXPECT_EQ(dock->styleSheet(), "QDockWidget { border: 0px; }");

  dock->setFullscreen(false);
  EXPECT_FALSE(dock->isMainViewFullscreen());
  EXPECT_EQ(dock->geometry(), normal);
  EXPECT_TRUE(dock->styleSheet().isEmpty());
}

// The hint is 640 by 480 until the view has floated. Resizing the floating view to 500 by 300
// moves the hint along, and docking does not reset it, so the next undocking can start from that
// size.
TEST_F(MainViewDockWidgetTest, TheSizeHintIsTheLastFloatingSize)
{
  EXPECT_EQ(dock->sizeHint(), QSize(640, 480));
  dock->initializeState();
  dock->setFloatingState(true);
  dock->resize(500, 300);
  EXPECT_EQ(dock->sizeHint(), QSize(500, 300));
  dock->setFloatingState(false);
  EXPECT_EQ(dock->sizeHint(), QSize(500, 300)) << "kept while docked";
}

TEST_F(MainViewDockWidgetTest, TheUndockCommandFollowsWhetherTheDockMayDock)
{
  dock->setDockable(false);
  EXPECT_FALSE(undockAction()->isEnabled());
  dock->setDockable(true);
  EXPECT_TRUE(undockAction()->isEnabled());
}

TEST_F(MainViewDockWidgetTest, WhetherTheViewFloatsIsKeptForTheNextStart)
{
  dock->initializeState();
  dock->setFloatingState(true);
  // Deleting the dock plays the end of the program, while the settings object lives on and carries
  // the value to the next dock. Qt takes a deleted child off its parent, so the window does not
  // delete it again.
  delete dock;
  EXPECT_TRUE(settings.value(FLOATING).toBool());

  makeDock();
  dock->initializeState();
  EXPECT_TRUE(dock->isFloating());
  EXPECT_TRUE(undockAction()->isChecked());
  EXPECT_FALSE(central->isVisibleTo(window.get()));

  // The second round ends docked, which shows that the stored value is also cleared and not merely
  // set once.
  dock->setFloatingState(false);
  delete dock;
  EXPECT_FALSE(settings.value(FLOATING).toBool());
}
