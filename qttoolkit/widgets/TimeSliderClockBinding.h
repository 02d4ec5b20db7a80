#pragma once

#include <memory>
#include <QObject>
#include "core/time/Clock.h"

class QSlider;

namespace kelQt {

/**
 * Ties a slider to a playback clock in both directions: the slider's position shows where the
 * clock's current time lies between its start and end times, and moving the slider sets the
 * clock's time. While the clock does not let the user edit the time (or there is no clock) the
 * slider is hidden, disabled or both, as the disabled mode says. Moves made for the clock never
 * make the slider emit valueChanged. The slider owns the binding; the clock must outlive it or
 * be unbound first. GUI thread only: the clock calls the binding on the thread that changes it.
 */
class TimeSliderClockBinding : public QObject
{
  Q_OBJECT

public:
  /// What happens to the slider while the clock is not user-editable or there is no clock.
  enum DisabledMode : int32_t
  {
    HIDE_SLIDER = 0,            ///< hidden; shown again when editable and allowed visible
    DISABLE_SLIDER = 1,         ///< disabled; visibility left alone
    HIDE_AND_DISABLE_SLIDER = 2 ///< both
  };

  /// Binds the slider (its child from now on) to the clock, which may be null.
  TimeSliderClockBinding(QSlider* slider, kelCore::Clock* clock, DisabledMode disabledMode);
  /// Unbinds the clock.
  ~TimeSliderClockBinding() override;

  /// Unbinds the current clock and binds the given one (null: none), then places the slider.
  void bindClock(kelCore::Clock* clock);
  /// Stops following the clock; the slider's visibility and enabled state stay as they are.
  void unbindClock();

  /// The mode given at construction.
  DisabledMode disabledMode() const;
  /// Whether the slider may be shown.
  bool allowVisible() const;

public slots:
  /// Allows the slider to show while the clock is editable (true) or hides it in every mode (false).
  void setAllowVisible(bool allowVisible);

private slots:
  /// Sets the clock's time from the slider position.
  void valueChanged_(int sliderPos);

private:
  class TimeObserver;
  class ModeObserver;

  /// Shows or hides and enables or disables the slider as the mode says.
  void fixEnabledState_(bool enabled);
  /// Places the slider from the clock's current time.
  void updateSliderTime_();
  /// Places the slider from the clock's current time (the time the clock reported is not used).
  void updateSliderTime_(const kelCore::TimeStamp& time);
  /// Whether a clock is bound and allows the user to edit the time.
  bool isClockEditable_() const;

  QSlider* slider_;
  kelCore::Clock* clock_;
  std::shared_ptr<TimeObserver> timeObserver_;
  std::shared_ptr<ModeObserver> modeObserver_;
  DisabledMode disabledMode_;
  bool allowVisible_;
};

}
