#pragma once

#include <memory>
#include <QList>
#include <QMap>
#include <QString>
#include "qttoolkit/settings/Settings.h"

namespace kelQt {

/**
 * A view of another settings object that keeps a module's keys under one
 * group: every name becomes the group path followed by the name, except a
 * name that starts with "/", which is a path from the root. Observers that
 * register through the group hear names in the form they registered with.
 * The group owns no values; it removes the observers it registered when it
 * is destroyed. The underlying settings must outlive it.
 */
class SettingsGroup : public Settings
{
public:
  /// A view of the settings (not owned, may be null) under the group name; "/" is appended when missing.
  SettingsGroup(Settings* settings, const QString& groupName);
  /// Removes every observer registered through the group from the underlying settings.
  ~SettingsGroup() override;

  SettingsGroup(const SettingsGroup&) = delete;
  SettingsGroup& operator=(const SettingsGroup&) = delete;

  /// Clears the whole underlying settings, not only the group.
  void clear() override;
  /// Resets every key of the underlying settings.
  void resetDefaults() override;
  /// Resets the key, or the keys under the group name, within this group.
  void resetDefaults(const QString& name) override;
  /// Stores the value of the key in this group.
  void setValue(const QString& name, const QVariant& value) override;
  /// Declares the key; an observer first registered here does not hear of this write.
  void setValue(const QString& name, const QVariant& value, const MetaData& metaData, ObserverPtr observer) override;
  /// Stores the value without notifying skipObserver when it registered through this group under this name.
  void setValue(const QString& name, const QVariant& value, ObserverPtr skipObserver) override;
  /// The stored value of the key in this group.
  QVariant value(const QString& name) const override;
  /// Declares the key and registers the observer; returns the value.
  QVariant value(const QString& name, const MetaData& metaData, ObserverPtr observer) override;
  /// Registers the observer and returns the value; an unknown key is not created.
  QVariant value(const QString& name, ObserverPtr observer) override;
  /// Whether the key exists in this group.
  bool contains(const QString& name) const override;
  /// Saves the widget tree through the underlying settings, at the root.
  void saveWidget(QWidget* widget) override;
  /// Restores the widget tree through the underlying settings, at the root.
  void loadWidget(QWidget* widget) override;
  /// Full names of all keys of the underlying settings.
  QStringList allNames() const override;
  /// Replaces the key's metadata; 1 when the key does not exist.
  int setMetaData(const QString& name, const MetaData& metaData) override;
  /// Copies the key's metadata; 1 when the key does not exist.
  int metaData(const QString& name, MetaData& metaData) const override;
  /// Registers an observer of one key that hears the name relative to the group.
  int addObserver(const QString& name, ObserverPtr observer) override;
  /// Removes one registration made through this group under the name.
  int removeObserver(const QString& name, ObserverPtr observer) override;
  /// Registers an observer that hears of every key of the group.
  void addObserver(ObserverPtr observer) override;
  /// Removes one global registration made through this group.
  int removeObserver(ObserverPtr observer) override;
  /// The underlying settings file.
  QString fileName() const override;
  /// A SettingsGroupMemento of every key under the group, owned by the caller.
  Memento* createMemento() const override;

private:
  /// The full key of a name: a path from the root for a leading "/", else the group followed by the name.
  QString getFullPath_(const QString& name) const;
  /// Finds the first wrapper registered under the name (as given) for the observer; 0 when found, else 1.
  int getObserver_(const QString& name, ObserverPtr observer, ObserverPtr& wrapper) const;

  Settings* settings_;
  QString group_;
  QMap<QString, QList<ObserverPtr>> localObservers_;
  QList<ObserverPtr> globalObservers_;
};

}
