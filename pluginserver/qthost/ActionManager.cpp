#include "pluginserver/qthost/ActionManager.h"

#include <QAction>
#include "qttoolkit/settings/Action.h"

namespace PIServer
{

ActionManager::ActionManager(QObject* parent) : QObject(parent)
{
}

ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::createEntryForAction_(QAction* action, FunctorTwoParams__* functor)
{
  std::unique_ptr<Entry>& owned = entriesByFunctor_[functor];
  if (!owned)
  {
    owned = std::make_unique<Entry>();
    owned->functor = functor;
  }
  else if (owned->registryAction && owned->registryAction->action() != action)
    action->setShortcut(shortcut_(owned->registryAction));
  Entry* entry = owned.get();
  entry->actions.insert(action);
  entriesByQAction_[action] = entry;
  return entry;
}

int ActionManager::registerAction(QAction* action, FunctorTwoParams__* functor)
{
  createEntryForAction_(action, functor);
  return 0;
}

int ActionManager::registerKelQtAction(const kelQt::Action* registryAction, QAction* action,
                                       FunctorTwoParams__* functor)
{
  Entry* entry = createEntryForAction_(action, functor);
  entry->registryAction = registryAction;
  entriesByRegistryAction_[registryAction] = entry;
  fixHotKeys_(registryAction);
  return 0;
}

int ActionManager::removeAction(const QAction* action)
{
  const auto found = entriesByQAction_.find(action);
  if (found == entriesByQAction_.end() || !found->second)
    return 1;
  Entry* entry = found->second;
  entry->actions.erase(const_cast<QAction*>(action));
  entriesByQAction_.erase(found);
  if (!entry->actions.empty())
    return 0;
  if (entry->registryAction)
    entriesByRegistryAction_.erase(entry->registryAction);
  FunctorTwoParams__* const functor = entry->functor;
  entriesByFunctor_.erase(functor);
  return 0;
}

void ActionManager::removeKelQtAction(const kelQt::Action* registryAction)
{
  const auto found = entriesByRegistryAction_.find(registryAction);
  if (found == entriesByRegistryAction_.end())
    return;
  found->second->registryAction = nullptr;
  entriesByRegistryAction_.erase(found);
}

void ActionManager::fixHotKeys(kelQt::Action* registryAction)
{
  fixHotKeys_(registryAction);
}

QKeySequence ActionManager::shortcut_(const kelQt::Action* registryAction)
{
  if (!registryAction)
    return QKeySequence();
  const QList<QKeySequence> hotkeys = registryAction->hotkeys();
  return hotkeys.empty() ? QKeySequence() : hotkeys.first();
}

void ActionManager::fixHotKeys_(const kelQt::Action* registryAction)
{
  const auto found = entriesByRegistryAction_.find(registryAction);
  if (!registryAction || found == entriesByRegistryAction_.end())
    return;
  const QKeySequence shortcut = shortcut_(registryAction);
  for (QAction* action : found->second->actions)
  {
    if (action != registryAction->action())
      action->setShortcut(shortcut);
  }
}

}
