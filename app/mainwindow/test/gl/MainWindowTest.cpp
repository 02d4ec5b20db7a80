// The main window under an X display: its settings, the viewer with the default map, the graphics
// check, the map fall-backs and the layout kept across a close and a new start. The window's
// picture is kept as <build>/test-artifacts/mainwindow.png.

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <osg/DisplaySettings>
#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/EarthManipulator>
#include <osgEarth/HTTPClient>
#include <osgEarth/Registry>
#include <osgEarth/WinInetHTTPImplementationFactory>

#include <chrono>
#include <memory>
#include <thread>
#include <pthread.h>
#include <sched.h>

#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/mainwindow/test/gl/NoMessageBoxes.h"
#include "kelData/DataStore.h"
#include "pluginapi/AbstractLayerItem.h"
#include "pluginapi/LayerManager.h"
#include "utils/qt/CommandLineArguments.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/view/ViewWidget.h"
#include "testing/NotifyCapture.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/SettingsWrites.h"
#include "testing/TerrainLoading.h"
#include "utils/qt/GlRequirementsTest.h"
#include "utils/qt/UnitRegistry.h"

using Orvane::Gui::kelMainWindow;
namespace keys = Orvane::Gui::MainWindowSettings;

namespace {

// Checks the main window from the outside: tests build a kelMainWindow through makeWindow(),
// change its settings or the files around it, start it and compare what its accessors, settings,
// notices and pixels say. Where a test needs the graphics context early, the order is construct,
// createGraphicsContext(), startSdk(), redraws, startShutdown(); startSdk() also works without the
// second step. Values meant to steer a step are stored before it runs, since several are read
// once. osg::DisplaySettings, the osgEarth registry and the HTTP factory belong to the whole
// process, so they outlive a window and some tests reset them.
const QString TERRAIN_CONFIG_FILE = QString::fromStdString(kelUtil::DbConfigurationFile::TERRAIN_CONFIG_FILE_SETTING);

/// The window's frames: Qt's events handled, then the view redrawn.
struct WindowFrames
{
  // Events come first, so that a resize or expose waiting in the queue has reached the view before
  // the redraw uses its size.
  void frame()
  {
    QCoreApplication::processEvents();
    window.redrawOpenGL(true);
  }
  // Not owned: the window must outlive this object. The struct has no constructor, so it is made
  // as an aggregate, WindowFrames frames{*window}.
  kelMainWindow& window;
};

/// The processors the calling thread may run on; none when they cannot be read.
cpu_set_t processorsOfThisThread()
{
  cpu_set_t processors;
  // A cpu_set_t starts with undefined bits, so it is cleared before use.
  CPU_ZERO(&processors);
  // Failure is reported as a non-zero return value. Clearing the set again makes a failed read
  // count 0 processors, which the affinity test then treats as a reason to skip.
  if (pthread_getaffinity_np(pthread_self(), sizeof(processors), &processors) != 0)
    CPU_ZERO(&processors);
  return processors;
}

/// The processors of the process, read as the test program loads, before any viewer ran.
const cpu_set_t PROCESSORS_OF_THE_PROCESS = processorsOfThisThread();

/// A graphics check that answers "fully usable" and counts its runs.
class CountingRequirementsTest : public UTILS::GlRequirementsTest
{
public:
  // Mutable because makeReport() is const in the base class, yet has to count.
  mutable int runs = 0;

protected:
  Report makeReport(osg::GraphicsContext&) const override
  {
    // Counting here, in the step that needs a graphics context, lets a test tell a check that
    // passed from one that was skipped: both make testGraphicsRequirements() return true.
    ++runs;
    return Report{kelUtil::Capabilities::FULLY_USABLE, {}};
  }
};

}

// Adds the making of windows to the common fixture, whose console, scratch directory and
// environment the tests use. Each test gets a fresh fixture object, but process-wide library state
// carries over from one test to the next.
class MainWindowTest : public kelTest::WindowTestFixture
{
protected:


  // Gives the caller a window that has neither a viewer nor a map yet. The window refers to the
  // fixture's console instead of copying it, so it has to be destroyed before the fixture; a local
  // variable in the test body ensures that.
  std::unique_ptr<kelMainWindow> makeWindow()
  {
    // The null pointer stands in the place of the command line, so no flag can influence the
    // settings; the stereo test passes a real one here.
    auto window = std::make_unique<kelMainWindow>(nullptr, console);
    // Replaced before the window is handed out, so that the substitute is in place by the time a
    // test starts anything.
    window->setMessageBoxes(std::make_shared<NoMessageBoxes>());
    return window;
  }
};

TEST_F(MainWindowTest, IntervalsFollowTheRateSettingsWithinTheirLimits)
{
  // The interval is 1000 ms divided by the rate, cut to a whole number: 1000 / 67 = 14.9 gives 14.
  // Rates are held within 1 to 1000 first, so 0 does not divide by zero and 2000 gives 1, not an
  // interval of 0.
  const struct { int rate, interval; } redraw[] = {{-5, 1000}, {0, 1000}, {1, 1000}, {67, 14}, {1000, 1}, {2000, 1}};
  for (const auto& row : redraw)
    EXPECT_EQ(keys::redrawInterval(row.rate), row.interval) << "frame rate " << row.rate;
  // Unlike the frame rate, this setting passes through as the interval itself, held within 10 to
  // 1000: 100 stays 100, 5 becomes 10 and 5000 becomes 1000.
  const struct { int rate, interval; } callbacks[] = {{1, 10}, {5, 10}, {10, 10}, {100, 100}, {1000, 1000}, {5000, 1000}};
  for (const auto& row : callbacks)
    EXPECT_EQ(keys::pluginCallbackInterval(row.rate), row.interval) << "callback rate " << row.rate;
}

