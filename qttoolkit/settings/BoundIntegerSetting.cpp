/*
 * Mirrors a settings key as an int and ties it to sliders, spin boxes and combo boxes. User
 * changes go through setValue to the settings and return through updateValue_, which updates the
 * cache and emits valueChanged for the bound widgets. Sliders and spin boxes share bindRange_,
 * while a combo box uses its item index as the value and may get its items from populateCombo_.
 */
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"

namespace kelQt {

// The base class is built first, so readValue_ already has the settings, key and observer it uses.
BoundIntegerSetting::BoundIntegerSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toInt())
{
}

BoundIntegerSetting::BoundIntegerSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toInt())
{
}

int BoundIntegerSetting::value() const
{
  return value_;
}

// The caller passes the change signal because QSpinBox may overload valueChanged, and the template
// could not tell which overload is meant; setMinimum, setMaximum and setValue have the same form
// in both widgets.
template <class Widget, class ChangeSignal>
void BoundIntegerSetting::bindRange_(Widget* widget, ChangeSignal changed, bool populateToolTip, bool populateLimits)
{
  Settings::MetaData metaData;
  if ((populateToolTip || populateLimits) && metaData_(metaData) == 0)
  {
    if (populateToolTip)
      widget->setToolTip(metaData.toolTip());
    // An invalid limit leaves the widget's own limit.
    if (populateLimits && metaData.minValue().isValid())
      widget->setMinimum(metaData.minValue().toInt());
    if (populateLimits && metaData.maxValue().isValid())
      widget->setMaximum(metaData.maxValue().toInt());
  }
  // Connected only after the initial sync, so that a value the widget clamps is not written back.
  widget->setValue(value_);
  connect(widget, changed, this, &BoundIntegerSetting::setValue);
  connect(this, &BoundIntegerSetting::valueChanged, widget, &Widget::setValue);
}

void BoundIntegerSetting::bindTo(QSlider* slider, bool populateToolTip, bool populateLimits)
{
  bindRange_(slider, &QSlider::valueChanged, populateToolTip, populateLimits);
}

void BoundIntegerSetting::bindTo(QSpinBox* spinBox, bool populateToolTip, bool populateLimits)
{
  bindRange_(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), populateToolTip, populateLimits);
}

void BoundIntegerSetting::bindTo(QComboBox* comboBox, bool populateToolTip, bool populateItems)
{
  Settings::MetaData metaData;
  if ((populateToolTip || populateItems) && metaData_(metaData) == 0)
  {
    if (populateToolTip)
      comboBox->setToolTip(metaData.toolTip());
    // Filling has to come before the connections below: clearing the box and adding the first item
    // change the current index, which would otherwise be written to the key. The result is not
    // needed, as a box that could not be filled is still bound with the items it has.
    if (populateItems)
      populateCombo_(metaData, comboBox);
  }
  // An index beyond the items leaves the combo box without a selection.
  comboBox->setCurrentIndex(value_);
  connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BoundIntegerSetting::setValue);
  connect(this, &BoundIntegerSetting::valueChanged, comboBox, &QComboBox::setCurrentIndex);
}

void BoundIntegerSetting::setValue(int v)
{
  if (v != value_)
    writeValue_(v);
}

void BoundIntegerSetting::updateValue_(const QVariant& value)
{
  // A value that does not convert to an int becomes 0, so a cache of 5 would change to 0 and be
  // announced.
  if (replaceCache_(value_, value.toInt()))
    emit valueChanged(value_);
}

int BoundIntegerSetting::populateCombo_(const Settings::MetaData& metaData, QComboBox* comboBox) const
{
  const QMap<int, QString> texts = metaData.enumValues();
  const char* problem = nullptr;
  // The order matters, since firstKey and lastKey need a map with entries. Map keys are unique and
  // sorted, so a first key of 0 and a last key of size - 1 rule out gaps: 0, 1, 2 passes, but 0,
  // 1, 3 fails because 3 is not 2.
  if (metaData.type() != Settings::ENUMERATION)
    problem = ", not an enumeration setting.";
  else if (texts.isEmpty())
    problem = ", no valid enumeration values.";
  else if (texts.firstKey() != 0 || texts.lastKey() != texts.size() - 1)
    problem = ", enumeration values not strictly increasing from 0.";
  if (problem != nullptr)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to populate combo box for "
        << variableName().toUtf8().constData() << problem << std::endl;
    return 1;
  }
  comboBox->clear();
  // The map is walked in key order, so after the clear the text of key 2 lands at index 2.
  for (const QString& text : texts)
    comboBox->addItem(text);
  return 0;
}

}
