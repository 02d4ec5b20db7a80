// The window layout kept in "ORVANELayout.ini" of the home data: the window's geometry, screen,
// full screen, dock widgets and their floating places and current tabs saved on close and
// restored at the next start; fitting saved geometry to the screen; the layout commands of the
// "Display" menu with their file dialogs; the main view dock inside the window.

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <memory>
#include <xcb/xcb.h>

#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/mainwindow/test/gl/NoMessageBoxes.h"
#include "app/mainwindow/test/gl/RecordingMessageBoxes.h"
#include "app/mainwindow/test/gl/ViewToastText.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/BoxTextRunner.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Starts real main windows on a layout file in the test's scratch directory and checks both ends:
// how the window stands, and what a fresh reader finds in the file. A round trip takes two
// windows, one whose close writes the file and a second that reads it. The order within a start
// matters: the viewer is set up, the test's docks are added under their object names, and then
// initializeLayout() places them. Dialogs and boxes are replaced by objects that answer at once,
// so that no modal window stops a run. What the event loop or the X server settles later is waited
// for before it is compared.
const QString GEOMETRY = "Private/Main Window/Geometry";
const QString SCREEN_NUMBER = "Private/Main Window/ScreenNumber";
const QString FULLSCREEN = "Private/Main Window/Fullscreen";
const QString MAXIMIZED = "Private/Main Window/Maximized";
const QString STATE = "Private/Main Window/State";
const QString DOCKS = "Private/Main Window/VisibleDockWidget";
// A prefix, like the next two: the dock's name is appended, so the main view's flag is under
// "Private/Main Window/Display/Floating_Main View".
const QString FLOATING = "Private/Main Window/Display/Floating_";
const QString SAVED_LAYOUT = "Private/Main Window/Display/SavedLayout_";
// Here "Display" follows "Main Window" without a slash, unlike in the two prefixes above. The key
// has to match the one the window writes letter for letter.
const QString DOCK_SCREEN = "Private/Main WindowDisplay/ScreenNumber_";
const QString CURRENT_TABS = "Private/Main Window/CurrentTabs";

/// File dialogs that answer a given path and record what they were asked.
class AnsweringDialogs : public kelQt::FileDialogApi
{
public:
  QString getSaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    // Caption and filter go into one string, such as "save Save Layout: " and the filter, so that
    // a test can compare the kind of dialog, its title and its filter in one step.
    asked.append("save " + caption + ": " + filter);
    return answer;
  }
  QString getOpenFileName(QWidget*, const QString& caption, const QString&, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    asked.append("open " + caption + ": " + filter);
    return answer;
  }
  QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&, QString*,
    QFileDialog::Options) override
  {
    return {};
  }
  QString getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options) override { return {}; }

  // The path that both the save and the open dialog return. Left empty it acts as a cancelled
  // dialog, for which Qt's own file dialogs return an empty string too.
  QString answer;
  // Grows by one entry for each save or open dialog; a test that looks at a later dialog by itself
  // clears it first.
  QStringList asked;
};

