/*
 * Checks the calls that create lines, circles and landmarks, and those that change or read
 * landmarks. Two tables compare the sent records and the results, first for shapes and then for
 * landmarks. Further tests cover a call that passes a bare int, the defaults of a new landmark
 * description, and how the host fills the caller's description in place.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "pluginapi/PIORVANEShapes.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PIORVANE;

namespace
{

const PIServerFunctions_t LANDMARK = PI_SERVERFUNC_ORVANE_LANDMARK;

// Rows expect the addresses of these two objects, so they must outlive the tables.
PISim3dLandmark g_marker;
std::string g_shapeValue;

const CatchAllCase SHAPE_CALLS[] = {
  {"createAnimatedLineWithDefaults", resultOf([] { return createAnimatedLine(0.1, 0.2, 30.0, 0.4, 0.5, 60.0); }),
   PI_SERVERFUNC_ORVANE_ANIMATEDLINE, {65280, 255, int32_t(0xFF7300FF), int32_t(0x0047FFFF), 50, 0},
   {0.1, 0.2, 30.0, 0.4, 0.5, 60.0, 1.0, 0.0, 0.0, -1.0}, {}, {stubAddress()}, writesThrough<int>(0, 4), "2147483647",
   "4"},
  {"createAnimatedLineSendsShiftsAndTimesAfterTheWidth", resultOf([] {
     return createAnimatedLine(0.1, 0.2, 30.0, 0.4, 0.5, 60.0, 0xF0F0, 0x0F0F, 0x11223344, 0x55667788, 2.5, 10, 3.0,
                               100.0, 200.0, true);
   }),
   PI_SERVERFUNC_ORVANE_ANIMATEDLINE, {0xF0F0, 0x0F0F, 0x11223344, 0x55667788, 10, 1},
   {0.1, 0.2, 30.0, 0.4, 0.5, 60.0, 2.5, 3.0, 100.0, 200.0}, {}, {stubAddress()}, writesThrough<int>(0, 5),
   "2147483647", "5"},
  {"createCircleWithDefaults", resultOf([] { return createCircle(0.1, 0.2, 0.0, 5000.0); }),
   PI_SERVERFUNC_ORVANE_CIRCLE, {0x00FF10FF, 0}, {0.1, 0.2, 0.0, 5000.0, 1.0, 0.0, -1.0}, {}, {stubAddress()},
   writesThrough<int>(0, 6), "2147483647", "6"},
  {"createCircle", resultOf([] { return createCircle(0.1, 0.2, 0.0, 5000.0, 0xFF7300FF, 3.0, 5.0, 9.0, true); }),
   PI_SERVERFUNC_ORVANE_CIRCLE, {int32_t(0xFF7300FF), 1}, {0.1, 0.2, 0.0, 5000.0, 3.0, 5.0, 9.0}, {},
   {stubAddress()}, writesThrough<int>(0, 6), "2147483647", "6"},
};

// The place of the result varies. Update, get and remove send the id in ints[1] and read ints[2],
// while the others read ints[1]. Preferences also count the other way round: 0 is the unanswered
// value and 1 the answered one. A reply of 2 shows that the override query takes a nonzero value
// as true, not just 1.
const CatchAllCase LANDMARK_CALLS[] = {
  {"createSim3dLandmark", resultOf([] { return createSim3dLandmark(&g_marker); }), LANDMARK, {1, 1}, {}, {},
   {&g_marker}, writesInt(1, 8), "1", "8"},
  {"updateSim3dLandmark", resultOf([] { return updateSim3dLandmark(8, &g_marker); }), LANDMARK, {2, 8, 1}, {}, {},
   {&g_marker}, writesInt(2, 0), "1", "0"},
  {"getSim3dLandmark", resultOf([] { return getSim3dLandmark(8, &g_marker); }), LANDMARK, {3, 8, 1}, {}, {},
   {&g_marker}, writesInt(2, 0), "1", "0"},
  {"removeSim3dLandmark", resultOf([] { return removeSim3dLandmark(8); }), LANDMARK, {4, 8, 1}, {}, {}, {},
   writesInt(2, 0), "1", "0"},
  {"setSim3dLandmarkColor", resultOf([] { return setSim3dLandmarkColor(8, true, 0xFF7300FF); }), LANDMARK,
   {5, 1, 8, 1, int32_t(0xFF7300FF)}, {}, {}, {}, writesInt(1, 0), "1", "0"},
  {"getSim3dLandmarkUsingOverrideColor", resultOf([] { return getSim3dLandmarkUsingOverrideColor(8); }), LANDMARK,
   {6, 0, 8}, {}, {}, {}, writesInt(1, 2), "false", "true"},
  {"getSim3dLandmarkOverrideColor", resultOf([] { return getSim3dLandmarkOverrideColor(8); }), LANDMARK, {7, 0, 8},
   {}, {}, {}, writesInt(1, int32_t(0xFF7300FF)), "0", shown(0xFF7300FFu)},
  {"setLandmarkPreference", resultOf([] { return setLandmarkPreference(8, "iconName", "plane"); }), LANDMARK,
   {8, 0, 8}, {}, {"iconName", "plane"}, {}, writesInt(1, 1), "0", "1"},
  {"getLandmarkPreference", resultOf([] { return getLandmarkPreference(8, "iconName", &g_shapeValue); }), LANDMARK,
   {9, 0, 8}, {}, {"iconName"}, {&g_shapeValue}, writesInt(1, 1), "0", "1"},
};

INSTANTIATE_TEST_SUITE_P(Shapes, CatchAllCall, testing::ValuesIn(SHAPE_CALLS), rowName<CatchAllCase>);
// Both tables feed the same suite, so each instantiation needs its own prefix.
INSTANTIATE_TEST_SUITE_P(Landmarks, CatchAllCall, testing::ValuesIn(LANDMARK_CALLS), rowName<CatchAllCase>);

// The pointer handed over leads straight to the int 17, so the check reads it as an int and not as
// a catch-all record.
TEST(RemoveAnimatedLine, HandsTheHostTheAddressOfAnIntNeverARecord)
{
  expectPlainCall({"removeAnimatedLine", effectOf([] { removeAnimatedLine(17); }),
                   PI_SERVERFUNC_ORVANE_REMOVEANIMATEDLINE, pointee<int>(), "17", returns(nullptr), "", ""});
}

// Landmark calls pass the caller's object by address, so these defaults are what the host sees for
// fields a caller leaves alone. A changed default alters such landmarks.
TEST(Sim3dLandmark, DefaultsDescribeAnLLALandmarkWithoutTimeSpan)
{
  const PISim3dLandmark marker;
  EXPECT_EQ(0.0, marker.position.x);
  EXPECT_EQ(0.0, marker.position.y);
  EXPECT_EQ(0.0, marker.position.z);
  EXPECT_EQ(0.0, marker.orientation.x);
  EXPECT_EQ(0.0, marker.orientation.z);
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, marker.referenceFrame.coordSystem);
  EXPECT_EQ(DOVeri::PI_VERTDATA_WGS84, marker.referenceFrame.verticalDatum);
  EXPECT_EQ("x", marker.iconName);
  EXPECT_FALSE(marker.alphaVolume);
  EXPECT_EQ(1.0, marker.scaleVolume.x);
  EXPECT_EQ(1.0, marker.scaleVolume.y);
  EXPECT_EQ(1.0, marker.scaleVolume.z);
  EXPECT_EQ(-1.0, marker.beginTime);
  EXPECT_EQ(-1.0, marker.endTime);
  EXPECT_EQ("Landmark", marker.labelString);
  EXPECT_EQ("times.ttf 15", marker.textSettings.fontName);
}

// The two calls signal no reply differently, with 1 and with 0, but both leave the caller's data
// as it was.
TEST(Sim3dLandmark, GetLeavesTheDescriptionUntouchedWhenUnanswered)
{
  RecordingHost host;
  PISim3dLandmark marker;
  marker.labelString = "Mine";
  std::string value = "before";
  EXPECT_EQ(1, getSim3dLandmark(3, &marker));
  EXPECT_EQ(0, getLandmarkPreference(3, "iconName", &value));
  EXPECT_EQ("Mine", marker.labelString);
  EXPECT_EQ("before", value);
}

TEST(Sim3dLandmark, HostFillsTheCallersDescription)
{
  RecordingHost host;
  host.answer(PI_SERVERFUNC_ORVANE_LANDMARK, 3, [](PI_DATA_CATCHALL& record) -> void* {
    // This writes directly into the caller's object; the call has nothing to copy back.
    static_cast<PISim3dLandmark*>(record.pointers.at(0))->iconName = "tower";
    // The status is in ints[2] here because ints[1] carries the landmark id, 3.
    record.ints.at(2) = 0;
    return nullptr;
  });
  PISim3dLandmark marker;
  EXPECT_EQ(0, getSim3dLandmark(3, &marker));
  EXPECT_EQ("tower", marker.iconName);
}

}
