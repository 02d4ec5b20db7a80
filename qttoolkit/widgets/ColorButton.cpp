/*
 * Paints the whole button itself: paintEvent does not call QPushButton's, so no frame or text
 * appears, while clicks still come from the base class. The colour travels from setColor through a
 * scheduled repaint to the static paintColoredSquare, which needs no button and serves other
 * painters too.
 */
#include "qttoolkit/widgets/ColorButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

namespace kelQt {

namespace {

/// The square's distance from the button's top, left and bottom edges.
const int SQUARE_INSET = 2;
const qreal CORNER_RADIUS = 2.0;

/// The foreground painted over the background, as an opaque colour.
QColor blendColors(const QColor& background, const QColor& foreground)
{
  const double alpha = foreground.alpha() / 255.0;
  // Mixes one channel and cuts off the fraction. With alpha 51, a fifth, a channel of 101 gives 20
  // over black (20.2) and 224 over white (224.2).
  auto blend = [alpha](int back, int fore) { return static_cast<int>(back + (fore - back) * alpha); };
  return QColor(blend(background.red(), foreground.red()), blend(background.green(), foreground.green()),
    blend(background.blue(), foreground.blue()), 255);
}

}

ColorButton::ColorButton(QWidget* parent)
  : QPushButton(parent),
    showAlpha_(true),
    color_(0, 0, 0, 255)
{
}

QColor ColorButton::color() const
{
  return color_;
}

bool ColorButton::showAlpha() const
{
  return showAlpha_;
}

void ColorButton::paintColoredSquare(QPainter* painter, const QRect& rect, const QColor& color, bool showAlpha)
{
  if (showAlpha)
  {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, blendColors(Qt::white, color));
    gradient.setColorAt(1, blendColors(Qt::black, color));
    painter->setBrush(gradient);
  }
  else
  {
    QBrush brush = painter->brush();
    brush.setColor(color);
    brush.setStyle(Qt::SolidPattern);
    painter->setBrush(brush);
  }
  // Antialiasing is the high-quality form; Qt no longer has a separate one.
  painter->setRenderHint(QPainter::Antialiasing);
  painter->drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), CORNER_RADIUS, CORNER_RADIUS,
    Qt::AbsoluteSize);
}

void ColorButton::setColor(const QColor& color)
{
  color_ = color;
  update();
}

void ColorButton::setShowAlpha(bool showAlpha)
{
  showAlpha_ = showAlpha;
}

void ColorButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  paintColoredSquare_(&painter);
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent* event)
{
  QPushButton::mouseDoubleClickEvent(event);
  emit doubleClicked(event);
}

void ColorButton::paintColoredSquare_(QPainter* painter) const
{
  QStyleOptionButton option;
  initStyleOption(&option);
  QRect square = option.rect.adjusted(SQUARE_INSET, SQUARE_INSET, 0, -SQUARE_INSET);
  // Only the left, top and bottom come from the insets; the width is set from the height. A button
  // 18 high gets a square of 14 by 14 at (2, 2).
  square.setWidth(height() - 2 * SQUARE_INSET);
  // For the disabled look, a fully transparent colour with alpha forced on leaves blendColors
  // nothing but its white and black backgrounds.
  if (isEnabled())
    paintColoredSquare(painter, square, color_, showAlpha_);
  else
    paintColoredSquare(painter, square, QColor(0, 0, 0, 0), true);
}

}
