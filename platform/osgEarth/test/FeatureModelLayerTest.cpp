// Feature model layers: shape files read through OGR, drawn as lines in the style of the layer, in the
// map node and through earth files.

#include <filesystem>
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/MatrixTransform>
#include <osgEarth/EarthFileSerializer>
#include <osgEarth/Ellipsoid>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/HorizonClip>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include <osgUtil/UpdateVisitor>
#include "test/MessageRecorder.h"
#include "testing/HeldFifo.h"
#include "testing/ShapeFiles.h"
#include "testing/ScratchDirectory.h"

using namespace osgEarth;

namespace {

// Three points and two, so five vertices in all. The one height that isn't zero shows whether z
// survives reading, and the bounds are -6 to 12 east and -6 to 21 north.
const std::vector<std::vector<osg::Vec3d>> kRoads = {{{10, 20, 0}, {11, 21, 0}, {12, 20, 5}}, {{-5, -5, 0}, {-6, -6, 0}}};

// Gives each test a scratch directory and a way to build layers on files in it. Geometry appears
// in two steps, opening the layer and then an update traversal, so tests call update() before they
// look at what is drawn.
class FeatureModelLayerTest : public ::testing::Test
{
protected:
  // With this engine name a MapNode starts without children, which the map node test counts on.
  FeatureModelLayerTest() { Registry::instance()->setDefaultTerrainEngineDriverName("missing"); }
  // Erases the global registry, so that the driver name doesn't carry over into later tests.
  ~FeatureModelLayerTest() override { Registry::instance(true); }

  /// A layer reading the file, its Config's referrer a file in the scratch directory.
  osg::ref_ptr<FeatureModelLayer> layerFor(const std::string& url)
  {
    Config conf;
    // Relative names are looked up beside this earth file, which doesn't have to exist. The
    // referrer goes to the layer's options alone, so the source learns of it when the layer opens
    // it.
    conf.setReferrer(scratch.file("map.earth"));
    FeatureModelLayer::Options options(conf);
    FeatureSource::Options sourceOptions;
    sourceOptions.url = url;
    osg::ref_ptr<FeatureModelLayer> layer = new FeatureModelLayer(options);
    layer->setFeatureSource(new FeatureSource(sourceOptions));
    return layer;
  }

  // Runs one update traversal, in which the layer rebuilds or hides its content.
  static void update(osg::Node* node)
  {
    osgUtil::UpdateVisitor visitor;
    node->accept(visitor);
  }

  // The group under the layer's node that carries the node mask, the state set and the lines.
  static osg::Group* content(FeatureModelLayer* layer) { return layer->getNode()->getChild(0)->asGroup(); }
  // Walks from the content group through the transform holding the local origin to the geode and
  // its first drawable. Returns null when nothing has been built, which tests use to tell an empty
  // layer. The pointer isn't owned and can go stale at the next rebuild.
  static osg::Geometry* drawnLines(FeatureModelLayer* layer)
  {
    osg::Group* group = content(layer);
    if (group->getNumChildren() == 0)
      return nullptr;
    auto* geode = dynamic_cast<osg::Geode*>(group->getChild(0)->asGroup()->getChild(0));
    return geode ? geode->getDrawable(0)->asGeometry() : nullptr;
  }

  kelTest::ScratchDirectory scratch;
};

}

