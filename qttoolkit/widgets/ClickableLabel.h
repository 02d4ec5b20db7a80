#pragma once

#include <QLabel>

namespace kelQt {

/// A label that reports presses, clicks (every mouse-button release over it) and the mouse
/// entering and leaving it.
class ClickableLabel : public QLabel
{
  Q_OBJECT

public:
  explicit ClickableLabel(QWidget* parent = nullptr);

  /// Whether the mouse is over the label.
  bool isMouseInside() const;

signals:
  /// A mouse button went down over the label.
  void pressed();
  /// A mouse button was released over the label.
  void clicked();
  /// The mouse came over the label.
  void mouseEntered();
  /// The mouse left the label.
  void mouseLeft();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  bool mouseInside_;
};

}
