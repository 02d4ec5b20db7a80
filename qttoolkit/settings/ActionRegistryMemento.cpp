/*
 * Copies a registry's bindings into a plain map by description and applies such a map back, either
 * by replacing or by merging. Restoring clears the saved bindings and resets every command, while
 * reading from settings assigns only what the group lists. Both pass descriptions without a
 * command to addSavedBinding_.
 */
#include <set>
#include <QSettings>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistryMemento.h"

namespace kelQt {

ActionRegistry::MementoImpl::MementoImpl(const ActionRegistry& registry)
{
  buildFrom_(registry);
}

ActionRegistry::MementoImpl::~MementoImpl()
{
}

int ActionRegistry::MementoImpl::restore(ActionRegistry& registry) const
{
  restoreDestructive_(registry, bindings_);
  return 0;
}

const ActionRegistry::MementoImpl::Bindings& ActionRegistry::MementoImpl::bindings() const
{
  return bindings_;
}

int ActionRegistry::MementoImpl::deserializeFrom(ActionRegistry& registry, QSettings& settings, const QString& group)
{
  if (settings.status() != QSettings::NoError)
    return 1;
  // A value that is no key list reads as an empty list.
  Bindings bindings;
  settings.beginGroup(group);
  // allKeys also returns keys in subgroups. A description such as "File/Open" is stored by
  // QSettings as a subgroup, and comes back here whole.
  for (const QString& description : settings.allKeys())
    bindings[description] = settings.value(description).value<QList<QKeySequence>>();
  settings.endGroup();

  // Every assignment takes the key from its previous holder, so a key listed under two
  // descriptions ends with the one that sorts later.
  int failures = 0;
  for (const auto& entry : bindings)
  {
    Action* action = registry.findWithoutAliases_(entry.first);
    if (action != nullptr)
      failures += registry.setHotKeys(action, entry.second);
    else
      failures += addSavedBinding_(registry, entry.first, entry.second);
  }
  return failures;
}

void ActionRegistry::MementoImpl::buildFrom_(const ActionRegistry& registry)
{
  for (const auto& entry : registry.unknownActions_)
    bindings_[entry.first] = entry.second.hotkeys;
  for (const auto& entry : registry.actionsByDesc_)
    bindings_[entry.first] = entry.second->hotkeys();
}

void ActionRegistry::MementoImpl::restoreDestructive_(ActionRegistry& registry, const Bindings& bindings)
{
  registry.unknownActions_.clear();
  registry.unknownActionsByKey_.clear();

  std::set<QString> restored;
  for (Action* action : registry.actions())
  {
    const auto recorded = bindings.find(action->description());
    const QList<QKeySequence> wanted = recorded == bindings.end() ? QList<QKeySequence>() : recorded->second;
    // Equal lists are skipped to avoid needless signals. The comparison uses the current state: if
    // A and B have swapped F1 and F2, restoring A takes F1 from B, and B, now empty, then differs
    // and gets F2 back.
    if (action->hotkeys() != wanted)
      registry.setHotKeys(action, wanted);
    restored.insert(action->description());
  }

  for (const auto& entry : bindings)
  {
    if (restored.count(entry.first) == 0)
      addSavedBinding_(registry, entry.first, entry.second);
  }
}

int ActionRegistry::MementoImpl::addSavedBinding_(ActionRegistry& registry, const QString& description,
  const QList<QKeySequence>& hotkeys)
{
  // Adding key by key would leave no trace of an empty list, and the command would later register
  // with its built-in shortcuts.
  if (hotkeys.isEmpty())
  {
    registry.addEmptyUnknown_(description);
    return 0;
  }
  int failures = 0;
  for (const QKeySequence& hotkey : hotkeys)
    failures += registry.addHotKey(description, hotkey);
  return failures;
}

}