TEST_F(FeatureModelLayerTest, SourcesReadLinesAndPolygonRingsInWgs84)
{
  // 4326 is the EPSG code of WGS84 in degrees, so these coordinates need no conversion.
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  // A polygon in web mercator, from 1 to 2 degrees east and 0 to 1 degree north.
  const double x1 = kelTest::mercatorX(1), x2 = kelTest::mercatorX(2), y1 = kelTest::mercatorY(1);
  // The ring is given counter-clockwise with four corners and left open; 3857 is the EPSG code of
  // web mercator, so reading it has to convert metres to degrees.
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("area.shp"), 3857, {{{x1, 0, 0}, {x2, 0, 0}, {x2, y1, 0}, {x1, y1, 0}}},
                                           true));

  FeatureSource::Options options;
  options.url = "roads.shp";
  osg::ref_ptr<FeatureSource> roads = new FeatureSource(options);
  // The part of the referrer up to its last slash is the folder, hence the slash added here.
  ASSERT_TRUE(roads->open(URIContext(scratch.path() + "/")).isOK());
  ASSERT_EQ(2u, roads->lines().size());
  // Exact equality is possible because the points are stored as doubles in the system they are
  // read in.
  EXPECT_EQ(kRoads[0], roads->lines()[0].points);
  EXPECT_EQ(kRoads[1], roads->lines()[1].points);
  EXPECT_FALSE(roads->lines()[0].closed);
  // The options keep the name as it was given, not the path it was resolved to, so a saved file
  // can stay relative.
  EXPECT_EQ("roads.shp", roads->options().getConfig().value("url"));
  // No driver was set above; the source fills in its own.
  EXPECT_EQ("ogr", roads->options().getConfig().value("driver"));
  EXPECT_EQ("features", roads->options().getConfig().key());

  options.url = scratch.file("area.shp");
  osg::ref_ptr<FeatureSource> area = new FeatureSource(options);
  // An absolute path needs no referrer.
  ASSERT_TRUE(area->open(URIContext()).isOK());
  ASSERT_EQ(1u, area->lines().size());
  const FeatureSource::Line& ring = area->lines()[0];
  EXPECT_TRUE(ring.closed);
  // Clockwise from the south-west, with the first corner repeated at the end: five points for the
  // four written.
  const std::vector<osg::Vec3d> corners = {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 0, 0}};
  ASSERT_EQ(corners.size(), ring.points.size()) << "the shape file keeps its rings clockwise and closed";
  for (std::size_t i = 0; i < corners.size(); ++i)
    EXPECT_LT((ring.points[i] - corners[i]).length(), 1e-9) << i;

  options.url = scratch.file("none.shp");
  osg::ref_ptr<FeatureSource> none = new FeatureSource(options);
  // The message gives the full path that was tried.
  EXPECT_EQ(Status(Status::ResourceUnavailable, "cannot read features from \"" + scratch.file("none.shp") + "\""),
            none->open(URIContext()));
  // The temporary ref_ptr owns the source until the end of the expression, so it isn't leaked.
  EXPECT_EQ(Status(Status::ConfigurationError, "no feature file given"),
            osg::ref_ptr<FeatureSource>(new FeatureSource)->open(URIContext()));
}

