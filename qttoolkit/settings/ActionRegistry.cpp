/*
 * Keeps two pairs of maps in step: registered commands by description and by key, and saved
 * bindings by description and by key. A command gains keys only in setHotKeys, which takes them
 * from other holders, updates the QAction and then signals the change; registration and the other
 * key methods lead there. Registering a command turns its saved binding into live keys, and
 * removing it turns them back. Code that binds a key in one pair must release it from the other,
 * or the key would have two holders. Settings are read and written through the memento class.
 */
#include <QAction>
#include <QSettings>
#include <QWidget>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistryMemento.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/settings/ToolTipUpdater.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace kelQt {

ActionRegistry::SettingsMemento::~SettingsMemento()
{
}

ActionRegistry::ActionRegistry(QWidget* parentWidget)
  : QObject(nullptr),
    parentWidget_(parentWidget),
    toolTipUpdater_(new ToolTipUpdater(nullptr))
{
  // Key lists travel through settings files only with their stream operators registered.
  ResourceInitializer::initialize();
  // Connected before any command can be registered, so the hotKeysChanged raised during a
  // registration already reaches the updater.
  connect(this, &ActionRegistry::hotKeysChanged, toolTipUpdater_.get(), &ToolTipUpdater::addPending);
  connect(this, &ActionRegistry::actionRemoved, toolTipUpdater_.get(), &ToolTipUpdater::removeAction);
}

ActionRegistry::~ActionRegistry()
{
  actionsByDesc_.clear();
  unknownActions_.clear();
  toolTipUpdater_.reset();
}

Action* ActionRegistry::registerAction(const QString& group, const QString& description, QAction* action)
{
  // A second registration under the same description changes nothing: the new QAction is neither
  // bound to keys nor added to the widget.
  if (action == nullptr)
    return nullptr;
  const auto existing = actionsByDesc_.find(description);
  if (existing != actionsByDesc_.end())
    return existing->second.get();

  Action* newAction = new Action(*this, group, description, action);
  // A saved binding, even an empty one, replaces the command's built-in shortcuts.
  QList<QKeySequence> defaults = action->shortcuts();
  // The entry's presence counts, not its number of keys, so this must be tested before
  // takeUnknown_ erases it. A command saved with an empty list and built with Ctrl+S registers
  // with no hot key.
  if (unknownActions_.count(description) != 0)
    defaults.clear();
  const QList<QKeySequence> saved = takeUnknown_(description);
  // The command is stored before its keys are set, so a slot of hotKeysChanged can already find it
  // by description.
  actionsByDesc_.emplace(description, std::unique_ptr<Action>(newAction));
  combineAndSetKeys_(newAction, saved, defaults);
  if (parentWidget_ != nullptr)
    parentWidget_->addAction(action);
  emit actionAdded(newAction);
  return newAction;
}

int ActionRegistry::registerAlias(const QString& description, const QString& alias)
{
  // The target must be a registered description, not another alias, so aliases never form chains
  // and findAction needs just one extra lookup.
  if (findWithoutAliases_(description) == nullptr || aliases_.count(alias) != 0)
    return 1;
  aliases_.emplace(alias, description);
  return 0;
}

Action* ActionRegistry::findAction(const QString& description) const
{
  // Descriptions come first, so an alias with the same text as a registered description is hidden
  // while that command exists.
  Action* action = findWithoutAliases_(description);
  if (action != nullptr)
    return action;
  const auto alias = aliases_.find(description);
  if (alias == aliases_.end())
    return nullptr;
  return findWithoutAliases_(alias->second);
}

Action* ActionRegistry::findAction(const QKeySequence& hotkey) const
{
  const auto holder = actionsByKey_.find(hotkey);
  return holder == actionsByKey_.end() ? nullptr : holder->second;
}

int ActionRegistry::getKeySequenceAssignment(const QKeySequence& hotkey, QString& description) const
{
  const Action* action = findAction(hotkey);
  if (action != nullptr)
  {
    description = action->description();
    return 1;
  }
  const auto unknown = unknownActionsByKey_.find(hotkey);
  if (unknown != unknownActionsByKey_.end())
  {
    description = unknown->second;
    return 2;
  }
  description.clear();
  return 0;
}

QList<Action*> ActionRegistry::actions() const
{
  QList<Action*> result;
  for (const auto& entry : actionsByDesc_)
    result.append(entry.second.get());
  return result;
}

int ActionRegistry::execute(const QString& description)
{
  const Action* action = findAction(description);
  if (action == nullptr)
    return 1;
  action->execute();
  return 0;
}

