// A shape file's lines drawn by the map node over the globe, in a window: their colour, width and
// stipple, and the lines on the far side of the earth hidden. The picture is kept as
// <build>/test-artifacts/feature-model-layer.png.

#include <chrono>
#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include <osgEarth/Ellipsoid>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/MapNode>
#include <osgViewer/Viewer>
#include "testing/Picture.h"
#include "testing/ShapeFiles.h"
#include "testing/ScratchDirectory.h"
#include "testing/TerrainLoading.h"

using namespace osgEarth;

namespace {

// Writes three lines to shape files, gives each its own opened layer in one map, and looks
// straight down on longitude 0, latitude 0. Frames are drawn until the terrain has loaded, and the
// grabber, called at the end of the camera's drawing, holds the picture. Longitudes and latitudes
// are then projected through the same camera to find the pixels to compare. Colours are compared
// exactly, so the lines are drawn without blending and the globe has to keep its plain grey.
constexpr int kLinesWindowWidth = 320;
constexpr int kLinesWindowHeight = 240;
// The bare globe's colour: the map gets no image layers, so this shows wherever no line is drawn.
const osg::Vec4ub kGlobe(128, 128, 128, 255);

/// A layer drawing the lines of the shape file in one stroke.
osg::ref_ptr<FeatureModelLayer> lineLayer(const std::string& path, const osg::Vec4f& color, float width,
                                          unsigned short stipple)
{
  osg::ref_ptr<FeatureModelLayer> layer = new FeatureModelLayer;
  FeatureSource::Options source;
  source.url = path;
  layer->setFeatureSource(new FeatureSource(source));
  Style style("default");
  style.getOrCreateLineSymbol()->setStrokeColor(color);
  style.getOrCreateLineSymbol()->setStrokeWidth(width);
  // A set bit draws and a clear bit skips: 0xFFFF is solid, 0xF0F0 alternates four on and four
  // off.
  style.getOrCreateLineSymbol()->setStrokeStipplePattern(stipple);
  layer->getStyleSheet()->addStyle(style);
  // Blending would mix the stroke with the globe, and the exact colour checks would fail.
  layer->options().alphaBlending = false;
  return layer;
}

}

TEST(FeatureModelLayerPictureTest, DrawsTheLinesOfAShapeFileOverTheGlobe)
{
  // Declared first and so destroyed last, after the layers, map and viewer that use its files.
  kelTest::ScratchDirectory scratch;
  // Red: solid along the equator from 20 degrees west to 20 east. Green: dashed along 15 degrees north.
  // Blue: on the far side, behind the red line.
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("red.shp"), 4326, {{{-20, 0, 0}, {20, 0, 0}}}));
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("green.shp"), 4326, {{{-20, 15, 0}, {20, 15, 0}}}));
  ASSERT_TRUE(kelTest::writeShapeFile(scratch.file("blue.shp"), 4326, {{{160, 0, 0}, {200, 0, 0}}}));

  osg::ref_ptr<Map> map = new Map;
  for (osg::ref_ptr<FeatureModelLayer> layer :
       {lineLayer(scratch.file("red.shp"), osg::Vec4f(1, 0, 0, 1), 5.0f, 0xFFFF),
        lineLayer(scratch.file("green.shp"), osg::Vec4f(0, 1, 0, 1), 5.0f, 0xF0F0),
        lineLayer(scratch.file("blue.shp"), osg::Vec4f(0, 0, 1, 1), 5.0f, 0xFFFF)})
  {
    ASSERT_TRUE(layer->open().isOK());
    map->addLayer(layer.get());
  }
  osg::ref_ptr<MapNode> mapNode = new MapNode(map.get());

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<Util::EarthManipulator> manipulator = new Util::EarthManipulator;
  viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  viewer->setUpViewInWindow(0, 0, kLinesWindowWidth, kLinesWindowHeight);
  viewer->getCamera()->setClearColor(osg::Vec4(0, 0, 0, 1));
  viewer->getCamera()->setFinalDrawCallback(grabber);
  viewer->setCameraManipulator(manipulator);
  viewer->setSceneData(mapNode);
  viewer->realize();
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
  ASSERT_NE(nullptr, mapNode->getTerrainEngine()) << "the terrain engine plug-in was not found";
  // With an earth radius of about 6.4e6 m the eye is 2.64e7 m from the centre, so the horizon lies
  // about 76 degrees away. The red and green lines are in view; the blue one, from 160 to 200
  // degrees, is beyond it.
  manipulator->setViewpoint(Viewpoint("", 0.0, 0.0, 0.0, 0.0, -90.0, 2.0e7));
  kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));

  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "feature-model-layer.png"));

  const osg::Camera& camera = *viewer->getCamera();
  // Uses the camera as the last frame left it, so it is valid only for the picture just drawn.
  const auto windowOf = [&](double lon, double lat) {
    return kelTest::windowPosition(camera, Ellipsoid().geodeticToGeocentric(osg::Vec3d(lon, lat, 0.0)));
  };
  const auto pixelOf = [&](double lon, double lat) {
    const osg::Vec3d window = windowOf(lon, lat);
    return kelTest::pixelAt(*grabber->image, static_cast<int>(window.x()), static_cast<int>(window.y()));
  };

  for (double lon : {-15.0, -5.0, 0.0, 5.0, 15.0})
    EXPECT_EQ(osg::Vec4ub(255, 0, 0, 255), pixelOf(lon, 0.0)) << "red at " << lon << " (blue is hidden behind)";
  EXPECT_EQ(kGlobe, pixelOf(0.0, 5.0)) << "the globe between the lines";
  EXPECT_EQ(kGlobe, pixelOf(30.0, 0.0)) << "beyond the red line's end";

  // The dashed line: green and globe in turn along its row.
  const osg::Vec3d west = windowOf(-15, 15);
  // Both ends are 5 degrees inside the line's own ends, so the count starts and stops on the
  // dashes.
  const osg::Vec3d east = windowOf(15, 15);
  int green = 0, grey = 0, other = 0;
  for (int x = static_cast<int>(west.x()); x <= static_cast<int>(east.x()); ++x)
  {
    // Interpolates the row between the two ends; they must project to different columns, or this
    // divides by zero.
    const int y = static_cast<int>(west.y() + (east.y() - west.y()) * (x - west.x()) / (east.x() - west.x()));
    const osg::Vec4ub pixel = kelTest::pixelAt(*grabber->image, x, y);
    (pixel == osg::Vec4ub(0, 255, 0, 255) ? green : pixel == kGlobe ? grey : other)++;
  }
  // A solid line would leave no grey and a missing line no green, so both counts are needed.
  EXPECT_GT(green, 20);
  EXPECT_GT(grey, 20);
  EXPECT_EQ(0, other);
}