// Puts the answering dialogs in place for the length of one test and offers helpers to start
// windows, to write the layout file before a start and to read it after a close.
class LayoutManagerTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    // The dialogs are set through a static call and not on a window, so they would outlast this
    // test if TearDown() did not take them out again.
    kelQt::FileDialog::setDialogApi(dialogs);
  }

  void TearDown() override
  {
    kelQt::FileDialog::setDialogApi(nullptr);
    WindowTestFixture::TearDown();
  }

  /// A window with its viewer set up, as start-up leaves it before the layout is restored.
  std::unique_ptr<kelMainWindow> startWindow()
  {
    auto window = std::make_unique<kelMainWindow>(nullptr, console);
    // A test that wants to see the boxes sets a recording object later, which takes the place of
    // this one.
    window->setMessageBoxes(std::make_shared<NoMessageBoxes>());
    QString error;
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a window.
    EXPECT_EQ(window->startSdk(QString(), &error), 0);
    return window;
  }

  /// A started window with the layout restored and shown.
  std::unique_ptr<kelMainWindow> restoredWindow(bool clear = false, const QString& layoutFile = QString())
  {
    auto window = startWindow();
    // Docks that the caller adds come after this restore. A test whose own docks are to be
    // restored uses startWindow() and calls initializeLayout() itself.
    window->initializeLayout(clear, layoutFile);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Some of the restore, such as the current tabs, is left to the next turn of the event loop;
    // this turn completes it before the test looks.
    QCoreApplication::processEvents();
    return window;
  }

  // Tests use this path to check whether the file exists, to fill it before a start, and to give
  // it as the answer of a dialog.
  QString layoutFile() const { return QString::fromStdString(scratch.file("ORVANELayout.ini")); }

  /// The layout file as a fresh reader sees it.
  QVariant stored(const QString& key) const { return QSettings(layoutFile(), QSettings::IniFormat).value(key); }

  /// Writes the values into the layout file that the next window reads.
  void writeLayout(const std::map<QString, QVariant>& values) const
  {
    // The destructor writes the file at the end of this function, so it is complete before the
    // next window is constructed. Keys that are not named here keep the values they had in the
    // file.
    QSettings file(layoutFile(), QSettings::IniFormat);
    for (const auto& value : values)
      file.setValue(value.first, value.second);
  }

  /// The window's action registered under the description.
  static QAction* registered(const kelMainWindow& window, const QString& description)
  {
    const kelQt::Action* action = window.actionRegistry()->findAction(description);
    // Null for a description that is not registered, so a test of the registration itself checks
    // the result before using it.
    return action ? action->action() : nullptr;
  }

  static QRect screenArea(const QWidget& widget) { return widget.screen()->geometry(); }

  /// Moves and sizes the top-level widget through a connection of its own, as a window manager does for the
  /// user's drag: the widget takes the place when the X server tells it, after what the server told it before.
  /// Under load the server may tell a dock that went floating the place it was shown at after the dock has shown:
  /// told after a place that the program set at once, that place would replace it.
  static void placeThroughTheServer(const QWidget& widget, const QRect& place)
  {
    // The null name takes the display from the DISPLAY variable. xcb_connect() does not return
    // null on failure either; the error is read from the connection that it returns.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error != 0)
    {
      // A connection that failed is still to be freed.
      xcb_disconnect(connection);
      // FAIL() leaves this helper, not the test: the caller goes on with its next line.
      FAIL() << "no connection to the X server: error " << error;
    }
    // The server takes the values in the order of their mask bits, from X as the lowest to HEIGHT
    // as the highest, whatever order the flags are combined in below.
    const uint32_t values[] = {static_cast<uint32_t>(place.x()), static_cast<uint32_t>(place.y()),
      static_cast<uint32_t>(place.width()), static_cast<uint32_t>(place.height())};
    // winId() is an X window id just where Qt runs on its xcb platform, which this cast relies on.
    xcb_configure_window(connection, static_cast<xcb_window_t>(widget.winId()),
      XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    // The reply comes once the server has done what was asked before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // xcb keeps requests in a buffer and disconnecting does not send them. Waiting for the reply
    // above has sent the configure request, so it is not lost here.
    xcb_disconnect(connection);
  }

  // Held by the fixture as well, so that a test can set the answer and read the record while the
  // dialogs are in use.
  std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
};

}

TEST_F(LayoutManagerTest, AFirstStartChangesNothingAndTheCloseWritesEveryKey)
{
  auto window = startWindow();
  // Taken after the viewer is set up but before the layout is restored, so that a change made by
  // initializeLayout() alone would show.
  const QRect before = window->geometry();
  window->initializeLayout(false, QString());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->geometry(), before);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_FALSE(window->isMaximized());
  EXPECT_TRUE(window->mainDock()->isVisible()) << "no dock list yet: nothing closed";
  EXPECT_TRUE(viewToastText(*window).isEmpty());
  EXPECT_FALSE(QFile::exists(layoutFile())) << "the start-up restore writes nothing";

  EXPECT_TRUE(window->close());
  EXPECT_EQ(viewToastText(*window), "Layout saved");
  EXPECT_EQ(stored(GEOMETRY).toRect(), before);
  EXPECT_EQ(stored(SCREEN_NUMBER).toInt(), 0);
  EXPECT_FALSE(stored(FULLSCREEN).toBool());
  EXPECT_FALSE(stored(MAXIMIZED).toBool());
  EXPECT_FALSE(stored(STATE).toByteArray().isEmpty());
  // The window's own three docks, in this order; docks that a test adds come after them in the
  // list.
  EXPECT_EQ(stored(DOCKS).toStringList(), (QStringList{"Main View", "Console", "Layers"}));
  EXPECT_FALSE(stored(FLOATING + "Main View").toBool());
  // contains() is asked because an empty list and a missing key would both read back as an empty
  // list.
  EXPECT_TRUE(QSettings(layoutFile(), QSettings::IniFormat).contains(CURRENT_TABS)) << "written, empty where no dock is tabbed";

  // The flags and lists keep the size type in the stored metadata; the state is a window layout.
  QSettings file(layoutFile(), QSettings::IniFormat);
  kelQt::SettingsModel model(nullptr, file);
  // The model is here to read the metadata, and read only it leaves the file under test as the
  // close wrote it.
  model.setReadOnly(true);
  const struct { QString key; kelQt::Settings::DataTypes type; } types[] = {{FULLSCREEN, kelQt::Settings::SIZE}, {MAXIMIZED, kelQt::Settings::SIZE}, {DOCKS, kelQt::Settings::SIZE},
    {CURRENT_TABS, kelQt::Settings::SIZE},
    {STATE, kelQt::Settings::WINDOW_LAYOUT}};
  for (const auto& row : types)
  {
    kelQt::Settings::MetaData metaData;
    // A result other than 0 ends the test here, before the type and level of an unfilled metadata
    // object are compared.
    ASSERT_EQ(model.metaData(row.key, metaData), 0) << row.key.toStdString();
    EXPECT_EQ(metaData.type(), row.type) << row.key.toStdString();
    EXPECT_EQ(metaData.level(), kelQt::Settings::PRIVATE) << row.key.toStdString();
  }
}

