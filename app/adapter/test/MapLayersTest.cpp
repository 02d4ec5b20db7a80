// The client library's raster set and layer calls through the dispatcher into the adapter, over the
// scene's map: raster sets of files found by the file search and of plug-in textures, layers made of
// them and read and changed by id, and the messages of each refusal.

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <osgEarth/ImageLayer>
#include <osgEarth/ImageOverlay>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/VisibleLayer>
#include "app/adapter/test/AdapterTestSupport.h"
#include "core/time/Angle.h"
#include "pluginapi/PIORVANEShader.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANETexture.h"
#include "testing/RasterFiles.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::error;
using AdapterTest::warning;

namespace {

// Turns degrees into radians by multiplication: the calls take radians, while the overlay's bounds
// are read in degrees.
constexpr double DEG = kelCore::DEG2RAD;
// This and the next two are the OpenGL constants of the same names, in the form the texture calls
// expect.
constexpr unsigned int TEXTURE_2D = 0x0DE1;
constexpr unsigned int RGBA = 0x1908;
constexpr unsigned int UNSIGNED_BYTE = 0x1401;

/// A file search that finds names in one directory only.
class DirectorySearch : public kelCore::FileSearch
{
public:
  explicit DirectorySearch(const kelTest::ScratchDirectory& directory) : directory_(directory) {}
  std::string findFile(const std::string& name, SearchFileType type) override
  {
    // Throws before anything is recorded, so a failed search leaves no trace in types.
    if (fails)
      throw std::runtime_error("search index damaged");
    // Recorded before the file is looked for, so names that are not found count too.
    types.push_back(type);
    const std::string path = directory_.file(name);
    // A file counts as found if it can be opened for reading; an empty path means not found.
    return std::ifstream(path).good() ? path : std::string();
  }
  // The kind of file asked for in each search, in order; its size tells how many searches there
  // were.
  std::vector<SearchFileType> types;
  bool fails = false;

private:
  // A reference, so the directory has to outlive the search.
  const kelTest::ScratchDirectory& directory_;
};

// Builds an adapter over a map node in the viewer and a file search limited to a scratch
// directory. A test writes a file or adds a texture, makes a raster set of it, then a layer of the
// raster set, and compares what the client library tells with the map itself. Raster sets and
// layers have separate ids, each counting from 0.
class MapLayersTest : public AdapterTest::AdapterFixture
{
protected:
  MapLayersTest()
  {
    // The adapter takes the scene's map node as it is made.
    viewer->setMapNode(mapNode.get());
    // The adapter is built after both the map node and the search are in place, and replaces the
    // one of the base fixture.
    support.search = &search;
    adapter = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
    adapter->setServiceProvider(&services);
    context.setPiOrvane(adapter);
  }

  /// A 2 × 2 texture of the plug-in; its id.
  long texture()
  {
    // 2 × 2 pixels of 4 bytes make 16. The parentheses set them all to zero, so a later white
    // picture can be told from this one.
    auto* pixels = new unsigned char[16]();
    long id = 0;
    EXPECT_EQ(PIORVANE::addTexture(TEXTURE_2D, 0, static_cast<int>(RGBA), 2, 2, 0, RGBA, UNSIGNED_BYTE, pixels,
                "map", &id), 0);
    return id;
  }
  /// An in-memory raster set over the texture from 10° to 20° east and 30° to 40° north; its id.
  int inMemory(long textureId)
  {
    int id = -1;
    // Latitudes come first, south then north, and the longitudes after them, all in radians.
    EXPECT_EQ(PIORVANE::addInMemoryGeographicRasterSet(textureId, 30 * DEG, 40 * DEG, 10 * DEG, 20 * DEG, false, &id),
      0);
    return id;
  }
  /// The in-memory raster set's bounds (degrees) as its overlay on the map draws them.
  const osgEarth::ImageOverlay* overlay() const
  {
    // Looks at the map node's direct children and stops at the first overlay, so a test that wants
    // a particular one must have no other on the map. The answer is null when there is none.
    for (unsigned i = 0; i < mapNode->getNumChildren(); ++i)
      if (auto* found = dynamic_cast<const osgEarth::ImageOverlay*>(mapNode->getChild(i)))
        return found;
    return nullptr;
  }

  // Declared before the search, which keeps a reference to it.
  kelTest::ScratchDirectory directory;
  DirectorySearch search{directory};
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
};

}

