#pragma once

#include <QObject>
#include "core/time/TimeStamp.h"

class QSlider;

namespace kelQt {

class TimeWidget;

/**
 * Couples a slider (0..10000) and a time widget both ways over the widget's time range: moving
 * the slider sets the widget's time, and a change of the widget's time or range places the
 * slider without the slider signalling back. Neither is owned. GUI thread only.
 */
class SliderTimeWidgetBinding : public QObject
{
  Q_OBJECT

public:
  SliderTimeWidgetBinding(QSlider* slider, TimeWidget* timeWidget, QObject* parent = nullptr);

private slots:
  void setTimeWidgetValue_(int value);
  void setSliderValue_(const kelCore::TimeStamp& time);
  void rescaleSlider_();

private:
  QSlider* slider_;
  TimeWidget* timeWidget_;
};

}