TEST_F(MainWindowTest, TheConsoleDockListsTheConsoleAndTheViewMenuShowsAndHidesIt)
{
  auto window = makeWindow();
  // findChild() searches by object name, not by title, so the name is checked here and the title
  // separately below.
  auto* dock = window->findChild<QDockWidget*>("Console");
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->windowTitle(), "Console");
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
  const auto* view = qobject_cast<QAbstractItemView*>(dock->widget());
  ASSERT_NE(view, nullptr);
  // Compares addresses: the dock must show the very model handed to the constructor, not a copy
  // that would miss later messages.
  EXPECT_EQ(view->model(), &console);
  const auto* viewMenu = window->findChild<QMenu*>("menuView");
  ASSERT_NE(viewMenu, nullptr);
  // The dock's own toggle action keeps its check mark right even when the dock is closed by its
  // title bar; a separate menu action would have to be synchronised by hand.
  EXPECT_TRUE(viewMenu->actions().contains(dock->toggleViewAction()));
}

TEST_F(MainWindowTest, TheLayersDockShowsTheLayerManagerOfTheExtensions)
{
  auto window = makeWindow();
  window->createGraphicsContext();
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0) << errorText.toStdString();
  auto* dock = window->findChild<QDockWidget*>("Layers");
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  const auto* viewMenu = window->findChild<QMenu*>("menuView");
  ASSERT_NE(viewMenu, nullptr);
  EXPECT_TRUE(viewMenu->actions().contains(dock->toggleViewAction()));

  // What extensions add to the installed layer manager shows in the dock's tree.
  const std::shared_ptr<Orvane::Extensions::LayerManager> manager = window->serviceProvider()->layerManager();
  ASSERT_NE(manager, nullptr);
  // Added after the dock exists, so the tree has to follow changes in the manager and not just
  // show what was there when it was built.
  manager->topLevelItem()->getOrCreateChild("Imagery", 200);
  const auto* view = dock->findChild<QAbstractItemView*>("layerTreeView");
  ASSERT_NE(view, nullptr);
  // One row in all: the manager's top-level item is the invisible root, and a start without
  // extensions has put no layer of its own beside the new one.
  ASSERT_EQ(view->model()->rowCount(), 1);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "Imagery");
  window->startShutdown();
}

TEST_F(MainWindowTest, DeclaresItsSettingsWithTheirDefaults)
{
  auto window = makeWindow();
  kelQt::SettingsModel& settings = *window->settings();
  EXPECT_EQ(settings.value("Main Window/Display/Frame Rate").toInt(), 67);
  EXPECT_EQ(settings.value("Main Window/Display/Plugin Callback Rate").toInt(), 100);
  EXPECT_FALSE(settings.value("Main Window/Mouse/Transition Hop").toBool());
  EXPECT_FALSE(settings.value("Main Window/Mouse/Terrain Avoidance").toBool());
  EXPECT_DOUBLE_EQ(settings.value("Main Window/Mouse/Terrain Avoidance Distance").toDouble(), 10.0);
  EXPECT_EQ(settings.value(TERRAIN_CONFIG_FILE).toString(), "orvaneDefault.earth");
  // Checked as a range, so the test does not depend on one particular default.
  const int pagerThreads = settings.value("Main Window/Database Pager Threads").toInt();
  EXPECT_GE(pagerThreads, 2);
  EXPECT_LE(pagerThreads, 32);

  kelQt::Settings::MetaData frameRate;
  // metaData() fills its second argument and returns 0 on success. With any other result the
  // checks below would read an empty description, hence the assertion.
  ASSERT_EQ(settings.metaData("Main Window/Display/Frame Rate", frameRate), 0);
  EXPECT_EQ(frameRate.toolTip(), "Display framerate in frames per seconds");
  EXPECT_EQ(frameRate.minValue().toInt(), 1);
  EXPECT_EQ(frameRate.maxValue().toInt(), 1000);
  EXPECT_EQ(frameRate.level(), kelQt::Settings::ADVANCED);
  kelQt::Settings::MetaData distance;
  ASSERT_EQ(settings.metaData("Main Window/Mouse/Terrain Avoidance Distance", distance), 0);
  EXPECT_EQ(distance.toolTip(), "Minimum distance in meters from ground when using terrain avoidance");
  EXPECT_EQ(distance.maxValue().toDouble(), 100.0);
}

TEST_F(MainWindowTest, KeepsTheLayoutKeySpellings)
{
  // The spelling is the only link to values already stored. Were a key changed, a layout saved
  // under the old one would no longer be found, so these literals are written out instead of being
  // derived from the constants.
  EXPECT_EQ(keys::GEOMETRY, "Private/Main Window/Geometry");
  EXPECT_EQ(keys::STATE, "Private/Main Window/State");
  EXPECT_EQ(keys::SAVED_LAYOUT, "Private/Main Window/Display/SavedLayout_");
  EXPECT_EQ(keys::FLOATING, "Private/Main Window/Display/Floating_");
  EXPECT_EQ(keys::DISPLAY_SCREEN_NUMBER, "Private/Main WindowDisplay/ScreenNumber_");
  EXPECT_EQ(keys::CURRENT_TABS, "Private/Main Window/CurrentTabs");
}