TEST_F(LayoutManagerTest, DockPositionsAreSavedAndRestoredThroughTheLayoutFile)
{
  // The first window gets a block of its own, so that it is closed and destroyed before the second
  // one starts on the same file.
  const QRect floatingPlace(200, 150, 300, 200);
  {
    auto window = restoredWindow();
    auto* left = new QDockWidget("Left Tool", window.get());
    // QMainWindow saves and restores its docks by object name. The second window has to give its
    // docks the same names, or their saved places find no dock.
    left->setObjectName("Left Tool");
    window->addDockWidget(Qt::LeftDockWidgetArea, left);
    auto* floating = new QDockWidget("Floating Tool", window.get());
    floating->setObjectName("Floating Tool");
    window->addDockWidget(Qt::RightDockWidgetArea, floating);
    floating->setFloating(true);
    // The place is set after the dock floats, because the window's layout decides the geometry of
    // a docked one.
    floating->setGeometry(floatingPlace);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->close());
  }
  EXPECT_EQ(stored(DOCKS).toStringList(), (QStringList{"Main View", "Console", "Layers", "Left Tool", "Floating Tool"}));
  EXPECT_TRUE(stored(FLOATING + "Floating Tool").toBool());
  EXPECT_EQ(stored(SAVED_LAYOUT + "Floating Tool").toRect(), floatingPlace);
  EXPECT_EQ(stored(DOCK_SCREEN + "Floating Tool").toInt(), 0);
  EXPECT_FALSE(stored(FLOATING + "Left Tool").toBool());
  EXPECT_FALSE(stored(SAVED_LAYOUT + "Left Tool").isValid()) << "only floating docks keep their place";

  auto window = startWindow();
  QDockWidget* docks[3];
  const char* names[] = {"Left Tool", "Floating Tool", "Unknown Tool"};
  for (int i = 0; i < 3; ++i)
  {
    docks[i] = new QDockWidget(names[i], window.get());
    docks[i]->setObjectName(names[i]);
    // All three docks start at the bottom, so a "Left Tool" that ends up on the left can have got
    // there just through the saved state. They are added before initializeLayout(), which closes
    // the one that the saved list does not name.
    window->addDockWidget(Qt::BottomDockWidgetArea, docks[i]);
  }
  window->initializeLayout(false, QString());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  EXPECT_EQ(window->dockWidgetArea(docks[0]), Qt::LeftDockWidgetArea) << "from the window state";
  EXPECT_TRUE(docks[1]->isFloating());
  EXPECT_EQ(docks[1]->geometry(), floatingPlace);
  EXPECT_FALSE(docks[2]->isVisible()) << "not in the saved list: closed";
  EXPECT_TRUE(docks[0]->isVisible());
  EXPECT_FALSE(window->mainDock()->isFloating());
}

TEST_F(LayoutManagerTest, SavedGeometryIsFittedToTheScreen)
{
  const QRect area = QGuiApplication::primaryScreen()->geometry();
  // The restore keeps a window's top at least 30 pixels below the top of the screen.
  const int top = area.top() + 30;
  // Place and size are corrected separately. On a screen of 1280 by 1024 at the origin, a top of
  // 10 becomes 30 with the size kept, and a left of 1280, the first column off the screen, becomes
  // 0. The size of 2000 by 1500 becomes 960 by 768, and its place of -20, -40 becomes 0, 30.
  const struct { QRect saved; int screen; QRect restored; const char* what; } rows[] = {
    {QRect(100, 100, 640, 420), 0, QRect(100, 100, 640, 420), "inside the screen: kept"},
    {QRect(100, 100, 640, 420), 7, QRect(100, 100, 640, 420), "a screen that is gone: the window's own"},
    {QRect(100, 10, 640, 420), 0, QRect(100, top, 640, 420), "top within 30 pixels of the screen's top"},
    {QRect(-50, area.bottom() + 5, 640, 420), 0, QRect(area.left(), top, 640, 420), "below and left of the screen"},
    {QRect(area.right() + 1, 100, 640, 420), 0, QRect(area.left(), 100, 640, 420), "right of the screen"},
    {QRect(-20, -40, 2000, 1500), 0,
      QRect(area.left(), top, static_cast<int>(0.75 * area.width()), static_cast<int>(0.75 * area.height())),
      "bigger than the screen: 75 % of it"},
  };
  for (const auto& row : rows)
  {
    // Both keys are written for each row, so that no row takes over a value from the row before.
    writeLayout({{GEOMETRY, row.saved}, {SCREEN_NUMBER, row.screen}});
    // The window is deleted at the end of the row without a close, so it does not write its
    // corrected geometry over the file.
    auto window = restoredWindow();
    EXPECT_EQ(window->geometry(), row.restored) << row.what;
  }
}

