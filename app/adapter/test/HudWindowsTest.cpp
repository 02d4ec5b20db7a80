// The client library's HUD window calls through the dispatcher into the adapter over a HUD position
// editor: ownership by plug-in, positions and sizes, and the clean-up when a plug-in stops.

#include <functional>
#include "app/adapter/test/AdapterTestSupport.h"
#include "kelUtil/HudPositionEditor.h"
#include "pluginapi/PIORVANEHudWindow.h"

using AdapterTest::error;

namespace {

// Gives the adapter a real HUD position editor. Calls through PIORVANE:: are made for the
// fixture's own plug-in, and calls on adapter-> with the other plug-in's data stand for a rival,
// which is how the tests tell an owner from a stranger.
class HudWindowsTest : public AdapterTest::AdapterFixture
{
protected:
  HudWindowsTest() { adapter->setHudPositionEditor(&editor); }

  // Lists the window names. The entry put in first must disappear, so each use also checks that
  // the call replaces the list.
  std::vector<std::string> windows()
  {
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(PIORVANE::getAllHudWindows(&names), 0);
    return names;
  }

  kelUtil::HudPositionEditor editor;
  PluginClientData other{"other.so"};
};

}

TEST_F(HudWindowsTest, WindowsBelongToThePluginThatRegisteredThem)
{
  EXPECT_EQ(PIORVANE::registerHudWindow("Gauges", 0.25, 0.75), 0);
  EXPECT_EQ(PIORVANE::registerHudWindow("Gauges", 0.5, 0.5), 0) << "the owner may register again";
  EXPECT_EQ(adapter->registerHudWindow(&other, "Gauges", 0.1, 0.1), 1);
  EXPECT_EQ(takeConsole(), error("registerHudWindow(): Name is already registered to another plug-in: Gauges\n"));
  // The position given here is also the one a reset returns to, as the end of this test shows.
  EXPECT_EQ(adapter->registerHudWindow(&other, "Radar", 0.1, 0.2), 0);
  EXPECT_EQ(windows(), (std::vector<std::string>{"Gauges", "Radar"}));

  // Removing and resizing ask for the owner; moving a window, further down, does not.
  EXPECT_EQ(PIORVANE::removeHudWindow("Radar"), 1);
  EXPECT_EQ(takeConsole(), error("removeHudWindow(): Unable to remove HUD windows that are not owned by the plug-in.\n"));
  EXPECT_EQ(PIORVANE::setHudWindowSize("Radar", 0, 0, 10, 10), 1);
  EXPECT_EQ(takeConsole(),
    error("setHudWindowSize(): Unable to set size of HUD windows that are not owned by the plug-in.\n"));

  EXPECT_EQ(PIORVANE::setHudWindowSize("Gauges", 1, 2, 30, 40), 0);
  double left = 0, bottom = 0, right = 0, top = 0;
  EXPECT_EQ(PIORVANE::getHudWindowSize("Gauges", &left, &bottom, &right, &top), 0);
  // The four values come back in the order they were given: left, bottom, right, top.
  EXPECT_EQ((std::vector<double>{left, bottom, right, top}), (std::vector<double>{1, 2, 30, 40}));

  EXPECT_EQ(PIORVANE::setHudWindowPosition("Radar", 0.6, 0.4), 0) << "any window may be moved";
  double x = 0, y = 0;
  EXPECT_EQ(PIORVANE::getHudWindowPosition("Radar", &x, &y), 0);
  EXPECT_EQ(x, 0.6);
  EXPECT_EQ(y, 0.4);
  EXPECT_EQ(PIORVANE::resetHudWindowPosition("Radar"), 0);
  EXPECT_EQ(PIORVANE::getHudWindowPosition("Radar", &x, &y), 0);
  // Registered at (0.1, 0.2), moved to (0.6, 0.4), and back at (0.1, 0.2) after the reset.
  EXPECT_EQ(x, 0.1);
  EXPECT_EQ(y, 0.2);
  EXPECT_EQ(PIORVANE::getHudWindowPosition("Nowhere", &x, &y), 1);
  // x held 0.1 before the call, so the zero was written although the call answers 1.
  EXPECT_EQ(x, 0.0) << "an unknown window reads as (0, 0)";

  EXPECT_EQ(PIORVANE::removeHudWindow("Gauges"), 0);
  EXPECT_EQ(windows(), std::vector<std::string>{"Radar"});
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(HudWindowsTest, AStoppedPluginLosesItsWindows)
{
  PIORVANE::registerHudWindow("Gauges", 0.25, 0.75);
  PIORVANE::registerHudWindow("Clock", 0.9, 0.9);
  adapter->registerHudWindow(&other, "Radar", 0.1, 0.2);
  // Takes away both windows of the stopped plug-in in one go, with no call to remove them.
  context.notifyPluginStop(&plugin);
  EXPECT_EQ(windows(), std::vector<std::string>{"Radar"}) << "other plug-ins keep theirs";
  EXPECT_EQ(adapter->registerHudWindow(&other, "Gauges", 0.1, 0.1), 0) << "the name is free again";
}

TEST_F(HudWindowsTest, WithoutAnEditorHudManagementIsNotConfigured)
{
  adapter->setHudPositionEditor(nullptr);
  std::vector<std::string> names;
  double value = 0;
  // Pairs a call with the name its message begins with, so that one loop can check them all alike.
  struct Case
  {
    std::function<int()> call;
    const char* operation;
  };
  // No window "a" is registered either. The message is about the missing editor, so that is
  // checked before the name is looked up. The calls with outputs capture the variables above by
  // reference.
  for (const Case& c : std::vector<Case>{{[] { return PIORVANE::registerHudWindow("a", 0, 0); }, "registerHudWindow"},
         {[] { return PIORVANE::removeHudWindow("a"); }, "removeHudWindow"},
         {[&] { return PIORVANE::getAllHudWindows(&names); }, "getAllHudWindows"},
         {[&] { return PIORVANE::getHudWindowPosition("a", &value, &value); }, "getHudWindowPosition"},
         {[] { return PIORVANE::setHudWindowPosition("a", 0, 0); }, "setHudWindowPosition"},
         {[] { return PIORVANE::resetHudWindowPosition("a"); }, "resetHudWindowPosition"},
         {[] { return PIORVANE::resetAllHudWindowPositions(); }, "resetAllHudWindowPositions"},
         {[&] { return PIORVANE::getHudWindowSize("a", &value, &value, &value, &value); }, "getHudWindowSize"},
         {[] { return PIORVANE::setHudWindowSize("a", 0, 0, 1, 1); }, "setHudWindowSize"}})
  {
    EXPECT_EQ(c.call(), 1) << c.operation;
    EXPECT_EQ(takeConsole(), error(std::string(c.operation) + "(): HUD Management is not configured.\n"));
  }
  // With the editor back, the null list is what remains to be refused. The call goes straight to
  // the adapter so that the null arrives there.
  adapter->setHudPositionEditor(&editor);
  EXPECT_EQ(adapter->getAllHudWindows(nullptr), 1);
  EXPECT_EQ(takeConsole(), error("getAllHudWindows(): NULL parameter encountered.\n"));
}
