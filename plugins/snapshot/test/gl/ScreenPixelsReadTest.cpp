// The view's read-back from a double-buffered context of the test's own on the display (Xvfb in CI),
// whose rows are cleared to known colours.

#include <vector>

#include <gtest/gtest.h>

#include "testing/GlContext.h"
#include "utils/snapshot/ScreenPixels.h"

namespace {

constexpr int WIDTH = 12;
constexpr int HEIGHT = 9;

// The top row of the view becomes the first row of the picture; alpha is dropped; a rectangle
// reads only its part of the view.
TEST(ScreenPixelsRead, TopRowComesFirst)
{
  kelTest::GlContext context;
  ASSERT_TRUE(context.current()) << context.problem() << ": the test needs a display";
  kelTest::drawRows(WIDTH, HEIGHT, 70);

  unsigned char* pixels = nullptr;
  ASSERT_EQ(0, UTILS::openGLObtainScreenPixels(WIDTH, HEIGHT, -1, -1, -1, -1, false, &pixels));
  std::vector<int> reds;
  for (int row = 0; row < HEIGHT; ++row)
    reds.push_back(pixels[row * WIDTH * 3]);
  EXPECT_EQ((std::vector<int>{80, 70, 60, 50, 40, 30, 20, 10, 0}), reds);
  EXPECT_EQ(70, pixels[1]);
  EXPECT_EQ(0, pixels[2]);
  EXPECT_EQ(80, pixels[3]);
  delete[] pixels;

  UTILS::OpenGLSnapShotInfo info;
  ASSERT_EQ(0, UTILS::openGLPreObtainScreenPixels(WIDTH, HEIGHT, 2, 5, 3, 6, &info));
  ASSERT_EQ(0, UTILS::openGLObtainScreenPixels(info, false));
  EXPECT_EQ(3, info.width);
  EXPECT_EQ(50, info.rgbPixels[0]);
  EXPECT_EQ(30, info.rgbPixels[2 * 3 * 3]);
}

}
