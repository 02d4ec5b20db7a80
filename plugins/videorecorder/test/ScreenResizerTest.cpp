// The screen resizer away from its dialog: the presets, its two settings, and how the redraws that
// follow an accepted size bring the view to it through the host. The host's calls go to a recording host.

#include "plugins/videorecorder/ScreenResizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/RecordingHost.h"

namespace {

using kelVideoPlugin::ScreenResizer;

constexpr int RESIZER_HOTKEY_EXECUTE_ACTION = 3;
constexpr int RESIZER_HOTKEY_DOES_ACTION_EXIST = 4;

/// Makes the host the given kind of program; a Qt main program has the named view-size actions.
void answerAsResizerHost(PITest::RecordingHost& host, ZADezuri::PIApplicationHost_t kind,
  std::vector<std::string> actions = {})
{
  host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [kind](void* record) -> void* {
    *static_cast<int32_t*>(record) = kind;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, RESIZER_HOTKEY_DOES_ACTION_EXIST,
    [actions](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = std::find(actions.begin(), actions.end(), record.strings[0]) != actions.end();
      return nullptr;
    });
}

std::vector<std::string> resizerActions(const PITest::RecordingHost& host)
{
  std::vector<std::string> names;
  for (const auto& call : host.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, RESIZER_HOTKEY_EXECUTE_ACTION))
    names.push_back(call.strings.at(0));
  return names;
}

using RegistryWrites = std::vector<std::pair<std::string, std::string>>;

RegistryWrites resizerRegistryWrites(const PITest::RecordingHost& host)
{
  RegistryWrites writes;
  for (const auto& call : host.callsOf(PI_SERVERFUNC_GUI_SETREGISTRYVALUE))
    writes.emplace_back(call.text, call.text2);
  return writes;
}

long choosePreset(ScreenResizer& resizer, FX::FXival index)
{
  return resizer.onCmdScreenSizeList(nullptr, FXSEL(FX::SEL_COMMAND, ScreenResizer::ID_PRESET_LIST),
    reinterpret_cast<void*>(index));
}

TEST(ScreenResizerTest, EachPresetSetsItsSizeAndOtherItemsChangeNothing)
{
  const struct
  {
    FX::FXival index;
    int width;
    int height;
  } cases[] = {
    {0, 333, 222}, {1, 1920, 1200}, {2, 1440, 1080}, {3, 1366, 768}, {4, 1280, 1024}, {5, 1280, 720},
    {6, 1024, 768}, {7, 800, 600}, {8, 720, 480}, {9, 640, 480}, {10, 660, 440}, {11, 320, 240},
    {12, 333, 222}, {-1, 333, 222},
  };
  for (const auto& row : cases)
  {
    ScreenResizer resizer;
    resizer.setRequestedSize(333, 222);
    EXPECT_EQ(1, choosePreset(resizer, row.index)) << row.index;
    EXPECT_EQ(row.width, resizer.requestedWidth()) << row.index;
    EXPECT_EQ(row.height, resizer.requestedHeight()) << row.index;
  }
}

TEST(ScreenResizerTest, TheSettingsHoldTheRequestedSizeAndMissingOnesKeepIt)
{
  ScreenResizer resizer;
  EXPECT_EQ(660, resizer.requestedWidth());
  EXPECT_EQ(420, resizer.requestedHeight());
  FX::FXSettings settings;
  resizer.readRegistry(settings);
  EXPECT_EQ(660, resizer.requestedWidth());
  EXPECT_EQ(420, resizer.requestedHeight());

  settings.writeIntEntry("kelVideoPlugin", "ResizeWidth", 1111);
  settings.writeIntEntry("kelVideoPlugin", "ResizeHeight", 777);
  resizer.readRegistry(settings);
  EXPECT_EQ(1111, resizer.requestedWidth());
  EXPECT_EQ(777, resizer.requestedHeight());

  resizer.setRequestedSize(1234, 567);
  resizer.writeRegistry(settings);
  EXPECT_EQ(1234, settings.readIntEntry("kelVideoPlugin", "ResizeWidth", 0));
  EXPECT_EQ(567, settings.readIntEntry("kelVideoPlugin", "ResizeHeight", 0));
}

