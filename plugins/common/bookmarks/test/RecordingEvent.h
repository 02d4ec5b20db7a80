#pragma once

#include <functional>
#include <string>
#include <vector>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace test {

/**
 * A bookmark event for the list's tests: it writes its name into a shared
 * journal on every execute and cancel call, and its answers are set by the
 * test.
 */
class RecordingEvent : public BMEvent
{
public:
  RecordingEvent(std::vector<std::string>& journal, const std::string& name, const kelCore::TimeStamp& time,
    int priority = 30)
    : journal_(journal),
      name_(name),
      time_(time),
      priority_(priority)
  {
  }

  /// Called from execute; its result is execute's result.
  std::function<bool(const kelCore::TimeStamp& now, bool isJump)> onExecute;
  // Makes cancel throw after it has written its entry.
  bool throwOnCancel = false;
  // When set, the event claims to exclude any RecordingEvent, whatever the time of either.
  bool exclusive = false;

  // The clone writes to the same journal but starts without the hook and with both flags off.
  BMEvent* clone() const override { return new RecordingEvent(journal_, name_, time_, priority_); }
  // Priority, flags and hook do not count. Derived events compare equal too, so a
  // DeletionRecordingEvent can serve as the duplicate of a plain one.
  bool operator==(const BMEvent& other) const override
  {
    const auto* recording = dynamic_cast<const RecordingEvent*>(&other);
    return recording != nullptr && recording->name_ == name_ && recording->time_ == time_;
  }
  bool execute(const kelCore::TimeStamp& now, bool isJump) override
  {
    // Written before the hook is called, so entries of a nested pass follow it and a throwing hook
    // still leaves its trace.
    journal_.push_back(name_ + (isJump ? " jump" : " run"));
    return onExecute ? onExecute(now, isJump) : false;
  }
  bool isEventValid() const override { return true; }
  bool canPreview() const override { return false; }
  void preview(bool) override {}
  bool cancel() override
  {
    journal_.push_back(name_ + " cancel");
    if (throwOnCancel)
      throw std::runtime_error("cancel failed");
    return false;
  }
  std::string userCategoryString() const override { return "Recording " + name_; }
  std::string userTextString() const override { return name_; }
  bool isMutuallyExclusiveTo(const BMEvent* other) const override
  {
    return exclusive && dynamic_cast<const RecordingEvent*>(other) != nullptr;
  }
  kelCore::TimeStamp timeStamp() const override { return time_; }
  void setTimeStamp(const kelCore::TimeStamp& time) override { time_ = time; }
  std::string serializeCategory() const override { return "__TEST::" + name_; }
  std::string serializeText(const UTILS::FilenameFormatter*) const override { return name_; }
  // Renames the event in place, which changes what it equals and what its later entries say.
  void setText(const std::string& text, const UTILS::FilenameFormatter*) override { name_ = text; }
  std::string xmlEventType() const override { return "Recording " + name_; }
  // The XML and frame members do nothing, so neither name nor time passes through them.
  void toXml(XML::XmlWriter&, const UTILS::FilenameFormatter*) const override {}
  void fromXml(XML::XmlTree&, const UTILS::FilenameFormatter*) override {}
  void constructFrame(QWidget*, FrameSignalProvider*) const override {}
  void populateFrame(QWidget*) const override {}
  void updateFromFrame(QWidget*) override {}
  bool isGuiValid(QWidget*) const override { return true; }
  int priorityOrder() const override { return priority_; }
  void document(DocumentationFormatter&) override { journal_.push_back(name_ + " document"); }

  /// Exposes the base's support operations.
  using BMEvent::compress_;
  using BMEvent::expand_;
  using BMEvent::horzAlignEnum_;
  using BMEvent::horzAlignStr_;
  using BMEvent::vertAlignEnum_;
  using BMEvent::vertAlignStr_;

private:
  std::vector<std::string>& journal_;
  std::string name_;
  kelCore::TimeStamp time_;
  int priority_;
};

/// A time of 1970 this many seconds (and nanoseconds) after the start of the year.
inline kelCore::TimeStamp at(int64_t seconds, int32_t nanoseconds = 0)
{
  // Seconds count from 0, so at(86400) is the start of the second day, and at(9, 999999999) lies
  // one nanosecond before at(10).
  return kelCore::TimeStamp(1970, kelCore::Seconds(seconds, nanoseconds));
}

/// A recording event that also notes its own deletion in the journal, as "<name> deleted".
class DeletionRecordingEvent : public RecordingEvent
{
public:
  // Keeps its own journal reference and name because the base's are private. That name is fixed
  // here: after setText the deletion is still noted under the old one. As clone is not overridden,
  // a clone is a plain RecordingEvent whose deletion goes unnoted.
  DeletionRecordingEvent(std::vector<std::string>& journal, const std::string& name,
    const kelCore::TimeStamp& time = at(1))
    : RecordingEvent(journal, name, time), deletions_(journal), name_(name)
  {
  }
  ~DeletionRecordingEvent() override { deletions_.push_back(name_ + " deleted"); }

private:
  std::vector<std::string>& deletions_;
  std::string name_;
};

}
}
}
