/*
 * Mirrors a settings key as a list of texts, with writes going through the settings and the cache
 * following their notification.
 */
#include "qttoolkit/settings/BoundStringListSetting.h"

namespace kelQt {

BoundStringListSetting::BoundStringListSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toStringList())
{
}

BoundStringListSetting::BoundStringListSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toStringList())
{
}

QStringList BoundStringListSetting::value() const
{
  return value_;
}

void BoundStringListSetting::setValue(const QStringList& v)
{
  // The lists are compared element by element, so the same texts in another order count as a
  // change.
  if (v != value_)
    writeValue_(v);
}

void BoundStringListSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, value.toStringList()))
    emit valueChanged(value_);
}

}
