#pragma once

#include <memory>
#include <QObject>
#include "core/time/Clock.h"

namespace kelData { class DataStore; }

namespace kelQt {

class ReferenceYearCache;
class TimeWidget;

/**
 * Couples a time widget with the playback clock: the widget's range follows the clock's bounds
 * (open-ended in live mode unless the live end time is respected) and the data store's
 * reference year. With time binding on, the widget also shows the clock's time, user edits set
 * the clock's time, and the widget is enabled only while the clock is user-editable. The widget
 * is the binding's parent; clock and store are not owned and are unbound at destruction. GUI
 * thread only: the clock must call its observers there.
 */
class TimeWidgetClockBinding : public QObject
{
  Q_OBJECT

public:
  explicit TimeWidgetClockBinding(TimeWidget* parent);
  ~TimeWidgetClockBinding() override;

  /// Unbinds the previous clock and binds this one (null: none); `bindTime` also couples time and enabled state.
  void bindClock(kelCore::Clock* clock, bool bindTime = true);
  void unbindClock();
  /// Unbinds the previous store and follows this one's reference year (null: none).
  void bindDataStore(kelData::DataStore* dataStore);
  void unbindDataStore();
  /// Whether the range ends at the clock's end time also in live mode (initially true).
  void setRespectLiveModeEndTime(bool respect);

private slots:
  void setClockTime_(const kelCore::TimeStamp& clockTime);
  void passRefYearToChildren_();

private:
  class TimeObserver;
  class ModeObserver;

  void updateWidgetBounds_(bool withSignals);
  void updateDisabledState_();
  void updateWidgetTime_(const kelCore::TimeStamp& time);

  TimeWidget* timeWidget_;
  kelCore::Clock* clock_ = nullptr;
  bool bindTime_ = false;
  std::shared_ptr<TimeObserver> timeObserver_;
  std::shared_ptr<ModeObserver> modeObserver_;
  kelData::DataStore* dataStore_ = nullptr;
  std::shared_ptr<ReferenceYearCache> refYearCache_;
  bool respectLiveModeEndTime_ = true;
};

}
