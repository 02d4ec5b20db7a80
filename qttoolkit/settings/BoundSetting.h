#pragma once

#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/Settings.h"

class QAction;
class QWidget;

namespace kelQt {

/**
 * Base of the bound settings: Qt objects that mirror one key of a settings
 * object as a cached typed value. A bound setting registers an observer for
 * its key, so every change of the key, whoever makes it, reaches
 * updateValue_, which updates the cache and announces the new value. Writes
 * go to the settings object, never straight to the cache. The settings
 * object must outlive the use of its bound settings; a settings object that
 * is a QObject (the settings model) may be destroyed before them, which then
 * leave it alone when they are destroyed. GUI thread only.
 */
class BoundSetting : public QObject
{
  Q_OBJECT

public:
  /// Remembers the settings and the key; the typed subclass reads the key.
  BoundSetting(QObject* parent, Settings& settings, const QString& variableName);
  /// Removes the key's observer from the settings.
  ~BoundSetting() override;

  /// The settings object that holds the key.
  Settings& settings() const;
  /// The key name, relative to the settings object.
  QString variableName() const;

protected:
  /// Reads the key once for the constructor, declaring its metadata and registering the observer;
  /// changes reported during this read are not forwarded, since the caller caches the result.
  QVariant readValue_(const Settings::MetaData& metaData);
  /// Reads the key once for the constructor, registering the observer without declaring metadata.
  QVariant readValue_();
  /// Writes the value to the key; the change comes back through updateValue_.
  void writeValue_(const QVariant& value);
  /// Copies the key's metadata into the record; 1 (record untouched) when the key has none.
  int metaData_(Settings::MetaData& metaData) const;
  /// Gives the action the key's metadata tool tip; leaves it alone when the key has no metadata.
  void setToolTip_(QAction* action) const;
  /// Gives the widget the key's metadata tool tip; leaves it alone when the key has no metadata.
  void setToolTip_(QWidget* widget) const;
  /// Takes a value the settings reported for the key into the cache, announcing it when it changed.
  virtual void updateValue_(const QVariant& value) = 0;
  /// Replaces the cache with the new value when they differ by !=, so a NaN always counts as a
  /// change; true when replaced.
  template <class T>
  static bool replaceCache_(T& cache, const T& newValue)
  {
    if (!(newValue != cache))
      return false;
    cache = newValue;
    return true;
  }

private:
  class SettingsObserver;

  Settings& settings_;
  /// Whether the settings are a QObject, followed by settingsObject_ to know when they are gone.
  bool settingsAreObject_;
  QPointer<QObject> settingsObject_;
  QString name_;
  std::shared_ptr<SettingsObserver> observer_;
};

}
