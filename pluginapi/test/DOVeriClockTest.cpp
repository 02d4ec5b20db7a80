/*
 * Pins the requests that the clock calls send and the way their answers come back. Setters are run
 * for their effect alone, while getters reserve a result slot in the record that the host
 * overwrites. One table drives the shared CatchAllCall tests, and a separate test covers the
 * results when no host is installed.
 */
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

const PIServerFunctions_t CLOCK = PI_SERVERFUNC_DATA_CLOCK;

// Integer 0 is the selector, so integer results sit at index 1, while results among the doubles
// sit at index 0. Some rows pin default arguments: clockSetMode without a time sends -1.0,
// clockSetTime without a second argument sends 0.0, and clockDisableUserControls() sends 1 where
// passing false sends 0. In convertTime the result slot precedes the time passed in; its answer,
// 31622400, is 366 days of 86400 seconds, the length of 2020, and the answer of
// convertToScenarioTime is 60 seconds more.
const CatchAllCase CLOCK_CALLS[] = {
  {"clockSetMode", effectOf([] { clockSetMode(PI_CLOCKMODE_FREEWHEEL, 12.0); }), CLOCK, {1, 2}, {12.0}, {}, {},
   writesNothing(), "", ""},
  {"clockSetModeKeepsTheTime", effectOf([] { clockSetMode(PI_CLOCKMODE_STEP); }), CLOCK, {1, 0}, {-1.0}, {}, {},
   writesNothing(), "", ""},
  {"clockGetMode", resultOf([] { return int(clockGetMode()); }), CLOCK, {2, 0}, {}, {}, {}, writesInt(1, 3), "0",
   "3"},
  {"clockGetTime", resultOf([] { return clockGetTime(); }), CLOCK, {3}, {0.0}, {}, {}, writesDouble(0, 42.5), "0",
   "42.5"},
  {"clockSetTime", effectOf([] { clockSetTime(100.0, 1.0); }), CLOCK, {4}, {100.0, 1.0}, {}, {}, writesNothing(), "",
   ""},
  {"clockSetTimeRefreshes", effectOf([] { clockSetTime(-1); }), CLOCK, {4}, {-1.0, 0.0}, {}, {}, writesNothing(), "",
   ""},
  {"clockGetTALO", resultOf([] { return clockGetTALO(); }), CLOCK, {5}, {0.0}, {}, {}, writesDouble(0, 7.0), "0", "7"},
  {"clockSetTALO", effectOf([] { clockSetTALO(8.0); }), CLOCK, {6}, {8.0}, {}, {}, writesNothing(), "", ""},
  {"clockIsPlaying", resultOf([] { return clockIsPlaying(); }), CLOCK, {7, 0}, {}, {}, {}, writesInt(1, 1), "false",
   "true"},
  {"clockStop", effectOf([] { clockStop(); }), CLOCK, {8}, {}, {}, {}, writesNothing(), "", ""},
  {"clockPlay", effectOf([] { clockPlay(); }), CLOCK, {9}, {}, {}, {}, writesNothing(), "", ""},
  {"clockAutoConfigureBeginEnd", effectOf([] { clockAutoConfigureBeginEnd(); }), CLOCK, {10}, {}, {}, {},
   writesNothing(), "", ""},
  {"clockSetBegin", effectOf([] { clockSetBegin(5.0); }), CLOCK, {11}, {5.0}, {}, {}, writesNothing(), "", ""},
  {"clockGetBegin", resultOf([] { return clockGetBegin(); }), CLOCK, {12}, {0.0}, {}, {}, writesDouble(0, 5.0), "0",
   "5"},
  {"clockSetEnd", effectOf([] { clockSetEnd(50.0); }), CLOCK, {13}, {50.0}, {}, {}, writesNothing(), "", ""},
  {"clockGetEnd", resultOf([] { return clockGetEnd(); }), CLOCK, {14}, {0.0}, {}, {}, writesDouble(0, 50.0), "0",
   "50"},
  {"clockSetStep", effectOf([] { clockSetStep(-2.0); }), CLOCK, {15}, {-2.0}, {}, {}, writesNothing(), "", ""},
  {"clockGetStep", resultOf([] { return clockGetStep(); }), CLOCK, {16}, {0.0}, {}, {}, writesDouble(0, -2.0), "0",
   "-2"},
  {"clockDisableUserControls", effectOf([] { clockDisableUserControls(); }), CLOCK, {17, 1}, {}, {}, {},
   writesNothing(), "", ""},
  {"clockEnableUserControls", effectOf([] { clockDisableUserControls(false); }), CLOCK, {17, 0}, {}, {}, {},
   writesNothing(), "", ""},
  {"clockGetUserControlsDisabled", resultOf([] { return clockGetUserControlsDisabled(); }), CLOCK, {18, 0}, {}, {},
   {}, writesInt(1, 1), "false", "true"},
  {"clockSetTimeFormat", effectOf([] { clockSetTimeFormat(PI_TIMEFORMAT_DTG); }), CLOCK, {19, 6}, {}, {}, {},
   writesNothing(), "", ""},
  {"clockGetTimeFormat", resultOf([] { return int(clockGetTimeFormat()); }), CLOCK, {20, 0}, {}, {}, {},
   writesInt(1, 4), "0", "4"},
  {"convertTime", resultOf([] { return convertTime(2021, 0.0, 2020); }), CLOCK, {21, 2021, 2020},
   {-999999999.0, 0.0}, {}, {}, writesDouble(0, 31622400.0), "-999999999", "31622400"},
  {"convertToScenarioTime", resultOf([] { return convertToScenarioTime(2020, 60.0); }), CLOCK, {22, 2020},
   {-999999999.0, 60.0}, {}, {}, writesDouble(0, 31622460.0), "-999999999", "31622460"},
  {"clockGetVisualTime", resultOf([] { return clockGetVisualTime(); }), CLOCK, {23}, {0.0}, {}, {},
   writesDouble(0, 9.5), "0", "9.5"},
  {"clockSetVisualTime", effectOf([] { clockSetVisualTime(9.5); }), CLOCK, {24}, {9.5}, {}, {}, writesNothing(), "",
   ""},
  {"clockIsVisualTimeActive", resultOf([] { return clockIsVisualTimeActive(); }), CLOCK, {25, 0}, {}, {}, {},
   writesInt(1, 1), "false", "true"},
};

// The prefix keeps these instances of CatchAllCall apart from those of the other tables in the
// program, and gtest requires the generated row names to be unique within it.
INSTANTIATE_TEST_SUITE_P(DOVeriClock, CatchAllCall, testing::ValuesIn(CLOCK_CALLS), rowName<CatchAllCase>);

TEST(DOVeriClock, CallsWithoutAHostAnswerTheirPresets)
{
  // A host left over from another test would answer instead of the presets, so the test stops if
  // there is one.
  ASSERT_EQ(nullptr, g_FunctionMap);
  testing::internal::CaptureStderr();
  // No year arithmetic happens without a host: the call hands back the preset of its result slot,
  // the same -999999999 as in the table.
  EXPECT_EQ(-999999999.0, convertTime(2020, 0.0, 2021));
  EXPECT_EQ(0.0, clockGetStep());
  EXPECT_EQ(0, int(clockGetTimeFormat()));
  testing::internal::GetCapturedStderr();
}

}
