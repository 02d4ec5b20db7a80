/*
 * Listens to a clock through two observer objects and to a data store through a reference year
 * cache, and turns their calls into changes of the widget's range, time and enabled state. Edits
 * go the other way: the widget's timeEdited sets the clock's time. The observers point back to the
 * binding, so a clock has to outlive its binding or be unbound first.
 */
#include "qttoolkit/timeentry/TimeWidgetClockBinding.h"

#include <QSignalBlocker>
#include "kelData/DataStore.h"
#include "qttoolkit/timeentry/ReferenceYearCache.h"
#include "qttoolkit/timeentry/TimeWidget.h"

namespace kelQt {

// As a nested class it may call the binding's private update methods. It holds a plain pointer, so
// it must be unregistered before the binding is destroyed.
class TimeWidgetClockBinding::TimeObserver : public kelCore::Clock::TimeObserver
{
public:
  explicit TimeObserver(TimeWidgetClockBinding* binding) : binding_(binding) {}
  void onSetTime(const kelCore::TimeStamp& time, bool) override { binding_->updateWidgetTime_(time); }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  TimeWidgetClockBinding* binding_;
};

class TimeWidgetClockBinding::ModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  explicit ModeObserver(TimeWidgetClockBinding* binding) : binding_(binding) {}
  void onModeChange(kelCore::Clock::Mode) override {}
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  // Ignores the arguments, since updateWidgetBounds_ reads the bounds from the clock and may
  // replace the end.
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override
  {
    binding_->updateWidgetBounds_(true);
  }
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override { binding_->updateDisabledState_(); }

private:
  TimeWidgetClockBinding* binding_;
};

TimeWidgetClockBinding::TimeWidgetClockBinding(TimeWidget* parent)
  : QObject(parent),
    timeWidget_(parent),
    timeObserver_(std::make_shared<TimeObserver>(this)),
    modeObserver_(std::make_shared<ModeObserver>(this)),
    refYearCache_(std::make_shared<ReferenceYearCache>())
{
  connect(timeWidget_, &TimeWidget::timeEdited, this, &TimeWidgetClockBinding::setClockTime_);
  connect(refYearCache_.get(), &ReferenceYearCache::referenceYearChanged, this,
    &TimeWidgetClockBinding::passRefYearToChildren_);
  // With `bindTime` false, updateDisabledState_ leaves the widget enabled or disabled as it was
  // until a clock is bound.
  bindClock(nullptr, false);
  bindDataStore(nullptr);
}

// When the widget deletes the binding as its child, TimeWidget's own destructor has already run,
// so the unbind methods must not touch the widget.
TimeWidgetClockBinding::~TimeWidgetClockBinding()
{
  unbindClock();
  unbindDataStore();
}

void TimeWidgetClockBinding::bindClock(kelCore::Clock* clock, bool bindTime)
{
  unbindClock();
  clock_ = clock;
  bindTime_ = bindTime;
  if (clock_)
  {
    clock_->registerTimeCallback(timeObserver_);
    clock_->registerModeChangeCallback(modeObserver_);
  }
  // A null clock with `bindTime` true disables the widget here. The range goes in before the time,
  // so the time meets the new clock's bounds and not the old ones.
  updateDisabledState_();
  updateWidgetBounds_(false);
  if (clock_)
    updateWidgetTime_(clock_->currentTime());
}

void TimeWidgetClockBinding::unbindClock()
{
  if (clock_)
  {
    clock_->removeTimeCallback(timeObserver_);
    clock_->removeModeChangeCallback(modeObserver_);
  }
  clock_ = nullptr;
}

void TimeWidgetClockBinding::bindDataStore(kelData::DataStore* dataStore)
{
  unbindDataStore();
  dataStore_ = dataStore;
  if (dataStore_)
  {
    dataStore_->addScenarioListener(refYearCache_);
    // Called by hand so that the cache takes up the store's present year without waiting for a
    // change.
    refYearCache_->onScenarioPropertiesChange(dataStore_);
  }
  updateWidgetBounds_(false);
}

void TimeWidgetClockBinding::unbindDataStore()
{
  if (dataStore_)
    dataStore_->removeScenarioListener(refYearCache_);
  dataStore_ = nullptr;
}

void TimeWidgetClockBinding::setRespectLiveModeEndTime(bool respect)
{
  if (respect == respectLiveModeEndTime_)
    return;
  respectLiveModeEndTime_ = respect;
  updateWidgetBounds_(false);
}

void TimeWidgetClockBinding::updateWidgetBounds_(bool withSignals)
{
  if (!clock_)
    return;
  // A cached year of 0 or less counts as unset; a clock that starts in 2024 then gives 2024.
  int year = refYearCache_->referenceYear();
  if (year <= 0)
    year = clock_->startTime().referenceYear();
  kelCore::TimeStamp end = clock_->endTime();
  if (!respectLiveModeEndTime_ && clock_->isLiveMode())
    end = kelCore::INFINITE_TIME_STAMP;
  if (withSignals)
  {
    timeWidget_->setTimeRange(year, clock_->startTime(), end);
    return;
  }
  // Drops the timeRangeChanged that setTimeRange emits for a new range.
  const QSignalBlocker blocker(timeWidget_);
  timeWidget_->setTimeRange(year, clock_->startTime(), end);
}

void TimeWidgetClockBinding::updateDisabledState_()
{
  if (bindTime_)
    timeWidget_->setEnabled(clock_ != nullptr && clock_->isUserEditable());
}

void TimeWidgetClockBinding::updateWidgetTime_(const kelCore::TimeStamp& time)
{
  if (bindTime_)
    timeWidget_->setTimeStamp(time);
}

void TimeWidgetClockBinding::setClockTime_(const kelCore::TimeStamp& clockTime)
{
  // A time the clock already has is not set again, which spares its observers a needless round.
  if (!bindTime_ || !clock_ || clock_->currentTime() == clockTime)
    return;
  if (clock_->isUserEditable())
    clock_->setTime(clockTime);
}

void TimeWidgetClockBinding::passRefYearToChildren_()
{
  if (!clock_)
    return;
  updateWidgetBounds_(true);
  timeWidget_->setTimeStamp(clock_->currentTime());
}

}
