// The terrain engine plug-in drawing a map node in a window: which tiles it picks, and how the
// picture follows the map's image layers.

#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include <osgEarth/VirtualProgram>
#include <osgViewer/Viewer>

#include <chrono>
#include <set>
#include <string>
#include <vector>
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

using osgEarth::Viewpoint;

namespace {

// Draws a map node through the terrain engine and judges the result by reading pixels back. The
// layers make their tile images in code, so a colour tells which layer, or which tile level, was
// drawn at a point. The fixture owns the viewer, map and grabber; a test changes the map or a
// layer, calls lookAt() to place the eye, then draw() to render until no tiles are left to build,
// and only then reads pixel() or centre(). Tests with several steps build on the state the earlier
// steps left.
constexpr int kTerrainWindowWidth = 320;
constexpr int kTerrainWindowHeight = 240;
// Blue, with no red, so the background can be told from the level colours, which have full red and
// no blue.
const osg::Vec4 kBackground(0.0f, 0.0f, 1.0f, 1.0f);
// The globe's own colour, seen where no image layer covers it or a layer is transparent.
const osg::Vec4ub kNeutral(128, 128, 128, 255);

/// An opaque image layer of one colour, or (without one) of a colour that tells the level of the
/// layer tile drawn: red 255, green 30 × level.
class ColorLayer : public osgEarth::ImageLayer
{
public:
  explicit ColorLayer(const osg::Vec4ub& color) : color_(color) { init_(); }
  ColorLayer() : byLevel_(true) { init_(); }

  // Rounds to the nearest multiple of 30, so small colour errors do no harm: level 4 is drawn as
  // green 120, and 105 to 134 all give 4. Levels up to 8 (green 240) fit in the byte.
  static unsigned levelOf(const osg::Vec4ub& pixel) { return (pixel.g() + 15) / 30; }

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey& key) const override
  {
    // The key is that of the layer tile being made, so the colour shows the level of the image and
    // not of the geometry it is draped on.
    const osg::Vec4ub color = byLevel_ ? osg::Vec4ub(255, 30 * key.getLOD(), 0, 255) : color_;
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(16, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int i = 0; i < 16 * 16; ++i)
      std::copy(color.ptr(), color.ptr() + 4, image->data() + 4 * i);
    return image;
  }

private:
  void init_()
  {
    // Matches the 16 × 16 images made above. The layer opens itself, so a test can add it to the
    // map directly.
    setTileSize(16);
    open();
  }

  osg::Vec4ub color_;
  // Chooses between the two kinds of layer; when true, color_ is not used.
  bool byLevel_ = false;
};

/// An image layer of one colour between two longitudes, transparent elsewhere.
class BandLayer : public osgEarth::ImageLayer
{
public:
  // The bounds are in degrees; west is included and east is not.
  BandLayer(const osg::Vec4ub& color, double west, double east) : color_(color), west_(west), east_(east)
  {
    setTileSize(16);
    open();
  }

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey& key) const override
  {
    const osgEarth::GeoExtent extent = key.getExtent();
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(16, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int row = 0; row < 16; ++row)
      for (int column = 0; column < 16; ++column)
      {
        // The longitude of the texel's centre. In a tile from 0 to 90 degrees, column 8 gives 0 +
        // 8.5 / 16 × 90 = 47.8, inside a band from 10 to 60. The tile extents have to be in
        // degrees for this comparison.
        const double lon = extent.west() + (column + 0.5) / 16.0 * extent.width();
        // Alpha 0 outside the band lets the globe or a lower layer show through.
        const osg::Vec4ub color = lon >= west_ && lon < east_ ? color_ : osg::Vec4ub(0, 0, 0, 0);
        std::copy(color.ptr(), color.ptr() + 4, image->data(column, row));
      }
    return image;
  }

private:
  osg::Vec4ub color_;
  double west_, east_;
};

// Compares all four components, alpha included. The tolerance absorbs the rounding of blended
// colours, such as 191.5 drawn as 191 or 192.
testing::AssertionResult near(const osg::Vec4ub& actual, const osg::Vec4ub& expected, int tolerance = 2)
{
  for (int c = 0; c < 4; ++c)
    if (std::abs(int(actual[c]) - int(expected[c])) > tolerance)
      return testing::AssertionFailure() << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                         << int(actual[2]) << ", " << int(actual[3]) << ")";
  return testing::AssertionSuccess();
}

}

class TerrainEngineTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Culling and drawing run on the calling thread, so the grabber has the picture when the frame
    // call returns.
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer->setUpViewInWindow(0, 0, kTerrainWindowWidth, kTerrainWindowHeight);
    viewer->getCamera()->setClearColor(kBackground);
    viewer->getCamera()->setFinalDrawCallback(grabber);
    viewer->setCameraManipulator(manipulator);
    viewer->setSceneData(mapNode);
    viewer->realize();
    // A fatal failure in SetUp() keeps the test body from running, so no test reads pixels without
    // a window or an engine.
    ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
    ASSERT_NE(mapNode->getTerrainEngine(), nullptr) << "the terrain engine plug-in was not found";
  }

  /// Looks straight down from the range over the point, or at the pitch and heading given.
  void lookAt(double lon, double lat, double range, double pitch = -90.0, double heading = 0.0)
  {
    // Viewpoint takes the heading before the pitch, the reverse of this method's parameters. The
    // picture changes only with the next draw().
    manipulator->setViewpoint(Viewpoint("", lon, lat, 0.0, heading, pitch, range));
  }

  /// Draws until the terrain has no tiles left to build (at most 10 s), then the picture.
  void draw()
  {
    // Does not end the test on a timeout: the failure is recorded and the pixel checks still run
    // on what was drawn.
    EXPECT_TRUE(kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10))) << "tiles still loading after 10 s";
  }

  // Reads the last picture grabbed, so draw() has to come first. Rows count from the bottom.
  osg::Vec4ub pixel(int x, int y) const { return kelTest::pixelAt(*grabber->image, x, y); }
  osg::Vec4ub centre() const { return pixel(kTerrainWindowWidth / 2, kTerrainWindowHeight / 2); }

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator = new osgEarth::Util::EarthManipulator;
  // Must stay before mapNode, which is constructed from it; members are initialized in the order
  // they are declared.
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map);
};

TEST_F(TerrainEngineTest, DrawsTheGlobeInTheLayersColourOnTheBackground)
{
  map->addLayer(new ColorLayer(osg::Vec4ub(200, 30, 10, 255)));
  lookAt(0.0, 0.0, 2.0e7);
  draw();
  EXPECT_TRUE(near(centre(), osg::Vec4ub(200, 30, 10, 255)));
  // From this range the globe does not reach the corners of the window, so they show the clear
  // colour.
  const int lastX = kTerrainWindowWidth - 1, lastY = kTerrainWindowHeight - 1;
  for (const auto& corner : {std::make_pair(0, 0), {lastX, 0}, {0, lastY}, {lastX, lastY}})
    EXPECT_TRUE(near(pixel(corner.first, corner.second), osg::Vec4ub(0, 0, 255, 255)));
}

TEST_F(TerrainEngineTest, FollowsTheImageLayersOfTheMap)
{
  // Held here because the steps go on using the layers through these pointers, whatever the map
  // does with them.
  osg::ref_ptr<ColorLayer> red = new ColorLayer(osg::Vec4ub(255, 0, 0, 255));
  osg::ref_ptr<ColorLayer> green = new ColorLayer(osg::Vec4ub(0, 255, 0, 255));
  lookAt(30.0, 10.0, 1.5e7);
  draw();
  EXPECT_TRUE(near(centre(), kNeutral)) << "no layer";

  struct Step { const char* change; std::function<void()> apply; osg::Vec4ub expected; };
  // The steps are cumulative, so their order matters. Half-opaque red over the grey globe gives
  // (255 + 128) / 2 = 192 for red and 128 / 2 = 64 for the others; over opaque green it gives
  // (128, 128, 0). Closing green leaves red over the globe again.
  const Step steps[] = {
    {"red added", [&] { map->addLayer(red); }, osg::Vec4ub(255, 0, 0, 255)},
    {"red hidden", [&] { red->setVisible(false); }, kNeutral},
    {"red shown at half opacity", [&] { red->setVisible(true); red->setOpacity(0.5f); }, osg::Vec4ub(192, 64, 64, 255)},
    {"green added on top", [&] { map->addLayer(green); }, osg::Vec4ub(0, 255, 0, 255)},
    {"green moved below red", [&] { map->moveLayer(green, 0); }, osg::Vec4ub(128, 128, 0, 255)},
    {"green closed", [&] { green->close(); }, osg::Vec4ub(192, 64, 64, 255)},
    {"red removed", [&] { map->removeLayer(red); }, kNeutral},
  };
  for (const Step& step : steps)
  {
    step.apply();
    draw();
    EXPECT_TRUE(near(centre(), step.expected)) << step.change;
  }
}

TEST_F(TerrainEngineTest, RefinesWhereTheEyeIsNearAndStaysCoarseFarAway)
{
  map->addLayer(new ColorLayer);
  lookAt(10.0, 45.0, 2.0e7);
  draw();
  const unsigned far = ColorLayer::levelOf(centre());
  EXPECT_LE(far, 3u);

  lookAt(10.0, 45.0, 5.0e5);
  draw();
  // This name hides the function near() for the rest of the test.
  const unsigned near = ColorLayer::levelOf(centre());
  EXPECT_GE(near, far + 3);

  // Looking along the ground, the bottom of the picture is near and the ground at the top far.
  lookAt(10.0, 45.0, 5.0e5, -10.0);
  draw();
  // 99 means that no ground has been found yet. The scan goes down from the top past the blue
  // background, then samples three rows below the first ground pixel, clear of the horizon's edge.
  // If no ground is found, 99 remains and the last check fails.
  unsigned top = 99;
  for (int y = kTerrainWindowHeight - 1; y > 0 && top == 99; --y)
    if (pixel(kTerrainWindowWidth / 2, y).b() == 0)
      top = ColorLayer::levelOf(pixel(kTerrainWindowWidth / 2, y - 3));
  EXPECT_GT(ColorLayer::levelOf(pixel(kTerrainWindowWidth / 2, 2)), top);
}

