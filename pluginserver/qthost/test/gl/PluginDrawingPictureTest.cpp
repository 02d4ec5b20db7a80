// A plug-in draws into a view through the plug-in drawable in the view's HUD
// group, with its own OpenGL calls in the view's pixels, and places an overlay
// text there; both are read back from the picture, which is kept as
// <build>/test-artifacts/plugin-drawing.png.
#include <dlfcn.h>
#include <memory>
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <osg/Camera>
#include <osg/Group>
#include <osg/Stats>
#include <osgViewer/Viewer>
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/qthost/test/fixtures/DrawingFixtureState.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"

namespace
{

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr uint32_t RED = 0xFF0000FF;
constexpr uint32_t GREEN = 0x00FF00FF;
constexpr uint32_t GREY = 0x404040FF;
constexpr uint32_t BLUE = 0x0000FFFF;

DrawingFixtureState& drawingFixture()
{
  static void* library = dlopen(DRAWING_PLUGIN, XPI::pluginOpenFlags());
  auto accessor = reinterpret_cast<DrawingFixtureStateFunction>(dlsym(library, "drawingFixtureState"));
  return *accessor();
}

class PluginDrawingPictureTest : public ::testing::Test
{
protected:
  PluginDrawingPictureTest()
  {
    drawingFixture().draws.clear();
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer->setUpViewInWindow(0, 0, WIDTH, HEIGHT);
    osg::Camera* camera = viewer->getCamera();
    camera->setClearColor(osg::Vec4(0.25f, 0.25f, 0.25f, 1.f));
    camera->setFinalDrawCallback(grabber);
    viewer->setCameraManipulator(nullptr);
    hudGroup->addChild(drawable);
    viewer->setSceneData(hudGroup);
    drawable->setPluginServer(&host->server);
    drawable->setStatsTimerView(viewer.get());
    host->common->initializeOverlayTextManager(viewer.get(), hudGroup.get());
  }

  /// Realizes the window; false without a display.
  bool realize()
  {
    viewer->realize();
    return viewer->isRealized();
  }

  /// How many pixels of the box [x0, x1) x [y0, y1) (lower-left origin) are of the colour 0xRRGGBBAA, within 40.
  int pixelsOf(uint32_t rgba, int x0 = 0, int y0 = 0, int x1 = WIDTH, int y1 = HEIGHT) const
  {
    return kelTest::pixelsOfColor(*grabber->image, x0, y0, x1, y1, rgba, 40);
  }

  std::unique_ptr<PIServerTest::QtHost> host = std::make_unique<PIServerTest::QtHost>();
  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  osg::ref_ptr<osg::Group> hudGroup = new osg::Group;
  osg::ref_ptr<PIServer::PluginDrawable> drawable = new PIServer::PluginDrawable;
};

TEST_F(PluginDrawingPictureTest, ThePluginDrawsInPixelsAndItsOverlayTextIsShownOverTheView)
{
  ASSERT_TRUE(realize()) << "no window: the test needs a display";
  // The viewport's fractions are cut off the plug-in's pixel space.
  viewer->getCamera()->setViewport(0, 0, WIDTH - 0.3, HEIGHT - 0.8);
  ASSERT_NE(host->server.loadPlugin(DRAWING_PLUGIN, false), nullptr);
  EXPECT_EQ(drawingFixture().overlayText, 0);
  EXPECT_EQ(drawingFixture().background, 0);
  viewer->frame();
  viewer->frame();
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  QImage(grabber->image->data(), grabber->image->s(), grabber->image->t(), QImage::Format_RGBA8888)
    .mirrored()
    .save(QDir(ORVANE_BUILD_DIR "/test-artifacts").filePath("plugin-drawing.png"));

  EXPECT_EQ(drawingFixture().draws, (std::vector<std::string>{"draw 319 239", "draw 319 239"}));
  // The drawable's white texture and generated program were in force for the plug-in.
  EXPECT_TRUE(drawingFixture().programInForce);
  EXPECT_TRUE(drawingFixture().textureBound);
  // The rectangle (10, 10) to (60, 40) covers exactly those pixels, in the plug-in's red.
  EXPECT_EQ(pixelsOf(RED, 10, 10, 60, 40), 50 * 30);
  EXPECT_EQ(pixelsOf(RED), 50 * 30);
  // The text sits at the centre of the view; the face culling that the plug-in left on did not reach it.
  const int textPixels = pixelsOf(GREEN, WIDTH / 2 - 80, HEIGHT / 2 - 30, WIDTH / 2 + 80, HEIGHT / 2 + 30);
  EXPECT_GT(textPixels, 50);
  EXPECT_EQ(pixelsOf(GREEN), textPixels);
  // The text's blue background fills the box around its letters.
  const int backgroundPixels = pixelsOf(BLUE, WIDTH / 2 - 80, HEIGHT / 2 - 30, WIDTH / 2 + 80, HEIGHT / 2 + 30);
  EXPECT_GT(backgroundPixels, textPixels);
  EXPECT_EQ(pixelsOf(BLUE), backgroundPixels);
  EXPECT_EQ(pixelsOf(GREY, 0, 0, 10, 10), 100);

  // The drawing time is in the view's statistics.
  double milliseconds = -1.0;
  EXPECT_TRUE(viewer->getCamera()->getStats()->getAttribute(viewer->getFrameStamp()->getFrameNumber(),
                                                            "PluginDrawable drawImplementation", milliseconds));
  EXPECT_GE(milliseconds, 0.0);
}

TEST_F(PluginDrawingPictureTest, UnderAHudCameraWithoutAViewportThePluginDrawsInTheViewsViewport)
{
  // As in the main window: the drawable is in a HUD camera drawn after the view's, which has no
  // viewport of its own and so renders into the view's.
  osg::ref_ptr<osg::Camera> hud = new osg::Camera;
  hud->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
  hud->setRenderOrder(osg::Camera::POST_RENDER);
  hud->setClearMask(GL_DEPTH_BUFFER_BIT);
  hudGroup->removeChild(drawable);
  hud->addChild(drawable);
  hudGroup->addChild(hud);
  ASSERT_TRUE(realize()) << "no window: the test needs a display";
  ASSERT_NE(host->server.loadPlugin(DRAWING_PLUGIN, false), nullptr);
  viewer->frame();
  EXPECT_EQ(drawingFixture().draws, (std::vector<std::string>{"draw 320 240"}));
  EXPECT_EQ(pixelsOf(RED, 10, 10, 60, 40), 50 * 30);
  EXPECT_EQ(pixelsOf(RED), 50 * 30);
}

TEST_F(PluginDrawingPictureTest, NoPluginIsCalledOnceTheServerIsGone)
{
  ASSERT_TRUE(realize()) << "no window: the test needs a display";
  ASSERT_NE(host->server.loadPlugin(DRAWING_PLUGIN, false), nullptr);
  viewer->frame();
  ASSERT_EQ(drawingFixture().draws.size(), 1u);
  ASSERT_EQ(pixelsOf(RED), 50 * 30);
  host.reset();
  EXPECT_EQ(drawable->pluginServer(), nullptr);
  viewer->frame();
  EXPECT_EQ(drawingFixture().draws.size(), 1u);
  EXPECT_EQ(pixelsOf(RED), 0);
}

}
