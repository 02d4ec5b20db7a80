/*
 * Loads map configurations from earth files, from a plain text form and from streams, and checks
 * the resulting layers, return codes and messages. The tests write their input into a scratch
 * directory, including a tiny real image, so that layers can be opened and not just described.
 * Loading and resolving a path return 0 on success and 1 on failure, and failures are checked
 * against the captured notifications. The last test covers the factory that makes single layers
 * from file names.
 */
#include <sstream>
#include <string>
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>
#include <osgEarth/GDAL>
#include "kelUtil/DbConfigurationFile.h"
#include "kelUtil/LayerFactory.h"
#include "testing/EnvironmentGuard.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelUtil::DbConfigurationFile;

namespace
{

/// Writes a 2 x 2 grey image of the whole earth as a GeoTIFF.
void writeWorldImage(const std::string& path)
{
  // The drivers must be registered before one is looked up by name; registering them again in a
  // later test does no harm.
  GDALAllRegister();
  GDALDatasetH image = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 2, 2, 1, GDT_Byte, nullptr);
  // A failed assertion returns from this helper only; the calling test goes on.
  ASSERT_NE(image, nullptr);
  // The origin is the upper left corner at longitude -180, latitude 90, and each pixel is 180
  // degrees wide and 90 high. Column 1 thus starts at longitude 0 and row 1 at the equator, and
  // the 2 x 2 pixels cover the whole earth. The last value is negative because rows run southward.
  double transform[6] = {-180.0, 180.0, 0.0, 90.0, 0.0, -90.0};
  GDALSetGeoTransform(image, transform);
  OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(srs, "WGS84");
  GDALSetSpatialRef(image, srs);
  // The dataset keeps its own copy of the reference system, so this one can be released before the
  // image is closed.
  OSRDestroySpatialReference(srs);
  unsigned char pixels[4] = {10, 20, 30, 40};
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(image, 1), GF_Write, 0, 0, 2, 2, pixels, 2, 2, GDT_Byte, 0, 0), CE_None);
  // Closing writes out what GDAL still holds in memory; until then the file may be incomplete for
  // a reader.
  GDALClose(image);
}

// The image and the elevation layer share one file, and its relative name can only be found once
// it is resolved against a base directory.
const char* const earthFile =
  "<map name=\"Test Map\" version=\"2\">\n"
  "  <image driver=\"gdal\" name=\"World\"><url>world.tif</url></image>\n"
  "  <elevation driver=\"gdal\" name=\"Heights\"><url>world.tif</url></elevation>\n"
  "</map>\n";

// Names come back in the order of the map's layers, so comparing the result checks order as well
// as presence.
std::vector<std::string> layerNames(const osgEarth::Map* map)
{
  osgEarth::LayerVector layers;
  map->getLayers(layers);
  std::vector<std::string> names;
  for (const osg::ref_ptr<osgEarth::Layer>& layer : layers)
    names.push_back(layer->getName());
  return names;
}

}

TEST(DbConfigurationFile, LoadsAnEarthFileWithItsLayersOpenedRelativeToIt)
{
  kelTest::ScratchDirectory dir;
  writeWorldImage(dir.file("world.tif"));
  const std::string file = dir.write("test.earth", earthFile);
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  ASSERT_EQ(DbConfigurationFile::load(mapNode, file, true), 0);
  ASSERT_NE(mapNode, nullptr);
  EXPECT_EQ(mapNode->getMap()->getMapName(), "Test Map");
  EXPECT_EQ(layerNames(mapNode->getMap()), (std::vector<std::string>{"World", "Heights"}));
  osgEarth::GDALImageLayer* image = dynamic_cast<osgEarth::GDALImageLayer*>(mapNode->getMap()->getLayerAt(0));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->isOpen()) << image->getStatus().toString();
  // The file says only world.tif, so the full path shows that the name was resolved against the
  // earth file's directory.
  EXPECT_EQ(image->getURL().full(), dir.file("world.tif"));

  // Into the same map node: its map now holds the layers of the second file only.
  const std::string other = dir.write("other.earth",
                                      "<map name=\"Other\"><image driver=\"gdal\" name=\"Again\"><url>world.tif</url>"
                                      "</image></map>\n");
  // Kept to compare addresses: a load into a node that already exists must fill that node, while a
  // null one receives a new node.
  osgEarth::MapNode* const sameNode = mapNode.get();
  ASSERT_EQ(DbConfigurationFile::load(mapNode, other, false), 0);
  EXPECT_EQ(mapNode.get(), sameNode);
  EXPECT_EQ(layerNames(mapNode->getMap()), (std::vector<std::string>{"Again"}));
}