int ActionRegistry::setHotKeys(Action* action, const QList<QKeySequence>& hotkeys)
{
  if (action == nullptr)
    return 1;
  // For example, A holds F1 and F2, B holds F3, and A is given F2 and F3. F1 and F2 are released,
  // F2 is bound to A again, and F3 is taken from B. B's hotKeysChanged and hotKeyLost come first,
  // then A's hotKeysChanged.
  const QList<QKeySequence> wanted = makeUnique_(hotkeys);
  // Without the update flag this touches only the key map and sends no signals; the QAction gets
  // its whole new list once, below.
  for (const QKeySequence& hotkey : action->hotkeys())
    removeBinding_(action, hotkey, false);
  for (const QKeySequence& hotkey : wanted)
  {
    // If the holder's QAction is gone, removeBinding_ returns early and the assignment below
    // overwrites the old entry.
    Action* holder = findAction(hotkey);
    if (holder != nullptr && holder != action)
      removeBinding_(holder, hotkey, true);
    actionsByKey_[hotkey] = action;
    removeUnknownKey_(hotkey);
  }
  if (action->action() != nullptr)
    action->action()->setShortcuts(wanted);
  emit hotKeysChanged(action);
  return 0;
}

int ActionRegistry::setHotKey(Action* action, const QKeySequence& hotkey)
{
  if (action == nullptr)
    return 1;
  return setHotKeys(action, QList<QKeySequence>() << hotkey);
}

int ActionRegistry::addHotKey(const QString& description, const QKeySequence& hotkey)
{
  Action* action = findAction(description);
  // A key the command already has is dropped as a repeat by setHotKeys, so adding it twice leaves
  // one.
  if (action != nullptr)
    return setHotKeys(action, action->hotkeys() << hotkey);

  // With no such command, the key goes to a saved binding. A live holder gives it up through
  // removeHotKey, which raises hotKeysChanged but not hotKeyLost, as no other command gains the
  // key.
  Action* holder = findAction(hotkey);
  if (holder != nullptr && holder->action() != nullptr)
    removeHotKey(holder, static_cast<unsigned int>(holder->hotkeys().indexOf(hotkey)));
  else if (holder != nullptr)
  {
    // A command whose QAction is gone has no key list to take the key from; it lets go of the key
    // quietly, so that the saved binding is the key's one holder.
    actionsByKey_.erase(hotkey);
  }
  addUnknownKey_(description, hotkey);
  return 0;
}

int ActionRegistry::removeHotKey(Action* action, unsigned int index)
{
  if (action == nullptr)
    return 1;
  QList<QKeySequence> hotkeys = action->hotkeys();
  if (index >= static_cast<unsigned int>(hotkeys.size()))
    return 1;
  hotkeys.removeAt(static_cast<int>(index));
  return setHotKeys(action, hotkeys);
}

int ActionRegistry::removeAction(const QString& description)
{
  const auto found = actionsByDesc_.find(description);
  if (found == actionsByDesc_.end())
    return 1;
  // Taking ownership here keeps the command alive until the function returns. Slots of
  // actionRemoved can still read it, though lookups no longer find it.
  std::unique_ptr<Action> action = std::move(found->second);
  actionsByDesc_.erase(found);

  // The removed command keeps its keys reserved, in key order, for when it registers again. They go
  // straight to its saved binding: an alias with the text of the description names another command,
  // which must not take them.
  QList<QKeySequence> held;
  // The keys come from the map because hotkeys() is empty once the QAction is destroyed. They are
  // collected first, since erasing entries inside this loop would invalidate its iterator.
  for (const auto& entry : actionsByKey_)
  {
    if (entry.second == action.get())
      held.append(entry.first);
  }
  for (const QKeySequence& hotkey : held)
  {
    actionsByKey_.erase(hotkey);
    addUnknownKey_(description, hotkey);
  }

  // Aliases of the removed command go too, so they have to be registered again along with it.
  for (auto alias = aliases_.begin(); alias != aliases_.end();)
  {
    if (alias->second == description)
      alias = aliases_.erase(alias);
    else
      ++alias;
  }
  if (parentWidget_ != nullptr && action->action() != nullptr)
    parentWidget_->removeAction(action->action());
  emit actionRemoved(action.get());
  return 0;
}

int ActionRegistry::removeUnknownAction(const QString& description)
{
  // Checked separately because takeUnknown_ returns an empty list both for a missing binding and
  // for one without keys.
  if (unknownActions_.count(description) == 0)
    return 1;
  takeUnknown_(description);
  return 0;
}

ActionRegistry::SettingsMemento* ActionRegistry::createMemento() const
{
  return new MementoImpl(*this);
}

int ActionRegistry::serialize(QSettings& settings, const QString& group) const
{
  if (settings.status() != QSettings::NoError || !settings.isWritable())
    return 1;
  // The snapshot includes saved bindings, so keys of commands that are not registered in this
  // session survive the save.
  const MementoImpl snapshot(*this);
  settings.beginGroup(group);
  // Emptying the group first drops descriptions that are no longer known.
  settings.remove(QString());
  for (const auto& entry : snapshot.bindings())
    settings.setValue(entry.first, QVariant::fromValue(entry.second));
  settings.endGroup();
  return 0;
}

int ActionRegistry::deserialize(QSettings& settings, const QString& group)
{
  return MementoImpl::deserializeFrom(*this, settings, group);
}

