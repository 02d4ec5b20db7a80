#include <gtest/gtest.h>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PIORVANE;

namespace
{

const PIServerFunctions_t GOG = PI_SERVERFUNC_ORVANE_GOG;
// Wider than 32 bits on purpose: a narrowed copy would be 5 and would no longer match in loadsFor.
const DOVeri::UniqueID_t HOST_ENTITY = 0x300000005ull;

// Two chars supply distinct, valid addresses for the opaque handles. The handles are only passed
// and compared, never read through.
char g_overlayTag;
char g_loadedTag;
const PIGOGObject_t OVERLAY = reinterpret_cast<PIGOGObject_t>(&g_overlayTag);
const PIGOGObject_t LOADED = reinterpret_cast<PIGOGObject_t>(&g_loadedTag);

// Caller objects whose addresses the stubs pass through unchanged.
std::istringstream g_in("start\nend\n");
std::ostringstream g_out;
std::vector<PIGOGObject_t> g_gogs;
std::string g_filename;
bool g_yaw, g_pitch, g_roll;
double g_yawOffset, g_pitchOffset, g_rollOffset;

class GogRecorder : public GOGEventObserver
{
public:
  void newGOG(PIGOGObject_t) override {}
  void preRemoveGOG(PIGOGObject_t) override {}
  void removedGOG(PIGOGObject_t) override {}
};
GogRecorder g_gogObserver;

/// Writes the loaded overlay into pointers[index] when the identifier at pointers[idIndex] arrived whole.
std::function<void(PI_DATA_CATCHALL&)> loadsFor(DOVeri::UniqueID_t id, size_t idIndex, size_t index)
{
  // The lambda captures by value because it outlives this function's parameters. Capturing by
  // reference would leave it with dangling references when the row runs.
  return [=](PI_DATA_CATCHALL& record) {
    // On a mismatch the slot stays null, so the row yields "false" where "true" is expected and
    // fails. For loadGOGStream the identifier is at index 1 and the result at index 2, since the
    // stream comes first.
    if (*static_cast<const DOVeri::UniqueID_t*>(record.pointers.at(idIndex)) == id)
      record.pointers.at(index) = LOADED;
  };
}

// Handles are compared with LOADED inside the call, because the expected results are fixed texts
// and an address is not. The status sits in ints[1] for many calls, but the show calls put their
// flag there and the status in ints[2]: hiding sends {2, 0, 1}. The default rows fix the values
// filled in for omitted arguments, such as entity 0 and a draw flag of 1 for loadGOGFile. For the
// orientation setter, {15, 1, 1, 0, 1} is selector, status, then yaw, pitch and roll flags.
// getGOGHost places its result pointer before the overlay.
const CatchAllCase GOG_CALLS[] = {
  {"loadGOGFileWithDefaults", resultOf([] { return loadGOGFile("area.gog") == LOADED; }), GOG, {0, 1}, {},
   {"area.gog"}, {stubAddress(), nullptr}, loadsFor(0, 0, 1), "false", "true"},
  {"loadGOGFileOnEntity", resultOf([] { return loadGOGFile("area.gog", HOST_ENTITY, false) == LOADED; }), GOG, {0, 0},
   {}, {"area.gog"}, {stubAddress(), nullptr}, loadsFor(HOST_ENTITY, 0, 1), "false", "true"},
  {"unloadGOGFile", resultOf([] { return unloadGOGFile(OVERLAY); }), GOG, {1, 1}, {}, {}, {OVERLAY}, writesInt(1, 0),
   "1", "0"},
  {"showGOGFileWithDefault", resultOf([] { return showGOGFile(OVERLAY); }), GOG, {2, 1, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"showGOGFileHides", resultOf([] { return showGOGFile(OVERLAY, false); }), GOG, {2, 0, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"loadWVSFile", resultOf([] { return loadWVSFile("coast.wvs") == LOADED; }), GOG, {3}, {}, {"coast.wvs"},
   {nullptr}, [](PI_DATA_CATCHALL& record) { record.pointers.at(0) = LOADED; }, "false", "true"},
  {"unloadWVSFile", resultOf([] { return unloadWVSFile(OVERLAY); }), GOG, {4, 1}, {}, {}, {OVERLAY}, writesInt(1, 0),
   "1", "0"},
  {"showWVSFile", resultOf([] { return showWVSFile(OVERLAY, true); }), GOG, {5, 1, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"loadGOGStream", resultOf([] { return loadGOGStream(g_in, HOST_ENTITY) == LOADED; }), GOG, {6}, {}, {},
   {&g_in, stubAddress(), nullptr}, loadsFor(HOST_ENTITY, 1, 2), "false", "true"},
  {"serializeGOGToStream", resultOf([] { return serializeGOGToStream(OVERLAY, g_out); }), GOG, {7, 1}, {}, {},
   {OVERLAY, &g_out}, writesInt(1, 0), "1", "0"},
  {"getGOGObject", resultOf([] { return getGOGObject("area.gog") == LOADED; }), GOG, {8}, {}, {"area.gog"}, {nullptr},
   [](PI_DATA_CATCHALL& record) { record.pointers.at(0) = LOADED; }, "false", "true"},
  {"registerGOGObserver", resultOf([] { return registerGOGObserver(&g_gogObserver); }), GOG, {9, 1}, {}, {},
   {&g_gogObserver}, writesInt(1, 0), "1", "0"},
  {"removeGOGObserver", resultOf([] { return removeGOGObserver(&g_gogObserver); }), GOG, {10, 1}, {}, {}, {&g_gogObserver},
   writesInt(1, 0), "1", "0"},
  {"setGOGLineColor", resultOf([] { return setGOGLineColor(OVERLAY, 0xFF7300FF); }), GOG,
   {11, 1, int32_t(0xFF7300FF)}, {}, {}, {OVERLAY}, writesInt(1, 0), "1", "0"},
  {"setGOGFillColor", resultOf([] { return setGOGFillColor(OVERLAY, 0x0047FF80); }), GOG, {12, 1, 0x0047FF80}, {}, {},
   {OVERLAY}, writesInt(1, 0), "1", "0"},
  {"getAllGOGObjectsWithDefaultType", resultOf([] { return getAllGOGObjects(&g_gogs); }), GOG, {13, 1, 0}, {}, {},
   {&g_gogs}, writesInt(1, 0), "1", "0"},
  {"getAllGOGObjects", resultOf([] { return getAllGOGObjects(&g_gogs, GOG_TYPE_FINALIZED_AND_PROVISIONAL); }), GOG,
   {13, 1, 2}, {}, {}, {&g_gogs}, writesInt(1, 0), "1", "0"},
  {"getGOGFilename", resultOf([] { return getGOGFilename(OVERLAY, &g_filename); }), GOG, {14, 1}, {}, {},
   {OVERLAY, &g_filename}, writesInt(1, 0), "1", "0"},
  {"setGOGOrientationOffsets",
   resultOf([] { return setGOGOrientationOffsets(OVERLAY, true, false, true, 0.5, -0.25, 0.125); }), GOG,
   {15, 1, 1, 0, 1}, {0.5, -0.25, 0.125}, {}, {OVERLAY}, writesInt(1, 0), "1", "0"},
  {"getGOGOrientationOffsets", resultOf([] {
     // The pointer order in the request follows the argument order: the three flags first, then
     // the three offsets.
     return getGOGOrientationOffsets(OVERLAY, &g_yaw, &g_pitch, &g_roll, &g_yawOffset, &g_pitchOffset, &g_rollOffset);
   }),
   GOG, {16, 1}, {}, {}, {OVERLAY, &g_yaw, &g_pitch, &g_roll, &g_yawOffset, &g_pitchOffset, &g_rollOffset},
   writesInt(1, 0), "1", "0"},
  {"getGOGHostPutsItsResultFirst", resultOf([] { return getGOGHost(OVERLAY); }), GOG, {17}, {}, {},
   {stubAddress(), OVERLAY}, writesThrough<DOVeri::UniqueID_t>(0, HOST_ENTITY), "0", shown(HOST_ENTITY)},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEGOG, CatchAllCall, testing::ValuesIn(GOG_CALLS), rowName<CatchAllCase>);

TEST(GOGOutputs, StayUntouchedWhenUnanswered)
{
  RecordingHost host;
  std::vector<PIGOGObject_t> gogs{OVERLAY};
  std::string filename = "before";
  bool yaw = true;
  double yawOffset = 7.0;
  EXPECT_EQ(1, getAllGOGObjects(&gogs));
  EXPECT_EQ(1, getGOGFilename(OVERLAY, &filename));
  // One flag and one offset can stand in for all outputs here, because none of them may be written
  // without an answer.
  EXPECT_EQ(1, getGOGOrientationOffsets(OVERLAY, &yaw, &yaw, &yaw, &yawOffset, &yawOffset, &yawOffset));
  EXPECT_EQ(std::vector<PIGOGObject_t>{OVERLAY}, gogs);
  EXPECT_EQ("before", filename);
  EXPECT_TRUE(yaw);
  EXPECT_EQ(7.0, yawOffset);
}

TEST(GOGOutputs, HostFillsTheCallersListAndName)
{
  RecordingHost host;
  // The handlers use at(), which throws if the request carries too few slots, where operator[]
  // would be undefined behaviour.
  host.answer(PI_SERVERFUNC_ORVANE_GOG, 13, [](PI_DATA_CATCHALL& record) -> void* {
    static_cast<std::vector<PIGOGObject_t>*>(record.pointers.at(0))->assign({OVERLAY, LOADED});
    // Without this line the status would keep its preset 1 and the call would report failure
    // although the list was filled.
    record.ints.at(1) = 0;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_ORVANE_GOG, 14, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<std::string*>(record.pointers.at(1)) = "area.gog";
    record.ints.at(1) = 0;
    return nullptr;
  });
  std::vector<PIGOGObject_t> gogs;
  std::string filename;
  EXPECT_EQ(0, getAllGOGObjects(&gogs));
  EXPECT_EQ(0, getGOGFilename(OVERLAY, &filename));
  EXPECT_EQ((std::vector<PIGOGObject_t>{OVERLAY, LOADED}), gogs);
  EXPECT_EQ("area.gog", filename);
}

}
