/*
 * Checks the scaler by the row count that scale returns and by single samples of the converted
 * planes. The sources are of one colour, so the expected sample does not depend on its position.
 * Targets start out filled with a pattern that a conversion has to overwrite.
 */
#include "utils/video/ScaleAndReformat.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "utils/video/test/VideoFileProbe.h"

namespace {

using UTILS::ScaleAndReformat;

/// A picture of one colour.
videotest::FramePtr uniformRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
  videotest::FramePtr frame = videotest::picture(width, height, AV_PIX_FMT_RGB24, 0);
  for (int row = 0; row < height; ++row)
  {
    for (int column = 0; column < width; ++column)
    {
      // Rows start linesize bytes apart, which need not equal 3 * width.
      uint8_t* pixel = frame->data[0] + row * frame->linesize[0] + 3 * column;
      pixel[0] = r;
      pixel[1] = g;
      pixel[2] = b;
    }
  }
  return frame;
}

TEST(ScaleAndReformat, WithoutContextConvertsNothing)
{
  ScaleAndReformat scaler;
  const videotest::FramePtr source = uniformRgb(8, 8, 255, 0, 0);
  const videotest::FramePtr target = videotest::picture(8, 8, AV_PIX_FMT_YUV420P, 0);
  EXPECT_EQ(0, scaler.scale(source->data, source->linesize, 0, 8, target->data, target->linesize));
  // A refused size returns 1 and leaves nothing to convert with, so the next scale again gives 0
  // rows.
  EXPECT_EQ(1, scaler.initialize(0, 0, AV_PIX_FMT_RGB24, 8, 8, AV_PIX_FMT_YUV420P));
  EXPECT_EQ(0, scaler.scale(source->data, source->linesize, 0, 8, target->data, target->linesize));
}

// Pure red turns into its studio-range YUV values, and a change of size gives the new number of rows.
TEST(ScaleAndReformat, ConvertsRgbToYuvAndFollowsNewSizes)
{
  ScaleAndReformat scaler;
  const videotest::FramePtr red = uniformRgb(16, 16, 255, 0, 0);
  const videotest::FramePtr same = videotest::picture(16, 16, AV_PIX_FMT_YUV420P, 0);
  ASSERT_EQ(0, scaler.initialize(16, 16, AV_PIX_FMT_RGB24, 16, 16, AV_PIX_FMT_YUV420P));
  // Repeating the same settings must also succeed and leave the scaler usable.
  ASSERT_EQ(0, scaler.initialize(16, 16, AV_PIX_FMT_RGB24, 16, 16, AV_PIX_FMT_YUV420P));
  EXPECT_EQ(16, scaler.scale(red->data, red->linesize, 0, 16, same->data, same->linesize));
  // In BT.601, full red gives Y = 16 + 65.5, about 81, with U 90 and V 240. The chroma planes are
  // 8 by 8, so row 3, column 3 lies inside them.
  EXPECT_LE(std::abs(same->data[0][5 * same->linesize[0] + 5] - 81), 2);
  EXPECT_LE(std::abs(same->data[1][3 * same->linesize[1] + 3] - 90), 2);
  EXPECT_LE(std::abs(same->data[2][3 * same->linesize[2] + 3] - 240), 2);

  const videotest::FramePtr doubled = videotest::picture(32, 32, AV_PIX_FMT_YUV420P, 0);
  ASSERT_EQ(0, scaler.initialize(16, 16, AV_PIX_FMT_RGB24, 32, 32, AV_PIX_FMT_YUV420P));
  EXPECT_EQ(32, scaler.scale(red->data, red->linesize, 0, 16, doubled->data, doubled->linesize));
  // Row 20 exists only in the enlarged picture, past the 16 source rows.
  EXPECT_LE(std::abs(doubled->data[0][20 * doubled->linesize[0] + 20] - 81), 2);
}

}
