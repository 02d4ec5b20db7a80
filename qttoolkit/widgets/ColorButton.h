#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

namespace kelQt {

/**
 * A push button that paints only a small rounded colour square, 2 pixels inside its top, left
 * and bottom edges and as wide as it is high. With alpha shown, a transparent colour is drawn as
 * a diagonal gradient from the colour over white to the colour over black; a disabled button
 * shows a white-to-black square. GUI thread only.
 */
class ColorButton : public QPushButton
{
  Q_OBJECT
  Q_PROPERTY(QColor InitialColor READ color WRITE setColor)
  Q_PROPERTY(bool ShowAlpha READ showAlpha WRITE setShowAlpha)

public:
  /// Starts opaque black with alpha shown.
  explicit ColorButton(QWidget* parent = nullptr);

  /// The colour shown.
  QColor color() const;
  /// Whether transparency is shown as a gradient.
  bool showAlpha() const;

  /// Paints a rounded square of the colour over the rectangle with the painter's pen; with
  /// showAlpha, as the gradient from the colour over white (top left) to over black (bottom right).
  static void paintColoredSquare(QPainter* painter, const QRect& rect, const QColor& color, bool showAlpha);

public slots:
  /// Shows the colour.
  void setColor(const QColor& color);
  /// Takes effect at the next repaint.
  void setShowAlpha(bool showAlpha);

signals:
  /// The button was double-clicked.
  void doubleClicked(QMouseEvent* evt = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  /// Paints the button's square.
  void paintColoredSquare_(QPainter* painter) const;

  bool showAlpha_;
  QColor color_;
};

}
