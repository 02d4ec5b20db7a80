// Label pictures: one picture for labels of the same text, style and colours while held, each where
// its alignment, offset and outline put it, its texels pixels from a whole pixel off its position,
// and the places of pictures let go taken again.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <osgDB/FileUtils>
#include <osgText/Text>
#include "kelVis/LabelImages.h"
#include "kelVis/Registry.h"

namespace {

const osg::Vec4ub kLabelImagesWhite(255, 255, 255, 255);
const osg::Vec4ub kLabelImagesBlack(0, 0, 0, 255);
const osg::Vec4ub kLabelImagesGreen(0, 255, 0, 255);

/// The style of a label of 14 points (18.7 pixels) drawn at its size (or of the size and font
/// resolution given), aligned as given.
kelVis::LabelImages::Style labelImagesStyle(osgText::Text::AlignmentType alignment, const osg::Vec3& offset = {},
  float outline = 0.0f, float size = 18.7f, unsigned int resolution = 19)
{
  osg::ref_ptr<osgText::Text> text = new osgText::Text;
  text->setFont(kelVis::Registry::instance()->getOrCreateFont("arial.ttf"));
  text->setCharacterSize(size);
  text->setFontResolution(resolution, resolution);
  text->setAlignment(alignment);
  text->setPosition(offset);
  if (outline > 0.0f)
  {
    text->setBackdropType(osgText::Text::OUTLINE);
    text->setBackdropOffset(outline);
  }
  return kelVis::LabelImages::Style::of(*text);
}

osgText::String labelImagesText(const std::string& text)
{
  return osgText::String(text, osgText::String::ENCODING_UTF8);
}

float quadWidth(const kelVis::LabelImages::Image& image)
{
  return image.high.x() - image.low.x();
}

/// The labels' font is the build's staged one, found on the data path.
class LabelImagesTest : public ::testing::Test
{
protected:
  void SetUp() override { osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data"); }
  void TearDown() override { osgDB::getDataFilePathList().pop_front(); }
};

}

TEST_F(LabelImagesTest, LabelsOfTheSameTextStyleAndColoursShareOnePictureWhileHeld)
{
  kelVis::LabelImages images;
  const kelVis::LabelImages::Style style = labelImagesStyle(osgText::Text::CENTER_TOP);
  std::shared_ptr<const kelVis::LabelImages::Image> one =
    images.imageOf(style, labelImagesText("AB"), kLabelImagesWhite, kLabelImagesBlack);
  std::shared_ptr<const kelVis::LabelImages::Image> same =
    images.imageOf(style, labelImagesText("AB"), kLabelImagesWhite, kLabelImagesBlack);
  ASSERT_NE(one->texture, nullptr);
  EXPECT_EQ(one.get(), same.get());
  const std::shared_ptr<const kelVis::LabelImages::Image> green =
    images.imageOf(style, labelImagesText("AB"), kLabelImagesGreen, kLabelImagesBlack);
  const std::shared_ptr<const kelVis::LabelImages::Image> other =
    images.imageOf(style, labelImagesText("BA"), kLabelImagesWhite, kLabelImagesBlack);
  EXPECT_NE(green.get(), one.get());
  EXPECT_NE(other.get(), one.get());
  EXPECT_EQ(images.size(), 3u);
  one.reset();
  EXPECT_EQ(images.size(), 3u) << "still held";
  same.reset();
  EXPECT_EQ(images.size(), 2u);
}

TEST_F(LabelImagesTest, TheQuadLiesWhereTheAlignmentAndOffsetPutTheText)
{
  kelVis::LabelImages images;
  const osgText::String text = labelImagesText("LABEL");
  const auto centred = images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP), text, kLabelImagesWhite, kLabelImagesBlack);
  // Five capitals of 18.7 pixels: about 60 pixels wide and 14 high, under the position.
  EXPECT_GT(quadWidth(*centred), 50.0f);
  EXPECT_LT(quadWidth(*centred), 80.0f);
  // Centred by the glyphs' advances: their side bearings may shift the ink a few pixels.
  EXPECT_NEAR(centred->low.x() + centred->high.x(), 0.0f, 6.0f) << "centred";
  EXPECT_LE(centred->high.y(), 2.0f) << "under its position";
  EXPECT_LT(centred->low.y(), -14.0f);
  EXPECT_GT(centred->low.y(), -24.0f);

  const auto left = images.imageOf(labelImagesStyle(osgText::Text::LEFT_BOTTOM), text, kLabelImagesWhite, kLabelImagesBlack);
  EXPECT_NEAR(left->low.x(), 0.0f, 2.5f) << "starting at its position";
  EXPECT_GE(left->low.y(), -2.0f) << "over its position";
  EXPECT_LT(left->high.y(), 22.0f);

  const auto offset = images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP, osg::Vec3(30.0f, -10.0f, 0.0f)), text,
    kLabelImagesWhite, kLabelImagesBlack);
  EXPECT_NEAR(offset->low.x() - centred->low.x(), 30.0f, 0.01f);
  EXPECT_NEAR(offset->low.y() - centred->low.y(), -10.0f, 0.01f);
}

