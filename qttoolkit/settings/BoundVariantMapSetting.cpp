/*
 * Mirrors a settings key as a map of named values, replaced whole by setValue or in part by
 * mergeValues.
 */
#include "qttoolkit/settings/BoundVariantMapSetting.h"

namespace kelQt {

BoundVariantMapSetting::BoundVariantMapSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toMap())
{
}

BoundVariantMapSetting::BoundVariantMapSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toMap())
{
}

QMap<QString, QVariant> BoundVariantMapSetting::value() const
{
  return value_;
}

void BoundVariantMapSetting::setValue(const QMap<QString, QVariant>& v)
{
  if (v != value_)
    writeValue_(v);
}

void BoundVariantMapSetting::mergeValues(const QMap<QString, QVariant>& v)
{
  // Works on a copy because value_ may change only through updateValue_, which compares against it
  // to detect a change. A cache of a=1, b=2 merged with b=3, c=4 writes a=1, b=3, c=4.
  QMap<QString, QVariant> merged = value_;
  for (auto entry = v.begin(); entry != v.end(); ++entry)
    merged.insert(entry.key(), entry.value());
  writeValue_(merged);
}

void BoundVariantMapSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, value.toMap()))
    emit valueChanged(value_);
}

}
