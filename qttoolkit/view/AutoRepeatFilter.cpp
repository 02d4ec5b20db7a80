/*
 * Swallows the key-press repeats of a held key for the objects it is installed on, until disabled.
 */
#include "qttoolkit/view/AutoRepeatFilter.h"

#include <QKeyEvent>

namespace kelQt {

AutoRepeatFilter::AutoRepeatFilter(QObject* parent)
  : QObject(parent)
{
}

AutoRepeatFilter::~AutoRepeatFilter() = default;

void AutoRepeatFilter::setEnabled(bool enabled)
{
  enabled_ = enabled;
}

bool AutoRepeatFilter::isEnabled() const
{
  return enabled_;
}

bool AutoRepeatFilter::eventFilter(QObject* watched, QEvent* event)
{
  // The type test comes first because the cast is valid only for key events.
  if (enabled_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat())
    return true;
  return QObject::eventFilter(watched, event);
}

}
