/*
 * Commands queue up until a zero-interval timer fires, and that pass composes each tool tip from
 * the saved original text and the current shortcut.
 */
#include <QAction>
#include <QTimer>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/ToolTipUpdater.h"

namespace kelQt {

namespace {
/// Dynamic property of a registered QAction holding its tool tip without hot-key text.
const char* const ORIG_TIP = "OrigTip";
}

ToolTipUpdater::ToolTipUpdater(QObject* parent)
  : QObject(parent),
    timer_(new QTimer(this))
{
  timer_->setSingleShot(true);
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, &ToolTipUpdater::updateToolTips_);
}

ToolTipUpdater::~ToolTipUpdater()
{
}

void ToolTipUpdater::addPending(Action* action)
{
  if (action == nullptr)
    return;
  pending_.append(action);
  timer_->start();
}

void ToolTipUpdater::removeAction(const Action* action)
{
  pending_.removeAll(action);
}

void ToolTipUpdater::updateToolTips_()
{
  for (const Action* action : pending_)
  {
    QAction* qAction = action->action();
    if (qAction == nullptr)
      continue;
    QString toolTip = qAction->property(ORIG_TIP).toString();
    if (toolTip.isEmpty())
    {
      toolTip = qAction->toolTip();
      if (toolTip.isEmpty())
        continue;
      // Saved before hot-key text is added; later passes read the property, as toolTip() itself
      // may by then include an old shortcut.
      qAction->setProperty(ORIG_TIP, toolTip);
    }
    const QString keyText = qAction->shortcut().toString(QKeySequence::PortableText);
    const int tag = toolTip.indexOf(HOT_KEY_TAG);
    // With the shortcut Ctrl+O, "Open" followed by the tag becomes "Open (Ctrl+O)"; without a
    // shortcut the tag is cut out. Text without a tag gets the hot key below a blank line, or
    // stays unchanged when there is no shortcut.
    if (tag >= 0)
      toolTip.replace(tag, HOT_KEY_TAG.size(), keyText.isEmpty() ? QString() : QString(" (%1)").arg(keyText));
    else if (!keyText.isEmpty())
      toolTip += tr("\n\nHot Key: %1").arg(keyText);
    qAction->setToolTip(toolTip);
  }
  pending_.clear();
}

}
