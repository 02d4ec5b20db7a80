/*
 * Turns the mouse handlers of QLabel into signals. QLabel's own handling of a press or release
 * runs first and accept follows it, so that the event stays with the label whatever the base class
 * decided.
 */
#include "qttoolkit/widgets/ClickableLabel.h"

#include <QMouseEvent>

namespace kelQt {

ClickableLabel::ClickableLabel(QWidget* parent)
  : QLabel(parent),
    mouseInside_(false)
{
}

bool ClickableLabel::isMouseInside() const
{
  return mouseInside_;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
  QLabel::mousePressEvent(event);
  event->accept();
  emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
  QLabel::mouseReleaseEvent(event);
  event->accept();
  emit clicked();
}

void ClickableLabel::enterEvent(QEvent* event)
{
  mouseInside_ = true;
  emit mouseEntered();
  QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent* event)
{
  mouseInside_ = false;
  emit mouseLeft();
  QLabel::leaveEvent(event);
}

}
