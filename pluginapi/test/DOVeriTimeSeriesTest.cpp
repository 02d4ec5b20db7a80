/*
 * Checks the time series calls of the DOVeri client: adding and reading points, history limits,
 * status, colour, target, and the laser, line and projector series. Calls that fill a
 * PI_DATA_STRUCT are compared field by field through one table, and calls that pack a catch-all
 * record through a second one. The rows take the addresses of shared global points and vectors, so
 * a request is matched by where its data lives and not by its contents. Separate tests then look
 * inside the coordinate frame sent with platform reads, and cover null outputs and a missing host.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/DataStructCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

// These objects are global because the capture-free lambdas in the rows and the expected fields
// must name the same object. The requests are compared by address, so the values inside the points
// do not affect a row.
PIPlatformPoint PLATFORM_POINT(1.0, PIPoint(0.1, 0.2, 30.0));
PIBeamPoint BEAM_POINT(1.0, 0.1, 0.2, 1000.0);
PIGatePoint GATE_POINT(1.0, 0.1, 0.2, 0.3, 0.4, 10.0, 20.0);
PILobPoint LOB_POINT(1.0, 0.1, 0.2, 500.0);
PILaserPoint LASER_POINT(1.0, 0.1, 0.2, 0.3);
PIProjectorPoint PROJECTOR_POINT;
PILaserOffset LASER_OFFSET(1.0, 1.0, 2.0, 3.0);
PILobDrawStyle DRAW_STYLE(2.0);
std::vector<PIGenericDataPoint> GENERIC_POINTS;

// Builds a host answer that puts its result in int1 of the record. The value is captured by copy
// because the answer runs long after this call has returned.
const auto writesInt1 = [](int32_t value) { return writesFields([=](PI_DATA_STRUCT& r) { r.int1 = value; }); };
// Same as writesInt1, for calls whose result comes back in the time field.
const auto writesTime = [](double value) { return writesFields([=](PI_DATA_STRUCT& r) { r.time = value; }); };

/// The fields of a request about entity 5 at time t.
DataStructFields entityAt(double t, const std::function<void(DataStructFields&)>& more = [](DataStructFields&) {})
{
  // The extra step runs last, so a row can add fields or override the id and time set here. Its
  // default is a lambda that does nothing, because calling an empty std::function would throw. The
  // captures are by reference, so fields must run this lambda before entityAt returns.
  return fields([&](DataStructFields& f) {
    f.id = 5;
    f.time = t;
    more(f);
  });
}

// The request of addDataPoint: the point goes in pointer2, its kind in objectType, and the time
// field stays 0 because the point carries its own time. int1 goes out as 2, the result that stands
// if the host does not overwrite it. Adding LOB_POINT thus expects id 5, time 0, kind 64 and int1
// 2.
DataStructFields addOf(int32_t kind, const void* point)
{
  return entityAt(0.0, [=](DataStructFields& f) {
    f.pointer2 = point;
    f.objectType = kind;
    f.int1 = 2;
  });
}

// The request of a point read: pointer2 is the caller's output, int1 the retrieval method and
// pointer1 the coordinate frame. The frame defaults to null, since of the reads in the table only
// the platform one sends it.
DataStructFields readOf(int32_t kind, double t, const void* point, int32_t method, const void* frame = nullptr)
{
  return entityAt(t, [=](DataStructFields& f) {
    f.pointer2 = point;
    f.objectType = kind;
    f.int1 = method;
    f.pointer1 = frame;
  });
}

// Point kinds are single bits: 1 platform, 2 beam, 4 gate, 16 generic, 32 laser, 64 line, 128
// projector. Point reads take their result from the address the host returns, null giving 0 and
// any other address 1, as the beam row shows. The remaining getters read a field back: most of
// them int1, but time for history seconds and the earliest and latest time, int2 for colour and
// id2 for target. A default time goes out as -1. Colour 0xFF0000FF exceeds the int32_t range, so
// it crosses int2 as a negative number and must come back with the same bits.
const DataStructCase SERIES_DATA_STRUCT_CALLS[] = {
  {"addPlatformPoint", resultOf([] { return addDataPoint(5, &PLATFORM_POINT); }), PI_SERVERFUNC_DATA_ADDDATAPOINT,
   addOf(1, &PLATFORM_POINT), writesInt1(0), "2", "0"},
  {"addBeamPoint", resultOf([] { return addDataPoint(5, &BEAM_POINT); }), PI_SERVERFUNC_DATA_ADDDATAPOINT,
   addOf(2, &BEAM_POINT), writesInt1(1), "2", "1"},
  {"addGatePoint", resultOf([] { return addDataPoint(5, &GATE_POINT); }), PI_SERVERFUNC_DATA_ADDDATAPOINT,
   addOf(4, &GATE_POINT), writesInt1(0), "2", "0"},
  {"addLobPoint", resultOf([] { return addDataPoint(5, &LOB_POINT); }), PI_SERVERFUNC_DATA_ADDDATAPOINT,
   addOf(64, &LOB_POINT), writesInt1(0), "2", "0"},
  {"getPlatformPointPassesItsFrame",
   resultOf([] { return getDataPoint(5, 3.0, &PLATFORM_POINT, PI_RETRIEVE_NEXT); }), PI_SERVERFUNC_DATA_GETDATAPOINT,
   readOf(1, 3.0, &PLATFORM_POINT, 1, stubAddress()), answersOnly(nullptr), "0", "0"},
  {"getBeamPointNotFound", resultOf([] { return getDataPoint(5, 3.0, &BEAM_POINT); }), PI_SERVERFUNC_DATA_GETDATAPOINT,
   readOf(2, 3.0, &BEAM_POINT, 0), answersOnly(&BEAM_POINT), "0", "1"},
  {"getGatePoint", resultOf([] { return getDataPoint(5, -1.0, &GATE_POINT, PI_RETRIEVE_LAST); }),
   PI_SERVERFUNC_DATA_GETDATAPOINT, readOf(4, -1.0, &GATE_POINT, 6), answersOnly(nullptr), "0", "0"},
  {"getLaserPoint", resultOf([] { return getDataPoint(5, 3.0, &LASER_POINT, PI_RETRIEVE_PREVIOUS_INCLUSIVE); }),
   PI_SERVERFUNC_DATA_GETDATAPOINT, readOf(32, 3.0, &LASER_POINT, 4), answersOnly(nullptr), "0", "0"},
  {"getProjectorPoint", resultOf([] { return getDataPoint(5, 3.0, &PROJECTOR_POINT, PI_RETRIEVE_CONDITIONAL); }),
   PI_SERVERFUNC_DATA_GETDATAPOINT, readOf(128, 3.0, &PROJECTOR_POINT, 8), answersOnly(nullptr), "0", "0"},
  {"getAllGenericDataPoints", resultOf([] { return getDataPoints(5, &GENERIC_POINTS); }),
   PI_SERVERFUNC_DATA_GETDATAPOINT, readOf(16, -1.0, &GENERIC_POINTS, -1), answersOnly(nullptr), "0", "0"},
  {"getGenericDataPointsAtTime", resultOf([] { return getDataPoints(5, 7.0, &GENERIC_POINTS); }),
   PI_SERVERFUNC_DATA_GETDATAPOINT, readOf(16, 7.0, &GENERIC_POINTS, 0), answersOnly(nullptr), "0", "0"},
  {"getNumberDataPoints", resultOf([] { return getNumberDataPoints(5); }), PI_SERVERFUNC_DATA_GETNUMBERDATAPOINTS,
   entityAt(0.0), writesInt1(12), "0", "12"},
  {"getHistoryLengthPoints", resultOf([] { return getHistoryLengthPoints(5); }),
   PI_SERVERFUNC_DATA_GETHISTORYLENGTHPOINTS, entityAt(0.0), writesInt1(50), "0", "50"},
  {"setHistoryLengthPoints", effectOf([] { setHistoryLengthPoints(5, 40); }), PI_SERVERFUNC_DATA_SETHISTORYLENGTHPOINTS,
   entityAt(0.0, [](DataStructFields& f) { f.int1 = 40; }), answersOnly(nullptr), "", ""},
  {"getHistoryLengthSeconds", resultOf([] { return getHistoryLengthSeconds(5); }),
   PI_SERVERFUNC_DATA_GETHISTORYLENGTHSECONDS, entityAt(0.0), writesTime(60.0), "0", "60"},
  {"setHistoryLengthSeconds", effectOf([] { setHistoryLengthSeconds(5, 30.0); }),
   PI_SERVERFUNC_DATA_SETHISTORYLENGTHSECONDS, entityAt(30.0), answersOnly(nullptr), "", ""},
  {"getEarliestTime", resultOf([] { return getEarliestTime(5); }), PI_SERVERFUNC_DATA_GETEARLIESTTIME,
   entityAt(PI_INVALID_DOUBLE), writesTime(10.0), "-999999999", "10"},
  {"getLatestTime", resultOf([] { return getLatestTime(5); }), PI_SERVERFUNC_DATA_GETLATESTTIME,
   entityAt(PI_INVALID_DOUBLE), writesTime(20.0), "-999999999", "20"},
  {"getStatusNow", resultOf([] { return int(getStatus(5)); }), PI_SERVERFUNC_DATA_GETSTATUS, entityAt(-1.0),
   writesInt1(1), "0", "1"},
  {"setStatus", effectOf([] { setStatus(5, PI_STATUS_VISIBLE, 4.0); }), PI_SERVERFUNC_DATA_SETSTATUS,
   entityAt(4.0, [](DataStructFields& f) { f.int1 = 1; }), answersOnly(nullptr), "", ""},
  {"getTrackingStatus", resultOf([] { return int(getTrackingStatus(5, 2.0)); }), PI_SERVERFUNC_DATA_GETTRACKINGSTATUS,
   entityAt(2.0), writesInt1(1), "0", "1"},
  {"setTrackingStatus", effectOf([] { setTrackingStatus(5, PI_TRACKING_STATUS_VALID); }),
   PI_SERVERFUNC_DATA_SETTRACKINGSTATUS, entityAt(-1.0, [](DataStructFields& f) { f.int1 = 1; }),
   answersOnly(nullptr), "", ""},
  {"getColor", resultOf([] { return getColor(5); }), PI_SERVERFUNC_DATA_GETCOLOR, entityAt(-1.0),
   writesFields([](PI_DATA_STRUCT& r) { r.int2 = int32_t(0xFF0000FFu); }), "0", shown(0xFF0000FFu)},
  {"setColor", effectOf([] { setColor(5, 0x00FF00FFu, 3.0); }), PI_SERVERFUNC_DATA_SETCOLOR,
   entityAt(3.0, [](DataStructFields& f) { f.int2 = 0x00FF00FF; }), answersOnly(nullptr), "", ""},
  {"getTarget", resultOf([] { return getTarget(5); }), PI_SERVERFUNC_DATA_GETTARGET, entityAt(-1.0),
   writesFields([](PI_DATA_STRUCT& r) { r.id2 = 9; }), "0", "9"},
  {"setTarget", effectOf([] { setTarget(5, 9, 3.0); }), PI_SERVERFUNC_DATA_SETTARGET,
   entityAt(3.0, [](DataStructFields& f) { f.id2 = 9; }), answersOnly(nullptr), "", ""},
};

// The array is defined above this line because ValuesIn needs its complete type to know how many
// rows there are.
INSTANTIATE_TEST_SUITE_P(DOVeriTimeSeries, DataStructCall, testing::ValuesIn(SERIES_DATA_STRUCT_CALLS),
                         rowName<DataStructCase>);

// Outputs and inputs for the catch-all rows below. They stay empty, as a row compares their
// addresses only, but their element types matter: they choose the overload of getDataPoints or
// addDataPoints that is called.
std::vector<PIPlatformPoint> PLATFORM_POINTS;
std::vector<PIPlatformPointAndID_t> POINTS_WITH_IDS;
PIPlatformIDPointMap_t POINT_MAP;
std::vector<PIBeamPoint> BEAM_POINTS;
std::vector<PIGatePoint> GATE_POINTS;
std::vector<PILaserPoint> LASER_POINTS;
std::vector<std::pair<double, int>> LASER_WIDTHS;
std::vector<std::pair<double, double>> LASER_RANGES;
std::vector<PILaserOffset> LASER_OFFSETS;
std::vector<PILobPoint> LOB_POINTS;
std::vector<PILobDrawStyle> DRAW_STYLES;
std::vector<PIProjectorPoint> PROJECTOR_POINTS;
std::vector<double> VELOCITY_TIMES;
std::vector<double> ORIENTATION_TIMES;
std::vector<std::pair<double, int>> WORKED_OUT_MARKS;
std::vector<std::pair<double, UniqueID_t>> TARGETS;
std::vector<std::pair<double, bool>> STATES;
std::vector<std::pair<double, PIColor_t>> COLORS;

// The range reads share this server function, and the first integer of the record tells the host
// which series is wanted.
const PIServerFunctions_t RANGE = PI_SERVERFUNC_DATA_GETDATAPOINTS;

// Integer 0 selects the operation or series and integer 1 carries the result. It usually starts at
// 1, which means failure, and the host writes 0 for success: laserWidthsInRange sends {4, 1} with
// times 10 and 20, and returns 1 until the host writes 0 to slot 1. The two projector adds start
// at 0 instead and return the 1 the host writes. Further integers are arguments, such as the width
// 3 in {3, 1, 3}. The entity id travels in the pointer list, at the position marked ID, and
// platform range reads add their frame as a third pointer.
const CatchAllCase SERIES_CATCHALL_CALLS[] = {
  {"addPointsOfOnePlatform", resultOf([] { return addDataPoints(5, &PLATFORM_POINTS); }),
   PI_SERVERFUNC_DATA_ADDDATAPOINTS, {0, 1}, {}, {}, {ID, &PLATFORM_POINTS}, writesInt(1, -1), "1", "-1"},
  {"addPointsWithIds", resultOf([] { return addDataPoints(&POINTS_WITH_IDS); }), PI_SERVERFUNC_DATA_ADDDATAPOINTS,
   {1, 1}, {}, {}, {&POINTS_WITH_IDS}, writesInt(1, 0), "1", "0"},
  {"addPointMap", resultOf([] { return addDataPoints(&POINT_MAP); }), PI_SERVERFUNC_DATA_ADDDATAPOINTS, {2, 1}, {}, {},
   {&POINT_MAP}, writesInt(1, 0), "1", "0"},
  {"flushEntityData", resultOf([] { return flushEntityData(5, FLUSH_TSPI); }), PI_SERVERFUNC_DATA_FLUSHDATA, {0, 1, 1},
   {}, {}, {ID}, writesInt(1, 0), "1", "0"},
  {"flushEntityDataRecursively", resultOf([] { return flushEntityData(5); }), PI_SERVERFUNC_DATA_FLUSHDATA, {0, 1, 0},
   {}, {}, {ID}, writesInt(1, 0), "1", "0"},
  {"addLaserOriDataPoint", resultOf([] { return addLaserOriDataPoint(5, &LASER_POINT); }), PI_SERVERFUNC_DATA_LASERDATA,
   {1, 1}, {}, {}, {ID, &LASER_POINT}, writesInt(1, 0), "1", "0"},
  {"addLaserMaxRangeDataPoint", resultOf([] { return addLaserMaxRangeDataPoint(5, 2.0, 900.0); }),
   PI_SERVERFUNC_DATA_LASERDATA, {2, 1}, {2.0, 900.0}, {}, {ID}, writesInt(1, 0), "1", "0"},
  {"addLaserWidthDataPointStartsFromFailure", resultOf([] { return addLaserWidthDataPoint(5, 2.0, 3); }),
   PI_SERVERFUNC_DATA_LASERDATA, {3, 1, 3}, {2.0}, {}, {ID}, writesInt(1, 0), "1", "0"},
  {"addLaserOffsetDataPointStartsFromFailure", resultOf([] { return addLaserOffsetDataPoint(5, &LASER_OFFSET); }),
   PI_SERVERFUNC_DATA_LASERDATA, {4, 1}, {}, {}, {ID, &LASER_OFFSET}, writesInt(1, 0), "1", "0"},
  {"platformPointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &PLATFORM_POINTS); }), RANGE, {0, 1},
   {10.0, 20.0}, {}, {ID, &PLATFORM_POINTS, stubAddress()}, writesInt(1, 0), "1", "0"},
  {"beamPointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &BEAM_POINTS); }), RANGE, {1, 1},
   {10.0, 20.0}, {}, {ID, &BEAM_POINTS}, writesInt(1, 0), "1", "0"},
  {"gatePointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &GATE_POINTS); }), RANGE, {2, 1},
   {10.0, 20.0}, {}, {ID, &GATE_POINTS}, writesInt(1, 0), "1", "0"},
  {"laserPointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &LASER_POINTS); }), RANGE, {3, 1},
   {10.0, 20.0}, {}, {ID, &LASER_POINTS}, writesInt(1, 0), "1", "0"},
  {"laserWidthsInRange", resultOf([] { return getLaserWidths(5, 10.0, 20.0, &LASER_WIDTHS); }), RANGE, {4, 1},
   {10.0, 20.0}, {}, {ID, &LASER_WIDTHS}, writesInt(1, 0), "1", "0"},
  {"laserMaxRangeInRange", resultOf([] { return getLaserMaxRange(5, 10.0, 20.0, &LASER_RANGES); }), RANGE, {5, 1},
   {10.0, 20.0}, {}, {ID, &LASER_RANGES}, writesInt(1, 0), "1", "0"},
  {"laserOffsetsInRange", resultOf([] { return getLaserOffsets(5, 10.0, 20.0, &LASER_OFFSETS); }), RANGE, {6, 1},
   {10.0, 20.0}, {}, {ID, &LASER_OFFSETS}, writesInt(1, 0), "1", "0"},
  {"lobPointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &LOB_POINTS); }), RANGE, {7, 1}, {10.0, 20.0},
   {}, {ID, &LOB_POINTS}, writesInt(1, 0), "1", "0"},
  {"lobDrawStylesInRange", resultOf([] { return getLobDrawStyles(5, 10.0, 20.0, &DRAW_STYLES); }), RANGE, {8, 1},
   {10.0, 20.0}, {}, {ID, &DRAW_STYLES}, writesInt(1, 0), "1", "0"},
  {"projectorPointsInRange", resultOf([] { return getDataPoints(5, 10.0, 20.0, &PROJECTOR_POINTS); }), RANGE, {9, 1},
   {10.0, 20.0}, {}, {ID, &PROJECTOR_POINTS}, writesInt(1, 0), "1", "0"},
  {"calculatedVelocityTimesInRange",
   resultOf([] { return getCalculatedVelocityTimes(5, 10.0, 20.0, &VELOCITY_TIMES); }), RANGE, {10, 1}, {10.0, 20.0},
   {}, {ID, &VELOCITY_TIMES}, writesInt(1, 0), "1", "0"},
  {"calculatedOrientationTimesInRange",
   resultOf([] { return getCalculatedOrientationTimes(5, 10.0, 20.0, &ORIENTATION_TIMES); }), RANGE, {11, 1},
   {10.0, 20.0}, {}, {ID, &ORIENTATION_TIMES}, writesInt(1, 0), "1", "0"},
  {"workedOutMarksInRange", resultOf([] { return getWorkedOutMarks(5, 10.0, 20.0, &WORKED_OUT_MARKS); }), RANGE,
   {12, 1}, {10.0, 20.0}, {}, {ID, &WORKED_OUT_MARKS}, writesInt(1, 0), "1", "0"},
  {"addLobDrawStyle", resultOf([] { return addLobDrawStyle(5, &DRAW_STYLE); }), PI_SERVERFUNC_DATA_LOBDRAWSTYLE, {0, 1},
   {}, {}, {ID, &DRAW_STYLE}, writesInt(1, 0), "1", "0"},
  {"getTargets", effectOf([] { getTargets(5, 1.0, 2.0, &TARGETS); }), PI_SERVERFUNC_DATA_GETTARGETS, {}, {1.0, 2.0},
   {}, {ID, &TARGETS}, writesNothing(), "", ""},
  {"getStates", effectOf([] { getStates(5, 1.0, 2.0, &STATES); }), PI_SERVERFUNC_DATA_GETSTATES, {}, {1.0, 2.0}, {},
   {ID, &STATES}, writesNothing(), "", ""},
  {"getColors", effectOf([] { getColors(5, 1.0, 2.0, &COLORS); }), PI_SERVERFUNC_DATA_GETCOLORS, {}, {1.0, 2.0}, {},
   {ID, &COLORS}, writesNothing(), "", ""},
  {"addProjectorFOV", resultOf([] { return addProjectorFOV(5, 1.0, 90.0); }), PI_SERVERFUNC_DATA_PROJECTOR, {3, 0},
   {1.0, 90.0}, {}, {ID}, writesInt(1, 1), "0", "1"},
  {"addProjectorOnOff", resultOf([] { return addProjectorOnOff(5, 1.0, true); }), PI_SERVERFUNC_DATA_PROJECTOR,
   {4, 0, 1}, {1.0}, {}, {ID}, writesInt(1, 1), "0", "1"},
};

// The suite is shared with other tables, so the first argument is what keeps these test names
// apart from theirs.
INSTANTIATE_TEST_SUITE_P(DOVeriTimeSeries, CatchAllCall, testing::ValuesIn(SERIES_CATCHALL_CALLS), rowName<CatchAllCase>);

// The table rows cannot know the address of a frame made during the call, so this test follows the
// pointer and compares the coordinate system behind it.
TEST(DOVeriTimeSeries, PlatformQueriesSendTheirFrameByAddress)
{
  RecordingHost host;
  // Starts at a system that none of the calls below expects, so a host function that never ran
  // would show up as a failure.
  PICoordSystem_t seen = PI_COORDSYS_NED;
  // The frame has to be read inside the answer: the one passed explicitly below is a temporary
  // that is gone once the call statement ends, so a stored pointer would dangle.
  host.answerRecord<PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETDATAPOINT, [&seen](PI_DATA_STRUCT& record) -> void* {
    seen = static_cast<const PICoordReferenceFrame*>(record.pointer1)->coordSystem;
    return nullptr;
  });
  PIPlatformPoint point;
  // No frame is given here, so this shows that the default is PI_COORDSYS_LLA.
  getDataPoint(5, 1.0, &point);
  EXPECT_EQ(PI_COORDSYS_LLA, seen);
  getDataPoint(5, 1.0, &point, PI_RETRIEVE_INTERPOLATE, PICoordReferenceFrame(PI_COORDSYS_ECEF));
  EXPECT_EQ(PI_COORDSYS_ECEF, seen);

  // The 0 picks the platform series among the range reads, matching the first integer of the
  // platformPointsInRange row. The frame follows the id and the output vector at index 2, and at()
  // throws if the client sent fewer pointers.
  host.answer(RANGE, 0, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = static_cast<const PICoordReferenceFrame*>(record.pointers.at(2))->coordSystem;
    return nullptr;
  });
  std::vector<PIPlatformPoint> points;
  // Asks for a third system, because seen still holds PI_COORDSYS_ECEF from the previous read.
  getDataPoints(5, 0.0, 1.0, &points, PICoordReferenceFrame(PI_COORDSYS_ENU));
  EXPECT_EQ(PI_COORDSYS_ENU, seen);
}

TEST(DOVeriTimeSeries, PointReadsWithANullOutputFailWithoutAsking)
{
  RecordingHost host;
  // The cast selects the overload, as a bare nullptr would fit several of them.
  EXPECT_EQ(1, getDataPoint(5, 1.0, static_cast<PIPlatformPoint*>(nullptr)));
  EXPECT_EQ(1, getDataPoint(5, 1.0, static_cast<PIBeamPoint*>(nullptr)));
  EXPECT_EQ(1, getDataPoint(5, 1.0, static_cast<PIProjectorPoint*>(nullptr)));
  EXPECT_EQ(1, getDataPoints(5, static_cast<std::vector<PIGenericDataPoint>*>(nullptr)));
  // The result 1 alone could also come from a host that returned a non-null address. The empty
  // call list proves that the client refused before sending anything.
  EXPECT_TRUE(host.calls().empty());
}

// Without a host a point read returns 1, unlike the 0 that the table expects when a host returns
// null. The adds return the value they would have sent as their preset: 2 for addDataPoint and 1
// for the laser calls.
TEST(DOVeriTimeSeries, WithoutAHostReadsFailAndAddsAnswerTheirPresets)
{
  // Stops the test if a host is still installed, since the results below hold only without one.
  ASSERT_EQ(nullptr, g_FunctionMap);
  testing::internal::CaptureStderr();
  // Its time of 3.0 differs from the 1.0 asked for, so the check after the read can tell that the
  // failed call left the caller's point alone.
  PIBeamPoint point(3.0, 0.5, 0.5, 10.0);
  EXPECT_EQ(1, getDataPoint(5, 1.0, &point));
  EXPECT_EQ(3.0, point.time);
  EXPECT_EQ(2, addDataPoint(5, &PLATFORM_POINT));
  EXPECT_EQ(1, addLaserWidthDataPoint(5, 1.0, 2));
  EXPECT_EQ(1, addLaserOffsetDataPoint(5, &LASER_OFFSET));
  EXPECT_EQ(1, addLaserOriDataPoint(5, &LASER_POINT));
  EXPECT_EQ(PI_INVALID_DOUBLE, getEarliestTime(5));
  // Closes the capture opened above, so that a later test can start its own.
  testing::internal::GetCapturedStderr();
}

}