TEST_F(MapLayersTest, FileRasterSetsBecomeLayersOfTheMap)
{
  kelTest::writeWholeEarthRaster(directory, "coast.tif");
  int rasterSet = -1;
  ASSERT_EQ(PIORVANE::addGeoreferencedFileRasterSet("coast.tif", false, false, "", &rasterSet), 0) << takeConsole().size();
  EXPECT_EQ(rasterSet, 0);
  // One search, and for a terrain file: making the raster set is what looks the name up.
  EXPECT_EQ(search.types, std::vector<kelCore::FileSearch::SearchFileType>{kelCore::FileSearch::FILE_TERRAIN});
  int layer = -5;
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Coast", &layer), 0);
  EXPECT_EQ(layer, 0);
  ASSERT_EQ(mapNode->getMap()->getNumLayers(), 1u);
  EXPECT_EQ(PIORVANE::getLayerName(layer), "Coast");
  EXPECT_EQ(PIORVANE::getTextureLayerFilenameOrUrl(layer), directory.file("coast.tif"));
  // Without a place for the id the layer is still made, and it uses up id 1.
  EXPECT_EQ(adapter->addTextureLayer(0, rasterSet, "Again", nullptr), 0) << "no id asked for; the client library sends none";
  int elevation = -5;
  ASSERT_EQ(PIORVANE::addAltitudeLayer(rasterSet, "Heights", &elevation), 0);
  // Image and elevation layers share one sequence: 0 for "Coast", 1 for "Again", 2 for this one.
  EXPECT_EQ(elevation, 2);
  std::vector<int> layers{42};
  PIORVANE::getTerrainLayers(layers);
  // The 42 stays in front, as the ids are appended to whatever the list holds.
  EXPECT_EQ(layers, (std::vector<int>{42, 0, 1, 2}));

  EXPECT_TRUE(PIORVANE::getTextureLayerActive(layer));
  EXPECT_EQ(PIORVANE::setTextureLayerActive(layer, false), 0);
  EXPECT_FALSE(PIORVANE::getTextureLayerActive(layer));
  // The first layer of the map is "Coast". Its own visibility is checked, to show that the change
  // went beyond the adapter.
  const auto* shown = dynamic_cast<const osgEarth::VisibleLayer*>(mapNode->getMap()->getLayerAt(0));
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->getVisible());
  EXPECT_EQ(PIORVANE::setAltitudeLayerActive(elevation, false), 0);
  EXPECT_EQ(PIORVANE::setTextureLayerOpacity(layer, 0.25), 0);
  EXPECT_DOUBLE_EQ(PIORVANE::getTextureLayerOpacity(layer), 0.25);
  EXPECT_EQ(PIORVANE::setTextureLayerAltitude(layer, 500.0), 0);
  EXPECT_DOUBLE_EQ(PIORVANE::getTextureLayerAltitude(layer), 500.0);
  EXPECT_TRUE(takeConsole().empty());

  // An elevation layer has neither opacity nor altitude.
  EXPECT_EQ(PIORVANE::setTextureLayerOpacity(elevation, 0.5), 1);
  EXPECT_EQ(takeConsole(), warning("setTextureLayerOpacity(): Unable to set opacity on layer.\n"));
  // An elevation layer reads as a negative opacity, whereas an id that names no layer reads as
  // 1.0.
  EXPECT_LT(PIORVANE::getTextureLayerOpacity(elevation), 0.0);
  EXPECT_EQ(takeConsole(), warning("getTextureLayerOpacity(): Unable to get opacity from layer.\n"));
  EXPECT_EQ(PIORVANE::setTextureLayerAltitude(elevation, 5.0), 1);
  EXPECT_EQ(takeConsole(), warning("setTextureLayerAltitude(): Layer is not an image layer.\n"));
  EXPECT_EQ(PIORVANE::getTextureLayerAltitude(elevation), -1.0);
  EXPECT_EQ(takeConsole(), warning("getTextureLayerAltitude(): Layer is not an image layer.\n"));

  EXPECT_EQ(PIORVANE::removeAltitudeLayer(elevation), 0);
  EXPECT_EQ(PIORVANE::removeTextureLayer(layer), 0);
  EXPECT_EQ(PIORVANE::removeTextureLayer(layer), 1);
  // Of three layers two are removed, which leaves "Again". The failed second removal takes nothing
  // with it.
  EXPECT_EQ(mapNode->getMap()->getNumLayers(), 1u);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(MapLayersTest, ShaderValuesOfAMapLayerAreOnItsStateSet)
{
  kelTest::writeWholeEarthRaster(directory, "coast.tif");
  int rasterSet = -1;
  ASSERT_EQ(PIORVANE::addGeoreferencedFileRasterSet("coast.tif", false, false, "", &rasterSet), 0);
  int layer = -1;
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Coast", &layer), 0);
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_MAPLAYER, layer, "glow", {0.5f, 2.f}), 0);
  // Read from the layer on the map, to see that the value went into the scene and is not just
  // remembered by the adapter.
  const osg::StateSet* stateSet = mapNode->getMap()->getLayerAt(0)->getStateSet();
  ASSERT_NE(stateSet, nullptr);
  ASSERT_NE(stateSet->getUniform("glow"), nullptr);
  // The number of values decides the type: two floats become a vec2.
  EXPECT_EQ(stateSet->getUniform("glow")->getType(), osg::Uniform::FLOAT_VEC2);
  std::vector<float> values;
  EXPECT_EQ(PIORVANE::getShaderValueF(PIORVANE::SHADER_MAPLAYER, layer, "glow", values), 0);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 2.f}));
  EXPECT_TRUE(takeConsole().empty());

  // An id seven beyond the one layer there is, so it names none.
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_MAPLAYER, layer + 7, "glow", {1.f}), 1);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{{"error", "setShaderValueF(): Failed to find map layer."},
                             {"error", "\n"}}))
    << "the text, then the end of its line";
}

