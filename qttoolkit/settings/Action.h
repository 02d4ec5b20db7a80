#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

class QAction;

namespace kelQt {

class ActionRegistry;

/**
 * One user command of the action registry: a QAction registered under a
 * group and a unique description. The QAction is not owned; its shortcut
 * list is the only store of the command's hot keys. Once the QAction is
 * destroyed the command stays registered with no hot keys and does nothing.
 */
class Action
{
public:
  /// Made by the registry when the QAction is registered.
  Action(ActionRegistry& registry, const QString& group, const QString& description, QAction* action);
  virtual ~Action();

  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  /// The group the command was registered under, used to sort commands into menus.
  QString group() const;
  /// The command's unique name.
  QString description() const;
  /// The registry that holds the command.
  ActionRegistry& actionRegistry() const;
  /// The QAction; null once it has been destroyed.
  QAction* action() const;
  /// The QAction's shortcuts; empty once the QAction has been destroyed.
  QList<QKeySequence> hotkeys() const;

  /// Triggers the QAction; does nothing once it has been destroyed.
  void execute() const;
  /// Replaces the command's hot keys through the registry; 0 on success.
  int setHotKeys(const QList<QKeySequence>& hotkeys);
  /// Gives the command this one hot key through the registry; 0 on success.
  int setHotKey(const QKeySequence& hotkey);
  /// Removes the hot key at the index through the registry; 1 when the index is out of range.
  int removeHotKey(unsigned int index);

private:
  ActionRegistry& registry_;
  QString group_;
  QString description_;
  QPointer<QAction> action_;
};

}
