/*
 * Checks how the terrain client functions pack their arguments into a catch-all record and how
 * they read the host's answer back out of it. The tables describe one call per row, with the
 * record it must send and the result it must show, and the instantiations below hand those rows to
 * the CatchAllCall test. The separate tests cover what a single row cannot state: that two
 * overloads send equal records, that outputs keep their value when nobody answers, and that a host
 * can fill a caller's list.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PIORVANE;

namespace
{

// The rows of the four tables all use this one function code, so the first integer of a record is
// what tells one operation from another.
const PIServerFunctions_t TERRAIN = PI_SERVERFUNC_ORVANE_TERRAIN;

// Caller variables whose addresses the stubs pass through unchanged.
int g_id = 0;
// Passed by reference. Its row expects the address of this very object, so a stub that sent the
// host a copy would fail.
std::vector<int> g_layers;
long g_texture = 0;
// An array argument decays to the address of its first element, and that address is what the row
// compares. The answer used there writes only a status, so the contents do not matter.
double g_bounds[4] = {};
unsigned char g_pixels[4] = {};

/// A status call that succeeds: the host writes 0 into ints[1].
const auto SUCCEEDS = writesInt(1, 0);

// A row holds the test name, the call, the function code, the expected integers, doubles, strings
// and pointers, then the host's answer and the result shown without and with it. The first integer
// is the selector. The second is the status, which starts at 1 and is returned as it stands after
// the call, so deleteSphere(4) sends {3, 1, 4} and shows "1" unanswered and "0" once SUCCEEDS has
// run. Enums and bools travel as integers after it: PI_SPHEREFACE_FRONTANDBACK as 2, true as 1.
const CatchAllCase SPHERE_CALLS[] = {
  {"loadTerrainConfiguration", resultOf([] { return loadTerrainConfiguration("world.earth"); }), TERRAIN, {1, 1}, {},
   {"world.earth"}, {}, SUCCEEDS, "1", "0"},
  {"createSphere", resultOf([] { return createSphere("moon", &g_id); }), TERRAIN, {2, 1}, {}, {"moon"}, {&g_id},
   SUCCEEDS, "1", "0"},
  {"deleteSphere", resultOf([] { return deleteSphere(4); }), TERRAIN, {3, 1, 4}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"deleteAllSpheres", resultOf([] { return deleteAllSpheres(); }), TERRAIN, {4, 1}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setSphereRadius", resultOf([] { return setSphereRadius(4, 1737400.0); }), TERRAIN, {5, 1, 4}, {1737400.0}, {}, {},
   SUCCEEDS, "1", "0"},
  {"setSphereHorizonCullingRadius", resultOf([] { return setSphereHorizonCullingRadius(4, 1.5e6); }), TERRAIN,
   {6, 1, 4}, {1.5e6}, {}, {}, SUCCEEDS, "1", "0"},
  {"setSphereFacingMode", resultOf([] { return setSphereFacingMode(4, PI_SPHEREFACE_FRONTANDBACK); }), TERRAIN,
   {7, 1, 4, 2}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setSphereSemiTransparent", resultOf([] { return setSphereSemiTransparent(4, true); }), TERRAIN, {8, 1, 4, 1}, {},
   {}, {}, SUCCEEDS, "1", "0"},
  {"addSphereToViewport", resultOf([] { return addSphereToViewport("MainView", 4); }), TERRAIN, {9, 1, 4}, {},
   {"MainView"}, {}, SUCCEEDS, "1", "0"},
  {"removeSphereFromViewport", resultOf([] { return removeSphereFromViewport("Inset", 4); }), TERRAIN, {10, 1, 4}, {},
   {"Inset"}, {}, SUCCEEDS, "1", "0"},
  {"findSphere", resultOf([] { return findSphere("moon", &g_id); }), TERRAIN, {28, 1}, {}, {"moon"}, {&g_id},
   SUCCEEDS, "1", "0"},
};

// Short overloads send 0 where the long ones send their first argument: removeTextureLayer(7)
// gives {12, 1, 0, 7}. Transparency and opacity share selectors 14 and 36 and the value is not
// inverted, so 0.75 stays 0.75. Getters that return a name or a number have no status slot; they
// preset the string or double that the host overwrites, so an unanswered opacity is 1 and an
// unanswered name is empty. getTextureLayerActive does return its status slot as a bool, and only
// 1 counts as true: 0 and 2 both give false.
const CatchAllCase LAYER_CALLS[] = {
  {"addTextureLayerLong", resultOf([] { return addTextureLayer(9, 3, "imagery", &g_id); }), TERRAIN, {11, 1, 9, 3},
   {}, {"imagery"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addTextureLayerShort", resultOf([] { return addTextureLayer(3, "imagery", &g_id); }), TERRAIN, {11, 1, 0, 3}, {},
   {"imagery"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"removeTextureLayerLong", resultOf([] { return removeTextureLayer(9, 7); }), TERRAIN, {12, 1, 9, 7}, {}, {}, {},
   SUCCEEDS, "1", "0"},
  {"removeTextureLayerShort", resultOf([] { return removeTextureLayer(7); }), TERRAIN, {12, 1, 0, 7}, {}, {}, {},
   SUCCEEDS, "1", "0"},
  {"setTextureLayerActiveLong", resultOf([] { return setTextureLayerActive(9, 7, true); }), TERRAIN,
   {13, 1, 9, 7, 1}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerActiveShort", resultOf([] { return setTextureLayerActive(7, false); }), TERRAIN,
   {13, 1, 0, 7, 0}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerTransparencyLongPassesTheValue", resultOf([] { return setTextureLayerTransparency(9, 7, 0.25); }),
   TERRAIN, {14, 1, 9, 7}, {0.25}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerOpacity", resultOf([] { return setTextureLayerOpacity(7, 0.25); }), TERRAIN, {14, 1, 0, 7},
   {0.25}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerTransparencyShortForwardsToOpacity", resultOf([] { return setTextureLayerTransparency(7, 0.75); }),
   TERRAIN, {14, 1, 0, 7}, {0.75}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerCloudTransparencyLong",
   resultOf([] { return setTextureLayerCloudTransparency(9, 7, true, 200, 40); }), TERRAIN,
   {15, 1, 9, 7, 1, 200, 40}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerCloudTransparencyShort",
   resultOf([] { return setTextureLayerCloudTransparency(7, true, 200, 40); }), TERRAIN, {15, 1, 0, 7, 1, 200, 40},
   {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerWaterMask", resultOf([] { return setTextureLayerWaterMask(9, 7, true); }), TERRAIN,
   {16, 1, 9, 7, 1}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"addAltitudeLayerLong", resultOf([] { return addAltitudeLayer(9, 3, "elevation", &g_id); }), TERRAIN,
   {17, 1, 9, 3}, {}, {"elevation"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addAltitudeLayerShort", resultOf([] { return addAltitudeLayer(3, "elevation", &g_id); }), TERRAIN,
   {17, 1, 0, 3}, {}, {"elevation"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"removeAltitudeLayerLong", resultOf([] { return removeAltitudeLayer(9, 7); }), TERRAIN, {18, 1, 9, 7}, {}, {}, {},
   SUCCEEDS, "1", "0"},
  {"removeAltitudeLayerShort", resultOf([] { return removeAltitudeLayer(7); }), TERRAIN, {18, 1, 0, 7}, {}, {}, {},
   SUCCEEDS, "1", "0"},
  {"setAltitudeLayerActiveLong", resultOf([] { return setAltitudeLayerActive(9, 7, true); }), TERRAIN,
   {19, 1, 9, 7, 1}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setAltitudeLayerActiveShort", resultOf([] { return setAltitudeLayerActive(7, true); }), TERRAIN,
   {19, 1, 0, 7, 1}, {}, {}, {}, SUCCEEDS, "1", "0"},
  {"setTextureLayerAltitude", resultOf([] { return setTextureLayerAltitude(7, 1500.0); }), TERRAIN, {32, 1, 7},
   {1500.0}, {}, {}, SUCCEEDS, "1", "0"},
  {"getTerrainLayers", resultOf([] { return getTerrainLayers(g_layers); }), TERRAIN, {33, 1}, {}, {}, {&g_layers},
   SUCCEEDS, "1", "0"},
  {"getLayerName", resultOf([] { return getLayerName(7); }), TERRAIN, {34, 7}, {}, {""}, {},
   writesString(0, "imagery"), "", "imagery"},
  {"getTextureLayerActive", resultOf([] { return getTextureLayerActive(7); }), TERRAIN, {35, 1, 7}, {}, {}, {},
   writesInt(1, 0), "true", "false"},
  {"getTextureLayerActiveIsFalseForAnswerTwo", resultOf([] { return getTextureLayerActive(7); }), TERRAIN,
   {35, 1, 7}, {}, {}, {}, writesInt(1, 2), "true", "false"},
  {"getTextureLayerOpacity", resultOf([] { return getTextureLayerOpacity(7); }), TERRAIN, {36, 7}, {1.0}, {}, {},
   writesDouble(0, 0.5), "1", "0.5"},
  {"getTextureLayerTransparencyForwardsToOpacity", resultOf([] { return getTextureLayerTransparency(7); }), TERRAIN,
   {36, 7}, {1.0}, {}, {}, writesDouble(0, 0.5), "1", "0.5"},
  {"getTextureLayerAltitude", resultOf([] { return getTextureLayerAltitude(7); }), TERRAIN, {37, 7}, {1.0}, {}, {},
   writesDouble(0, 1500.0), "1", "1500"},
  {"getTextureLayerFilenameOrUrl", resultOf([] { return getTextureLayerFilenameOrUrl(7); }), TERRAIN, {38, 7}, {},
   {""}, {}, writesString(0, "/data/world.tif"), "", "/data/world.tif"},
};

// Arguments keep their relative order within each list of the record, even where the signature
// mixes types: the table name follows &g_id in the call but comes second among the strings.
// Leaving it out sends "default". The two flags of addGeoreferencedFileRasterSet become the
// integers 1 and 0 after the status, and the cache size 64 also travels as an integer.
const CatchAllCase RASTER_SET_CALLS[] = {
  {"addSqliteDbFileRasterSetWithDefaultTable", resultOf([] { return addSqliteDbFileRasterSet("a.db", &g_id); }),
   TERRAIN, {20, 1}, {}, {"a.db", "default"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addSqliteDbFileRasterSet", resultOf([] { return addSqliteDbFileRasterSet("a.db", &g_id, "tiles"); }), TERRAIN,
   {20, 1}, {}, {"a.db", "tiles"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addOgcWmsRasterSet", resultOf([] { return addOgcWmsRasterSet("wms-source", 1.0, 2.0, 3.0, 4.0, &g_id); }),
   TERRAIN, {22, 1}, {1.0, 2.0, 3.0, 4.0}, {"wms-source"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addProjectedTextureRasterSet", resultOf([] { return addProjectedTextureRasterSet("proj", &g_id); }), TERRAIN,
   {23, 1}, {}, {"proj"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addGeoreferencedFileRasterSet",
   resultOf([] { return addGeoreferencedFileRasterSet("map.tif", true, false, "EPSG:4326", &g_id); }), TERRAIN,
   {24, 1, 1, 0}, {}, {"map.tif", "EPSG:4326"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addTimedGroupRasterSet", resultOf([] { return addTimedGroupRasterSet("group", &g_id); }), TERRAIN, {25, 1}, {},
   {"group"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addSimpleWaveRasterSet", resultOf([] { return addSimpleWaveRasterSet(5.0, 6.0, 7.0, 8.0, &g_id); }), TERRAIN,
   {26, 1}, {5.0, 6.0, 7.0, 8.0}, {}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addSqliteDbFileRasterSetCache", resultOf([] { return addSqliteDbFileRasterSetCache("a.db", &g_id, 64); }),
   TERRAIN, {27, 1, 64}, {}, {"a.db"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addPluginRasterSet", resultOf([] { return addPluginRasterSet("one", "two", &g_id); }), TERRAIN, {29, 1}, {},
   {"one", "two"}, {&g_id}, SUCCEEDS, "1", "0"},
  {"addInMemoryGeographicRasterSet",
   resultOf([] { return addInMemoryGeographicRasterSet(0x100000001ll, -0.5, 0.5, -1.0, 1.0, true, &g_id); }),
   TERRAIN, {30, 1, 1}, {-0.5, 0.5, -1.0, 1.0}, {}, {stubAddress(), &g_id},
   [](PI_DATA_CATCHALL& record) {
     // The texture id does not fit the record's 32-bit integers, so the stub sends the address of
     // its own copy, which a row can only describe as stubAddress(). This answer reports success
     // only if the id arrives whole: cut to 32 bits, 0x100000001 would be 1, the status would stay
     // 1 and the expected "0" would not appear.
     if (*static_cast<const TextureId_t*>(record.pointers.at(0)) == 0x100000001ll)
       record.ints.at(1) = 0;
   },
   "1", "0"},
  {"addOrUpdateGeographicRaster",
   resultOf([] {
     // Unsigned arguments share the signed integer list, so 0xFFFFFFFF arrives as -1 while 5 stays
     // 5. Here the id goes by the caller's own pointer, which lets the row compare all three
     // addresses exactly.
     return addOrUpdateGeographicRaster(&g_texture, "raster", g_bounds, true, g_pixels, 1, 2, 3, 0xFFFFFFFFu, 5u);
   }),
   TERRAIN, {31, 1, 1, 1, 2, 3, -1, 5}, {}, {"raster"}, {&g_texture, g_bounds, g_pixels}, SUCCEEDS, "1", "0"},
  {"setRasterSetExtents", resultOf([] { return setRasterSetExtents(3, -0.5, 0.5, -1.0, 1.0, false); }), TERRAIN,
   {39, 1, 3, 0}, {-0.5, 0.5, -1.0, 1.0}, {}, {}, SUCCEEDS, "1", "0"},
  {"removeRasterSet", resultOf([] { return removeRasterSet(3); }), TERRAIN, {40, 1, 3}, {}, {}, {}, SUCCEEDS, "1",
   "0"},
};

// The option enum is sent as its number, so these rows also pin the enum values, for example
// LAYEROPT_OPACITY as 3 and LAYEROPT_NAME as 0. The bool forms have no selector of their own: they
// reuse 42 and 41 and carry the flag as 1.0 or 0.0. Reading back treats whatever differs from zero
// as true, which is why -2.0 and NaN both give true; a test for greater than zero would fail on
// both. Unanswered, the preset 0.0 reads as false.
const CatchAllCase LAYER_OPTION_CALLS[] = {
  {"getLayerOption", resultOf([] { return getLayerOption(7, LAYEROPT_OPACITY); }), TERRAIN, {41, 7, 3}, {0.0}, {}, {},
   writesDouble(0, 0.5), "0", "0.5"},
  {"setLayerOption", resultOf([] { return setLayerOption(7, LAYEROPT_ALTITUDE, 250.0); }), TERRAIN, {42, 1, 7, 4},
   {250.0}, {}, {}, SUCCEEDS, "1", "0"},
  {"getLayerOptionString", resultOf([] { return getLayerOptionString(7, LAYEROPT_NAME); }), TERRAIN, {43, 7, 0}, {},
   {""}, {}, writesString(0, "imagery"), "", "imagery"},
  {"setLayerOptionString", resultOf([] { return setLayerOptionString(7, LAYEROPT_LAYERMANAGER_TOOLTIP, "tip"); }),
   TERRAIN, {44, 1, 7, 8}, {}, {"tip"}, {}, SUCCEEDS, "1", "0"},
  {"setLayerOptionBoolTrueSendsOne", resultOf([] { return setLayerOptionBool(7, LAYEROPT_VISIBLE, true); }), TERRAIN,
   {42, 1, 7, 2}, {1.0}, {}, {}, SUCCEEDS, "1", "0"},
  {"setLayerOptionBoolFalseSendsZero", resultOf([] { return setLayerOptionBool(7, LAYEROPT_VISIBLE, false); }),
   TERRAIN, {42, 1, 7, 2}, {0.0}, {}, {}, SUCCEEDS, "1", "0"},
  {"getLayerOptionBoolTrueForNegative", resultOf([] { return getLayerOptionBool(7, LAYEROPT_AUTORELOAD); }), TERRAIN,
   {41, 7, 1}, {0.0}, {}, {}, writesDouble(0, -2.0), "false", "true"},
  {"getLayerOptionBoolTrueForNaN", resultOf([] { return getLayerOptionBool(7, LAYEROPT_AUTORELOAD); }), TERRAIN,
   {41, 7, 1}, {0.0}, {}, {}, writesDouble(0, std::numeric_limits<double>::quiet_NaN()), "false", "true"},
};

// The four instantiations feed the same parameterised test, so their prefixes must differ.
// googletest also wants parameter names that are unique within an instantiation and free of spaces
// and punctuation, which limits how a new row can be named.
INSTANTIATE_TEST_SUITE_P(Spheres, CatchAllCall, testing::ValuesIn(SPHERE_CALLS), rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(Layers, CatchAllCall, testing::ValuesIn(LAYER_CALLS), rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(RasterSets, CatchAllCall, testing::ValuesIn(RASTER_SET_CALLS), rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(LayerOptions, CatchAllCall, testing::ValuesIn(LAYER_OPTION_CALLS), rowName<CatchAllCase>);

// Compares the two forms with each other instead of with fixed numbers, so it keeps its meaning
// even if a selector changes.
TEST(TerrainLayers, ShortOverloadsSendTheRecordOfTheLongOnesWithLeadZero)
{
  // No answer is registered: only the requests matter here, and the returned statuses are dropped
  // by the void function type.
  RecordingHost host;
  // The opacity setter is paired with the long transparency setter because both write selector 14
  // with the value unchanged.
  const std::pair<std::function<void()>, std::function<void()>> PAIRS[] = {
    {[] { removeTextureLayer(7); }, [] { removeTextureLayer(0, 7); }},
    {[] { setTextureLayerActive(7, true); }, [] { setTextureLayerActive(0, 7, true); }},
    {[] { setTextureLayerOpacity(7, 0.5); }, [] { setTextureLayerTransparency(0, 7, 0.5); }},
    {[] { setTextureLayerCloudTransparency(7, true, 1, 2); }, [] { setTextureLayerCloudTransparency(0, 7, true, 1, 2); }},
    {[] { addAltitudeLayer(3, "e", &g_id); }, [] { addAltitudeLayer(0, 3, "e", &g_id); }},
  };
  for (const auto& pair : PAIRS)
  {
    // Without this the second round would find four calls instead of two.
    host.clearRequests();
    pair.first();
    pair.second();
    const std::vector<RecordedRequest> calls = host.calls();
    // Stops the test before the indexing below can run past the end of a shorter list.
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(calls[0].ints, calls[1].ints);
    EXPECT_EQ(calls[0].doubles, calls[1].doubles);
    EXPECT_EQ(calls[0].strings, calls[1].strings);
    // Comparing addresses works because both calls of a pair pass the same &g_id or no pointer at
    // all.
    EXPECT_EQ(calls[0].pointers, calls[1].pointers);
  }
}

// The values 42 and {5} are markers: a stub that cleared or preset its output before asking the
// host would destroy them. With no answer the status stays at its initial 1.
TEST(TerrainLayers, OutParameterIsLeftUntouchedWhenUnanswered)
{
  RecordingHost host;
  int layerId = 42;
  std::vector<int> layers{5};
  EXPECT_EQ(1, addTextureLayer(3, "imagery", &layerId));
  EXPECT_EQ(1, getTerrainLayers(layers));
  EXPECT_EQ(42, layerId);
  EXPECT_EQ(std::vector<int>{5}, layers);
}

TEST(TerrainLayers, HostFillsTheCallersLayerList)
{
  RecordingHost host;
  // Selector 33 is getTerrainLayers. The host writes through the pointer straight into the
  // caller's vector, so the list needs no copying back.
  host.answer(PI_SERVERFUNC_ORVANE_TERRAIN, 33, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<std::vector<int>*>(record.pointers.at(0)) = {1, 2, 3};
    record.ints.at(1) = 0;
    // A null return is no failure here: the test still expects 0, since the stub takes its status
    // from the record.
    return nullptr;
  });
  std::vector<int> layers;
  EXPECT_EQ(0, getTerrainLayers(layers));
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ((std::vector<int>{1, 2, 3}), layers);
}

}
