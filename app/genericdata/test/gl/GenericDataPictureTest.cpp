// Generic data drawn over the default globe under a display: an info text on the HUD and an
// animated line between two platforms, both seen in the picture where they should be, and gone
// once the clock passes their end. The picture is kept as
// <build>/test-artifacts/genericdata.png.

#include <gtest/gtest.h>
#include <chrono>
#include <osg/Camera>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/WriteFile>
#include <osgEarth/MapNode>
#include "../GenericDataFixture.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "testing/TerrainLoading.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

/// Reads the window's picture after each frame.
class Grabber : public osg::Camera::DrawCallback
{
public:
  void operator()(osg::RenderInfo&) const override
  {
    image->readPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE);
  }
  osg::ref_ptr<osg::Image> image = new osg::Image;
};

/// How many pixels of the box (x0, y0)-(x1, y1) are within 50 of the colour (red, green, blue).
int pixelsOfColor(const osg::Image& image, int x0, int y0, int x1, int y1, int r, int g, int b)
{
  int count = 0;
  for (int y = std::max(0, y0); y <= std::min(image.t() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(image.s() - 1, x1); ++x)
    {
      const unsigned char* p = image.data(x, y);
      if (std::abs(p[0] - r) <= 50 && std::abs(p[1] - g) <= 50 && std::abs(p[2] - b) <= 50)
        ++count;
    }
  return count;
}

}

class GenericDataPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    mapNode = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kWidth, kHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->setMapNode(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";

    west = build.addPlatform("west");
    east = build.addPlatform("east");
    for (double t : {0.0, 100.0})
    {
      build.addPlatformUpdate(west, t, 0.0, -3.0, 20000.0);
      build.addPlatformUpdate(east, t, 0.0, 3.0, 20000.0);
    }
    scenario()->bind(&store);
    handler = std::make_unique<Orvane::Plugin::GenericDataCommandHandler>(*scenario(), fake, view, nullptr, nullptr,
      hudEditor);
    send(0, "ORVANE_InfoText", "GENERIC DATA`ff00ffff`arialbd.ttf 40", 10.0, 20.0);
    send(west, "ORVANE_AnimatedLine", "entity=east,color=FF0000FF:FF0000FF,width=6", 10.0, 20.0);
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 2.0e6);
  }

  void TearDown() override
  {
    handler.reset();
    scenario()->unbind(&store);
    osgDB::getDataFilePathList().pop_front();
  }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenario(); }

  int send(uint64_t id, const std::string& key, const std::string& value, double time, double duration)
  {
    kelData::GenericData data;
    data.set_time(time);
    data.set_expiretime(duration);
    auto* entry = data.add_entry();
    entry->set_key(key);
    entry->set_value(value);
    return handler->execute(id, data);
  }

  /// Moves the clock, then draws until the terrain is in.
  void drawAt(double time)
  {
    store.update(time);
    scenario()->update();
    store.update(time);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
      viewer->frame();
    while (kelTest::terrainLoading() && std::chrono::steady_clock::now() < deadline);
    viewer->frame();
  }

  /// Where the point halfway between the platforms shows, in pixels from the lower left.
  osg::Vec2d midway() const
  {
    osg::Vec3d a, b;
    scenario()->find(west)->getPosition(&a);
    scenario()->find(east)->getPosition(&b);
    const osg::Camera* camera = viewer->getMainView()->getCamera();
    const osg::Vec3d window = (a + b) * 0.5 * camera->getViewMatrix() * camera->getProjectionMatrix() *
                              camera->getViewport()->computeWindowMatrix();
    return osg::Vec2d(window.x(), window.y());
  }

  int redNearMidway() const
  {
    const osg::Vec2d at = midway();
    return pixelsOfColor(*grabber->image, int(at.x()) - 40, int(at.y()) - 8, int(at.x()) + 40, int(at.y()) + 8,
      255, 0, 0);
  }

  /// Yellow pixels of the info text: centred, its bottom at three quarters of the height.
  int yellowText() const
  {
    return pixelsOfColor(*grabber->image, kWidth / 2 - 200, kHeight * 3 / 4 - 5, kWidth / 2 + 200,
      kHeight * 3 / 4 + 60, 255, 255, 0);
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<Grabber> grabber = new Grabber;
  osgEarth::MapNode* mapNode = nullptr;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  genericDataTest::FakeScenario fake{&store};
  kelUtil::HudPositionEditor hudEditor;
  std::unique_ptr<Orvane::Plugin::GenericDataCommandHandler> handler;
  kelData::ObjectId west = 0, east = 0;
};

TEST_F(GenericDataPictureTest, InfoTextAndAnimatedLineShowAndGo)
{
  drawAt(5.0);
  EXPECT_EQ(yellowText(), 0);
  EXPECT_EQ(redNearMidway(), 0);

  drawAt(15.0);
  const std::string artifacts = ORVANE_BUILD_DIR "/test-artifacts";
  ASSERT_TRUE(osgDB::makeDirectory(artifacts));
  EXPECT_TRUE(osgDB::writeImageFile(*grabber->image, artifacts + "/genericdata.png"));
  EXPECT_GE(yellowText(), 100);
  EXPECT_GE(redNearMidway(), 20) << "midway at " << midway().x() << ", " << midway().y();

  drawAt(31.0);
  EXPECT_EQ(yellowText(), 0);
  EXPECT_EQ(redNearMidway(), 0);
}