TEST(DbConfigurationFile, LoadsTheTextFormBeginningWithSphere)
{
  kelTest::ScratchDirectory dir;
  // Comment lines and the blank line are passed over but still counted, which makes the texture
  // line number 6 in the message below. With no name in the text, the map is called after the
  // file, without its extension.
  const std::string file = dir.write("globe.txt", "# old terrain\n\n// comment\nversion 3\nsphere earth\ntexture a.rgb\n");
  kelTest::NotifyCapture capture;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  ASSERT_EQ(DbConfigurationFile::load(mapNode, file, true), 0);
  ASSERT_NE(mapNode, nullptr);
  EXPECT_EQ(mapNode->getMap()->getNumLayers(), 0u);
  EXPECT_EQ(mapNode->getMap()->getMapName(), "globe");
  EXPECT_NE(capture.text().find(file + ", line 6: ignored; this form describes only the globe itself"),
            std::string::npos)
    << capture.text();
}

TEST(DbConfigurationFile, RefusesFilesItCannotRead)
{
  kelTest::ScratchDirectory dir;
  struct Case
  {
    const char* name;
    const char* contents;
    const char* before;  ///< the text before the file's name, which the message gives once
    const char* message;
  };
  const Case cases[] = {
    {"planet.txt", "version 1\nplanet\n", "", ", line 2: not a map configuration: it does not begin with \"sphere\""},
    {"empty.txt", "# nothing\n", "", ": not a map configuration: it has no \"sphere\" line"},
    {"broken.earth", "<map><image>", "Unable to read earth file: ", ": line 1, column 13: no element found"},
    {"other.earth", "<layers/>", "Unable to read earth file: ", ": the root element is <layers>, not <map>"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string file = dir.write(c.name, c.contents);
    // A fresh capture for each case keeps one case's messages from being taken for the next one's.
    kelTest::NotifyCapture capture;
    osg::ref_ptr<osgEarth::MapNode> mapNode;
    EXPECT_EQ(DbConfigurationFile::load(mapNode, file, true), 1);
    EXPECT_EQ(mapNode, nullptr);
    // This has to stop the test when nothing was reported, since back() on an empty list is
    // undefined.
    ASSERT_FALSE(capture.messages().empty());
    EXPECT_EQ(capture.messages().back().severity, kelNotify::NOTIFY_ERROR);
    EXPECT_EQ(capture.messages().back().text, c.before + file + c.message);
  }
  kelTest::NotifyCapture capture;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  EXPECT_EQ(DbConfigurationFile::load(mapNode, dir.file("missing.earth"), true), 1);
  EXPECT_EQ(capture.text(), "Cannot read file " + dir.file("missing.earth") + ": No such file or directory.");
  // The test holds each FIFO's writer, so that a reader that opened it would read on instead of hanging.
  for (const char* fifoName : {"pipe.earth", "pipe.txt"})
  {
    const std::string path = dir.file(fifoName);
    const kelTest::HeldFifo fifo(path);
    kelTest::NotifyCapture refusal;
    EXPECT_EQ(DbConfigurationFile::load(mapNode, path, true), 1);
    EXPECT_EQ(refusal.text(), path + " is not a regular file.");
    std::string name = path;
    EXPECT_EQ(DbConfigurationFile::resolveFilePath(name), 1) << "a FIFO is no map configuration to resolve to";
    EXPECT_FALSE(fifo.deadlinePassed());
  }
}

TEST(DbConfigurationFile, ResolvesNamesThroughTheEnvironmentAndTheTerrainDirectory)
{
  kelTest::ScratchDirectory dir;
  const std::string file = dir.write("maps.earth", earthFile);
  kelTest::EnvironmentGuard environment;
  // The plain name below is found through this variable, the $(...) form through the other one; a
  // full path needs neither.
  environment.set("ORVANE_TERRAIN", dir.path());
  environment.set("KELUTIL_TEST_MAPS", dir.path());

  std::string name = "maps.earth";
  EXPECT_EQ(DbConfigurationFile::resolveFilePath(name), 0);
  EXPECT_EQ(name, file);
  name = "$(KELUTIL_TEST_MAPS)/maps.earth";
  EXPECT_EQ(DbConfigurationFile::resolveFilePath(name), 0);
  EXPECT_EQ(name, file);
  name = file;
  EXPECT_EQ(DbConfigurationFile::resolveFilePath(name), 0);
  EXPECT_EQ(name, file);
  for (const std::string& missing : {std::string("none.earth"), std::string(""), dir.path()})
  {
    // A successful call rewrites its argument, so the name is set anew on each pass. The checks
    // below require a failed call to leave it as it was, and a directory counts as a failure even
    // though it exists.
    name = missing;
    EXPECT_EQ(DbConfigurationFile::resolveFilePath(name), 1) << missing;
    EXPECT_EQ(name, missing);
  }
}

TEST(DbConfigurationFile, ReadsAndAppendsEarthFilesFromStreams)
{
  kelTest::ScratchDirectory dir;
  writeWorldImage(dir.file("world.tif"));
  std::istringstream in(earthFile);
  // A stream has no location of its own, so the directory is passed along as the base for relative
  // names.
  const osg::ref_ptr<osg::Node> node = DbConfigurationFile::readEarthFile(in, dir.path());
  // The pointer found here does not own the map node; the reference held in node keeps it alive
  // for the rest of the test.
  osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(node.get());
  ASSERT_NE(mapNode, nullptr);
  osgEarth::GDALImageLayer* image = dynamic_cast<osgEarth::GDALImageLayer*>(mapNode->getMap()->getLayerAt(0));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getURL().full(), dir.file("world.tif"));
  EXPECT_TRUE(image->isOpen()) << image->getStatus().toString();

  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  // This unnamed layer is there first to show that appending keeps existing layers and puts the
  // new ones after them.
  map->addLayer(new osgEarth::ImageLayer);
  std::istringstream again(earthFile);
  EXPECT_EQ(DbConfigurationFile::appendEarthFile(again, dir.file("test.earth"), map.get()), 0);
  EXPECT_EQ(layerNames(map.get()), (std::vector<std::string>{"", "World", "Heights"}));

  kelTest::NotifyCapture capture;
  std::istringstream bad("not xml");
  EXPECT_NE(DbConfigurationFile::appendEarthFile(bad, dir.file("bad.earth"), map.get()), 0);
  // The text that cannot be parsed leaves the map with the 3 layers it had, and is reported once.
  EXPECT_EQ(map->getNumLayers(), 3u);
  EXPECT_EQ(capture.messages().size(), 1u);
  std::istringstream good(earthFile);
  EXPECT_NE(DbConfigurationFile::appendEarthFile(good, dir.file("test.earth"), nullptr), 0);
}

