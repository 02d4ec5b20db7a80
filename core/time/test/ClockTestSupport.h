#pragma once

#include <charconv>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include "core/time/Clock.h"
#include "core/time/VisualizationClockObserver.h"

namespace kelTest
{

/// The lines a ClockRecorder writes, in order.
typedef std::vector<std::string> EventLog;

/// The stamp at the given seconds of 2024, the year the clock tests play in.
inline kelCore::TimeStamp at(double seconds)
{
  return kelCore::TimeStamp(2024, kelCore::Seconds(seconds));
}

/// Text of a time stamp as "year+seconds", the fraction without trailing zeros: "2024+99.95".
inline std::string describe(const kelCore::TimeStamp& time)
{
  const kelCore::Seconds seconds = time.secondsSinceRefYear();
  std::string text = std::to_string(time.referenceYear()) + "+" + std::to_string(seconds.getSeconds());
  if (seconds.getNanoseconds() != 0)
  {
    std::string fraction = std::to_string(1000000000 + seconds.getNanoseconds()).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text;
}

/// Shortest text that reads back as the same double, independent of the locale.
inline std::string describe(double value)
{
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

/// Records every clock notification it hears, as one line of text each, into
/// a log that several recorders may share ("A: mode FREEWHEEL" with a name).
/// `adjuster` may change the proposal of adjustTime; `hook` runs after each
/// recorded event with its text.
class ClockRecorder : public kelCore::Clock::TimeObserver, public kelCore::VisualizationClockObserver
{
public:
  ClockRecorder() : log_(&ownLog_) {}
  ClockRecorder(EventLog& log, const std::string& name) : log_(&log), prefix_(name + ": ") {}

  /// The lines recorded so far.
  const EventLog& events() const { return *log_; }
  /// Forgets the lines recorded so far.
  void clear() { log_->clear(); }

  std::function<void(const kelCore::TimeStamp& oldTime, kelCore::TimeStamp& newTime)> adjuster;
  std::function<void(const std::string& event)> hook;

  void onSetTime(const kelCore::TimeStamp& time, bool isJump) override
  {
    record_("setTime " + describe(time) + (isJump ? " jump" : ""));
  }
  void onTimeLoop() override { record_("timeLoop"); }
  void adjustTime(const kelCore::TimeStamp& oldTime, kelCore::TimeStamp& newTime) override
  {
    record_("adjust " + describe(oldTime) + " " + describe(newTime));
    if (adjuster)
      adjuster(oldTime, newTime);
  }
  void onModeChange(kelCore::Clock::Mode mode) override
  {
    static const char* const NAMES[] = {"STEP", "REALTIME", "FREEWHEEL", "SIMULATION"};
    record_(std::string("mode ") + NAMES[mode]);
  }
  void onDirectionChange(kelCore::TimeDirection direction) override
  {
    static const char* const NAMES[] = {"FORWARD", "REVERSE", "STOP"};
    record_(std::string("direction ") + NAMES[direction]);
  }
  void onScaleChange(double scale) override { record_("scale " + describe(scale)); }
  void onBoundsChange(const kelCore::TimeStamp& start, const kelCore::TimeStamp& end) override
  {
    record_("bounds " + describe(start) + " " + describe(end));
  }
  void onCanLoopChange(bool canLoop) override { record_(std::string("canLoop ") + (canLoop ? "true" : "false")); }
  void onUserEditableChanged(bool userEditable) override
  {
    record_(std::string("editable ") + (userEditable ? "true" : "false"));
  }
  void onLockedToDataClockChange(bool locked) override { record_(std::string("locked ") + (locked ? "true" : "false")); }

private:
  void record_(const std::string& event)
  {
    log_->push_back(prefix_ + event);
    if (hook)
      hook(event);
  }

  EventLog ownLog_;
  EventLog* log_;
  std::string prefix_;
};

}

namespace kelCore
{

/// Prints time stamps in test failures as "year+seconds".
inline void PrintTo(const TimeStamp& time, std::ostream* os)
{
  *os << kelTest::describe(time);
}

}
