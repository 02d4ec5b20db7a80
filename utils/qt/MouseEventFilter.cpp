/*
 * Takes the base class's answer, which is false, before emitting a signal for Enter or Leave, so
 * no slot can alter what is returned.
 */
#include "utils/qt/MouseEventFilter.h"

#include <QEvent>

namespace UTILS
{

MouseEventFilter::MouseEventFilter(QObject* parent)
  : QObject(parent)
{
}

MouseEventFilter::~MouseEventFilter() = default;

bool MouseEventFilter::eventFilter(QObject* watched, QEvent* event)
{
  const bool result = QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Enter)
    emit mouseEnteredWidget();
  else if (event->type() == QEvent::Leave)
    emit mouseExitedWidget();
  return result;
}

}