TEST_F(MainWindowTest, ShowsTheDefaultMapInTheMainView)
{
  auto window = makeWindow();
  window->createGraphicsContext();
  window->resize(800, 600);
  window->show();
  // Drawing needs a window the X server really shows; show() only asks for it, so the test waits
  // for the exposure.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  CountingRequirementsTest check;
  EXPECT_TRUE(window->testGraphicsRequirements(check));
  // The true result alone proves little, since it is also returned without a context; the count
  // shows that the check ran.
  EXPECT_EQ(check.runs, 1);

  QString errorText;
  kelTest::NotifyCapture notices;
  // Both listeners are set up before startSdk(), because the notices and progress messages are
  // sent during that call and cannot be fetched afterwards.
  QSignalSpy progress(window.get(), &kelMainWindow::onLoadMessage);
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  EXPECT_TRUE(errorText.isEmpty()) << errorText.toStdString();
  EXPECT_NE(notices.text().find("Loaded terrain configuration: orvaneDefault.earth"), std::string::npos) << notices.text();
  QStringList texts;
  for (const QList<QVariant>& message : progress)
    texts << message.at(0).toString();
  // The whole list is compared, order included, so adding, renaming or moving a start-up step
  // means changing this list too.
  EXPECT_EQ(texts, QStringList({"Initializing Map", "Creating Viewer", "Binding to Scenario", "Initializing Viewpoint",
                     "Embedding View Widget", "Integrating Frame Handler", "Integrating Mouse Handler",
                     "Registering Plug-in Draw Support", "Creating Extension Loader", "Starting Extensions",
                     "Integrating View Support", "Initializing OpenGL Context"}))
    << "the start-up steps as the splash screen shows them";
  kelVis::Viewer* viewer = window->viewer();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->getSceneManager()->getMapNode(), nullptr);
  EXPECT_FALSE(viewer->getMainView()->labelOverlap()) << "overlapping labels are all drawn";
  EXPECT_EQ(window->startSdk("", &errorText), 0) << "a second start changes nothing";

  kelVis::View* view = viewer->getMainView();
  // The camera manipulator is handed out as a base class pointer; the cast also proves that the
  // view is steered by osgEarth's manipulator, whose settings are read below.
  auto* manipulator = dynamic_cast<osgEarth::Util::EarthManipulator*>(view->getCameraManipulator());
  ASSERT_NE(manipulator, nullptr);
  // Longitude -10, latitude 10, looking straight down (pitch -90) from 20,000 km. At about three
  // earth radii the globe fills the middle and leaves the corners to the background, which the
  // pixel comparison at the end relies on.
  manipulator->setViewpoint(osgEarth::Viewpoint("Africa and the Atlantic", -10.0, 10.0, 0.0, 0.0, -90.0, 2.0e7));
  window->settings()->setValue("Main Window/Mouse/Terrain Avoidance", true);
  // No frame is drawn between the change and this check, so the setting has to reach the
  // manipulator directly and not with the next redraw.
  EXPECT_TRUE(manipulator->getSettings()->getTerrainAvoidanceEnabled()) << "applied on change";
  kelVis::PickerHighlightShader* highlight = window->pickerHighlightShader();
  ASSERT_NE(highlight, nullptr);
  EXPECT_TRUE(highlight->isInstalled());
  EXPECT_TRUE(highlight->isEnabled()) << "\"Main Window/Mouse/Highlight\" is true by default";
  window->settings()->setValue("Main Window/Mouse/Highlight", false);
  EXPECT_FALSE(highlight->isEnabled()) << "takes effect at once";

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  // A final draw callback runs once the camera has finished drawing, so the grabber sees complete
  // frames. It has to be installed before the drawing below, or there would be no image to read.
  view->getCamera()->setFinalDrawCallback(grabber);
  WindowFrames frames{*window};
  // Terrain tiles arrive in the background while frames are drawn, so one frame is not enough. A
  // timeout is recorded without ending the test, which means the picture is still saved and shows
  // how far the loading got.
  EXPECT_TRUE(kelTest::drawUntilTerrainLoaded(frames, std::chrono::seconds(10)))
    << "the terrain was still loading after 10 s";
  window->startShutdown();

  const QWidget* viewWidget = window->findChild<QWidget*>("MainViewer");
  ASSERT_NE(viewWidget, nullptr);
  // The frame is painted one to one over the widget's place in the window picture, so its width in
  // pixels has to match. This holds at a device pixel ratio of 1.
  ASSERT_EQ(grabber->image->s(), viewWidget->width());
  // QImage uses the grabber's memory without copying it, with 4 bytes for each pixel and therefore
  // 4 times the width for each row. OpenGL stores the bottom row first and QImage the top row
  // first, hence the vertical flip.
  const QImage frame = QImage(grabber->image->data(), grabber->image->s(), grabber->image->t(),
    4 * grabber->image->s(), QImage::Format_RGBA8888).mirrored();
  // Grabbing a widget does not reliably include what OpenGL drew into it, so this supplies the
  // frame, menus and docks, and the view's content is painted over it.
  QImage picture = window->grab().toImage();
  {
    // The inner block ends the painter before the picture is saved.
    QPainter painter(&picture);
    painter.drawImage(viewWidget->mapTo(window.get(), QPoint(0, 0)), frame);
  }
  const QString artifacts = QStringLiteral(ORVANE_BUILD_DIR "/test-artifacts");
  // mkpath() also succeeds when the directory is already there, so repeated runs overwrite the
  // picture.
  ASSERT_TRUE(QDir().mkpath(artifacts));
  EXPECT_TRUE(picture.save(artifacts + "/mainwindow.png"));

  // The globe's middle shows the world image (ocean blue or land), unlike the background corners.
  const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  const QColor corner = frame.pixelColor(2, 2);
  // Adds up the differences in red, green and blue. A black corner against a middle of (10, 30,
  // 90) gives 130 and passes; 20 in each channel gives exactly 60 and fails. The margin keeps
  // slight shading of a plain background from passing as a globe.
  EXPECT_GT(std::abs(middle.red() - corner.red()) + std::abs(middle.green() - corner.green()) +
    std::abs(middle.blue() - corner.blue()), 60) << "the globe does not show";
}

