/*
 * Checks the calls that ask the host about the cursor, selection, magnetic variance, altitude and
 * range configuration. Calls that use a catch-all record and calls that hand over a plain pointer
 * or pointer pair are run from two tables by two shared suites. The remaining tests cover what a
 * table row cannot show: which application ids let a call through to the host at all, and how the
 * cursor position call judges its outputs after the host has run.
 */
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr PIServerFunctions_t CURSOR = PI_SERVERFUNC_ORVANE_CURSORLLA;
constexpr PIServerFunctions_t VARIANCE = PI_SERVERFUNC_ORVANE_MAGNETICVARIANCE;
constexpr PIServerFunctions_t RANGE_CONFIGURATION = PI_SERVERFUNC_ORVANE_RANGECONFIGURATION;

// Shared targets for the position rows: the lambda passes these addresses and the row expects the
// same ones in the record. The replies in those rows write only the status, so the values stay 0.
double g_lat = 0.0;
double g_lon = 0.0;
double g_alt = 0.0;

// Several calls reuse a sent place for the result, which decides the unanswered value. Variance at
// a position returns doubles[0], where the first argument went out, so 0.5 comes back unanswered;
// at an entity that place holds UNSET, hence -999999999. getAltitudeForLL keeps doubles[0] free
// with 0.0 and puts its arguments behind it. The cursor calls send 2 as status, and without an
// altitude output they pass a null third pointer and 1 for the datum. The entity id 0x100000005
// reads 4294967301, which shows that no upper bits are lost.
const CatchAllCase QUERY_CALLS[] = {
  {"getMagneticVarianceAtPosition", resultOf([] { return PIORVANE::getMagneticVariance(0.5, -1.0, 10.0); }), VARIANCE,
   {}, {0.5, -1.0, 10.0, -1.0}, {}, {}, writesDouble(0, 0.125), "0.5", "0.125"},
  {"getMagneticVarianceAtEntity", resultOf([] { return PIORVANE::getMagneticVariance(DOVeri::UniqueID_t(9), 30.0); }),
   VARIANCE, {}, {UNSET, 30.0}, {}, {stubAddress()}, writesDouble(0, 0.125), "-999999999", "0.125"},
  {"rangeAssociationOptions",
   effectOf([] { PIORVANE::rangeAssociationOptions(1, 2, true, PIORVANE::eTangentPlaneWGS84); }),
   PI_SERVERFUNC_ORVANE_RANGEASSOCIATIONOPTS, {1, 2}, {}, {}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"getMouseCursorLLA", resultOf([] { return PIORVANE::getMouseCursorLLA(&g_lat, &g_lon); }), CURSOR, {0, 2, 1}, {},
   {}, {&g_lat, &g_lon, nullptr}, writesInt(1, 0), "2", "0"},
  {"getMouseCursorLLAWithAltitude",
   resultOf([] { return PIORVANE::getMouseCursorLLA(&g_lat, &g_lon, &g_alt, DOVeri::PI_VERTDATA_MSL); }), CURSOR,
   {0, 2, 2}, {}, {}, {&g_lat, &g_lon, &g_alt}, writesInt(1, 0), "2", "0"},
  {"getMouseCursorLLAAtWindowPoint", resultOf([] { return PIORVANE::getMouseCursorLLA(120, 80, &g_lat, &g_lon); }),
   CURSOR, {1, 2, 120, 80, 1}, {}, {}, {&g_lat, &g_lon, nullptr}, writesInt(1, 0), "2", "0"},
  {"getAltitudeForLL", resultOf([] { return PIORVANE::getAltitudeForLL(0.5, 0.25, DOVeri::PI_VERTDATA_MSL); }),
   CURSOR, {2, 2}, {0.0, 0.5, 0.25}, {}, {}, writesDouble(0, 812.5), "0", "812.5"},
  {"getMouseCursorEntity", resultOf([] { return PIORVANE::getMouseCursorEntity(); }), CURSOR, {3}, {}, {},
   {stubAddress()}, writesThrough<DOVeri::UniqueID_t>(0, 0x100000005ull), "0", "4294967301"},
  {"getMouseCursorPlatform", resultOf([] { return PIORVANE::getMouseCursorPlatform(); }), CURSOR, {4}, {}, {},
   {stubAddress()}, writesThrough<DOVeri::UniqueID_t>(0, 77), "0", "77"},
  {"geodeticToScreenXY", resultOf([] { return int(PIORVANE::geodeticToScreenXY(0.5, 0.25, 100.0, &g_lat, &g_lon)); }),
   CURSOR, {5, 1}, {0.5, 0.25, 100.0}, {"MainView"}, {&g_lat, &g_lon}, writesInt(1, PIORVANE::GTSXY_OFF_SCREEN),
   "1", "3"},
  {"loadRangeConfiguration", resultOf([] { return PIORVANE::loadRangeConfiguration("<range/>", true); }),
   RANGE_CONFIGURATION, {0, 1, 1}, {}, {"<range/>", ""}, {}, writesInt(1, 0), "1", "0"},
  {"getRangeConfiguration", resultOf([] { return PIORVANE::getRangeConfiguration(); }), RANGE_CONFIGURATION, {1}, {},
   {}, {stubAddress()}, writesThrough<std::string>(0, "<range/>"), "", "<range/>"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANESceneQuery, CatchAllCall, testing::ValuesIn(QUERY_CALLS), rowName<CatchAllCase>);

/// The two pointers of a pointer pair as "first second": "null" or "set".
std::string pointerPair(void* record)
{
  // Only presence is reported, because the addresses differ from run to run.
  const auto& pair = *static_cast<PI_DATA_POINTER_AND_POINTER*>(record);
  return std::string(pair.pointer ? "set" : "null") + " " + (pair.pointer2 ? "set" : "null");
}

// Getting and setting the selection share one server function, and the filled pointer tells them
// apart: the first is where the host writes the current id, the second is where it reads the new
// one. Swapping them would turn a query into a change. rangeRemoveAll passes no record at all.
const PlainCase POINTER_PAIR_CALLS[] = {
  {"getCurrentSelection", resultOf([] { return PIORVANE::getCurrentSelection(); }),
   PI_SERVERFUNC_ORVANE_CURRENTSELECTION, pointerPair, "set null",
   [](void* record) -> void* {
     *static_cast<DOVeri::UniqueID_t*>(static_cast<PI_DATA_POINTER_AND_POINTER*>(record)->pointer) = 0x200000001ull;
     return nullptr;
   },
   "0", "8589934593"},
  {"setCurrentSelection", effectOf([] { PIORVANE::setCurrentSelection(0x200000001ull); }),
   PI_SERVERFUNC_ORVANE_CURRENTSELECTION,
   [](void* record) {
     const auto& pair = *static_cast<PI_DATA_POINTER_AND_POINTER*>(record);
     // Adds the id behind the second pointer, so the row also proves the value: 0x200000001 is
     // 8589934593.
     return pointerPair(record) + " " + shown(*static_cast<DOVeri::UniqueID_t*>(pair.pointer2));
   },
   "null set 8589934593", returns(nullptr), "", ""},
  {"rangeRemoveAll", effectOf([] { PIORVANE::rangeRemoveAll(); }), PI_SERVERFUNC_ORVANE_RANGEREMOVEALL, presence,
   "null", returns(nullptr), "", ""},
};

// The prefix matches the one above, but the suite is PlainCall, so the full test names stay
// distinct.
INSTANTIATE_TEST_SUITE_P(PIORVANESceneQuery, PlainCall, testing::ValuesIn(POINTER_PAIR_CALLS), rowName<PlainCase>);

// A false result alone would prove little, since an unanswered overhead query is false as well.
// The empty call lists show that the host was not asked, and the kept 1.0 and 2.0 that the outputs
// were not written.
TEST(PIORVANESceneQueryTest, GatedCallsAskNothingOutsideTheMainProgram)
{
  for (const int32_t id : {0, 2, 3, 4, 6})
  {
    RecordingHost host;
    answerApplicationId(host, id);
    double lat = 1.0;
    double lon = 2.0;
    EXPECT_FALSE(PIORVANE::getOverheadMode()) << id;
    EXPECT_FALSE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon)) << id;
    EXPECT_EQ(1.0, lat);
    EXPECT_EQ(2.0, lon);
    EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_ORVANE_QUERYOVERHEAD).empty()) << id;
    EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_ORVANE_OVERHEADRECENTLATLON).empty()) << id;
  }
}

