#pragma once

// The set-up of the picture tests that look straight down on one platform: a 320 x 240 window on
// the default map, the store the scenario draws, and the platform's place on the screen.

#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"
#include "test/StoreBuilder.h"

namespace kelVisTest {

class PlatformPictureTest : public ::testing::Test
{
protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  /// Shows the map in the window.
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *viewer->getMainView(), kWidth, kHeight, grabber));
  }

  void TearDown() override { scenario()->unbind(&store); }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenario(); }

  /// Draws until the terrain is in, then once more. Until then the near plane may lie beyond a figure
  /// just under a low eye: the coarse tiles' far plane pushes it out. A minute at most, so that
  /// loading that never ends fails the test rather than hanging it.
  void draw()
  {
    ASSERT_TRUE(kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::minutes(1))) << "terrain still loading after a minute";
  }

  /// Updates the bound store to time 0, looks straight down on 0, 0 from `range` metres (3000 km)
  /// with the camera heading so (degrees), draws and keeps the platform's place on the screen in `at`.
  void lookDownOnPlatform(double heading = 0.0, double range = 3.0e6)
  {
    store.update(0.0);
    kelVis::View* view = viewer->getMainView();
    view->lookAt(0.0, 0.0, 0.0, heading, -90.0, range);
    ASSERT_NO_FATAL_FAILURE(draw());
    osg::Vec3d world;
    ASSERT_EQ(scenario()->find(platform)->getPosition(&world), 0);
    at = kelTest::windowPosition(*view->getCamera(), world);
  }

  /// The distance from the eye at which a pixel spans a metre.
  double metrePixelDistance() const
  {
    const osg::Camera& camera = *viewer->getMainView()->getCamera();
    return camera.getProjectionMatrix()(1, 1) * camera.getViewport()->height() / 2.0;
  }

  /// Of 36 points on a ring of that radius around the platform, those with the colour within 3 pixels.
  int onRing(float radius, uint32_t rgba) const
  {
    int count = 0;
    for (int angle = 0; angle < 360; angle += 10)
    {
      const double a = osg::DegreesToRadians(double(angle));
      const int x = int(std::lround(at.x() + radius * std::cos(a))), y = int(std::lround(at.y() + radius * std::sin(a)));
      count += kelTest::pixelsOfColor(*grabber->image, x - 3, y - 3, x + 4, y + 4, rgba) > 0 ? 1 : 0;
    }
    return count;
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId platform = 0;
  osg::Vec3d at;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

}
