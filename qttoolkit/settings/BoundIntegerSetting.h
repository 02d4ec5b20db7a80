#pragma once

#include "qttoolkit/settings/BoundSetting.h"

class QComboBox;
class QSlider;
class QSpinBox;

namespace kelQt {

/// A settings key mirrored as an int; can drive a slider, a spin box or a combo box of enumeration texts.
class BoundIntegerSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundIntegerSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as 0.
  BoundIntegerSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  int value() const;

  /// Ties the slider's value to the setting, optionally taking the metadata's tool tip and limits first.
  void bindTo(QSlider* slider, bool populateToolTip = true, bool populateLimits = true);
  /// Ties the spin box's value to the setting, optionally taking the metadata's tool tip and limits first.
  void bindTo(QSpinBox* spinBox, bool populateToolTip = true, bool populateLimits = true);
  /// Ties the combo box's current index to the setting, optionally taking the metadata's tool tip and
  /// filling the items from its enumeration texts first.
  void bindTo(QComboBox* comboBox, bool populateToolTip = true, bool populateItems = true);

public slots:
  /// Writes the value to the key when it differs from the cache.
  void setValue(int v);

signals:
  /// The key took a new value.
  void valueChanged(int v);

private:
  void updateValue_(const QVariant& value) override;
  /// The binding of a slider or spin box, whose change signal is given.
  template <class Widget, class ChangeSignal>
  void bindRange_(Widget* widget, ChangeSignal changed, bool populateToolTip, bool populateLimits);
  /// Fills the combo box with the enumeration texts when their values are exactly 0 to n-1, so that
  /// an item's index is its value; otherwise reports why and leaves the combo box alone (1).
  int populateCombo_(const Settings::MetaData& metaData, QComboBox* comboBox) const;

  int value_;
};

}
