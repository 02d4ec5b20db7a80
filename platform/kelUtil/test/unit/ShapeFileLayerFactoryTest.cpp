// Feature layers for shape files: made by the layer factory, set up by the shape file factory to read
// the file and draw its lines in the stroke given.

#include <filesystem>
#include <gtest/gtest.h>
#include <osgEarth/Map>
#include "kelUtil/LayerFactory.h"
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/GOG/Utils.h"
#include "testing/ScratchDirectory.h"
#include "testing/ShapeFiles.h"

using kelUtil::ShapeFileLayerFactory;

namespace
{

// One line of three points; the tests count lines and compare points against it after reading the
// file back.
const std::vector<std::vector<osg::Vec3d>> kCoast = {{{1, 2, 0}, {3, 4, 0}, {5, 4, 0}}};

}

TEST(ShapeFileLayerFactoryTest, LoadMakesALayerThatReadsTheFileAndDrawsItInTheStroke)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("coast.shp");
  ASSERT_TRUE(kelTest::writeShapeFile(path, 4326, kCoast));

  ShapeFileLayerFactory factory;
  factory.setLineColor(osg::Vec4f(0.0f, 0.5f, 1.0f, 1.0f));
  factory.setLineWidth(2.5f);
  // The dashed pattern 0xF0F0 is four bits on and four off. With factor 3 each bit covers three
  // pixels, giving dashes and gaps of 12 pixels.
  factory.setStipple(kelVis::GOG::Utils::getStippleFromLineStyle(kelVis::GOG::Utils::LINE_DASHED), 3);
  osg::ref_ptr<osgEarth::FeatureModelLayer> layer = factory.load(path);
  ASSERT_TRUE(layer.valid());
  // Loading only sets the layer up. Errors in the file show when the caller opens it.
  EXPECT_FALSE(layer->isOpen()) << "opened by the caller";
  EXPECT_EQ(path, layer->getConfig().referrer());
  EXPECT_EQ(path, layer->getFeatureSource()->options().getConfig().value("url"));
  const osgEarth::Style* style = layer->getStyleSheet()->getStyle("", true);
  ASSERT_NE(nullptr, style);
  const osgEarth::LineSymbol* line = style->lineSymbol();
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(osg::Vec4f(0.0f, 0.5f, 1.0f, 1.0f), line->strokeColor());
  EXPECT_EQ(2.5f, line->strokeWidth());
  EXPECT_EQ(0xF0F0, line->strokeStipplePattern());
  EXPECT_EQ(3u, line->strokeStippleFactor());

  // The file is read here, so the features can be checked only from this point on.
  ASSERT_TRUE(layer->open().isOK()) << layer->getStatus().toString();
  ASSERT_EQ(1u, layer->getFeatureSource()->lines().size());
  EXPECT_EQ(kCoast[0], layer->getFeatureSource()->lines()[0].points);

  EXPECT_EQ(nullptr, factory.load(""));
}

TEST(ShapeFileLayerFactoryTest, DefaultStrokeIsOneWhitePixelSolid)
{
  // The test writes no such file and needs none, as the layer is never opened. The factory is a
  // temporary, so the layer must carry the stroke itself.
  osg::ref_ptr<osgEarth::FeatureModelLayer> layer = ShapeFileLayerFactory().load("coast.shp");
  const osgEarth::LineSymbol* line = layer->getStyleSheet()->getDefaultStyle()->lineSymbol();
  EXPECT_EQ(osg::Vec4f(1, 1, 1, 1), line->strokeColor());
  EXPECT_EQ(1.0f, line->strokeWidth());
  // All sixteen bits set means no gaps, whatever the factor.
  EXPECT_EQ(0xFFFF, line->strokeStipplePattern());
  EXPECT_EQ(1u, line->strokeStippleFactor());
}

TEST(ShapeFileLayerFactoryTest, ConfiguresFeatureLayersMadeByTheLayerFactoryForRelativePaths)
{
  kelTest::ScratchDirectory scratch;
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("coast.shp"), 4326, kCoast));
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kCoast));
  // The name fits but the content does not, so the failure appears only when the layer is opened.
  scratch.write("broken.shp", "not a shape file");
  const std::filesystem::path cwd = std::filesystem::current_path();
  // Expressed from the working directory, so that the url check below can tell a path made
  // absolute from one passed through.
  const std::string relative = std::filesystem::relative(scratch.file("coast.shp"), cwd).string();

  // As the map editor adds dropped files: one map update, a layer per file, named after it.
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  const ShapeFileLayerFactory factory;
  int failed = 0;
  // Groups the additions, so that the map treats them as one change up to endUpdate().
  map->beginUpdate();
  for (const std::string& path : {relative, scratch.file("roads.shp"), scratch.file("broken.shp")})
  {
    osgEarth::Config conf;
    conf.setReferrer(path);
    osg::ref_ptr<osgEarth::FeatureModelLayer> layer =
      kelUtil::LayerFactory().newFeatureLayer(osgEarth::FeatureModelLayer::Options(conf));
    ASSERT_TRUE(layer.valid());
    // Must come before open(), since this gives the layer the file to read.
    factory.configureOptions(path, layer.get());
    layer->setName(std::filesystem::path(path).filename().string());
    map->addLayer(layer.get());
    // Adds 1 for each layer that fails to open. The failed layer is already in the map, hence
    // three layers and one failure.
    failed += layer->open().isError();
  }
  map->endUpdate();
  EXPECT_EQ(1, failed) << "the file that is no shape file";
  ASSERT_EQ(3u, map->getNumLayers());
  // Layers keep the order of the loop: 0 is the relative path, 2 the broken file.
  auto* coast = dynamic_cast<osgEarth::FeatureModelLayer*>(map->getLayerAt(0));
  EXPECT_EQ("coast.shp", coast->getName());
  EXPECT_EQ(scratch.file("coast.shp"), coast->getFeatureSource()->options().getConfig().value("url"))
    << "kept as an absolute path";
  EXPECT_EQ(1u, coast->getFeatureSource()->lines().size());
  EXPECT_EQ(osgEarth::Status::ResourceUnavailable, map->getLayerAt(2)->getStatus().code());

  // A null layer is accepted and ignored; the test only needs the call to return.
  factory.configureOptions(relative, nullptr);
}
