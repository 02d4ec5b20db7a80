/*
 * Checks the view and camera client functions: the record each row's call sends, the defaults
 * filled in for omitted arguments, and the result with and without a host answer. Functions that
 * return nothing are wrapped so that only their record counts, while camera queries go through a
 * wrapper that turns status and three outputs into one text. A last test makes sure an entity id
 * wider than 32 bits reaches the host whole.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr PIServerFunctions_t VIEWS = PI_SERVERFUNC_ORVANE_SCRIPTVIEWS;

// Shared by the camera query rows, which need fixed addresses to list as expected pointers. The
// wrapper presets them on each run, so no value carries over from one row to the next.
double g_viewFirst = 0.0;
double g_viewSecond = 0.0;
double g_viewThird = 0.0;
std::vector<DOVeri::UniqueID_t> g_viewIds;

/// Writes status 0 and the outputs 1.5, 2.5, 3.5.
void answersThreeOutputs(PI_DATA_CATCHALL& record)
{
  // Writes through all three pointers without a null check, so the row that passes null outputs
  // uses a plain status answer instead.
  record.ints[1] = 0;
  for (size_t i = 0; i < 3; ++i)
    *static_cast<double*>(record.pointers[i]) = 1.5 + double(i);
}

/// Runs a camera query on the three globals, preset to 7, and shows its status and outputs.
template <typename Query>
std::function<std::string()> cameraQuery(Query query)
{
  // Holds the query by value, since the returned function is stored in the table and outlives this
  // call.
  return [query] {
    // The preset makes untouched outputs visible: an unanswered query shows "2 7 7 7", an answered
    // one "0 1.5 2.5 3.5".
    g_viewFirst = g_viewSecond = g_viewThird = 7.0;
    const int status = query(&g_viewFirst, &g_viewSecond, &g_viewThird);
    return shown(status) + " " + shown(g_viewFirst) + " " + shown(g_viewSecond) + " " + shown(g_viewThird);
  };
}

// Rows built with effectOf have no status slot and show empty text. Where a status exists, its
// initial value varies: 1 for tethering, 2 for camera queries, -1 for saveViewFile and
// setViewportFov. Omitted arguments show up as their defaults, such as 20 and "MainView" for
// motionFrame, or UNSET for the missing angles of setCameraRAE. String getters use one slot for
// question and answer, so an unanswered getViewString("inset") returns "inset". The tether id
// 0x123456789 must print as 4886718345; cut to 32 bits it would be 591751049.
const CatchAllCase VIEW_CALLS[] = {
  {"cycleEyeViewForward", effectOf([] { PIORVANE::cycleEyeView(); }), VIEWS, {0, 1}, {}, {}, {}, writesNothing(),
   "", ""},
  {"cycleEyeViewBackward", effectOf([] { PIORVANE::cycleEyeView(false); }), VIEWS, {0, 0}, {}, {}, {},
   writesNothing(), "", ""},
  {"createView", effectOf([] { PIORVANE::createView("eye 1 2 3"); }), VIEWS, {1}, {}, {"eye 1 2 3"}, {},
   writesNothing(), "", ""},
  {"changeView", effectOf([] { PIORVANE::changeView("north", "inset"); }), VIEWS, {2}, {}, {"north", "inset"}, {},
   writesNothing(), "", ""},
  {"deleteView", effectOf([] { PIORVANE::deleteView("north"); }), VIEWS, {3}, {}, {"north"}, {}, writesNothing(),
   "", ""},
  {"changeFrustum", effectOf([] { PIORVANE::changeFrustum(1.0, 2.0, 3.0, 4.0, "inset", true); }), VIEWS, {4, 1},
   {1.0, 2.0, 3.0, 4.0}, {"inset"}, {}, writesNothing(), "", ""},
  {"motionFrameDefaults", effectOf([] { PIORVANE::motionFrame("north"); }), VIEWS, {5, 20}, {}, {"north", "MainView"},
   {}, writesNothing(), "", ""},
  {"motionFrame", effectOf([] { PIORVANE::motionFrame("north", 45, "inset"); }), VIEWS, {5, 45}, {},
   {"north", "inset"}, {}, writesNothing(), "", ""},
  {"motionTimeDefaults", effectOf([] { PIORVANE::motionTime("north"); }), VIEWS, {6}, {5.0}, {"north", "MainView"},
   {}, writesNothing(), "", ""},
  {"motionStop", effectOf([] { PIORVANE::motionStop("inset"); }), VIEWS, {7}, {}, {"inset"}, {}, writesNothing(), "",
   ""},
  {"getCurrentViewport", resultOf([] { return PIORVANE::getCurrentViewport(); }), VIEWS, {8}, {}, {"MainView"}, {},
   writesString(0, "inset"), "MainView", "inset"},
  {"getCurrentViewPort", resultOf([] { return PIORVANE::getCurrentViewPort(); }), VIEWS, {8}, {}, {"MainView"}, {},
   writesString(0, "inset"), "MainView", "inset"},
  {"getViewStringDefault", resultOf([] { return PIORVANE::getViewString(); }), VIEWS, {9}, {}, {""}, {},
   writesString(0, "eye 1 2 3"), "", "eye 1 2 3"},
  {"getViewString", resultOf([] { return PIORVANE::getViewString("inset"); }), VIEWS, {9}, {}, {"inset"}, {},
   writesString(0, "eye 1 2 3"), "inset", "eye 1 2 3"},
  {"tetherCamera", resultOf([] { return PIORVANE::tetherCamera("inset", 12); }), VIEWS, {10, 1}, {}, {"inset"},
   {stubAddress()}, writesInt(1, 0), "1", "0"},
  {"loadViewFile", effectOf([] { PIORVANE::loadViewFile("a.view"); }), VIEWS, {11}, {}, {"a.view"}, {},
   writesNothing(), "", ""},
  {"setCameraCenterPos", effectOf([] { PIORVANE::setCameraCenterPos(0.5, -1.25, 300.0); }), VIEWS, {12},
   {0.5, -1.25, 300.0}, {}, {}, writesNothing(), "", ""},
  {"setCameraRAERangeOnly", effectOf([] { PIORVANE::setCameraRAE(1000.0); }), VIEWS, {13}, {1000.0, UNSET, UNSET},
   {}, {}, writesNothing(), "", ""},
  {"setCameraRAE", effectOf([] { PIORVANE::setCameraRAE(1000.0, 0.25, 0.5); }), VIEWS, {13}, {1000.0, 0.25, 0.5},
   {}, {}, writesNothing(), "", ""},
  {"getCameraCenterPos", cameraQuery(PIORVANE::getCameraCenterPos), VIEWS, {14, 2}, {}, {},
   {&g_viewFirst, &g_viewSecond, &g_viewThird}, answersThreeOutputs, "2 7 7 7", "0 1.5 2.5 3.5"},
  {"getCameraRAE", cameraQuery(PIORVANE::getCameraRAE), VIEWS, {15, 2}, {}, {}, {&g_viewFirst, &g_viewSecond, &g_viewThird},
   answersThreeOutputs, "2 7 7 7", "0 1.5 2.5 3.5"},
  {"getEyePosition", cameraQuery(PIORVANE::getEyePosition), VIEWS, {16, 2}, {}, {}, {&g_viewFirst, &g_viewSecond, &g_viewThird},
   answersThreeOutputs, "2 7 7 7", "0 1.5 2.5 3.5"},
  {"getCameraCenterPosWithoutOutputs", resultOf([] { return PIORVANE::getCameraCenterPos(nullptr, nullptr, nullptr); }),
   VIEWS, {14, 2}, {}, {}, {nullptr, nullptr, nullptr}, writesInt(1, 0), "2", "0"},
  {"saveViewFile", resultOf([] { return PIORVANE::saveViewFile("a.view"); }), VIEWS, {17, -1}, {}, {"a.view"}, {},
   writesInt(1, 0), "-1", "0"},
  {"getCameraTetherIdDefault", resultOf([] { return PIORVANE::getCameraTetherId(); }), VIEWS, {18}, {},
   {"MainView"}, {stubAddress()}, writesThrough<DOVeri::UniqueID_t>(0, 0x123456789ull), "0", "4886718345"},
  {"setViewportFovDefaults", resultOf([] { return PIORVANE::setViewportFov("inset", 45.0); }), VIEWS, {19, -1, 0},
   {45.0, 60.0}, {"inset"}, {}, writesInt(1, 0), "-1", "0"},
  {"setViewportFov", resultOf([] { return PIORVANE::setViewportFov("inset", 45.0, true, 70.0); }), VIEWS,
   {19, -1, 1}, {45.0, 70.0}, {"inset"}, {}, writesInt(1, 0), "-1", "0"},
  {"tetherCameraToList", resultOf([] { return PIORVANE::tetherCamera("inset", g_viewIds); }), VIEWS, {20, 1}, {},
   {"inset"}, {&g_viewIds}, writesInt(1, 0), "1", "0"},
  {"getCameraTetherIds", resultOf([] { return PIORVANE::getCameraTetherIds(g_viewIds); }), VIEWS, {21, 1}, {},
   {"MainView"}, {&g_viewIds}, writesInt(1, 0), "1", "0"},
};

// Supplies the rows to the shared test, each one becoming a test of its own under this prefix.
INSTANTIATE_TEST_SUITE_P(PIORVANEView, CatchAllCall, testing::ValuesIn(VIEW_CALLS), rowName<CatchAllCase>);

// The row for tetherCamera can only say that some stub address was sent, so the value behind it is
// checked here.
TEST(PIORVANEViewTest, TetherSendsAWideEntityIdentifierWhole)
{
  RecordingHost host;
  DOVeri::UniqueID_t seen = 0;
  // Copies the id while the call is still running, because the address is the stub's own.
  host.answer(VIEWS, 10, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<DOVeri::UniqueID_t*>(record.pointers[0]);
    return nullptr;
  });
  PIORVANE::tetherCamera("MainView", 0x100000002ull);
  // A stub that narrowed the id to 32 bits would deliver 2.
  EXPECT_EQ(0x100000002ull, seen);
}

}
