// The file-writer plug-in loaded by the Qt plug-in server draws its recording box into a view through the
// plug-in drawable while a live-logging run is in progress, and nothing once it stops; the picture is kept
// as <build>/test-artifacts/livelogging.png.

#include <memory>
#include <gtest/gtest.h>
#include <osg/Group>
#include <osgViewer/Viewer>
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace
{

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr uint32_t BACKGROUND = 0x404040FF;

class LiveLoggingBoxPictureTest : public ::testing::Test
{
protected:
  LiveLoggingBoxPictureTest()
  {
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer->setUpViewInWindow(0, 0, WIDTH, HEIGHT);
    osg::Camera* camera = viewer->getCamera();
    camera->setClearColor(osg::Vec4(0.25f, 0.25f, 0.25f, 1.f));
    camera->setFinalDrawCallback(grabber);
    viewer->setCameraManipulator(nullptr);
    hudGroup->addChild(drawable);
    viewer->setSceneData(hudGroup);
    drawable->setPluginServer(&host->server);
  }

  ~LiveLoggingBoxPictureTest() override
  {
    host->server.serviceManager().unbindClient(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, &logging);
  }

  /// How many pixels of the box [x0, x1) x [y0, y1) (lower-left origin) are not the background.
  int drawnPixels(int x0, int y0, int x1, int y1) const
  {
    return (x1 - x0) * (y1 - y0) - kelTest::pixelsOfColor(*grabber->image, x0, y0, x1, y1, BACKGROUND, 4);
  }
  /// How many pixels of the whole picture are not the background.
  int drawnPixels() const { return drawnPixels(0, 0, grabber->image->s(), grabber->image->t()); }

  std::unique_ptr<PIServerTest::QtHost> host = std::make_unique<PIServerTest::QtHost>();
  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osg::Group> hudGroup = new osg::Group;
  osg::ref_ptr<PIServer::PluginDrawable> drawable = new PIServer::PluginDrawable;
  ZADezuri::BasicClient<PluginClient::Interfaces::LiveLoggingInterface> logging;
  kelTest::ScratchDirectory scratch;
};

TEST_F(LiveLoggingBoxPictureTest, ARunInProgressShowsTheTranslucentRedBoxInTheLowerRightCorner)
{
  viewer->realize();
  ASSERT_TRUE(viewer->isRealized()) << "no window: the test needs a display";
  ASSERT_NE(nullptr, host->server.loadPlugin(WRITER_PLUGIN_PATH, false));
  ASSERT_EQ(0, host->server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME,
                 &logging));
  ASSERT_NE(nullptr, logging.getInterface());

  viewer->frame();
  EXPECT_EQ(0, drawnPixels()) << "no box before a run";

  logging.getInterface()->setFilename(scratch.file("box.asi"));
  ASSERT_EQ(0, logging.getInterface()->startLogging(0.0));
  viewer->frame();
  viewer->frame();
  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "livelogging.png"));

  // The square from (WIDTH - 10, 2) to (WIDTH - 2, 10), a quarter red over the view, and its outline, which
  // reaches at most a pixel beyond it.
  EXPECT_EQ(64, drawnPixels(WIDTH - 10, 2, WIDTH - 2, 10));
  EXPECT_EQ(drawnPixels(), drawnPixels(WIDTH - 11, 1, WIDTH - 1, 11));
  const osg::Vec4ub inside = kelTest::pixelAt(*grabber->image, WIDTH - 6, 6);
  EXPECT_NEAR(0.25 * 255 + 0.75 * 64, inside.r(), 4);
  EXPECT_NEAR(0.75 * 64, inside.g(), 4);
  EXPECT_NEAR(0.75 * 64, inside.b(), 4);

  // A narrower view moves the box with its right edge.
  viewer->getCamera()->setViewport(0, 0, WIDTH - 100, HEIGHT);
  viewer->frame();
  EXPECT_EQ(64, drawnPixels(WIDTH - 110, 2, WIDTH - 102, 10));
  EXPECT_EQ(drawnPixels(), drawnPixels(WIDTH - 111, 1, WIDTH - 101, 11));

  ASSERT_EQ(0, logging.getInterface()->stopLogging());
  viewer->frame();
  EXPECT_EQ(0, drawnPixels()) << "no box after the run";
}

}
