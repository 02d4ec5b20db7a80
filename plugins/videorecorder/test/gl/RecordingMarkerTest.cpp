// The recording marker drawn in a context of the test's own on the display (Xvfb in CI), in the
// pixel projection the host sets up for its draw hooks, kept as
// build/test-artifacts/recordingmarker.png; and the view driven back to the recording size in the
// FOX hosts, by resizing their main window.

#include "plugins/videorecorder/VideoContext.h"

#include <GL/glew.h>

#include <string>
#include <vector>

#include <fx.h>
#include <FXPNGImage.h>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/videorecorder/SavedFrame.h"
#include "plugins/videorecorder/ViewResize.h"
#include "testing/FoxTestApplication.h"
#include "testing/GlContext.h"
#include "testing/ScratchDirectory.h"

namespace {

using VideoPlugin::VideoContext;

constexpr int SIZE = 64;

void answerHost(PITest::RecordingHost& host, ZADezuri::PIApplicationHost_t kind)
{
  host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [kind](void* record) -> void* {
    *static_cast<int32_t*>(record) = kind;
    return nullptr;
  });
}

/// The view's pixels after the marker was drawn over black, bottom row first.
std::vector<FX::FXColor> drawMarker(VideoContext& context)
{
  glViewport(0, 0, SIZE, SIZE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, SIZE, 0, SIZE, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  context.drawGLRecordingBox();
  glDisable(GL_BLEND);
  glFinish();
  std::vector<FX::FXColor> pixels(SIZE * SIZE);
  glReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

/// Red, green and blue of the pixel (lower-left origin).
std::vector<int> rgb(const std::vector<FX::FXColor>& pixels, int x, int y)
{
  const auto* bytes = reinterpret_cast<const unsigned char*>(&pixels[y * SIZE + x]);
  return {bytes[0], bytes[1], bytes[2]};
}

void keepPicture(const std::vector<FX::FXColor>& pixels, const char* name)
{
  // Top row first, as image files hold it.
  std::vector<FX::FXColor> picture;
  for (int y = SIZE - 1; y >= 0; --y)
    picture.insert(picture.end(), pixels.begin() + y * SIZE, pixels.begin() + (y + 1) * SIZE);
  const std::string dir = ORVANE_BUILD_DIR "/test-artifacts";
  FX::FXDir::create(dir.c_str());
  FX::FXFileStream out;
  ASSERT_TRUE(out.open((dir + "/" + name).c_str(), FX::FXStreamSave));
  EXPECT_TRUE(FX::fxsavePNG(out, picture.data(), SIZE, SIZE));
}

class RecordingMarkerTest : public ::testing::Test
{
protected:
  RecordingMarkerTest() { av_log_set_level(AV_LOG_ERROR); }

  kelTest::GlContext gl_{SIZE, SIZE};
  kelTest::ScratchDirectory directory_;
  VideoPlugin::FrontBufferTimer timer_;
};

// While recording, an 8 × 8 square stands 2 pixels in from the top-right corner, in the FOX
// plotting program in translucent red; nothing is drawn when no recording runs.
TEST_F(RecordingMarkerTest, ARecordingShowsTheMarkerInTheTopRightCorner)
{
  ASSERT_TRUE(gl_.current()) << gl_.problem() << ": the test needs a display";
  for (const auto kind : {ZADezuri::PI_APPLICATIONHOST_ORVANE10, ZADezuri::PI_APPLICATIONHOST_LINTRA})
  {
    SCOPED_TRACE(kind);
    PITest::RecordingHost host;
    answerHost(host, kind);
    VideoContext context;
    context.setFrontBufferTimer(&timer_);
    context.updateDimensions(SIZE, SIZE);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), rgb(drawMarker(context), SIZE - 6, SIZE - 6)) << "not recording";
    ASSERT_EQ(0, context.record(directory_.file("clip.avi")));
    const std::vector<FX::FXColor> pixels = drawMarker(context);
    if (kind == ZADezuri::PI_APPLICATIONHOST_LINTRA)
      keepPicture(pixels, "recordingmarker.png");
    if (kind == ZADezuri::PI_APPLICATIONHOST_LINTRA)
    {
      // The Qt host's shaders read the marker's colours; the FOX host draws in the colour set.
      const std::vector<int> inside = rgb(pixels, SIZE - 6, SIZE - 6);
      EXPECT_NEAR(64, inside[0], 12) << "a quarter of full red over black";
      EXPECT_EQ(0, inside[1]);
      EXPECT_EQ(0, inside[2]);
    }
    int marked = 0;
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x)
        if (rgb(pixels, x, y) != std::vector<int>{0, 0, 0})
        {
          ++marked;
          // The outline may touch the pixels along the square's edges.
          EXPECT_TRUE(x >= SIZE - 11 && x <= SIZE - 2 && y >= SIZE - 11 && y <= SIZE - 2) << x << "," << y;
        }
    EXPECT_GE(marked, 64);
    context.stop();
  }
}

// In the FOX hosts a view that left the recording size is driven back by resizing the main window by
// the difference; the hosts' resolution actions are not asked, and a host without a main window is
// left alone.
TEST_F(RecordingMarkerTest, TheFoxHostsResizeTheirMainWindow)
{
  FX::FXMainWindow mainWindow(&kelTest::foxApplication(), "main", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 700, 500);
  mainWindow.create();
  for (const auto kind : {ZADezuri::PI_APPLICATIONHOST_ORVANE, ZADezuri::PI_APPLICATIONHOST_LINTRA})
  {
    SCOPED_TRACE(kind);
    mainWindow.resize(700, 500);
    PITest::RecordingHost host;
    answerHost(host, kind);
    host.answer(PI_SERVERFUNC_ENGINE_GETMAINWINDOW, [&](void*) -> void* { return &mainWindow; });
    EXPECT_FALSE(VideoPlugin::requestViewSize(600, 400, 642, 480)) << "the window manager may grant less";
    EXPECT_EQ(742, mainWindow.getWidth());
    EXPECT_EQ(580, mainWindow.getHeight());
    EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS).empty());

    VideoContext context;
    context.setFrontBufferTimer(&timer_);
    context.updateDimensions(642, 480);
    ASSERT_EQ(0, context.record(directory_.file("clip.avi")));
    context.updateDimensions(600, 400);
    EXPECT_EQ(784, mainWindow.getWidth()) << "the recording's size asked for again";
    EXPECT_EQ(660, mainWindow.getHeight());
    EXPECT_EQ(642, context.width());
    context.stop();
  }
  PITest::RecordingHost host;
  answerHost(host, ZADezuri::PI_APPLICATIONHOST_LINTRA);
  EXPECT_FALSE(VideoPlugin::requestViewSize(600, 400, 642, 480));
  EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS).empty());
}

}
