/*
 * Tests DockWidget inside a real main window: its title bar, docking rules, stored settings,
 * geometry, focus colours and tabs. The fixture supplies a settings model, a redirected QSettings
 * and a main window, and dockedWindow builds a window in a known docked state. Slots without
 * public access are started by name through the meta-object, and protected members are opened by a
 * small subclass. Where Qt finishes work in the event loop, such as layout, focus or a deferred
 * close, a test calls processEvents before it compares. Many tests create a second window of the
 * same name to see what was stored.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/SearchLineEdit.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::DockWidget;

/// A content widget that takes the focus and lets the window grow to any size.
QWidget* newContent()
{
  // Created without a parent; the dock takes ownership in setWidget.
  QWidget* content = new QWidget;
  content->setFocusPolicy(Qt::StrongFocus);
  content->setMinimumSize(200, 150);
  return content;
}

/// Opens the operations a subclass has.
class TestDockWidget : public DockWidget
{
public:
  using DockWidget::DockWidget;
  using DockWidget::isMaximized_;
  using DockWidget::path_;
  using DockWidget::saveSettings_;
};

// Compares the exact text and gives null when nothing matches, so a misspelt name crashes the
// callers that use the result directly.
QAction* actionNamed(const QWidget& dock, const QString& text)
{
  for (QAction* action : dock.findChildren<QAction*>())
    if (action->text() == text)
      return action;
  return nullptr;
}

QToolButton* buttonFor(const QWidget& dock, const QString& text)
{
  // Limited to the title bar, so buttons inside the content are not picked up. The default action
  // is checked because a tool button may have none.
  for (QToolButton* button : dock.findChild<QFrame*>("titleBar")->findChildren<QToolButton*>())
    if (button->defaultAction() && button->defaultAction()->text() == text)
      return button;
  return nullptr;
}

/// The names of the title bar's visible buttons in layout order.
QStringList shownButtons(const QWidget& dock)
{
  QStringList names;
  for (QToolButton* button : dock.findChild<QFrame*>("titleBar")->findChildren<QToolButton*>())
    if (!button->isHidden())
      names << button->defaultAction()->text();
  return names;
}

// The screen without the areas reserved by the desktop, such as task bars; this is the geometry
// expected of a maximised window.
QRect availableArea()
{
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The order of the members matters. QSettings is redirected before the model and the main window
// are built, and the main window is destroyed first, so the docks it owns go while the model still
// exists.
class DockWidgetTest : public ::testing::Test
{
protected:
  DockWidgetTest()
  {
    // The line edit gives the focus somewhere to go outside the docks, which the colour test
    // needs.
    mainWindow.setCentralWidget(new QLineEdit("centre"));
    mainWindow.resize(600, 400);
    mainWindow.show();
  }

  /// A window of the main window with settings, docked at the right and showing a content widget.
  TestDockWidget* dockedWindow(const QString& name)
  {
    auto* dock = new TestDockWidget(name, &settings, &mainWindow);
    // setWidget applies the stored state and floats a window the main window does not know, so
    // placing and docking it have to come afterwards.
    dock->setWidget(newContent());
    mainWindow.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(false);
    dock->show();
    return dock;
  }

  kelQtTest::ScopedFileDialogs plainSettings; // the application's QSettings in a temporary place
  kelQt::SettingsModel settings;
  QMainWindow mainWindow;
};

TEST_F(DockWidgetTest, FrameOffersItsActionsWithHouseStyleTips)
{
  TestDockWidget dock("Tool", &settings, &mainWindow);
  EXPECT_EQ(DockWidget::ExtraFeatures(79), dock.extraFeatures());
  EXPECT_TRUE(dock.escapeClosesWidget());
  EXPECT_EQ("Tool", dock.objectName());
  EXPECT_EQ("Tool", dock.windowTitle());
  QAction* dockable = dock.isDockableAction();
  EXPECT_EQ("Dockable", dockable->text());
  EXPECT_TRUE(dockable->isCheckable());
  EXPECT_TRUE(dockable->isChecked());
  EXPECT_EQ(kelQt::formatTooltip("Dockable", "Window may be docked to main window"), dockable->toolTip());
  const struct
  {
    const char* title;
    const char* description;
  } buttons[] = {
    {"Restore", "Restore window to original size"},
    {"Maximize", "Expand window to maximum size"},
    {"Dock", "Dock the window to the main window"},
    {"Undock", "Undock the window from the main window"},
    {"Close", "Close the window"},
  };
  QStringList order;
  for (const auto& b : buttons)
  {
    QToolButton* button = buttonFor(dock, b.title);
    ASSERT_NE(nullptr, button) << b.title;
    EXPECT_EQ(kelQt::formatTooltip(b.title, b.description), button->defaultAction()->toolTip());
    EXPECT_EQ(QSize(8, 8), button->iconSize());
    EXPECT_EQ(Qt::NoFocus, button->focusPolicy());
    order << b.title;
  }
  // Compared with the platform's own bindings for closing, which differ between systems.
  EXPECT_EQ(QKeySequence::keyBindings(QKeySequence::Close), actionNamed(dock, "Close")->shortcuts());

  const QFrame* titleBar = dock.findChild<QFrame*>("titleBar");
  EXPECT_EQ(titleBar, dock.titleBarWidget());
  EXPECT_EQ(Qt::ActionsContextMenu, titleBar->contextMenuPolicy());
  QStringList menu;
  // With ActionsContextMenu Qt builds the context menu from the widget's action list, so this
  // order is the order the user sees.
  for (const QAction* action : titleBar->actions())
    menu << (action->isSeparator() ? QString("|") : action->text());
  EXPECT_EQ(QStringList({"Dockable", "|", "Maximize", "Restore", "Dock", "Undock", "|", "Close"}), menu);
}

TEST_F(DockWidgetTest, ShowsTheButtonsThatApplyToItsState)
{
  TestDockWidget* dock = dockedWindow("Tool");
  EXPECT_EQ(QStringList({"Maximize", "Undock", "Close"}), shownButtons(*dock));
  dock->undock();
  EXPECT_TRUE(dock->isFloating());
  EXPECT_EQ(QStringList({"Maximize", "Dock", "Close"}), shownButtons(*dock));
  EXPECT_TRUE(actionNamed(*dock, "Dock")->isEnabled());
  // Started by name through the meta-object, which works whatever the slot's access is.
  QMetaObject::invokeMethod(dock, "maximize_");
  EXPECT_EQ(QStringList({"Restore", "Dock", "Close"}), shownButtons(*dock));
  // Without the floatable feature there is no maximise, so a maximised window still offers restore.
  dock->setFeatures(QDockWidget::DockWidgetMovable);
  // Close goes as well, since the new features do not include closable.
  EXPECT_EQ(QStringList({"Restore", "Dock"}), shownButtons(*dock));
  EXPECT_FALSE(dock->isDockableAction()->isVisible());
}

TEST_F(DockWidgetTest, KeepsItsKeysInsideTheSettingsGroupOfItsName)
{
  TestDockWidget* dock = dockedWindow("Plots");
  EXPECT_EQ("WindowsSettings/Plots/", dock->path_());
  dock->setDockable(false);
  dock->saveSettings_();
  // The window's name occurs twice: once as the settings group, once inside the path that path_
  // returns.
  EXPECT_EQ(QVariant(false), settings.value("Plots/WindowsSettings/Plots/DockWidgetDockable"));
  EXPECT_EQ(QVariant(dock->saveGeometry()), settings.value("Plots/WindowsSettings/Plots/DockWidgetGeometry"));
  kelQt::Settings::MetaData metaData;
  ASSERT_EQ(0, settings.metaData("Plots/WindowsSettings/Plots/DockWidgetGeometry", metaData));
  EXPECT_EQ(kelQt::Settings::SIZE, metaData.type());
  EXPECT_EQ(kelQt::Settings::PRIVATE, metaData.level());
  ASSERT_EQ(0, settings.metaData("Plots/WindowsSettings/Plots/DockWidgetDockable", metaData));
  // The default stays true although false is stored, so the default is not taken from the window's
  // present state.
  EXPECT_EQ(QVariant(true), metaData.defaultValue());

  // A new window of the same name takes the stored flag in setWidget.
  TestDockWidget again("Plots", &settings, &mainWindow);
  again.setWidget(newContent());
  EXPECT_FALSE(again.isDockable());
  EXPECT_TRUE(again.isFloating());
}

TEST_F(DockWidgetTest, WindowWithoutSettingsKeepsItsGeometryInQSettings)
{
  TestDockWidget dock("Log", &mainWindow);
  // The title is part of the path used without a settings model, so it is set before the path is
  // read.
  dock.setWindowTitle("Message Log");
  EXPECT_EQ("Private/Message Log/WindowsSettings/Log/", dock.path_());
  dock.saveSettings_();
  QSettings stored;
  EXPECT_EQ(QVariant(dock.saveGeometry()), stored.value("Private/Message Log/WindowsSettings/Log/DockWidgetGeometry"));
  // Without a model only the geometry is written; the check further down shows that a dockable
  // flag found there is still read.
  EXPECT_FALSE(stored.contains("Private/Message Log/WindowsSettings/Log/DockWidgetDockable"));

  // QSettings objects on the same store within one process see each other's changes at once, so no
  // sync is needed.
  stored.setValue("Private/Message Log/WindowsSettings/Log/DockWidgetDockable", false);
  dock.setWidget(newContent());
  EXPECT_FALSE(dock.isDockable());
}

TEST_F(DockWidgetTest, EmptyObjectNameReadsNoDockableFlag)
{
  TestDockWidget dock(&mainWindow);
  // False is stored under the very path the window has, so staying dockable shows that the flag
  // was not read.
  QSettings().setValue(dock.path_() + "DockWidgetDockable", false);
  dock.setWidget(newContent());
  EXPECT_TRUE(dock.isDockable());
}

TEST_F(DockWidgetTest, DisablingAllDockingOverridesTheWindowsWish)
{
  TestDockWidget* dock = dockedWindow("Tool");
  QSignalSpy dockableChanges(dock, &DockWidget::isDockableChanged);
  // Nothing is called on the window; it has to learn of the change from the settings model by
  // itself.
  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, true);
  EXPECT_TRUE(dock->allDockingDisabled());
  EXPECT_TRUE(dock->isFloating());
  // The window's own wish is recorded but does not win while docking is disabled for all.
  dock->setDockable(true);
  EXPECT_FALSE(dock->isDockable());
  EXPECT_TRUE(dock->isFloating());
  EXPECT_FALSE(dock->isDockableAction()->isChecked());
  EXPECT_FALSE(dock->isDockableAction()->isEnabled());
  EXPECT_EQ(Qt::NoDockWidgetArea, dock->allowedAreas());
  // Neither the global switch nor the overruled wish counts as a change of the window's own flag,
  // so no signal is expected.
  EXPECT_TRUE(dockableChanges.isEmpty());
  EXPECT_TRUE(buttonFor(*dock, "Dock")->isHidden());

  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, false);
  // The wish to be dockable comes back by itself once the global switch is off.
  EXPECT_TRUE(dock->isDockable());
  EXPECT_TRUE(dock->isDockableAction()->isChecked());
  EXPECT_TRUE(dock->isDockableAction()->isEnabled());
  EXPECT_EQ(Qt::AllDockWidgetAreas, dock->allowedAreas());

  // Triggering the checked action unchecks it, which is the user's own change and so is announced
  // with false.
  dock->isDockableAction()->trigger();
  ASSERT_EQ(1, dockableChanges.count());
  EXPECT_FALSE(dockableChanges[0][0].toBool());
}

TEST_F(DockWidgetTest, DisabledDockingIsNotStoredAsTheWindowsWish)
{
  TestDockWidget* dock = dockedWindow("Tool");
  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, true);
  ASSERT_FALSE(dock->isDockableAction()->isChecked());
  // Saved while the action is unchecked because of the global switch. Storing that unchecked state
  // would make the window undockable for good, so true is expected.
  dock->saveSettings_();
  EXPECT_EQ(QVariant(true), settings.value("Tool/WindowsSettings/Tool/DockWidgetDockable"));

  // Once docking is allowed again, a window of that name opened later may be docked.
  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, false);
  TestDockWidget again("Tool", &settings, &mainWindow);
  again.setWidget(newContent());
  EXPECT_TRUE(again.isDockable());

  // The counterpart: when the window itself gives up docking, false has to be stored.
  dock->setDockable(false);
  dock->saveSettings_();
  EXPECT_EQ(QVariant(false), settings.value("Tool/WindowsSettings/Tool/DockWidgetDockable"));
}

TEST_F(DockWidgetTest, WindowThatIsNotDockableFloatsAgainWhenDropped)
{
  TestDockWidget* dock = dockedWindow("Tool");
  // Giving up docking floats a docked window at once, before any drop is tried.
  dock->setDockable(false);
  ASSERT_TRUE(dock->isFloating());
  dock->setFloating(false); // what a drop into a dock area does
  EXPECT_TRUE(dock->isFloating());
}

TEST_F(DockWidgetTest, OnlyAPlainEscapeCloses)
{
  TestDockWidget* dock = dockedWindow("Tool");
  QSignalSpy closed(dock, &DockWidget::closedGui);
  // Escape together with Control or Shift has to leave the window open; the single closedGui
  // signal counted below confirms that neither of them closed it.
  for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier})
  {
    QTest::keyClick(dock, Qt::Key_Escape, modifier);
    EXPECT_TRUE(dock->isVisible());
  }
  QTest::keyClick(dock, Qt::Key_Escape);
  EXPECT_FALSE(dock->isVisible());
  EXPECT_EQ(1, closed.count());

  // The plain escape hid the window, so it has to be shown again before the second half.
  dock->show();
  dock->setEscapeClosesWidget(false);
  // Switching the escape key off clears one bit of the default features: 79 - 64 = 15.
  EXPECT_EQ(DockWidget::ExtraFeatures(15), dock->extraFeatures());
  QTest::keyClick(dock, Qt::Key_Escape);
  EXPECT_TRUE(dock->isVisible());
}

TEST_F(DockWidgetTest, MaximiseAndRestoreOfADockedWindow)
{
  TestDockWidget* dock = dockedWindow("Tool");
  QMetaObject::invokeMethod(dock, "maximize_");
  // A docked window cannot fill the screen, so maximising has to float it first.
  EXPECT_TRUE(dock->isFloating());
  EXPECT_EQ(availableArea(), dock->geometry());
  EXPECT_TRUE(dock->isMaximized_());

  TestDockWidget* other = dockedWindow("Other");
  // A width of 300 is requested, and the events are processed so that the layout has applied it
  // before the geometry is read.
  mainWindow.resizeDocks({other}, {300}, Qt::Horizontal);
  QCoreApplication::processEvents();
  const QRect docked = other->geometry();
  // This window was never maximised, so there is no earlier floating geometry; it is expected to
  // float with the rectangle it had while docked.
  QMetaObject::invokeMethod(other, "restore_");
  EXPECT_TRUE(other->isFloating());
  EXPECT_EQ(docked, other->geometry());
}

TEST_F(DockWidgetTest, RestoreReturnsToTheGeometryBeforeMaximising)
{
  TestDockWidget* dock = dockedWindow("Tool");
  dock->undock();
  dock->setGeometry(50, 60, 200, 150);
  // Read back instead of repeating the numbers above: the content alone needs 200 by 150, so with
  // the title bar the window may come out larger than asked.
  const QRect normal = dock->geometry();
  QMetaObject::invokeMethod(dock, "maximize_");
  EXPECT_EQ(availableArea(), dock->geometry());
  QMetaObject::invokeMethod(dock, "restore_");
  EXPECT_EQ(normal, dock->geometry());
  EXPECT_FALSE(dock->isMaximized_());
}

TEST_F(DockWidgetTest, DoubleClickOnTheTitleMaximisesOrRestoresAFloatingWindow)
{
  TestDockWidget* dock = dockedWindow("Tool");
  dock->undock();
  dock->setGeometry(40, 40, 220, 160);
  const QRect normal = dock->geometry();
  QWidget* titleBar = dock->findChild<QFrame*>("titleBar");
  // The same gesture works both ways: the first double click maximises, the second returns to the
  // geometry noted above.
  QTest::mouseDClick(titleBar, Qt::LeftButton);
  EXPECT_EQ(availableArea(), dock->geometry());
  QTest::mouseDClick(titleBar, Qt::LeftButton);
  EXPECT_EQ(normal, dock->geometry());
}

TEST_F(DockWidgetTest, DoubleClickOnTheIconClosesAfterTheEvent)
{
  TestDockWidget* dock = dockedWindow("Tool");
  QTest::mouseDClick(dock->findChild<QLabel*>("titleBarIcon"), Qt::LeftButton);
  // Still visible right after the double click, because the close waits for the event loop;
  // closing within the handler would fail here.
  EXPECT_TRUE(dock->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(dock->isVisible());
}

TEST_F(DockWidgetTest, ExtraFeaturesAddTheSearchFieldAfterTheTitle)
{
  TestDockWidget* dock = dockedWindow("Tool");
  const QString sheet = dock->findChild<QFrame*>("titleBar")->styleSheet();
  // Setting the features already in force must neither create a search field nor alter the style
  // sheet.
  dock->setExtraFeatures(dock->extraFeatures());
  EXPECT_EQ(nullptr, dock->searchLineEdit());
  EXPECT_EQ(sheet, dock->findChild<QFrame*>("titleBar")->styleSheet());

  dock->setExtraFeatures(dock->extraFeatures() | DockWidget::DockSearchHint);
  kelQt::SearchLineEdit* search = dock->searchLineEdit();
  ASSERT_NE(nullptr, search);
  EXPECT_TRUE(dock->searchEnabled());
  EXPECT_EQ("DockWidgetSearch", search->objectName());
  EXPECT_EQ("Search", search->toolTip());
  QBoxLayout* layout = qobject_cast<QBoxLayout*>(dock->findChild<QFrame*>("titleBar")->layout());
  // The search field takes layout index 2, so widgets added by callers start at 3.
  EXPECT_EQ(2, layout->indexOf(search));

  // Being on the stack, the labels are destroyed before the fixture's main window deletes the
  // dock; they leave their parent then and are not deleted twice.
  QLabel first("first");
  QLabel second("second");
  // Indices here count the added widgets alone. The second label gets 0 as the first to arrive,
  // then the other one inserted at 0 moves it to 1, which is layout index 4.
  EXPECT_EQ(0, dock->addTitleBarWidget(&second));
  EXPECT_EQ(0, dock->insertTitleBarWidget(0, &first));
  EXPECT_EQ(2, dock->titleBarWidgetCount());
  EXPECT_EQ(3, layout->indexOf(&first));
  EXPECT_EQ(4, layout->indexOf(&second));

  dock->setSearchEnabled(false);
  // Turning the search off has to remove the field itself, not just hide it, and clear the feature
  // flag with it.
  EXPECT_EQ(nullptr, dock->findChild<kelQt::SearchLineEdit*>("DockWidgetSearch"));
  EXPECT_FALSE(dock->extraFeatures().testFlag(DockWidget::DockSearchHint));
}

/// Gives the application palette known title colours for its lifetime.
class ScopedHighlight
{
public:
  // The palette belongs to the whole application, so the old one is kept and put back for the
  // tests that follow.
  ScopedHighlight() : previous_(QApplication::palette())
  {
    QPalette palette = previous_;
    // The active and inactive groups get different colours, so a style sheet shows which of the
    // two it was made from.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 80, 160));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(250, 240, 230));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(20, 20, 20));
    QApplication::setPalette(palette);
  }
  ~ScopedHighlight() { QApplication::setPalette(previous_); }

private:
  QPalette previous_;
};

TEST_F(DockWidgetTest, TitleBarColoursFollowTheFocus)
{
  ScopedHighlight colours;
  TestDockWidget* dock = dockedWindow("Tool");
  QWidget* outside = mainWindow.centralWidget();
  const QColor text(250, 240, 230);
  // The border is the background at half strength: 40, 80, 160 gives 20, 40, 80, and the inactive
  // 200 gives 100.
  const QString focused = "#titleBar {background: rgb(40,80,160); border: 1px solid rgb(20,40,80);} "
                          "#titleBarTitle {color: rgb(250,240,230);} ";
  QFrame* titleBar = dock->findChild<QFrame*>("titleBar");

  dock->widget()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(dock->widget()->hasFocus());
  EXPECT_EQ(focused, titleBar->styleSheet());
  // Every pixel of the close button's icon that shows is in the title's text colour.
  const QImage icon = buttonFor(*dock, "Close")->icon().pixmap(8, 8).toImage().convertToFormat(QImage::Format_ARGB32);
  int shown = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
    {
      const QColor pixel = icon.pixelColor(x, y);
      // Pixels that are mostly transparent are skipped, since their colour hardly shows and is
      // imprecise.
      if (pixel.alpha() < 128)
        continue;
      ++shown;
      // A deviation of 2 allows for rounding at partly transparent edges.
      EXPECT_NEAR(text.red(), pixel.red(), 2);
      EXPECT_NEAR(text.green(), pixel.green(), 2);
      EXPECT_NEAR(text.blue(), pixel.blue(), 2);
    }
  // Without this a fully transparent icon would pass, as the loop would have compared nothing.
  EXPECT_GT(shown, 0);

  outside->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ("#titleBar {background: rgb(200,200,200); border: 1px solid rgb(100,100,100);} "
            "#titleBarTitle {color: rgb(20,20,20);} ",
    titleBar->styleSheet());

  // While the title bar is hidden a change of focus leaves its style sheet alone; showing it again
  // has to catch up with the focus the content gained meanwhile.
  dock->setTitleBarVisible(false);
  const QString hiddenSheet = titleBar->styleSheet();
  dock->widget()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(hiddenSheet, titleBar->styleSheet());
  dock->setTitleBarVisible(true);
  EXPECT_EQ(titleBar, dock->titleBarWidget());
  EXPECT_FALSE(titleBar->isHidden());
  EXPECT_EQ(focused, titleBar->styleSheet());

  // The hint takes effect on a title bar already styled and clears its sheet.
  dock->setExtraFeatures(dock->extraFeatures() | DockWidget::DockNoTitleStylingHint);
  EXPECT_EQ("", titleBar->styleSheet());
}

TEST_F(DockWidgetTest, TitleBarShowsTheWindowTitleAndIcon)
{
  QPixmap green(32, 32);
  green.fill(Qt::green);
  QWidget* content = newContent();
  // The icon is set on the content, not on the dock, so finding it in the title bar shows that it
  // was taken over from there.
  content->setWindowIcon(QIcon(green));
  TestDockWidget dock("Tool", &settings, &mainWindow);
  dock.setWidget(content);
  dock.setTitleBarTextSize(9);
  const QLabel* title = dock.findChild<QLabel*>("titleBarTitle");
  EXPECT_EQ("Tool", title->text());
  EXPECT_EQ(9, title->font().pointSize());
  const QLabel* icon = dock.findChild<QLabel*>("titleBarIcon");
  // The 32 pixel source has to be scaled down to 18 for the title bar.
  EXPECT_EQ(QSize(18, 18), icon->pixmap(Qt::ReturnByValue).size());
  dock.setWindowTitle("Renamed");
  EXPECT_EQ("Renamed", title->text());
}

/// Minimizing a floating window must not take the main window with it, as window managers do with a
/// window's transients: a floating window is not the main window's transient, each time it floats.
TEST_F(DockWidgetTest, AFloatingWindowIsNoTransientOfTheMainWindow)
{
  TestDockWidget* dock = dockedWindow("Alone");
  // Without a native window of its own the main window could not be a transient parent, and the
  // check in the loop would pass for no reason.
  ASSERT_TRUE(mainWindow.windowHandle());
  // The second round covers floating again after docking, when a link cut just once could have
  // come back.
  for (int time = 0; time < 2; ++time)
  {
    dock->setFloating(true);
    // Showing the window makes sure its native handle exists, which the next assertions need.
    dock->show();
    ASSERT_TRUE(dock->isWindow());
    ASSERT_TRUE(dock->windowHandle());
    EXPECT_EQ(nullptr, dock->windowHandle()->transientParent()) << "floated " << time + 1 << " times";
    dock->setFloating(false);
    EXPECT_FALSE(dock->isWindow());
  }
}

TEST_F(DockWidgetTest, FloatableWindowUnknownToTheMainWindowOpensFloating)
{
  TestDockWidget dock("Fresh", &settings, &mainWindow);
  // The window was not added to any dock area, so setWidget has no place for it and floats it.
  dock.setWidget(newContent());
  EXPECT_TRUE(dock.isFloating());
  EXPECT_EQ(QString("QDockWidget { border: 3px solid; }"), dock.styleSheet());
  // The new thickness has to reach an open window without any call on it.
  settings.setValue("Windows/Undocked Border Thickness", 7);
  EXPECT_EQ(QString("QDockWidget { border: 7px solid; }"), dock.styleSheet());
}

TEST_F(DockWidgetTest, WindowKnownToTheMainWindowReturnsToItsDockArea)
{
  TestDockWidget* dock = dockedWindow("Known");
  mainWindow.addDockWidget(Qt::LeftDockWidgetArea, dock);
  // The saved state identifies dock windows by object name, so it can describe a window that no
  // longer exists.
  const QByteArray state = mainWindow.saveState();
  delete dock;
  // Restored while no window of that name exists; the main window remembers the left area until
  // the new one asks for its place in setWidget.
  ASSERT_TRUE(mainWindow.restoreState(state));
  TestDockWidget again("Known", &settings, &mainWindow);
  again.setWidget(newContent());
  EXPECT_FALSE(again.isFloating());
  EXPECT_EQ(Qt::LeftDockWidgetArea, mainWindow.dockWidgetArea(&again));
}

TEST_F(DockWidgetTest, IgnoringSettingsStillReadsTheFlagButPlacesNothing)
{
  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, true);
  settings.setValue("Quiet/WindowsSettings/Quiet/DockWidgetDockable", false);
  TestDockWidget dock("Quiet", &settings, &mainWindow);
  // Has to come before setWidget, which is where the stored settings are applied.
  dock.setExtraFeatures(dock.extraFeatures() | DockWidget::DockWidgetIgnoreSettings);
  dock.setWidget(newContent());
  // The global switch is on but ignored, so the window is undockable because of its own stored
  // flag alone.
  EXPECT_FALSE(dock.allDockingDisabled());
  EXPECT_FALSE(dock.isDockable());
  EXPECT_EQ(Qt::NoDockWidgetArea, mainWindow.dockWidgetArea(&dock));
  dock.saveSettings_();
  // The feature also stops saving, so no geometry key may appear.
  EXPECT_FALSE(settings.contains("Quiet/WindowsSettings/Quiet/DockWidgetGeometry"));
}

TEST_F(DockWidgetTest, GlobalSettingsArriveLaterForWindowsBuiltWithout)
{
  TestDockWidget dock("Late", &mainWindow);
  dock.setWidget(newContent());
  EXPECT_FALSE(dock.allDockingDisabled());
  // Set before the model is handed over, so the window cannot rely on a change signal and has to
  // read the current value in setGlobalSettings.
  settings.setValue(DockWidget::DISABLE_DOCKING_SETTING, true);
  dock.setGlobalSettings(&settings);
  EXPECT_TRUE(dock.allDockingDisabled());
  EXPECT_FALSE(dock.isDockable());
}

TEST_F(DockWidgetTest, WindowThatOutlivesItsSettingsModelClosesCleanly)
{
  // Both are on the heap so that the model can be deleted before the window, the reverse of the
  // fixture's order.
  auto* model = new kelQt::SettingsModel;
  auto* dock = new TestDockWidget("Survivor", model, &mainWindow);
  dock->setWidget(newContent());
  model->setValue(DockWidget::DISABLE_DOCKING_SETTING, true);
  EXPECT_TRUE(dock->allDockingDisabled());
  // At exit the model may go first: the window keeps what it last heard and closes without it.
  delete model;
  EXPECT_TRUE(dock->allDockingDisabled());
  // Destroying the window must not touch the deleted model, for example by saving to it.
  delete dock;
}

TEST_F(DockWidgetTest, TabbedWindowsShowTheirContentIcons)
{
  QPixmap red(16, 16);
  red.fill(Qt::red);
  QPixmap blue(16, 16);
  blue.fill(Qt::blue);
  TestDockWidget* first = dockedWindow("First");
  TestDockWidget* second = dockedWindow("Second");
  first->widget()->setWindowIcon(QIcon(red));
  second->widget()->setWindowIcon(QIcon(blue));
  // The main window creates the tab bar for the two docks; processing events lets its layout
  // settle.
  mainWindow.tabifyDockWidget(first, second);
  QCoreApplication::processEvents();
  // The invocation is asserted because a renamed slot would otherwise just make the call return
  // false.
  ASSERT_TRUE(QMetaObject::invokeMethod(first, "fixTabIcon_"));

  QTabBar* tabs = nullptr;
  // A main window may hold several tab bars; the one wanted has a tab for each of the two docks.
  for (QTabBar* bar : mainWindow.findChildren<QTabBar*>())
    if (bar->count() == 2)
      tabs = bar;
  ASSERT_NE(nullptr, tabs);
  for (int i = 0; i < 2; ++i)
  {
    // Matched by the tab's text, so the test does not depend on the order of the tabs.
    const QColor expected = tabs->tabText(i) == "First" ? QColor(Qt::red) : QColor(Qt::blue);
    EXPECT_EQ(expected, tabs->tabIcon(i).pixmap(16, 16).toImage().pixelColor(8, 8)) << i;
  }
}

}
