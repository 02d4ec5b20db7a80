// The window's signals to the extensions: the host signal relay that the service provider hands
// out, fed by the window's scenario, its frames, its map and the plug-in server's signal service.

#include <gtest/gtest.h>
#include <QAction>
#include "app/extensions/CloudStateManager.h"
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/OrvaneSignals.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Adds nothing to the base fixture, but gives these tests a suite name of their own.
class HostSignalsTest : public kelTest::WindowTestFixture
{
protected:
};

}

TEST_F(HostSignalsTest, TheWindowsEventsReachTheExtensionsOnce)
{
  kelMainWindow window(nullptr, console);
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  // The provider hands out the signals under a more general type, so the cast yields null if the
  // object behind it is not the window's relay.
  auto* relay = dynamic_cast<Orvane::Gui::OrvaneSignals*>(window.serviceProvider()->extensionSignals());
  ASSERT_NE(relay, nullptr) << "the extensions get the host's relay";
  // One list for all four signals records their order as well as how often each came.
  std::vector<std::string> events;
  QObject::connect(relay, &Orvane::Gui::OrvaneSignals::scenarioCreated, [&events] { events.push_back("created"); });
  QObject::connect(relay, &Orvane::Gui::OrvaneSignals::loadFileStarted, [&events] { events.push_back("file"); });
  QObject::connect(relay, &Orvane::Gui::OrvaneSignals::frameEvent, [&events] { events.push_back("frame"); });
  QObject::connect(relay, &Orvane::Gui::OrvaneSignals::mapNodeChanged,
    [&events](osgEarth::MapNode* node) { events.push_back(node ? "map" : "no map"); });

  window.scenario()->initScenario("a.asi", false, 4000, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, "source");
  EXPECT_EQ(events, (std::vector<std::string>{"created", "file"}));
  // Emptied after each stage, so the next comparison sees only what that stage caused.
  events.clear();
  ASSERT_EQ(window.loadTerrainConfigFile(QString::fromStdString(ORVANE_DEFAULT_MAP), &error, false), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"map"}));
  events.clear();
  window.show();
  // Showing the window and redrawing it must together give exactly one frame event.
  window.redrawOpenGL(true);
  EXPECT_EQ(events, (std::vector<std::string>{"frame"}));
}

TEST_F(HostSignalsTest, TheCloudToggleFollowsTheMapsOfTheScene)
{
  kelMainWindow window(nullptr, console);
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  // Counts the signals and ignores the state they carry, since the point is whether the toggle
  // reaches the clouds at all.
  int told = 0;
  QObject::connect(window.cloudStateManager(), &Orvane::Extensions::CloudStateManager::drawClouds,
    [&told](bool) { ++told; });
  QAction* toggle = window.actionRegistry()->findAction("Cloud Texture")->action();
  toggle->trigger();
  EXPECT_EQ(told, 1) << "over the map loaded at the start";
  // Loading "0" leaves the scene without a map, so the next trigger must send nothing and the
  // count stays at 1.
  ASSERT_EQ(window.loadTerrainConfigFile("0", &error, false), 0);
  toggle->trigger();
  EXPECT_EQ(told, 1) << "no map now";
  ASSERT_EQ(window.loadTerrainConfigFile(QString::fromStdString(ORVANE_DEFAULT_MAP), &error, false), 0);
  // The same action is used throughout, so it has to pick up the new map without being looked up
  // again.
  toggle->trigger();
  EXPECT_EQ(told, 2) << "the new map reached the toggle";
}
