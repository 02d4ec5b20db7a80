/*
 * Maps the slider's integer position linearly onto the time widget's range and back, in seconds
 * counted from the reference year of the range's start. A slider move sets the widget's time; the
 * widget's timeChanged then comes back and places the slider with its signals blocked, which ends
 * the loop.
 */
#include "qttoolkit/timeentry/SliderTimeWidgetBinding.h"

#include <algorithm>
#include <QSignalBlocker>
#include <QSlider>
#include "qttoolkit/timeentry/TimeWidget.h"

namespace kelQt {

SliderTimeWidgetBinding::SliderTimeWidgetBinding(QSlider* slider, TimeWidget* timeWidget, QObject* parent)
  : QObject(parent),
    slider_(slider),
    timeWidget_(timeWidget)
{
  slider_->setRange(0, 10000);
  connect(slider_, &QSlider::valueChanged, this, &SliderTimeWidgetBinding::setTimeWidgetValue_);
  connect(timeWidget_, &TimeWidget::timeChanged, this, &SliderTimeWidgetBinding::setSliderValue_);
  connect(timeWidget_, &TimeWidget::timeRangeChanged, this, &SliderTimeWidgetBinding::rescaleSlider_);
  rescaleSlider_();
}

void SliderTimeWidgetBinding::setTimeWidgetValue_(int value)
{
  const kelCore::TimeStamp start = timeWidget_->timeRangeStart();
  const int year = start.referenceYear();
  const double s0 = start.secondsSinceRefYear().toDouble();
  // Counts the end from the start's year too, so a range that crosses New Year still gives s1 >
  // s0.
  const double s1 = timeWidget_->timeRangeEnd().secondsSinceRefYear(year).toDouble();
  const int maximum = slider_->maximum();
  if (s1 <= s0 || maximum == 0)
    return;
  // With a range of 0 to 7200 s, position 2500 gives 2500 * 7200 / 10000 = 1800 s.
  const kelCore::TimeStamp time(year, kelCore::Seconds(value * (s1 - s0) / maximum + s0));
  if (time != timeWidget_->timeStamp())
    timeWidget_->setTimeStamp(time);
}

void SliderTimeWidgetBinding::setSliderValue_(const kelCore::TimeStamp& time)
{
  const kelCore::TimeStamp start = timeWidget_->timeRangeStart();
  const int year = start.referenceYear();
  const double s0 = start.secondsSinceRefYear().toDouble();
  const double s1 = timeWidget_->timeRangeEnd().secondsSinceRefYear(year).toDouble();
  const int maximum = slider_->maximum();
  if (s1 <= s0 || maximum == 0)
    return;
  // A time outside the range puts the slider at an end: 9000 s in a range of 0 to 7200 s becomes
  // 7200 s, position 10000.
  const double seconds = std::clamp(time.secondsSinceRefYear(year).toDouble(), s0, s1);
  const QSignalBlocker blocker(slider_);
  slider_->setValue(static_cast<int>(maximum * (seconds - s0) / (s1 - s0)));
}

void SliderTimeWidgetBinding::rescaleSlider_()
{
  setSliderValue_(timeWidget_->timeStamp());
}

}
