/*
 * Links a widget and a setting by signals once the widget has been brought into line with the
 * setting. Both constructors keep one order: metadata into the widget, then the setting's value,
 * then the connections. The integer form goes through two slots that convert between int and
 * double; the double form needs none.
 */
#include <cassert>
#include <cmath>
#include <limits>
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "utils/qt/SliderSpinBox.h"
#include "utils/qt/SliderSpinBinder.h"

namespace UTILS
{

namespace
{

/// The metadata of the setting's key; 1 (record untouched) when it has none.
int lookUpMetaData(const kelQt::BoundSetting& setting, kelQt::Settings::MetaData& metaData)
{
  return setting.settings().metaData(setting.variableName(), metaData);
}

}

SliderSpinBinder::SliderSpinBinder(SliderSpinBox* widget, kelQt::BoundIntegerSetting* setting, QObject* parent,
  bool populateToolTip, bool populateLimits)
  : QObject(parent),
    widget_(widget),
    setting_(setting)
{
  assert(widget && setting);
  kelQt::Settings::MetaData metaData;
  if ((populateToolTip || populateLimits) && lookUpMetaData(*setting, metaData) == 0)
  {
    if (populateToolTip)
      widget->setToolTip(metaData.toolTip());
    if (populateLimits)
    {
      if (metaData.minValue().isValid())
        widget->setMinimum(metaData.minValue().toInt());
      if (metaData.maxValue().isValid())
        widget->setMaximum(metaData.maxValue().toInt());
    }
  }
  // The value follows the limits because setValue clamps: with the widget still at 0 to 100, a
  // setting of 250 would show as 100 even if its maximum is 500. The connections follow the value,
  // so that this first fill writes nothing back to the setting.
  widget->setValue(setting->value());
  connect(setting, &kelQt::BoundIntegerSetting::valueChanged, this, &SliderSpinBinder::setWidgetValue_);
  connect(widget, &SliderSpinBox::valueChanged, this, &SliderSpinBinder::setSettingsValue_);
}

SliderSpinBinder::SliderSpinBinder(SliderSpinBox* widget, kelQt::BoundDoubleSetting* setting, QObject* parent,
  bool populateToolTip, bool populateLimits)
  : QObject(parent),
    widget_(widget)
{
  assert(widget && setting);
  kelQt::Settings::MetaData metaData;
  if ((populateToolTip || populateLimits) && lookUpMetaData(*setting, metaData) == 0)
  {
    if (populateToolTip)
      widget->setToolTip(metaData.toolTip());
    if (populateLimits)
    {
      // The decimals come first: the widget compares and rounds limits to its decimals, so a limit
      // finer than the widget's former decimals would otherwise be passed over.
      widget->setDecimals(metaData.numDecimals());
      // A missing limit leaves the widget's own and counts as unbounded for the step.
      const double lowest = std::numeric_limits<double>::lowest();
      const double highest = std::numeric_limits<double>::max();
      double minimum = lowest;
      double maximum = highest;
      if (metaData.minValue().isValid())
      {
        minimum = metaData.minValue().toDouble();
        widget->setMinimum(minimum);
      }
      if (metaData.maxValue().isValid())
      {
        maximum = metaData.maxValue().toDouble();
        widget->setMaximum(maximum);
      }
      // A step is derived only from two known limits that differ; otherwise the widget keeps its
      // own.
      if (minimum != lowest && maximum != highest && minimum != maximum)
        widget->setSingleStep(kelQt::BoundDoubleSetting::singleStep(minimum, maximum, metaData.numDecimals()));
    }
  }
  widget->setValue(setting->value());
  // Both ends deal in double, so they are connected directly and setting_ stays null in this form.
  connect(setting, &kelQt::BoundDoubleSetting::valueChanged, widget, &SliderSpinBox::setValue);
  connect(widget, &SliderSpinBox::valueChanged, setting, &kelQt::BoundDoubleSetting::setValue);
}

void SliderSpinBinder::setWidgetValue_(int value)
{
  // The widget may be destroyed before the binder, which leaves the QPointer null.
  if (widget_)
    widget_->setValue(value);
}

void SliderSpinBinder::setSettingsValue_(double value)
{
  // Rounds first, since a bare cast would turn 2.9 into 2.
  if (setting_)
    setting_->setValue(static_cast<int>(std::lround(value)));
}

}
