#pragma once

#include <map>
#include <QKeySequence>
#include <QList>
#include <QString>
#include "qttoolkit/settings/ActionRegistry.h"

class QSettings;

namespace kelQt {

/**
 * The action registry's snapshot: the hot keys of every registered command
 * and of every saved binding, by description. It holds values only, so it
 * stays valid when commands are removed and can be restored into any
 * registry any number of times. Reading bindings from settings is done
 * here too, since it shares the snapshot's map form.
 */
class ActionRegistry::MementoImpl : public ActionRegistry::SettingsMemento
{
public:
  typedef std::map<QString, QList<QKeySequence>> Bindings;

  /// A snapshot of the registry's current bindings.
  explicit MementoImpl(const ActionRegistry& registry);
  ~MementoImpl() override;

  /// Replaces the registry's bindings with the snapshot's; returns 0.
  int restore(ActionRegistry& registry) const override;
  /// The recorded hot keys by description.
  const Bindings& bindings() const;

  /// Merges the bindings stored in the group into the registry; 1 when the settings are in error,
  /// else the number of failed assignments.
  static int deserializeFrom(ActionRegistry& registry, QSettings& settings, const QString& group);

private:
  /// Records saved bindings first, then registered commands, which win for the same description.
  void buildFrom_(const ActionRegistry& registry);
  /// Forgets every saved binding, gives every command its recorded list (an empty one when not
  /// recorded) and keeps the other recorded descriptions as saved bindings.
  static void restoreDestructive_(ActionRegistry& registry, const Bindings& bindings);
  /// Adds the keys of a description without an exactly named command key by key (aliases followed),
  /// or records that it is to have none; returns the number of failed assignments.
  static int addSavedBinding_(ActionRegistry& registry, const QString& description, const QList<QKeySequence>& hotkeys);

  Bindings bindings_;
};

}