TEST_F(MapLayersTest, TerrainConfigurationsAreFoundAndLoadedByTheMainWindow)
{
  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is looked for.
  std::ofstream(directory.file("coast.earth")) << "<map/>";
  // What the main window will answer to the next load; the adapter is expected to hand it on.
  support.terrainAnswer = 0;
  EXPECT_EQ(PIORVANE::loadTerrainConfiguration("coast.earth"), 0);
  EXPECT_EQ(search.types, std::vector<kelCore::FileSearch::SearchFileType>{kelCore::FileSearch::FILE_TERRAIN});
  support.terrainAnswer = -1;
  // -1 is neither of the adapter's own answers here, 0 and 1, so it can only have come from the
  // window.
  EXPECT_EQ(adapter->loadTerrainConfiguration("coast.earth", true), -1) << "the window's answer, unchanged";
  // The window gets the full path the search found, not the name the plug-in gave. The flag is
  // false for the client library's call and true where the adapter was called with true.
  EXPECT_EQ(support.terrainLoads, (std::vector<std::pair<std::string, bool>>{
                                    {directory.file("coast.earth"), false}, {directory.file("coast.earth"), true}}))
    << "a plug-in's own load is not stored in the settings";
  EXPECT_TRUE(takeConsole().empty());

  EXPECT_EQ(PIORVANE::loadTerrainConfiguration("inland/hills.earth"), 1);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{
                             {"warning", "loadTerrainConfiguration(): cannot find terrain configuration file: inland/hills.earth"},
                             {"warning", "\n"}}));
  EXPECT_EQ(adapter->loadTerrainConfiguration("", true), 1);
  EXPECT_EQ(takeConsole(), error("loadTerrainConfiguration(): Terrain filename is empty.\n"));
  // The search now throws. The adapter has to catch that, answer 1 and tell the console, while the
  // notice log names the method.
  search.fails = true;
  // In place before the call, so that it catches the notice.
  kelTest::NotifyCapture notices;
  EXPECT_EQ(PIORVANE::loadTerrainConfiguration("coast.earth"), 1);
  EXPECT_EQ(takeConsole(), error("loadTerrainConfiguration(): cannot access terrain loader.\n"));
  EXPECT_NE(notices.text().find("PluginAdapter_Orvane::loadTerrainConfiguration()"), std::string::npos) << notices.text();
  // The two earlier loads are all there is: neither the missing file, the empty name nor the
  // failed search reached the window.
  EXPECT_EQ(support.terrainLoads.size(), 2u) << "nothing more was loaded";

  // An adapter of its own with no support at all, so there is neither a search nor a window to
  // ask.
  Orvane::Plugin::PluginAdapter_Orvane unsupported(dispatcher, nullptr);
  EXPECT_EQ(unsupported.loadTerrainConfiguration("coast.earth", true), 1);
  EXPECT_EQ(takeConsole(), error("loadTerrainConfiguration(): cannot access NULL support.\n"));
}

