/*
 * Draws texts and images through the HUD manager into a 200 by 100 offscreen picture and checks
 * where their pixels land. The main tool is the box around everything lit, given as low x, low y,
 * high x and high y, with both ends included. Because that box covers the whole picture, a test
 * has to keep a single item on screen while measuring it. Pixel y counts upwards from the bottom
 * edge. Text is checked with some slack, images to the exact pixel.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelUtil/HudImage.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"
#include "test/OffscreenView.h"

using kelUtil::HudManager;
using kelUtil::HudText;

namespace
{

const int width = 200;
const int height = 100;
/// How far a glyph's ink may lie inside the box that alignment uses, in pixels.
const int slack = 4;

const osg::Vec4f white(1.f, 1.f, 1.f, 1.f);

class HudManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure here also keeps the test body from running, so the tests can rely on the
    // view and the manager.
    ASSERT_TRUE(view_.valid()) << "no window on the display";
    group_ = new osg::Group;
    // The manager draws into the same group that the viewer shows, so whatever it adds appears in
    // the next frame.
    view_.viewer()->setSceneData(group_.get());
    hud_.reset(new HudManager(view_.viewer(), group_.get()));
  }

  kelUtilTest::OffscreenView view_{width, height};
  osg::ref_ptr<osg::Group> group_;
  // Declared last so that it is destroyed first, while the viewer and the group it was given still
  // exist.
  std::unique_ptr<HudManager> hud_;
};

}

TEST_F(HudManagerTest, PlacesTextsByTheirAlignments)
{
  struct Case
  {
    double x;
    double y;
    bool percent;
    kelUtil::Alignment h;
    kelUtil::Alignment v;
    // Which edges of the ink lie on the placement point: -1 the low edge, 0 the centre, 1 the high edge.
    int xEdge;
    int yEdge;
  };
  const std::vector<Case> cases = {
    {10, 90, false, kelUtil::ALIGN_LEFT, kelUtil::ALIGN_TOP, -1, 1},
    {190, 10, false, kelUtil::ALIGN_RIGHT, kelUtil::ALIGN_BOTTOM, 1, -1},
    {50, 50, true, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_CENTER_Y, 0, 0},
    {5, 10, true, kelUtil::ALIGN_LEFT, kelUtil::ALIGN_BOTTOM, -1, -1},
    {95, 90, true, kelUtil::ALIGN_RIGHT, kelUtil::ALIGN_TOP, 1, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " alignments " + std::to_string(c.h) + "/" +
                 std::to_string(c.v));
    HudText* text = hud_->createText("HUD", c.x, c.y, c.percent, c.percent, c.h, c.v, white, "", 24.f);
    ASSERT_NE(text, nullptr);
    view_.frame();
    const osg::Vec4i box = view_.litBox();
    // An empty picture gives a box whose low edge is above its high edge, so this order means that
    // something was drawn.
    ASSERT_LE(box[0], box[2]) << "nothing drawn";
    // Percentages refer to the picture's size: 95 percent of 200 is x 190, and 90 percent of 100
    // is y 90.
    const double px = c.percent ? c.x * width / 100.0 : c.x;
    const double py = c.percent ? c.y * height / 100.0 : c.y;
    // The high edge is the last lit pixel, so one is added to get the outer border. A box from 90
    // to 109 ends at 110 and has its centre at 100.
    const double inkX = c.xEdge < 0 ? box[0] : c.xEdge > 0 ? box[2] + 1 : (box[0] + box[2] + 1) / 2.0;
    const double inkY = c.yEdge < 0 ? box[1] : c.yEdge > 0 ? box[3] + 1 : (box[1] + box[3] + 1) / 2.0;
    EXPECT_NEAR(inkX, px, slack);
    EXPECT_NEAR(inkY, py, slack);
    // The ink stays on the aligned side of the point.
    if (c.xEdge != 0)
    {
      EXPECT_TRUE(c.xEdge < 0 ? box[0] >= px - 1 : box[2] <= px);
    }
    if (c.yEdge != 0)
    {
      EXPECT_TRUE(c.yEdge < 0 ? box[1] >= py - 1 : box[3] <= py);
    }
    // Each text is removed before the next is made, or the lit box would cover both.
    hud_->removeText(text);
  }
  view_.frame();
  const osg::Vec4i box = view_.litBox();
  EXPECT_GT(box[0], box[2]) << "a removed text is still drawn";
}

TEST_F(HudManagerTest, UpdatesATextAndFollowsTheViewport)
{
  // The text must be drawn even when its font file cannot be found.
  HudText* text = hud_->createText("A", 10, 10, false, false, kelUtil::ALIGN_LEFT, kelUtil::ALIGN_BOTTOM,
                                   osg::Vec4f(1.f, 0.f, 0.f, 1.f), "nosuchfont.ttf", 20.f);
  ASSERT_NE(text, nullptr);
  text->setName("overlay");
  view_.frame();
  EXPECT_EQ(view_.litBox()[0], 10);

  text->update("B", 50, 50, true, true, kelUtil::ALIGN_RIGHT, kelUtil::ALIGN_TOP, osg::Vec4f(0.f, 1.f, 0.f, 1.f),
               "other.ttf", 30.f);
  EXPECT_EQ(text->text(), "B");
  EXPECT_EQ(text->x(), 50.0);
  EXPECT_TRUE(text->xIsPercent());
  EXPECT_EQ(text->hAlignment(), kelUtil::ALIGN_RIGHT);
  EXPECT_EQ(text->vAlignment(), kelUtil::ALIGN_TOP);
  EXPECT_EQ(text->color(), osg::Vec4f(0.f, 1.f, 0.f, 1.f));
  EXPECT_EQ(text->font(), "other.ttf");
  EXPECT_EQ(text->fontSize(), 30.f);
  view_.frame();
  // The right edge is aligned to 50 percent of 200, which is 100; the old text at x 10 has been
  // replaced, not joined by a second one.
  EXPECT_NEAR(view_.litBox()[2] + 1, 100, slack);

  // Half the width: the text in percent moves with the viewport.
  view_.viewer()->getCamera()->setViewport(0, 0, width / 2, height);
  int w = 0;
  int h = 0;
  // The new size is reported at once, before another frame is drawn.
  hud_->getWindowSize(w, h);
  EXPECT_EQ(w, width / 2);
  EXPECT_EQ(h, height);
  view_.frame();
  // 50 percent of the new width of 100 puts the right edge at 50.
  EXPECT_NEAR(view_.litBox()[2] + 1, 50, slack);
}

TEST_F(HudManagerTest, BackgroundBoxShowsAndGoesAsSoonAsItIsSet)
{
  HudText* text = hud_->createText("Box", 100, 50, false, false, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_CENTER_Y,
                                   white, "", 24.f);
  ASSERT_NE(text, nullptr);
  // The text is laid out and drawn before it is given its box.
  view_.frame();
  // Kept as the reference for the rest of the test: the background box must enclose it, and taking
  // the box away must bring exactly it back.
  const osg::Vec4i ink = view_.litBox();
  ASSERT_LE(ink[0], ink[2]) << "nothing drawn";
  const osg::Vec4ub blue(0, 0, 255, 255);
  EXPECT_NE(view_.pixel(ink[0], ink[1]), blue);

  text->setBackgroundColor(osg::Vec4f(0.f, 0.f, 1.f, 1.f));
  view_.frame();
  // The box fills the corners around the letters, and the letters stay on it.
  const osg::Vec4i box = view_.litBox();
  // Letters seldom fill the corners of their own box, so blue in two opposite corners shows a
  // filled rectangle behind them.
  EXPECT_EQ(view_.pixel(box[0], box[1]), blue);
  EXPECT_EQ(view_.pixel(box[2], box[3]), blue);
  EXPECT_LE(box[0], ink[0]);
  EXPECT_GE(box[2], ink[2]);
  // Counts pixels with strong red inside the old ink area: white letters have it, the blue box has
  // none.
  int letterPixels = 0;
  for (int y = ink[1]; y <= ink[3]; ++y)
    for (int x = ink[0]; x <= ink[2]; ++x)
      letterPixels += view_.pixel(x, y).r() > 200 ? 1 : 0;
  EXPECT_GT(letterPixels, 20) << "the white letters are drawn over the box";

  // A transparent colour takes the box away again.
  text->setBackgroundColor(osg::Vec4f(0.f, 0.f, 1.f, 0.f));
  view_.frame();
  EXPECT_EQ(view_.litBox(), ink);
}

TEST_F(HudManagerTest, PlacesImagesByTheirAlignmentsAndSizes)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  // The image is 4 by 4 texels of opaque red; its size on screen comes from the createImage
  // arguments instead.
  image->allocateImage(4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int i = 0; i < 16; ++i)
  {
    unsigned char* p = image->data() + 4 * i;
    p[0] = 255;
    p[1] = 0;
    p[2] = 0;
    p[3] = 255;
  }
  kelUtil::HudImage* centred = hud_->createImage(image.get(), 100, 50, 20, 20, false, false, false, false,
                                                 kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_CENTER_Y);
  ASSERT_NE(centred, nullptr);
  view_.frame();
  // 20 pixels centred on 100 and 50 reach from 90 to 109 across and from 40 to 59 up.
  EXPECT_EQ(view_.litBox(), osg::Vec4i(90, 40, 109, 59));
  EXPECT_EQ(view_.pixel(100, 50), osg::Vec4ub(255, 0, 0, 255));
  hud_->removeImage(centred);

  kelUtil::HudImage* corner = hud_->createImage(image.get(), 100, 100, 10, 20, true, true, true, true,
                                                kelUtil::ALIGN_RIGHT, kelUtil::ALIGN_TOP);
  ASSERT_NE(corner, nullptr);
  view_.frame();
  // All four values are percentages: the corner is at 200 and 100, the width is 10 percent of 200
  // and the height 20 percent of 100. Both sides are thus 20 pixels, covering 180 to 199 and 80 to
  // 99.
  EXPECT_EQ(view_.litBox(), osg::Vec4i(180, 80, 199, 99));
}

TEST(HudManager, MakesNothingWithoutAViewOrGroup)
{
  HudManager hud(nullptr, nullptr);
  EXPECT_EQ(hud.createText("x", 0, 0, false, false, kelUtil::ALIGN_LEFT, kelUtil::ALIGN_TOP, white, "", 12.f), nullptr);
  osg::ref_ptr<osg::Image> image = new osg::Image;
  EXPECT_EQ(hud.createImage(image.get(), 0, 0, 1, 1, false, false, false, false, kelUtil::ALIGN_LEFT,
                            kelUtil::ALIGN_TOP),
            nullptr);
  // Removing null must be accepted even by a manager that has no view or group.
  hud.removeText(nullptr);
  // Starting at -1 shows that the call really writes zeros when there is no view.
  int w = -1;
  int h = -1;
  hud.getWindowSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}