TEST_F(TerrainEngineTest, LeavesNoCracksBetweenTilesOfDifferentLevels)
{
  map->addLayer(new ColorLayer);
  // Half way to the horizon: the tiles get coarser towards the top of the picture, which is all ground.
  lookAt(0.0, 0.0, 2.0e6, -45.0, 25.0);
  draw();
  std::set<unsigned> levels;
  // Counts pixels with red below 200: the background has 0 and the bare globe 128, while the layer
  // has 255 at any level. A gap showing either one is therefore caught.
  int background = 0;
  for (int y = 0; y < kTerrainWindowHeight; ++y)
    for (int x = 0; x < kTerrainWindowWidth; ++x)
    {
      const osg::Vec4ub p = pixel(x, y);
      if (p.r() < 200)
        ++background;
      else
        levels.insert(ColorLayer::levelOf(p));
    }
  EXPECT_EQ(background, 0);
  // With a single level in view there would be no border between levels, and the count above would
  // prove nothing.
  EXPECT_GE(levels.size(), 2u);
}

TEST_F(TerrainEngineTest, ShaderFunctionsOfALayerApplyToItsPixelsOnly)
{
  osg::ref_ptr<BandLayer> lower = new BandLayer(osg::Vec4ub(255, 0, 0, 255), -60.0, -10.0);
  osg::ref_ptr<BandLayer> upper = new BandLayer(osg::Vec4ub(0, 255, 0, 255), 10.0, 60.0);
  map->addLayer(lower);
  map->addLayer(upper);
  /// The colours of the lower layer, the globe between the layers and the upper layer.
  const auto colours = [&] {
    std::vector<osg::Vec4ub> seen;
    // The middle of the lower band, of the gap and of the upper band, well away from the band
    // edges.
    for (double lon : {-35.0, 0.0, 35.0})
    {
      lookAt(lon, 0.0, 3.0e6);
      draw();
      seen.push_back(centre());
    }
    return seen;
  };
  const osg::Vec4ub red(255, 0, 0, 255);
  std::vector<osg::Vec4ub> seen = colours();
  EXPECT_TRUE(near(seen[0], red));
  EXPECT_TRUE(near(seen[1], kNeutral));
  EXPECT_TRUE(near(seen[2], osg::Vec4ub(0, 255, 0, 255)));

  osgEarth::VirtualProgram* program = osgEarth::VirtualProgram::getOrCreate(upper->getOrCreateStateSet());
  upper->getOrCreateStateSet()->addUniform(new osg::Uniform("tint", osg::Vec4(1.0f, 1.0f, 0.0f, 1.0f)));
  // Only rgb is overwritten. Alpha stays the layer's own, so its transparent texels still show the
  // globe at longitude 0, and its opacity still has an effect.
  program->setFunction({"tint", "tintLayer",
    "uniform vec4 tint;\nvoid tintLayer(inout vec4 color) { color.rgb = tint.rgb; }\n",
    osgEarth::VirtualProgram::FRAGMENT_COLORING, 1.0f});
  seen = colours();
  EXPECT_TRUE(near(seen[0], red)) << "lower layer";
  EXPECT_TRUE(near(seen[1], kNeutral)) << "globe";
  EXPECT_TRUE(near(seen[2], osg::Vec4ub(255, 255, 0, 255))) << "upper layer";

  // The layer's opacity still applies, over the globe colour where nothing else is below.
  upper->setOpacity(0.5f);
  seen = colours();
  EXPECT_TRUE(near(seen[0], red));
  // The tint's yellow at half opacity over the globe: (255 + 128) / 2 = 192 for red and green, 128
  // / 2 = 64 for blue.
  EXPECT_TRUE(near(seen[2], osg::Vec4ub(192, 192, 64, 255)));

  // Without its functions the layer is blended into the tiles again.
  upper->setOpacity(1.0f);
  // Takes the virtual program off the state set. The tint uniform stays there, but without the
  // function it changes nothing, so the layer's green returns.
  upper->getStateSet()->removeAttribute(osg::StateAttribute::PROGRAM);
  seen = colours();
  EXPECT_TRUE(near(seen[0], red));
  EXPECT_TRUE(near(seen[1], kNeutral));
  EXPECT_TRUE(near(seen[2], osg::Vec4ub(0, 255, 0, 255)));
}
