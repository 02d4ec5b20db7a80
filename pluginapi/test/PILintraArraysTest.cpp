/*
 * Checks the requests behind the plot array functions and how their answers reach the caller. Each
 * table row makes one call, compares the recorded ints, doubles, strings and pointers, and then
 * prints the outputs as text, once without and once with an answer from the host. Outputs go to
 * globals that are set to known values first, so a value the host did not write shows up in the
 * text. Two separate tests cover the construction of gate points.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t ARRAYS = PI_SERVERFUNC_LINTRA_PLOTARRAYDATA;

// Calls send it by address, and forArray compares the value found there; the create calls return
// it once the answer has written it.
const PIPlotArrayColumn_t ARRAY = 2;

// Rows store these addresses as expected pointers and their lambdas write to them later, so the
// outputs need static storage. They are shared between rows, and each row must reset whatever it
// prints.
std::vector<double> g_data{1.0, 2.0};
std::vector<PIPlotGatePoint> g_gates;
double g_first = 0.0;
double g_second = 0.0;
double g_third = 0.0;
int g_count = 0;
UTILS::UnitType_t g_xUnit = UTILS::CU_UNKNOWN;
UTILS::UnitType_t g_yUnit = UTILS::CU_UNKNOWN;
UTILS::UnitType_t g_valueUnit = UTILS::CU_UNKNOWN;
std::string g_xText;
std::string g_yText;

/// Applies the answer only when the object id and the array number arrived through pointers[0] and [1].
std::function<void(PI_DATA_CATCHALL&)> forArray(std::function<void(PI_DATA_CATCHALL&)> answer)
{
  // The outer check reads the object id and the inner one the array number. If either is wrong,
  // nothing is written, the outputs keep their preset values and the row fails.
  return whenThrough(0, OBJECT, whenThrough(1, ARRAY, std::move(answer)));
}

/// Sets the three double outputs to 7.
void presetDoubles()
{
  // No answer in the table writes 7 to a double, so a 7 in the printed text means "untouched".
  g_first = g_second = g_third = 7.0;
}

/// The three double outputs.
std::string doubles()
{
  return shown(g_first) + " " + shown(g_second) + " " + shown(g_third);
}

/// Sets the unit outputs to degrees.
void presetUnits()
{
  // Degrees print as 11, while the answers write seconds (1) or metres (20), so an 11 marks a unit
  // that was not written.
  g_xUnit = g_yUnit = g_valueUnit = UTILS::CU_DEGREES;
}

/// The unit outputs.
std::string units()
{
  return shown(g_xUnit) + " " + shown(g_yUnit) + " " + shown(g_valueUnit);
}

// The first int of each row selects the operation, from 0 to 13. Functions that report a status
// send 1 in its slot, so a host that does not answer leaves the call returning 1, and a 0 written
// there means success.
const CatchAllCase ARRAY_CALLS[] = {
  {"createArray", resultOf([] {
     // The units travel as ints, 1 for seconds and 20 for metres. The new array's number comes
     // back through pointers[1]; without an answer it stays -1.
     return createArray(OBJECT, "spectrum", UTILS::CU_SECONDS, UTILS::CU_METERS, "frequency", "power");
   }),
   ARRAYS, {0, 1, 20}, {}, {"spectrum", "frequency", "power"}, {stubAddress(), stubAddress()},
   whenThrough(0, OBJECT, writesThrough<PIPlotArrayColumn_t>(1, ARRAY)), "-1", "2"},
  {"createArraySendsEmptyDescriptions",
   resultOf([] { return createArray(OBJECT, "spectrum", UTILS::CU_SECONDS, UTILS::CU_METERS, "", ""); }), ARRAYS,
   {0, 1, 20}, {}, {"spectrum", "", ""}, {stubAddress(), stubAddress()}, writesThrough<PIPlotArrayColumn_t>(1, ARRAY),
   "-1", "2"},
  {"getArrayName", resultOf([] { return getArrayName(OBJECT, ARRAY); }), ARRAYS, {1}, {}, {""},
   {stubAddress(), stubAddress()}, forArray(writesString(0, "spectrum")), "", "spectrum"},
  {"addArrayData_1_5", effectOf([] { addArrayData_1_5(OBJECT, ARRAY, 10.5, &g_data); }), ARRAYS, {2}, {10.5}, {},
   {stubAddress(), stubAddress(), &g_data}, writesNothing(), "", ""},
  {"addArrayGateSolid", effectOf([] { addArrayGate(OBJECT, ARRAY, 10.5, "gate", 1.0, 2.0, 1.5, 0xFF7300FFu, true); }),
   ARRAYS, {3, ORANGE, 1}, {10.5, 1.0, 2.0, 1.5}, {"gate"}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"addArrayGateHollow",
   effectOf([] { addArrayGate(OBJECT, ARRAY, 10.5, "gate", 1.0, 2.0, 1.5, 0xFF7300FFu, false); }), ARRAYS,
   {3, ORANGE, 0}, {10.5, 1.0, 2.0, 1.5}, {"gate"}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"addArrayData", effectOf([] { addArrayData(OBJECT, ARRAY, 10.5, 0.0, 0.25, &g_data); }), ARRAYS, {4},
   {10.5, 0.0, 0.25}, {}, {stubAddress(), stubAddress(), &g_data}, writesNothing(), "", ""},
  {"addArrayDataSendsANullVectorAsIs", effectOf([] { addArrayData(OBJECT, ARRAY, 10.5, 0.0, 0.25, nullptr); }),
   ARRAYS, {4}, {10.5, 0.0, 0.25}, {}, {stubAddress(), stubAddress(), nullptr}, writesNothing(), "", ""},
  {"getArrayData", resultOf([] {
     // The method is in ints[1] and the status in ints[2], so the answer clears slot 2. Pointer 5
     // is g_third, because the data vector sits between it and the first two outputs: "0 7 7 3.5".
     presetDoubles();
     const int answer =
       getArrayData(OBJECT, ARRAY, 10.5, DOVeri::PI_RETRIEVE_INTERPOLATE, &g_first, &g_second, &g_data, &g_third);
     return shown(answer) + " " + doubles();
   }),
   ARRAYS, {5, 0, 1}, {10.5}, {}, {stubAddress(), stubAddress(), &g_first, &g_second, &g_data, &g_third},
   forArray(both(writesInt(2, 0), writesThrough(5, 3.5))), "1 7 7 7", "0 7 7 3.5"},
  {"getArrayUnitTypes", resultOf([] {
     presetUnits();
     // No y unit is passed here, so pointer 3 is the value unit and the middle number stays 11: "0
     // 1 11 20".
     const int answer = getArrayUnitTypes(OBJECT, ARRAY, &g_xUnit, &g_valueUnit);
     return shown(answer) + " " + units();
   }),
   ARRAYS, {6, 1}, {}, {}, {stubAddress(), stubAddress(), &g_xUnit, &g_valueUnit},
   forArray(both(writesInt(1, 0), both(writesThrough(2, UTILS::CU_SECONDS), writesThrough(3, UTILS::CU_METERS)))),
   "1 11 11 11", "0 1 11 20"},
  {"get3DArrayUnitTypes", resultOf([] {
     presetUnits();
     // With the y unit added, pointer 3 is now g_yUnit and the value unit moves to pointer 4.
     // Writing metres through pointer 3 alone gives "0 11 20 11".
     const int answer = get3DArrayUnitTypes(OBJECT, ARRAY, &g_xUnit, &g_yUnit, &g_valueUnit);
     return shown(answer) + " " + units();
   }),
   ARRAYS, {7, 1}, {}, {}, {stubAddress(), stubAddress(), &g_xUnit, &g_yUnit, &g_valueUnit},
   forArray(both(writesInt(1, 0), writesThrough(3, UTILS::CU_METERS))), "1 11 11 11", "0 11 20 11"},
  {"create3DArray", resultOf([] {
     return create3DArray(OBJECT, "map", UTILS::CU_METERS, UTILS::CU_KNOTS, UTILS::CU_DEGREES, "east", "north");
   }),
   ARRAYS, {8, 20, 42, 11}, {}, {"map", "east", "north"}, {stubAddress(), stubAddress()},
   whenThrough(0, OBJECT, writesThrough<PIPlotArrayColumn_t>(1, ARRAY)), "-1", "2"},
  {"add3DArrayData", effectOf([] { add3DArrayData(OBJECT, ARRAY, 10.5, 0.0, 1.0, 5.0, 2.0, 4, &g_data); }), ARRAYS,
   {9, 4}, {10.5, 0.0, 1.0, 5.0, 2.0}, {}, {stubAddress(), stubAddress(), &g_data}, writesNothing(), "", ""},
  {"add3DArrayGate", effectOf([] {
     // This colour fits a signed int, so the row can state it as a literal. The 0xFF7300FF of the
     // two-dimensional gates is above INT_MAX and is compared with ORANGE instead.
     add3DArrayGate(OBJECT, ARRAY, 10.5, "box", 1.0, 2.0, 1.5, 3.0, 4.0, 3.5, 0x0047FFFFu, true);
   }),
   ARRAYS, {10, 0x0047FFFF, 1}, {10.5, 1.0, 2.0, 1.5, 3.0, 4.0, 3.5}, {"box"}, {stubAddress(), stubAddress()},
   writesNothing(), "", ""},
  {"get3DAdditionalInfo", resultOf([] {
     presetDoubles();
     // This call is checked by its outputs alone, so the count is preset as well. The answer
     // writes 4 through pointer 2 and 0.5 through pointer 4, which is g_second: "4 7 0.5 7", where
     // the last 7 is a double that was never passed.
     g_count = 7;
     get3DAdditionalInfo(OBJECT, ARRAY, 10.5, DOVeri::PI_RETRIEVE_NEXT, &g_count, &g_first, &g_second);
     return shown(g_count) + " " + doubles();
   }),
   ARRAYS, {11, 1}, {10.5}, {}, {stubAddress(), stubAddress(), &g_count, &g_first, &g_second},
   forArray(both(writesThrough(2, 4), writesThrough(4, 0.5))), "7 7 7 7", "4 7 0.5 7"},
  {"get3DArrayUnitDescription", resultOf([] {
     // The old texts must survive a call without an answer. The answers name std::string
     // explicitly, since a bare literal would be taken as a character pointer and not as a string
     // object.
     g_xText = g_yText = "old";
     const int answer = get3DArrayUnitDescription(OBJECT, ARRAY, &g_xText, &g_yText);
     return shown(answer) + " " + g_xText + " " + g_yText;
   }),
   ARRAYS, {12, 1}, {}, {}, {stubAddress(), stubAddress(), &g_xText, &g_yText},
   forArray(both(writesInt(1, 0), both(writesThrough<std::string>(2, "east"), writesThrough<std::string>(3, "north")))),
   "1 old old", "0 east north"},
  {"get3DArrayGatePutsTheMethodAfterTheResultSlot", resultOf([] {
     // The status is in ints[1] and the method (6) in ints[2], the reverse of getArrayData. The
     // vector is reset to one element because the row runs twice; the answer appends a second, so
     // a count of 2 also shows that the call does not clear the caller's vector.
     g_gates.assign(1, PIPlotGatePoint());
     g_first = 7.0;
     const int answer = get3DArrayGate(OBJECT, ARRAY, 10.5, DOVeri::PI_RETRIEVE_LAST, &g_gates, &g_first);
     return shown(answer) + " " + shown(g_gates.size()) + " " + shown(g_first);
   }),
   ARRAYS, {13, 1, 6}, {10.5}, {}, {stubAddress(), stubAddress(), &g_gates, &g_first},
   forArray(both(writesInt(1, 0), [](PI_DATA_CATCHALL& r) {
     // The record carries untyped pointers, so the cast must name exactly the vector type the
     // caller passed.
     static_cast<std::vector<PIPlotGatePoint>*>(r.pointers[2])->push_back(PIPlotGatePoint(1.0, 2.0));
   })),
   "1 1 7", "0 2 7"},
};

INSTANTIATE_TEST_SUITE_P(PILintraArrays, CatchAllCall, testing::ValuesIn(ARRAY_CALLS), rowName<CatchAllCase>);

TEST(PILintraArraysTest, ADefaultGatePointIsUnknownAndUnset)
{
  const PIPlotGatePoint gate;
  EXPECT_EQ("UNKNOWN", gate.description);
  // Six bounds share the unset marker, which keeps them distinct from a real coordinate of 0.
  for (double bound : {gate.startX, gate.endX, gate.centerX, gate.startY, gate.endY, gate.centerY})
    EXPECT_EQ(-999999999.0, bound);
  EXPECT_EQ(0u, gate.color);
  EXPECT_FALSE(gate.drawSolid);
}

TEST(PILintraArraysTest, AGatePointTakesItsValuesWithTheDescriptionLast)
{
  // The three x values come before the three y values, all as doubles, so swapped arguments would
  // still compile; distinct numbers make such a mix-up visible.
  const PIPlotGatePoint gate(1.0, 2.0, 1.5, 3.0, 4.0, 3.5, 0xFF7300FFu, true, "box");
  EXPECT_EQ("box", gate.description);
  EXPECT_EQ(1.0, gate.startX);
  EXPECT_EQ(2.0, gate.endX);
  EXPECT_EQ(1.5, gate.centerX);
  EXPECT_EQ(3.0, gate.startY);
  EXPECT_EQ(4.0, gate.endY);
  EXPECT_EQ(3.5, gate.centerY);
  EXPECT_EQ(0xFF7300FFu, gate.color);
  EXPECT_TRUE(gate.drawSolid);

  // Arguments left out at the end keep the same defaults as in an empty gate point.
  const PIPlotGatePoint partial(1.0, 2.0);
  EXPECT_EQ(-999999999.0, partial.centerX);
  EXPECT_EQ("UNKNOWN", partial.description);
}

}
