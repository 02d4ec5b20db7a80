#pragma once

#include <QMap>
#include <QVariant>
#include "qttoolkit/settings/BoundSetting.h"

namespace kelQt {

/// A settings key mirrored as a map of named values, which callers can also update entry by entry.
class BoundVariantMapSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundVariantMapSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as an empty map.
  BoundVariantMapSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  QMap<QString, QVariant> value() const;

public slots:
  /// Writes the map to the key when it differs from the cache.
  void setValue(const QMap<QString, QVariant>& v);
  /// Writes the cached map with the given entries added or replaced; entries it lacks are kept.
  /// The write is made even when nothing changes; the settings announce only a real change.
  void mergeValues(const QMap<QString, QVariant>& v);

signals:
  /// The key took a new value.
  void valueChanged(const QMap<QString, QVariant>& value);

private:
  void updateValue_(const QVariant& value) override;

  QMap<QString, QVariant> value_;
};

}
