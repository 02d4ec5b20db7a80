// The main window's time controls: the time slider over the scenario's clock (scrubbing, playing,
// its edge and direction, what it tells the extensions), the window title that names the scenario
// and the sun that follows the displayed time.

#include <gtest/gtest.h>
#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QtTest/QTest>
#include <osg/LightSource>

#include <memory>

#include "app/extensions/ExtensionServices.h"
#include "pluginapi/ExtensionSignals.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "core/time/VisualizationClock.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelVis/Registry.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

/// The time on the scenario clocks as seconds since 1970.
double seconds(const kelCore::TimeStamp& time)
{
  // Both conversions use 1970 as the reference year, so seconds(at(x)) gives x back, up to
  // rounding.
  return time.secondsSinceRefYear(1970).toDouble();
}

// The inverse of seconds(): a clock time from plain seconds, so the tests can write at(25.0).
kelCore::TimeStamp at(double secondsSince1970)
{
  return kelCore::TimeStamp(1970, kelCore::Seconds(secondsSince1970));
}

// Tests that need a running scenario get it from makeWindowWithScenario(); the others build a bare
// window to see the state without one.
class TimeControlsTest : public kelTest::WindowTestFixture
{
protected:

  /// A window with its viewer over no map, showing a file scenario whose clock runs from 0 s to 100 s.
  std::unique_ptr<kelMainWindow> makeWindowWithScenario(const std::string& fileName = "scenario.asi")
  {
    // Held by pointer so that a test can destroy the window before its own end and look at what is
    // left.
    auto window = std::make_unique<kelMainWindow>(nullptr, console);
    QString error;
    // An EXPECT, since ASSERT macros return without a value and so do not compile in a function
    // that returns one.
    EXPECT_EQ(window->startSdk("0", &error), 0);
    Orvane::Scenario::Scenario& scenario = *window->scenario();
    scenario.initScenario(fileName, false, 0, DOVeri::PINetworkProtocol_t(0), "");
    // With a span of 100 s, one second is 100 of the slider's 10000 steps, which gives the tests
    // round numbers.
    scenario.clock()->setStartTime(at(0.0));
    scenario.clock()->setEndTime(at(100.0));
    scenario.clock()->setTime(at(0.0));
    return window;
  }

  // Found by object name, so renaming the slider in the window makes this return null.
  static QSlider* slider(const kelMainWindow& window) { return window.findChild<QSlider*>("TimeSlider"); }

  // Compares the exact text within the slider's own actions, which are also the entries of its
  // context menu; null when none matches.
  static QAction* sliderAction(const kelMainWindow& window, const QString& text)
  {
    for (QAction* action : slider(window)->actions())
      if (action->text() == text)
        return action;
    return nullptr;
  }
};

}

TEST_F(TimeControlsTest, TheSliderSpansTheClockAndIsHiddenWithoutAScenario)
{
  kelMainWindow window(nullptr, console);
  QSlider* timeSlider = slider(window);
  ASSERT_NE(nullptr, timeSlider);
  // The range is a fixed division of the scenario's span and not a time: a page step of 100 is one
  // hundredth of it, whatever its length.
  EXPECT_EQ(0, timeSlider->minimum());
  EXPECT_EQ(10000, timeSlider->maximum());
  EXPECT_EQ(100, timeSlider->pageStep());
  // isHidden() and not isVisible(): neither window is ever shown, so isVisible() would be false
  // for both and prove nothing.
  EXPECT_TRUE(timeSlider->isHidden());
  EXPECT_FALSE(timeSlider->isEnabled());

  auto scenarioWindow = makeWindowWithScenario();
  EXPECT_FALSE(slider(*scenarioWindow)->isHidden());
  EXPECT_TRUE(slider(*scenarioWindow)->isEnabled());
  // The main view comes first in its frame, the slider second.
  QLayout* layout = slider(*scenarioWindow)->parentWidget()->layout();
  // Must hold before the items are used, as itemAt() returns null beyond the end.
  ASSERT_EQ(2, layout->count());
  EXPECT_EQ("MainViewer", layout->itemAt(0)->widget()->objectName());
  EXPECT_EQ(slider(*scenarioWindow), layout->itemAt(1)->widget());
}

TEST_F(TimeControlsTest, ScrubbingTheSliderSetsTheClockAndTheClockMovesTheSlider)
{
  auto window = makeWindowWithScenario();
  kelCore::VisualizationClock& clock = *window->scenario()->visualizationClock();
  // Compares addresses: the window hands out the scenario's visualization clock itself and not a
  // copy with the same time.
  ASSERT_EQ(&clock, window->clock()) << "what the extensions see is the displayed time";
  // Half of the range is half of the span: 5000 / 10000 * 100 s = 50 s.
  slider(*window)->setValue(5000);
  EXPECT_DOUBLE_EQ(50.0, seconds(clock.currentTime()));
  EXPECT_DOUBLE_EQ(50.0, seconds(window->scenario()->clock()->currentTime())) << "the data clock follows";
  // The way back: 25 s of 100 s is 0.25 * 10000 = 2500.
  window->clock()->setTime(at(25.0));
  EXPECT_EQ(2500, slider(*window)->value());
}

