/*
 * Tests the XYZ, TMS, map service and tile package layers against local test servers and temporary
 * files. The servers choose a tile of known colour or height by the request path, so a value read
 * from a layer's image or height field tells which tile it came from, and the recorded request
 * lines tell what was fetched. Settings are made before open, which checks the address and the
 * tiling and reads any description; when it fails, its status message is compared. Several tests
 * ask a mercator layer for a geodetic key, which makes the layer reproject its tiles.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <cpl_conv.h>
#include <cpl_vsi.h>
#include <osg/Image>
#include <osgDB/ReaderWriter>
#include <osgDB/Registry>
#include <osgEarth/ArcGISServer>
#include <osgEarth/ArcGISTilePackage>
#include <osgEarth/Profile>
#include <osgEarth/TMS>
#include <osgEarth/TileKey>
#include <osgEarth/XYZ>
#include "platform/osgEarth/test/LoopbackServer.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "platform/osgEarth/test/TileFixtures.h"

namespace
{

using osgEarth::Profile;
using osgEarth::TileKey;

/// A one-band float GeoTIFF of 4 x 4 heights, all the same.
std::string heightTile(double height)
{
  // The raster starts as one band of zeros over the whole earth; the 16 heights replace its 4 x 4
  // pixels.
  osgEarthTest::TestRaster raster = osgEarthTest::TestRaster::world(4, 4, 1, GDT_Float32);
  raster.bands[0].assign(16, height);
  const std::string path = "/vsimem/height-tile.tif";
  // Callers that need a tile check for the empty string before they start a server with it.
  if (!raster.write(path))
    return std::string();
  vsi_l_offset length = 0;
  // TRUE removes the in-memory file and hands its buffer to the caller. The bytes are therefore
  // copied out first and the buffer is then released with CPLFree, and the next call can use the
  // same path again.
  GByte* data = VSIGetMemFileBuffer(path.c_str(), &length, TRUE);
  std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  CPLFree(data);
  return bytes;
}

// Image colours are read back as floats from 0 to 1, so 255 in a tile's bytes compares equal to 1
// here.
const osg::Vec4 RED(1, 0, 0, 1);
const osg::Vec4 BLUE(0, 0, 1, 1);

/// A server whose tiles are red where the path holds the marker and blue elsewhere; other paths get
/// the document.
osgEarthTest::LoopbackServer::Handler tiles(const std::string& redMarker, const std::string& document = std::string())
{
  // Both tiles are encoded once and captured by value, because the returned handler outlives this
  // call.
  const std::string red = osgEarthTest::pngTile(osg::Vec4ub(255, 0, 0, 255));
  const std::string blue = osgEarthTest::pngTile(osg::Vec4ub(0, 0, 255, 255));
  return [=](const std::string& request) {
    if (request.find(".png") == std::string::npos)
      return document;
    return request.find(redMarker) != std::string::npos ? red : blue;
  };
}

TEST(TileServiceLayersTest, TheMercatorProfileSpansTheWebTilesLatitudes)
{
  // The comparison is by pointer: all these names must lead to one shared profile object.
  for (const char* name : {"spherical-mercator", "global-mercator", "EPSG:3857", "epsg:900913"})
    EXPECT_EQ(Profile::create("spherical-mercator"), Profile::create(name)) << name;
  const Profile* mercator = Profile::create("global-mercator");
  ASSERT_NE(nullptr, mercator);
  EXPECT_TRUE(mercator->isMercator());
  EXPECT_FALSE(Profile::create("global-geodetic")->isMercator());
  unsigned wide = 0, high = 0;
  mercator->getNumTiles(1, wide, high);
  EXPECT_EQ(2u, wide);
  EXPECT_EQ(2u, high);
  // Extents are in degrees for the mercator profile too. Column 0 of 2 spans 360 / 2 = 180 degrees
  // from the western edge, and the boundary between the two rows is the equator.
  const osgEarth::GeoExtent northWest = TileKey(1, 0, 0, mercator).getExtent();
  EXPECT_DOUBLE_EQ(-180.0, northWest.west());
  EXPECT_DOUBLE_EQ(0.0, northWest.east());
  EXPECT_NEAR(0.0, northWest.south(), 1e-9);
  EXPECT_NEAR(Profile::MERCATOR_MAX_LATITUDE, northWest.north(), 1e-9);
  // A latitude of 66.51 degrees lies a quarter of the way down in mercator.
  double x = 0.0, y = 0.0;
  // The result is a fractional tile position counted from the west and the north. At level 0 there
  // is one tile, so x = (90 + 180) / 360 = 0.75. The latitude's mercator height is half of the
  // maximum, so y = (1 - 0.5) / 2 = 0.25.
  ASSERT_TRUE(mercator->tileCoordinates(0, 90.0, 66.51326044311186, x, y));
  EXPECT_NEAR(0.75, x, 1e-9);
  EXPECT_NEAR(0.25, y, 1e-9);
  EXPECT_FALSE(mercator->tileCoordinates(0, 0.0, 89.0, x, y)) << "beyond the mercator's reach";
}

TEST(TileServiceLayersTest, XyzTilesAreFetchedByLevelColumnAndRow)
{
  // Rows count from the north unless inverted: the northern tile of level 1 is row 0.
  for (const bool invert : {false, true})
  {
    // Only column 0, row 0 of level 1 is red. Inverting makes row 0 the southern tile, so the
    // colours swap places in the image while the same two addresses are requested.
    osgEarthTest::LoopbackServer server(tiles("/1/0/0.png"));
    osg::ref_ptr<osgEarth::XYZImageLayer> layer = new osgEarth::XYZImageLayer;
    layer->setURL(osgEarth::URI(server.url("/tiles/{z}/{x}/{y}.png")));
    layer->setProfile(Profile::create("global-mercator"));
    layer->setInvertY(invert);
    layer->setTileSize(16);
    ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
    // The western half of the earth is served from the two western tiles of mercator level 1.
    osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(0, 0, 0, Profile::create("global-geodetic")));
    ASSERT_TRUE(image.valid());
    // Image rows count from the bottom. With 16 rows over 180 degrees the equator lies at row 8,
    // so row 12 is in the north and row 3 in the south.
    EXPECT_EQ(invert ? BLUE : RED, image->getColor(8, 12)) << "north";
    EXPECT_EQ(invert ? RED : BLUE, image->getColor(8, 3)) << "south";
    const std::vector<std::string> lines = server.requestLines();
    ASSERT_EQ(2u, lines.size()) << "each tile fetched once";
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "GET /tiles/1/0/0.png HTTP/1.1"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "GET /tiles/1/0/1.png HTTP/1.1"));
  }
}

TEST(TileServiceLayersTest, XyzNeedsAnAddressAndAProfile)
{
  osg::ref_ptr<osgEarth::XYZImageLayer> layer = new osgEarth::XYZImageLayer;
  // With both settings missing, the address is the one reported. The same layer is opened again
  // below, so a failed open must not keep a later one from checking anew.
  EXPECT_EQ("no XYZ tile address", layer->open().message());
  layer->setURL(osgEarth::URI("http://127.0.0.1/{z}/{x}/{y}.png"));
  EXPECT_EQ("an XYZ layer needs a profile", layer->open().message());
  // The numbers are level, column and row, in that order: 3 replaces {z}, 5 replaces {x} and 7
  // replaces {y}.
  EXPECT_EQ("http://127.0.0.1/3/5/7.png", osgEarth::XYZ::tileAddress("http://127.0.0.1/{z}/{x}/{y}.png", 3, 5, 7));
}

TEST(TileServiceLayersTest, XyzElevationTilesGiveTheirHeights)
{
  const std::string tile = heightTile(1234.0);
  ASSERT_FALSE(tile.empty());
  // The same tile answers whatever address is asked for, so the heights cannot show which tile was
  // used; the request lines have to.
  osgEarthTest::LoopbackServer server(tile);
  osg::ref_ptr<osgEarth::XYZElevationLayer> layer = new osgEarth::XYZElevationLayer;
  layer->setURL(osgEarth::URI(server.url("/dem/{z}/{x}/{y}.tif")));
  layer->setProfile(Profile::create("global-geodetic"));
  layer->setTileSize(5);
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  // Geodetic level 1 has 4 x 2 tiles, so this key covers 90 degrees west to 0 and the equator to
  // the north pole. With 5 samples a side, (2, 2) is its centre.
  osg::ref_ptr<osg::HeightField> field = layer->createHeightField(TileKey(1, 1, 0, layer->getProfile()));
  ASSERT_TRUE(field.valid());
  EXPECT_FLOAT_EQ(1234.0f, field->getHeight(2, 2));
  // The samples on the southern and eastern edges come from the neighbouring tiles.
  const std::vector<std::string> lines = server.requestLines();
  // The four are tile 1/1/0 itself and its eastern, southern and south-eastern neighbours, the
  // last for the one corner sample.
  EXPECT_EQ(4u, lines.size());
  EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "GET /dem/1/1/0.tif HTTP/1.1"));
}

// The box ends at 45 degrees north, short of the profile's 90, so that a data extent taken from it
// can be told from the whole profile. The hrefs are relative to the address of the document.
const char* const GEODETIC_TILE_MAP = R"(<?xml version="1.0"?>
<TileMap version="1.0.0">
  <SRS>EPSG:4326</SRS>
  <BoundingBox minx="-180" miny="-90" maxx="180" maxy="45"/>
  <TileFormat width="256" height="256" mime-type="image/png" extension="png"/>
  <TileSets profile="global-geodetic">
    <TileSet href="0" order="0"/>
    <TileSet href="1" order="1"/>
  </TileSets>
</TileMap>)";

TEST(TileServiceLayersTest, TmsReadsItsTileMapAndCountsRowsFromTheSouth)
{
  // "google" tiling counts rows from the north.
  for (const std::string type : {"", "google"})
  {
    // The tile map answers requests without ".png", and red is given only for row 1 of level 1.
    osgEarthTest::LoopbackServer server(tiles("/tms/1/0/1.png", GEODETIC_TILE_MAP));
    osg::ref_ptr<osgEarth::TMSImageLayer> layer = new osgEarth::TMSImageLayer;
    layer->setURL(osgEarth::URI(server.url("/tms/tilemap.xml")));
    layer->setTMSType(type);
    layer->setTileSize(8);
    ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
    EXPECT_EQ(Profile::create("global-geodetic"), layer->getProfile());
    ASSERT_EQ(1u, layer->getDataExtents().size());
    EXPECT_EQ(45.0, layer->getDataExtents()[0].north());
    // Keys count rows from the north. Level 1 has 2 rows, so key row 0 becomes 2 - 1 - 0 = 1 when
    // counted from the south, the red tile; with "google" it stays 0, a blue one.
    osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(1, 0, 0, layer->getProfile()));
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(type.empty() ? RED : BLUE, image->getColor(4, 4)) << type;
    EXPECT_EQ(type.empty() ? "GET /tms/1/0/1.png HTTP/1.1" : "GET /tms/1/0/0.png HTTP/1.1", server.requestLine());
  }
}

TEST(TileServiceLayersTest, TmsElevationAndItsConfig)
{
  const std::string tile = heightTile(-50.0);
  ASSERT_FALSE(tile.empty());
  std::string map = GEODETIC_TILE_MAP;
  // 15 is the length of the replaced text, quotes included. The new extension goes into the tile
  // addresses, and the handler below tells tiles from the tile map by it.
  map.replace(map.find("extension=\"png\""), 15, "extension=\"tif\"");
  // The handler captures by reference, so tile and map have to be declared before the server and
  // outlive it.
  osgEarthTest::LoopbackServer server([&](const std::string& request) {
    return request.find(".tif") != std::string::npos ? tile : map;
  });
  osgEarth::Config conf("elevation");
  conf.set("driver", std::string("tms"));
  conf.set("url", server.url("/dem/tilemap.xml"));
  conf.set("tms_type", std::string("google"));
  conf.set("tile_size", 3);
  // The layer's class follows from the config alone: the key "elevation" together with the driver
  // "tms".
  osg::ref_ptr<osgEarth::Layer> made = osgEarth::Layer::create(osgEarth::ConfigOptions(conf));
  auto* layer = dynamic_cast<osgEarth::TMSElevationLayer*>(made.get());
  ASSERT_NE(nullptr, layer) << "the driver makes TMS elevation layers";
  EXPECT_EQ("TMSElevation", layer->getConfigKey());
  // The options come back as a more general type, and the cast reaches the part that holds the TMS
  // settings. The setting must also survive the way back into a config, which the getConfig check
  // covers.
  const auto* options = dynamic_cast<const osgEarth::TMS::Options*>(&layer->options());
  ASSERT_NE(nullptr, options);
  EXPECT_EQ("google", options->tmsType.get());
  EXPECT_EQ("google", layer->getConfig().value("tms_type"));
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  // Level 0 has a single row, so the row is 0 from either side and "google" changes nothing in the
  // address. Column 1 is the eastern half of the earth.
  osg::ref_ptr<osg::HeightField> field = layer->createHeightField(TileKey(0, 1, 0, layer->getProfile()));
  ASSERT_TRUE(field.valid());
  EXPECT_FLOAT_EQ(-50.0f, field->getHeight(1, 1));
  EXPECT_EQ("GET /dem/0/1/0.tif HTTP/1.1", server.requestLine());
}

TEST(TileServiceLayersTest, ANetworkTileMapCannotSendReadsToLocalFiles)
{
  osgEarth::TMS::TileMap map;
  std::string error;
  const std::string document = "<TileMap><SRS>EPSG:4326</SRS><TileSets><TileSet href='/etc' order='0'/>"
                               "<TileSet href='file:///etc' order='1'/><TileSet href='2' order='2'/></TileSets></TileMap>";
  // The same document is parsed twice, and only the address it is said to come from differs. For a
  // network address the absolute path and the file URL are left out without failing the parse,
  // while the relative "2" is resolved against the document's folder.
  ASSERT_TRUE(map.parse(document, "http://127.0.0.1/tms/tilemap.xml", error)) << error;
  EXPECT_EQ((std::map<unsigned, std::string>{{2, "http://127.0.0.1/tms/2"}}), map.levels);
  osgEarth::TMS::TileMap local;
  // For a local document all three levels stay: the absolute hrefs unchanged, the relative one
  // below /data/tms.
  ASSERT_TRUE(local.parse(document, "/data/tms/tilemap.xml", error)) << error;
  EXPECT_EQ((std::map<unsigned, std::string>{{0, "/etc"}, {1, "file:///etc"}, {2, "/data/tms/2"}}), local.levels);
}

TEST(TileServiceLayersTest, TmsFailuresSayWhy)
{
  const osgEarthTest::ClosedPort port;
  osgEarthTest::LoopbackServer notATileMap("<html/>");
  // The TileMap element is not closed, so the XML parser itself fails and its line and reason
  // become part of the message.
  osgEarthTest::LoopbackServer broken("<TileMap><SRS>EPSG:4326</SRS>");
  // The expected message gives this SRS in lower case, though the document has it in upper case.
  osgEarthTest::LoopbackServer unknownTiling("<TileMap><SRS>EPSG:32632</SRS><TileSets><TileSet href='0' order='0'/></TileSets></TileMap>");
  osgEarthTest::LoopbackServer noLevels("<TileMap><SRS>EPSG:4326</SRS></TileMap>");
  // The messages contain the servers' addresses, so the servers are made first and stay alive
  // through the loop.
  const struct
  {
    std::string url;
    std::string message;
  } cases[] = {
    {"", "no tile map address"},
    {notATileMap.url("/t.xml"), "Unable to read the tile map: " + notATileMap.url("/t.xml") + " is no tile map document"},
    {broken.url("/t.xml"), "Unable to read the tile map: " + broken.url("/t.xml") + ", line 1: no element found"},
    {unknownTiling.url("/t.xml"), "Unable to read the tile map: " + unknownTiling.url("/t.xml") + ": the tiling \"epsg:32632\" is not supported"},
    {noLevels.url("/t.xml"), "Unable to read the tile map: " + noLevels.url("/t.xml") + " has no tile sets"},
  };
  for (const auto& c : cases)
  {
    osg::ref_ptr<osgEarth::TMSImageLayer> layer = new osgEarth::TMSImageLayer;
    layer->setURL(osgEarth::URI(c.url));
    EXPECT_EQ(c.message, layer->open().message()) << c.url;
  }
  osg::ref_ptr<osgEarth::TMSImageLayer> layer = new osgEarth::TMSImageLayer;
  layer->setURL(osgEarth::URI(port.url("/tilemap.xml")));
  const osgEarth::Status status = layer->open();
  EXPECT_EQ(osgEarth::Status::ResourceUnavailable, status.code());
  // A position of 0 means the message starts with this text. What follows describes the connection
  // failure and is not compared, so the status code is checked as well.
  EXPECT_EQ(0u, status.message().find("Unable to read the tile map: ")) << status.message();
}

}

namespace
{

// Both WKIDs name the web mercator tiling, which is why the opened layer is expected to have a
// mercator profile.
const char* const SERVICE = R"({"currentVersion": 10.8, "tileInfo": {"rows": 256, "cols": 256, "format": "PNG32",
  "spatialReference": {"wkid": 102100, "latestWkid": 3857}, "lods": [{"level": 0}, {"level": 1}, {"level": 2}]}})";

TEST(TileServiceLayersTest, MapServiceTilesFollowItsDescription)
{
  // The "?" marks the end of the tile path, where the token's query begins.
  const osgEarthTest::LoopbackServer::Handler tile = tiles("/tile/1/0/0?");
  osgEarthTest::LoopbackServer server([&](const std::string& request) {
    // These tile paths have no extension. Appending ".png" makes the shared handler treat the
    // request as a tile; without it the handler would answer with its empty document.
    return request.find("f=json") != std::string::npos ? std::string(SERVICE) : tile(request + ".png");
  });
  osg::ref_ptr<osgEarth::ArcGISServerImageLayer> layer = new osgEarth::ArcGISServerImageLayer;
  layer->setURL(osgEarth::URI(server.url("/rest/World/MapServer")));
  layer->setToken("t1");
  layer->setTileSize(8);
  EXPECT_EQ(server.url("/rest/World/MapServer?f=json&token=t1"), layer->descriptionRequest());
  // The arguments are level, column and row, but the address puts the row before the column: (2,
  // 1, 3) becomes /tile/2/3/1.
  EXPECT_EQ(server.url("/rest/World/MapServer/tile/2/3/1?token=t1"), layer->tileRequest(2, 1, 3));
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  EXPECT_EQ("GET /rest/World/MapServer?f=json&token=t1 HTTP/1.1", server.requestLines().front());
  EXPECT_TRUE(layer->getProfile()->isMercator());
  // The western half of the earth needs both western tiles of level 1: /tile/1/0/0 is the
  // northern, red one, and /tile/1/1/0 lacks the marker and is blue.
  osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(0, 0, 0, Profile::create("global-geodetic")));
  ASSERT_TRUE(image.valid());
  // Of the 8 rows counted from the bottom, row 6 is in the north and row 1 in the south.
  EXPECT_EQ(RED, image->getColor(4, 6)) << "north";
  EXPECT_EQ(BLUE, image->getColor(4, 1)) << "south";
}

TEST(TileServiceLayersTest, MapServiceFailuresSayWhy)
{
  osgEarthTest::LoopbackServer notJson("<html/>");
  // This is valid JSON without "tileInfo", which is a different failure from a reply that is no
  // JSON.
  osgEarthTest::LoopbackServer untiled(R"({"layers": []})");
  osgEarthTest::LoopbackServer otherTiling(R"({"tileInfo": {"spatialReference": {"wkid": 32632}}})");
  const struct
  {
    std::string url;
    std::string message;
  } cases[] = {
    {"", "no map service address"},
    {notJson.url("/s"), "The map service " + notJson.url("/s") + " gave no JSON description"},
    {untiled.url("/s"), "The map service " + untiled.url("/s") + " serves no tiles"},
    {otherTiling.url("/s"), "The map service's tiling (WKID 32632) is not supported"},
  };
  for (const auto& c : cases)
  {
    osg::ref_ptr<osgEarth::ArcGISServerImageLayer> layer = new osgEarth::ArcGISServerImageLayer;
    layer->setURL(osgEarth::URI(c.url));
    EXPECT_EQ(c.message, layer->open().message()) << c.url;
  }
  const osgEarthTest::ClosedPort port;
  osg::ref_ptr<osgEarth::ArcGISServerImageLayer> layer = new osgEarth::ArcGISServerImageLayer;
  layer->setURL(osgEarth::URI(port.url("/s")));
  // Only the start is compared, since the rest depends on how the connection failed.
  EXPECT_EQ(0u, layer->open().message().find("Unable to read the map service " + port.url("/s") + ": "));
}

TEST(TileServiceLayersTest, TilePackagesAreReadFromTheirBundles)
{
  const std::string folder = ::testing::TempDir() + "tile-package-test";
  // The folder name is fixed, so what an interrupted run left behind has to go first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  osgEarthTest::writeTilePackage(folder, 102100, osgEarthTest::pngTile(osg::Vec4ub(255, 0, 0, 255)));
  osg::ref_ptr<osgEarth::ArcGISTilePackageImageLayer> layer = new osgEarth::ArcGISTilePackageImageLayer;
  layer->setURL(osgEarth::URI(folder));
  layer->setTileSize(4);
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  // The package's one tile covers the whole mercator square, so the eastern half of the earth is
  // cut from it, and a pixel near the middle stays clear of the latitudes mercator does not reach.
  osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(0, 1, 0, Profile::create("global-geodetic")));
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(RED, image->getColor(2, 2));
  std::string bytes;
  // This tile's index entry is 0, and the bundle begins with 60 zero bytes, so the size read there
  // is 0 and counts as no tile.
  EXPECT_FALSE(osgEarth::ArcGISTilePackageImageLayer::readTile(folder, 0, 0, 1, bytes)) << "an empty record";
  // The package was written with the folder for level 0 only.
  EXPECT_FALSE(osgEarth::ArcGISTilePackageImageLayer::readTile(folder, 1, 0, 0, bytes)) << "no bundle";

  // This overwrites the package in the same folder. The tile may be empty because open already
  // refuses the WKID.
  osgEarthTest::writeTilePackage(folder, 32632, std::string());
  osg::ref_ptr<osgEarth::ArcGISTilePackageImageLayer> otherTiling = new osgEarth::ArcGISTilePackageImageLayer;
  otherTiling->setURL(osgEarth::URI(folder));
  EXPECT_EQ("The tile package's tiling (WKID 32632) is not supported", otherTiling->open().message());
  // The clean-up comes before the last case, which needs the folder to be gone.
  std::filesystem::remove_all(folder);
  osg::ref_ptr<osgEarth::ArcGISTilePackageImageLayer> missing = new osgEarth::ArcGISTilePackageImageLayer;
  missing->setURL(osgEarth::URI(folder));
  EXPECT_EQ("Unable to read the tile package's Conf.xml in " + folder, missing->open().message());
}

}
