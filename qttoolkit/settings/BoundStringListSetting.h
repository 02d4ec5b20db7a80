#pragma once

#include <QStringList>
#include "qttoolkit/settings/BoundSetting.h"

namespace kelQt {

/// A settings key mirrored as a list of texts.
class BoundStringListSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundStringListSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as an empty list.
  BoundStringListSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  QStringList value() const;

public slots:
  /// Writes the list to the key when it differs from the cache.
  void setValue(const QStringList& v);

signals:
  /// The key took a new value.
  void valueChanged(const QStringList& v);

private:
  void updateValue_(const QVariant& value) override;

  QStringList value_;
};

}