TEST_F(MapLayersTest, DatabaseFilesAreTerrainDatabasesOrMbTilesByTheirExtension)
{
  kelTest::writeWholeEarthRaster(directory, "terrain.db");
  // The extension is in capitals, and the file is still taken for MBTiles.
  kelTest::writeWholeEarthRaster(directory, "tiles.MBTILES");
  int database = -1, tiles = -1;
  // A raster set is made without the file being read as a database: this one is accepted, and its
  // content is refused when a layer is made of it.
  EXPECT_EQ(PIORVANE::addSqliteDbFileRasterSet("terrain.db", &database), 0);
  EXPECT_EQ(PIORVANE::addSqliteDbFileRasterSet("tiles.MBTILES", &tiles, "table"), 0);
  EXPECT_EQ(database, 0);
  EXPECT_EQ(tiles, 1);
  // Both hold a GeoTIFF: the MBTiles reader takes any raster GDAL reads, the terrain database reader
  // none but its own.
  int layer = -1;
  EXPECT_EQ(PIORVANE::addTextureLayer(tiles, "Tiles", &layer), 0);
  EXPECT_EQ(layer, 0);
  EXPECT_EQ(PIORVANE::addTextureLayer(database, "Database", &layer), 1);
  EXPECT_EQ(takeConsole(), error("Unable to construct layer from '" + directory.file("terrain.db") + "'.\n"));
  // Still the id of the layer before: a failed call leaves the output as it was.
  EXPECT_EQ(layer, 0);
}

TEST_F(MapLayersTest, FileRasterSetRefusals)
{
  // The client library refuses null pointers itself: these go to the adapter directly.
  int id = 42;
  EXPECT_EQ(adapter->addSqliteDbFileRasterSet("terrain.db", nullptr, ""), 1);
  EXPECT_EQ(takeConsole(), error("addSqliteDbFileRasterSet(): raster set argument is NULL.\n"));
  EXPECT_EQ(adapter->addGeoreferencedFileRasterSet("a.tif", false, false, "", nullptr), 1);
  EXPECT_EQ(takeConsole(), error("addGeoreferencedFileRasterSet(): raster set argument is NULL.\n"));
  EXPECT_EQ(PIORVANE::addSqliteDbFileRasterSet("maps/none.db", &id), 1);
  EXPECT_EQ(takeConsole(), warning("addSqliteDbFileRasterSet(): cannot find raster file: maps/none.db\n"));
  EXPECT_EQ(PIORVANE::addGeoreferencedFileRasterSet("none.tif", false, false, "", &id), 1);
  EXPECT_EQ(takeConsole(), warning("addGeoreferencedFileRasterSet(): cannot find file: none.tif\n"));
  EXPECT_EQ(id, 42);
  // Four calls but two searches: a null output is refused before the file is looked for.
  EXPECT_TRUE(search.types.size() == 2);
}

