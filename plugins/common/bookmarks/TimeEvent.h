#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/// What a time bookmark does with the scenario clock.
enum TimeBookmarkType : int32_t
{
  TIME_PLAY = 0,
  /// Stops the clock for a number of seconds, then plays again.
  TIME_PAUSE = 1,
  TIME_STOP = 2,
  /// Switches the clock between real time and step time.
  TIME_REAL_TIME = 3,
  /// Sets the clock's time scale (shown as "Rate").
  TIME_STEP = 4,
  /// Moves the clock to a scenario time.
  TIME_JUMP_TO = 5
};

/**
 * Acts on the scenario clock when the bookmark list executes it: plays,
 * pauses, stops, switches real time, sets the time scale or jumps. The host
 * subclass implements the clock hooks, `clone` and `isEventValid`.
 */
class TimeEvent : public BMEvent
{
public:
  TimeEvent() = default;

  bool operator==(const BMEvent& other) const override;
  bool operator!=(const BMEvent& other) const { return !(*this == other); }
  /// One step of the kind's rule; true when a pause was set while the clock
  /// played, or a jump moved the clock.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
  bool cancel() override;
  std::string userCategoryString() const override;
  std::string userTextString() const override;
  /// Play, Pause and Stop exclude each other.
  bool isMutuallyExclusiveTo(const BMEvent* other) const override;
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& time) override;
  std::string serializeCategory() const override;
  std::string serializeText(const UTILS::FilenameFormatter* formatter) const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  std::string xmlEventType() const override;
  void toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  int priorityOrder() const override;
  void document(DocumentationFormatter& formatter) override;

  virtual bool play() = 0;
  virtual bool stop() = 0;
  virtual bool setRealTimeFlag(bool realTime) = 0;
  virtual bool setStep(double step) = 0;
  /// Moves the clock; the clock reports the jump to the list, which runs a
  /// nested pass inside this call.
  virtual bool setScenarioTime(const kelCore::TimeStamp& time) = 0;
  virtual kelCore::TimeStamp getScenarioTime() = 0;
  /// Whether a pause started by setPause has not run out yet.
  virtual bool isPauseActive() = 0;
  /// Stops the clock at this event's time and plays again after the seconds.
  virtual bool setPause(double seconds) = 0;

  TimeBookmarkType type() const { return type_; }
  void setType(TimeBookmarkType type) { type_ = type; }
  uint32_t pauseSeconds() const { return pauseSeconds_; }
  void setPauseSeconds(uint32_t seconds) { pauseSeconds_ = seconds; }
  double step() const { return step_; }
  void setStepValue(double step) { step_ = step; }
  bool realTime() const { return realTime_; }
  void setRealTime(bool realTime) { realTime_ = realTime; }
  kelCore::TimeStamp jumpToTime() const { return jumpToTime_; }
  void setJumpToTime(const kelCore::TimeStamp& time) { jumpToTime_ = time; }

private:
  std::string timeTypeToUserString_(TimeBookmarkType type) const;
  std::string timeTypeToFileString_(TimeBookmarkType type) const;
  TimeBookmarkType stringToTimeType_(const std::string& text) const;
  bool isMutuallyExcludable_() const;
  /// The jump-to time as the ordinal text under the event time's year, or as
  /// its seconds since that year when it lies before it; throws the time
  /// library's exception.
  std::string jumpToText_() const;
  /// The time the text names under the event time's year; throws the time
  /// library's exception.
  kelCore::TimeStamp parsedTime_(const std::string& text) const;
  /// Whether the clock passed the event time since the previous call.
  bool crossed_(const kelCore::TimeStamp& now) const;

  void executePlay(const kelCore::TimeStamp& time, bool jump);
  bool executePause(const kelCore::TimeStamp& time, bool jump);
  void executeStop(const kelCore::TimeStamp& time, bool jump);
  void executeRealTime(const kelCore::TimeStamp& time, bool jump);
  void executeIncrement(const kelCore::TimeStamp& time, bool jump);
  bool executeJump(const kelCore::TimeStamp& time, bool jump);

  kelCore::TimeStamp time_;
  TimeBookmarkType type_ = TIME_PAUSE;
  uint32_t pauseSeconds_ = 5;
  double step_ = 0.1;
  bool realTime_ = false;
  kelCore::TimeStamp jumpToTime_ = kelCore::MIN_TIME_STAMP;
  bool executed_ = false;
  kelCore::TimeStamp lastTime_;
};

}
}