TEST_F(LayoutManagerTest, ClearingForgetsTheStoredLayoutAndALayoutFileReplacesIt)
{
  writeLayout({{GEOMETRY, QRect(100, 100, 640, 420)}});
  const QString other = QString::fromStdString(scratch.file("other.ini"));
  // The temporary object writes the file when it is destroyed at the end of this statement, before
  // a window is asked to load it.
  QSettings(other, QSettings::IniFormat).setValue(GEOMETRY, QRect(120, 140, 500, 400));

  auto cleared = startWindow();
  const QRect constructed = cleared->geometry();
  // With clear set, the stored place at 100, 100 is ignored and the window keeps the geometry it
  // was constructed with.
  cleared->initializeLayout(true, QString());
  EXPECT_EQ(cleared->geometry(), constructed);
  cleared.reset();

  // The layout file still holds 100, 100 here, so the expected place shows that the given file
  // wins over it.
  EXPECT_EQ(restoredWindow(false, other)->geometry(), QRect(120, 140, 500, 400));
  // The fallback to 100, 100 also shows that the stored file outlived the clear and the other
  // file's load: no window was closed, so nothing was written back.
  EXPECT_EQ(restoredWindow(false, QString::fromStdString(scratch.file("missing.ini")))->geometry(),
    QRect(100, 100, 640, 420)) << "a file that cannot be loaded changes nothing";
}

TEST_F(LayoutManagerTest, FullScreenReturnsToTheGeometryBeforeIt)
{
  auto before = std::make_unique<kelMainWindow>(nullptr, console);
  // This window has had no startSdk() call, and the request is dropped instead of being kept for
  // later.
  before->setFullscreen(true);
  EXPECT_FALSE(before->isFullScreen()) << "nothing before the viewer is set up";
  before.reset();

  auto window = restoredWindow();
  window->setGeometry(100, 100, 640, 420);
  // Lets the window take in its new geometry before full screen replaces it, as this is the place
  // to return to.
  QCoreApplication::processEvents();
  window->fullscreenAction()->trigger();
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_TRUE(window->fullscreenAction()->isChecked());
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(stored(FULLSCREEN).toBool());
  EXPECT_EQ(stored(GEOMETRY).toRect(), QRect(100, 100, 640, 420)) << "the geometry before full screen";

  // close() has hidden the window but not deleted it, so it can still leave full screen. The file
  // keeps the full screen flag from the close, because the window is deleted further down without
  // another one; the next window relies on that.
  window->setFullscreen(false);
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_FALSE(window->fullscreenAction()->isChecked());
  // The X server gives the window its old geometry back in its own time.
  static_cast<void>(QTest::qWaitFor([&] { return window->geometry() == QRect(100, 100, 640, 420); }, 10000));
  EXPECT_EQ(window->geometry(), QRect(100, 100, 640, 420));
  window.reset();

  auto next = restoredWindow();
  EXPECT_TRUE(next->isFullScreen()) << "restored in full screen";
  EXPECT_TRUE(next->fullscreenAction()->isChecked());
}

TEST_F(LayoutManagerTest, AFloatingMainViewGoesFullScreenInsteadOfTheWindow)
{
  auto window = restoredWindow();
  Orvane::Gui::MainViewDockWidget* dock = window->mainDock();
  dock->setFloatingState(true);
  // The call goes to the window, which passes the request to the main view dock because that dock
  // is floating. The same applies to leaving full screen at the end.
  window->setFullscreen(true);
  EXPECT_TRUE(dock->isMainViewFullscreen());
  EXPECT_FALSE(window->isFullScreen());
  // The dock fills the available area, which leaves out panels and the like, and not the whole
  // screen.
  EXPECT_EQ(dock->geometry(), dock->screen()->availableGeometry());
  EXPECT_TRUE(window->close());
  // One key serves both kinds of full screen; the main view's floating flag in the same file tells
  // which of the two was meant.
  EXPECT_TRUE(stored(FULLSCREEN).toBool()) << "the main view's full screen counts";
  EXPECT_TRUE(stored(FLOATING + "Main View").toBool());

  window->setFullscreen(false);
  EXPECT_FALSE(dock->isMainViewFullscreen());
}

