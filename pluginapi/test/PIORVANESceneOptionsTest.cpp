/*
 * Checks the calls that set overlays, simulation options and settings: which selector, value and
 * text each one sends, and how a reply becomes the returned number or bool. The table covers one
 * reply per row, including fractions and NaN. A separate test feeds the int getter doubles that an
 * int cannot hold.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr PIServerFunctions_t OVERLAYS = PI_SERVERFUNC_ORVANE_OVERLAYS;
constexpr PIServerFunctions_t SIM_OPTION = PI_SERVERFUNC_ORVANE_SIMOPTION;

const CatchAllCase SCENE_OPTION_CALLS[] = {
  {"setSimOverlayFormat", effectOf([] { PIORVANE::setSimOverlayFormat(PIORVANE::PI_OVERLAY_TIMELLA); }), OVERLAYS,
   {0, 4}, {}, {}, {}, writesNothing(), "", ""},
  {"setSimOverlayTimeFormat", effectOf([] { PIORVANE::setSimOverlayTimeFormat(PIORVANE::PI_TIMEOVERLAY_DTG); }),
   OVERLAYS, {1, 6}, {}, {}, {}, writesNothing(), "", ""},
  {"showHeadingCompassDefault", effectOf([] { PIORVANE::showHeadingCompass(); }), OVERLAYS, {2, 1}, {}, {}, {},
   writesNothing(), "", ""},
  {"showHeadingCompassOff", effectOf([] { PIORVANE::showHeadingCompass(false); }), OVERLAYS, {2, 0}, {}, {}, {},
   writesNothing(), "", ""},
  {"showWindCompassDefault", effectOf([] { PIORVANE::showWindCompass(); }), OVERLAYS, {3, 1}, {}, {}, {},
   writesNothing(), "", ""},
  {"getSimOverlayFormat", resultOf([] { return int(PIORVANE::getSimOverlayFormat()); }), OVERLAYS, {4}, {}, {},
   {stubAddress()}, writesThrough<int32_t>(0, 3), "0", "3"},
  {"getSimOverlayTimeFormat", resultOf([] { return int(PIORVANE::getSimOverlayTimeFormat()); }), OVERLAYS, {5}, {},
   {}, {stubAddress()}, writesThrough<int32_t>(0, 5), "0", "5"},
  {"getSimOption", resultOf([] { return PIORVANE::getSimOption(PIORVANE::SIMOPT_GAMMA); }), SIM_OPTION, {0, 23},
   {0.0}, {}, {}, writesDouble(0, 1.75), "0", "1.75"},
  {"getSimOptionIntTruncates", resultOf([] { return PIORVANE::getSimOptionInt(PIORVANE::SIMOPT_DATAPORT); }),
   SIM_OPTION, {0, 13}, {0.0}, {}, {}, writesDouble(0, -2.9), "0", "-2"},
  {"getSimOptionIntOfAHalf", resultOf([] { return PIORVANE::getSimOptionInt(PIORVANE::SIMOPT_DATAPORT); }),
   SIM_OPTION, {0, 13}, {0.0}, {}, {}, writesDouble(0, 0.5), "0", "0"},
  {"getSimOptionBoolOfAHalf", resultOf([] { return PIORVANE::getSimOptionBool(PIORVANE::SIMOPT_TIMELOOP); }),
   SIM_OPTION, {0, 5}, {0.0}, {}, {}, writesDouble(0, 0.5), "false", "true"},
  {"getSimOptionBoolOfNaN", resultOf([] { return PIORVANE::getSimOptionBool(PIORVANE::SIMOPT_TIMELOOP); }),
   SIM_OPTION, {0, 5}, {0.0}, {}, {}, writesDouble(0, std::nan("")), "false", "true"},
  {"setSimOption", effectOf([] { PIORVANE::setSimOption(PIORVANE::SIMOPT_GAMMA, 1.25); }), SIM_OPTION, {1, 23},
   {1.25}, {}, {}, writesNothing(), "", ""},
  {"setSimOptionInt", effectOf([] { PIORVANE::setSimOptionInt(PIORVANE::SIMOPT_DATAPORT, 5000); }), SIM_OPTION,
   {1, 13}, {5000.0}, {}, {}, writesNothing(), "", ""},
  {"setSimOptionBoolTrue", effectOf([] { PIORVANE::setSimOptionBool(PIORVANE::SIMOPT_QUICKQUIT, true); }),
   SIM_OPTION, {1, 0}, {1.0}, {}, {}, writesNothing(), "", ""},
  {"setSimOptionBoolFalse", effectOf([] { PIORVANE::setSimOptionBool(PIORVANE::SIMOPT_FILE_PATH_TYPE, false); }),
   SIM_OPTION, {1, 25}, {0.0}, {}, {}, writesNothing(), "", ""},
  {"doesSettingExistForwards", resultOf([] { return PIORVANE::doesSettingExist("a/b"); }), SIM_OPTION, {12, 0}, {},
   {"a/b"}, {}, writesInt(1, 1), "false", "true"},
  {"getSettingsValueIntForwards", resultOf([] { return PIORVANE::getSettingsValueInt("a/b", 4); }), SIM_OPTION,
   {8, 4}, {}, {"a/b"}, {}, writesInt(1, 9), "4", "9"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANESceneOptions, CatchAllCall, testing::ValuesIn(SCENE_OPTION_CALLS),
                         rowName<CatchAllCase>);

// Converting a double outside the int range is undefined behaviour in C++, so the getter has to
// handle such values before it casts.
TEST(PIORVANESceneOptionsTest, IntOptionSaturatesValuesOutsideTheIntRange)
{
  struct Row
  {
    double value;
    int expected;
  };
  // 1e20 and -1e20 stop at the nearest limit, and NaN, which has no nearest limit, gives 0.
  // 2147483647.5 lies just above the largest int but cuts to exactly that value. 2.9 is the
  // ordinary case.
  const Row rows[] = {{1e20, std::numeric_limits<int>::max()},
                      {-1e20, std::numeric_limits<int>::min()},
                      {std::nan(""), 0},
                      {2147483647.5, std::numeric_limits<int>::max()},
                      {2.9, 2}};
  for (const Row& row : rows)
  {
    // Each row gets a new host, so no handler from the row before remains.
    RecordingHost host;
    // Selector 0 is the option getter; its result is read from doubles[0].
    host.answer(SIM_OPTION, 0, [&row](PI_DATA_CATCHALL& record) -> void* {
      record.doubles[0] = row.value;
      return nullptr;
    });
    EXPECT_EQ(row.expected, PIORVANE::getSimOptionInt(PIORVANE::SIMOPT_DATALIMITVALUE)) << row.value;
  }
}

}
