/*
 * Checks how the beam calls pack their arguments into a catch-all record and turn the host's reply
 * into a return value. A table lists, for each call, the ints, doubles and pointers expected in
 * the record, a reply, and the result as text without and with that reply; the shared CatchAllCall
 * suite runs the rows. Separate tests follow the record's pointers to the beam id and to an output
 * list, and check that copied slot data shares no storage with its source.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

// The id needs more than 32 bits: 0x100000002 is 4294967298 and would turn into 2 if a step cut it
// to an int. The record carries it behind a pointer, not among its 32-bit ints.
constexpr DOVeri::UniqueID_t RFPROP_BEAM = 0x100000002ull;
constexpr PIServerFunctions_t RFPROP = PI_SERVERFUNC_ORVANE_RFPROP;

// These objects sit at namespace scope because a row holds their addresses as expected pointers
// while its captureless lambda names the same objects. They must live as long as the tests that
// use the table.
const std::vector<float> POD_LOSS{0.5f, 0.9f};
const std::map<float, PIColor_t> RFPROP_COLORS{{0.5f, 0xFF0000FFu}};
const std::vector<std::string> RFPROP_FILES{"a.aprep"};
// The replies in the table write only an int, so for these rows the address of this list matters
// and not its contents.
std::vector<std::string> filesOut;
PIRFPropSlotData slot;
const std::vector<PIRFPropSlotData*> SLOTS{&slot};
std::vector<PIRFPropSlotData> slotsOut;

/// A status call on the beam: unanswered 1, answered 0.
CatchAllCase status(const char* name, std::function<int()> call, std::vector<int32_t> ints,
  std::vector<double> doubles = {}, std::vector<void*> pointers = {stubAddress()})
{
  // The 1 expected without a reply is the one sent in ints[1]; the call returns what that place
  // holds afterwards. rfpropSetThickness sends {20, 1, 7}: left alone it gives 1, and after
  // writesInt(1, 0) it gives 0.
  return {name, resultOf(call), RFPROP, std::move(ints), std::move(doubles), {}, std::move(pointers),
    writesInt(1, 0), "1", "0"};
}

/// A point value of the beam: unanswered 1.0, answered 0.25.
CatchAllCase pointValue(const char* name, std::function<double()> call, int32_t selector, std::vector<double> doubles)
{
  // The result travels in doubles[0], which goes out as 1.0, so 1 comes back without a reply and
  // 0.25 with one. The caller's own arguments start at doubles[1].
  return {name, resultOf(call), RFPROP, {selector}, std::move(doubles), {}, {stubAddress()}, writesDouble(0, 0.25),
    "1", "0.25"};
}

// The first int selects the operation, so it has to agree with what the host expects. Rows may
// share a selector, as the two for 3 do, but need distinct names because GoogleTest rejects
// duplicate test names. Two rows return bool instead of a status: rfpropSlotExists sends 0 and
// turns a reply of 7 into true, while rfpropValid sends 1 and so reports true until the host
// writes 0.
const CatchAllCase RFPROP_CALLS[] = {
  {"rfpropRegister", resultOf([] { return rfpropRegister(); }), RFPROP, {0, 1}, {}, {}, {}, writesInt(1, 0), "1",
   "0"},
  status("rfpropSetModelType", [] { return rfpropSetModelType(RFPROP_BEAM, PIRFP_MODEL_APMC); }, {1, 1, 4}),
  status("rfpropSetRadarParams",
    [] {
      // Both enumerators go into the ints behind selector and status, while the nine floats fill
      // the doubles in argument order. The nine values all differ, so two swapped arguments would
      // fail the row.
      return rfpropSetRadarParams(RFPROP_BEAM, 1.5f, 2.5f, 30.0f, 1000.0f, 3000.0f, 500.0f, 0.25f, 3.0f, 4.0f,
        PIRFP_PAT_SINCX, PIRFP_POL_CIRC);
    },
    {2, 1, 3, 3}, {1.5, 2.5, 30.0, 1000.0, 3000.0, 500.0, 0.25, 3.0, 4.0}),
  status("rfpropSetPODLossThreshold", [] { return rfpropSetPODLossThreshold(RFPROP_BEAM, &POD_LOSS); }, {3, 1}, {},
    {stubAddress(), address(&POD_LOSS)}),
  status("rfpropSetPODLossThresholdPassesANullList", [] { return rfpropSetPODLossThreshold(RFPROP_BEAM, nullptr); },
    {3, 1}, {}, {stubAddress(), nullptr}),
  status("rfpropSetColorMap", [] { return rfpropSetColorMap(RFPROP_BEAM, PIRFP_THRESH_SNR, &RFPROP_COLORS); }, {4, 1, 3}, {},
    {stubAddress(), address(&RFPROP_COLORS)}),
  pointValue("rfpropGetPOD", [] { return rfpropGetPOD(RFPROP_BEAM, 0.5f, 1000.0f, 20.0f); }, 6, {1.0, 0.5, 1000.0, 20.0}),
  pointValue("rfpropGetLoss", [] { return rfpropGetLoss(RFPROP_BEAM, 0.5f, 1000.0f, 20.0f); }, 7, {1.0, 0.5, 1000.0, 20.0}),
  pointValue("rfpropGetPPF", [] { return rfpropGetPPF(RFPROP_BEAM, 0.5f, 1000.0f, 20.0f); }, 8, {1.0, 0.5, 1000.0, 20.0}),
  pointValue("rfpropGetSNR", [] { return rfpropGetSNR(RFPROP_BEAM, 0.5f, 1100.0f, 20.0f, 3.0f, 4.0f, 10.0f, 1000.0f); },
    9, {1.0, 0.5, 1100.0, 20.0, 3.0, 4.0, 10.0, 1000.0}),
  pointValue("rfpropGetCNR", [] { return rfpropGetCNR(RFPROP_BEAM, 0.5f, 1000.0f); }, 10, {1.0, 0.5, 1000.0}),
  pointValue("rfpropGetOneWayPower", [] { return rfpropGetOneWayPower(RFPROP_BEAM, 0.5f, 1100.0f, 20.0f, 3.0f, 1000.0f, 4.0f); },
    11, {1.0, 0.5, 1100.0, 20.0, 3.0, 1000.0, 4.0}),
  pointValue("rfpropGetOneWayPowerSendsNoReceiveGainAsZero",
    [] { return rfpropGetOneWayPower(RFPROP_BEAM, 0.5f, 1100.0f, 20.0f, 3.0f, 1000.0f); }, 11,
    {1.0, 0.5, 1100.0, 20.0, 3.0, 1000.0, 0.0}),
  pointValue("rfpropGetReceivedPower",
    [] { return rfpropGetReceivedPower(RFPROP_BEAM, 0.5f, 1100.0f, 20.0f, 3.0f, 4.0f, 10.0f, 1000.0f); }, 12,
    {1.0, 0.5, 1100.0, 20.0, 3.0, 4.0, 10.0, 1000.0}),
  status("rfpropSetInputFiles", [] { return rfpropSetInputFiles(RFPROP_BEAM, &RFPROP_FILES); }, {13, 1}, {},
    {stubAddress(), address(&RFPROP_FILES)}),
  status("rfpropSetDisplay", [] { return rfpropSetDisplay(RFPROP_BEAM, true); }, {14, 1, 1}),
  status("rfpropSetPreCalc", [] { return rfpropSetPreCalc(RFPROP_BEAM, false); }, {15, 1, 0}),
  status("rfpropSetRangeTool", [] { return rfpropSetRangeTool(RFPROP_BEAM, true); }, {16, 1, 1}),
  status("rfpropSetAGLHeight", [] { return rfpropSetAGLHeight(RFPROP_BEAM, true, 250.0); }, {17, 1, 1}, {250.0}),
  status("rfpropSetAGLHeightDefaultsTo100", [] { return rfpropSetAGLHeight(RFPROP_BEAM, false); }, {17, 1, 0}, {100.0}),
  status("rfpropSetDrawSpace", [] { return rfpropSetDrawSpace(RFPROP_BEAM, PIRFP_RAE); }, {18, 1, 4}),
  status("rfpropSetHeight", [] { return rfpropSetHeight(RFPROP_BEAM, 12.5); }, {19, 1}, {12.5}),
  status("rfpropSetThickness", [] { return rfpropSetThickness(RFPROP_BEAM, 7); }, {20, 1, 7}),
  status("rfpropSetHistory", [] { return rfpropSetHistory(RFPROP_BEAM, 9); }, {21, 1, 9}),
  status("rfpropSetTransparency", [] { return rfpropSetTransparency(RFPROP_BEAM, 40); }, {22, 1, 40}),
  status("rfpropSetThresholdMode", [] { return rfpropSetThresholdMode(RFPROP_BEAM, PIRFP_ENTIRE_SPECTRUM); }, {23, 1, 3}),
  status("rfpropSetThresholdType", [] { return rfpropSetThresholdType(RFPROP_BEAM, PIRFP_THRESH_CNR); }, {24, 1, 4}),
  status("rfpropSetThresholdValue", [] { return rfpropSetThresholdValue(RFPROP_BEAM, -60); }, {25, 1, -60}),
  status("rfpropSetAboveColor", [] { return rfpropSetAboveColor(RFPROP_BEAM, 0xFF7300FFu); }, {26, 1, int32_t(0xFF7300FFu)}),
  status("rfpropSetBelowColor", [] { return rfpropSetBelowColor(RFPROP_BEAM, 0x00FF00FFu); }, {27, 1, 0x00FF00FF}),
  status("rfpropClearCache", [] { return rfpropClearCache(RFPROP_BEAM, true); }, {28, 1, 1}),
  {"rfpropSlotExists", resultOf([] { return rfpropSlotExists(RFPROP_BEAM, 1.25); }), RFPROP, {29, 0}, {1.25}, {},
   {stubAddress()}, writesInt(1, 7), "false", "true"},
  status("rfpropSetSlotData", [] { return rfpropSetSlotData(RFPROP_BEAM, &SLOTS); }, {30, 1}, {},
    {stubAddress(), address(&SLOTS)}),
  status("rfpropGetInputFiles", [] { return rfpropGetInputFiles(RFPROP_BEAM, &filesOut); }, {31, 1}, {},
    {stubAddress(), &filesOut}),
  {"rfpropValid", resultOf([] { return rfpropValid(RFPROP_BEAM); }), RFPROP, {32, 1}, {}, {}, {stubAddress()},
   writesInt(1, 0), "true", "false"},
  status("rfpropGetSlotData", [] { return rfpropGetSlotData(RFPROP_BEAM, &slotsOut, 1.25); }, {33, 1}, {1.25},
    {stubAddress(), &slotsOut}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANERFProp, CatchAllCall, testing::ValuesIn(RFPROP_CALLS), rowName<CatchAllCase>);

// The table rows do not state the id, so this test reads it through pointers[0] while the call is
// running and compares all 64 bits.
TEST(RFPropBeamId, ReachesTheHostUnchangedThroughTheFirstPointer)
{
  RecordingHost host;
  DOVeri::UniqueID_t seen = 0;
  // Selector 32 is the one rfpropValid sends. The handler leaves ints[1] as it was, since the
  // returned bool plays no part here.
  host.answer(RFPROP, 32, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<const DOVeri::UniqueID_t*>(record.pointers[0]);
    return nullptr;
  });
  rfpropValid(RFPROP_BEAM);
  EXPECT_EQ(RFPROP_BEAM, seen);
}

// One list goes through both cases, so the second call also starts from a list that already has an
// entry.
TEST(RFPropOutLists, AreFilledByAnAnsweringHostAndUntouchedOtherwise)
{
  std::vector<std::string> files{"kept"};
  {
    // The inner scope ends this host before the next one is constructed, so two recording hosts
    // never overlap.
    RecordingHost host;
    EXPECT_EQ(1, rfpropGetInputFiles(RFPROP_BEAM, &files));
    EXPECT_EQ(std::vector<std::string>{"kept"}, files);
  }
  RecordingHost host;
  // The handler gets the caller's own vector in pointers[1] and assigns to it, which replaces
  // "kept"; the list ends with two names, not three.
  host.answer(RFPROP, 31, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<std::vector<std::string>*>(record.pointers[1]) = {"x.aprep", "y.aprep"};
    // Without this write the call would return the 1 it sent, even though the list was filled.
    record.ints[1] = 0;
    return nullptr;
  });
  EXPECT_EQ(0, rfpropGetInputFiles(RFPROP_BEAM, &files));
  EXPECT_EQ((std::vector<std::string>{"x.aprep", "y.aprep"}), files);
}

// Covers copy construction through the vector and then copy assignment, since a type can get one
// right and the other wrong.
TEST(RFPropSlotData, CopiesAreIndependentOfTheirSource)
{
  PIRFPropSlotData source;
  source.nrout = 2;
  source.az = 0.5f;
  source.gndHgtMap = {{100.0f, 3.0f}};
  source.graze_ang = {0.1f};
  source.cnr_db = {1.0f, 2.0f};
  source.loss_1m = {3.0f};
  source.ppf_1m = {4.0f};
  source.ppf = {5.0f};
  source.ploss = {6.0f};
  source.ppf_el = {7.0f};

  std::vector<PIRFPropSlotData> copies{source};
  PIRFPropSlotData& copy = copies[0];
  // This overwrites an existing key. With a shared map the source would read -1 at 100 instead of
  // 3.
  copy.gndHgtMap[100.0f] = -1.0f;
  // Appending to each series of the copy would lengthen the source's series too if both used the
  // same storage.
  for (std::vector<float>* series :
    {&copy.graze_ang, &copy.cnr_db, &copy.loss_1m, &copy.ppf_1m, &copy.ppf, &copy.ploss, &copy.ppf_el})
    series->push_back(-1.0f);

  EXPECT_EQ(3.0f, source.gndHgtMap.at(100.0f));
  for (const std::vector<float>* series :
    {&source.graze_ang, &source.loss_1m, &source.ppf_1m, &source.ppf, &source.ploss, &source.ppf_el})
    EXPECT_EQ(1u, series->size());
  // This series starts with two entries, so it is compared whole and kept out of the size-1 loop
  // above.
  EXPECT_EQ((std::vector<float>{1.0f, 2.0f}), source.cnr_db);

  PIRFPropSlotData assigned;
  assigned = source;
  // Here the source changes after the copy, the reverse of the first half; the assigned object
  // must still hold 5.
  source.ppf.clear();
  EXPECT_EQ(std::vector<float>{5.0f}, assigned.ppf);
  EXPECT_EQ(0.5f, assigned.az);
}

}
