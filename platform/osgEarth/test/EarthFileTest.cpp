/*
 * Tests reading and writing maps as earth files through the osgDB plug-in for that extension. The
 * fixture looks up the plug-in and offers a scratch folder and helpers that read or write a map as
 * text, so most tests go from a file or text to a MapNode and back. They check that layers,
 * settings and unknown elements survive, how relative paths depend on the referrer, and which
 * status and message a failure gives. The last group saves over existing files and checks what
 * becomes of their content, permissions and links.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include <osgEarth/GDAL>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include "test/MessageRecorder.h"
#include "test/TestRasters.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;

namespace {

// The earth files are read and written through the scene graph's plug-in for the extension.
class EarthFileTest : public ::testing::Test
{
protected:
  EarthFileTest()
  {
    // This changes the registry shared by the whole process, so the destructor has to undo it.
    Registry::instance()->setDefaultTerrainEngineDriverName("missing");
    rw = osgDB::Registry::instance()->getReaderWriterForExtension("earth");
  }
  // Drops the shared registry, so that the engine name set above does not carry over into later
  // tests.
  ~EarthFileTest() override { Registry::instance(true); }

  osg::ref_ptr<MapNode> readText(const std::string& text, const osgDB::Options* options = nullptr)
  {
    std::istringstream in(text);
    osgDB::ReaderWriter::ReadResult result = rw->readNode(in, options);
    EXPECT_TRUE(result.success()) << result.message();
    // The returned ref_ptr takes its reference before result is destroyed and gives up its own; a
    // raw pointer would be left dangling. It is null if the root is not a MapNode.
    return dynamic_cast<MapNode*>(result.getNode());
  }

  std::string writeText(const MapNode& mapNode, const osgDB::Options* options = nullptr)
  {
    std::ostringstream out;
    EXPECT_TRUE(rw->writeNode(mapNode, out, options).success());
    return out.str();
  }

  std::string writeWorld(const std::string& name)
  {
    const std::string path = scratch.file(name);
    osgEarthTest::TestRaster raster = osgEarthTest::TestRaster::world(4, 2, 3);
    // A failed write is recorded but the path is still returned, so the test goes on and its later
    // checks may fail as well.
    EXPECT_TRUE(raster.write(path));
    return path;
  }

  kelTest::ScratchDirectory scratch;
  // Owned by osgDB's registry, and null if no plug-in handles the extension.
  osgDB::ReaderWriter* rw = nullptr;
};

}

TEST_F(EarthFileTest, WritingAndReadingKeepsTheLayersAndTheirConfiguration)
{
  ASSERT_NE(nullptr, rw);
  // Declared first, so that it is there while the layers below are opened, some of which fail.
  osgEarthTest::MessageRecorder messages;
  const std::string world = writeWorld("world.tif");
  osg::ref_ptr<Map> map = new Map;
  map->setMapName("Test map");

  osg::ref_ptr<GDALImageLayer> image = new GDALImageLayer;
  image->setName("World");
  image->setURL(URI(world));
  image->setVisible(false);
  image->setOpacity(0.25f);
  // The config is built by a lambda that is called on the spot. The file it names does not exist,
  // so this layer fails to open but must still be saved, and its name and time group hold
  // characters that XML has to escape.
  osg::ref_ptr<Layer> timed = Layer::create(ConfigOptions([] {
    Config conf("image");
    conf.add("name", "Clouds <12:00>");
    conf.add("driver", "gdal");
    conf.add("url", "/no/such/clouds.tif");
    conf.add("time", "2020-01-02T12:00:00Z");
    conf.add("time_group", "clouds & rain");
    return conf;
  }()));
  Config featuresConf("feature_model");
  featuresConf.add("name", "Roads");
  Config features("features");
  features.add("driver", "ogr");
  features.add("url", "roads.shp");
  featuresConf.add(features);
  // The referrer is the very file the map is saved to further down, so roads.shp is already
  // relative to it and comes back unchanged.
  featuresConf.setReferrer(scratch.file("saved.earth"));
  osg::ref_ptr<Layer> roads = Layer::create(ConfigOptions(featuresConf));
  osg::ref_ptr<GDALElevationLayer> heights = new GDALElevationLayer;
  heights->setName("Heights");
  heights->setURL(URI(world));
  heights->setInterpolation(GDAL::INTERP_TRIANGULATE);
  heights->setFormat("png");
  Config tilesConf("image");
  tilesConf.add("name", "Tiles");
  // No driver has this name. The layer stands for one that cannot be made but whose config must
  // not be lost.
  tilesConf.add("driver", "nosuch");
  tilesConf.add(Config("url", "http://host/tiles/"));
  osg::ref_ptr<Layer> tiles = Layer::create(ConfigOptions(tilesConf));
  for (Layer* layer : std::vector<Layer*>{image.get(), timed.get(), roads.get(), heights.get(), tiles.get()})
  {
    // Each layer is opened before it joins the map, so that its status, error or not, is settled
    // and can be compared with that of the layer read back.
    layer->open();
    map->addLayer(layer);
  }
  osg::ref_ptr<MapNode> mapNode = new MapNode(map.get());

  const std::string path = scratch.file("saved.earth");
  ASSERT_TRUE(osgDB::writeNodeFile(*mapNode, path));
  osg::ref_ptr<MapNode> read = dynamic_cast<MapNode*>(osgDB::readNodeFile(path));
  ASSERT_TRUE(read.valid());
  Map* back = read->getMap();
  EXPECT_EQ("Test map", back->getMapName());
  LayerVector before, after;
  map->getLayers(before);
  back->getLayers(after);
  // The sizes must match before the loop, which pairs the layers by index and so checks their
  // order too.
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
  {
    EXPECT_EQ(before[i]->getName(), after[i]->getName());
    EXPECT_EQ(before[i]->getConfigKey(), after[i]->getConfigKey());
    EXPECT_EQ(before[i]->getConfig(), after[i]->getConfig()) << after[i]->getConfig().toXML();
    // Failures have to be the same as well: a layer that could not open before saving must report
    // the same status after reading.
    EXPECT_EQ(before[i]->getStatus(), after[i]->getStatus()) << i;
  }
  // The loop compares configs; these checks go through the typed getters, to show that the values
  // were also taken up by the layer.
  VisibleLayer* worldBack = dynamic_cast<VisibleLayer*>(after[0].get());
  ASSERT_NE(nullptr, worldBack);
  EXPECT_FALSE(worldBack->getVisible());
  EXPECT_EQ(0.25f, worldBack->getOpacity());
  EXPECT_TRUE(worldBack->isOpen());
  EXPECT_EQ("2020-01-02T12:00:00Z", after[1]->getConfig().value("time"));
  EXPECT_EQ("clouds & rain", after[1]->getConfig().value("time_group"));
  EXPECT_TRUE(after[1]->getStatus().isError());
  EXPECT_EQ("roads.shp", after[2]->getConfig().child("features").value("url"));
  const auto* heightsBack = dynamic_cast<GDALElevationLayer*>(after[3].get());
  ASSERT_NE(nullptr, heightsBack);
  EXPECT_EQ(GDAL::INTERP_TRIANGULATE, heightsBack->getInterpolation());
  EXPECT_EQ("png", heightsBack->getFormat());
  EXPECT_TRUE(after[3]->isOpen());
  EXPECT_EQ("driver not found: nosuch", after[4]->getStatus().message());
  // The config is compared with the one the layer was made from, not with a saved copy, so nothing
  // may have been added or dropped on the way.
  EXPECT_EQ(tilesConf, after[4]->getConfig());
}

TEST_F(EarthFileTest, RelativePathsAreReadAgainstTheReferrer)
{
  writeWorld("world.tif");
  const std::string text = "<map name=\"m\"><image name=\"World\" driver=\"gdal\" url=\"world.tif\"/></map>";
  const std::string path = scratch.write("relative.earth", text);
  osg::ref_ptr<MapNode> fromFile = dynamic_cast<MapNode*>(osgDB::readNodeFile(path));
  ASSERT_TRUE(fromFile.valid());
  const Layer* layer = fromFile->getMap()->getLayerAt(0);
  EXPECT_TRUE(layer->isOpen()) << layer->getStatus().message();

  // Text read from a stream has no path of its own, so the caller must supply one, either as the
  // referrer, which names a file, or as the database path, which names a folder.
  osg::ref_ptr<osgDB::Options> byDatum = new osgDB::Options;
  byDatum->setPluginStringData("osgEarth::URIContext::referrer", path);
  EXPECT_TRUE(readText(text, byDatum.get())->getMap()->getLayerAt(0)->isOpen());
  osg::ref_ptr<osgDB::Options> byPath = new osgDB::Options;
  byPath->setDatabasePath(scratch.path());
  EXPECT_TRUE(readText(text, byPath.get())->getMap()->getLayerAt(0)->isOpen());
  // With neither of them the same text gives a layer that cannot open, which shows that the two
  // options above made the difference.
  EXPECT_FALSE(readText(text)->getMap()->getLayerAt(0)->isOpen());
}

TEST_F(EarthFileTest, RewriteAbsolutePathsWritesThemRelativeToTheReferrer)
{
  // The driver is unknown, so nothing is loaded and the tif file need not exist; only the text of
  // the addresses matters here.
  osg::ref_ptr<MapNode> mapNode =
    readText("<map><image name=\"a\" driver=\"nosuch\" url=\"" + scratch.path() + "/data/world.tif\"/>"
             "<image name=\"b\" driver=\"nosuch\" url=\"http://host/tiles\"/></map>");
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options("RewriteAbsolutePaths");
  options->setPluginStringData("osgEarth::URIContext::referrer", scratch.file("out.earth"));
  // The referrer is a file in the scratch folder, so the part of the path up to that folder is
  // dropped and data/world.tif is left. The http address is not a file path and stays whole.
  const std::string relative = writeText(*mapNode, options.get());
  EXPECT_NE(std::string::npos, relative.find("url=\"data/world.tif\"")) << relative;
  EXPECT_NE(std::string::npos, relative.find("url=\"http://host/tiles\"")) << relative;
  // The referrer is still set, so this shows that it is the option string that asks for relative
  // paths.
  options->setOptionString("");
  const std::string absolute = writeText(*mapNode, options.get());
  EXPECT_NE(std::string::npos, absolute.find("url=\"" + scratch.path() + "/data/world.tif\"")) << absolute;
}

TEST_F(EarthFileTest, RelativePathsFollowTheFileToANewFolder)
{
  writeWorld("world.tif");
  const std::string path =
    scratch.write("in.earth", "<map><image name=\"w\" driver=\"gdal\" url=\"world.tif\"/></map>");
  osg::ref_ptr<MapNode> mapNode = dynamic_cast<MapNode*>(osgDB::readNodeFile(path));
  ASSERT_TRUE(mapNode.valid());
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options;
  // Neither the sub folder nor out.earth has to exist, as the text goes to a string stream and the
  // path is used only to work out addresses.
  options->setPluginStringData("osgEarth::URIContext::referrer", scratch.path() + "/sub/out.earth");
  // Seen from the sub folder the image lies one level up. Without a new referrer the address is
  // written just as it was read.
  EXPECT_NE(std::string::npos, writeText(*mapNode, options.get()).find("url=\"../world.tif\""));
  EXPECT_NE(std::string::npos, writeText(*mapNode).find("url=\"world.tif\""));
}

TEST_F(EarthFileTest, BadFilesGiveAnErrorNamingTheFileAndTheProblem)
{
  // The problem is the part of the message after the file's path and a colon. A parse error gives
  // line and column, while a wrong root element is reported by name, since that document is
  // well-formed.
  struct Case
  {
    const char* name;
    const char* text;
    const char* problem;
  } cases[] = {
    {"mismatched.earth", "<map>\n  <image name=\"a\">\n  </images>\n</map>\n", "line 3, column 5: mismatched tag"},
    {"empty.earth", "", "line 1, column 1: no element found"},
    {"binary.earth", "\x7f\x45\x4c\x46\x02\x01", "line 1, column 1: not well-formed (invalid token)"},
    {"root.earth", "<scene><image/></scene>", "the root element is <scene>, not <map>"},
  };
  for (const Case& c : cases)
  {
    const std::string path = scratch.write(c.name, c.text);
    // The plug-in is called directly, because osgDB::readNodeFile would return only a node and not
    // the status and message.
    osgDB::ReaderWriter::ReadResult result = rw->readNode(path, nullptr);
    EXPECT_EQ(osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE, result.status()) << c.name;
    EXPECT_EQ(path + ": " + c.problem, result.message());
    EXPECT_EQ(nullptr, result.getNode());
  }
  const std::string missing = scratch.file("missing.earth");
  EXPECT_EQ(missing + ": file not found", rw->readNode(missing, nullptr).message());
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  const std::string fifo = scratch.file("pipe.earth");
  {
    const kelTest::HeldFifo held(fifo);
    // The path is refused for not being a regular file, and the deadline check below shows that
    // the reader did not wait on it.
    EXPECT_EQ(fifo + " is not a regular file.", rw->readNode(fifo, nullptr).message());
    EXPECT_FALSE(held.deadlinePassed());
  }
  // Another extension is not an error: this status lets osgDB offer the file to a different
  // plug-in.
  EXPECT_EQ(osgDB::ReaderWriter::ReadResult::FILE_NOT_HANDLED, rw->readNode(scratch.file("x.tif"), nullptr).status());
  // The text ends after five characters, so the error is at column 6. A stream has no file name,
  // and the message says so in its place.
  std::istringstream stream("<map>");
  EXPECT_EQ("earth file stream: line 1, column 6: no element found", rw->readNode(stream, nullptr).message());
}

TEST_F(EarthFileTest, WritingOtherNodesOrToAnUnwritablePlaceFails)
{
  osg::ref_ptr<osg::Group> group = new osg::Group;
  std::ostringstream out;
  // A node that is not a MapNode is declined, not reported as a failed write.
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::FILE_NOT_HANDLED, rw->writeNode(*group, out, nullptr).status());
  osg::ref_ptr<MapNode> mapNode = new MapNode;
  typedef osgDB::ReaderWriter::WriteResult WriteResult;
  // The folders on the way to this file do not exist, and the writer must report that and not
  // create them.
  const std::string unwritable = scratch.file("no/such/dir/x.earth");
  const WriteResult result = rw->writeNode(*mapNode, unwritable, nullptr);
  EXPECT_EQ(WriteResult::ERROR_IN_WRITING_FILE, result.status());
  EXPECT_EQ(unwritable + ": cannot write the file: No such file or directory", result.message());
  std::ostringstream broken;
  // Output to a stream in this state is silently discarded, so the writer has to look at the
  // stream's state to notice the failure.
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(WriteResult::ERROR_IN_WRITING_FILE, rw->writeNode(*mapNode, broken, nullptr).status());
  osg::ref_ptr<osg::Image> image = new osg::Image;
  EXPECT_EQ(WriteResult::NOT_IMPLEMENTED, rw->writeImage(*image, out, nullptr).status());
}

TEST_F(EarthFileTest, MapSettingsAndUnknownOptionsSurvive)
{
  const std::string text = "<map name=\"World\" version=\"2\">\n"
                           "  <options>\n"
                           "    <profile>global-geodetic</profile>\n"
                           "    <cache_policy usage=\"no_cache\"/>\n"
                           "    <lighting>false</lighting>\n"
                           "  </options>\n"
                           "  <other name=\"x\" kind=\"y\"/>\n"
                           "</map>\n";
  osg::ref_ptr<MapNode> mapNode = readText(text);
  EXPECT_EQ(CachePolicy::NO_CACHE, mapNode->getMap()->getCachePolicy());
  // An element with an unknown name is kept as a layer under its own key, which is how it gets
  // back into the written file.
  EXPECT_EQ("other", mapNode->getMap()->getLayerAt(0)->getConfigKey());
  // Both texts are parsed and compared as Config trees, so that line breaks, indentation and the
  // choice between attribute and element do not matter.
  Config written, original;
  ASSERT_TRUE(Config::fromXML(writeText(*mapNode), written));
  ASSERT_TRUE(Config::fromXML(text, original));
  EXPECT_EQ(original, written) << writeText(*mapNode);
}

namespace {

/// Saves a map of one layer as an earth file by name.
bool saveEarthFile(const std::string& path)
{
  // The map's name is what a test can look for in the file to tell the new content from the old.
  // The result says whether the write succeeded, so this function can be handed to the shared
  // checks on saving files.
  osg::ref_ptr<Map> map = new Map;
  map->setMapName("Saved map");
  osg::ref_ptr<MapNode> mapNode = new MapNode(map.get());
  return osgDB::Registry::instance()->getReaderWriterForExtension("earth")->writeNode(*mapNode, path, nullptr)
    .success();
}

TEST_F(EarthFileTest, ANewFileTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("saved.earth", saveEarthFile);
}

TEST_F(EarthFileTest, AReplacedPrivateFileIsNeverOpenToOthersWhileSaved)
{
  kelTest::expectReplacedPrivateFileNeverOpenToOthers("saved.earth", saveEarthFile);
}

TEST_F(EarthFileTest, AWriteFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("saved.earth", saveEarthFile);
}

TEST_F(EarthFileTest, AFolderThatTakesNoNewFileLeavesTheOldFile)
{
  // File modes do not bind such a user, so a folder closed by its permissions would still accept
  // the new file and the check would mean nothing.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("saved.earth", saveEarthFile);
}

TEST_F(EarthFileTest, ANodeWithoutAMapLeavesTheFileItNames)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("saved.earth", "old text\n");
  osg::ref_ptr<osg::Group> group = new osg::Group;
  // The node has to be turned down before the file is touched, since opening it for writing would
  // already have emptied it.
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::FILE_NOT_HANDLED,
    osgDB::Registry::instance()->getReaderWriterForExtension("earth")->writeNode(*group, path, nullptr).status());
  EXPECT_EQ("old text\n", kelTest::readFile(path));
}

TEST_F(EarthFileTest, ALinkKeepsPointingAtTheReplacedFile)
{
  kelTest::ScratchDirectory scratch;
  const std::string target = scratch.write("real.earth", "old text\n");
  const std::string link = scratch.file("link.earth");
  std::filesystem::create_symlink(target, link);
  // Saving by renaming a new file over the given path would replace the link itself and leave the
  // old text in the target. The link must therefore still be a link, and the new map must be found
  // in the file it points to.
  ASSERT_TRUE(saveEarthFile(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(std::string::npos, kelTest::readFile(target).find("Saved map"));
}

}
