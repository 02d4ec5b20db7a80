/*
 * Bridges the clock's observer callbacks and Qt signals in both directions. Two observers
 * registered for the life of the object pass most notifications to emitTick_, which ignores their
 * arguments and reads the clock afresh. In the other direction setClockState turns a state into
 * calls on the clock.
 */
#include "osgplugins/media/QtClock.h"

namespace Ternelo2
{

class QtClock::TimeBinding : public kelCore::Clock::TimeObserver
{
public:
  // A plain pointer back to the owner; it stays valid because the owner's destructor unregisters
  // the observer.
  explicit TimeBinding(QtClock* clock) : clock_(clock) {}
  void onSetTime(const kelCore::TimeStamp&, bool) override { clock_->emitTick_(); }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  QtClock* clock_;
};

class QtClock::ModeBinding : public kelCore::Clock::ModeChangeObserver
{
public:
  explicit ModeBinding(QtClock* clock) : clock_(clock) {}
  void onModeChange(kelCore::Clock::Mode) override { clock_->emitTick_(); }
  void onDirectionChange(kelCore::TimeDirection) override { clock_->emitTick_(); }
  void onScaleChange(double) override { clock_->emitTick_(); }
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override { clock_->emitTick_(); }
  void onCanLoopChange(bool) override {}
  // Editability does not produce a tick; it has its own signal.
  void onUserEditableChanged(bool userEditable) override { clock_->emitEditableChanged_(userEditable); }

private:
  QtClock* clock_;
};

QtClock::QtClock(kelCore::Clock& clock, QObject* parent)
  : QObject(parent),
    clock_(clock),
    timeBinding_(std::make_shared<TimeBinding>(this)),
    modeBinding_(std::make_shared<ModeBinding>(this))
{
  clock_.registerTimeCallback(timeBinding_);
  clock_.registerModeChangeCallback(modeBinding_);
}

QtClock::~QtClock()
{
  // Shared ownership could keep an observer alive beyond this object, so both must be unregistered
  // before their back pointers dangle.
  clock_.removeModeChangeCallback(modeBinding_);
  clock_.removeTimeCallback(timeBinding_);
}

void QtClock::setClockState(const ClockState& clockState)
{
  // These are separate calls: a notification the clock sends between them causes a tick with a
  // partly applied state.
  clock_.setTime(clockState.timeStamp());
  clock_.setTimeScale(clockState.scaleOfRealTime());
  clock_.setRealTime(clockState.realTimeMode() == 1);
  switch (clockState.direction())
  {
  case kelCore::FORWARD:
    clock_.playForward();
    break;
  case kelCore::REVERSE:
    clock_.playReverse();
    break;
  case kelCore::STOP:
    clock_.stop();
    break;
  }
}

void QtClock::stop()
{
  clock_.stop();
}

void QtClock::emitTick_()
{
  emit tick(ClockState(clock_));
}

void QtClock::emitEditableChanged_(bool editable)
{
  emit userEditableChanged(editable);
}

}
