/*
 * Checks how a ColorButton paints its colour and that it passes on double clicks. The gradient
 * tests call the static paint function on an image and examine the brush it leaves on the painter,
 * which gives exact colours. The button tests use a real widget and read pixels from a grabbed
 * window or collect the emitted signal.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QTest>
#include "qttoolkit/widgets/ColorButton.h"
#include "testing/QtTestApplication.h"

namespace {

using kelQt::ColorButton;

struct Stop
{
  double position;
  QColor color;
};

/// The brush that painting the square left on a painter.
QBrush squareBrush(const QColor& color, bool showAlpha)
{
  QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  ColorButton::paintColoredSquare(&painter, QRect(0, 0, 20, 20), color, showAlpha);
  return painter.brush();
}

// The pattern is asserted first because a brush without a gradient returns a null pointer, which
// the lines after it would dereference.
void expectGradient(const QBrush& brush, const QColor& topLeft, const QColor& bottomRight)
{
  ASSERT_EQ(Qt::LinearGradientPattern, brush.style());
  const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
  EXPECT_EQ(QPointF(0, 0), gradient->start());
  // The last pixel of a 20 by 20 rectangle at the origin is 0 + 20 - 1 = 19 in both directions.
  EXPECT_EQ(QPointF(19, 19), gradient->finalStop());
  const QGradientStops stops = gradient->stops();
  ASSERT_EQ(2, stops.size());
  EXPECT_EQ(0.0, stops[0].first);
  EXPECT_EQ(topLeft, stops[0].second);
  EXPECT_EQ(1.0, stops[1].first);
  EXPECT_EQ(bottomRight, stops[1].second);
}

TEST(ColorButtonTest, TransparentColourShowsAsGradientOverWhiteAndBlack)
{
  // Red with alpha 128 over white keeps red 255 and lets 255 * 127 / 255 = 127 of green and blue
  // through; over black red falls to 255 * 128 / 255 = 128.
  expectGradient(squareBrush(QColor(255, 0, 0, 128), true), QColor(255, 127, 127, 255), QColor(128, 0, 0, 255));
  const QBrush flat = squareBrush(QColor(255, 0, 0, 128), false);
  EXPECT_EQ(Qt::SolidPattern, flat.style());
  EXPECT_EQ(QColor(255, 0, 0, 128), flat.color());
}

TEST(ColorButtonTest, OpaqueColourPaintsFlatEitherWay)
{
  // An opaque colour hides white and black alike, so both ends of the gradient are equal.
  expectGradient(squareBrush(QColor(10, 200, 30), true), QColor(10, 200, 30), QColor(10, 200, 30));
  EXPECT_EQ(QColor(10, 200, 30), squareBrush(QColor(10, 200, 30), false).color());
}

TEST(ColorButtonTest, ButtonPaintsOnlyItsSquareAndGreysWhileDisabled)
{
  QWidget window;
  window.resize(40, 40);
  // The white window shows through wherever the button paints nothing, which makes the edge of the
  // square measurable.
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(Qt::white));
  ColorButton button(&window);
  EXPECT_EQ(QColor(0, 0, 0, 255), button.color());
  EXPECT_TRUE(button.showAlpha());
  button.setGeometry(0, 0, 18, 18);
  button.setColor(QColor(0, 0, 255));
  window.show();

  QImage image = window.grab().toImage();
  EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(8, 8));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(0, 0));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(17, 8)); // the square is 14 wide, from x = 2
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(8, 17));

  button.setEnabled(false);
  image = window.grab().toImage();
  // Disabled, the square is expected to run from light at the top left to dark at the bottom
  // right; equal red and blue in the middle rule out the blue set above.
  EXPECT_GT(image.pixelColor(4, 4).lightness(), 200);
  EXPECT_LT(image.pixelColor(14, 14).lightness(), 55);
  EXPECT_EQ(image.pixelColor(8, 8).red(), image.pixelColor(8, 8).blue());
}

TEST(ColorButtonTest, DoubleClickIsAnnounced)
{
  ColorButton button;
  QList<Qt::MouseButton> doubleClicks;
  // A null event is recorded as NoButton, so it fails the comparison instead of crashing the test.
  QObject::connect(&button, &ColorButton::doubleClicked,
    [&doubleClicks](QMouseEvent* event) { doubleClicks << (event ? event->button() : Qt::NoButton); });
  QTest::mouseDClick(&button, Qt::LeftButton);
  EXPECT_EQ(QList<Qt::MouseButton>({Qt::LeftButton}), doubleClicks);
}

}
