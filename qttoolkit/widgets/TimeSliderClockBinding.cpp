/*
 * Maps linearly between the slider's integer range and the clock's start-to-end span, in both
 * directions. Two observers forward clock callbacks to the binding: a set time or new bounds move
 * the slider, and a change of editability shows, hides, enables or disables it. Slider moves
 * arrive in valueChanged_ and set the clock's time. The slider's signals are blocked during both
 * kinds of update, so that one direction does not set off the other.
 */
#include "qttoolkit/widgets/TimeSliderClockBinding.h"

#include <algorithm>
#include <QSlider>
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"

namespace kelQt {

/// Places the slider whenever the clock's time is set.
class TimeSliderClockBinding::TimeObserver : public kelCore::Clock::TimeObserver
{
public:
  explicit TimeObserver(TimeSliderClockBinding* binding) : binding_(binding) {}

  void onSetTime(const kelCore::TimeStamp& time, bool) override { binding_->updateSliderTime_(time); }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  TimeSliderClockBinding* binding_;
};

/// Places the slider when the bounds change and follows the clock's editability.
class TimeSliderClockBinding::ModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  explicit ModeObserver(TimeSliderClockBinding* binding) : binding_(binding) {}

  void onModeChange(kelCore::Clock::Mode) override {}
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override { binding_->updateSliderTime_(); }
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool userEditable) override { binding_->fixEnabledState_(userEditable); }

private:
  TimeSliderClockBinding* binding_;
};

TimeSliderClockBinding::TimeSliderClockBinding(QSlider* slider, kelCore::Clock* clock, DisabledMode disabledMode)
  : QObject(slider),
    slider_(slider),
    clock_(nullptr),
    timeObserver_(std::make_shared<TimeObserver>(this)),
    modeObserver_(std::make_shared<ModeObserver>(this)),
    disabledMode_(disabledMode),
    allowVisible_(true)
{
  connect(slider_, &QSlider::valueChanged, this, &TimeSliderClockBinding::valueChanged_);
  bindClock(clock);
}

TimeSliderClockBinding::~TimeSliderClockBinding()
{
  // The observers hold a plain pointer to this binding, so they must be off the clock before it is
  // destroyed.
  unbindClock();
}

void TimeSliderClockBinding::bindClock(kelCore::Clock* clock)
{
  // Unbinding first keeps the observers from being registered twice when the same clock is bound
  // again.
  unbindClock();
  clock_ = clock;
  if (clock_)
  {
    clock_->registerTimeCallback(timeObserver_);
    clock_->registerModeChangeCallback(modeObserver_);
  }
  // A null clock counts as not editable, so this hides or disables the slider as the mode says,
  // while its position stays.
  fixEnabledState_(isClockEditable_());
  updateSliderTime_();
}

void TimeSliderClockBinding::unbindClock()
{
  if (!clock_)
    return;
  clock_->removeTimeCallback(timeObserver_);
  clock_->removeModeChangeCallback(modeObserver_);
  clock_ = nullptr;
}

TimeSliderClockBinding::DisabledMode TimeSliderClockBinding::disabledMode() const
{
  return disabledMode_;
}

bool TimeSliderClockBinding::allowVisible() const
{
  return allowVisible_;
}

void TimeSliderClockBinding::setAllowVisible(bool allowVisible)
{
  if (allowVisible == allowVisible_)
    return;
  allowVisible_ = allowVisible;
  if (allowVisible_)
    fixEnabledState_(isClockEditable_());
  else
    slider_->setVisible(false);
}

void TimeSliderClockBinding::valueChanged_(int sliderPos)
{
  if (!clock_)
    return;
  const int range = slider_->maximum() - slider_->minimum();
  // A slider without a range has no position to map to a time.
  if (range == 0)
    return;
  const kelCore::TimeStamp start = clock_->startTime();
  const double span = (clock_->endTime() - start).toDouble();
  if (span == 0.0)
    return;
  // On a slider from 0 to 100, position 25 gives 0.25; over a span of 200 seconds that is 50
  // seconds after the start.
  const double fraction = static_cast<double>(sliderPos - slider_->minimum()) / range;
  // Counted from the start's reference year, not from the start itself, to match the time stamp
  // built below.
  const double seconds = fraction * span + start.secondsSinceRefYear().toDouble();
  // Setting the time can lead back to updateSliderTime_ through the time observer. That nested
  // call finds the signals already blocked and, by restoring the earlier state instead of plainly
  // unblocking, leaves them so.
  const bool wasBlocked = slider_->blockSignals(true);
  clock_->setTime(kelCore::TimeStamp(start.referenceYear(), kelCore::Seconds(seconds)));
  slider_->blockSignals(wasBlocked);
}

void TimeSliderClockBinding::fixEnabledState_(bool enabled)
{
  // Being editable is not enough to show the slider; visibility must be allowed as well.
  if (disabledMode_ == HIDE_SLIDER || disabledMode_ == HIDE_AND_DISABLE_SLIDER)
    slider_->setVisible(enabled && allowVisible_);
  if (disabledMode_ == DISABLE_SLIDER || disabledMode_ == HIDE_AND_DISABLE_SLIDER)
    slider_->setEnabled(enabled);
}

void TimeSliderClockBinding::updateSliderTime_()
{
  if (!clock_)
    return;
  const kelCore::TimeStamp end = clock_->endTime();
  // An endless clock gives no span to place the time in, so the slider keeps its position.
  if (end == kelCore::INFINITE_TIME_STAMP)
    return;
  const kelCore::TimeStamp start = clock_->startTime();
  const double span = (end - start).toDouble();
  // Guards the division below against an empty span and skips bounds that run backwards.
  if (span <= 0.0)
    return;
  // At 50 seconds into a span of 200 the fraction is 0.25; on a slider from 0 to 99 that is 24.75,
  // set as 24.
  const double fraction = (clock_->currentTime() - start).toDouble() / span;
  // Bounded to the slider's range before the conversion, so that a time far outside the span
  // cannot overflow the int; inside the range this truncates toward zero as setValue expects.
  const double position = std::clamp(fraction * (slider_->maximum() - slider_->minimum()) + slider_->minimum(),
    static_cast<double>(slider_->minimum()), static_cast<double>(slider_->maximum()));
  const bool wasBlocked = slider_->blockSignals(true);
  slider_->setValue(static_cast<int>(position));
  slider_->blockSignals(wasBlocked);
}

void TimeSliderClockBinding::updateSliderTime_(const kelCore::TimeStamp&)
{
  updateSliderTime_();
}

bool TimeSliderClockBinding::isClockEditable_() const
{
  return clock_ && clock_->isUserEditable();
}

}