TEST_F(LayoutManagerTest, TheMainViewFloatsAgainWithItsPlace)
{
  const QRect floatingPlace(150, 120, 500, 350);
  {
    auto window = restoredWindow();
    Orvane::Gui::MainViewDockWidget* dock = window->mainDock();
    dock->setFloatingState(true);
    // The dock has to be on the screen first: the place is asked of the X server for a window that
    // it already shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    placeThroughTheServer(*dock, floatingPlace);
    // Closing before the dock has heard of its new place would save the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->geometry() == floatingPlace; }, 10000));
    EXPECT_TRUE(window->close());
  }
  EXPECT_EQ(stored(SAVED_LAYOUT + "Main View").toRect(), floatingPlace);

  auto window = restoredWindow();
  Orvane::Gui::MainViewDockWidget* dock = window->mainDock();
  EXPECT_TRUE(dock->isFloating());
  // The X server may first tell the floating window the place it was shown at.
  static_cast<void>(QTest::qWaitFor([&] { return dock->geometry() == floatingPlace; }, 10000));
  EXPECT_EQ(dock->geometry(), floatingPlace);
  // The central widget hides while its dock floats. isVisibleTo() asks for that state relative to
  // the window, whether or not the window itself is shown.
  EXPECT_FALSE(window->centralWidget()->isVisibleTo(window.get()));
}

TEST_F(LayoutManagerTest, TheLayoutCommandsAreInTheDisplayMenuAfterTheFormsEntries)
{
  auto window = startWindow();
  QStringList menus;
  for (QAction* action : window->findChild<QMenuBar*>("OrvaneMenuBar")->actions())
    menus.append(action->text());
  EXPECT_EQ(menus, (QStringList{"File", "View", "Eye", "Data Manager", "Display", "Plug-ins", "Help"}))
    << "one \"Display\" menu, the form's";

  auto* display = window->findChild<QMenu*>("menuDisplay");
  ASSERT_NE(display, nullptr);
  // The title decides: an existing menu is returned for a weight of 500 as for 50, and no second
  // "Display" is made at another position.
  EXPECT_EQ(window->serviceProvider()->getOrCreateMenu(nullptr, 500, "Display"), display) << "whatever the weight asked";
  EXPECT_EQ(window->serviceProvider()->getOrCreateMenu(nullptr, 50, "Display"), display);
  QStringList entries;
  for (QAction* action : display->actions())
    entries.append(action->isSeparator() ? "-" : action->text());
  const QStringList form{"Toggle Labels", "Cycle Tracks", "Toggle Dynamic Scale", "Toggle Beams", "Toggle Gates"};
  const QStringList layout{"-", "Load Layout...", "Save Layout", "Save Layout As...", "Restore Layout"};
  // Other entries may stand between the two groups, so just the head and the tail are compared.
  // With at least 5 + 5 entries the two parts cannot overlap.
  ASSERT_GE(entries.size(), form.size() + layout.size());
  EXPECT_EQ(entries.mid(0, form.size()), form) << entries.join(", ").toStdString();
  EXPECT_EQ(entries.mid(entries.size() - layout.size()), layout) << entries.join(", ").toStdString();

  // The description is the key in the registry and may differ from the text in the menu: "Save
  // Layout To File" appears there as "Save Layout As...". The title is the heading of the tool
  // tip.
  const struct { const char* description; const char* text; const char* title; const char* toolTip; } commands[] = {
    {"Load Layout From File", "Load Layout...", "Load Layout", "Load window layout from a file."},
    {"Save Layout", "Save Layout", "Save Layout", "Save the current window layout to local settings."},
    {"Save Layout To File", "Save Layout As...", "Save Layout", "Save the current window layout to a file."},
    {"Restore Layout", "Restore Layout", "Restore Layout", "Restore the window layout to the last saved settings."},
  };
  for (const auto& command : commands)
  {
    const kelQt::Action* action = window->actionRegistry()->findAction(command.description);
    ASSERT_NE(action, nullptr) << command.description;
    EXPECT_EQ(action->group(), "Display");
    EXPECT_EQ(action->action()->text(), command.text);
    // The commands come without a default hot key.
    EXPECT_TRUE(action->hotkeys().isEmpty()) << command.description;
    EXPECT_EQ(action->action()->toolTip(), kelQt::formatTooltip(command.title, command.toolTip)) << command.description;
  }
}

TEST_F(LayoutManagerTest, SaveLayoutStoresInMemoryAndRestoreLayoutGoesBackToIt)
{
  auto window = restoredWindow();
  window->setGeometry(100, 100, 640, 420);
  QCoreApplication::processEvents();
  // Puts the layout into the window's settings in memory, where "Restore Layout" below finds it
  // without a file.
  registered(*window, "Save Layout")->trigger();
  EXPECT_EQ(viewToastText(*window), "Layout saved");
  EXPECT_FALSE(QFile::exists(layoutFile())) << "only the close writes the file";

  window->setGeometry(200, 150, 500, 400);
  QCoreApplication::processEvents();
  // This restore takes effect within the call, so the geometry is compared with no turn of the
  // event loop between. Loading a layout from a file puts it off to the next turn.
  registered(*window, "Restore Layout")->trigger();
  EXPECT_EQ(window->geometry(), QRect(100, 100, 640, 420));
  EXPECT_EQ(viewToastText(*window), "Layout restored");
  window.reset();
  EXPECT_FALSE(QFile::exists(layoutFile())) << "deleting the window writes no layout";
}

