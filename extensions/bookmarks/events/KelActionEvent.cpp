/*
 * Runs a registered action by name. The event stores only the name and asks the registry anew for
 * validity, text and execution, so an action registered later makes the event valid without any
 * notice. The editor widget is created under the parent and looked up there again by the populate,
 * update and validity calls.
 */
#include "extensions/bookmarks/events/KelActionEvent.h"

#include "extensions/bookmarks/events/ExecuteActionWidget.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "qttoolkit/settings/ActionRegistry.h"

namespace Orvane { namespace BookmarkEvents {

KelActionEvent::KelActionEvent(kelQt::ActionRegistry& registry)
  : registry_(registry)
{
}

Ternelo2::BookmarkEvents::BMEvent* KelActionEvent::clone() const
{
  return new KelActionEvent(*this);
}

bool KelActionEvent::isEventValid() const
{
  return registry_.findAction(QString::fromStdString(actionName_)) != nullptr;
}

std::string KelActionEvent::userTextString() const
{
  return ActionEvent::userTextString() + (isEventValid() ? "" : " (Action does not exist)");
}

void KelActionEvent::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new ExecuteActionWidget(parent, registry_, provider);
}

void KelActionEvent::populateFrame(QWidget* parent) const
{
  if (ExecuteActionWidget* widget = frameOf<ExecuteActionWidget>(parent))
    widget->setActionName(QString::fromStdString(actionName_));
}

void KelActionEvent::updateFromFrame(QWidget* parent)
{
  // Without an editor under the parent the stored name stays as it was.
  if (const ExecuteActionWidget* widget = frameOf<ExecuteActionWidget>(parent))
    actionName_ = widget->actionName().toStdString();
}

bool KelActionEvent::isGuiValid(QWidget* parent) const
{
  const ExecuteActionWidget* widget = frameOf<ExecuteActionWidget>(parent);
  // Looser than isEventValid(): an unregistered name passes here, and the event then shows as not
  // existing.
  return widget && !widget->actionName().isEmpty();
}

void KelActionEvent::executeAction(const std::string& actionName)
{
  registry_.execute(QString::fromStdString(actionName));
}

} }
