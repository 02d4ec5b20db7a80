/*
 * Checks conversions in both directions between Qt and scene colours and between colours and text,
 * and the decoding of a degree sign from two encodings.
 */
#include <string>
#include <gtest/gtest.h>
#include "qttoolkit/widgets/QtConversion.h"
#include "testing/QtTestPrinters.h"

namespace {

TEST(QtConversionTest, SceneColourComponentsAreTruncatedTo255Steps)
{
  // Fractions are cut off, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.745
  // gives 254.
  EXPECT_EQ(QColor(255, 127, 0, 255), kelQt::getQtColorFromOsg(osg::Vec4f(1.f, 0.5f, 0.f, 1.f)));
  EXPECT_EQ(QColor(254, 0, 0, 0), kelQt::getQtColorFromOsg(osg::Vec4f(0.999f, 0.f, 0.f, 0.f)));
}

TEST(QtConversionTest, QtColourComponentsAreDividedBy255)
{
  const osg::Vec4f color = kelQt::getOsgColorFromQt(QColor(255, 51, 0, 128));
  EXPECT_EQ(1.f, color.r());
  EXPECT_EQ(51 / 255.f, color.g());
  EXPECT_EQ(0.f, color.b());
  EXPECT_EQ(128 / 255.f, color.a());
}

TEST(QtConversionTest, ColourTextHoldsFourDecimalComponents)
{
  EXPECT_EQ("255,0,0,255", kelQt::getQStringFromQColor(QColor(Qt::red)));
  // Text without exactly four parts gives an invalid colour. A part that is not a number, or is
  // empty as after a trailing comma, counts as 0. QColor() and QColor(0, 0, 0, 0) differ: the
  // second is valid, though fully transparent.
  const struct
  {
    const char* text;
    QColor color;
  } cases[] = {
    {"10,20,30,40", QColor(10, 20, 30, 40)},
    {"10,20,30", QColor()},
    {"10,20,30,", QColor(10, 20, 30, 0)},
    {"red,green,blue,alpha", QColor(0, 0, 0, 0)},
    {"1,2,3,4,5", QColor()},
    {"", QColor()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.color, kelQt::getQColorFromQString(c.text)) << c.text;
}

TEST(QtConversionTest, ColourTextRoundTrips)
{
  for (const QColor& color : {QColor(0, 0, 0, 0), QColor(1, 2, 3, 4), QColor(255, 128, 7, 200), QColor(Qt::white)})
    EXPECT_EQ(color, kelQt::getQColorFromQString(kelQt::getQStringFromQColor(color)));
}

TEST(QtConversionTest, DegreeSignIsDecodedFromUtf8AndFromLatin1)
{
  const QString expected = QString("45") + QChar(0x00B0);
  EXPECT_EQ(expected, kelQt::translateDegreeSymbol("45\xC2\xB0"));
  // A lone B0 byte is not valid UTF-8, so the text is read as Latin-1 instead.
  EXPECT_EQ(expected, kelQt::translateDegreeSymbol("45\xB0"));
  // Other UTF-8 text beside the sign decodes as UTF-8 too; Latin-1 text ends at a NUL byte.
  EXPECT_EQ(QString::fromUtf8("\xC3\xA9 45\xC2\xB0"), kelQt::translateDegreeSymbol("\xC3\xA9 45\xC2\xB0"));
  // The length of 5 keeps the NUL and the letters behind it in the input, so the cut to "ab"
  // happens in the conversion.
  EXPECT_EQ("ab", kelQt::translateDegreeSymbol(std::string("ab\0cd", 5)));
}

}