TEST_F(TimeControlsTest, PlayingTheScenarioAdvancesTheDisplayedTimeAndTheSlider)
{
  auto window = makeWindowWithScenario();
  window->show();
  window->clock()->setRealTime(true);
  window->clock()->playForward();
  window->redrawOpenGL(false);  // arms the redraw timer: from now on frames follow each other
  const double start = seconds(window->scenario()->visualizationClock()->currentTime());
  // Waits at most 100 * 20 ms = 2 s and leaves as soon as the slider moves. One slider step is 100
  // s / 10000 = 0.01 s, so little playing time is needed.
  for (int i = 0; i < 100 && slider(*window)->value() == 0; ++i)
    QTest::qWait(20);
  EXPECT_GT(seconds(window->scenario()->visualizationClock()->currentTime()), start);
  EXPECT_GT(slider(*window)->value(), 0);

  window->clock()->stop();
  // Lets a frame that was already due go by before the paused time is taken; the longer wait after
  // it must then leave the time as it is.
  QTest::qWait(50);
  const double paused = seconds(window->scenario()->visualizationClock()->currentTime());
  QTest::qWait(100);
  EXPECT_DOUBLE_EQ(paused, seconds(window->scenario()->visualizationClock()->currentTime()));

  window->clock()->setRealTime(false);
  // Out of real time a step is as long as the time scale, so a scale of 2.0 moves the clock on by
  // 2 s.
  window->clock()->setTimeScale(2.0);
  window->clock()->stepForward();
  EXPECT_DOUBLE_EQ(paused + 2.0, seconds(window->clock()->currentTime()));
}

TEST_F(TimeControlsTest, PressingAndReleasingTheSliderTellsTheExtensions)
{
  auto window = makeWindowWithScenario();
  QStringList fired;
  // The receiver is a plain lambda, so it runs inside the emit and the list is complete as soon as
  // the emits below return.
  QObject::connect(window->serviceProvider()->extensionSignals(), &Orvane::Extensions::ExtensionSignals::signalFired,
    [&fired](const QString& name, const QVariant& value) { fired.append(name + " " + value.toString()); });
  // The signals are emitted directly, without a mouse, so the slider's value and the clock play no
  // part in the result.
  emit slider(*window)->sliderPressed();
  emit slider(*window)->sliderReleased();
  EXPECT_EQ(QStringList({"Time Slider Active true", "Time Slider Active false"}), fired);
}

