#pragma once

#include <QColor>
#include "qttoolkit/settings/BoundSetting.h"

namespace kelQt {

class ColorWidget;

/**
 * A settings key mirrored as a colour. The key holds the colour's
 * QColor::rgba() as an unsigned integer (alpha in the top byte); a value
 * that does not convert to an unsigned integer reads as transparent black.
 */
class BoundColorSetting : public BoundSetting
{
  Q_OBJECT

public:
  /// Declares the key with the metadata (a missing key takes its default) and caches its value.
  BoundColorSetting(QObject* parent, Settings& settings, const QString& variableName, const Settings::MetaData& metaData);
  /// Caches the key's value without declaring metadata; a key without a value reads as transparent black.
  BoundColorSetting(QObject* parent, Settings& settings, const QString& variableName);

  /// The cached value.
  QColor value() const;

  /// Ties the colour widget's colour to the setting.
  void bindTo(ColorWidget* colorWidget, bool populateToolTip = true);

public slots:
  /// Writes the colour's unsigned RGBA value to the key when the colour differs from the cache.
  void setValue(const QColor& v);

signals:
  /// The key took a new value.
  void valueChanged(const QColor& v);

private:
  void updateValue_(const QVariant& value) override;
  /// The colour of a stored value: QColor::fromRgba of its unsigned value, else transparent black.
  static QColor toColor_(const QVariant& value);
  /// The stored form of a colour.
  static QVariant toVariant_(const QColor& color);

  QColor value_;
};

}
