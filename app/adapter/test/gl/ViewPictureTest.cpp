// The client library's view and GOG calls through the dispatcher into the adapter over the viewer
// drawn in a window over the default globe: a named view and a centre position are seen where the
// camera then stands and in the picture's colours (desert and ocean), and a GOG line loaded, recoloured
// and hidden by a plug-in is seen in the picture. The pictures are kept as
// <build>/test-artifacts/adapter-view.png and adapter-gog.png.

#include <chrono>
#include <osg/CoordinateSystemNode>
#include <osg/Math>
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/adapter/test/gl/PictureSize.h"
#include "kelUtil/GogManagerImpl.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "testing/ScratchDirectory.h"
#include "pluginapi/PIORVANEView.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace {

using AdapterTest::kHeight;
using AdapterTest::kWidth;

class ViewPictureTest : public AdapterTest::AdapterFixture
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *main(), kWidth, kHeight, grabber));
    main()->removeInset(inset);
    focus()->focus(main());
  }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// The colour at the window's centre.
  osg::Vec4 centre() const { return grabber->image->getColor(kWidth / 2, kHeight / 2); }

  /// How many pixels of the picture are nearly pure green.
  int greenPixels() const
  {
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
      {
        const osg::Vec4 c = grabber->image->getColor(x, y);
        if (c.g() > 0.8f && c.r() < 0.3f && c.b() < 0.3f)
          ++count;
      }
    return count;
  }

  void savePicture(const std::string& name) const
  {
    EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, name));
  }

  /// Where the drawn camera's eye stands: latitude and longitude in degrees, altitude in metres.
  osg::Vec3d drawnEye() const
  {
    const osg::Vec3d ecef = main()->getCamera()->getInverseViewMatrix().getTrans();
    osg::Vec3d lla;
    osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
    wgs84->convertXYZToLatLongHeight(ecef.x(), ecef.y(), ecef.z(), lla.x(), lla.y(), lla.z());
    return osg::Vec3d(osg::RadiansToDegrees(lla.x()), osg::RadiansToDegrees(lla.y()), lla.z());
  }

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

}

TEST_F(ViewPictureTest, NamedViewsAndTheCentreMoveTheDrawnCamera)
{
  main()->lookAt(23.0, 12.0, 0.0, 0.0, -90.0, 800000.0);
  PIORVANE::createView("Sahara");
  main()->lookAt(-5.0, -150.0, 0.0, 0.0, -90.0, 800000.0);
  PIORVANE::createView("Pacific");

  PIORVANE::changeView("Sahara", "MainView");
  draw();
  const osg::Vec3d sahara = drawnEye();
  EXPECT_NEAR(sahara.x(), 23.0, 0.01);
  EXPECT_NEAR(sahara.y(), 12.0, 0.01);
  EXPECT_NEAR(sahara.z(), 800000.0, 10.0);
  const osg::Vec4 desert = centre();
  EXPECT_GT(desert.r(), desert.b()) << "desert under the centre";

  PIORVANE::changeView("Pacific", "MainView");
  draw();
  const osg::Vec4 ocean = centre();
  EXPECT_GT(ocean.b(), ocean.r()) << "ocean under the centre";

  // Back over the desert by the centre position: the eye the plug-in reads is where the camera drew.
  PIORVANE::setCameraCenterPos(osg::DegreesToRadians(23.0), osg::DegreesToRadians(12.0), 0.0);
  draw();
  double lat = 0, lon = 0, alt = 0;
  ASSERT_EQ(PIORVANE::getEyePosition(&lat, &lon, &alt), 0);
  const osg::Vec3d eye = drawnEye();
  EXPECT_NEAR(osg::RadiansToDegrees(lat), eye.x(), 1e-6);
  EXPECT_NEAR(osg::RadiansToDegrees(lon), eye.y(), 1e-6);
  EXPECT_NEAR(alt, eye.z(), 1e-3);
  EXPECT_GT(centre().r(), centre().b());
  savePicture("adapter-view.png");
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewPictureTest, AGogLineIsDrawnInItsColourUntilHidden)
{
  kelUtil::GogManagerImpl gogs(viewer->getSceneManager()->getOrCreateAttachPoint("GOG"));
  support.gogs = &gogs;
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.write("line.gog",
    "start\nline\nlinewidth 6\ndepthbuffer false\nlla 20 8 1000\nlla 26 16 1000\nend\n");
  PIORVANE::PIGOGObject_t gog = PIORVANE::loadGOGFile(file);
  ASSERT_NE(gog, nullptr);
  ASSERT_EQ(PIORVANE::setGOGLineColor(gog, 0x00FF00FF), 0);
  main()->lookAt(23.0, 12.0, 0.0, 0.0, -90.0, 1500000.0);
  draw();
  savePicture("adapter-gog.png");
  EXPECT_GT(greenPixels(), 50) << "the green line over the desert";

  ASSERT_EQ(PIORVANE::showGOGFile(gog, false), 0);
  draw();
  EXPECT_EQ(greenPixels(), 0) << "hidden";
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewPictureTest, GeodeticPointsAreFoundOnTheScreen)
{
  main()->lookAt(23.0, 12.0, 0.0, 0.0, -90.0, 1500000.0);
  draw();
  double x = -1, y = -1;
  EXPECT_EQ(PIORVANE::geodeticToScreenXY(osg::DegreesToRadians(23.0), osg::DegreesToRadians(12.0), 0.0, &x, &y),
    PIORVANE::GTSXY_SUCCESS);
  EXPECT_NEAR(x, kWidth / 2.0, 1.5) << "the centre of the view";
  EXPECT_NEAR(y, kHeight / 2.0, 1.5);
  EXPECT_EQ(PIORVANE::geodeticToScreenXY(osg::DegreesToRadians(23.0), osg::DegreesToRadians(40.0), 0.0, &x, &y),
    PIORVANE::GTSXY_OFF_SCREEN);
  EXPECT_EQ(PIORVANE::geodeticToScreenXY(osg::DegreesToRadians(23.0), osg::DegreesToRadians(12.0), 3.0e6, &x, &y),
    PIORVANE::GTSXY_BEHIND_CAMERA) << "above the camera that looks down";
  x = 7;
  EXPECT_EQ(PIORVANE::geodeticToScreenXY(0.0, 0.0, 0.0, &x, &y, "Nowhere"), PIORVANE::GTSXY_INVALID_INPUT);
  EXPECT_EQ(x, 7.0) << "untouched";

  // The client asks only a main program's host, so the focused view's mode is read from the adapter.
  EXPECT_FALSE(adapter->getOverheadMode());
  main()->enableOverheadMode(true);
  EXPECT_TRUE(adapter->getOverheadMode());
  focus()->clearFocus();
  EXPECT_FALSE(adapter->getOverheadMode()) << "no focused view";
}
