#pragma once

#include "qttoolkit/settings/BoundSetting.h"

class QDoubleSpinBox;

namespace kelQt {

/**
 * A settings key mirrored as a double; can drive a double spin box. A NaN
 * never equals anything, so a NaN cache is rewritten on every setValue and
 * every notification of the key is announced.
 */
class BoundDoubleSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundDoubleSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as 0.0.
  BoundDoubleSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  double value() const;

  /// Ties the spin box's value to the setting, optionally taking the metadata's tool tip, and its
  /// limits, decimals and (with both limits) a single step of a thousandth of the power of ten that
  /// covers the range, but at least one unit of the last decimal, first.
  void bindTo(QDoubleSpinBox* spinBox, bool populateToolTip = true, bool populateLimits = true);

  /// The single step of a range: a thousandth of the power of ten that covers it, at least one unit of
  /// the last decimal; 0 for an empty range or negative decimals.
  static double singleStep(double lo, double hi, int decimals);

public slots:
  /// Writes the value to the key when it differs from the cache.
  void setValue(double v);

signals:
  /// The key took a new value.
  void valueChanged(double v);

private:
  void updateValue_(const QVariant& value) override;

  double value_;
};

}
