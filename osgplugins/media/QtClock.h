#pragma once

#include <memory>
#include <QObject>
#include "core/time/Clock.h"
#include "osgplugins/media/ClockState.h"

namespace Ternelo2
{

/**
 * Turns every change the scenario clock reports (time, mode, direction,
 * scale, bounds) into a tick that carries the state of the whole clock as it
 * is then, and applies a clock state to the clock. It lives in the thread
 * that notifies the clock's observers; the clock outlives it.
 */
class QtClock : public QObject
{
  Q_OBJECT

public:
  QtClock(kelCore::Clock& clock, QObject* parent = nullptr);
  ~QtClock() override;

public slots:
  /// Sets the time, the scale and the real-time flag, then plays forward, backwards or stops by the direction.
  void setClockState(const Ternelo2::ClockState& clockState);
  void stop();

signals:
  void tick(const Ternelo2::ClockState& clockState);
  void userEditableChanged(bool isEditable);

private:
  class TimeBinding;
  class ModeBinding;

  void emitTick_();
  void emitEditableChanged_(bool editable);

  kelCore::Clock& clock_;
  std::shared_ptr<TimeBinding> timeBinding_;
  std::shared_ptr<ModeBinding> modeBinding_;
};

}
