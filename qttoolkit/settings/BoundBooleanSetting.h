#pragma once

#include "qttoolkit/settings/BoundSetting.h"

class QAbstractButton;
class QAction;

namespace kelQt {

/// A settings key mirrored as a bool; can drive a checkable action or a button.
class BoundBooleanSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundBooleanSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as false.
  BoundBooleanSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  bool value() const;

  /// Makes the action checkable and ties its check state to the setting; a change of the
  /// setting also emits the action's triggered(bool).
  void bindTo(QAction* action, bool populateToolTip = true);
  /// Ties the button's check state to the setting; the button is not made checkable.
  void bindTo(QAbstractButton* button, bool populateToolTip = true);

public slots:
  /// Writes the value to the key when it differs from the cache.
  void setValue(bool v);

signals:
  /// The key took a new value.
  void valueChanged(bool v);

private:
  void updateValue_(const QVariant& value) override;

  bool value_;
};

}
