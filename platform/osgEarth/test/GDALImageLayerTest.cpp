/*
 * Checks the image tiles made from GDAL rasters: colours and orientation, transparency outside the
 * data, placement by world file or profile, error reports and use from several threads. Each test
 * writes its raster to the fixture's scratch directory, opens a layer on it and reads single
 * pixels of the tiles. Most expectations come from one table of eight colours, which is both
 * written to the raster and looked up again. Layers are configured before they are opened, and
 * tiles are asked for afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <thread>
#include <osgEarth/GDAL>
#include <osgEarth/Map>
#include "test/MessageRecorder.h"
#include "test/TestRasters.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;
using osgEarthTest::TestRaster;

namespace {

// An array rather than a plain C array, so that EXPECT_EQ compares the four channels by value.
typedef std::array<unsigned char, 4> RGBA;

// The 4 x 2 world: 90 degree pixels, north row first.
const RGBA worldColors[2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
                                {{255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}, {10, 20, 30, 255}}};

// Writes red, green and blue but not the table's alpha. The 255 expected in the tiles has to be
// supplied by the layer.
TestRaster colouredWorld()
{
  TestRaster raster = TestRaster::world(4, 2, 3);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      for (int b = 0; b < 3; ++b)
        raster.bands[b][row * 4 + col] = worldColors[row][col][b];
  return raster;
}

// Reads four bytes at the position, so the image must be 8-bit RGBA. Row t = 0 is the south of the
// tile, while the raster's row 0 is the north.
RGBA pixel(const osg::Image& image, int s, int t)
{
  const unsigned char* p = image.data(s, t);
  return {p[0], p[1], p[2], p[3]};
}

// A failed opening is reported, but the layer is still returned, so a test goes on to its own
// checks.
osg::ref_ptr<GDALImageLayer> openedLayer(const std::string& path, GDAL::RasterInterpolation interpolation)
{
  osg::ref_ptr<GDALImageLayer> layer = new GDALImageLayer;
  layer->setName("world");
  layer->setURL(URI(path));
  layer->setInterpolation(interpolation);
  EXPECT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  return layer;
}

class GDALImageLayerTest : public ::testing::Test
{
protected:
  kelTest::ScratchDirectory scratch;
  const Profile* profile = Profile::create("global-geodetic");
};

}

TEST_F(GDALImageLayerTest, LevelZeroTilesShowTheWorldsColoursWithSouthAtRowZero)
{
  const std::string path = scratch.file("world.tif");
  ASSERT_TRUE(colouredWorld().write(path));
  osg::ref_ptr<GDALImageLayer> layer = openedLayer(path, GDAL::INTERP_NEAREST);
  ASSERT_EQ(1u, layer->getDataExtents().size());
  EXPECT_EQ(GeoExtent(profile->getSRS(), -180, -90, 180, 90), layer->getDataExtents()[0]);

  // Each of the two tiles covers two raster columns, hence the column offset 2 * x: pixel (192,
  // 192) of tile 1 shows raster row 0, column 1 + 2 = 3, which is white.
  for (unsigned x = 0; x < 2; ++x)
  {
    osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(0, x, 0, profile));
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(256, image->s());
    EXPECT_EQ(256, image->t());
    EXPECT_EQ(GLenum(GL_RGBA), image->getPixelFormat());
    EXPECT_EQ(GLenum(GL_UNSIGNED_BYTE), image->getDataType());
    // Quadrant centres: (column, row) of the image, south-west first.
    const struct
    {
      // The last two samples are the tile's corner pixels, which must show the colour of their
      // quadrant right up to the edge.
      int s, t, rasterRow, rasterCol;
    } samples[] = {{64, 64, 1, 0},   {192, 64, 1, 1}, {64, 192, 0, 0},
                   {192, 192, 0, 1}, {0, 0, 1, 0},    {255, 255, 0, 1}};
    for (const auto& sample : samples)
      EXPECT_EQ(worldColors[sample.rasterRow][sample.rasterCol + 2 * x], pixel(*image, sample.s, sample.t))
        << "tile " << x << " pixel " << sample.s << "," << sample.t;
  }
}

TEST_F(GDALImageLayerTest, PixelsOutsideTheDataAreTransparent)
{
  // One 45 x 45 degree grey raster at 0..45 E, 0..45 N.
  TestRaster raster = TestRaster::world(2, 2, 1);
  // Two pixels of 22.5 degrees each way, starting in the north-west corner at 0 E, 45 N.
  raster.geoTransform = {0.0, 22.5, 0.0, 45.0, 0.0, -22.5};
  raster.bands[0].assign(4, 200.0);
  const std::string path = scratch.file("patch.tif");
  ASSERT_TRUE(raster.write(path));
  osg::ref_ptr<GDALImageLayer> layer = openedLayer(path, GDAL::INTERP_BILINEAR);
  EXPECT_EQ(GeoExtent(profile->getSRS(), 0, 0, 45, 45), layer->getDataExtentsUnion());
  EXPECT_EQ(layer->getDataExtentsUnion(), layer->getExtent()) << "a tile layer lies where its data is";

  osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(1, 2, 0, profile));  // 0..90 E, 0..90 N
  ASSERT_TRUE(image.valid());
  // 256 pixels cover 90 degrees, so pixel 64 lies near 22.7 degrees, inside the patch, and pixel
  // 192 near 67.7, outside it. The single grey band fills all three colour channels.
  EXPECT_EQ((RGBA{200, 200, 200, 255}), pixel(*image, 64, 64));
  EXPECT_EQ(0, pixel(*image, 192, 64)[3]);
  EXPECT_EQ(0, pixel(*image, 64, 192)[3]);
  // This key covers 180..90 W and shares nothing with the patch, so there is no image at all
  // rather than a transparent one. The invalid key below gives none either.
  EXPECT_FALSE(layer->createImage(TileKey(1, 0, 0, profile)).valid());
  EXPECT_FALSE(layer->createImage(TileKey()).valid());
}

TEST_F(GDALImageLayerTest, AWorldImageWithAWorldFileIsReadQuickly)
{
  // A 2048 x 1024 JPEG without spatial reference, placed by its world file: blue west, green east.
  TestRaster raster = TestRaster::world(2048, 1024, 3);
  // With the raster's own placement removed, the world file is the one source of its position.
  raster.geoTransform.clear();
  raster.wgs84 = false;
  for (int row = 0; row < 1024; ++row)
    for (int col = 0; col < 2048; ++col)
      raster.bands[col < 1024 ? 2 : 1][std::size_t(row) * 2048 + col] = 255.0;
  const std::string path = scratch.file("earth.jpg");
  ASSERT_TRUE(raster.write(path, "JPEG"));
  // A world file's six lines are the pixel width, two rotation terms, the negative pixel height,
  // and the centre of the north-west pixel. The centre lies half a pixel inside the corner: -180 +
  // 180 / 2048 = -179.912109375. At the stream's default six digits this would be written as
  // -179.912, about 1e-4 degrees off and far beyond the 1e-9 allowed below.
  std::ofstream worldFile(scratch.file("earth.jgw"));
  worldFile << std::setprecision(17) << 360.0 / 2048 << "\n0\n0\n" << -180.0 / 1024 << "\n"
            << -180.0 + 180.0 / 2048 << "\n" << 90.0 - 90.0 / 1024 << "\n";
  // Closed here because the stream lives until the end of the test, and its buffered text has to
  // be on disk before the layer looks for it.
  worldFile.close();

  osg::ref_ptr<GDALImageLayer> layer = openedLayer(path, GDAL::INTERP_BILINEAR);
  const GeoExtent extent = layer->getDataExtentsUnion();
  EXPECT_NEAR(-180.0, extent.west(), 1e-9);
  EXPECT_NEAR(90.0, extent.north(), 1e-9);

  // The time covers making the tiles but not opening the layer, and is wall-clock time, so a
  // heavily loaded machine counts against the limit.
  const auto start = std::chrono::steady_clock::now();
  std::vector<TileKey> keys;
  profile->getAllKeysAtLOD(2, keys);
  ASSERT_EQ(32u, keys.size());
  for (const TileKey& key : keys)
  {
    osg::ref_ptr<osg::Image> image = layer->createImage(key);
    ASSERT_TRUE(image.valid()) << key.str();
    const RGBA centre = pixel(*image, 128, 128);
    // Level 2 has 8 x 4 tiles of 45 degrees, so columns 0 to 3 lie west of Greenwich. JPEG is
    // lossy, hence the tolerance of 8 on the colours but none on alpha.
    const bool west = key.getTileX() < 4;
    EXPECT_NEAR(west ? 0 : 255, centre[1], 8) << key.str();
    EXPECT_NEAR(west ? 255 : 0, centre[2], 8) << key.str();
    EXPECT_EQ(255, centre[3]);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 2.0);
}

TEST_F(GDALImageLayerTest, ARasterWithoutGeoreferencingNeedsTheWholeEarthProfile)
{
  TestRaster raster = colouredWorld();
  raster.geoTransform.clear();
  raster.wgs84 = false;
  const std::string path = scratch.file("plain.png");
  ASSERT_TRUE(raster.write(path, "PNG"));

  // With neither a geotransform nor a profile there is nothing to place the image by, and opening
  // has to say so and name the file.
  osg::ref_ptr<GDALImageLayer> unplaced = new GDALImageLayer;
  unplaced->setURL(URI(path));
  EXPECT_EQ(Status::ConfigurationError, unplaced->open().code());
  EXPECT_EQ("no spatial reference and no geotransform in " + path + " (a profile is needed)",
            unplaced->getStatus().message());

  osg::ref_ptr<GDALImageLayer> layer = new GDALImageLayer;
  layer->setURL(URI(path));
  layer->setInterpolation(GDAL::INTERP_NEAREST);
  // The profile spreads the image over the whole earth, so pixel (192, 192) of the eastern tile,
  // near 135 E, 45 N, shows the last colour of the northern row. It is set before opening, which
  // would otherwise fail as above.
  layer->setProfile(profile);
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
  osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(0, 1, 0, profile));
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(worldColors[0][3], pixel(*image, 192, 192));
}

TEST_F(GDALImageLayerTest, UnreadableAndNetworkSourcesGiveErrorsAndTheMapKeepsWorking)
{
  // Declared before any layer is opened, so that the messages of all six failures are counted at
  // the end.
  osgEarthTest::MessageRecorder messages;
  const std::string good = scratch.file("world.tif");
  ASSERT_TRUE(colouredWorld().write(good));
  const std::string missing = scratch.file("missing.tif");
  const std::string junk = scratch.write("junk.tif", "not a raster");
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  const std::string fifo = scratch.file("pipe.tif");
  const kelTest::HeldFifo held(fifo);
  // A file that is missing, unreadable or not regular is an unavailable resource, a network source
  // an unavailable service, and an empty URL a configuration error. The GDAL /vsicurl/ form of a
  // network address is expected to be refused just like the plain http one.
  struct Case
  {
    std::string url;
    Status::Code code;
    std::string message;
  } cases[] = {
    {missing, Status::ResourceUnavailable, missing + ": No such file or directory"},
    {junk, Status::ResourceUnavailable, "`" + junk + "' not recognized as a supported file format."},
    {fifo, Status::ResourceUnavailable, fifo + " is not a regular file."},
    {"http://tiles.example/world.tif", Status::ServiceUnavailable,
     "network sources are not available: http://tiles.example/world.tif"},
    {"/vsicurl/https://tiles.example/world.tif", Status::ServiceUnavailable,
     "network sources are not available: /vsicurl/https://tiles.example/world.tif"},
    {"", Status::ConfigurationError, "no url"},
  };
  osg::ref_ptr<Map> map = new Map;
  for (const Case& c : cases)
  {
    osg::ref_ptr<GDALImageLayer> layer = new GDALImageLayer;
    layer->setName(c.url);
    layer->setURL(URI(c.url));
    EXPECT_EQ(c.code, layer->open().code()) << c.url;
    EXPECT_EQ(c.message, layer->getStatus().message()) << c.url;
    EXPECT_FALSE(layer->isOpen());
    EXPECT_FALSE(layer->createImage(TileKey(0, 0, 0, profile)).valid());
    // Failed layers are added as well: the map must keep all six beside the working one, which
    // makes seven.
    map->addLayer(layer.get());
  }
  osg::ref_ptr<GDALImageLayer> working = openedLayer(good, GDAL::INTERP_NEAREST);
  map->addLayer(working.get());
  EXPECT_EQ(7u, map->getNumLayers());
  EXPECT_TRUE(working->createImage(TileKey(0, 0, 0, profile)).valid());
  // One message for each failed layer. Asking it for a tile and adding it to the map must not
  // report the failure again.
  EXPECT_EQ(6u, messages.messages().size());
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(GDALImageLayerTest, AnAuxiliaryFileBesideTheRasterThatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
  const std::string path = scratch.file("world.tif");
  ASSERT_TRUE(colouredWorld().write(path));
  // GDAL reads the raster's auxiliary metadata as it opens the raster: the test holds the FIFO's writer, so
  // that a read of it would wait on its end, until the deadline.
  const std::string fifo = path + ".aux.xml";
  // Made after the raster is written, so that the writing cannot meet the FIFO.
  const kelTest::HeldFifo held(fifo);
  osg::ref_ptr<GDALImageLayer> layer = new GDALImageLayer;
  layer->setURL(URI(path));
  EXPECT_EQ(Status::ResourceUnavailable, layer->open().code());
  // The message names the auxiliary file, not the raster, which is itself readable.
  EXPECT_EQ(fifo + " is not a regular file.", layer->getStatus().message());
  EXPECT_FALSE(layer->isOpen());
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(GDALImageLayerTest, TilesAreMadeSafelyFromSeveralThreads)
{
  const std::string path = scratch.file("world.tif");
  ASSERT_TRUE(colouredWorld().write(path));
  osg::ref_ptr<GDALImageLayer> layer = openedLayer(path, GDAL::INTERP_NEAREST);
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  // Threads 0 and 2 ask for the same four tiles in a different order, and so do threads 1 and 3.
  // Together they cover all eight tiles of level 1, four times each. The thread number is captured
  // by value because the loop changes it while threads are running.
  for (unsigned t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (unsigned i = 0; i < 8; ++i)
      {
        osg::ref_ptr<osg::Image> image = layer->createImage(TileKey(1, (t + i) % 4, i % 2, profile));
        // Threads just count their good tiles, and the check is made once on the main thread after
        // all have been joined: 4 * 8 = 32.
        if (image.valid() && pixel(*image, 128, 128)[3] == 255)
          ++good;
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(32, good.load());
}
