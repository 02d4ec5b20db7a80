// The file-writer plug-in loaded by the Qt plug-in server draws its recording box into a view through the
// plug-in drawable while a live-logging run is in progress, and nothing once it stops; the picture is kept
// as <build>/test-artifacts/livelogging.png.

#include <gtest/gtest.h>
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "testing/Picture.h"
#include "testing/PluginDrawingView.h"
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
  ~LiveLoggingBoxPictureTest() override { view.unbind(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, logging); }

  /// How many pixels of the box [x0, x1) x [y0, y1) (lower-left origin) are not the background.
  int drawnPixels(int x0, int y0, int x1, int y1) const
  {
    return (x1 - x0) * (y1 - y0) - kelTest::pixelsOfColor(view.picture(), x0, y0, x1, y1, BACKGROUND, 4);
  }
  /// How many pixels of the whole picture are not the background.
  int drawnPixels() const { return drawnPixels(0, 0, view.picture().s(), view.picture().t()); }

  kelTest::PluginDrawingView view{WIDTH, HEIGHT};
  ZADezuri::BasicClient<PluginClient::Interfaces::LiveLoggingInterface> logging;
  kelTest::ScratchDirectory scratch;
};

TEST_F(LiveLoggingBoxPictureTest, ARunInProgressShowsTheTranslucentRedBoxInTheLowerRightCorner)
{
  ASSERT_TRUE(view.realize()) << "no window: the test needs a display";
  ASSERT_TRUE(view.load(WRITER_PLUGIN_PATH));
  ASSERT_EQ(0, view.bind(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME, logging));
  ASSERT_NE(nullptr, logging.getInterface());

  view.frame();
  EXPECT_EQ(0, drawnPixels()) << "no box before a run";

  logging.getInterface()->setFilename(scratch.file("box.asi"));
  ASSERT_EQ(0, logging.getInterface()->startLogging(0.0));
  view.frame();
  view.frame();
  EXPECT_TRUE(kelTest::saveArtifact(view.picture(), "livelogging.png"));

  // The square from (WIDTH - 10, 2) to (WIDTH - 2, 10), a quarter red over the view, and its outline, which
  // reaches at most a pixel beyond it.
  EXPECT_EQ(64, drawnPixels(WIDTH - 10, 2, WIDTH - 2, 10));
  EXPECT_EQ(drawnPixels(), drawnPixels(WIDTH - 11, 1, WIDTH - 1, 11));
  const osg::Vec4ub inside = kelTest::pixelAt(view.picture(), WIDTH - 6, 6);
  EXPECT_NEAR(0.25 * 255 + 0.75 * 64, inside.r(), 4);
  EXPECT_NEAR(0.75 * 64, inside.g(), 4);
  EXPECT_NEAR(0.75 * 64, inside.b(), 4);

  // A narrower view moves the box with its right edge.
  view.setWidth(WIDTH - 100, HEIGHT);
  view.frame();
  EXPECT_EQ(64, drawnPixels(WIDTH - 110, 2, WIDTH - 102, 10));
  EXPECT_EQ(drawnPixels(), drawnPixels(WIDTH - 111, 1, WIDTH - 101, 11));

  ASSERT_EQ(0, logging.getInterface()->stopLogging());
  view.frame();
  EXPECT_EQ(0, drawnPixels()) << "no box after the run";
}

}
