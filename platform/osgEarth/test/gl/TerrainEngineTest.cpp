// The terrain engine plug-in drawing a map node in a window: which tiles it picks, and how the
// picture follows the map's image layers.

#include <gtest/gtest.h>
#include <osgEarth/EarthManipulator>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include <osgViewer/Viewer>

#include <chrono>
#include <set>
#include <string>
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

using osgEarth::Viewpoint;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
const osg::Vec4 kBackground(0.0f, 0.0f, 1.0f, 1.0f);
const osg::Vec4ub kNeutral(128, 128, 128, 255);

/// An opaque image layer of one colour, or (without one) of a colour that tells the level of the
/// layer tile drawn: red 255, green 30 × level.
class ColorLayer : public osgEarth::ImageLayer
{
public:
  explicit ColorLayer(const osg::Vec4ub& color) : color_(color) { init_(); }
  ColorLayer() : byLevel_(true) { init_(); }

  static unsigned levelOf(const osg::Vec4ub& pixel) { return (pixel.g() + 15) / 30; }

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey& key) const override
  {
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
    setTileSize(16);
    open();
  }

  osg::Vec4ub color_;
  bool byLevel_ = false;
};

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
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer->setUpViewInWindow(0, 0, kWidth, kHeight);
    viewer->getCamera()->setClearColor(kBackground);
    viewer->getCamera()->setFinalDrawCallback(grabber);
    viewer->setCameraManipulator(manipulator);
    viewer->setSceneData(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
    ASSERT_NE(mapNode->getTerrainEngine(), nullptr) << "the terrain engine plug-in was not found";
  }

  /// Looks straight down from the range over the point, or at the pitch and heading given.
  void lookAt(double lon, double lat, double range, double pitch = -90.0, double heading = 0.0)
  {
    manipulator->setViewpoint(Viewpoint("", lon, lat, 0.0, heading, pitch, range));
  }

  /// Draws until the terrain has no tiles left to build (at most 10 s), then the picture.
  void draw()
  {
    EXPECT_TRUE(kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10))) << "tiles still loading after 10 s";
  }

  osg::Vec4ub pixel(int x, int y) const { return kelTest::pixelAt(*grabber->image, x, y); }
  osg::Vec4ub centre() const { return pixel(kWidth / 2, kHeight / 2); }

  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osgEarth::Util::EarthManipulator> manipulator = new osgEarth::Util::EarthManipulator;
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map);
};

TEST_F(TerrainEngineTest, DrawsTheGlobeInTheLayersColourOnTheBackground)
{
  map->addLayer(new ColorLayer(osg::Vec4ub(200, 30, 10, 255)));
  lookAt(0.0, 0.0, 2.0e7);
  draw();
  EXPECT_TRUE(near(centre(), osg::Vec4ub(200, 30, 10, 255)));
  for (const auto& corner : {std::make_pair(0, 0), {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_TRUE(near(pixel(corner.first, corner.second), osg::Vec4ub(0, 0, 255, 255)));
}

TEST_F(TerrainEngineTest, FollowsTheImageLayersOfTheMap)
{
  osg::ref_ptr<ColorLayer> red = new ColorLayer(osg::Vec4ub(255, 0, 0, 255));
  osg::ref_ptr<ColorLayer> green = new ColorLayer(osg::Vec4ub(0, 255, 0, 255));
  lookAt(30.0, 10.0, 1.5e7);
  draw();
  EXPECT_TRUE(near(centre(), kNeutral)) << "no layer";

  struct Step { const char* change; std::function<void()> apply; osg::Vec4ub expected; };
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
  const unsigned near = ColorLayer::levelOf(centre());
  EXPECT_GE(near, far + 3);

  // Looking along the ground, the bottom of the picture is near and the ground at the top far.
  lookAt(10.0, 45.0, 5.0e5, -10.0);
  draw();
  unsigned top = 99;
  for (int y = kHeight - 1; y > 0 && top == 99; --y)
    if (pixel(kWidth / 2, y).b() == 0)
      top = ColorLayer::levelOf(pixel(kWidth / 2, y - 3));
  EXPECT_GT(ColorLayer::levelOf(pixel(kWidth / 2, 2)), top);
}

TEST_F(TerrainEngineTest, LeavesNoCracksBetweenTilesOfDifferentLevels)
{
  map->addLayer(new ColorLayer);
  // Half way to the horizon: the tiles get coarser towards the top of the picture, which is all ground.
  lookAt(0.0, 0.0, 2.0e6, -45.0, 25.0);
  draw();
  std::set<unsigned> levels;
  int background = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
    {
      const osg::Vec4ub p = pixel(x, y);
      if (p.r() < 200)
        ++background;
      else
        levels.insert(ColorLayer::levelOf(p));
    }
  EXPECT_EQ(background, 0);
  EXPECT_GE(levels.size(), 2u);
}
