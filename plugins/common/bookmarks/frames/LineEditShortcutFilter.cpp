/*
 * Watches key presses and turns Return with Ctrl into the provider's request signal, passing other
 * events on.
 */
#include <QKeyEvent>
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "plugins/common/bookmarks/frames/LineEditShortcutFilter.h"

namespace Ternelo2 {
namespace BookmarkEvents {

LineEditShortcutFilter::LineEditShortcutFilter(FrameSignalProvider& provider)
  : QObject(&provider),
    provider_(provider)
{
}

bool LineEditShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::KeyPress)
  {
    // Only the main keyboard's Return counts, not the keypad's Enter.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the Ctrl flag is tested, so Ctrl+Shift+Return counts too.
    if (key->key() == Qt::Key_Return && key->modifiers().testFlag(Qt::ControlModifier))
    {
      emit provider_.addEventRequested();
      // Returning true ends the event's delivery here.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}
}