// Opening a FIFO for reading can block until a writer appears, so the source has to check the kind
// of file before anything opens it by name.
TEST_F(FeatureModelLayerTest, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
  // The shape file named, or a file beside it that GDAL opens with it, is a FIFO; one of another name beside
  // it is not GDAL's to open.
  const struct
  {
    // Serves both as the trace message and as the name of the case's folder.
    const char* what;
    // The file handed to the source, which can differ from the FIFO.
    const char* named;
    const char* fifo;
    bool refused;
  } cases[] = {
    {"the shape file", "pipe.shp", "pipe.shp", true},
    {"its table", "roads.shp", "roads.dbf", true},
    {"its projection, in other letter case", "roads.shp", "ROADS.PRJ", true},
    {"a file of another name", "roads.shp", "roadside.dbf", false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Each case in a folder of its own, where the shape file is written afresh.
    const std::string folder = scratch.file(c.what);
    std::filesystem::create_directory(folder);
    const std::string named = folder + "/" + c.named;
    const std::string fifo = folder + "/" + c.fifo;
    // When the FIFO is the shape file itself nothing is written first, since its path has to be
    // free.
    if (named != fifo)
    {
      ASSERT_TRUE(kelTest::writeShapeFile(named, 4326, kRoads));
      // Writing the shape file can also have made a regular file of this name, such as roads.dbf,
      // which must make way for the FIFO. Where there is none, remove() just returns false.
      std::filesystem::remove(fifo);
    }
    // The test holds the FIFO's writer, so that an open by name would wait on its end, until the deadline.
    const kelTest::HeldFifo held(fifo);
    FeatureSource::Options options;
    options.url = named;
    osg::ref_ptr<FeatureSource> source = new FeatureSource(options);
    const Status status = source->open(URIContext());
    // The open came back by itself, not because the deadline released it.
    EXPECT_FALSE(held.deadlinePassed());
    if (c.refused)
    {
      // The message names the FIFO even where the shape file given is a regular one, so the user
      // learns which file is at fault.
      EXPECT_EQ(Status(Status::ResourceUnavailable, fifo + " is not a regular file."), status);
      EXPECT_TRUE(source->lines().empty());
    }
    else
    {
      EXPECT_TRUE(status.isOK()) << status.message();
      EXPECT_FALSE(source->lines().empty());
    }
  }
}

TEST_F(FeatureModelLayerTest, OptionsFromAConfigWithAReferrerFindRelativeFiles)
{
  osgEarthTest::MessageRecorder messages;
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  osg::ref_ptr<FeatureModelLayer> layer = layerFor("roads.shp");
  // This key is the element name in a saved earth file, while getConfigKey() gives another
  // spelling.
  EXPECT_EQ("feature_model", layer->getConfig().key());
  EXPECT_EQ("FeatureModel", layer->getConfigKey());
  EXPECT_EQ("roads.shp", layer->getFeatureSource()->options().getConfig().value("url"));
  // Opening the layer opens its source too, with the layer's referrer; the source's own options
  // hold no folder.
  ASSERT_TRUE(layer->open().isOK());
  EXPECT_EQ(2u, layer->getFeatureSource()->lines().size());
  EXPECT_TRUE(layer->options().lighting.get() && layer->options().backfaceCulling.get() &&
              layer->options().alphaBlending.get()) << "all three are on unless set";

  osg::ref_ptr<FeatureModelLayer> bare = new FeatureModelLayer;
  bare->setName("bare");
  // A layer without a source fails to open with a status, and its style sheet is there but empty,
  // so even the fallback finds no style.
  EXPECT_EQ(Status(Status::ConfigurationError, "no feature source"), bare->open());
  EXPECT_EQ(nullptr, bare->getFeatureSource());
  ASSERT_NE(nullptr, bare->getStyleSheet());
  EXPECT_EQ(nullptr, bare->getStyleSheet()->getStyle("", true));
}

TEST_F(FeatureModelLayerTest, DrawsTheLinesInTheDefaultStyleOnceUpdated)
{
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  osg::ref_ptr<FeatureModelLayer> layer = layerFor("roads.shp");
  // The layer isn't told which style to use, so the one named default applies.
  Style style("default");
  LineSymbol* line = style.getOrCreateLineSymbol();
  line->setStrokeColor(osg::Vec4f(1, 0, 0, 1));
  line->setStrokeWidth(3.0f);
  line->setStrokeStipplePattern(0xF0F0);
  line->setStrokeStippleFactor(2);
  layer->getStyleSheet()->addStyle(style);
  // Lighting and blending are turned off and culling is left alone, so the state checks below see
  // both set and default values.
  layer->options().lighting = false;
  layer->options().alphaBlending = false;

  // The update comes before open() to show that a closed layer stays hidden by a node mask of 0.
  update(layer->getNode());
  EXPECT_EQ(0u, content(layer)->getNodeMask()) << "not open";
  ASSERT_TRUE(layer->open().isOK());
  update(layer->getNode());
  EXPECT_EQ(~0u, content(layer)->getNodeMask());

  osg::Geometry* geometry = drawnLines(layer);
  ASSERT_NE(nullptr, geometry);
  // Vertices are floats relative to this transform. At the Earth's radius of 6.4 million metres
  // neighbouring floats are 0.5 m apart, too coarse for the 0.1 m allowed below.
  const auto* origin = dynamic_cast<osg::MatrixTransform*>(content(layer)->getChild(0));
  const auto* vertices = static_cast<const osg::Vec3Array*>(geometry->getVertexArray());
  ASSERT_EQ(5u, vertices->size());
  // Runs on across both roads, as their points lie one after the other in a single array.
  std::size_t v = 0;
  for (const auto& road : kRoads)
    for (const osg::Vec3d& point : road)
    {
      const osg::Vec3d drawn = osg::Vec3d((*vertices)[v++]) * origin->getMatrix();
      EXPECT_LT((drawn - Ellipsoid().geodeticToGeocentric(point)).length(), 0.1) << "single precision";
    }
  // One line strip for each road, so that no segment joins the end of the first to the start of
  // the second.
  ASSERT_EQ(2u, geometry->getNumPrimitiveSets());
  EXPECT_EQ(GLenum(GL_LINE_STRIP), geometry->getPrimitiveSet(0)->getMode());
  EXPECT_EQ(3u, geometry->getPrimitiveSet(0)->getNumIndices());
  EXPECT_EQ(osg::Vec4f(1, 0, 0, 1), static_cast<const osg::Vec4Array*>(geometry->getColorArray())->front());
  const osg::StateSet* lineState = geometry->getStateSet();
  EXPECT_EQ(3.0f, dynamic_cast<const osg::LineWidth*>(lineState->getAttribute(osg::StateAttribute::LINEWIDTH))->getWidth());
  const auto* stipple = dynamic_cast<const osg::LineStipple*>(lineState->getAttribute(osg::StateAttribute::LINESTIPPLE));
  ASSERT_NE(nullptr, stipple);
  EXPECT_EQ(0xF0F0, stipple->getPattern());
  EXPECT_EQ(2, stipple->getFactor());

  const osg::StateSet* state = content(layer)->getStateSet();
  EXPECT_EQ(osg::StateAttribute::OFF, state->getMode(GL_LIGHTING));
  EXPECT_EQ(osg::StateAttribute::ON, state->getMode(GL_CULL_FACE));
  EXPECT_EQ(osg::StateAttribute::OFF, state->getMode(GL_BLEND));
  // With the depth test off the globe's depth can't hide lines on its far side, so the horizon
  // clip checked below matters.
  EXPECT_EQ(osg::StateAttribute::OFF, state->getMode(GL_DEPTH_TEST));
  // Without blending the lines don't need the sorted transparent bin; turning it on later moves
  // them there.
  EXPECT_NE(int(osg::StateSet::TRANSPARENT_BIN), state->getRenderingHint());
  EXPECT_TRUE(HorizonClip::isApplied(state));

  // Style and option changes wait for dirty(); opacity scales the stroke's alpha by itself.
  layer->getStyleSheet()->getStyle("", true)->getOrCreateLineSymbol()->setStrokeWidth(5.0f);
  layer->options().alphaBlending = true;
  update(layer->getNode());
  // The same geometry object shows that nothing was rebuilt, although the style and an option have
  // changed.
  EXPECT_EQ(geometry, drawnLines(layer));
  layer->dirty();
  update(layer->getNode());
  // Fetched again because the rebuild may have released the geometry the old pointer refers to.
  geometry = drawnLines(layer);
  EXPECT_EQ(5.0f, dynamic_cast<const osg::LineWidth*>(
                    geometry->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH))->getWidth());
  EXPECT_EQ(osg::StateAttribute::ON, content(layer)->getStateSet()->getMode(GL_BLEND));
  EXPECT_EQ(int(osg::StateSet::TRANSPARENT_BIN), content(layer)->getStateSet()->getRenderingHint());
  // The alpha of 1 becomes 0.5 at the next update, without a call to dirty().
  layer->setOpacity(0.5f);
  update(layer->getNode());
  EXPECT_EQ(osg::Vec4f(1, 0, 0, 0.5f), static_cast<const osg::Vec4Array*>(drawnLines(layer)->getColorArray())->front());

  layer->setVisible(false);
  update(layer->getNode());
  EXPECT_EQ(0u, content(layer)->getNodeMask());
  // Visible again first, so that the mask of 0 below comes from closing alone.
  layer->setVisible(true);
  layer->close();
  update(layer->getNode());
  EXPECT_EQ(0u, content(layer)->getNodeMask());
  EXPECT_EQ(nullptr, drawnLines(layer)) << "nothing read while closed";
}

