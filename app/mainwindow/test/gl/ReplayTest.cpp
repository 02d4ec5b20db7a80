// Replay in live mode: the window's "Toggle Replay" command unlocks the displayed time from live data
// and back, unless a plug-in disabled replay, and a plug-in that turns replay off during a replay
// puts the display back on live data and says so.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>

#include <memory>

#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/adapter/ReplayCallback.h"
#include "app/mainwindow/AttachedPluginServerImpl.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "core/time/Clock.h"
#include "core/time/VisualizationClock.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

class RecordedWarnings : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override { boxes.append(title + ": " + text); }
  void warning(QWidget*, const QString& title, const QString& text) override { boxes.append(title + ": " + text); }
  QStringList boxes;
};

class ReplayTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    window = std::make_unique<kelMainWindow>(nullptr, console);
    window->setMessageBoxes(warnings);
    QString error;
    ASSERT_EQ(0, window->startSdk("0", &error));
    server = std::make_unique<Orvane::Plugin::KelPluginServer>(nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr);
    attached = std::make_unique<Orvane::Gui::AttachedPluginServerImpl>(*server, nullptr);
    window->setPluginServer(attached.get());
    // The plug-in API the window installed, with its observer of the replay state.
    api = std::dynamic_pointer_cast<Orvane::Plugin::PluginAdapter>(server->pluginApi());
    ASSERT_NE(nullptr, api);
  }

  void TearDown() override
  {
    window->setPluginServer(nullptr);
    attached.reset();
    api.reset();
    server.reset();
    window.reset();
    WindowTestFixture::TearDown();
  }

  void goLive()
  {
    window->scenario()->initScenario("feed", true, 0, DOVeri::PINetworkProtocol_t(0), "");
    window->scenario()->clock()->setMode(kelCore::Clock::MODE_FREEWHEEL, kelCore::TimeStamp(1970, 0.0));
  }

  QAction* replay() const { return window->actionRegistry()->findAction("Replay")->action(); }
  QSlider* slider() const { return window->findChild<QSlider*>("TimeSlider"); }
  bool following() const { return window->scenario()->visualizationClock()->isLockedToDataClock(); }
  int disable(bool enable, const std::string& who, const std::string& why)
  {
    return api->piOrvane()->enableReplay(enable, who, why);
  }

  std::shared_ptr<RecordedWarnings> warnings = std::make_shared<RecordedWarnings>();
  std::unique_ptr<kelMainWindow> window;
  std::unique_ptr<Orvane::Plugin::KelPluginServer> server;
  std::shared_ptr<Orvane::Plugin::PluginAdapter> api;
  std::unique_ptr<Orvane::Gui::AttachedPluginServerImpl> attached;
};

}

TEST_F(ReplayTest, TheCommandIsInTheDisplayMenuAndOnlyForLiveData)
{
  const kelQt::Action* action = window->actionRegistry()->findAction("Replay");
  ASSERT_NE(nullptr, action);
  EXPECT_EQ("Display", action->group());
  EXPECT_EQ("Toggle Replay", action->action()->text());
  EXPECT_EQ(QKeySequence("Ctrl+Shift+R"), action->action()->shortcut());
  EXPECT_EQ(Qt::WidgetWithChildrenShortcut, action->action()->shortcutContext());
  QMenu* display = nullptr;
  for (QMenu* menu : window->findChildren<QMenu*>())
    if (menu->title() == "Display")
      display = menu;
  ASSERT_NE(nullptr, display);
  const QList<QAction*> entries = display->actions();
  const int at = entries.indexOf(action->action());
  ASSERT_GT(at, 0);
  EXPECT_TRUE(entries[at - 1]->isSeparator());

  EXPECT_FALSE(replay()->isEnabled()) << "no data";
  window->scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  EXPECT_FALSE(replay()->isEnabled()) << "file mode";
  window->scenario()->deleteScenario();
  goLive();
  EXPECT_TRUE(replay()->isEnabled());
}

TEST_F(ReplayTest, ReplayStopsFollowingLiveDataAndASecondPressFollowsAgain)
{
  goLive();
  ASSERT_TRUE(following());
  replay()->trigger();
  EXPECT_FALSE(following());
  EXPECT_EQ("QSlider::handle:vertical { background: green; }", slider()->styleSheet());
  replay()->trigger();
  EXPECT_TRUE(following());
  EXPECT_TRUE(slider()->styleSheet().isEmpty());
  EXPECT_TRUE(warnings->boxes.isEmpty());
}

TEST_F(ReplayTest, TheReplaySlotCalledByNameSwitchesAsTheCommandDoes)
{
  goLive();
  ASSERT_TRUE(following());
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "replay_"));
  EXPECT_FALSE(following());
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "replay_"));
  EXPECT_TRUE(following());
}

TEST_F(ReplayTest, APluginThatDisabledReplayIsNamedAndNothingChanges)
{
  goLive();
  disable(false, "Recorder", "recording video");
  EXPECT_TRUE(warnings->boxes.isEmpty()) << "no replay was running";
  replay()->trigger();
  EXPECT_TRUE(following());
  EXPECT_EQ(QStringList{"Replay Disabled: Replay Mode has been disabled by:\n\nRecorder: recording video"}, warnings->boxes);
}

TEST_F(ReplayTest, APluginTurningReplayOffDuringAReplayPutsTheDisplayBackOnLiveData)
{
  goLive();
  replay()->trigger();
  ASSERT_FALSE(following());
  disable(false, "Recorder", "recording video");
  EXPECT_TRUE(following());
  EXPECT_TRUE(slider()->styleSheet().isEmpty());
  EXPECT_EQ(QStringList{"Replay Mode Disabled: Replay Mode has been turned off by:\n\nRecorder: recording video"},
    warnings->boxes);
}

TEST_F(ReplayTest, TurningReplayOffInFileModeSaysNothing)
{
  window->scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  disable(false, "Recorder", "recording video");
  EXPECT_TRUE(warnings->boxes.isEmpty());
}
