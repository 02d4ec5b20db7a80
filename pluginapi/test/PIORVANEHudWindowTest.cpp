/*
 * Checks the calls that register, remove, place and size HUD windows, using rows that differ in
 * selector, numbers, strings and output pointers but share one status layout.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEHudWindow.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

// Must stay above the table: the rows copy this string while the table is built, and objects of
// one source file are initialised in the order of their definition.
const std::string WINDOW = "Compass";
std::vector<std::string> names;
// Output targets for the getters; the rows compare their addresses, not their values.
double x = 0.0;
double y = 0.0;
double left = 0.0;
double bottom = 0.0;
double right = 0.0;
double top = 0.0;

/// A HUD call: unanswered 1, answered 0.
CatchAllCase hud(const char* name, std::function<int()> call, int32_t selector, std::vector<double> doubles,
  std::vector<std::string> strings, std::vector<void*> pointers = {})
{
  // Each request is just the selector and the preset status 1, because window names and
  // coordinates travel as strings and doubles.
  return {name, resultOf(call), PI_SERVERFUNC_ORVANE_HUDWINDOW, {selector, 1}, std::move(doubles), std::move(strings),
    std::move(pointers), writesInt(1, 0), "1", "0"};
}

// The size rows use different values for each edge, so that swapped edges would fail: 1.0, 2.0,
// 3.0 and 4.0 are left, bottom, right and top.
const CatchAllCase HUD_CALLS[] = {
  hud("registerHudWindow", [] { return registerHudWindow(WINDOW, 10.0, 90.0); }, 0, {10.0, 90.0}, {WINDOW}),
  hud("removeHudWindow", [] { return removeHudWindow(WINDOW); }, 1, {}, {WINDOW}),
  hud("getAllHudWindows", [] { return getAllHudWindows(&names); }, 2, {}, {}, {&names}),
  hud("getHudWindowPosition", [] { return getHudWindowPosition(WINDOW, &x, &y); }, 3, {}, {WINDOW}, {&x, &y}),
  hud("setHudWindowPosition", [] { return setHudWindowPosition(WINDOW, 25.0, 75.0); }, 4, {25.0, 75.0}, {WINDOW}),
  hud("resetHudWindowPosition", [] { return resetHudWindowPosition(WINDOW); }, 5, {}, {WINDOW}),
  hud("resetAllHudWindowPositions", [] { return resetAllHudWindowPositions(); }, 6, {}, {}),
  hud("getHudWindowSizeInEdgeOrder", [] { return getHudWindowSize(WINDOW, &left, &bottom, &right, &top); }, 7, {},
    {WINDOW}, {&left, &bottom, &right, &top}),
  hud("setHudWindowSizeInEdgeOrder", [] { return setHudWindowSize(WINDOW, 1.0, 2.0, 3.0, 4.0); }, 8,
    {1.0, 2.0, 3.0, 4.0}, {WINDOW}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANEHudWindow, CatchAllCall, testing::ValuesIn(HUD_CALLS), rowName<CatchAllCase>);

}
