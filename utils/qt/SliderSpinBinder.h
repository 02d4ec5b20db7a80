#pragma once

#include <QObject>
#include <QPointer>

namespace kelQt { class BoundDoubleSetting; class BoundIntegerSetting; }

namespace UTILS
{

class SliderSpinBox;

/**
 * Ties a slider spin box to a bound integer or double setting in both directions; on request it first
 * copies the setting's tool tip and limits (and, for a double, its decimals and a step) into the widget.
 * It owns neither; both must be given.
 */
class SliderSpinBinder : public QObject
{
  Q_OBJECT

public:
  /// The setting's value is written rounded to the nearest integer, halves away from zero.
  SliderSpinBinder(SliderSpinBox* widget, kelQt::BoundIntegerSetting* setting, QObject* parent,
    bool populateToolTip = true, bool populateLimits = true);
  SliderSpinBinder(SliderSpinBox* widget, kelQt::BoundDoubleSetting* setting, QObject* parent,
    bool populateToolTip = true, bool populateLimits = true);

private slots:
  void setWidgetValue_(int value);
  void setSettingsValue_(double value);

private:
  QPointer<SliderSpinBox> widget_;
  /// Only in the integer form.
  QPointer<kelQt::BoundIntegerSetting> setting_;
};

}
