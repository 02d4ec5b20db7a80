#pragma once

#include "qttoolkit/settings/BoundSetting.h"

class QLineEdit;

namespace kelQt {

class FileSelectorWidget;

/// A settings key mirrored as a text; can drive a line edit or a file selector.
class BoundStringSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundStringSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as empty.
  BoundStringSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  QString value() const;

  /// Ties the line edit's text to the setting.
  void bindTo(QLineEdit* lineEdit, bool populateToolTip = true);
  /// Ties the file selector's file name to the setting.
  void bindTo(FileSelectorWidget* fileSelector, bool populateToolTip = true);

public slots:
  /// Writes the value to the key when it differs from the cache.
  void setValue(const QString& v);

signals:
  /// The key took a new value.
  void valueChanged(const QString& v);

private:
  void updateValue_(const QVariant& value) override;

  QString value_;
};

}
