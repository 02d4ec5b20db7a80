/*
 * Compares the tiles of a DEM-processing layer with what the gdaldem command line tool makes of
 * the same elevation file. The fixture writes a small height raster to a scratch directory and
 * points an elevation layer at it; each test derives processing layers from that layer and opens
 * them itself. The expected image is the tool's output read back through an image layer with the
 * same tile key, so both sides can be compared byte for byte. A last test goes through the
 * configurations for which opening must fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <cpl_vsi.h>
#include <osgEarth/GDALDEM>
#include "test/TestRasters.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;
using osgEarthTest::TestRaster;

namespace {

const char* const IN_MEMORY_COLORS = "/vsimem/gdaldem_layer_test_colors.clr";

/// Hands GDAL the text as its in-memory file, replacing what was there.
void writeInMemory(const std::string& name, const std::string& text)
{
  // GDAL takes ownership of the buffer (the TRUE below) and frees it with its own allocator, so it
  // has to come from VSIMalloc rather than new. Closing the returned handle leaves the file in
  // place under its name until it is unlinked.
  auto* buffer = static_cast<GByte*>(VSIMalloc(text.size()));
  std::copy(text.begin(), text.end(), buffer);
  VSIFCloseL(VSIFileFromMemBuffer(name.c_str(), buffer, text.size(), TRUE));
}

/// The pixels of the image, row by row.
std::vector<unsigned char> pixels(const osg::Image& image)
{
  return std::vector<unsigned char>(image.data(), image.data() + image.getTotalSizeInBytes());
}

class GDALDEMLayerTest : public ::testing::Test
{
protected:
  // Failures are reported with EXPECT because googletest's ASSERT macros return from the function
  // and cannot be used in a constructor.
  GDALDEMLayerTest()
  {
    // Heights from 0 m in the south-west to 4200 m in the north-east, over 20 x 10 degrees.
    TestRaster dem;
    dem.width = 8;
    dem.height = 4;
    dem.type = GDT_Float32;
    dem.bands.assign(1, std::vector<double>(32));
    // Row 0 is the north row, since the geotransform below starts at 10 N and steps by -2.5
    // degrees. It gets 500 * 3 = 1500 m plus 300 m per column, so its last post is 1500 + 2100 =
    // 3600 m.
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 8; ++col)
        dem.bands[0][row * 8 + col] = 300.0 * col + 500.0 * (3 - row);
    dem.geoTransform = {0.0, 2.5, 0.0, 10.0, 0.0, -2.5};
    EXPECT_TRUE(dem.write(demPath));
    elevation->setURL(URI(demPath));
  }

  // In-memory files belong to the whole process and would outlive the fixture. For tests that
  // wrote no colours the unlink just finds nothing.
  ~GDALDEMLayerTest() override { VSIUnlink(IN_MEMORY_COLORS); }

  /// What gdaldem makes of the elevation file, as tile images of the key.
  osg::ref_ptr<osg::Image> gdaldem(const std::string& arguments, const std::string& output)
  {
    const std::string command = "gdaldem " + arguments + " -q";
    EXPECT_EQ(0, std::system(command.c_str())) << command;
    osg::ref_ptr<GDALImageLayer> made = new GDALImageLayer;
    made->setURL(URI(scratch.file(output)));
    EXPECT_TRUE(made->open().isOK()) << made->getStatus().toString();
    return made->createImage(key);
  }

  // The layer is returned unopened, so that a test can still change its colours or its elevation
  // layer before opening it.
  osg::ref_ptr<GDALDEMLayer> demLayer(const std::string& processing)
  {
    osg::ref_ptr<GDALDEMLayer> layer = new GDALDEMLayer;
    layer->setProcessing(processing);
    layer->setElevationLayer(elevation.get());
    return layer;
  }

  // The order of these members matters: demPath is built from scratch, and the constructor's body
  // uses both to write the raster and set the layer's URL.
  kelTest::ScratchDirectory scratch;
  const std::string demPath = scratch.file("heights.tif");
  osg::ref_ptr<GDALElevationLayer> elevation = new GDALElevationLayer;
  // 0..90 E, 0..90 N: the whole raster and some of the earth beside it.
  const TileKey key{1, 2, 0, Profile::create("global-geodetic")};
};

TEST_F(GDALDEMLayerTest, ColorReliefEqualsGdaldemsAndFollowsTheColorFileWhenReopened)
{
  // The second ramp starts with alpha 127 at 0 m and reaches 255 at 2100 m, so partly transparent
  // colours are compared too, not just opaque ones.
  const std::string ramps[] = {
    "0 0 0 255 255\n4200 255 0 0 255\n-100000 0 0 0 0\n",
    "0 255 255 0 127\n2100 0 128 0 255\n4200 20 30 40 255\n-100000 0 0 0 0\n",
  };
  osg::ref_ptr<GDALDEMLayer> relief = demLayer("color-relief");
  relief->setAlpha(true);
  relief->setColorFilename(URI(IN_MEMORY_COLORS));
  for (const std::string& ramp : ramps)
  {
    SCOPED_TRACE(ramp);
    // The ramp is written twice because gdaldem runs as a separate process and cannot see this
    // one's /vsimem files. The layer reads the in-memory copy, the tool the one on disk.
    writeInMemory(IN_MEMORY_COLORS, ramp);
    const std::string colors = scratch.write("colors.clr", ramp);
    const osg::ref_ptr<osg::Image> expected =
      gdaldem("color-relief " + demPath + " " + colors + " " + scratch.file("relief.tif") + " -alpha", "relief.tif");
    ASSERT_TRUE(expected.valid());

    // The layer and its colour file name stay the same across both passes and just the file's
    // content changes. The second comparison therefore fails if colours from the first opening are
    // kept.
    relief->close();
    ASSERT_TRUE(relief->open().isOK()) << relief->getStatus().toString();
    const osg::ref_ptr<osg::Image> image = relief->createImage(key);
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(pixels(*expected), pixels(*image));
    const std::vector<unsigned char> bytes = pixels(*image);
    // Equality alone would also hold for two blank images. The set packs red, green and blue into
    // one number and leaves alpha out, so differences in transparency do not count as colours.
    std::set<unsigned> colorsSeen;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
      colorsSeen.insert(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    EXPECT_GT(colorsSeen.size(), 4u) << "the heights are coloured, not one colour";
  }
}

TEST_F(GDALDEMLayerTest, HillShadeEqualsGdaldems)
{
  const osg::ref_ptr<osg::Image> expected =
    gdaldem("hillshade " + demPath + " " + scratch.file("shade.tif"), "shade.tif");
  ASSERT_TRUE(expected.valid());
  osg::ref_ptr<GDALDEMLayer> shade = demLayer("hillshade");
  ASSERT_TRUE(shade->open().isOK()) << shade->getStatus().toString();
  const osg::ref_ptr<osg::Image> image = shade->createImage(key);
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(pixels(*expected), pixels(*image));
}

TEST_F(GDALDEMLayerTest, OpeningFailsWithoutARasterToProcess)
{
  // Each case holds one layer with a single thing wrong and the status code expected from opening
  // it.
  struct Case
  {
    const char* name;
    osg::ref_ptr<GDALDEMLayer> layer;
    Status::Code code;
  };
  osg::ref_ptr<GDALDEMLayer> noColors = demLayer("color-relief");
  noColors->setColorFilename(URI(scratch.file("missing.clr")));
  // A colour file that is a FIFO is refused without waiting on it.
  const kelTest::HeldFifo fifo(scratch.file("fifo.clr"));
  osg::ref_ptr<GDALDEMLayer> fifoColors = demLayer("color-relief");
  fifoColors->setColorFilename(URI(scratch.file("fifo.clr")));
  osg::ref_ptr<GDALDEMLayer> plain = demLayer("hillshade");
  // This replaces the fixture's elevation layer with a base-class one, which has no GDAL raster
  // behind it.
  plain->setElevationLayer(new ElevationLayer);
  osg::ref_ptr<GDALElevationLayer> missing = new GDALElevationLayer;
  missing->setURL(URI(scratch.file("missing.tif")));
  osg::ref_ptr<GDALDEMLayer> missingFile = demLayer("hillshade");
  missingFile->setElevationLayer(missing.get());
  const Case cases[] = {
    {"not a GDAL elevation layer", plain, Status::ConfigurationError},
    {"no processing", demLayer(""), Status::ConfigurationError},
    {"no elevation file", missingFile, Status::ResourceUnavailable},
    {"no colour file", noColors, Status::ServiceUnavailable},
    {"a colour file that is no regular file", fifoColors, Status::ResourceUnavailable},
    {"unknown processing", demLayer("sharpen"), Status::ServiceUnavailable},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    // The failed opening must also leave the layer harmless to use: it is not open, and asking for
    // a tile gives a null image.
    EXPECT_EQ(test.code, test.layer->open().code()) << test.layer->getStatus().toString();
    EXPECT_FALSE(test.layer->isOpen());
    EXPECT_FALSE(test.layer->createImage(key).valid());
  }
  // Asked after the loop, because the layers are opened there and not where they are set up.
  EXPECT_FALSE(fifo.deadlinePassed());
}

}
