/*
 * Implements a command as a thin layer over its QAction. Reads go to the QAction through a weak
 * pointer that turns null when it is deleted, while hot-key changes go to the registry, which
 * writes the resulting shortcuts back.
 */
#include <QAction>
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/Action.h"

namespace kelQt {

Action::Action(ActionRegistry& registry, const QString& group, const QString& description, QAction* action)
  : registry_(registry),
    group_(group),
    description_(description),
    action_(action)
{
}

Action::~Action()
{
}

QString Action::group() const
{
  return group_;
}

QString Action::description() const
{
  return description_;
}

ActionRegistry& Action::actionRegistry() const
{
  return registry_;
}

QAction* Action::action() const
{
  return action_.data();
}

QList<QKeySequence> Action::hotkeys() const
{
  if (action_.isNull())
    return QList<QKeySequence>();
  return action_->shortcuts();
}

void Action::execute() const
{
  if (!action_.isNull())
    action_->activate(QAction::Trigger);
}

int Action::setHotKeys(const QList<QKeySequence>& hotkeys)
{
  // Setting the shortcuts on the QAction directly would leave the registry's key map out of step.
  return registry_.setHotKeys(this, hotkeys);
}

int Action::setHotKey(const QKeySequence& hotkey)
{
  return registry_.setHotKey(this, hotkey);
}

int Action::removeHotKey(unsigned int index)
{
  return registry_.removeHotKey(this, index);
}

}
