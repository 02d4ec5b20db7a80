/*
 * Mirrors a colour held under a settings key as an unsigned integer. A colour from a bound widget
 * passes through setValue into the settings, whose notification returns through updateValue_; that
 * refreshes the cache and emits valueChanged, which sets the widget.
 */
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/settings/BoundColorSetting.h"

namespace kelQt {

BoundColorSetting::BoundColorSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(toColor_(readValue_(metaData)))
{
}

BoundColorSetting::BoundColorSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(toColor_(readValue_()))
{
}

QColor BoundColorSetting::value() const
{
  return value_;
}

void BoundColorSetting::bindTo(ColorWidget* colorWidget, bool populateToolTip)
{
  if (populateToolTip)
    setToolTip_(colorWidget);
  colorWidget->setColor(value_);
  // Connected after the first setColor, so showing the cached colour cannot write to the key. When
  // valueChanged fires, value_ already holds the new colour, so an equal colour echoed by the
  // widget stops in setValue.
  connect(colorWidget, &ColorWidget::colorChanged, this, &BoundColorSetting::setValue);
  connect(this, &BoundColorSetting::valueChanged, colorWidget, &ColorWidget::setColor);
}

void BoundColorSetting::setValue(const QColor& v)
{
  if (v != value_)
    writeValue_(toVariant_(v));
}

void BoundColorSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, toColor_(value)))
    emit valueChanged(value_);
}

QColor BoundColorSetting::toColor_(const QVariant& value)
{
  if (!value.isValid() || !value.canConvert<uint>())
    return QColor(0, 0, 0, 0);
  // Read back from a settings file the number is a text, which converts to the same colour;
  // a text that is no number converts to 0, transparent black.
  return QColor::fromRgba(value.toUInt());
}

QVariant BoundColorSetting::toVariant_(const QColor& color)
{
  // Opaque red, for example, is stored as 0xFFFF0000, which is 4294901760.
  return QVariant(static_cast<uint>(color.rgba()));
}

}