// Id 2 is among those refused above, yet this call still reaches the host once; false is its
// unanswered result.
TEST(PIORVANESceneQueryTest, UngatedCallsAskWhateverTheHost)
{
  RecordingHost host;
  answerApplicationId(host, 2);
  EXPECT_FALSE(PIORVANE::getAlphaVolume(5));
  EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_ORVANE_GETALPHAVOLUME).size());
}

TEST(PIORVANESceneQueryTest, OverheadModeIsWhetherTheHostReturnsAnObject)
{
  // These two ids are let through, unlike the five in the gated test.
  for (const int32_t id : {1, 5})
  {
    RecordingHost host;
    answerApplicationId(host, id);
    EXPECT_FALSE(PIORVANE::getOverheadMode()) << id;
    // An ASSERT, because the next line indexes the first call and must not run on an empty list.
    ASSERT_EQ(1u, host.callsOf(PI_SERVERFUNC_ORVANE_QUERYOVERHEAD).size());
    EXPECT_EQ(nullptr, host.callsOf(PI_SERVERFUNC_ORVANE_QUERYOVERHEAD)[0].record);
    // Any non-null address will do here; the host object is simply at hand.
    host.answer(PI_SERVERFUNC_ORVANE_QUERYOVERHEAD, returns(&host));
    EXPECT_TRUE(PIORVANE::getOverheadMode()) << id;
  }
}