TEST_F(LayoutManagerTest, EveryTabBarGetsBackItsCurrentTab)
{
  // Only the tabs: the window state, which knows them too, is not part of this layout.
  writeLayout({{CURRENT_TABS, QStringList{"D", "B"}}});
  auto window = startWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QDockWidget* docks[4];
  const char* names[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
  {
    docks[i] = new QDockWidget(names[i], window.get());
    docks[i]->setObjectName(names[i]);
    // A and B go to the left and C and D to the bottom, which gives two separate tab bars once
    // each pair is tabbed.
    window->addDockWidget(i < 2 ? Qt::LeftDockWidgetArea : Qt::BottomDockWidgetArea, docks[i]);
  }
  window->tabifyDockWidget(docks[0], docks[1]);
  window->tabifyDockWidget(docks[2], docks[3]);
  QCoreApplication::processEvents();
  // The tab bars in use; the window keeps empty ones for later.
  auto tabBars = [&window] {
    QList<QTabBar*> bars = window->findChildren<QTabBar*>();
    // Bars without a tab are left out, as they have no current text and would spoil the count of
    // two.
    bars.erase(std::remove_if(bars.begin(), bars.end(), [](const QTabBar* bar) { return bar->count() == 0; }), bars.end());
    return bars;
  };
  // Finds the tab by its text in whichever bar holds it; a text that no bar holds changes nothing.
  auto select = [&tabBars](const QString& text) {
    for (QTabBar* tabBar : tabBars())
    {
      for (int index = 0; index < tabBar->count(); ++index)
      {
        if (tabBar->tabText(index) == text)
          tabBar->setCurrentIndex(index);
      }
    }
  };
  auto current = [&tabBars] {
    QStringList texts;
    for (const QTabBar* tabBar : tabBars())
      texts.append(tabBar->tabText(tabBar->currentIndex()));
    // Sorted, so that the result does not depend on the order in which the window returns its
    // bars.
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  ASSERT_EQ(tabBars().size(), 2);
  // Starts from the tabs that the list does not name, so that the restore has to change both bars.
  select("A");
  select("C");
  window->initializeLayout(false, QString());
  EXPECT_EQ(current(), (QStringList{"A", "C"})) << "the tabs follow on the next turn of the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(current(), (QStringList{"B", "D"})) << "each tab bar its own first tab in the list";

  // What the window shows is stored for the next restore.
  select("A");
  // Saves A and D as current. Selecting B then changes the left bar alone, and the restore has to
  // bring A back while D stays.
  registered(*window, "Save Layout")->trigger();
  select("B");
  registered(*window, "Restore Layout")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(current(), (QStringList{"A", "D"}));
}

TEST_F(LayoutManagerTest, LayoutFilesAreSavedAndLoadedThroughTheirDialogs)
{
  auto window = restoredWindow();
  window->setGeometry(100, 100, 640, 420);
  QCoreApplication::processEvents();
  const QString saved = QString::fromStdString(scratch.file("saved.ini"));
  // The same answer serves the save and the later load, so the window reads back the file that it
  // has just written.
  dialogs->answer = saved;
  registered(*window, "Save Layout To File")->trigger();
  EXPECT_EQ(dialogs->asked, QStringList{"save Save Layout: ORVANE 10 Configuration Files (*.ini);;All Files (*)"});
  EXPECT_EQ(viewToastText(*window), "Layout saved");
  EXPECT_EQ(QSettings(saved, QSettings::IniFormat).value(GEOMETRY).toRect(), QRect(100, 100, 640, 420));
  // A stored false reads back as the text "false", while a missing key gives an empty string; so
  // this tells whether the key was written, whatever its value.
  EXPECT_FALSE(QSettings(saved, QSettings::IniFormat).value(MAXIMIZED).toString().isEmpty()) << "every value";

  window->setGeometry(200, 150, 500, 400);
  QCoreApplication::processEvents();
  // Without this the record would still hold the save dialog, and the comparison below expects the
  // open dialog alone.
  dialogs->asked.clear();
  registered(*window, "Load Layout From File")->trigger();
  EXPECT_EQ(dialogs->asked,
    QStringList{"open Load Layout: ORVANE 10 Configuration Files (*.ini *.ini.bak);;All Files (*)"});
  EXPECT_EQ(window->geometry(), QRect(200, 150, 500, 400)) << "restored on the next turn of the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(window->geometry(), QRect(100, 100, 640, 420));
  EXPECT_EQ(viewToastText(*window), "Layout restored");
}

TEST_F(LayoutManagerTest, ALayoutFileThatDoesNotLoadIsToldWithWhyAndChangesNothing)
{
  // The length of 13 is given because the bytes hold a zero, at which a plain C string would end.
  // The literal is split after "\x7f" because the E that follows would otherwise be read as a
  // further hex digit.
  const QString garbage = QString::fromStdString(scratch.write("garbage.ini", std::string("\x7f" "ELF\x02\x01\0key=\x01\n", 13)));
  const QString missing = QString::fromStdString(scratch.file("nosuch.ini"));
  // Readable as settings, but with no layout key in it, so it is refused for another reason than
  // the file above.
  const QString hotKeys = QString::fromStdString(scratch.write("hotkeys.ini", "[KeyBindings]\nQuit=Ctrl+Q\n"));
  const QString refusedGarbage = "Unable to load layout file " + garbage + ": it is not a settings file: it holds bytes that are not text";
  const QString refusedHotKeys = "Unable to load layout file " + hotKeys + ": it holds no window layout";
  const QString refusedMissing = "Unable to load layout file " + missing + ": the file does not exist";

  // Given on the command line: told on the error stream.
  kelTest::NotifyCapture startCapture;
  // A missing file does not stop the start: the window still comes up, and the reason goes to the
  // error stream.
  auto window = restoredWindow(false, missing);
  EXPECT_NE(std::string::npos, startCapture.text().find(refusedMissing.toStdString())) << startCapture.text();

  // Loaded through the Display menu: told in a box as well.
  const auto boxes = std::make_shared<RecordingMessageBoxes>();
  // Set after the start, so the record holds the boxes of the menu command and nothing from the
  // command line's file.
  window->setMessageBoxes(boxes);
  window->setGeometry(200, 150, 500, 400);
  QCoreApplication::processEvents();
  // A capture of its own, so that the refusals below are looked for in what the menu command
  // prints.
  kelTest::NotifyCapture capture;
  dialogs->answer = garbage;
  registered(*window, "Load Layout From File")->trigger();
  // A layout that loads is applied on the next turn of the event loop. Without this turn, the
  // geometry check at the end would pass even if the file had been accepted.
  QCoreApplication::processEvents();
  // A settings file that is no layout.
  dialogs->answer = hotKeys;
  registered(*window, "Load Layout From File")->trigger();
  QCoreApplication::processEvents();
  // Compared as a whole: exactly one box for each refused file, each naming the file and its own
  // reason.
  EXPECT_EQ(boxes->boxes, (QStringList{"critical Load Layout: " + refusedGarbage, "critical Load Layout: " + refusedHotKeys}));
  EXPECT_NE(std::string::npos, capture.text().find(refusedGarbage.toStdString())) << capture.text();
  EXPECT_NE(std::string::npos, capture.text().find(refusedHotKeys.toStdString())) << capture.text();
  EXPECT_EQ(window->geometry(), QRect(200, 150, 500, 400));
  EXPECT_NE(viewToastText(*window), "Layout restored");
}

TEST_F(LayoutManagerTest, ALayoutSavedIntoAFolderThatTakesNoFileGetsABoxNamingTheFileAndTheReason)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  auto window = restoredWindow();
  auto boxes = std::make_shared<kelTest::BoxTextRunner>();
  window->setDialogRunner(boxes);
  const std::string closed = scratch.file("closed");
  // Mode 0555 lets the folder be read and entered but takes no new file, so the save fails when
  // the file is to be created. The mode is opened again right after the command.
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  const QString file = QString::fromStdString(closed + "/layout.ini");
  dialogs->answer = file;
  // Hides the fixture's member of the same name from here on; the window above was constructed
  // with that member.
  kelTest::NotifyCapture console;
  registered(*window, "Save Layout To File")->trigger();
  ::chmod(closed.c_str(), 0755);
  // The text names the file twice: first as what was not saved, then after an empty line with the
  // reason the system gave.
  EXPECT_EQ(boxes->texts,
    QStringList{"Layout Not Saved: " + file + " was not saved:\n\nCould not write " + file + ": Permission denied"});
  EXPECT_FALSE(QFile::exists(file));
}

// A folder that stands at a layout file's name takes no file, whoever runs the test: neither the close nor "Save
// Layout As..." says that the layout was saved, and the console tells why.
TEST_F(LayoutManagerTest, TheLayoutIsToldSavedOnlyWhereItsFileIsWritten)
{
  const QString other = QString::fromStdString(scratch.file("other.ini"));
  const struct
  {
    const char* what;
    QString file;  ///< the file that is not written
    // True where the layout is written by closing the window, false where the menu command writes
    // it.
    bool closing;
  } cases[] = {{"Save Layout As...", other, false}, {"the close", layoutFile(), true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    auto window = restoredWindow();
    window->setDialogRunner(std::make_shared<kelTest::BoxTextRunner>());
    // The folder is made after the window has started, so the start still finds a free name and
    // the failure falls on the write alone.
    ASSERT_EQ(0, ::mkdir(c.file.toStdString().c_str(), 0755));
    kelTest::NotifyCapture console;
    dialogs->answer = other;
    // The close still goes through when its layout cannot be written: the user is not held in the
    // window.
    if (c.closing)
      EXPECT_TRUE(window->close());
    else
      registered(*window, "Save Layout To File")->trigger();
    EXPECT_NE(viewToastText(*window), "Layout saved");
    // The two ways word the failure differently: the close says "Could not write settings file"
    // and the command "Could not write", each followed by the path.
    EXPECT_NE(std::string::npos, console.text().find("Could not write " + std::string(c.closing ? "settings file " : "") +
      c.file.toStdString())) << console.text();
  }
}

TEST_F(LayoutManagerTest, SavingAsTheLayoutFileItselfWritesNothingYet)
{
  auto window = restoredWindow();
  // The chosen path is the window's own layout file, so the command acts like "Save Layout": the
  // values stay in memory until the close writes them.
  dialogs->answer = layoutFile();
  registered(*window, "Save Layout To File")->trigger();
  EXPECT_EQ(viewToastText(*window), "Layout saved");
  EXPECT_FALSE(QFile::exists(layoutFile()));

  // An empty path is what a cancelled dialog returns, and the load has to end there without a
  // restore.
  dialogs->answer.clear();
  window->setGeometry(200, 150, 500, 400);
  registered(*window, "Load Layout From File")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->geometry(), QRect(200, 150, 500, 400)) << "a cancelled dialog does nothing";
}

TEST_F(LayoutManagerTest, TheMainViewSitsInlineWithItsUndockButton)
{
  auto window = restoredWindow();
  Orvane::Gui::MainViewDockWidget* dock = window->mainDock();
  ASSERT_NE(dock, nullptr);
  // The docked main view is a child of the central widget and not one of the window's dock areas,
  // which is why it is checked through its parent.
  EXPECT_EQ(dock->parentWidget(), window->centralWidget());
  EXPECT_TRUE(window->centralWidget()->isVisible());
  EXPECT_EQ(dock->windowTitle(), "MainView") << "titled with the main view's name";
  QWidget* view = window->findChild<QWidget*>("MainViewer");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->parentWidget()->objectName(), "MainViewFrame");

  QAction* undock = registered(*window, "Undock Main View");
  ASSERT_NE(undock, nullptr);
  EXPECT_EQ(window->actionRegistry()->findAction("Undock Main View")->group(), "View");
  bool inStatusBar = false;
  // The button is known by its action and not by a name: some button in the status bar has to
  // carry the very action that the registry holds.
  for (const QToolButton* button : window->statusBarButtons()->findChildren<QToolButton*>())
    inStatusBar = inStatusBar || button->defaultAction() == undock;
  EXPECT_TRUE(inStatusBar);
}

