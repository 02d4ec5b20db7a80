/*
 * Checks a splash screen by painting it over a plain white picture and counting coloured pixels in
 * opposite quarters, which shows where and in what colour a message was drawn without comparing
 * glyphs. Further tests cover the starting text style, how the screen resists clicks and closing,
 * and its ownership by a parent.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include "qttoolkit/widgets/SplashScreen.h"
#include "testing/QtTestApplication.h"

namespace {

/// Counts the pixels of the image's region that are clearly of the colour's hue (text pixels,
/// antialiased edges included), over a white background.
int textPixels(const QImage& image, const QRect& region, const QColor& color)
{
  int count = 0;
  // QRect's bottom and right are the last row and column inside it, hence the inclusive
  // comparisons.
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
    {
      const QColor pixel = image.pixelColor(x, y);
      const int ownChannel = color.blue() > color.red() ? pixel.blue() : pixel.red();
      const int otherChannel = color.blue() > color.red() ? pixel.red() : pixel.blue();
      // White and grey have equal channels and drop out. Dark blue (0, 0, 128) differs by 128, and
      // an edge pixel blended half with white, about (127, 127, 191), still differs by 64 and
      // counts.
      if (pixel != Qt::white && ownChannel - otherChannel > 60)
        ++count;
    }
  return count;
}

QPixmap whitePicture()
{
  QPixmap picture(240, 120);
  picture.fill(Qt::white);
  return picture;
}

TEST(SplashScreenTest, StartsWithBoldDarkBlueTextAtTheBottomLeft)
{
  kelQt::SplashScreen splash(whitePicture());
  EXPECT_EQ(QColor(0, 0, 128, 255), splash.textColor());
  // The value is Qt::AlignLeft (0x01) combined with Qt::AlignBottom (0x40).
  EXPECT_EQ(0x41, splash.textAlignment());
  EXPECT_EQ("QSplashScreen { font-weight: bold; font-size: 12px; }\n", splash.styleSheet());
  // A style sheet's font reaches the widget when it is polished, which otherwise waits until it is
  // shown.
  splash.ensurePolished();
  EXPECT_TRUE(splash.font().bold());
  EXPECT_EQ(12, splash.font().pixelSize());
}

TEST(SplashScreenTest, PaintsMessagesWhereAndInTheColourSet)
{
  kelQt::SplashScreen splash(whitePicture());
  splash.show();
  // Two opposite quarters of the 240 by 120 picture.
  const QRect bottomLeft(0, 60, 120, 60);
  const QRect topRight(120, 0, 120, 60);

  splash.showMessage("Loading plug-ins");
  EXPECT_EQ("Loading plug-ins", splash.message());
  QImage image = splash.grab().toImage();
  // The low threshold allows for differing fonts and rendering, while the other quarter must stay
  // entirely free of the colour.
  EXPECT_GT(textPixels(image, bottomLeft, QColor(0, 0, 128)), 20);
  EXPECT_EQ(0, textPixels(image, topRight, QColor(0, 0, 128)));

  splash.setTextColor(Qt::red);
  splash.setTextAlignment(Qt::AlignRight | Qt::AlignTop);
  splash.showMessage("Loading plug-ins");
  image = splash.grab().toImage();
  EXPECT_GT(textPixels(image, topRight, Qt::red), 20);
  EXPECT_EQ(0, textPixels(image, bottomLeft, Qt::red));
}

TEST(SplashScreenTest, StaysUpWhenClickedOrClosedUntilDestroyed)
{
  auto* splash = new kelQt::SplashScreen(whitePicture());
  splash->show();
  // A plain QSplashScreen hides itself on a mouse press; this one must not.
  QTest::mouseClick(splash, Qt::LeftButton);
  EXPECT_TRUE(splash->isVisible());
  splash->hide();
  splash->close();
  // Neither hide() nor close() takes the screen down; deleting it does.
  EXPECT_TRUE(splash->isVisible());

  QPointer<QWidget> guard(splash);
  delete splash;
  EXPECT_TRUE(guard.isNull());
}

TEST(SplashScreenTest, SplashOverAParentIsAWindowThatTheParentOwns)
{
  // Declared outside the block so that it outlives the parent and turns null when the parent
  // deletes the splash.
  QPointer<kelQt::SplashScreen> splash;
  {
    QWidget parent;
    splash = new kelQt::SplashScreen(&parent, whitePicture());
    EXPECT_EQ(&parent, splash->parentWidget());
    // A widget with a parent is normally embedded in it; the window flag keeps the splash a window
    // of its own.
    EXPECT_TRUE(splash->isWindow());
    EXPECT_TRUE(splash->windowFlags() & Qt::SplashScreen);
  }
  EXPECT_TRUE(splash.isNull());
}

}
