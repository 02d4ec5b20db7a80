/*
 * Checks the calls that create, remove, list and describe plot pairs. Columns are passed as
 * pointers to the caller's own PlotDataColumn_t, which the host reads on a create and fills on a
 * query; pairs are opaque handles compared by address. After the table, separate tests cover the
 * defaults of a new column, the host's reading of the caller's columns, and a list call that gets
 * no answer. Rows share the file-level columns and list, so a row that shows one of them sets it
 * first.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraPlotPairs.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t PAIRS = PI_SERVERFUNC_LINTRA_PLOTPAIR;

char g_otherPairTag;
const PIPlotPair_t OTHER_PAIR = reinterpret_cast<PIPlotPair_t>(&g_otherPairTag);

// The create rows expect exactly these addresses in the record, so passing pointers to copies
// would fail them.
PlotDataColumn_t g_xColumn{};
PlotDataColumn_t g_yColumn{};
std::vector<PIPlotPair_t> g_pairs;

/// Fills the caller's column record in pointers[1] as a range column.
void answersRangeColumn(PI_DATA_CATCHALL& record)
{
  // The client sends 1 in this slot and returns it when nothing answers, so the answer has to
  // write 0 for the row to see success.
  record.ints[1] = 0;
  auto* column = static_cast<PlotDataColumn_t*>(record.pointers[1]);
  column->columnType = PI_PLOTCOL_RANGE;
  // This id and the range destination both need more than 32 bits and show as 4294967298 and
  // 12884901889, so a narrowed field would be noticed.
  column->id = 0x100000002ull;
  column->rangeDestination = 0x300000001ull;
  column->calcType = ZADezuri::PI_RANGECALC_RFPROP_CNR;
  column->displayText = "range";
}

/// Reads the column record the caller passed.
std::string columnOf(const PlotDataColumn_t& column)
{
  // Leaves out columnNum and arrayColumn, which TheHostReadsTheCallersColumnsInPlace checks
  // instead. With an empty displayText the text ends in a space, as in "1 0 0 0 0 ".
  return shown(column.columnType) + " " + shown(column.id) + " " + shown(column.rangeDestination) + " " +
         shown(column.calcType) + " " + column.displayText;
}

/// Queries a column into a fresh record and shows the status and the record.
template <typename Query>
std::function<std::string()> columnQuery(Query query)
{
  return [query] {
    // The X and Y rows both use g_xColumn. Without this reset, an unanswered query could show what
    // an earlier answer left there.
    g_xColumn = PlotDataColumn_t{};
    const int status = query(&g_xColumn);
    return shown(status) + " " + columnOf(g_xColumn);
  };
}

/// Appends three handles to the caller's list in pointers[0].
void appendsThreePairs(PI_DATA_CATCHALL& record)
{
  auto* pairs = static_cast<std::vector<PIPlotPair_t>*>(record.pointers[0]);
  // Inserting at the end keeps the two handles that the row put in, so the count goes from 2 to 5.
  pairs->insert(pairs->end(), 3, OTHER_PAIR);
}

// The two forms of createPlotPair differ in operation and in result slot. By column, operation 0
// sends the columns in pointers[0] and [1] and takes the handle from pointers[2]; by name,
// operation 5 sends four strings and takes it from pointers[0]. An omitted Y column goes out as
// null and omitted Y names as empty strings, so the record keeps its shape.
const CatchAllCase PAIR_CALLS[] = {
  {"createPlotPairFromColumns",
   resultOf([] { return static_cast<void*>(createPlotPair(PLOT, &g_xColumn, &g_yColumn)); }), PAIRS, {0, PLOT}, {}, {}, {&g_xColumn, &g_yColumn, nullptr}, writesPointer(2, PAIR), shown<void*>(nullptr),
   shown(PAIR)},
  {"createPlotPairFromAnXColumnOnly", resultOf([] { return static_cast<void*>(createPlotPair(PLOT, &g_xColumn)); }),
   PAIRS, {0, PLOT}, {}, {}, {&g_xColumn, nullptr, nullptr}, writesPointer(2, PAIR), shown<void*>(nullptr),
   shown(PAIR)},
  {"removePlotPair", resultOf([] { return removePlotPair(PLOT, PAIR); }), PAIRS, {1, PLOT, 1}, {}, {}, {PAIR},
   writesInt(2, 0), "1", "0"},
  {"retrievePlotPairListCountsTheListAfterTheCall", resultOf([] {
     g_pairs = {PAIR, PAIR};
     return retrievePlotPairList(PLOT, &g_pairs);
   }),
   PAIRS, {2, PLOT}, {}, {}, {&g_pairs}, appendsThreePairs, "2", "5"},
  {"getPlotColumnX", columnQuery([](PlotDataColumn_t* column) { return getPlotColumnX(PAIR, column); }), PAIRS,
   {3, 1}, {}, {}, {PAIR, &g_xColumn}, answersRangeColumn, "1 0 0 0 0 ",
   "0 2 4294967298 12884901889 4294967296 range"},
  {"getPlotColumnY", columnQuery([](PlotDataColumn_t* column) { return getPlotColumnY(PAIR, column); }), PAIRS,
   {4, 1}, {}, {}, {PAIR, &g_xColumn}, answersRangeColumn, "1 0 0 0 0 ",
   "0 2 4294967298 12884901889 4294967296 range"},
  {"createPlotPairFromNames", resultOf([] {
     return static_cast<void*>(createPlotPair(PLOT, "radar", "time", "radar", "range"));
   }),
   PAIRS, {5, PLOT}, {}, {"radar", "time", "radar", "range"}, {nullptr}, writesPointer(0, PAIR),
   shown<void*>(nullptr), shown(PAIR)},
  {"createPlotPairFromXNamesOnlySendsFourStrings", resultOf([] {
     return static_cast<void*>(createPlotPair(PLOT, "radar", "time"));
   }),
   PAIRS, {5, PLOT}, {}, {"radar", "time", "", ""}, {nullptr}, writesPointer(0, PAIR), shown<void*>(nullptr),
   shown(PAIR)},
};

INSTANTIATE_TEST_SUITE_P(PILintraPlotPairs, CatchAllCall, testing::ValuesIn(PAIR_CALLS), rowName<CatchAllCase>);

TEST(PILintraPlotPairsTest, ANewColumnDescribesTime)
{
  const PlotDataColumn_t column{};
  EXPECT_EQ(PI_PLOTCOL_TIME, column.columnType);
  // Pins the number as well as the name, because the query rows expect an untouched column type to
  // show as 0.
  EXPECT_EQ(0, column.columnType);
  EXPECT_EQ(0u, column.id);
  EXPECT_EQ(0, column.columnNum);
  EXPECT_EQ(0, column.arrayColumn);
  EXPECT_EQ(0u, column.rangeDestination);
  EXPECT_EQ(0u, column.calcType);
  EXPECT_EQ("", column.displayText);
}

// The answer reads both columns during the call, through the pointers the caller gave. Only x has
// a text and only y has numbers, 3 and 2, so exchanged columns or fields would change "time 3 2".
TEST(PILintraPlotPairsTest, TheHostReadsTheCallersColumnsInPlace)
{
  RecordingHost host;
  std::string seen;
  host.answer(PAIRS, 0, [&seen](PI_DATA_CATCHALL& record) -> void* {
    const auto* x = static_cast<const PlotDataColumn_t*>(record.pointers[0]);
    const auto* y = static_cast<const PlotDataColumn_t*>(record.pointers[1]);
    seen = x->displayText + " " + shown(y->columnNum) + " " + shown(y->arrayColumn);
    record.pointers[2] = PAIR;
    return nullptr;
  });
  PlotDataColumn_t x{};
  x.displayText = "time";
  PlotDataColumn_t y{};
  y.columnType = PI_PLOTCOL_ARRAYDATA;
  y.columnNum = 3;
  y.arrayColumn = 2;
  EXPECT_EQ(PAIR, createPlotPair(PLOT, &x, &y));
  EXPECT_EQ("time 3 2", seen);
}

// The result is the size of the caller's list even when nothing answers, here 1, so the count
// alone does not tell whether the host replied.
TEST(PILintraPlotPairsTest, AnUnansweredPairListKeepsItsSize)
{
  RecordingHost host;
  std::vector<PIPlotPair_t> pairs{PAIR};
  EXPECT_EQ(1, retrievePlotPairList(PLOT, &pairs));
}

}
