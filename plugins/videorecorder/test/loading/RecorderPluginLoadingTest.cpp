// The video recorder plug-in opened as the plug-in server opens plug-ins and driven through its
// entry points over a recording host: what it declares, what it answers about itself, and the
// menu item, actions and hot key its start makes.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/version.h>
#include <libavutil/macros.h>
}

#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// The host's selectors of the action and hot-key requests.
enum HotKeySelector
{
  PARSE_ACCELERATOR = 0,
  CREATE_ACTION = 2,
  DOES_ACTION_EXIST = 4,
  GET_HOTKEY = 5,
  SET_HOTKEY = 6,
  GET_ACTION_FOR_HOTKEY = 7
};

/// The video libraries and the codec and network libraries under them (libssh, libgcrypt) keep
/// allocations of their own until the process ends: they stay loaded when the plug-in is closed,
/// so that those are not taken for leaks of code that is gone.
[[maybe_unused]] const void* const keptVideoLibraries = dlopen(
  "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_NODELETE);

/// Ctrl+F8 in the integer form of the host's key sequences.
constexpr int32_t CTRL_F8 = 0x05000037;
/// A key the user gave the action.
constexpr int32_t USER_KEY = 0x04000052;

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

class RecorderPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  RecorderPluginLoadingTest() : LoadedPluginTest(RECORDER_PLUGIN_PATH) {}

  /// Answers the FOX version registration: 0 accepts it.
  void answerFoxRegistration(int32_t answer)
  {
    host_.answer(PI_SERVERFUNC_ENGINE_REGISTERVERSION, 0, [answer](PI_DATA_CATCHALL& record) -> void* {
      record.ints[3] = answer;
      return nullptr;
    });
  }

  /// A host whose "Record Video" holds the two keys (0 for none) and that parses "Ctl-F8".
  void answerHotKeys(int32_t first, int32_t second)
  {
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, PARSE_ACCELERATOR, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = record.strings[0] == "Ctl-F8" ? CTRL_F8 : 0;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, CREATE_ACTION, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = 0;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, DOES_ACTION_EXIST, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = 1;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, GET_HOTKEY, [first, second](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = record.ints[2] == 0 ? first : record.ints[2] == 1 ? second : 0;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, GET_ACTION_FOR_HOTKEY, [](PI_DATA_CATCHALL& record) -> void* {
      record.strings[0].clear();
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_HOTKEYS, SET_HOTKEY, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = 0;
      return nullptr;
    });
  }

  unsigned startUp()
  {
    NoArguments arguments;
    PIFunctionParams_t params;
    params.ptrMap[PI_PARAMNAME_ARGSQUERY] = &arguments;
    dispatch(PI_CLIENTFUNC_INITIALIZE, params);
    return params.intMap[PI_PARAMNAME_RETURNVALUE];
  }

  void closeAndCleanUp()
  {
    EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_QUIT));
    entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
  }
};

TEST_F(RecorderPluginLoadingTest, DeclaresApiVersionOneTwentyAndBuildTwelveThousand)
{
  EXPECT_NEAR(1.902, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  const std::vector<std::pair<int, int>> parts{{0, 1}, {1, 20}, {2, 0}, {3, 1}, {-1, 1}};
  for (const auto& [part, answer] : parts)
    EXPECT_EQ(answer, versionInfoEx(part)) << part;
  EXPECT_EQ(12000, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(RecorderPluginLoadingTest, LoadsInBothMainProgramsAndBothPlottingProgramsOnly)
{
  initialize();
  expectIdentity(
    {{PI_CLIENTFUNC_NAME, "kelVideo_Recorder"},
     {PI_CLIENTFUNC_DESCRIPTION, "Records ORVANE or Lintra-2D displays in common video file formats in realtime."},
     {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
     {PI_CLIENTFUNC_URL, "https://orvane.example"},
     {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
    {{PI_CLIENTFUNC_LOADINORVANE, 1}, {PI_CLIENTFUNC_LOADINLINTRA, 1}, {PI_CLIENTFUNC_LOADINKESTRO, 0},
     {PI_CLIENTFUNC_LOADINPELLAM, 0}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 1}});
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_CALLBACK));
  entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
}

TEST_F(RecorderPluginLoadingTest, StaysInertWhenTheHostRefusesItsToolkitVersion)
{
  initialize();
  answerFoxRegistration(1);
  answerHotKeys(0, 0);
  EXPECT_EQ(1u, startUp());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM).empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS).empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_CONFIG).empty());
  closeAndCleanUp();
}

// The start makes the menu item and the three actions, and gives "Record Video" Ctl-F8 only when
// the user gave it neither a first nor a second key; the recorder draws after nearly all others.
TEST_F(RecorderPluginLoadingTest, StartMakesTheMenuItemAndActionsAndKeepsTheUsersHotKey)
{
  const struct
  {
    int32_t first;
    int32_t second;
    size_t keysSet;
  } cases[] = {{0, 0, 1}, {USER_KEY, 0, 0}, {0, USER_KEY, 0}};
  for (const auto& row : cases)
  {
    SCOPED_TRACE(std::to_string(row.first) + " " + std::to_string(row.second));
    initialize();
    host_.clearRequests();
    answerFoxRegistration(0);
    answerHotKeys(row.first, row.second);
    EXPECT_EQ(0u, startUp());

    const auto items = host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ("kelVideo Recorder...", items[0].text);
    EXPECT_NE(nullptr, items[0].function);
    std::vector<std::vector<std::string>> actions;
    for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, CREATE_ACTION))
    {
      actions.push_back(call.strings);
      EXPECT_NE(nullptr, call.pointers.at(0));
    }
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"kelVideo Recorder", "Record Video"},
                {"kelVideo Recorder", "kelVideo Window"}, {"kelVideo Recorder", "kelVideo ReadRegistry"}}),
      actions);
    const auto keys = host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, SET_HOTKEY);
    ASSERT_EQ(row.keysSet, keys.size());
    if (!keys.empty())
    {
      EXPECT_EQ("Record Video", keys[0].strings.at(0));
      EXPECT_EQ(CTRL_F8, keys[0].ints.at(2));
    }
    const auto priorities = host_.callsOf(PI_SERVERFUNC_COMMON_CONFIG);
    ASSERT_EQ(1u, priorities.size());
    EXPECT_EQ(INT_MAX - 10, priorities[0].ints.at(2));
    closeAndCleanUp();
    host_.clearAnswers();
  }
}

}
