/*
 * Checks the calls that find, create, list and delete plots, locate the mouse, and handle scroll
 * pairs and column widths. The table pins the record each call sends and its result without and
 * with an answer. Depending on the operation, a plot id travels as an int or by address; in the
 * second case the answer compares the value behind the pointer before it writes. The tests after
 * the table look at the plot type and the plot list when nothing answers.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t PLOTS = PI_SERVERFUNC_LINTRA_PLOTSPACE;

std::vector<PlotID_t> g_plots;
// The scroll rows pass this list by address and show only the status, so its content does not
// matter.
std::vector<PIPlotPair_t> g_plotPairs;
double g_x = 0.0;
double g_y = 0.0;
UTILS::UnitType_t g_unitsX = UTILS::CU_UNKNOWN;
UTILS::UnitType_t g_unitsY = UTILS::CU_UNKNOWN;

/// Answers with the status 0 and the position 1.5, 2.5 in metres and knots.
void answersPosition(PI_DATA_CATCHALL& record)
{
  // Both mouse queries send -1 in this slot and return it when unanswered. The pointers follow in
  // the order x, y, x unit, y unit.
  record.ints[1] = 0;
  *static_cast<double*>(record.pointers[0]) = 1.5;
  *static_cast<double*>(record.pointers[1]) = 2.5;
  *static_cast<UTILS::UnitType_t*>(record.pointers[2]) = UTILS::CU_METERS;
  *static_cast<UTILS::UnitType_t*>(record.pointers[3]) = UTILS::CU_KNOTS;
}

/// Runs a mouse query on the four outputs, preset to 7 and degrees, and shows its status and outputs.
template <typename Query>
std::function<std::string()> mouseQuery(Query query)
{
  return [query] {
    // The two mouse rows share these variables, so they are preset on each run. Degrees show as
    // 11, and "-1 7 7 11 11" therefore means that an unanswered query left all four outputs alone.
    g_x = g_y = 7.0;
    g_unitsX = g_unitsY = UTILS::CU_DEGREES;
    const int status = query();
    return shown(status) + " " + shown(g_x) + " " + shown(g_y) + " " + shown(g_unitsX) + " " + shown(g_unitsY);
  };
}

/// Appends two plot ids to the caller's list in pointers[0].
void appendsTwoPlots(PI_DATA_CATCHALL& record)
{
  // The ids are added behind those already in the list, as
  // retrievePlotListCountsTheListAfterTheCall needs for its count.
  auto* plots = static_cast<std::vector<PlotID_t>*>(record.pointers[0]);
  plots->push_back(8);
  plots->push_back(9);
}

// The result slot moves with the operation. findPlot sends {0, -1} and reads ints[1], getPlotType
// sends {1, PLOT, 0} and reads ints[2], and getPlotAtXY has its slot ahead of the coordinates, as
// in {6, -1, 120, 340}. The number sent in the slot is the result when nothing answers; for
// getColumnWidth that is 100. setColumnWidth sends its last argument as ints[3], 1 by default and
// 0 for false.
const CatchAllCase PLOT_CALLS[] = {
  {"findPlot", resultOf([] { return findPlot("north"); }), PLOTS, {0, -1}, {}, {"north"}, {}, writesInt(1, PLOT),
   "-1", "4"},
  {"findPlotWithAnEmptyName", resultOf([] { return findPlot(""); }), PLOTS, {0, -1}, {}, {""}, {},
   writesInt(1, PLOT), "-1", "4"},
  {"getPlotType", resultOf([] { return getPlotType(PLOT); }), PLOTS, {1, PLOT, 0}, {}, {}, {},
   writesInt(2, PI_PLOTTYPE_POLAR), "0", "10"},
  {"createPlotOfButtons", resultOf([] { return createPlot("north", PI_PLOTTYPE_BUTTON); }), PLOTS, {2, 40, -1}, {},
   {"north"}, {}, writesInt(2, PLOT), "-1", "4"},
  {"createScatterPlot", resultOf([] { return createPlot("north", PI_PLOTTYPE_SCATTER); }), PLOTS, {2, 0, -1}, {},
   {"north"}, {}, writesInt(2, PLOT), "-1", "4"},
  {"deletePlot", resultOf([] { return deletePlot(PLOT); }), PLOTS, {3, PLOT, 1}, {}, {}, {}, writesInt(2, 0), "1",
   "0"},
  {"retrievePlotListCountsTheListAfterTheCall", resultOf([] {
     // Three ids go in and the answer appends two. The result 5 shows that the whole list is
     // counted and not just the new entries.
     g_plots = {1, 2, 3};
     return retrievePlotList(&g_plots);
   }),
   PLOTS, {4}, {}, {}, {&g_plots}, appendsTwoPlots, "3", "5"},
  {"getPlotUnderCursor", resultOf([] { return getPlotUnderCursor(); }), PLOTS, {5, -1}, {}, {}, {},
   writesInt(1, PLOT), "-1", "4"},
  {"getPlotAtXY", resultOf([] { return getPlotAtXY(120, 340); }), PLOTS, {6, -1, 120, 340}, {}, {}, {},
   writesInt(1, PLOT), "-1", "4"},
  {"translateMouseXYToLintra", mouseQuery([] {
     // The two coordinates differ, so exchanging them would change the record, which is {7, -1,
     // PLOT, 120, 340} with the status slot ahead of the plot.
     return translateMouseXYToLintra(PLOT, 120, 340, &g_x, &g_y, &g_unitsX, &g_unitsY);
   }),
   PLOTS, {7, -1, PLOT, 120, 340}, {}, {}, {&g_x, &g_y, &g_unitsX, &g_unitsY}, answersPosition, "-1 7 7 11 11",
   "0 1.5 2.5 20 42"},
  {"getMouseCursorXY", mouseQuery([] { return getMouseCursorXY(PLOT, &g_x, &g_y, &g_unitsX, &g_unitsY); }), PLOTS,
   {8, -1, PLOT}, {}, {}, {&g_x, &g_y, &g_unitsX, &g_unitsY}, answersPosition, "-1 7 7 11 11", "0 1.5 2.5 20 42"},
  {"getPairUnderCursor", resultOf([] { return static_cast<void*>(getPairUnderCursor(PLOT)); }), PLOTS, {9}, {}, {},
   {nullptr, stubAddress()}, whenThrough(1, PLOT, writesPointer(0, PAIR)), shown<void*>(nullptr), shown(PAIR)},
  {"retrieveScrollXPlotPairs", resultOf([] { return retrieveScrollXPlotPairs(PLOT, &g_plotPairs); }), PLOTS, {10, 1},
   {}, {}, {stubAddress(), &g_plotPairs}, whenThrough(0, PLOT, writesInt(1, 0)), "1", "0"},
  {"retrieveScrollYPlotPairs", resultOf([] { return retrieveScrollYPlotPairs(PLOT, &g_plotPairs); }), PLOTS, {11, 1},
   {}, {}, {stubAddress(), &g_plotPairs}, whenThrough(0, PLOT, writesInt(1, 0)), "1", "0"},
  {"setScrollXPlotPairs", resultOf([] { return setScrollXPlotPairs(PLOT, &g_plotPairs); }), PLOTS, {12, 1}, {}, {},
   {stubAddress(), &g_plotPairs}, whenThrough(0, PLOT, writesInt(1, 0)), "1", "0"},
  {"setScrollYPlotPairs", resultOf([] { return setScrollYPlotPairs(PLOT, &g_plotPairs); }), PLOTS, {13, 1}, {}, {},
   {stubAddress(), &g_plotPairs}, whenThrough(0, PLOT, writesInt(1, 0)), "1", "0"},
  {"setColumnWidthInPercentByDefault", effectOf([] { setColumnWidth(PLOT, 2, 25.0); }), PLOTS, {14, PLOT, 2, 1},
   {25.0}, {}, {}, writesNothing(), "", ""},
  {"setColumnWidthNotInPercent", effectOf([] { setColumnWidth(PLOT, 2, 80.0, false); }), PLOTS, {14, PLOT, 2, 0},
   {80.0}, {}, {}, writesNothing(), "", ""},
  {"getColumnWidth", resultOf([] { return getColumnWidth(PLOT, 2); }), PLOTS, {15, PLOT, 2}, {100.0}, {}, {},
   writesDouble(0, 25.0), "100", "25"},
};

INSTANTIATE_TEST_SUITE_P(PILintraPlots, CatchAllCall, testing::ValuesIn(PLOT_CALLS), rowName<CatchAllCase>);

// Scatter has the value 0, which is also what getPlotType sends in its result slot. An unanswered
// query thus looks the same as a real scatter plot.
TEST(PILintraPlotsTest, AnUnansweredPlotTypeReadsAsScatter)
{
  RecordingHost host;
  EXPECT_EQ(PI_PLOTTYPE_SCATTER, getPlotType(PLOT));
}

// The count follows the caller's list with no help from the host: 0 for an empty list, then 3 once
// it holds three ids.
TEST(PILintraPlotsTest, AnUnansweredPlotListKeepsItsSize)
{
  RecordingHost host;
  std::vector<PlotID_t> plots;
  EXPECT_EQ(0, retrievePlotList(&plots));
  plots = {1, 2, 3};
  EXPECT_EQ(3, retrievePlotList(&plots));
  // The size alone would not reveal entries that had been replaced, so the contents are compared
  // too.
  EXPECT_EQ((std::vector<PlotID_t>{1, 2, 3}), plots);
}

}
