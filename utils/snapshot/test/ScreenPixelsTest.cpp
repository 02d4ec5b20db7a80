// The checks of the rectangle before any read-back; reading itself needs a drawing context (see the
// snapshot plug-in's tests).

#include "utils/snapshot/ScreenPixels.h"

#include <gtest/gtest.h>

#include "testing/StreamCapture.h"

namespace {

using UTILS::OpenGLSnapShotInfo;

// The view is 100 by 80 in each case. A corner of -1 takes the view's edge: x1 = 10 with x2 = -1
// spans columns 10 to 100, a width of 90.
TEST(ScreenPixels, RectangleDefaultsToTheView)
{
  const struct
  {
    int x1, x2, y1, y2;
    int width, height;
    int left, bottom;
  } cases[] = {
    {-1, -1, -1, -1, 100, 80, 0, 0},
    {10, -1, -1, -1, 90, 80, 10, 0},
    {10, 30, 5, 25, 20, 20, 10, 5},
    // Only the size is compared with the view's.
    {50, 150, -1, -1, 100, 80, 50, 0},
  };
  for (const auto& row : cases)
  {
    OpenGLSnapShotInfo info;
    ASSERT_EQ(0, UTILS::openGLPreObtainScreenPixels(100, 80, row.x1, row.x2, row.y1, row.y2, &info));
    EXPECT_EQ(row.width, info.width);
    EXPECT_EQ(row.height, info.height);
    EXPECT_EQ(row.left, info.x1);
    EXPECT_EQ(row.bottom, info.y1);
    EXPECT_NE(nullptr, info.rgbPixels);
    EXPECT_NE(nullptr, info.rgbaPixels);
  }
}

TEST(ScreenPixels, RefusedRectangles)
{
  // A view without any area, a range that ends where it starts, and then one column and one row
  // more than the view has.
  const struct
  {
    int viewWidth, viewHeight, x1, x2, y1, y2;
    const char* message;
  } cases[] = {
    {0, 0, -1, -1, -1, -1, "UTILS::openGLSaveSnapShot: screen size is too small to save.\n"},
    {100, 80, 30, 30, -1, -1, "UTILS::openGLSaveSnapShot: screen size is too small to save.\n"},
    {100, 80, 0, 101, -1, -1, "UTILS::openGLSaveSnapShot: illegal values for x1 & x2\n"},
    {100, 80, -1, -1, 0, 81, "UTILS::openGLSaveSnapShot: illegal values for y1 & y2\n"},
  };
  for (const auto& row : cases)
  {
    kelTest::StreamCapture err;
    OpenGLSnapShotInfo info;
    EXPECT_EQ(-1, UTILS::openGLPreObtainScreenPixels(row.viewWidth, row.viewHeight, row.x1, row.x2, row.y1, row.y2, &info));
    EXPECT_EQ(row.message, err.text());
    // The refusal comes before the allocation, so no buffer is left behind.
    EXPECT_EQ(nullptr, info.rgbPixels);
  }
  kelTest::StreamCapture err;
  EXPECT_EQ(-1, UTILS::openGLPreObtainScreenPixels(100, 80, -1, -1, -1, -1, nullptr));
  // A default record has no buffers, so the read step turns it down before its first OpenGL call
  // and needs no drawing context here.
  OpenGLSnapShotInfo empty;
  EXPECT_EQ(-1, UTILS::openGLObtainScreenPixels(empty, false));
  // Stands in for a buffer already held. The call returns before using it, so any non-null address
  // will do, and nothing frees it.
  unsigned char* held = reinterpret_cast<unsigned char*>(&empty);
  EXPECT_EQ(0, UTILS::openGLObtainScreenPixels(100, 80, -1, -1, -1, -1, false, &held));
  EXPECT_EQ(0, UTILS::openGLObtainScreenPixels(100, 80, -1, -1, -1, -1, false, nullptr));
  // The two calls that answer 0 write nothing, so the text holds just the messages of the two
  // failures before them.
  EXPECT_EQ("UTILS::openGLSaveSnapShot: unexpected NULL.\nUTILS::openGLSaveSnapShot: invalid snap shot info.\n", err.text());
}

}
