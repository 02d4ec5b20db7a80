/*
 * Checks the plot data object calls of PILintra against a table. A row holds a client call, the
 * request record it is expected to send, an answer that fills in the record, and the text of the
 * result without and with that answer. The first int of a record selects the operation under its
 * function code. Object, column and table ids travel by address, so forObject and forColumn look
 * at the values behind the pointers before they answer, and a wrong id shows up as the unanswered
 * result. Rows that show a file-level variable preset it inside the call.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t PLOT_DATA = PI_SERVERFUNC_LINTRA_PLOTDATA;
// Colours travel under this code as signed ints: 0xFFFFFFFF is sent as -1, and an answer of -1
// must read back as 4294967295.
constexpr PIServerFunctions_t PROPERTY = PI_SERVERFUNC_LINTRA_DATAOBJECTPROPERTY;

const PIPlotColumn_t COLUMN = 3;
// Wider than 32 bits, so a table id cut to an int on its way to the host would not match in
// getColumnForDataTableCell.
const DataTableId_t SOURCE_TABLE = 0x200000005ll;
const DataColumnId_t TABLE_COLUMN = 4;

// The output variables live at file scope because the table lists their addresses as expected
// pointers while the captureless calls write to them.
double g_value = 0.0;
UTILS::UnitType_t g_unit = UTILS::CU_UNKNOWN;
std::vector<DOVeri::UniqueID_t> g_objects;
// Only its address matters: the row expects it in pointers[2] and shows the status alone.
std::vector<std::pair<double, double>> g_range;

/// Applies the answer only when the object id and the column number arrived through pointers[0] and [1].
std::function<void(PI_DATA_CATCHALL&)> forColumn(std::function<void(PI_DATA_CATCHALL&)> answer)
{
  // Both checks must pass before the answer runs. If object and column were exchanged, the record
  // would stay as sent and the row would see its unanswered text.
  return whenThrough(0, OBJECT, whenThrough(1, COLUMN, std::move(answer)));
}

/// Applies the answer only when the object id arrived through pointers[0].
std::function<void(PI_DATA_CATCHALL&)> forObject(std::function<void(PI_DATA_CATCHALL&)> answer)
{
  return whenThrough(0, OBJECT, std::move(answer));
}

// A row lists its name, call, function code, expected ints, doubles, strings and pointers, then
// the answer and the two result texts. In createColumn, {1, 40} is operation 1 and the unit,
// pointers[0] leads to the object id and pointers[1] to the slot where the answer puts 3;
// unanswered, the result is -1. stubAddress() fills the places where the row has no address of its
// own to name.
const CatchAllCase DATA_OBJECT_CALLS[] = {
  {"createDataObject", resultOf([] { return createDataObject("speeds"); }), PLOT_DATA, {0}, {}, {"speeds"},
   {stubAddress()}, writesThrough<DOVeri::UniqueID_t>(0, OBJECT), "0", "4294967298"},
  {"createColumn", resultOf([] { return createColumn(OBJECT, "speed", UTILS::CU_METERS_PER_SECOND); }), PLOT_DATA,
   {1, 40}, {}, {"speed"}, {stubAddress(), stubAddress()}, forObject(writesThrough<PIPlotColumn_t>(1, COLUMN)), "-1",
   "3"},
  {"getColumnName", resultOf([] { return getColumnName(OBJECT, COLUMN); }), PLOT_DATA, {2}, {}, {""},
   {stubAddress(), stubAddress()}, forColumn(writesString(0, "speed")), "", "speed"},
  {"addDataToColumnOfUnknownUnit", effectOf([] { addDataToColumn(OBJECT, COLUMN, 10.5, 7.25); }), PLOT_DATA, {3, 0},
   {10.5, 7.25}, {}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"addDataToColumn", effectOf([] { addDataToColumn(OBJECT, COLUMN, 10.5, 7.25, UTILS::CU_KNOTS); }), PLOT_DATA,
   {3, 42}, {10.5, 7.25}, {}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"getDataFromColumn", resultOf([] {
     // The preset tells an untouched output from a written one. Unanswered, the text is
     // "-999999999 7": the value sent in doubles[1] and the caller's own 7. Answered, it is "12.5
     // 1.5".
     g_value = 7.0;
     const double value =
       getDataFromColumn(OBJECT, COLUMN, 10.5, DOVeri::PI_RETRIEVE_PREVIOUS, UTILS::CU_KNOTS, &g_value);
     return shown(value) + " " + shown(g_value);
   }),
   PLOT_DATA, {4, 2, 42}, {10.5, -999999999.0}, {}, {stubAddress(), stubAddress(), &g_value},
   forColumn(both(writesDouble(1, 12.5), writesThrough<double>(2, 1.5))), "-999999999 7", "12.5 1.5"},
  {"setDataObjectName", effectOf([] { setDataObjectName(OBJECT, "radar"); }), PLOT_DATA, {5}, {}, {"radar"},
   {stubAddress()}, writesNothing(), "", ""},
  {"getDataObjectName", resultOf([] { return getDataObjectName(OBJECT); }), PLOT_DATA, {6}, {}, {""},
   {stubAddress()}, forObject(writesString(0, "radar")), "", "radar"},
  {"getDataObjectListKeepsWhatTheListHeld", resultOf([] {
     // Two ids go in and the answer appends a third, so the size becomes 3. The status comes from
     // ints[1] and not from the list, as the unanswered text "0 2" shows.
     g_objects = {11, 12};
     const int answer = getDataObjectList(&g_objects);
     return shown(answer) + " " + shown(g_objects.size());
   }),
   PLOT_DATA, {7, 0}, {}, {}, {&g_objects},
   both(writesInt(1, 3), [](PI_DATA_CATCHALL& r) { static_cast<decltype(g_objects)*>(r.pointers[0])->push_back(13); }),
   "0 2", "3 3"},
  {"forceDataCollection", resultOf([] { return forceDataCollection(OBJECT, COLUMN); }), PLOT_DATA, {8, 1}, {}, {},
   {stubAddress(), stubAddress()}, forColumn(writesInt(1, 0)), "1", "0"},
  {"getColumnForDataTableCell", resultOf([] { return getColumnForDataTableCell(SOURCE_TABLE, TABLE_COLUMN); }), PLOT_DATA,
   {9}, {}, {}, {stubAddress(), stubAddress(), stubAddress()},
   whenThrough(1, SOURCE_TABLE, whenThrough(2, TABLE_COLUMN, writesThrough<PIPlotColumn_t>(0, 6))), "-1", "6"},
  {"getDataRangeFromColumn", resultOf([] { return getDataRangeFromColumn(OBJECT, COLUMN, 1.0, 2.0, &g_range); }),
   PLOT_DATA, {10, 1}, {1.0, 2.0}, {}, {stubAddress(), stubAddress(), &g_range}, forColumn(writesInt(1, 0)), "1",
   "0"},
  {"getNumColumns", resultOf([] { return getNumColumns(OBJECT); }), PLOT_DATA, {11, 0}, {}, {}, {stubAddress()},
   forObject(writesInt(1, 4)), "0", "4"},
  {"getNumArrays", resultOf([] { return getNumArrays(OBJECT); }), PLOT_DATA, {12, 0}, {}, {}, {stubAddress()},
   forObject(writesInt(1, 2)), "0", "2"},
  {"getColumnUnitType", resultOf([] {
     // Degrees show as 11, so "1 11" means status 1 with the unit left alone, and "0 42" means
     // status 0 with the unit changed to knots.
     g_unit = UTILS::CU_DEGREES;
     const int answer = getColumnUnitType(OBJECT, COLUMN, &g_unit);
     return shown(answer) + " " + shown(g_unit);
   }),
   PLOT_DATA, {13, 1}, {}, {}, {stubAddress(), stubAddress(), &g_unit},
   forColumn(both(writesInt(1, 0), writesThrough(2, UTILS::CU_KNOTS))), "1 11", "0 42"},

  {"setDataObjectColorSendsAllBitsSetAsMinusOne", resultOf([] { return setDataObjectColor(OBJECT, 0xFFFFFFFFu); }),
   PROPERTY, {0, -1, 1}, {}, {}, {stubAddress()}, forObject(writesInt(2, 0)), "1", "0"},
  {"setDataObjectColor", resultOf([] { return setDataObjectColor(OBJECT, 0x00FF10FFu); }), PROPERTY,
   {0, 0x00FF10FF, 1}, {}, {}, {stubAddress()}, forObject(writesInt(2, 0)), "1", "0"},
  {"getDataObjectColorReadsMinusOneAsAllBitsSet", resultOf([] { return getDataObjectColor(OBJECT); }), PROPERTY,
   {1, 0}, {}, {}, {stubAddress()}, forObject(writesInt(1, -1)), "0", "4294967295"},
  {"setDataObjectIcon", resultOf([] { return setDataObjectIcon(OBJECT, "ship.png"); }), PROPERTY, {2, 1}, {},
   {"ship.png"}, {stubAddress()}, forObject(writesInt(1, 0)), "1", "0"},
  {"getDataObjectIcon", resultOf([] { return getDataObjectIcon(OBJECT); }), PROPERTY, {3}, {}, {""},
   {stubAddress()}, forObject(writesString(0, "ship.png")), "", "ship.png"},
};

// Makes each row a test of its own, named through rowName. gtest accepts only unique names of
// letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(PILintraDataObjects, CatchAllCall, testing::ValuesIn(DATA_OBJECT_CALLS),
                         rowName<CatchAllCase>);

}
