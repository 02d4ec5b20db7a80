// Drawn lines and circles over the default globe under a display: they show
// while their time window holds and go when they are deleted. The picture is
// kept as <build>/test-artifacts/maplayers-drawn-objects.png.

#include <gtest/gtest.h>
#include <chrono>
#include <osg/MatrixTransform>
#include <osgEarth/Ellipsoid>
#include <osgEarth/LocalGeometryNode>
#include "app/maplayers/DrawnObjectManager.h"
#include "app/maplayers/test/gl/PictureSize.h"
#include "core/time/Angle.h"
#include "kelData/DataStore.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace
{

using namespace Orvane::Plugin;

using MapLayersTest::kHeight;
using MapLayersTest::kWidth;
using kelCore::DEG2RAD;

class DrawnObjectPictureTest : public testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 8.0e6);
    manager = std::make_unique<DrawnObjectManager>(viewer->getSceneManager(), &scenario, nullptr);
  }

  void TearDown() override { manager.reset(); }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// Whether a pixel within two of where the world point shows has the colour (0xRRGGBBAA; within 39
  /// per channel).
  bool colourNear(const osg::Vec3d& world, uint32_t rgba) const
  {
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
    const int x = int(window.x()), y = int(window.y());
    return kelTest::pixelsOfColor(*grabber->image, x - 2, y - 2, x + 3, y + 3, rgba, 39) > 0;
  }

  static osg::Vec3d ground(double lonDeg, double latDeg, double alt)
  {
    return osgEarth::Ellipsoid().geodeticToGeocentric(osg::Vec3d(lonDeg, latDeg, alt));
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  std::unique_ptr<DrawnObjectManager> manager;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(DrawnObjectPictureTest, CirclesAndLinesShowInTheirWindowAndGo)
{
  scenario.dataStore()->update(5.0);
  const int circle = manager->addCircle(0.0, 0.0, 0.0, 1.5e6, 0x00FF10FF, 4.0, 0.0, -1.0, false);
  const int line = manager->addLine(-5.0 * DEG2RAD, -5.0 * DEG2RAD, 1e5, 5.0 * DEG2RAD, -5.0 * DEG2RAD, 1e5,
                                    0xFFFF, 0xFFFF, 0xFFFF00FF, 0xFFFF00FF, 4.0, 0.0, 0.0, 10.0, false);
  ASSERT_NE(DrawnObjectManager::FAILURE_ID, circle);
  ASSERT_NE(DrawnObjectManager::FAILURE_ID, line);
  // A point of the ring, 1500 km east of the centre in the plane that touches the globe there.
  const osg::Vec3d east = ground(0.0, 0.0, 0.0) + osg::Vec3d(0.0, 1.5e6, 0.0);
  const osg::Vec3d lineMiddle = (ground(-5.0, -5.0, 1e5) + ground(-5.0, 5.0, 1e5)) * 0.5;

  draw();
  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "maplayers-drawn-objects.png"));
  EXPECT_TRUE(colourNear(east, 0x00FF10FF));
  EXPECT_TRUE(colourNear(lineMiddle, 0xFFFF00FF));

  scenario.dataStore()->update(20.0);
  draw();
  EXPECT_TRUE(colourNear(east, 0x00FF10FF));
  EXPECT_FALSE(colourNear(lineMiddle, 0xFFFF00FF)) << "after its window";

  ASSERT_TRUE(manager->deleteObject(circle));
  draw();
  EXPECT_FALSE(colourNear(east, 0x00FF10FF));
}

}
