#pragma once

#include <QObject>
#include <QTimer>
#include "plugins/common/bookmarks/TimeEvent.h"

namespace kelCore { class Clock; }
namespace kelData { class DataStore; }

namespace Orvane { namespace BookmarkEvents {

/**
 * The time bookmark in the program: drives the scenario clock (play, stop, real or step time,
 * rate, jump) and pauses playback for a wall-clock duration, resting the scene exactly at the
 * bookmark and playing forward when the pause runs out. In live mode it does nothing and is not
 * valid. Its editor is a TimeChangeGui.
 */
class KelTimeChange : public QObject, public Ternelo2::BookmarkEvents::TimeEvent
{
  Q_OBJECT

public:
  /// The clock and the store are not owned; they outlive every event.
  KelTimeChange(kelCore::Clock& clock, kelData::DataStore& dataStore);
  /// A copy of the event with a pause timer of its own, not running.
  KelTimeChange(const KelTimeChange& other);
  ~KelTimeChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  /// Stops a running pause of a Pause event (true); the clock stays stopped.
  bool cancel() override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;

  bool play() override;
  bool stop() override;
  bool setRealTimeFlag(bool realTime) override;
  bool setStep(double step) override;
  bool setScenarioTime(const kelCore::TimeStamp& time) override;
  kelCore::TimeStamp getScenarioTime() override;
  bool isPauseActive() override;
  /// Stops the clock at this event's time and starts the pause; a pause longer than the timer
  /// holds lasts as long as it can.
  bool setPause(double seconds) override;

private slots:
  void unpause_();

private:
  void connectTimer_();

  kelCore::Clock& clock_;
  kelData::DataStore& dataStore_;
  QTimer pauseTimer_{this};
};

} }