TEST_F(FeatureModelLayerTest, TheMapNodeDrawsTheFeatureLayersOfItsMap)
{
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  osgEarthTest::MessageRecorder messages;
  osg::ref_ptr<Map> map = new Map;
  // One layer joins the map before the map node exists and one after, as the node has to pick up
  // layers in both ways.
  osg::ref_ptr<FeatureModelLayer> before = layerFor("roads.shp");
  map->addLayer(before.get());
  osg::ref_ptr<MapNode> mapNode = new MapNode(map.get());
  EXPECT_EQ(0u, mapNode->getNumChildren()) << "the layers are not children";
  osg::ref_ptr<FeatureModelLayer> after = layerFor("roads.shp");
  map->addLayer(after.get());
  ASSERT_TRUE(before->open().isOK());
  ASSERT_TRUE(after->open().isOK());

  // The update traversal of the map node reaches the layers, and so do other traversals.
  update(mapNode.get());
  EXPECT_EQ(~0u, content(before)->getNodeMask());
  EXPECT_EQ(~0u, content(after)->getNodeMask());
  // Collects the first drawable of each geode it reaches, in the order of traversal. It skips
  // content whose node mask is 0, so the layers must be open and updated before it can find them.
  struct Lines : osg::NodeVisitor
  {
    Lines() : osg::NodeVisitor(TRAVERSE_ACTIVE_CHILDREN) {}
    void apply(osg::Geode& geode) override { found.push_back(geode.getDrawable(0)); }
    std::vector<osg::Drawable*> found;
  };
  Lines lines;
  mapNode->accept(lines);
  // The order matters too: layers are reached in their order in the map.
  EXPECT_EQ((std::vector<osg::Drawable*>{drawnLines(before), drawnLines(after)}), lines.found);

  // The node has to follow a move and a removal one after the other and still reach the layer that
  // is left.
  map->moveLayer(after.get(), 0);
  map->removeLayer(before.get());
  // The visitor adds to its list, so what it found before has to go.
  lines.found.clear();
  mapNode->accept(lines);
  EXPECT_EQ(std::vector<osg::Drawable*>{drawnLines(after)}, lines.found);
}

