// The frame capture reading frames cleared to known colours from a double-buffered context of its own
// on the display (Xvfb in CI), with the wall clock pinned.

#include "plugins/videorecorder/FrameCapture.h"

#include <GL/glew.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/videorecorder/SavedFrame.h"
#include "testing/GlContext.h"
#include "testing/ScopedSystemTime.h"

namespace {

using VideoPlugin::FrameCapture;
using VideoPlugin::FrontBufferTimer;

constexpr int WIDTH = 8;
constexpr int HEIGHT = 6;
constexpr double NOW = 1700000000.0;

void drawRows(unsigned char green)
{
  kelTest::drawRows(WIDTH, HEIGHT, green);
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
  static void SetUpTestSuite() { context_ = new kelTest::GlContext; }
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

  static kelTest::GlContext* context_;
  kelTest::ScopedSystemTime clock_{NOW};
  FrontBufferTimer timer_;
  std::vector<unsigned char> frame_ = std::vector<unsigned char>(WIDTH * HEIGHT * 4, 0xEE);
};

kelTest::GlContext* FrameCaptureTest::context_ = nullptr;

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