// The Qt main program is asked once, through the action of the size, else the custom resolution
// with the size in the registry, else not at all; the later redraws leave it alone.
TEST(ScreenResizerTest, TheQtHostIsAskedOnceThroughItsResolutionActions)
{
  const struct
  {
    const char* what;
    std::vector<std::string> actions;
    std::vector<std::string> executed;
    RegistryWrites registry;
  } cases[] = {
    {"the size's own action", {"Resolution 1366x768", "Resolution Custom"}, {"Resolution 1366x768"}, {}},
    {"the custom resolution", {"Resolution 768x1366", "Resolution Custom"}, {"Resolution Custom"},
      {{"/View/Custom Width", "1366"}, {"/View/Custom Height", "768"}}},
    {"neither", {"Resolution 1280x720"}, {}, {}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    PITest::RecordingHost host;
    answerAsResizerHost(host, ZADezuri::PI_APPLICATIONHOST_ORVANE10, row.actions);
    ScreenResizer resizer;
    choosePreset(resizer, 3);
    resizer.accept();
    EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_COMMON_FORCEREDRAW).size()) << "the next redraw starts the resize";
    resizer.updateDimensions(1024, 600, true);
    resizer.updateDimensions(1024, 600, true);
    resizer.updateDimensions(1024, 600, true);
    EXPECT_EQ(row.executed, resizerActions(host));
    EXPECT_EQ(row.registry, resizerRegistryWrites(host));
  }
}

// An older host's main window is resized on each redraw until the view has the size, three tries at most.
TEST(ScreenResizerTest, AnOlderHostIsAskedOnEachRedrawThreeTimesAtMost)
{
  const struct
  {
    const char* what;
    std::vector<std::pair<int, int>> redraws;
    size_t tries;
  } cases[] = {
    {"never granted", {{700, 500}, {700, 500}, {700, 500}, {700, 500}, {700, 500}}, 3},
    {"granted at the second", {{700, 500}, {1280, 720}, {700, 500}, {700, 500}}, 1},
    {"already at the size", {{1280, 720}, {700, 500}}, 0},
    {"width right, height not", {{1280, 500}, {720, 1280}, {1280, 720}, {700, 500}}, 2},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    PITest::RecordingHost host;
    answerAsResizerHost(host, ZADezuri::PI_APPLICATIONHOST_ORVANE);
    ScreenResizer resizer;
    choosePreset(resizer, 5);
    resizer.accept();
    for (const auto& [width, height] : row.redraws)
      resizer.updateDimensions(width, height, true);
    EXPECT_EQ(row.tries, host.callsOf(PI_SERVERFUNC_ENGINE_GETMAINWINDOW).size());
    EXPECT_TRUE(resizerActions(host).empty());
  }
}

// While a recording runs the accepted size waits; the first redraw after it ends starts the resize.
TEST(ScreenResizerTest, AnAcceptedSizeWaitsForTheRecordingToEnd)
{
  PITest::RecordingHost host;
  answerAsResizerHost(host, ZADezuri::PI_APPLICATIONHOST_ORVANE10, {"Resolution 660x440"});
  ScreenResizer resizer;
  choosePreset(resizer, 10);
  resizer.accept();
  for (int redraw = 0; redraw < 4; ++redraw)
    resizer.updateDimensions(800, 600, false);
  EXPECT_TRUE(resizerActions(host).empty());
  resizer.updateDimensions(800, 600, true);
  EXPECT_EQ(std::vector<std::string>{"Resolution 660x440"}, resizerActions(host));
}

// Nothing is asked before a size is accepted, nor when the view already has it.
TEST(ScreenResizerTest, NoResizeWithoutAnAcceptedSizeTheViewLacks)
{
  PITest::RecordingHost host;
  answerAsResizerHost(host, ZADezuri::PI_APPLICATIONHOST_ORVANE10, {"Resolution 660x440", "Resolution Custom"});
  ScreenResizer resizer;
  choosePreset(resizer, 10);
  resizer.updateDimensions(800, 600, true);
  resizer.updateDimensions(660, 440, true);
  resizer.accept();
  resizer.updateDimensions(660, 440, true);
  resizer.updateDimensions(800, 600, true);
  EXPECT_TRUE(resizerActions(host).empty());
  EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, RESIZER_HOTKEY_DOES_ACTION_EXIST).empty());
}

}