TEST_F(LayoutManagerTest, StartUpTasksRunAgainWithTheLayout)
{
  {
    auto window = restoredWindow();
    QWidget tool;
    // The tool is visible and its task registered at the time of the close, and the name given at
    // registration is what the file keeps.
    tool.show();
    auto task = std::make_shared<kelQt::StartupLayoutTask>();
    task->setWidget(&tool);
    ASSERT_EQ(window->startupManager()->registerTask("Open Tool", task), 0);
    EXPECT_TRUE(window->close());
  }
  EXPECT_EQ(stored("Main Window/Startup Tasks").toStringList(), QStringList{"Open Tool"}) << "in the layout file";

  auto window = startWindow();
  auto task = std::make_shared<kelQt::StartupLayoutTask>();
  int runs = 0;
  QObject::connect(task.get(), &kelQt::StartupLayoutTask::executed, [&runs] { ++runs; });
  // Registered before the layout is restored and under the same name as before, since the stored
  // list holds names and no widgets.
  window->startupManager()->registerTask("Open Tool", task);
  window->initializeLayout(false, QString());
  // Exactly one run: the stored name starts the task, and registering it does not run it a second
  // time.
  EXPECT_EQ(runs, 1);
}

TEST_F(LayoutManagerTest, AMaximizedWindowComesBackMaximized)
{
  // Just the flag is written, with no geometry or window state beside it, so the window comes back
  // maximized on the flag alone.
  writeLayout({{MAXIMIZED, true}});
  auto window = restoredWindow();
  EXPECT_TRUE(window->isMaximized());
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(stored(MAXIMIZED).toBool());
  EXPECT_TRUE(stored(GEOMETRY).isValid()) << "stored while maximized too";
}

TEST_F(LayoutManagerTest, TheMainViewIgnoresTheSwitchThatForbidsDocking)
{
  QSettings().setValue("Windows/Disable All Docking", true);
  // The switch has to be stored before the window below is constructed, so that it is already in
  // place when the docks are made.
  QSettings().sync();
  // Constructed here and not by startWindow(), because this test shows the window before its
  // viewer is set up and restores no layout.
  kelMainWindow window(nullptr, console);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.mainDock()->allDockingDisabled()) << "the switch is not handed to the main view dock";
  EXPECT_FALSE(window.mainDock()->isFloating());
  EXPECT_EQ(window.mainDock()->parentWidget(), window.centralWidget());
  // Dock widgets of extensions go before the window and its settings do.
  auto tool = std::make_unique<kelQt::DockWidget>("Tool", &window);
  // The dock has taken the switch over by the end of this turn of the event loop, after which it
  // is asked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(tool->allDockingDisabled()) << "other dock widgets get it";
}