int ActionRegistry::serialize(const QString& fileName, const QString& group, std::string* why) const
{
  const QSettings settings(fileName, QSettings::IniFormat);
  // The file is written here, so that a failed write is reported rather than lost.
  std::string cause;
  if (saveSettings(settings, [this, &group](QSettings& stored) { return serialize(stored, group) == 0; }, &cause))
    return 0;
  if (why)
    *why = cause.empty() ? whySettingsNotWritten(settings) : cause;
  return 1;
}

int ActionRegistry::deserialize(const QString& fileName, const QString& group, QString* why)
{
  QString unread;
  // The check runs before QSettings opens the file, and a refused file leaves the registry
  // unchanged. A reason for not reading the file takes precedence over a description of damage.
  const QString damage = SettingsModel::damage(fileName, &unread);
  if (!unread.isEmpty() || !damage.isEmpty())
  {
    if (why)
      *why = unread.isEmpty() ? damage : unread;
    return 1;
  }
  QSettings settings(fileName, QSettings::IniFormat);
  return deserialize(settings, group);
}

QList<QKeySequence> ActionRegistry::makeUnique_(const QList<QKeySequence>& hotkeys)
{
  QList<QKeySequence> unique;
  for (const QKeySequence& hotkey : hotkeys)
  {
    if (!unique.contains(hotkey))
      unique.append(hotkey);
  }
  return unique;
}

int ActionRegistry::removeBinding_(Action* action, const QKeySequence& hotkey, bool update)
{
  if (action == nullptr || action->action() == nullptr)
    return 1;
  // The QAction may list a key that belongs to another command. When a QAction built with Ctrl+S
  // is registered while another command holds Ctrl+S, setHotKeys passes that key here, and the
  // owner test keeps the other command's binding.
  const auto binding = actionsByKey_.find(hotkey);
  if (binding != actionsByKey_.end() && binding->second == action)
    actionsByKey_.erase(binding);
  if (update)
  {
    // The QAction is updated before the signals, so slots see the shortened list. At that moment
    // the map has no holder for the key; setHotKeys binds it to the new one afterwards.
    QList<QKeySequence> hotkeys = action->hotkeys();
    hotkeys.removeOne(hotkey);
    action->action()->setShortcuts(hotkeys);
    emit hotKeysChanged(action);
    emit hotKeyLost(action, hotkey);
  }
  return 0;
}

void ActionRegistry::removeUnknownKey_(const QKeySequence& hotkey)
{
  const auto binding = unknownActionsByKey_.find(hotkey);
  if (binding == unknownActionsByKey_.end())
    return;
  const auto unknown = unknownActions_.find(binding->second);
  // The entry stays even when its last key goes. The empty list still makes registerAction ignore
  // the command's built-in shortcuts.
  if (unknown != unknownActions_.end())
    unknown->second.hotkeys.removeAll(hotkey);
  unknownActionsByKey_.erase(binding);
}

void ActionRegistry::addUnknownKey_(const QString& description, const QKeySequence& hotkey)
{
  // Releasing the key first keeps it with one holder, and a key already in this binding moves to
  // the end instead of appearing twice.
  removeUnknownKey_(hotkey);
  UnknownAction& unknown = unknownActions_[description];
  unknown.description = description;
  unknown.hotkeys.append(hotkey);
  unknownActionsByKey_[hotkey] = description;
}

QList<QKeySequence> ActionRegistry::takeUnknown_(const QString& description)
{
  const auto unknown = unknownActions_.find(description);
  if (unknown == unknownActions_.end())
    return QList<QKeySequence>();
  // Copied, because erasing the entry destroys its list.
  const QList<QKeySequence> hotkeys = unknown->second.hotkeys;
  unknownActions_.erase(unknown);
  for (const QKeySequence& hotkey : hotkeys)
  {
    const auto binding = unknownActionsByKey_.find(hotkey);
    if (binding != unknownActionsByKey_.end() && binding->second == description)
      unknownActionsByKey_.erase(binding);
  }
  return hotkeys;
}

void ActionRegistry::combineAndSetKeys_(Action* action, const QList<QKeySequence>& saved,
  const QList<QKeySequence>& defaults)
{
  // A command being registered never takes a key from a registered command.
  QList<QKeySequence> combined;
  // Only one list can supply keys, since registerAction clears the defaults when a saved binding
  // exists. With defaults Ctrl+S and F2 and Ctrl+S already held, the command gets F2 alone.
  for (const QList<QKeySequence>* source : {&saved, &defaults})
  {
    for (const QKeySequence& hotkey : *source)
    {
      if (actionsByKey_.count(hotkey) == 0)
        combined.append(hotkey);
    }
  }
  // Called even with an empty list, which clears shortcuts the QAction brought along but may not
  // keep.
  setHotKeys(action, combined);
}

Action* ActionRegistry::findWithoutAliases_(const QString& description) const
{
  const auto found = actionsByDesc_.find(description);
  return found == actionsByDesc_.end() ? nullptr : found->second.get();
}

void ActionRegistry::addEmptyUnknown_(const QString& description)
{
  if (unknownActions_.count(description) == 0)
    unknownActions_.emplace(description, UnknownAction{description, QList<QKeySequence>()});
}

}