// The call returns no status of its own. It compares each output it was given with UNSET after the
// host has run, and one match makes the position invalid.
TEST(PIORVANESceneQueryTest, CursorPositionIsValidUnlessAnOutputHoldsTheUnsetMarker)
{
  struct Row
  {
    const char* name;
    bool withLat;
    bool withLon;
    double answeredLat;
    double answeredLon;
    bool expected;
  };
  // NaN differs from the marker and therefore counts as set. A missing output cannot fail the
  // check, so with both missing the result is true.
  const Row rows[] = {
    {"bothSet", true, true, 0.5, 0.25, true},
    {"latUnset", true, true, UNSET, 0.25, false},
    {"lonUnset", true, true, 0.5, UNSET, false},
    {"bothUnset", true, true, UNSET, UNSET, false},
    {"nanCountsAsSet", true, true, std::nan(""), std::nan(""), true},
    {"onlyLatGiven", true, false, 0.5, 0.0, true},
    {"onlyLonGivenAndUnset", false, true, 0.0, UNSET, false},
    {"noOutputs", false, false, 0.0, 0.0, true},
  };
  for (const Row& row : rows)
  {
    RecordingHost host;
    answerApplicationId(host, 5);
    // Null outputs are passed on to the host as null, so the handler must test both pointers
    // before it writes.
    host.answer(PI_SERVERFUNC_ORVANE_OVERHEADRECENTLATLON, [&row](void* record) -> void* {
      auto& pair = *static_cast<PI_DATA_POINTER_AND_POINTER*>(record);
      if (pair.pointer)
        *static_cast<double*>(pair.pointer) = row.answeredLat;
      if (pair.pointer2)
        *static_cast<double*>(pair.pointer2) = row.answeredLon;
      return nullptr;
    });
    // Starting at 7.0, which is not the marker, means a false result can come only from the
    // answered values.
    double lat = 7.0;
    double lon = 7.0;
    EXPECT_EQ(row.expected, PIORVANE::getMostRecentCursorLatLon(row.withLat ? &lat : nullptr,
                                                                 row.withLon ? &lon : nullptr))
      << row.name;
    // The host is asked once in each row, even when there is no output to fill.
    EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_ORVANE_OVERHEADRECENTLATLON).size()) << row.name;
  }
}

// The call does not reset its outputs first, so without a reply it judges what the caller left
// there. A caller who stores UNSET in them beforehand gets false when no one answers.
TEST(PIORVANESceneQueryTest, UnansweredCursorPositionDependsOnTheCallersVariables)
{
  RecordingHost host;
  answerApplicationId(host, 1);
  double lat = 0.5;
  double lon = UNSET;
  EXPECT_FALSE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon));
  // With the marker gone the same unanswered call reports true, and both variables keep the
  // caller's values.
  lon = 0.25;
  EXPECT_TRUE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon));
  EXPECT_EQ(0.5, lat);
  EXPECT_EQ(0.25, lon);
}

}