TEST_F(TimeControlsTest, TheSliderStandsAtTheRightUntilTheUserMovesItAndCanBeInverted)
{
  auto window = makeWindowWithScenario();
  QSlider* timeSlider = slider(*window);
  // Only a QBoxLayout has a direction. The pointer is used for the whole test, so moving the
  // slider must turn this layout round and not replace it.
  auto* layout = qobject_cast<QBoxLayout*>(timeSlider->parentWidget()->layout());
  ASSERT_NE(nullptr, layout);
  EXPECT_EQ(Qt::Vertical, timeSlider->orientation());
  EXPECT_EQ(QBoxLayout::LeftToRight, layout->direction());
  EXPECT_EQ(Qt::ActionsContextMenu, timeSlider->contextMenuPolicy());
  QStringList texts;
  for (QAction* action : timeSlider->actions())
    texts.append(action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(QStringList({"Invert", "-", "Top", "Bottom", "Left", "Right"}), texts);

  // The main view stays first in the layout, so the direction alone decides the slider's edge:
  // BottomToTop puts the second item, the slider, on top. Starting from the right, each row also
  // flips the orientation, so none can pass on what the row before left behind.
  const struct { const char* text; int edge; Qt::Orientation orientation; QBoxLayout::Direction direction; } edges[] = {
    {"Top", 1, Qt::Horizontal, QBoxLayout::BottomToTop},
    {"Left", 2, Qt::Vertical, QBoxLayout::RightToLeft},
    {"Bottom", 8, Qt::Horizontal, QBoxLayout::TopToBottom},
    {"Right", 4, Qt::Vertical, QBoxLayout::LeftToRight},
  };
  for (const auto& edge : edges)
  {
    sliderAction(*window, edge.text)->trigger();
    EXPECT_EQ(edge.edge, window->settings()->value("Main Window/Time Slider Position").toInt()) << edge.text;
    EXPECT_EQ(edge.orientation, timeSlider->orientation()) << edge.text;
    EXPECT_EQ(edge.direction, layout->direction()) << edge.text;
    // The slider must stretch along its own length, so the expanding policy has to change sides
    // with the orientation; otherwise it would not fill the edge.
    const QSizePolicy::Policy along = edge.orientation == Qt::Horizontal ? timeSlider->sizePolicy().horizontalPolicy()
                                                                         : timeSlider->sizePolicy().verticalPolicy();
    EXPECT_EQ(QSizePolicy::Expanding, along) << edge.text;
  }
  // An edge that is not one of the four leaves the slider where it was.
  sliderAction(*window, "Top")->trigger();
  // 3 is none of the values 1, 2, 4 and 8 in the table. The slider is at the top beforehand, so
  // falling back to the right edge would show as a vertical slider.
  window->settings()->setValue("Main Window/Time Slider Position", 3);
  EXPECT_EQ(Qt::Horizontal, timeSlider->orientation());
  EXPECT_EQ(QBoxLayout::BottomToTop, layout->direction());

  // Starts out false, so a single trigger has to turn both the slider and the stored setting to
  // true.
  EXPECT_FALSE(timeSlider->invertedAppearance());
  sliderAction(*window, "Invert")->trigger();
  EXPECT_TRUE(timeSlider->invertedAppearance());
  EXPECT_TRUE(window->settings()->value("Main Window/Time Slider Inverted").toBool());
}

TEST_F(TimeControlsTest, TheTitleNamesTheScenarioFileAndItsFolder)
{
  kelMainWindow empty(nullptr, console);
  empty.updateTitleBar();
  // Without a scenario the three spaces after the name remain; the comparison is exact, so they
  // count.
  EXPECT_EQ("ORVANE   ", empty.windowTitle());

  const QString file = QString::fromStdString(scratch.path()) + "/coast.asi";
  // An empty file is enough: it only has to exist for its folder to appear in the title.
  QFile(file).open(QIODevice::WriteOnly);
  auto window = makeWindowWithScenario(file.toStdString());
  EXPECT_EQ("ORVANE   [coast.asi]  " + QDir::toNativeSeparators(QString::fromStdString(scratch.path())),
    window->windowTitle());

  // A file that is gone shows its name but no folder.
  window->scenario()->setScenarioFilename(scratch.path() + "/gone/old.asi");
  // The title is read with no call to updateTitleBar(), so a new file name must refresh it by
  // itself.
  EXPECT_EQ("ORVANE   [old.asi]  ", window->windowTitle());
  window->scenario()->deleteScenario();
  window->updateTitleBar();
  EXPECT_EQ("ORVANE   ", window->windowTitle());

  // Live data without a plug-in server names the server itself.
  window->scenario()->initScenario("feed", true, 0, DOVeri::PINetworkProtocol_t(0), "");
  // The second argument, true, makes this live data, and the name "feed" does not appear in the
  // title.
  EXPECT_EQ("ORVANE   [LIVE] Plug-in Server", window->windowTitle());
}

TEST_F(TimeControlsTest, TheSunStandsWhereItIsAtTheDisplayedTimePlusTheHoursOffset)
{
  auto window = makeWindowWithScenario();
  window->settings()->setValue("Sky Model/Hours Offset", 5.5);
  window->clock()->setTime(at(40.0));
  osg::Group* sky = window->viewer()->getSceneManager()->getOrCreateAttachPoint("Sky");
  // The light is expected to be the only child, which also makes getChild(0) below valid.
  ASSERT_EQ(1u, sky->getNumChildren());
  auto* sun = dynamic_cast<osg::LightSource*>(sky->getChild(0));
  ASSERT_NE(nullptr, sun);
  // The offset is in hours and the direction takes seconds: 40 + 5.5 * 3600 = 19840 s after the
  // start of 1970.
  const osg::Vec3d expected = kelExamples::SkyNodeTimeUpdater::sunDirection(40.0 + 5.5 * 3600.0);
  const osg::Vec4 position = sun->getLight()->getPosition();
  // The light keeps its position in single precision, hence a tolerance and not an exact
  // comparison with the double values.
  EXPECT_NEAR(expected.x(), position.x(), 1e-6);
  EXPECT_NEAR(expected.y(), position.y(), 1e-6);
  EXPECT_NEAR(expected.z(), position.z(), 1e-6);
}

TEST_F(TimeControlsTest, TheSceneRunsOnTheDisplayedTimeWhileTheWindowLives)
{
  auto window = makeWindowWithScenario();
  // The registry is one object for the whole process, so the window lends it a clock that the
  // scenario owns.
  EXPECT_EQ(window->scenario()->visualizationClock(), kelVis::Registry::instance()->getClock());
  window.reset();
  // The clock must be taken out again when the window goes, or the registry would point to a
  // destroyed object and the next window's test would meet it.
  EXPECT_EQ(nullptr, kelVis::Registry::instance()->getClock());
}