TEST_F(FeatureModelLayerTest, EarthFilesKeepTheSourceTheStyleAndTheOptions)
{
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  // An absolute path this time, to see it made relative when the map is saved beside the shape
  // file.
  osg::ref_ptr<FeatureModelLayer> layer = layerFor(scratch.file("roads.shp"));
  layer->setName("Roads");
  Style style("default");
  style.getOrCreateLineSymbol()->setStrokeColor(osg::Vec4f(1, 1, 0, 1));
  style.getOrCreateLineSymbol()->setStrokeWidth(2.0f);
  // The stipple factor isn't set, yet it is saved with its default of 1.
  style.getOrCreateLineSymbol()->setStrokeStipplePattern(0xF0F0);
  layer->getStyleSheet()->addStyle(style);
  layer->options().backfaceCulling = false;
  osg::ref_ptr<Map> map = new Map;
  map->addLayer(layer.get());

  const std::string earthFile = scratch.file("saved.earth");
  const std::string xml = EarthFileSerializer().serialize(map.get(), earthFile, true).toXML();
  EXPECT_NE(std::string::npos, xml.find("<feature_model name=\"Roads\"")) << xml;
  EXPECT_NE(std::string::npos, xml.find("<features driver=\"ogr\" url=\"roads.shp\"/>")) << xml;
  EXPECT_NE(std::string::npos, xml.find("<style name=\"default\">")) << xml;
  // The colour is written as red, green, blue and alpha in hex, and the pattern in decimal: 0xF0F0
  // is 61680.
  EXPECT_NE(std::string::npos,
            xml.find("<line stroke=\"#ffff00ff\" stroke_width=\"2\" stroke_stipple_pattern=\"61680\" stroke_stipple_factor=\"1\"/>"))
    << xml;
  EXPECT_NE(std::string::npos, xml.find("backface_culling=\"false\"")) << xml;

  Config conf;
  ASSERT_TRUE(Config::fromXML(xml, conf));
  // The parsed text doesn't know where it came from; without this referrer the relative roads.shp
  // couldn't be found.
  conf.setReferrer(earthFile);
  osg::ref_ptr<Map> back = EarthFileSerializer().deserialize(conf, true);
  ASSERT_EQ(1u, back->getNumLayers());
  auto* read = dynamic_cast<FeatureModelLayer*>(back->getLayerAt(0));
  ASSERT_NE(nullptr, read);
  EXPECT_EQ("Roads", read->getName());
  // Nothing here calls open(), so loading the map has to have opened the layer and read its
  // source.
  EXPECT_TRUE(read->getStatus().isOK()) << read->getStatus().toString();
  EXPECT_EQ(2u, read->getFeatureSource()->lines().size());
  EXPECT_FALSE(read->options().backfaceCulling.get());
  const LineSymbol* line = read->getStyleSheet()->getStyle("", true)->lineSymbol();
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(osg::Vec4f(1, 1, 0, 1), line->strokeColor());
  EXPECT_EQ(2.0f, line->strokeWidth());
  EXPECT_EQ(0xF0F0, line->strokeStipplePattern());
  EXPECT_EQ(1u, line->strokeStippleFactor());
}

