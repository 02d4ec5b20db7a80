// Small state helpers: lighting, textures of one or two channels, colours and font sizes.

#include <gtest/gtest.h>
#include <osg/StateSet>
#include <osg/Texture2D>
#include "kelVis/ColorUtils.h"
#include "kelVis/Constants.h"
#include "kelVis/Utils.h"

TEST(UtilsTest, LightingIsSwitchedOnTheStateSet)
{
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  // The whole mode value is compared, so OVERRIDE must survive beside ON and not just the switch
  // itself.
  kelVis::setLighting(state, osg::StateAttribute::OFF);
  EXPECT_EQ(state->getMode(GL_LIGHTING), osg::StateAttribute::OFF);
  kelVis::setLighting(state, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  EXPECT_EQ(state->getMode(GL_LIGHTING), osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  // A null state set must be accepted: the test passes here simply by returning.
  kelVis::setLighting(nullptr, osg::StateAttribute::OFF);
}

TEST(UtilsTest, OneAndTwoChannelTexturesAreSwizzledForTheCoreProfile)
{
  // Each row gives the old format, the one or two channel format that replaces it, and where a
  // shader's red, green, blue and alpha then come from. Luminance and alpha, for example, become
  // red and green: red feeds all three colours and green feeds alpha.
  const struct { GLenum format; GLenum now; osg::Vec4i swizzle; } cases[] = {
    {GL_LUMINANCE, GL_RED, osg::Vec4i(GL_RED, GL_RED, GL_RED, GL_ONE)},
    {GL_ALPHA, GL_RED, osg::Vec4i(GL_ZERO, GL_ZERO, GL_ZERO, GL_RED)},
    {GL_LUMINANCE_ALPHA, GL_RG, osg::Vec4i(GL_RED, GL_RED, GL_RED, GL_GREEN)},
  };
  for (const auto& c : cases)
  {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(2, 2, 1, c.format, GL_UNSIGNED_BYTE);
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
    kelVis::fixTextureForGlCoreProfile(texture);
    EXPECT_EQ(image->getPixelFormat(), c.now);
    EXPECT_EQ(texture->getSwizzle(), c.swizzle);
  }
  osg::ref_ptr<osg::Image> rgba = new osg::Image;
  rgba->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(rgba);
  kelVis::fixTextureForGlCoreProfile(texture);
  EXPECT_EQ(rgba->getPixelFormat(), static_cast<GLenum>(GL_RGBA)) << "left alone";
}

TEST(UtilsTest, ColoursUnpackAndFontSizesConvert)
{
  // Red is the highest byte and alpha the lowest: FF, 00, 80, 40 are 255, 0, 128 and 64, each
  // divided by 255.
  EXPECT_EQ(kelVis::ColorUtils::RgbaToVec4(0xFF008040), osg::Vec4f(1.0f, 0.0f, 128.0f / 255.0f, 64.0f / 255.0f));
  EXPECT_EQ(kelVis::ColorUtils::Vec4ToRgba(osg::Vec4f(1.0f, 0.0f, 128.0f / 255.0f, 64.0f / 255.0f)), 0xFF008040u);
  // The two conversions are inverses: 12 * 4/3 = 16 and 16 * 3/4 = 12.
  EXPECT_FLOAT_EQ(kelVis::osgFontSize(12.0f), 16.0f);
  EXPECT_FLOAT_EQ(kelVis::orvaneFontSize(16.0f), 12.0f);
  EXPECT_FLOAT_EQ(kelVis::outlineThickness(0), 0.0f);
  // Beyond zero, only the order of the thicknesses is fixed, not their values.
  EXPECT_GT(kelVis::outlineThickness(2), kelVis::outlineThickness(1));
}
