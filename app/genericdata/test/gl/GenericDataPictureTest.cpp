// Generic data drawn over the default globe under a display: an info text on the HUD and an
// animated line between two platforms, both seen in the picture where they should be, and gone
// once the clock passes their end. The picture is kept as
// <build>/test-artifacts/genericdata.png.

#include <gtest/gtest.h>
#include <chrono>
#include "app/genericdata/test/GenericDataFixture.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

}

class GenericDataPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));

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
    kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
  }

  /// Where the point halfway between the platforms shows, in pixels from the lower left.
  osg::Vec2d midway() const
  {
    osg::Vec3d a, b;
    scenario()->find(west)->getPosition(&a);
    scenario()->find(east)->getPosition(&b);
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getMainView()->getCamera(), (a + b) * 0.5);
    return osg::Vec2d(window.x(), window.y());
  }

  /// Red pixels (within 50) of the 81 x 17 pixels round the midway point.
  int redNearMidway() const
  {
    const osg::Vec2d at = midway();
    return kelTest::pixelsOfColor(*grabber->image, int(at.x()) - 40, int(at.y()) - 8, int(at.x()) + 41,
      int(at.y()) + 9, 0xFF0000FF, 50);
  }

  /// Yellow pixels (within 50) of the info text: centred, its bottom at three quarters of the height.
  int yellowText() const
  {
    return kelTest::pixelsOfColor(*grabber->image, kWidth / 2 - 200, kHeight * 3 / 4 - 5, kWidth / 2 + 201,
      kHeight * 3 / 4 + 61, 0xFFFF00FF, 50);
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  genericDataTest::FakeScenario fake{&store};
  kelUtil::HudPositionEditor hudEditor;
  std::unique_ptr<Orvane::Plugin::GenericDataCommandHandler> handler;
  kelData::ObjectId west = 0, east = 0;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(GenericDataPictureTest, InfoTextAndAnimatedLineShowAndGo)
{
  drawAt(5.0);
  EXPECT_EQ(yellowText(), 0);
  EXPECT_EQ(redNearMidway(), 0);

  drawAt(15.0);
  ASSERT_TRUE(kelTest::saveArtifact(*grabber->image, "genericdata.png"));
  EXPECT_GE(yellowText(), 100);
  EXPECT_GE(redNearMidway(), 20) << "midway at " << midway().x() << ", " << midway().y();

  drawAt(31.0);
  EXPECT_EQ(yellowText(), 0);
  EXPECT_EQ(redNearMidway(), 0);
}
