/*
 * Pairs a cursor change with its undoing: active_ lets setOverride act only on a change of state,
 * so the application's override stack gets one pop per push, even when the destructor follows an
 * explicit switch-off.
 */
#include "utils/qt/ScopedOverrideCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace UTILS
{

ScopedOverrideCursor::ScopedOverrideCursor(Qt::CursorShape shape, QWidget* widget)
  : shape_(shape),
    widget_(widget),
    active_(false)
{
  setOverride(true);
}

ScopedOverrideCursor::~ScopedOverrideCursor()
{
  setOverride(false);
}

void ScopedOverrideCursor::setOverride(bool active)
{
  if (active == active_)
    return;
  active_ = active;
  if (widget_)
  {
    if (active)
      widget_->setCursor(QCursor(shape_));
    else
      widget_->unsetCursor();
  }
  else if (active)
    QGuiApplication::setOverrideCursor(QCursor(shape_));
  else
    QGuiApplication::restoreOverrideCursor();
}

}
