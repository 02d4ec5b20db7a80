/*
 * Tests the calls that create, find, update, list and remove entities, along with their offsets,
 * aliases, scale and projector settings. One table covers calls that send a PI_DATA_STRUCT with
 * fixed fields, the other those that send a PI_DATA_CATCHALL with lists of values. Both drive
 * shared parameterized tests over file-level objects whose addresses the rows compare. The tests
 * after them use scripted handlers, or no host at all, for full-width identifiers, appended
 * results, null outputs and a missing host.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/DataStructCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

// Created once at file level so that the same address can appear in the call and in the expected
// fields; the rows check which object is passed, not what it contains.
PIPlatformHeader PLATFORM_HEADER("Eagle");
PIPlatformPoint INITIAL_PLATFORM_POINT(0.0, PIPoint(0.1, 0.2, 30.0));
PIBeamHeader BEAM_HEADER("Radar");
PIBeamPoint INITIAL_BEAM_POINT(0.0, 0.1, 0.2, 1000.0);
PIGateHeader GATE_HEADER("Gate");
PIGatePoint INITIAL_GATE_POINT(0.0, 0.1, 0.2, 0.3, 0.4, 10.0, 20.0);
PILobHeader LOB_HEADER("Bearing");
PILaserHeader LASER_HEADER;
PIProjectorHeader PROJECTOR_HEADER("Projector");
PICustomRenderingHeader RENDERING_HEADER("Rendering", "cones");
PIGenericDataPoint GENERIC_POINT(5.0, -1.0, "tag", "data");
std::vector<UniqueID_t> ENTITY_IDS;

/// Answers a create or find with the identifier 42.
const auto writesId42 = writesFields([](PI_DATA_STRUCT& r) { r.id = 42; });

// A row gives the fields the request must carry, then the answer, then the result without and with
// that answer. The slot that holds the result differs by call: creates and finds use id, lists and
// getObjectType use int1, getObjectHost uses id2, and getHeader relies on the pointer the host
// returns.
const DataStructCase ENTITY_DATA_STRUCT_CALLS[] = {
  {"createPlatform", resultOf([] { return createPlatform(&PLATFORM_HEADER, &INITIAL_PLATFORM_POINT); }),
   PI_SERVERFUNC_DATA_CREATEOBJECT, fields([](DataStructFields& f) {
     // The object types in these rows are single bits: 1 for a platform, 2 for a beam, 4 for a
     // gate, 16 for generic data, 32 for a laser, 64 for a lob, 128 for a projector and 256 for a
     // custom rendering.
     f.objectType = 1;
     f.pointer1 = &PLATFORM_HEADER;
     f.pointer2 = &INITIAL_PLATFORM_POINT;
   }),
   writesId42, "0", "42"},
  {"createBeam", resultOf([] { return createBeam(7, &BEAM_HEADER, &INITIAL_BEAM_POINT); }), PI_SERVERFUNC_DATA_CREATEOBJECT,
   fields([](DataStructFields& f) {
     f.objectType = 2;
     f.pointer1 = &BEAM_HEADER;
     f.pointer2 = &INITIAL_BEAM_POINT;
     // The host entity goes into id2, because id is the slot in which the new identifier comes
     // back.
     f.id2 = 7;
     // The draw flag left at its default is sent as 1; createGateNotDrawn below passes false and
     // sends -1, not 0.
     f.int1 = 1;
   }),
   writesId42, "0", "42"},
  {"createGateNotDrawn", resultOf([] { return createGate(8, &GATE_HEADER, &INITIAL_GATE_POINT, false); }),
   PI_SERVERFUNC_DATA_CREATEOBJECT, fields([](DataStructFields& f) {
     f.objectType = 4;
     f.pointer1 = &GATE_HEADER;
     f.pointer2 = &INITIAL_GATE_POINT;
     f.id2 = 8;
     f.int1 = -1;
   }),
   writesId42, "0", "42"},
  {"createLob", resultOf([] { return createLob(7, &LOB_HEADER); }), PI_SERVERFUNC_DATA_CREATEOBJECT,
   fields([](DataStructFields& f) {
     f.objectType = 64;
     f.pointer1 = &LOB_HEADER;
     f.id2 = 7;
   }),
   writesId42, "0", "42"},
  {"createLaserPassesItsOriginalId",
   resultOf([] { return createLaser(7, &LASER_HEADER, 99); }), PI_SERVERFUNC_DATA_CREATEOBJECT,
   fields([](DataStructFields& f) {
     f.objectType = 32;
     f.pointer1 = &LASER_HEADER;
     // The original identifier 99 travels by an address inside the call, which the row cannot know
     // beforehand. The answer below reads through it and returns the value as the new identifier,
     // so the result 99 proves what was pointed to.
     f.pointer2 = stubAddress();
     f.id2 = 7;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.id = *static_cast<uint64_t*>(r.pointer2); }), "0", "99"},
  {"createProjector", resultOf([] { return createProjector(9, &PROJECTOR_HEADER); }), PI_SERVERFUNC_DATA_CREATEOBJECT,
   fields([](DataStructFields& f) {
     f.objectType = 128;
     f.pointer1 = &PROJECTOR_HEADER;
     f.id2 = 9;
   }),
   writesId42, "0", "42"},
  {"createCustomRendering", resultOf([] { return createCustomRendering(0, &RENDERING_HEADER); }),
   PI_SERVERFUNC_DATA_CREATEOBJECT, fields([](DataStructFields& f) {
     f.objectType = 256;
     f.pointer1 = &RENDERING_HEADER;
   }),
   writesId42, "0", "42"},
  {"createGenericDataStartsFromFailure", resultOf([] { return createGenericData(0, &GENERIC_POINT); }),
   PI_SERVERFUNC_DATA_CREATEOBJECT, fields([](DataStructFields& f) {
     f.objectType = 16;
     // Generic data goes into pointer2, where the platform, beam and gate rows put their initial
     // point; there is no header to put into pointer1.
     f.pointer2 = &GENERIC_POINT;
     // Preset to 1 because this call returns a status and not an identifier: 0 is success, and an
     // unanswered request must read as failure.
     f.id = 1;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.id = 0; }), "1", "0"},
  {"getObjectType", resultOf([] { return int(getObjectType(42)); }), PI_SERVERFUNC_DATA_GETOBJECTTYPE,
   fields([](DataStructFields& f) { f.id = 42; }), writesFields([](PI_DATA_STRUCT& r) { r.int1 = 2; }), "0", "2"},
  {"findPlatform", resultOf([] { return findPlatform("Eagle"); }), PI_SERVERFUNC_DATA_FINDOBJECT,
   fields([](DataStructFields& f) {
     f.text = "Eagle";
     f.objectType = 1;
   }),
   writesId42, "0", "42"},
  {"findBeam", resultOf([] { return findBeam("Radar"); }), PI_SERVERFUNC_DATA_FINDOBJECT,
   fields([](DataStructFields& f) {
     f.text = "Radar";
     f.objectType = 2;
   }),
   writesId42, "0", "42"},
  {"findGate", resultOf([] { return findGate("Gate"); }), PI_SERVERFUNC_DATA_FINDOBJECT,
   fields([](DataStructFields& f) {
     f.text = "Gate";
     f.objectType = 4;
   }),
   writesId42, "0", "42"},
  {"findPlatformBeamOrGateSearchesEveryKind", resultOf([] { return findPlatformBeamOrGate("Laser"); }),
   PI_SERVERFUNC_DATA_FINDOBJECT, fields([](DataStructFields& f) {
     f.text = "Laser";
     // 8 is the type that matches any kind of entity; getObjectList below sends it as well.
     f.objectType = 8;
   }),
   writesId42, "0", "42"},
  {"updatePlatformHeader", effectOf([] { updateHeader(5, &PLATFORM_HEADER); }), PI_SERVERFUNC_DATA_UPDATEHEADER,
   fields([](DataStructFields& f) {
     f.id = 5;
     f.pointer1 = &PLATFORM_HEADER;
     f.objectType = 1;
   }),
   answersOnly(nullptr), "", ""},
  {"updateCustomRenderingHeader", effectOf([] { updateHeader(5, &RENDERING_HEADER); }),
   PI_SERVERFUNC_DATA_UPDATEHEADER, fields([](DataStructFields& f) {
     f.id = 5;
     f.pointer1 = &RENDERING_HEADER;
     f.objectType = 256;
   }),
   answersOnly(nullptr), "", ""},
  {"getHeaderFilled", resultOf([] { return getHeader(5, &BEAM_HEADER); }), PI_SERVERFUNC_DATA_GETHEADER,
   fields([](DataStructFields& f) {
     // A null return from the host means that the header was filled, and the call turns it into 0.
     f.id = 5;
     f.pointer1 = &BEAM_HEADER;
     f.objectType = 2;
   }),
   answersOnly(nullptr), "0", "0"},
  {"getHeaderOfUnknownEntity", resultOf([] { return getHeader(5, &LASER_HEADER); }), PI_SERVERFUNC_DATA_GETHEADER,
   fields([](DataStructFields& f) {
     // The answer in this row, &ENTITY_IDS, is used only for being non-null: the call turns such a
     // pointer into 1.
     f.id = 5;
     f.pointer1 = &LASER_HEADER;
     f.objectType = 32;
   }),
   answersOnly(&ENTITY_IDS), "0", "1"},
  {"getPlatformList", resultOf([] { return getPlatformList(&ENTITY_IDS); }), PI_SERVERFUNC_DATA_GETOBJECTLIST,
   fields([](DataStructFields& f) {
     f.pointer1 = &ENTITY_IDS;
     f.objectType = 1;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.int1 = 3; }), "0", "3"},
  {"getLaserListOfHost", resultOf([] { return getLaserList(7, &ENTITY_IDS); }), PI_SERVERFUNC_DATA_GETOBJECTLIST,
   fields([](DataStructFields& f) {
     f.pointer1 = &ENTITY_IDS;
     f.objectType = 32;
     // The host whose lasers are wanted goes into id here, whereas the creates put it into id2.
     f.id = 7;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.int1 = 2; }), "0", "2"},
  {"getObjectList", resultOf([] { return getObjectList(&ENTITY_IDS); }), PI_SERVERFUNC_DATA_GETOBJECTLIST,
   fields([](DataStructFields& f) {
     f.pointer1 = &ENTITY_IDS;
     f.objectType = 8;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.int1 = 9; }), "0", "9"},
  {"getGenericDataList", resultOf([] { return getGenericDataList(&ENTITY_IDS); }), PI_SERVERFUNC_DATA_GETOBJECTLIST,
   fields([](DataStructFields& f) {
     f.pointer1 = &ENTITY_IDS;
     f.objectType = 16;
     // Of the list calls in this table only this one presets int1 to -1, so an unanswered request
     // can be told from an empty list.
     f.int1 = -1;
   }),
   writesFields([](PI_DATA_STRUCT& r) { r.int1 = 1; }), "-1", "1"},
  {"getObjectOffset", resultOf([] {
     const PIPoint p = getObjectOffset(5);
     return shown(p.x) + "," + shown(p.y) + "," + shown(p.z);
   }),
   PI_SERVERFUNC_DATA_GETOFFSET, fields([](DataStructFields& f) { f.id = 5; }), writesFields([](PI_DATA_STRUCT& r) {
     // The answer has to supply all three values; an unanswered request gives -999999999 in each
     // component.
     r.value1 = 1.0;
     r.value2 = 2.0;
     r.value3 = 3.0;
   }),
   "-999999999,-999999999,-999999999", "1,2,3"},
  {"setObjectOffset", effectOf([] { setObjectOffset(5, PIPoint(1.0, 2.0, 3.0)); }), PI_SERVERFUNC_DATA_SETOFFSET,
   fields([](DataStructFields& f) {
     f.id = 5;
     f.value1 = 1.0;
     f.value2 = 2.0;
     f.value3 = 3.0;
   }),
   answersOnly(nullptr), "", ""},
  {"getObjectHost", resultOf([] { return getObjectHost(5); }), PI_SERVERFUNC_DATA_GETHOST,
   fields([](DataStructFields& f) { f.id = 5; }), writesFields([](PI_DATA_STRUCT& r) { r.id2 = 7; }), "0", "7"},
};

INSTANTIATE_TEST_SUITE_P(DOVeriEntities, DataStructCall, testing::ValuesIn(ENTITY_DATA_STRUCT_CALLS), rowName<DataStructCase>);

std::string RASTER_FILE;
PICoordReferenceFrame FRAME;
UniqueID_t NEW_ID = 0;
// getPlatformScale returns nothing and is given three separate pointers, so the elements serve as
// distinct addresses to check.
double SCALE[3] = {0.0, 0.0, 0.0};

/// Writes the point through pointers[1].
void writesOffset(PI_DATA_CATCHALL& record)
{
  *static_cast<PIPoint*>(record.pointers.at(1)) = PIPoint(0.1, 0.2, 0.3);
}

// Puts a point into one comparable text. In the rows below 0.1 appears as 0.10000000000000001,
// since 17 significant digits are enough to identify a double exactly.
std::string shownPoint(const PIPoint& p)
{
  return shown(p.x) + "," + shown(p.y) + "," + shown(p.z);
}

// The integers start with the selector where a call has one; the scale calls have none. An integer
// or flag result has its preset at index 1, which decides what silence means:
// getPlatformInterpolate presets 1 and so reads as true, while setProjectorRasterID presets 0. The
// rows ending in Forwards show that beam, gate and projector variants send the same request as the
// platform's. Calls that return text keep a string slot, which the answer replaces.
// setPlatformScale with one factor sends 1.0 for the other two.
const CatchAllCase ENTITY_CATCHALL_CALLS[] = {
  {"getOriginalId", resultOf([] { return getOriginalId(5); }), PI_SERVERFUNC_DATA_ORIGINALID, {0}, {}, {},
   {stubAddress(), stubAddress()}, writesThrough<uint64_t>(1, 1234), "0", "1234"},
  {"deleteGenericData", resultOf([] { return deleteGenericData(0, "wind"); }), PI_SERVERFUNC_DATA_DELETEOBJECT, {0, 1},
   {}, {"wind"}, {stubAddress()}, writesInt(1, 0), "1", "0"},
  {"getObjectAlias", resultOf([] { return getObjectAlias(5); }), PI_SERVERFUNC_DATA_ALIAS, {0}, {}, {""},
   {stubAddress()}, writesString(0, "Lead"), "", "Lead"},
  {"setObjectAlias", resultOf([] { return setObjectAlias(5, "Lead"); }), PI_SERVERFUNC_DATA_ALIAS, {1, 1}, {}, {"Lead"},
   {stubAddress()}, writesInt(1, 0), "1", "0"},
  {"removeEntity", effectOf([] { removeEntity(5); }), PI_SERVERFUNC_DATA_REMOVEOBJECT, {0}, {}, {}, {stubAddress()},
   writesNothing(), "", ""},
  {"removePlatformBeamOrGateForced", effectOf([] { removePlatformBeamOrGate(5, true); }),
   PI_SERVERFUNC_DATA_REMOVEOBJECT, {1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getPlatformOrientationOffset", resultOf([] { return shownPoint(getPlatformOrientationOffset(5)); }),
   PI_SERVERFUNC_DATA_ORIOFFSET, {0}, {}, {}, {stubAddress(), stubAddress()}, writesOffset,
   "-999999999,-999999999,-999999999", "0.10000000000000001,0.20000000000000001,0.29999999999999999"},
  {"setPlatformOrientationOffset", effectOf([] { setPlatformOrientationOffset(5, PIPoint(0.1, 0.2, 0.3)); }),
   PI_SERVERFUNC_DATA_ORIOFFSET, {1}, {}, {}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"getObjectOrientationOffset", resultOf([] { return shownPoint(getObjectOrientationOffset(5)); }),
   PI_SERVERFUNC_DATA_ORIOFFSET, {2}, {}, {}, {stubAddress(), stubAddress()}, writesOffset,
   "-999999999,-999999999,-999999999", "0.10000000000000001,0.20000000000000001,0.29999999999999999"},
  {"setObjectOrientationOffset", effectOf([] { setObjectOrientationOffset(5, PIPoint(0.1, 0.2, 0.3)); }),
   PI_SERVERFUNC_DATA_ORIOFFSET, {3}, {}, {}, {stubAddress(), stubAddress()}, writesNothing(), "", ""},
  {"getPlatformScale", effectOf([] { getPlatformScale(5, &SCALE[0], &SCALE[1], &SCALE[2]); }),
   PI_SERVERFUNC_DATA_GETPLATFORMSCALE, {}, {}, {}, {stubAddress(), &SCALE[0], &SCALE[1], &SCALE[2]}, writesNothing(),
   "", ""},
  {"setPlatformScale", effectOf([] { setPlatformScale(5, 2.0); }), PI_SERVERFUNC_DATA_SETPLATFORMSCALE, {},
   {2.0, 1.0, 1.0}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getPlatformInterpolate", resultOf([] { return getPlatformInterpolate(5); }), PI_SERVERFUNC_DATA_ENTITYINTERPPOS,
   {0, 1}, {}, {}, {stubAddress()}, writesInt(1, 0), "true", "false"},
  {"getBeamInterpolatePositionForwards", resultOf([] { return getBeamInterpolatePosition(5); }),
   PI_SERVERFUNC_DATA_ENTITYINTERPPOS, {0, 1}, {}, {}, {stubAddress()}, writesInt(1, 0), "true", "false"},
  {"getProjectorInterpolateFovForwards", resultOf([] { return getProjectorInterpolateFov(5); }),
   PI_SERVERFUNC_DATA_ENTITYINTERPPOS, {0, 1}, {}, {}, {stubAddress()}, writesInt(1, 0), "true", "false"},
  {"setPlatformInterpolate", effectOf([] { setPlatformInterpolate(5, true); }), PI_SERVERFUNC_DATA_ENTITYINTERPPOS,
   {1, 1}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"setGateInterpolatePositionForwards", effectOf([] { setGateInterpolatePosition(5, false); }),
   PI_SERVERFUNC_DATA_ENTITYINTERPPOS, {1, 0}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"addProjector", resultOf([] { return addProjector("Eagle", "Spot", &NEW_ID); }), PI_SERVERFUNC_DATA_PROJECTOR,
   {1, 0}, {}, {"Eagle", "Spot"}, {&NEW_ID}, writesInt(1, 1), "0", "1"},
  {"removeProjector", resultOf([] { return removeProjector(5); }), PI_SERVERFUNC_DATA_PROJECTOR, {2, 0}, {}, {},
   {stubAddress()}, writesInt(1, 1), "0", "1"},
  {"setProjectorRasterFileName", resultOf([] { return setProjectorRasterFileName(5, "map.png"); }),
   PI_SERVERFUNC_DATA_PROJECTOR, {5, 0}, {}, {"map.png"}, {stubAddress()}, writesInt(1, 1), "0", "1"},
  {"setProjectorRasterID", resultOf([] { return setProjectorRasterID(5, 77); }), PI_SERVERFUNC_DATA_PROJECTOR, {6, 0},
   {}, {}, {stubAddress(), stubAddress()}, writesInt(1, 1), "0", "1"},
  {"getProjectorRasterFileName", resultOf([] { return getProjectorRasterFileName(5, &RASTER_FILE); }),
   PI_SERVERFUNC_DATA_PROJECTOR, {7, 0}, {}, {}, {stubAddress(), &RASTER_FILE}, writesInt(1, 1), "0", "1"},
  {"getScenarioCoordReferenceFrame", resultOf([] { return getScenarioCoordReferenceFrame(&FRAME); }),
   PI_SERVERFUNC_DATA_ORIGINALT, {7, 1}, {}, {}, {&FRAME}, writesInt(1, 0), "1", "0"},
  {"commitObject", effectOf([] { commitObject(5); }), PI_SERVERFUNC_DATA_SCENARIOPROPS, {2}, {}, {}, {stubAddress()},
   writesNothing(), "", ""},
  {"getAzimuthOffset", resultOf([] { return getAzimuthOffset(5); }), PI_SERVERFUNC_DATA_AZELOFFSET, {0}, {0.0}, {},
   {stubAddress()}, writesDouble(0, 0.5), "0", "0.5"},
  {"setAzimuthOffset", effectOf([] { setAzimuthOffset(5, 0.5); }), PI_SERVERFUNC_DATA_AZELOFFSET, {1}, {0.5}, {},
   {stubAddress()}, writesNothing(), "", ""},
  {"getElevationOffset", resultOf([] { return getElevationOffset(5); }), PI_SERVERFUNC_DATA_AZELOFFSET, {2}, {0.0}, {},
   {stubAddress()}, writesDouble(0, -0.25), "0", "-0.25"},
  {"setElevationOffset", effectOf([] { setElevationOffset(5, -0.25); }), PI_SERVERFUNC_DATA_AZELOFFSET, {3}, {-0.25},
   {}, {stubAddress()}, writesNothing(), "", ""},
  {"setPlatformRCSPatternFileName", effectOf([] { setPlatformRCSPatternFileName(5, "ship.rcs"); }),
   PI_SERVERFUNC_DATA_PLATFORMRCS, {0}, {}, {"ship.rcs"}, {stubAddress()}, writesNothing(), "", ""},
  {"getPlatformRCSPatternFileName", resultOf([] { return getPlatformRCSPatternFileName(5); }),
   PI_SERVERFUNC_DATA_PLATFORMRCS, {1}, {}, {""}, {stubAddress()}, writesString(0, "ship.rcs"), "", "ship.rcs"},
  {"findObjectStartsFromFailure", resultOf([] { return findObject(PI_OBJECT_BEAM, "Radar", &ENTITY_IDS); }),
   PI_SERVERFUNC_DATA_FIND, {1, 1, 2}, {}, {"Radar"}, {&ENTITY_IDS}, writesInt(1, 0), "1", "0"},
};

// The same prefix serves both tables of this file, since they instantiate different suites,
// DataStructCall and CatchAllCall.
INSTANTIATE_TEST_SUITE_P(DOVeriEntities, CatchAllCall, testing::ValuesIn(ENTITY_CATCHALL_CALLS), rowName<CatchAllCase>);

TEST(DOVeriEntities, IdentifiersTravelAsTheirFullSixtyFourBitValue)
{
  RecordingHost host;
  uint64_t seen = 0;
  host.answer(PI_SERVERFUNC_DATA_ORIGINALID, 0, [&seen](PI_DATA_CATCHALL& record) -> void* {
    // Checks the value pointed to, whereas the getOriginalId row only gives stubAddress() for this
    // slot.
    seen = *static_cast<const uint64_t*>(record.pointers[0]);
    return nullptr;
  });
  // Cut to 32 bits this would arrive as 0x9ABCDEF0, so a lost upper half would be caught.
  getOriginalId(0x123456789ABCDEF0ull);
  EXPECT_EQ(0x123456789ABCDEF0ull, seen);
}

TEST(DOVeriEntities, FindObjectsByOriginalIdCountsOnlyWhatTheHostAppended)
{
  RecordingHost host;
  // The handler appends to the caller's vector and writes no count, so the client has to work out
  // the number itself.
  host.answer(PI_SERVERFUNC_DATA_FIND, 0, [](PI_DATA_CATCHALL& record) -> void* {
    EXPECT_EQ(77u, *static_cast<const uint64_t*>(record.pointers[0]));
    auto* found = static_cast<std::vector<UniqueID_t>*>(record.pointers[1]);
    found->push_back(30);
    found->push_back(31);
    found->push_back(32);
    return nullptr;
  });
  // Two identifiers are already there, so the vector grows from 2 to 5 and the result must be the
  // difference, 3. The older entries must keep their place at the front.
  std::vector<UniqueID_t> ids = {10, 11};
  EXPECT_EQ(3, findObjectsByOriginalID(77, &ids));
  EXPECT_EQ((std::vector<UniqueID_t>{10, 11, 30, 31, 32}), ids);
}

TEST(DOVeriEntities, NullOutputsSendNothing)
{
  RecordingHost host;
  // This call returns a count, so nothing found is 0, while the two below return a status in which
  // 1 is failure.
  EXPECT_EQ(0, findObjectsByOriginalID(77, nullptr));
  EXPECT_EQ(1, findObject(PI_OBJECT_PLATFORM, "Eagle", nullptr));
  // The cast picks the platform overload; a bare nullptr would fit the overloads for other header
  // types as well.
  EXPECT_EQ(1, getHeader(5, static_cast<PIPlatformHeader*>(nullptr)));
  EXPECT_TRUE(host.calls().empty());
}

TEST(DOVeriEntities, GetHeaderWithoutAHostFailsAndLeavesTheHeader)
{
  ASSERT_EQ(nullptr, g_FunctionMap);
  // Filled with recognizable values, so that a header cleared or overwritten on failure would
  // show.
  PIPlatformHeader header("Mine", 3);
  testing::internal::CaptureStderr();
  // Here 1 must come from the missing host alone: with a host, a null return counts as success and
  // gives 0.
  EXPECT_EQ(1, getHeader(5, &header));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ("Mine", header.callsign);
  EXPECT_EQ(3u, header.originalID);
}

}