TEST_F(LabelImagesTest, APicturesTexelsArePixelsFromAWholePixelOffItsPosition)
{
  const struct
  {
    const char* what;
    float size;
    unsigned int resolution;
    osg::Vec3 offset;
    float outline;
  } cases[] = {
    {"14 points, glyphs made at 19 pixels", 18.7f, 19, osg::Vec3(0.3f, -0.6f, 0.0f), 0.0f},
    {"outlined", 18.7f, 19, osg::Vec3(0.3f, -0.6f, 0.0f), 0.08f},
    {"glyphs made at their size", 16.0f, 16, osg::Vec3(0.45f, 0.4f, 0.0f), 0.0f},
  };
  for (const auto& c : cases)
  {
    kelVis::LabelImages images;
    const auto image = images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP, c.offset, c.outline, c.size, c.resolution),
      labelImagesText("Label"), kLabelImagesWhite, kLabelImagesBlack);
    ASSERT_NE(image->texture, nullptr) << c.what;
    const osg::Image& page = *image->texture->getImage();
    for (const float corner : {image->low.x(), image->low.y(), image->high.x(), image->high.y()})
      EXPECT_EQ(corner, std::round(corner)) << c.what;
    EXPECT_FLOAT_EQ(image->high.x() - image->low.x(), (image->texHigh.x() - image->texLow.x()) * float(page.s())) << c.what;
    EXPECT_FLOAT_EQ(image->high.y() - image->low.y(), (image->texHigh.y() - image->texLow.y()) * float(page.t())) << c.what;
  }

  // Made at its size, a glyph's texels are the picture's, whatever the offset.
  osgText::Font* font = kelVis::Registry::instance()->getOrCreateFont("arial.ttf");
  ASSERT_NE(font, nullptr);
  const osgText::Glyph* glyph = font->getGlyph(osgText::FontResolution(16, 16), 'W');
  ASSERT_NE(glyph, nullptr);
  std::vector<int> glyphInk;
  for (int r = 0; r < glyph->t(); ++r)
    for (int c = 0; c < glyph->s(); ++c)
      if (const int value = glyph->data()[r * glyph->getRowSizeInBytes() + c])
        glyphInk.push_back(value);
  kelVis::LabelImages images;
  const auto image = images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP, osg::Vec3(0.45f, 0.4f, 0.0f), 0.0f, 16.0f, 16),
    labelImagesText("W"), kLabelImagesWhite, kLabelImagesBlack);
  ASSERT_NE(image->texture, nullptr);
  const osg::Image& page = *image->texture->getImage();
  std::vector<int> pictureInk;
  for (int y = 0; y < page.t(); ++y)
    for (int x = 0; x < page.s(); ++x)
      if (const int alpha = page.data(x, y)[3])
        pictureInk.push_back(alpha);
  std::sort(glyphInk.begin(), glyphInk.end());
  std::sort(pictureInk.begin(), pictureInk.end());
  EXPECT_EQ(pictureInk, glyphInk);
}

TEST_F(LabelImagesTest, AnOutlineWidensThePictureByItsReachOnEverySide)
{
  kelVis::LabelImages images;
  const osgText::String text = labelImagesText("LABEL");
  const auto plain = images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP), text, kLabelImagesWhite, kLabelImagesBlack);
  // A thick outline reaches 0.08 of the character size, 1.5 pixels.
  const auto outlined =
    images.imageOf(labelImagesStyle(osgText::Text::CENTER_TOP, {}, 0.08f), text, kLabelImagesWhite, kLabelImagesBlack);
  EXPECT_NE(plain.get(), outlined.get());
  EXPECT_LE(outlined->low.x(), plain->low.x() - 1.4f);
  EXPECT_GE(outlined->high.x(), plain->high.x() + 1.4f);
  EXPECT_LE(outlined->low.y(), plain->low.y() - 1.4f);
  EXPECT_GE(outlined->high.y(), plain->high.y() + 1.4f);
}

TEST_F(LabelImagesTest, PicturesHeldTakePlacesOfTheirOwnAndThoseLetGoAreTakenAgain)
{
  kelVis::LabelImages images;
  const kelVis::LabelImages::Style style = labelImagesStyle(osgText::Text::CENTER_TOP);
  // Enough pictures held for several pages: no two of a page share a texel.
  std::vector<std::shared_ptr<const kelVis::LabelImages::Image>> held;
  for (int i = 0; i < 2000; ++i)
    held.push_back(images.imageOf(style, labelImagesText("P" + std::to_string(i)), kLabelImagesWhite, kLabelImagesBlack));
  const size_t pages = images.numPages();
  EXPECT_GE(pages, 2u);
  const auto overlap = [](const kelVis::LabelImages::Image& a, const kelVis::LabelImages::Image& b) {
    return a.texture == b.texture && a.texLow.x() < b.texHigh.x() && b.texLow.x() < a.texHigh.x() &&
           a.texLow.y() < b.texHigh.y() && b.texLow.y() < a.texHigh.y();
  };
  size_t overlapping = 0;
  for (size_t i = 0; i < held.size(); ++i)
    for (size_t j = i + 1; j < held.size(); ++j)
      overlapping += overlap(*held[i], *held[j]) ? 1 : 0;
  EXPECT_EQ(overlapping, 0u);

  // Pictures of texts (of as many letters) that change at every step, each let go at the next:
  // their places are taken again and no page is added.
  held.resize(1000);
  for (int step = 0; step < 5000; ++step)
    held[size_t(step % 1000)] =
      images.imageOf(style, labelImagesText("P" + std::to_string(2000 + step)), kLabelImagesWhite, kLabelImagesBlack);
  EXPECT_EQ(images.numPages(), pages);
  EXPECT_EQ(images.size(), 1000u);
}