TEST_F(MainWindowTest, TheViewportFollowsAResizeBeforeTheWindowIsFirstShown)
{
  auto window = makeWindow();
  window->createGraphicsContext();
  QString errorText;
  // Started and drawn once while hidden, then sized by the layout before it is shown, as at start-up.
  ASSERT_EQ(window->startSdk("", &errorText), 0) << errorText.toStdString();
  window->resize(700, 500);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  WindowFrames frames{*window};
  // Two rounds, so that events queued while the first redraw runs are handled before the viewport
  // is read.
  frames.frame();
  frames.frame();

  const QWidget* viewWidget = window->findChild<QWidget*>("MainViewer");
  ASSERT_NE(viewWidget, nullptr);
  const osg::Viewport* viewport = window->viewer()->getMainView()->getCamera()->getViewport();
  ASSERT_NE(viewport, nullptr);
  // Qt measures widgets in logical pixels, the viewport counts device pixels. At a ratio of 1.5 a
  // width of 651 gives 976.5, rounded to 977.
  const qreal ratio = viewWidget->devicePixelRatioF();
  EXPECT_EQ(viewport->width(), qRound(viewWidget->width() * ratio));
  EXPECT_EQ(viewport->height(), qRound(viewWidget->height() * ratio));
  // The equalities above would also hold for a view that had stayed at a small initial size; this
  // shows that the layout really enlarged it.
  EXPECT_GT(viewWidget->width(), 400);
  window->startShutdown();
}

TEST_F(MainWindowTest, FallsBackFromAMissingFileToTheStoredConfiguration)
{
  auto window = makeWindow();
  QString errorText;
  kelTest::NotifyCapture notices;
  const std::string missing = scratch.file("missing.earth");
  // A fall-back counts as a successful start: the result is 0 and the reason is in the error text,
  // so a caller who wants to tell the user has to look at both.
  ASSERT_EQ(window->startSdk(QString::fromStdString(missing), &errorText), 0);
  EXPECT_EQ(errorText, "Unable to load terrain file; loading last valid terrain configuration.");
  EXPECT_NE(notices.text().find("Unable to load terrain configuration: " + missing), std::string::npos) << notices.text();
  // Nothing was stored by this test, so the configuration fallen back to is the setting's default
  // value.
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr);
}

TEST_F(MainWindowTest, FallsBackToTheDefaultWhenTheStoredConfigurationFails)
{
  auto window = makeWindow();
  // The stored name is broken as well as the requested one, which uses up the first two choices
  // and leaves just the default.
  window->settings()->setValue(TERRAIN_CONFIG_FILE, QString::fromStdString(scratch.file("gone.earth")));
  QString errorText;
  ASSERT_EQ(window->startSdk(QString::fromStdString(scratch.file("missing.earth")), &errorText), 0);
  EXPECT_EQ(errorText, "Unable to load specified terrain or previous terrain; loading default terrain configuration.");
  // The fall-back also replaces the broken stored name, so the next start does not stumble over it
  // again.
  EXPECT_EQ(window->settings()->value(TERRAIN_CONFIG_FILE).toString(), "orvaneDefault.earth");
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr);
}

