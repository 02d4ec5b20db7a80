/*
 * Checks how Color converts to and from packed 32-bit values in both byte orders and HTML text.
 */
#include <gtest/gtest.h>

#include <osgEarth/Color>

using osgEarth::Color;

TEST(ColorTest, ReadsPackedValuesInEitherByteOrder)
{
  const Color red(0xff0000ffu, Color::ABGR);
  EXPECT_EQ(osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f), red);
  // ABGR has alpha in the top byte: 0x7f is alpha 127, 0xff is blue, and green and red are 0.
  const Color halfBlue(0x7fff0000u, Color::ABGR);
  EXPECT_FLOAT_EQ(1.0f, halfBlue.b());
  EXPECT_FLOAT_EQ(127.0f / 255.0f, halfBlue.a());
  EXPECT_EQ(0x0000ff7fu, halfBlue.asRGBA());
  EXPECT_EQ(0x7fff0000u, halfBlue.asABGR());
  const Color rgba(0x11223344u);
  EXPECT_EQ(0x11223344u, rgba.asRGBA());
  EXPECT_EQ(0x44332211u, rgba.asABGR());
  EXPECT_EQ(osg::Vec4f(0.0f, 0.0f, 0.0f, 0.0f), Color(0u, Color::ABGR));
}

TEST(ColorTest, ReadsAndWritesHtmlText)
{
  EXPECT_EQ(0xff8000ffu, Color("#ff8000").asRGBA());
  EXPECT_EQ(0x10203040u, Color("#10203040").asRGBA());
  EXPECT_EQ(0xabcdefffu, Color("ABCDEF").asRGBA());
  // A wrong number of digits and a digit that is not hexadecimal both give transparent black.
  EXPECT_EQ(0u, Color("#12345").asRGBA());
  EXPECT_EQ(0u, Color("#gg0000").asRGBA());
  EXPECT_EQ("#ff8000ff", Color("#ff8000").toHTML());
  EXPECT_EQ("#00000000", Color(0.0f, 0.0f, 0.0f, 0.0f).toHTML());
  // A component above 1 is clamped to 255.
  EXPECT_EQ(0xffffffffu, Color(2.0f, 1.0f, 1.0f, 1.0f).asRGBA());
}