TEST(StyleSheetTest, FindsStylesByNameOrFallsBackOnTheDefault)
{
  osg::ref_ptr<StyleSheet> sheet = new StyleSheet;
  // An empty sheet has no default to offer, so callers must expect null.
  EXPECT_EQ(nullptr, sheet->getDefaultStyle());
  sheet->addStyle(Style("first"));
  EXPECT_EQ("first", sheet->getDefaultStyle()->getName()) << "the first style without one named default";
  // Added second, yet its name now makes it the default ahead of the first style.
  sheet->addStyle(Style("default"));
  sheet->getStyle("default")->getOrCreateLineSymbol()->setStrokeWidth(4.0f);
  EXPECT_EQ("default", sheet->getStyle("missing", true)->getName());
  // With the fallback turned off a missing name gives null.
  EXPECT_EQ(nullptr, sheet->getStyle("missing", false));
  EXPECT_EQ("first", sheet->getStyle("first", false)->getName());
  sheet->addStyle(Style("first"));
  EXPECT_EQ(2u, sheet->styles().size()) << "a style of the same name is replaced";
  // Builds a second sheet from the first one's Config, which tests saving and loading in one step.
  osg::ref_ptr<StyleSheet> copy = new StyleSheet(sheet->getConfig());
  EXPECT_EQ(4.0f, copy->getStyle("default", false)->lineSymbol()->strokeWidth());
  // A style without a line symbol comes back without one; lineSymbol() returns null here, while
  // getOrCreateLineSymbol() would add it.
  EXPECT_EQ(nullptr, copy->getStyle("first", false)->lineSymbol());
}

TEST_F(FeatureModelLayerTest, TheExtentBoundsTheFeaturesOnceOpen)
{
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("roads.shp"), 4326, kRoads));
  osg::ref_ptr<FeatureModelLayer> layer = layerFor("roads.shp");
  // The bounds come from the features, so there are none until the source has been read.
  EXPECT_EQ(GeoExtent::INVALID, layer->getExtent()) << "not read yet";
  ASSERT_TRUE(layer->open().isOK());
  const GeoExtent extent = layer->getExtent();
  ASSERT_TRUE(extent.isValid());
  // West and south come from the second road, east and north from the first, so both have to be
  // counted. The numbers are whole degrees that doubles hold exactly.
  EXPECT_EQ((std::vector<double>{-6, -6, 12, 21}),
            (std::vector<double>{extent.west(), extent.south(), extent.east(), extent.north()}));
  EXPECT_TRUE(extent.getSRS()->isGeographic());
  // A layer of the base class has no data to bound and reports the invalid extent.
  EXPECT_EQ(GeoExtent::INVALID, osg::ref_ptr<Layer>(new Layer)->getExtent());
}