TEST(LayerFactory, MakesUnopenedLayersForFiles)
{
  const kelUtil::LayerFactory factory;
  // None of the paths in this test need to exist, because making a layer only stores its source;
  // reading would begin with open().
  osg::ref_ptr<osgEarth::GDALImageLayer> image = factory.newGdalImageLayer("/data/world.tif");
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->isOpen());
  EXPECT_EQ(image->getURL().full(), "/data/world.tif");
  EXPECT_EQ(image->getName(), "");
  osg::ref_ptr<osgEarth::GDALElevationLayer> elevation = factory.newGdalElevationLayer("/data/dted.dt1");
  ASSERT_NE(elevation, nullptr);
  EXPECT_EQ(elevation->getURL().full(), "/data/dted.dt1");

  ASSERT_NE(factory.newMbTilesImageLayer("/data/tiles.mbtiles"), nullptr);
  ASSERT_NE(factory.newMbTilesElevationLayer("/data/tiles.mbtiles"), nullptr);

  // Raster-set databases have no driver here: the layer keeps its source and says so when opened.
  kelTest::NotifyCapture capture;
  osg::ref_ptr<osgEarth::ImageLayer> db = factory.newDbImageLayer("/data/set.db");
  osg::ref_ptr<osgEarth::ElevationLayer> dbHeights = factory.newDbElevationLayer("/data/set.db");
  ASSERT_NE(db, nullptr);
  ASSERT_NE(dbHeights, nullptr);
  EXPECT_FALSE(db->isOpen());
  // The driver and source are read back from the layer's configuration, since the layer is held as
  // a plain ImageLayer with no URL accessor of its own.
  EXPECT_EQ(db->getConfig().value("driver"), "db");
  EXPECT_EQ(db->getConfig().value("url"), "/data/set.db");
  EXPECT_EQ(dbHeights->getConfig().key(), "elevation");
  // Only opening looks for the driver, so the missing one turns up in the layer's status and not
  // as a null layer from the factory.
  db->open();
  EXPECT_EQ(db->getStatus().code(), osgEarth::Status::ServiceUnavailable);
  EXPECT_EQ(db->getStatus().toString(), "Service unavailable: driver not found: db");
}