TEST_F(MapLayersTest, LayerRefusalsOfAnUnknownId)
{
  // No layer is made in this test, so the number names none.
  const int unknown = 7;
  int layer = 42;
  EXPECT_EQ(PIORVANE::addTextureLayer(3, "x", &layer), 1);
  EXPECT_EQ(takeConsole(), error("Invalid Raster Set ID: 3.\n"));
  EXPECT_EQ(layer, 42) << "untouched on failure";
  EXPECT_EQ(PIORVANE::getLayerName(unknown), "");
  EXPECT_EQ(takeConsole(), error("getLayerName(): Invalid layer.\n"));
  EXPECT_EQ(PIORVANE::setTextureLayerActive(unknown, true), 1);
  EXPECT_EQ(takeConsole(), error("setTextureLayerActive(): Invalid layer.\n"));
  EXPECT_FALSE(PIORVANE::getTextureLayerActive(unknown));
  EXPECT_EQ(takeConsole(), error("getTextureLayerActive(): Invalid layer.\n"));
  // Unlike its texture counterpart above, this call refuses an unknown id without a message.
  EXPECT_EQ(PIORVANE::setAltitudeLayerActive(unknown, true), 1);
  EXPECT_TRUE(takeConsole().empty()) << "no message";
  EXPECT_EQ(PIORVANE::setTextureLayerOpacity(unknown, 0.5), 1);
  EXPECT_EQ(takeConsole(), warning("setTextureLayerOpacity(): Layer ID not found.\n"));
  // An unknown layer reads as fully opaque, so the warning is what tells it from a real layer at
  // 1.0.
  EXPECT_EQ(PIORVANE::getTextureLayerOpacity(unknown), 1.0);
  EXPECT_EQ(takeConsole(), warning("getTextureLayerOpacity(): Layer ID not found.\n"));
  EXPECT_EQ(PIORVANE::setTextureLayerAltitude(unknown, 1.0), 1);
  EXPECT_EQ(takeConsole(), warning("setTextureLayerAltitude(): Layer ID not found.\n"));
  EXPECT_EQ(PIORVANE::getTextureLayerAltitude(unknown), -1.0);
  EXPECT_EQ(takeConsole(), warning("getTextureLayerAltitude(): Layer ID not found.\n"));
  EXPECT_EQ(PIORVANE::getTextureLayerFilenameOrUrl(unknown), "");
  EXPECT_EQ(takeConsole(), warning("getTextureLayerFilenameOrUrl(): Layer ID not found.\n"));
  EXPECT_EQ(PIORVANE::removeTextureLayer(unknown), 1);
  EXPECT_EQ(PIORVANE::removeAltitudeLayer(unknown), 1);
  // Removing an unknown layer is silent for both kinds; the answer 1 is the one sign.
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(MapLayersTest, InMemoryRasterSetIsAnOverlayOfTheTexturesImage)
{
  const long textureId = texture();
  const int rasterSet = inMemory(textureId);
  EXPECT_EQ(rasterSet, 0);
  int layer = -1;
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Picture", &layer), 0);
  // A layer of a texture is drawn as an overlay under the map node, so it is looked for there and
  // not among the map's layers.
  const osgEarth::ImageOverlay* drawn = overlay();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->getImage(), adapter->imageForTextureId(textureId)) << "shared, not copied";
  // The radians handed in come back as degrees, west to east 10 to 20 and south to north 30 to 40.
  EXPECT_NEAR(drawn->getBounds().xMin(), 10.0, 1e-9);
  EXPECT_NEAR(drawn->getBounds().xMax(), 20.0, 1e-9);
  EXPECT_NEAR(drawn->getBounds().yMin(), 30.0, 1e-9);
  EXPECT_NEAR(drawn->getBounds().yMax(), 40.0, 1e-9);
  EXPECT_EQ(PIORVANE::getTextureLayerAltitude(layer), 0.0) << "on the ground";
  // A new picture in the texture is what the layer shows.
  const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  ASSERT_EQ(PIORVANE::updateTexture(textureId, TEXTURE_2D, 0, 0, 0, 2, 2, RGBA, UNSIGNED_BYTE, white), 0);
  // The first byte was 0 when the texture was made. The overlay pointer is the one fetched before
  // the update, so the picture changed in place.
  EXPECT_EQ(drawn->getImage()->data()[0], 255);

  // Extents in radians: two longitudes wider apart than half the earth cross the 180th meridian.
  struct Case { double first, second, west, east; };
  // 170 and -170 lie 340 apart, more than 180, so the east edge becomes -170 + 360 = 190. 20 and
  // 10 are put in order as 10 to 20. 370 and 380 are brought down by 360 to 10 and 20.
  for (const Case& c : {Case{170, -170, 170, 190}, Case{10, 20, 10, 20}, Case{20, 10, 10, 20}, Case{370, 380, 10, 20}})
  {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(PIORVANE::setRasterSetExtents(rasterSet, -5 * DEG, 5 * DEG, c.first * DEG, c.second * DEG, false), 0);
    // The overlay is looked up again for each check, so the test doesn't depend on the same one
    // being kept when the extents change.
    EXPECT_NEAR(overlay()->getBounds().xMin(), c.west, 1e-9);
    EXPECT_NEAR(overlay()->getBounds().xMax(), c.east, 1e-9);
    EXPECT_NEAR(overlay()->getBounds().yMin(), -5.0, 1e-9);
    EXPECT_NEAR(overlay()->getBounds().yMax(), 5.0, 1e-9);
  }

  int across = -1;
  // Here the extents are given with the flag set on creation: of -170 and 170, the west edge
  // becomes 170 and the east edge stays -170, not 190 as after setRasterSetExtents().
  ASSERT_EQ(PIORVANE::addInMemoryGeographicRasterSet(textureId, 0, DEG, -170 * DEG, 170 * DEG, true, &across), 0);
  // The first overlay has to go, as overlay() would otherwise find that one.
  EXPECT_EQ(PIORVANE::removeTextureLayer(layer), 0);
  ASSERT_EQ(PIORVANE::addTextureLayer(across, "Across", &layer), 0);
  EXPECT_NEAR(overlay()->getBounds().xMin(), 170.0, 1e-9);
  EXPECT_NEAR(overlay()->getBounds().xMax(), -170.0, 1e-9);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(MapLayersTest, RasterSetRefusals)
{
  int id = 42;
  // The texture is a good one, so the null output is all there is to refuse.
  EXPECT_EQ(adapter->addInMemoryGeographicRasterSet(texture(), 0, 1, 0, 1, false, nullptr), 1);
  EXPECT_EQ(takeConsole(), error("addInMemoryGeographicRasterSet(): Raster Set ID must not be NULL.\n"));
  EXPECT_EQ(PIORVANE::addInMemoryGeographicRasterSet(999, 0, 1, 0, 1, false, &id), 1);
  EXPECT_EQ(takeConsole(), error("addInMemoryGeographicRasterSet(): Invalid texture.\n"));
  EXPECT_EQ(id, 42);
  EXPECT_EQ(PIORVANE::setRasterSetExtents(5, 0, 1, 0, 1, false), 1);
  EXPECT_EQ(takeConsole(), error("setRasterSetExtents(): Invalid raster set ID.\n"));
  kelTest::writeWholeEarthRaster(directory, "coast.tif");
  int file = -1;
  ASSERT_EQ(PIORVANE::addGeoreferencedFileRasterSet("coast.tif", false, false, "", &file), 0);
  // The id is valid, but a file brings its own position, so its extents can't be set.
  EXPECT_EQ(PIORVANE::setRasterSetExtents(file, 0, 1, 0, 1, false), 1);
  EXPECT_EQ(takeConsole(), error("setRasterSetExtents(): Raster set does not represent layer from "
                                 "addInMemoryGeographicRasterSet(), unable to set extents.\n"));
  EXPECT_EQ(PIORVANE::removeRasterSet(file), 0);
  EXPECT_NE(PIORVANE::removeRasterSet(file), 0);
  EXPECT_EQ(takeConsole(), error("removeRasterSet(): Invalid raster set ID.\n"));
  int next = -1;
  EXPECT_EQ(PIORVANE::addGeoreferencedFileRasterSet("coast.tif", false, false, "", &next), 0);
  // The first raster set is gone by now, yet its id is not given out again.
  EXPECT_EQ(next, file + 1) << "ids are not reused";
}

TEST_F(MapLayersTest, LayerOptionsByName)
{
  const int rasterSet = inMemory(texture());
  int layer = -1;
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Picture", &layer), 0);
  EXPECT_EQ(PIORVANE::setLayerOptionString(layer, PIORVANE::LAYEROPT_NAME, "Renamed"), 0);
  EXPECT_EQ(PIORVANE::getLayerOptionString(layer, PIORVANE::LAYEROPT_NAME), "Renamed");
  // The name option and the layer's name are one value: the change made through the option shows
  // here.
  EXPECT_EQ(PIORVANE::getLayerName(layer), "Renamed");
  EXPECT_EQ(PIORVANE::setLayerOption(layer, PIORVANE::LAYEROPT_OPACITY, 0.5), 0);
  EXPECT_DOUBLE_EQ(PIORVANE::getLayerOption(layer, PIORVANE::LAYEROPT_OPACITY), 0.5);
  // The opacity, too, reads the same through the option and through its own call.
  EXPECT_DOUBLE_EQ(PIORVANE::getTextureLayerOpacity(layer), 0.5);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(MapLayersTest, TheMapsOwnLayersHaveIdsFromTheStart)
{
  kelTest::writeWholeEarthRaster(directory, "world.tif");
  int rasterSet = -1, layer = -1;
  ASSERT_EQ(PIORVANE::addGeoreferencedFileRasterSet("world.tif", false, false, "", &rasterSet), 0);
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "World", &layer), 0);
  // A second adapter over the same scene wraps the layer already on the map.
  auto second = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
  std::vector<int> layers;
  second->getTerrainLayers(layers);
  // The second adapter made no layer itself and still lists one. It numbers from 0 on its own: ids
  // belong to an adapter, not to the map.
  EXPECT_EQ(layers, std::vector<int>{0});
  EXPECT_EQ(second->getLayerName(0), "World");
}
