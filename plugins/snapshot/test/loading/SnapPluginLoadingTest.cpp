// The snapshot plug-in opened as the plug-in server opens plug-ins and driven through its entry
// points over a recording host: what it declares and answers about itself, its "out" option, and
// the tool bar button, action and hot key its start makes in the Qt main program.

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// The host's selectors of the action and hot-key requests.
enum HotKeySelector
{
  PARSE_ACCELERATOR = 0,
  CREATE_ACTION = 2,
  DOES_ACTION_EXIST = 4,
  SET_HOTKEY = 6
};

constexpr int32_t CTRL_SHIFT_S = 0x06000053;

/// A command line without options, as the host hands it to StartUp.
class NoArguments : public PIApp::CommandLineArguments
{
public:
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

/// Keeps what the plug-in registers.
class Registration : public PIApp::CommandLineRegistration
{
public:
  int registerFlag(const std::string& name, const std::string&) override { return add(name, ""); }
  int registerParameter(const std::string& name, const std::string& help) override { return add(name, help); }
  int registerVector(const std::string& name, const std::string&) override { return add(name, ""); }
  std::map<std::string, std::string> options;

private:
  int add(const std::string& name, const std::string& help)
  {
    options[name] = help;
    return 0;
  }
};

class SnapPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  SnapPluginLoadingTest() : LoadedPluginTest(SNAP_PLUGIN_PATH) {}

  void closeAndCleanUp()
  {
    EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_QUIT));
    entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
  }
};

TEST_F(SnapPluginLoadingTest, DeclaresItselfAndItsOutputOption)
{
  EXPECT_NEAR(1.902, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  const std::vector<std::pair<int, int>> parts{{0, 1}, {1, 20}, {2, 0}, {7, 1}};
  for (const auto& [part, answer] : parts)
    EXPECT_EQ(answer, versionInfoEx(part)) << part;
  EXPECT_EQ(12000, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  initialize();
  expectIdentity(
    {{PI_CLIENTFUNC_NAME, "Snapshot_Tool"},
     {PI_CLIENTFUNC_DESCRIPTION,
       "Take pictures of the application window.  In Lintra-2D, will also capture all currently open tabs."},
     {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
     {PI_CLIENTFUNC_URL, "https://orvane.example"},
     {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
    {{PI_CLIENTFUNC_LOADINORVANE, 0}, {PI_CLIENTFUNC_LOADINLINTRA, 1}, {PI_CLIENTFUNC_LOADINKESTRO, 0},
     {PI_CLIENTFUNC_LOADINPELLAM, 0}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 1}});
  Registration registration;
  PIFunctionParams_t params;
  params.ptrMap[PI_PARAMNAME_ARGSREGISTER] = &registration;
  dispatch(PI_CLIENTFUNC_REGISTERCMDLINE, params);
  EXPECT_EQ((std::map<std::string, std::string>{{"out",
              "Set output path for saved images, e.g. \"./images-%COMP%.jpg\". Must end in png or jpg."}}),
    registration.options);
  entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
}

// In the Qt main program the start makes the menu item and the action that show the window and
// the tool bar button; it makes "Take Snapshot" with Ctl+Shift+S only when no action of that name
// exists.
TEST_F(SnapPluginLoadingTest, StartMakesTakeSnapshotUnlessItExists)
{
  for (const bool exists : {false, true})
  {
    SCOPED_TRACE(exists);
    initialize();
    host_.clearRequests();
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID,
      PITest::writesPlain<int32_t>(ZADezuri::PI_APPLICATIONHOST_ORVANE10));
    host_.answer(PI_SERVERFUNC_ENGINE_REGISTERVERSION, 0, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[3] = 0;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, PARSE_ACCELERATOR, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = record.strings[0] == "Ctl+Shift+S" ? CTRL_SHIFT_S : 0;
      return nullptr;
    });
    bool created = false;
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, DOES_ACTION_EXIST, [&](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = exists || created ? 1 : 0;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, CREATE_ACTION, [&](PI_DATA_CATCHALL& record) -> void* {
      created = created || record.strings[1] == "Take Snapshot";
      record.ints[1] = 0;
      return nullptr;
    });
    NoArguments arguments;
    PIFunctionParams_t params;
    params.ptrMap[PI_PARAMNAME_ARGSQUERY] = &arguments;
    dispatch(PI_CLIENTFUNC_INITIALIZE, params);
    EXPECT_EQ(0u, params.intMap[PI_PARAMNAME_RETURNVALUE]);

    const auto buttons = host_.callsOf(PI_SERVERFUNC_MENU_ADDTOOLBUTTON);
    ASSERT_EQ(1u, buttons.size());
    const auto items = host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ("Snapshot Tool...", items[0].text);
    std::vector<std::vector<std::string>> actions;
    for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, CREATE_ACTION))
      actions.push_back(call.strings);
    std::vector<std::vector<std::string>> expected{{"SnapShotPlugin", "Show Snapshot Tool"}};
    if (!exists)
      expected.push_back({"SnapShotPlugin", "Take Snapshot"});
    EXPECT_EQ(expected, actions);
    const auto keys = host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, SET_HOTKEY);
    ASSERT_EQ(exists ? 0u : 1u, keys.size());
    if (!exists)
    {
      EXPECT_EQ("Take Snapshot", keys[0].strings.at(0));
      EXPECT_EQ(CTRL_SHIFT_S, keys[0].ints.at(2));
    }
    closeAndCleanUp();
    host_.clearAnswers();
  }
}

// In the FOX plotting program the start makes the menu item and the action that show the FOX
// window; the tool bar button and "Take Snapshot" are the Qt hosts' (the FOX window has its own).
TEST_F(SnapPluginLoadingTest, TheFoxHostGetsTheMenuItemAndShowAction)
{
  initialize();
  host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(ZADezuri::PI_APPLICATIONHOST_LINTRA));
  host_.answer(PI_SERVERFUNC_ENGINE_REGISTERVERSION, 0, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[3] = 0;
    return nullptr;
  });
  NoArguments arguments;
  PIFunctionParams_t params;
  params.ptrMap[PI_PARAMNAME_ARGSQUERY] = &arguments;
  dispatch(PI_CLIENTFUNC_INITIALIZE, params);
  EXPECT_EQ(0u, params.intMap[PI_PARAMNAME_RETURNVALUE]);

  const auto items = host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM);
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ("Snapshot Tool...", items[0].text);
  std::vector<std::vector<std::string>> actions;
  for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, CREATE_ACTION))
    actions.push_back(call.strings);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"SnapShotPlugin", "Show Snapshot Tool"}}), actions);
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_MENU_ADDTOOLBUTTON).empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, SET_HOTKEY).empty());
  closeAndCleanUp();
}

}
