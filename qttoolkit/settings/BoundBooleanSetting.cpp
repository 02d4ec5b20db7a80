/*
 * Ties a cached boolean setting to checkable actions and buttons in both directions. A toggle goes
 * through setValue to the stored setting, and updateValue_ refreshes the cache and signals the
 * bound widgets.
 */
#include <QAbstractButton>
#include <QAction>
#include "qttoolkit/settings/BoundBooleanSetting.h"

namespace kelQt {

BoundBooleanSetting::BoundBooleanSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toBool())
{
}

BoundBooleanSetting::BoundBooleanSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toBool())
{
}

bool BoundBooleanSetting::value() const
{
  return value_;
}

void BoundBooleanSetting::bindTo(QAction* action, bool populateToolTip)
{
  if (populateToolTip)
    setToolTip_(action);
  action->setCheckable(true);
  // Set before the connections are made, so showing the initial state does not write to the
  // settings.
  action->setChecked(value_);
  connect(action, &QAction::toggled, this, &BoundBooleanSetting::setValue);
  connect(this, &BoundBooleanSetting::valueChanged, action, &QAction::setChecked);
  connect(this, &BoundBooleanSetting::valueChanged, action, &QAction::triggered);
}

void BoundBooleanSetting::bindTo(QAbstractButton* button, bool populateToolTip)
{
  if (populateToolTip)
    setToolTip_(button);
  // Has no effect on a button that is not checkable; unlike the QAction overload, this one leaves
  // that to the caller.
  button->setChecked(value_);
  connect(button, &QAbstractButton::toggled, this, &BoundBooleanSetting::setValue);
  connect(this, &BoundBooleanSetting::valueChanged, button, &QAbstractButton::setChecked);
}

void BoundBooleanSetting::setValue(bool v)
{
  // Ends the loop in which valueChanged checks a widget, whose toggled signal calls back here with
  // the value already cached.
  if (v != value_)
    writeValue_(v);
}

void BoundBooleanSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, value.toBool()))
    emit valueChanged(value_);
}

}
