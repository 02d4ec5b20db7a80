#pragma once

#include <map>
#include <memory>
#include <string>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QSettings;
class QWidget;

namespace kelQt {

class Action;
class ToolTipUpdater;

/// Marks where a command's tool tip shows its hot key.
static const QString HOT_KEY_TAG = "<hotkey />";

/**
 * The one place where the application's user commands are named and bound
 * to hot keys. Every key sequence is held by at most one holder: a
 * registered command, or the saved binding of a description that has no
 * registered command yet (read from settings before the command
 * registered, or left behind when it was removed), which the command adopts
 * when it registers. Assigning a key takes it from its previous holder.
 * Results are 0 for success and 1 for failure, or a null pointer; nothing
 * is thrown or written to the notification streams. GUI thread only.
 */
class ActionRegistry : public QObject
{
  Q_OBJECT

public:
  /// A snapshot of every hot-key binding of a registry.
  class SettingsMemento
  {
  public:
    virtual ~SettingsMemento();
    /// Puts the snapshot's bindings back into the registry, replacing the current ones; returns 0.
    virtual int restore(ActionRegistry& registry) const = 0;
  };
  class MementoImpl;

  /// The hot keys of a description that has no registered command; an empty list means no hot keys.
  struct UnknownAction
  {
    QString description;
    QList<QKeySequence> hotkeys;
  };

  /// The widget (may be null, not owned) gets every registered QAction, which makes its shortcuts active there.
  explicit ActionRegistry(QWidget* parentWidget);
  /// Deletes every command and saved binding without signals; QActions are left alone.
  ~ActionRegistry() override;

  ActionRegistry(const ActionRegistry&) = delete;
  ActionRegistry& operator=(const ActionRegistry&) = delete;

  /// Registers the QAction under the description, or returns the command already registered under it.
  /// Null for a null QAction.
  Action* registerAction(const QString& group, const QString& description, QAction* action);
  /// Makes the alias a second name of the command registered under the description.
  int registerAlias(const QString& description, const QString& alias);
  /// The command registered under the description or, failing that, under the alias; null when none.
  Action* findAction(const QString& description) const;
  /// The registered command that holds the key; null when none.
  Action* findAction(const QKeySequence& hotkey) const;
  /// 0 free, 1 held by a registered command, 2 held by a saved binding; the holder's description is set.
  int getKeySequenceAssignment(const QKeySequence& hotkey, QString& description) const;
  /// Every registered command in description order.
  QList<Action*> actions() const;
  /// Triggers the command found by description or alias; 1 when none.
  int execute(const QString& description);

  /// Replaces the command's hot keys, taking each key from any other holder; 1 for a null command.
  int setHotKeys(Action* action, const QList<QKeySequence>& hotkeys);
  /// Gives the command this one hot key; 1 for a null command.
  int setHotKey(Action* action, const QKeySequence& hotkey);
  /// Adds a key to the command of the description or alias, or to the description's saved binding.
  int addHotKey(const QString& description, const QKeySequence& hotkey);
  /// Removes the command's hot key at the index; 1 for a null command or an index out of range.
  int removeHotKey(Action* action, unsigned int index);
  /// Deletes the command registered under exactly this description; its keys stay reserved for it.
  int removeAction(const QString& description);
  /// Forgets the saved binding of an unregistered description; 1 when there is none.
  int removeUnknownAction(const QString& description);

  /// A new snapshot of every binding, owned by the caller.
  SettingsMemento* createMemento() const;
  /// Writes every binding into the group, replacing what it held; 1 when the settings are in error or read-only.
  int serialize(QSettings& settings, const QString& group) const;
  /// Merges the bindings of the group into the registry; 1 when the settings are in error, else the number of failed assignments.
  int deserialize(QSettings& settings, const QString& group);
  /// Writes every binding into the group of an INI file; 1 when the file could not be written, with `why`, where
  /// given, the system's reason when one is known (whySettingsNotWritten).
  int serialize(const QString& fileName, const QString& group, std::string* why = nullptr) const;
  /// Merges the bindings of the group of an INI file that a user or a plug-in names; 1, with the reason in `why`
  /// when given, where the file is no settings file or is not read (no regular file, larger than the settings
  /// files' bound: SettingsModel::damage), so that a large file of zeros is refused at its first block.
  int deserialize(const QString& fileName, const QString& group, QString* why = nullptr);

signals:
  /// A command was registered, after its hot keys were set.
  void actionAdded(kelQt::Action* action);
  /// A command is about to be deleted; do not keep the pointer.
  void actionRemoved(const kelQt::Action* action);
  /// The command's hot-key list was set, even to the same list.
  void hotKeysChanged(kelQt::Action* action);
  /// The command lost the key to another command; follows its hotKeysChanged.
  void hotKeyLost(const kelQt::Action* fromAction, const QKeySequence& hotkey);

private:
  /// The list without repeated keys; the first occurrence wins and the order is kept.
  static QList<QKeySequence> makeUnique_(const QList<QKeySequence>& hotkeys);
  /// Unbinds the key from the command; with update, also from its QAction, announced by
  /// hotKeysChanged and hotKeyLost. 1 when the command or its QAction is gone.
  int removeBinding_(Action* action, const QKeySequence& hotkey, bool update);
  /// Takes the key from the saved binding that holds it, if any.
  void removeUnknownKey_(const QKeySequence& hotkey);
  /// Appends a key that no command holds to the description's saved binding, made if missing.
  void addUnknownKey_(const QString& description, const QKeySequence& hotkey);
  /// Removes the description's saved binding and returns its keys; empty when there is none.
  QList<QKeySequence> takeUnknown_(const QString& description);
  /// Sets the new command's saved keys, then its default keys, leaving out keys that a command holds.
  void combineAndSetKeys_(Action* action, const QList<QKeySequence>& saved, const QList<QKeySequence>& defaults);
  /// The command registered under exactly this description; null when none.
  Action* findWithoutAliases_(const QString& description) const;
  /// Records that the description is to have no hot keys, unless it already has a saved binding.
  void addEmptyUnknown_(const QString& description);

  QWidget* parentWidget_;
  std::map<QString, std::unique_ptr<Action>> actionsByDesc_;
  std::map<QKeySequence, Action*> actionsByKey_;
  std::map<QString, QString> aliases_;
  std::map<QString, UnknownAction> unknownActions_;
  std::map<QKeySequence, QString> unknownActionsByKey_;
  std::unique_ptr<ToolTipUpdater> toolTipUpdater_;
};

}
