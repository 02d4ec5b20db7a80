// The frame capture reading frames cleared to known colours from a double-buffered context of its own
// on the display (Xvfb in CI), with the wall clock pinned.

#include "plugins/videorecorder/FrameCapture.h"

#include <GL/glew.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/videorecorder/SavedFrame.h"
#include "testing/ScopedSystemTime.h"
// Last: the X headers define names such as None and Bool as macros.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

using VideoPlugin::FrameCapture;
using VideoPlugin::FrontBufferTimer;

constexpr int WIDTH = 8;
constexpr int HEIGHT = 6;
constexpr double NOW = 1700000000.0;

/// A double-buffered context on a pixel buffer of the display, current while the object lives, with
/// GLEW initialised.
class Context
{
public:
  Context()
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
    {
      problem_ = "no display";
      return;
    }
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_RED_SIZE, 8,
      GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_ALPHA_SIZE, 8, GLX_DOUBLEBUFFER, True, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display_, DefaultScreen(display_), attributes, &count);
    if (!configs || count == 0)
    {
      problem_ = "no double-buffered pixel-buffer configuration";
      return;
    }
    const int size[] = {GLX_PBUFFER_WIDTH, 64, GLX_PBUFFER_HEIGHT, 64, None};
    pbuffer_ = glXCreatePbuffer(display_, configs[0], size);
    context_ = glXCreateNewContext(display_, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    if (!pbuffer_ || !context_ || !glXMakeContextCurrent(display_, pbuffer_, pbuffer_, context_))
    {
      problem_ = "the context could not be made current";
      return;
    }
    const GLenum glew = glewInit();
    if (glew != GLEW_OK)
    {
      problem_ = std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew));
      return;
    }
    current_ = true;
  }

  ~Context()
  {
    if (!display_)
      return;
    glXMakeContextCurrent(display_, None, None, nullptr);
    if (context_)
      glXDestroyContext(display_, context_);
    if (pbuffer_)
      glXDestroyPbuffer(display_, pbuffer_);
    XCloseDisplay(display_);
  }

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool current() const { return current_; }
  /// Why the context is not current.
  const std::string& problem() const { return problem_; }

private:
  Display* display_ = nullptr;
  GLXPbuffer pbuffer_ = 0;
  GLXContext context_ = nullptr;
  bool current_ = false;
  std::string problem_;
};

/// Clears the back buffer so that row r (from the bottom) has red r × 10 and green `green`.
void drawRows(unsigned char green)
{
  glDrawBuffer(GL_BACK);
  glEnable(GL_SCISSOR_TEST);
  for (int row = 0; row < HEIGHT; ++row)
  {
    glScissor(0, row, WIDTH, 1);
    glClearColor(row * 10 / 255.f, green / 255.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glFinish();
}

/// The red and green of the first pixel of each of `rows` rows of a bottom-up RGBA frame.
std::vector<std::pair<int, int>> firstPixels(const std::vector<unsigned char>& frame, int rows)
{
  std::vector<std::pair<int, int>> pixels;
  for (int row = 0; row < rows; ++row)
    pixels.emplace_back(frame[row * WIDTH * 4], frame[row * WIDTH * 4 + 1]);
  return pixels;
}

std::vector<std::pair<int, int>> rowsOf(unsigned char green, std::vector<int> rows)
{
  std::vector<std::pair<int, int>> pixels;
  for (int row : rows)
    pixels.emplace_back(row * 10, green);
  return pixels;
}

class FrameCaptureTest : public ::testing::Test
{
protected:
  /// One context for the program: the display is opened once.
  static void SetUpTestSuite() { context_ = new Context; }
  static void TearDownTestSuite()
  {
    delete context_;
    context_ = nullptr;
  }

  void SetUp() override
  {
    ASSERT_TRUE(context_->current()) << context_->problem() << ": the test needs a display";
    timer_.drawing = true;
    timer_.lastDrawTime = NOW - 0.5;
  }

  static Context* context_;
  kelTest::ScopedSystemTime clock_{NOW};
  FrontBufferTimer timer_;
  std::vector<unsigned char> frame_ = std::vector<unsigned char>(WIDTH * HEIGHT * 4, 0xEE);
};

Context* FrameCaptureTest::context_ = nullptr;

// Outside the draw hook nothing is read; inside, the first frame is discarded and later ones carry
// the wall time and the frame as drawn.
TEST_F(FrameCaptureTest, ReadPixelsDeliversTheCurrentFrame)
{
  FrameCapture capture(FrameCapture::CAPTURE_READ_PIXELS);
  drawRows(50);
  timer_.drawing = false;
  EXPECT_EQ(0.0, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  EXPECT_EQ(0xEE, frame_[0]);
  timer_.drawing = true;
  EXPECT_EQ(0.0, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  EXPECT_EQ(NOW, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  EXPECT_EQ(rowsOf(50, {0, 1, 2, 3, 4, 5}), firstPixels(frame_, HEIGHT));
  EXPECT_EQ(255, frame_[3]);
}

// The buffer objects deliver the frame of the previous capture, stamped with the end of the previous
// draw; the first two captures are discarded.
TEST_F(FrameCaptureTest, BufferObjectsDeliverThePreviousFrame)
{
  FrameCapture capture(FrameCapture::CAPTURE_PBO);
  drawRows(10);
  EXPECT_EQ(0.0, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  drawRows(20);
  EXPECT_EQ(0.0, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  EXPECT_EQ(rowsOf(10, {0, 1, 2, 3, 4, 5}), firstPixels(frame_, HEIGHT));
  drawRows(30);
  EXPECT_EQ(NOW - 0.5, capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_));
  EXPECT_EQ(rowsOf(20, {0, 1, 2, 3, 4, 5}), firstPixels(frame_, HEIGHT));
  EXPECT_EQ(FrameCapture::CAPTURE_PBO, capture.method());
}

// With half height both methods pack every other row, from the bottom one.
TEST_F(FrameCaptureTest, HalfHeightKeepsEveryOtherRow)
{
  for (const auto method : {FrameCapture::CAPTURE_READ_PIXELS, FrameCapture::CAPTURE_PBO})
  {
    FrameCapture capture(method);
    drawRows(40);
    for (int step = 0; step < 3; ++step)
      capture.capture(frame_.data(), WIDTH, HEIGHT, true, timer_);
    EXPECT_EQ(rowsOf(40, {0, 2, 4}), firstPixels(frame_, 3)) << method;
  }
}

// A new size re-sizes the buffer objects; the frames read are of the new size.
TEST_F(FrameCaptureTest, FollowsANewSize)
{
  FrameCapture capture(FrameCapture::CAPTURE_PBO);
  drawRows(60);
  capture.capture(frame_.data(), WIDTH, 2, false, timer_);
  capture.capture(frame_.data(), WIDTH, 2, false, timer_);
  for (int step = 0; step < 2; ++step)
    capture.capture(frame_.data(), WIDTH, HEIGHT, false, timer_);
  EXPECT_EQ(rowsOf(60, {0, 1, 2, 3, 4, 5}), firstPixels(frame_, HEIGHT));
}

}
