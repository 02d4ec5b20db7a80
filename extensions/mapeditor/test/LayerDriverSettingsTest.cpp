/*
 * Tests the HTML table of driver settings that the map editor shows for a layer, and the choice of
 * the string that stands for its location. lines() strips the table's markup so that rows compare
 * as plain text, and linesFrom() cuts out the rows a test is about. Apart from the MBTiles test,
 * which writes rasters and opens them, the layers are built in memory and not opened.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Profile>
#include <osgEarth/TMS>
#include <osgEarth/WMSImageLayer>
#include "extensions/mapeditor/LayerDriverSettings.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::MapEditor::getDriverSettings;
using Orvane::MapEditor::getFileOrUrlString;

/// The lines of the driver settings table, as "label = value", "label" for headings, "" for gaps.
std::vector<std::string> lines(const QString& html)
{
  QString text = html;
  // The opening of the first row goes with the table's head and the end of the last row with its
  // foot, so the split below leaves no markup at either side.
  text.remove(QStringLiteral("<html><table width=\"100%\"><tr><td><b>"));
  text.remove(QStringLiteral("</td></tr>\n</table></html>"));
  text.replace(QStringLiteral("</b></td><td>"), QStringLiteral(" = "));
  std::vector<std::string> rows;
  // QString::split() keeps empty parts, so the gaps between the groups stay in the list as "".
  for (const QString& row : text.split(QStringLiteral("</td></tr>\n<tr><td><b>")))
    rows.push_back(row.toStdString());
  return rows;
}

/// The lines from the first that starts with the label, as many as asked for.
std::vector<std::string> linesFrom(const std::vector<std::string>& all, const std::string& label, std::size_t count)
{
  // rfind() from position 0 is a prefix test and the first hit wins. The end is clipped: with 20
  // rows, a hit at index 18 and a count of 4, two rows come back.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].rfind(label, 0) == 0)
      return std::vector<std::string>(all.begin() + i, all.begin() + std::min(all.size(), i + count));
  return {};
}

TEST(LayerDriverSettingsTest, APlainImageLayerListsItsSettingsInOrder)
{
  osgEarth::ImageLayer::Options options;
  options.tileSize = 256u;
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer(options);
  // The cache policy text and the driver name are asked from the layer, so the test fixes their
  // place in the table but not their wording. Only the tile size was set, hence the many N/A rows.
  const std::vector<std::string> expected = {"Cache Settings:", "Cache Policy = " + layer->options().cachePolicy->usageString(),
    "Max Age = N/A", "", "Profile Settings:", "Tile Size = 256", "No Data Value = N/A", "Min Valid Value = N/A",
    "Max Valid Value = N/A", "SRS = WGS 84", "", "Terrain Settings:", "Min LOD Level = N/A", "Min Resolution = N/A",
    "Max LOD Level = N/A", "Max Resolution = N/A", "Coverage = false", "L2 Cache Size = N/A",
    "Driver Name = " + layer->getConfigKey()};
  EXPECT_EQ(expected, lines(getDriverSettings(layer.get())));
  // Without a layer the result is a null string, not a table with empty rows.
  EXPECT_TRUE(getDriverSettings(nullptr).isNull());
}

TEST(LayerDriverSettingsTest, AWmsLayerListsItsTenRequestSettingsBeforeTheSrs)
{
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setLayers("coast,roads");
  // The table shows this value as 0.149291, cut to six digits.
  layer->setSecondsPerFrame(0.1492910708);
  // The first SRS row is the request setting, which is unset here. The second belongs to the
  // profile and closes the list, so the count is ten WMS rows plus one.
  const std::vector<std::string> expected = {"Layers = coast,roads", "Style = N/A", "Format = N/A", "WMS Format = N/A",
    "WMS Version = N/A", "SRS = N/A", "CRS = N/A", "Transparent = true", "Times = N/A", "Seconds per Frame = 0.149291",
    "SRS = WGS 84"};
  EXPECT_EQ(expected, linesFrom(lines(getDriverSettings(layer.get())), "Layers", 11));
}

TEST(LayerDriverSettingsTest, ATileMapServiceLayerListsItsTypeAndFormat)
{
  osg::ref_ptr<osgEarth::TMSElevationLayer> layer = new osgEarth::TMSElevationLayer;
  layer->setTMSType("google");
  const std::vector<std::string> expected = {"Max Valid Value = N/A", "TMS Type = google", "Format = N/A", "SRS = WGS 84"};
  // Starting one row early shows that the TMS rows follow the value limits directly.
  EXPECT_EQ(expected, linesFrom(lines(getDriverSettings(layer.get())), "Max Valid Value", 4));
}

TEST(LayerDriverSettingsTest, AnMBTilesLayerListsCompressedThenItsFormat)
{
  kelTest::ScratchDirectory scratch;
  osgEarthTest::TestRaster mercator = osgEarthTest::TestRaster::world(256, 256, 3);
  // A pixel is 360 / 256 = 1.40625 degrees wide and 170 / 256 = 0.6640625 degrees high, so the
  // raster spans -180 to 180 and 85 down to -85. The height is negative because rows run from
  // north to south. It stops short of the poles, which the Mercator projection of MBTiles cannot
  // hold.
  mercator.geoTransform = {-180.0, 360.0 / 256, 0.0, 85.0, 0.0, -170.0 / 256};
  const std::string tiles = scratch.file("tiles.mbtiles");
  ASSERT_TRUE(mercator.write(tiles, "MBTiles"));
  const std::string world = scratch.file("world.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  // The format row shows what was set on the layer, not what the file holds: the same tiles read
  // "png" or N/A.
  const struct
  {
    std::string file;
    std::string format;
    std::vector<std::string> lines;
  } cases[] = {
    {tiles, "png", {"Max Valid Value = N/A", "Compressed = false", "Format = png", "SRS = WGS 84"}},
    {tiles, "", {"Max Valid Value = N/A", "Compressed = false", "Format = N/A", "SRS = WGS 84"}},
    {world, "png", {"Max Valid Value = N/A", "SRS = WGS 84"}},  // a GeoTIFF has no MBTiles lines
  };
  for (const auto& row : cases)
  {
    osg::ref_ptr<osgEarth::GDALImageLayer> layer = new osgEarth::GDALImageLayer;
    layer->setURL(osgEarth::URI(row.file));
    if (!row.format.empty())
      layer->setFormat(row.format);
    ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().message();
    // The count comes from the case, so for the GeoTIFF two rows are enough to show that SRS
    // follows the value limits with nothing between them.
    EXPECT_EQ(row.lines, linesFrom(lines(getDriverSettings(layer.get())), "Max Valid Value", row.lines.size()))
      << row.file << " " << row.format;
  }
}

TEST(LayerDriverSettingsTest, LevelsComeFromTheDataExtentsElseFromTheOptions)
{
  osgEarth::ElevationLayer::Options options;
  // The fallback level, 9, differs from the levels in the extents, so the result tells which
  // source was used.
  options.maxLevel = 9u;
  osg::ref_ptr<osgEarth::ElevationLayer> layer = new osgEarth::ElevationLayer(options);
  const osgEarth::GeoExtent world = osgEarth::Profile::create("global-geodetic")->getExtent();
  // Levels are combined over the extents: the lower of 3 and 5 and the higher of 12 and 15. The
  // resolution starts at 156543.03 and halves with each level: divided by 2^3 it is 19567.9, by
  // 2^15 it is 4.77731. An extent without levels, or an invalid one, gives way to the options, and
  // then no resolution is shown.
  const struct
  {
    std::vector<osgEarth::DataExtent> extents;
    std::vector<std::string> levels;
  } cases[] = {
    {{osgEarth::DataExtent(world, 3, 12), osgEarth::DataExtent(world, 5, 15)},
      {"Min LOD Level = 3", "Min Resolution = 19567.9", "Max LOD Level = 15", "Max Resolution = 4.77731"}},
    {{osgEarth::DataExtent(world)}, {"Min LOD Level = N/A", "Min Resolution = N/A", "Max LOD Level = 9", "Max Resolution = N/A"}},
    {{osgEarth::DataExtent(osgEarth::GeoExtent::INVALID, 3, 12)},
      {"Min LOD Level = N/A", "Min Resolution = N/A", "Max LOD Level = 9", "Max Resolution = N/A"}},
  };
  for (const auto& c : cases)
  {
    layer->setDataExtents(c.extents);
    const std::vector<std::string> all = lines(getDriverSettings(layer.get()));
    EXPECT_EQ(c.levels, linesFrom(all, "Min LOD Level", 4));
    EXPECT_EQ(std::vector<std::string>{"Vertical Datum = N/A"}, linesFrom(all, "Vertical Datum", 1));
    EXPECT_TRUE(linesFrom(all, "Coverage", 1).empty()) << "an image layer's option";
  }
}

TEST(LayerDriverSettingsTest, TheMaximumAgeShowsInSecondsUnlessNothingIsCached)
{
  osgEarth::CachePolicy day;
  day.setMaxAge(86400.0);
  osgEarth::CachePolicy none = osgEarth::CachePolicy::NO_CACHE;
  // The age is set here too, so N/A can come only from the policy that caches nothing.
  none.setMaxAge(86400.0);
  const std::pair<osgEarth::CachePolicy, std::string> cases[] = {
    {osgEarth::CachePolicy(), "Max Age = N/A"},
    {day, "Max Age = 86400 s"},
    {none, "Max Age = N/A"},
  };
  for (const auto& [policy, age] : cases)
  {
    osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
    layer->setCachePolicy(policy);
    EXPECT_EQ(std::vector<std::string>{age}, linesFrom(lines(getDriverSettings(layer.get())), "Max Age", 1)) << age;
  }
}

TEST(LayerDriverSettingsTest, TheLocationIsTheAddressElseTheFileName)
{
  // With both keys present the url wins, although filename was added first. With neither the
  // location is empty, and the placeholders in braces come back unchanged.
  const struct
  {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string location;
  } cases[] = {
    {{}, ""},
    {{{"filename", "/data/maps/world.tif"}}, "/data/maps/world.tif"},
    {{{"url", "http://tiles.example.test/world/{z}/{x}/{y}.png"}}, "http://tiles.example.test/world/{z}/{x}/{y}.png"},
    {{{"filename", "/data/one.tif"}, {"url", "/data/two.tif"}}, "/data/two.tif"},
  };
  for (const auto& c : cases)
  {
    osgEarth::Config conf("image");
    for (const auto& [key, value] : c.keys)
      conf.add(key, value);
    EXPECT_EQ(c.location, getFileOrUrlString(osgEarth::ImageLayer::Options(conf))) << c.location;
  }
}

}