TEST_F(MainWindowTest, RunsWithoutAMapWhenTheDefaultFails)
{
  // Points the search for the default map at a directory without one; the notice checked below
  // names that path. Set before the window is made, so that it applies to the whole start.
  environment.set("ORVANE_TERRAIN", scratch.path());
  auto window = makeWindow();
  window->settings()->setValue(TERRAIN_CONFIG_FILE, "gone.earth");
  QString errorText;
  kelTest::NotifyCapture notices;
  // Even with no map at all the result is 0, and the viewer exists with a null map node. Code that
  // uses getMapNode() after a start has to allow for that.
  EXPECT_EQ(window->startSdk("", &errorText), 0) << "start-up goes on";
  EXPECT_EQ(errorText, "Unable to load terrain file; unable to recover, default terrain configuration is invalid.");
  EXPECT_NE(notices.text().find("Unable to load default terrain configuration: " + scratch.path() + "/orvaneDefault.earth"),
    std::string::npos) << notices.text();
  EXPECT_EQ(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(window->loadTerrainConfigFile("", &errorText, true), 1) << "nothing requested after start-up";
}

TEST_F(MainWindowTest, LoadsAndRemovesMapsAfterStartUp)
{
  auto window = makeWindow();
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  // The name "0" asks for no map: the call succeeds and the map node is null afterwards.
  EXPECT_EQ(window->loadTerrainConfigFile("0", &errorText, false), 0);
  EXPECT_EQ(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(window->loadTerrainConfigFile(QString::fromStdString(ORVANE_DEFAULT_MAP), &errorText, true), 0);
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(window->settings()->value(TERRAIN_CONFIG_FILE).toString(), ORVANE_DEFAULT_MAP);
  {
    // The properties are read under this transaction. The block ends it before the next loads,
    // which change the scenario's map again.
    kelData::DataStore::Transaction transaction;
    EXPECT_EQ(window->dataStore()->scenarioProperties(&transaction)->earthfile(), ORVANE_DEFAULT_MAP)
      << "the scenario names its map";
  }

  // Plug-ins load through the window's support object, which stores the file only when asked to.
  Orvane::Gui::PluginSupport* support = window->pluginSupport();
  ASSERT_NE(support, nullptr);
  // The plug-in interface answers an empty name with 0 and keeps the map, while
  // loadTerrainConfigFile() gives 1 for an empty name in the test without a map.
  EXPECT_EQ(support->loadTerrainConfiguration("", true), 0);
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr) << "an empty name changes nothing";
  EXPECT_EQ(window->settings()->value(TERRAIN_CONFIG_FILE).toString(), ORVANE_DEFAULT_MAP);
  EXPECT_EQ(support->loadTerrainConfiguration("0", false), 0);
  EXPECT_EQ(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(window->settings()->value(TERRAIN_CONFIG_FILE).toString(), ORVANE_DEFAULT_MAP) << "not stored";
  // Brings a valid map back after the removal, so that the damaged file below has something to
  // leave in place.
  EXPECT_EQ(support->loadTerrainConfiguration(ORVANE_DEFAULT_MAP, true), 0);
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  // A damaged file leaves the last valid map in its place, and the plug-in hears that its file did not load.
  const std::string damaged = scratch.write("damaged.earth", "<map name=\"cut\"><image driver=\"gd");
  // The result is 1 although a map is still shown, unlike startSdk(), which returns 0 after a
  // fall-back. The file is cut off inside an attribute, so it exists but cannot be parsed.
  EXPECT_EQ(support->loadTerrainConfiguration(damaged, true), 1);
  EXPECT_NE(window->viewer()->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(window->settings()->value(TERRAIN_CONFIG_FILE).toString(), ORVANE_DEFAULT_MAP) << "not stored";
}

// The recent files are in the settings file as soon as they change, so that a program that is killed keeps them.
TEST_F(MainWindowTest, TheRecentFilesAreInTheSettingsFileAsSoonAsTheyChange)
{
  auto window = makeWindow();
  const QString file = window->settings()->fileName();
  // Looks the value up by file name anew on each call. Asking the window's own settings object
  // would prove nothing, as it knows a new value before the file does.
  const auto stored = [&file] {
    return kelTest::settingsWrites::nextStartValue(file, keys::MOST_RECENTLY_USED).toStringList();
  };
  window->mru()->addFile("/data/a.asi");
  window->mru()->addFile("/data/b.asi");
  // Newest first: b was added after a and stands before it.
  EXPECT_EQ(stored(), (QStringList{"/data/b.asi", "/data/a.asi"}));
  window->mru()->removeFile("/data/b.asi");
  EXPECT_EQ(stored(), QStringList{"/data/a.asi"});
}

TEST_F(MainWindowTest, RestoresTheLayoutSavedOnClose)
{
  QString errorText;
  {
    // The inner block destroys the first window, so the second one can know the size only from
    // what was stored.
    auto window = makeWindow();
    ASSERT_EQ(window->startSdk("", &errorText), 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->setGeometry(40, 50, 640, 420);
    // Lets the new geometry take effect before closing, since the layout is saved during close().
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->close());
  }
  // A separate QSettings object opened on the layout file, so the value comes from there and not
  // from the window's ordinary settings.
  EXPECT_TRUE(QSettings(QString::fromStdString(scratch.file("ORVANELayout.ini")), QSettings::IniFormat)
    .value(keys::GEOMETRY).isValid()) << "written to the layout file on close";

  auto window = makeWindow();
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  window->initializeLayout(false, QString());
  // The position is left out of the comparison, because under X a window manager may shift a
  // window from where it was asked to be.
  EXPECT_EQ(window->size(), QSize(640, 420));
}

TEST_F(MainWindowTest, AFirstStartTakesMostOfTheScreen)
{
  auto window = makeWindow();
  window->initializeLayout(false, QString());
  const QRect available = QApplication::desktop()->availableGeometry(window.get());
  // Both sides are scaled to 0.8 and rounded by QSize: 1920 x 1080 available gives 1536 x 864.
  EXPECT_EQ(window->size(), available.size() * 0.8);
  // Centred to the pixel: an odd margin cannot be split evenly.
  EXPECT_LE((window->geometry().center() - available.center()).manhattanLength(), 1);
}

TEST_F(MainWindowTest, TheGraphicsCheckRunsOnTheContextAsSoonAsItIsCreated)
{
  auto window = makeWindow();
  window->createGraphicsContext();
  CountingRequirementsTest check;
  EXPECT_TRUE(window->testGraphicsRequirements(check));
  EXPECT_EQ(check.runs, 1);
  osg::GraphicsContext* context = window->viewer()->getMainView()->getCamera()->getGraphicsContext();
  ASSERT_NE(context, nullptr);
  // startSdk() has not been called here, so createGraphicsContext() alone must have realized the
  // context.
  EXPECT_TRUE(context->isRealized()) << "before the first frame";
}

TEST_F(MainWindowTest, AThreadStartedOnceTheWindowIsUpMayRunOnEveryProcessorOfTheProcess)
{
  const int processorCount = CPU_COUNT(&PROCESSORS_OF_THE_PROCESS);
  // With one processor a pinned thread looks the same as a free one, and a count of 0 means the
  // set could not be read. Neither case can show anything, so the test is skipped.
  if (processorCount < 2)
    GTEST_SKIP() << "the process has " << processorCount << " processor(s): no thread could use more";
  auto window = makeWindow();
  window->createGraphicsContext();
  cpu_set_t worker;
  // A new thread inherits the affinity of the thread that starts it. If realizing the viewer left
  // this thread tied to one processor, each worker started from it later would be confined to that
  // one too. The join ends the writing to the local variable before it is read.
  std::thread([&worker] { worker = processorsOfThisThread(); }).join();
  EXPECT_TRUE(CPU_EQUAL(&worker, &PROCESSORS_OF_THE_PROCESS))
    << "a worker started now may use " << CPU_COUNT(&worker) << " of the process's " << processorCount << " processors";
  // Checked apart from the worker, as this is the thread the worker inherited from.
  const cpu_set_t realizing = processorsOfThisThread();
  EXPECT_TRUE(CPU_EQUAL(&realizing, &PROCESSORS_OF_THE_PROCESS))
    << "the thread that realized the viewer may use " << CPU_COUNT(&realizing) << " processors";
}

TEST_F(MainWindowTest, TheGraphicsCheckNeedsAContext)
{
  auto window = makeWindow();
  CountingRequirementsTest check;
  // Without a context there is nothing to examine: the answer is true, so start-up is not stopped,
  // and the check is never called.
  EXPECT_TRUE(window->testGraphicsRequirements(check));
  EXPECT_EQ(check.runs, 0);
}

TEST_F(MainWindowTest, ANewSettingsFileUsesTheDefaultMapCache)
{
  auto window = makeWindow();
  // Both sides go through cleanPath(), so a doubled or trailing slash does not make equal paths
  // differ.
  const QString cache = QDir::cleanPath(QString::fromStdString(scratch.path()) + "/.config/MainWindowTest/orvane/cache");
  EXPECT_EQ(QDir::cleanPath(window->settings()->value(keys::CACHE_PATH).toString()), cache);
  // The directory is there before startSdk(), so making the window is enough to create it.
  EXPECT_TRUE(QDir(cache).exists());
  EXPECT_TRUE(window->settings()->value(keys::USE_CACHE).toBool());

  kelTest::NotifyCapture notices;
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  EXPECT_NE(notices.text().find("Set map cache directory: " + window->settings()->value(keys::CACHE_PATH).toString().toStdString()),
    std::string::npos) << notices.text();
  // osgEarth takes its cache directory from this environment variable. It holds bytes, hence the
  // conversion to the local encoding.
  EXPECT_EQ(qgetenv("OSGEARTH_CACHE_PATH"), window->settings()->value(keys::CACHE_PATH).toString().toLocal8Bit());
  EXPECT_TRUE(osgEarth::Registry::instance()->getDefaultCachePolicy() == osgEarth::CachePolicy::DEFAULT);
}

TEST_F(MainWindowTest, AStoredCachePathWithoutTheSwitchLeavesTheCacheOff)
{
  // Written before the window exists, as if left by an earlier run; sync() puts it in the file,
  // where the window's own settings object can find it.
  QSettings().setValue(keys::CACHE_PATH, QString::fromStdString(scratch.file("tiles")));
  QSettings().sync();
  auto window = makeWindow();
  // A path without a switch means off, whereas a settings file with neither means on, as the test
  // of a new settings file shows.
  EXPECT_FALSE(window->settings()->value(keys::USE_CACHE).toBool());
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  EXPECT_TRUE(osgEarth::Registry::instance()->getDefaultCachePolicy() == osgEarth::CachePolicy::NO_CACHE);
}

TEST_F(MainWindowTest, AMissingCacheDirectoryIsReplacedByTheDefault)
{
  // The parent directory "gone" is not created either, so the path cannot exist.
  QSettings().setValue(keys::CACHE_PATH, QString::fromStdString(scratch.file("gone/tiles")));
  // Switched on explicitly: with a stored path and no switch the cache would stay off and the path
  // would not matter.
  QSettings().setValue(keys::USE_CACHE, true);
  QSettings().sync();
  auto window = makeWindow();
  kelTest::NotifyCapture notices;
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  EXPECT_NE(notices.text().find("Specified map cache directory doesn't exist, using default cache location"),
    std::string::npos) << notices.text();
  // The setting itself is corrected, not just the directory used for this run.
  EXPECT_EQ(QDir::cleanPath(window->settings()->value(keys::CACHE_PATH).toString()),
    QDir::cleanPath(QString::fromStdString(scratch.path()) + "/.config/MainWindowTest/orvane/cache"));
}

TEST_F(MainWindowTest, MultiSamplingIsClampedToItsChoices)
{
  // The sample count belongs to the process, so it is remembered here and put back at the end;
  // later tests would otherwise create their contexts with 32 samples.
  const unsigned int before = osg::DisplaySettings::instance()->getNumMultiSamples();
  // The setting is a step, not a sample count: 2 gives 2 * 2 = 4 samples and 5 gives 32. Step 0
  // means none instead of 1, negative values count as 0 and values above 5 as 5.
  const struct { int setting; unsigned int samples; } rows[] = {{-3, 0}, {0, 0}, {2, 4}, {5, 32}, {9, 32}};
  for (const auto& row : rows)
  {
    QSettings().setValue(keys::MULTI_SAMPLING, row.setting);
    QSettings().sync();
    // A new window for each row, because the setting is applied while the graphics context is
    // created.
    auto window = makeWindow();
    window->createGraphicsContext();
    EXPECT_EQ(osg::DisplaySettings::instance()->getNumMultiSamples(), row.samples) << "setting " << row.setting;
  }
  osg::DisplaySettings::instance()->setNumMultiSamples(before);
}

TEST_F(MainWindowTest, TheInitialViewComesFromTheSettings)
{
  auto window = makeWindow();
  // Stored before startSdk(), which sets the initial viewpoint as one of its steps.
  window->settings()->setValue(keys::INITIAL_VIEW + "Latitude", 20.0);
  window->settings()->setValue(keys::INITIAL_VIEW + "Longitude", 30.0);
  QString errorText;
  ASSERT_EQ(window->startSdk("", &errorText), 0);
  const osgEarth::Viewpoint viewpoint = window->viewer()->getMainView()->getViewpoint();
  // In the focal point y is the latitude and x the longitude, both in degrees.
  EXPECT_NEAR(viewpoint.focalPoint()->y(), 20.0, 1e-6);
  EXPECT_NEAR(viewpoint.focalPoint()->x(), 30.0, 1e-6);
  // The range was not set by this test, so this is the default, 6,500 km.
  EXPECT_NEAR(viewpoint.range()->as(osgEarth::Units::METERS), 6500000.0, 1e-3);
  EXPECT_EQ(window->viewer()->getMainView()->getName(), "MainView");
  EXPECT_EQ(osgEarth::Registry::instance()->getDefaultTerrainEngineDriverName(), "rex");

  kelQt::Settings::MetaData range;
  ASSERT_EQ(window->settings()->metaData(keys::INITIAL_VIEW + "Range", range), 0);
  EXPECT_EQ(range.toolTip(), "Adjust the range in meters for the initial view");
  EXPECT_EQ(range.maxValue().toDouble(), 10000000.0);
}

TEST_F(MainWindowTest, InsetBorderMetadata)
{
  using Orvane::Gui::BORDERCOLOR_METADATA;
  // Read as unsigned, because 0xFFFFFFFF does not fit a signed int.
  EXPECT_EQ(BORDERCOLOR_METADATA.defaultValue().toUInt(), 0xFFFFFFFFu);
  EXPECT_EQ(Orvane::Gui::FOCUSCOLOR_METADATA.defaultValue().toUInt(), 0xFFFFFF00u);
  EXPECT_EQ(Orvane::Gui::BORDERTHICKNESS_METADATA.defaultValue().toInt(), 2);
  EXPECT_EQ(Orvane::Gui::FOCUSTHICKNESS_METADATA.defaultValue().toInt(), 3);
  EXPECT_EQ(Orvane::Gui::FOCUSTHICKNESS_METADATA.maxValue().toInt(), 12);
  EXPECT_EQ(Orvane::Gui::BORDERTHICKNESS_METADATA.toolTip(), "Width of the border of inset views without focus.");
  EXPECT_EQ(Orvane::Gui::DISPLAY_MAINVIEW_FLOATING, "Main Window/Main View Floating");
}

TEST_F(MainWindowTest, ConstructionBuildsTheSharedObjects)
{
  auto window = makeWindow();
  EXPECT_NE(window->mouseDispatcher(), nullptr);
  EXPECT_NE(window->hudPositionEditor(), nullptr);
  EXPECT_NE(window->startupManager(), nullptr);
  EXPECT_EQ(window->consoleDataModel(), &console);
  // Callers have to allow for a null viewer until createGraphicsContext() or startSdk() has run.
  EXPECT_EQ(window->viewer(), nullptr) << "no viewer before the graphics context";
  EXPECT_EQ(window->pickerHighlightShader(), nullptr);
  ASSERT_NE(window->unitRegistry(), nullptr);
  EXPECT_EQ(window->unitRegistry()->allContextNames(), QStringList{"Entity Defaults"});
  // Compares the complete set of flags, so an additional dock option fails as much as a lost one.
  EXPECT_EQ(window->dockOptions(),
    QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
}

namespace {

/// The traits of the main view's graphics context.
const osg::GraphicsContext::Traits& mainViewTraits(const kelMainWindow& window)
{
  // Follows the pointers without checks, so createGraphicsContext() must have run. The reference
  // belongs to the context and is valid as long as that is.
  return *window.viewer()->getMainView()->getCamera()->getGraphicsContext()->getTraits();
}

/// The format the main view's widget asked its OpenGL context for.
QGLFormat mainViewRequestedFormat(const kelMainWindow& window)
{
  // Reads the requested format and not the one obtained: a driver without stereo may hand out a
  // plain context, and the test would then depend on the machine. The view widget has to exist
  // already.
  return window.findChild<kelQt::ViewWidget*>("MainViewer")->context()->requestedFormat();
}

/// A command line with only the "stereo" flag.
class StereoCommandLine : public UTILS::CommandLineArguments
{
public:
  // Answers the one flag under test; the other methods return empty values or false.
  bool isFlagSet(const QString& name) const override { return name == "stereo"; }
  QString getParameter(const QString&) const override { return QString(); }
  QStringList getVector(const QString&) const override { return QStringList(); }
  QStringList commandLine() const override { return {"--stereo"}; }
  QStringList commandLineOptions() const override { return QStringList(); }
  bool isArgumentRegistered(const QString&) const override { return false; }
};

}

TEST_F(MainWindowTest, TheStereoFlagAsksForAStereoContextFromThenOnAndOnlyForTheMainView)
{
  {
    // The first window shows that the setting is off without the flag, so its being on below can
    // be traced to the flag.
    auto window = makeWindow();
    window->createGraphicsContext();
    EXPECT_FALSE(window->settings()->value("Main Window/Display/Stereo Compatible GL Context").toBool());
  }
  // Made directly, since makeWindow() passes no command line; the message boxes therefore have to
  // be replaced by hand.
  kelMainWindow window(std::make_shared<StereoCommandLine>(), console);
  window.setMessageBoxes(std::make_shared<NoMessageBoxes>());
  window.createGraphicsContext();
  kelQt::Settings::MetaData stereo;
  ASSERT_EQ(window.settings()->metaData("Main Window/Display/Stereo Compatible GL Context", stereo), 0);
  EXPECT_EQ(stereo.toolTip(), "Create context with stereo capabilities. Requires restart to take effect.");
  // The flag is written into the setting, so it works through the same path as a choice made by
  // the user.
  EXPECT_TRUE(window.settings()->value("Main Window/Display/Stereo Compatible GL Context").toBool());
  // The process-wide stereo switch must stay off, or contexts created later for other views would
  // ask for stereo too.
  EXPECT_FALSE(osg::DisplaySettings::instance()->getStereo()) << "other contexts are made as before";
  // The request passes two layers, the traits osg keeps and the format Qt hands to the driver.
  // Both are checked, as one could be set without the other.
  EXPECT_TRUE(mainViewTraits(window).quadBufferStereo);
  EXPECT_TRUE(mainViewRequestedFormat(window).stereo()) << "asked of the driver, which may refuse it";
}

TEST_F(MainWindowTest, TheMainViewAsksForStereoOnlyWhenTheSettingIsOn)
{
  for (const bool stereo : {false, true})
  {
    auto window = makeWindow();
    // Set in both rounds, so the outcome does not rest on a value left by another window, and
    // before the context is created, because it cannot be changed afterwards.
    window->settings()->setValue("Main Window/Display/Stereo Compatible GL Context", stereo);
    window->createGraphicsContext();
    EXPECT_EQ(stereo, mainViewTraits(*window).quadBufferStereo);
    EXPECT_EQ(stereo, mainViewRequestedFormat(*window).stereo());
    EXPECT_FALSE(osg::DisplaySettings::instance()->getStereo());
  }
}

TEST_F(MainWindowTest, TheMainViewAsksForTheCoreProfileAndSoDoLaterContexts)
{
  // An earlier test in the same process may have left the core bit set, which would let the last
  // check pass without this window doing anything.
  osg::DisplaySettings::instance()->setGLContextProfileMask(0);
  auto window = makeWindow();
  window->createGraphicsContext();
  // 0x1 is the core profile bit in the context creation flags; Qt names the same choice
  // CoreProfile.
  EXPECT_EQ(0x1u, mainViewTraits(*window).glContextProfileMask);
  EXPECT_EQ(QGLFormat::CoreProfile, mainViewRequestedFormat(*window).profile());
  EXPECT_EQ(0x1u, osg::DisplaySettings::instance()->getGLContextProfileMask()) << "kept for later contexts";
}

TEST_F(MainWindowTest, TheHttpClientSettingChoosesTheMapLibrarysTransport)
{
  // The invalid QVariant stands for a setting nobody touched and comes first, before a row has
  // stored a value. Numbers outside 0 and 1 go to the nearer choice: -1 acts as 0 and 2 as 1.
  const struct { QVariant value; bool curl; } cases[] = {{QVariant(), false}, {0, false}, {1, true}, {-1, false}, {2, true}};
  for (const auto& row : cases)
  {
    // The factory is shared by the process. Clearing it keeps the choice of the previous row from
    // being taken for this one's.
    osgEarth::Util::HTTPClient::setImplementationFactory(nullptr);
    auto window = makeWindow();
    if (row.value.isValid())
      window->settings()->setValue("Imagery/HTTP Client", row.value);
    window->createGraphicsContext();
    const auto factory = osgEarth::Util::HTTPClient::implementationFactory();
    ASSERT_NE(nullptr, factory) << row.value.toString().toStdString();
    // The transport name is "cURL" for both factories here, so the class of the factory is what
    // tells the two choices apart.
    EXPECT_EQ(row.curl, dynamic_cast<const osgEarth::Util::CURLHTTPImplementationFactory*>(factory.get()) != nullptr)
      << row.value.toString().toStdString();
    EXPECT_EQ(!row.curl, dynamic_cast<const osgEarth::Util::WinInetHTTPImplementationFactory*>(factory.get()) != nullptr);
    EXPECT_EQ("cURL", factory->transport()) << "the Windows client falls back to cURL here";
    kelQt::Settings::MetaData metaData;
    ASSERT_EQ(0, window->settings()->metaData("Imagery/HTTP Client", metaData));
    EXPECT_EQ(0, metaData.defaultValue().toInt());
    EXPECT_EQ(kelQt::Settings::ADVANCED, metaData.level());
    EXPECT_EQ("osgEarth Imagery HTTP Client.  Windows automatically falls back to cURL where not supported.  Windows HTTP "
              "Client supports CAC.<p><b>Requires restart to apply.</b>", metaData.toolTip());
  }
}
