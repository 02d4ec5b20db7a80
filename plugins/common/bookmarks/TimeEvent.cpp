/*
 * Starts, pauses or stops playback, changes its step or real-time flag, or moves the clock when
 * the scenario clock reaches the event's time. execute picks one handler by type_; the handlers
 * compare the new time with lastTime_, left by the previous pass, and crossed_ uses executed_ to
 * keep an action from running twice. The actions themselves are hooks such as play and
 * setScenarioTime. Jump targets are written and read relative to the year of time_, so that time
 * must be set before setText or fromXml runs.
 */
#include <cmath>
#include <cstdlib>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/text/RegularExpression.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TimeString.h"
#include "utils/time/TimeStringParser.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/TimeEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

std::string trimmed(const std::string& text)
{
  return kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS);
}

/// The runs of characters other than the separators.
std::vector<std::string> fields(const std::string& text, const std::string& separators)
{
  std::vector<std::string> out;
  kelCore::stringTokenizer(out, text, separators, true, true);
  return out;
}

/// A strict decimal number of the whole field, 0 with the report otherwise.
double strictDouble(const std::string& field, const char* message)
{
  double value = 0;
  // Trimmed first because a field keeps the blank after the colon: "Step: 2.5" leaves " 2.5".
  if (!kelCore::isValidNumber(trimmed(field), value, true))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << message << "\n";
    return 0;
  }
  return value;
}

void reportTimeException(const char* operation, const kelCore::TimeException& e)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Time exception caught in TimeEvent::" << operation
    << "(): " << e.message() << "\n";
}

}

bool TimeEvent::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* time = dynamic_cast<const TimeEvent*>(&other);
  if (time == nullptr || time->type_ != type_ || !(time->time_ == time_))
    return false;
  // Only the setting that belongs to the type counts: two Play events at the same time are equal
  // even when their step_ values differ.
  switch (type_)
  {
  case TIME_PLAY:
  case TIME_STOP:
    return true;
  case TIME_PAUSE:
    return time->pauseSeconds_ == pauseSeconds_;
  case TIME_REAL_TIME:
    return time->realTime_ == realTime_;
  case TIME_STEP:
    return time->step_ == step_;
  case TIME_JUMP_TO:
    return time->jumpToTime_ == jumpToTime_;
  }
  return false;
}

// True when the clock has reached or passed the event's time since the last pass. Both ends are
// inclusive: for an event at 10, last 9.5 and now 10 fires, and the next pass, with last 10 and
// now 10.5, would fire again but for executed_.
bool TimeEvent::crossed_(const kelCore::TimeStamp& now) const
{
  return !executed_ && lastTime_ <= time_ && now >= time_;
}

bool TimeEvent::execute(const kelCore::TimeStamp& now, bool isJump)
{
  // For an event at 10 that jumps to 50, the nested pass leaves lastTime_ at 50. Putting 10 back
  // afterwards would make the next pass, at 50.5, seem to cross 10 again.
  const kelCore::TimeStamp last = lastTime_;
  bool moved = false;
  switch (type_)
  {
  case TIME_PLAY:
    executePlay(now, isJump);
    break;
  case TIME_PAUSE:
    moved = executePause(now, isJump);
    break;
  case TIME_STOP:
    executeStop(now, isJump);
    break;
  case TIME_REAL_TIME:
    executeRealTime(now, isJump);
    break;
  case TIME_STEP:
    executeIncrement(now, isJump);
    break;
  case TIME_JUMP_TO:
    moved = executeJump(now, isJump);
    break;
  }
  // A hook that moved the clock ran a nested pass, which set the time already.
  if (lastTime_ == last)
    lastTime_ = now;
  return moved;
}

void TimeEvent::executePlay(const kelCore::TimeStamp& time, bool jump)
{
  // Only a jump to the event's time or beyond calls play; in normal play the clock is already
  // moving.
  if (!jump)
    return;
  executed_ = false;
  if (time >= time_)
  {
    executed_ = true;
    play();
  }
}

// A jump first drops a pause that is still active, then pauses only when it lands exactly on the
// event's time, and returns false. In normal play, crossing the time pauses and returns true,
// which ends the list's pass.
bool TimeEvent::executePause(const kelCore::TimeStamp& time, bool jump)
{
  if (jump)
  {
    executed_ = false;
    if (isPauseActive())
      cancel();
    if (time == time_)
    {
      executed_ = true;
      setPause(pauseSeconds_);
    }
    return false;
  }
  if (!crossed_(time))
    return false;
  // Set before the hook, so that a pass started from within setPause finds the event already
  // executed.
  executed_ = true;
  setPause(pauseSeconds_);
  return true;
}

void TimeEvent::executeStop(const kelCore::TimeStamp& time, bool jump)
{
  if (jump)
    executed_ = false;
  // A jump stops playback only when it lands on the time: for an event at 10 a jump to 10 stops,
  // one to 25 does not.
  if (jump ? time == time_ : crossed_(time))
  {
    executed_ = true;
    stop();
  }
}

void TimeEvent::executeRealTime(const kelCore::TimeStamp& time, bool jump)
{
  if (jump)
    executed_ = false;
  // A jump beyond the time counts too, since the flag stays in force after that moment: an event
  // at 10 is applied by a jump to 25. The step below follows the same rule.
  if (jump ? time >= time_ : crossed_(time))
  {
    executed_ = true;
    setRealTimeFlag(realTime_);
  }
}

void TimeEvent::executeIncrement(const kelCore::TimeStamp& time, bool jump)
{
  if (jump)
    executed_ = false;
  if (jump ? time >= time_ : crossed_(time))
  {
    executed_ = true;
    setStep(step_);
  }
}

bool TimeEvent::executeJump(const kelCore::TimeStamp& time, bool jump)
{
  // executed_ takes no part, so an event at 10 with target 5 moves the clock back each time
  // playback crosses 10 and makes a loop.
  const bool due = jump ? time == time_ : (lastTime_ <= time_ && time >= time_);
  // Without the comparison with the target, an event at 10 that jumps to 10 would set the clock,
  // be due again in the nested pass and never come to an end.
  if (!due || getScenarioTime() == jumpToTime_)
    return false;
  setScenarioTime(jumpToTime_);
  return true;
}

bool TimeEvent::canPreview() const
{
  return false;
}

void TimeEvent::preview(bool)
{
}

bool TimeEvent::cancel()
{
  return false;
}

std::string TimeEvent::userCategoryString() const
{
  return "Time";
}

std::string TimeEvent::userTextString() const
{
  std::string text = timeTypeToUserString_(type_);
  switch (type_)
  {
  case TIME_PAUSE:
    return text + ": " + std::to_string(pauseSeconds_) + " sec";
  case TIME_REAL_TIME:
    return text + (realTime_ ? ": True" : ": False");
  case TIME_STEP:
    return text + ": " + numberText(step_, 2) + " sec";
  case TIME_JUMP_TO:
    text += ": ";
    try
    {
      return text + jumpToText_();
    }
    catch (const kelCore::TimeException& e)
    {
      reportTimeException("userTextString", e);
      return text;
    }
  default:
    return text;
  }
}

bool TimeEvent::isMutuallyExclusiveTo(const BMEvent* other) const
{
  const auto* time = dynamic_cast<const TimeEvent*>(other);
  // Two events exclude each other when each is a play, pause or stop. Their times are not compared
  // here, and a null other gives false.
  return time != nullptr && isMutuallyExcludable_() && time->isMutuallyExcludable_();
}

kelCore::TimeStamp TimeEvent::timeStamp() const
{
  return time_;
}

void TimeEvent::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string TimeEvent::serializeCategory() const
{
  return "__ORVANE::TIME";
}

std::string TimeEvent::serializeText(const UTILS::FilenameFormatter*) const
{
  std::string text = timeTypeToFileString_(type_);
  switch (type_)
  {
  case TIME_PAUSE:
    return text + ": " + std::to_string(pauseSeconds_);
  case TIME_REAL_TIME:
    return text + (realTime_ ? ": True" : ": False");
  case TIME_STEP:
    return text + ": " + numberText(step_);
  case TIME_JUMP_TO:
    text += ": ";
    try
    {
      return text + jumpToText_();
    }
    catch (const kelCore::TimeException& e)
    {
      reportTimeException("serializeText", e);
      return text;
    }
  default:
    return text;
  }
}

void TimeEvent::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  const std::string unquoted = UTILS::remove_quotes(text);
  const std::vector<std::string> parts = fields(unquoted, ":");
  if (parts.empty())
    return;
  // The type is taken even when nothing follows the colon; its setting then keeps the former
  // value.
  type_ = stringToTimeType_(parts[0]);
  if (parts.size() < 2)
    return;
  switch (type_)
  {
  case TIME_PAUSE:
    if (!kelCore::isValidNumber(trimmed(parts[1]), pauseSeconds_, true))
    {
      pauseSeconds_ = 0;
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Encountered invalid number for Bookmark pause time\n";
    }
    break;
  case TIME_REAL_TIME:
    // Index 0 is the blank after the colon, so the word is compared from index 1. The size is
    // checked first because compare throws when its start lies beyond the text.
    realTime_ = parts[1].size() > 1 && parts[1].compare(1, 4, "True") == 0;
    break;
  case TIME_STEP:
    step_ = strictDouble(parts[1], "Encountered invalid number for Bookmark time step");
    break;
  case TIME_JUMP_TO:
    // The colons tell the two forms apart. "Jump To: 001 2000 00:00:05" splits into four parts and
    // is read as an ordinal time; "Jump To: 37.5" has two and is taken as seconds from the start
    // of the event time's year.
    if (parts.size() < 4)
    {
      const double seconds = strictDouble(parts[1], "Encountered invalid number for Bookmark jump to time");
      jumpToTime_ = kelCore::TimeStamp(time_.referenceYear(), kelCore::Seconds(seconds));
      break;
    }
    {
      // Split at blanks, the ordinal form gives "Jump", "To:", "001", "2000" and "00:00:05", so
      // the time is words 2 to 4. With fewer than five words the former target stays.
      const std::vector<std::string> words = fields(UTILS::remove_quotes(text), kelCore::STR_WHITE_SPACE_CHARS);
      if (words.size() < 5)
        break;
      try
      {
        jumpToTime_ = parsedTime_(words[2] + " " + words[3] + " " + words[4]);
      }
      catch (const kelCore::TimeException& e)
      {
        reportTimeException("setText", e);
      }
    }
    break;
  default:
    break;
  }
}

std::string TimeEvent::xmlEventType() const
{
  return userCategoryString();
}

void TimeEvent::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  switch (type_)
  {
  case TIME_PLAY:
    writer.writeTag("Play", "", "", "");
    break;
  case TIME_PAUSE:
    writer.writeTag("Pause", std::to_string(pauseSeconds_), "", "");
    break;
  case TIME_STOP:
    writer.writeTag("Stop", "", "", "");
    break;
  case TIME_REAL_TIME:
    writer.writeTag("RealTime", realTime_ ? "True" : "False", "", "");
    break;
  case TIME_STEP:
    // The element is named Rate although the text form says Step; fromXml looks for this name.
    writer.writeTag("Rate", numberText(step_), "", "");
    break;
  case TIME_JUMP_TO:
    try
    {
      writer.writeTag("JumpTo", jumpToText_(), "", "");
    }
    catch (const kelCore::TimeException& e)
    {
      reportTimeException("toXml", e);
    }
    break;
  }
}

void TimeEvent::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  // Dereferences the child unchecked, so it may be called only in a branch that has found that
  // name.
  const auto text = [&element](const char* name) { return element.findChild(name)->text(); };
  // The first element found decides, in this order, and none of the six gives Play.
  if (element.findChild("Play") != nullptr)
    type_ = TIME_PLAY;
  else if (element.findChild("Stop") != nullptr)
    type_ = TIME_STOP;
  else if (element.findChild("Pause") != nullptr)
  {
    type_ = TIME_PAUSE;
    // A negative pause is no pause, as setText has it.
    const long seconds = std::strtol(text("Pause").c_str(), nullptr, 0);
    pauseSeconds_ = seconds < 0 ? 0 : static_cast<uint32_t>(seconds);
  }
  else if (element.findChild("Rate") != nullptr)
  {
    type_ = TIME_STEP;
    step_ = std::strtod(text("Rate").c_str(), nullptr);
  }
  else if (element.findChild("JumpTo") != nullptr)
  {
    type_ = TIME_JUMP_TO;
    if (!text("JumpTo").empty())
    {
      try
      {
        jumpToTime_ = parsedTime_(text("JumpTo"));
      }
      catch (const kelCore::TimeException& e)
      {
        reportTimeException("fromXml", e);
      }
    }
  }
  else if (element.findChild("RealTime") != nullptr)
  {
    type_ = TIME_REAL_TIME;
    realTime_ = UTILS::stringIsTrueToken(element.stringDataNE("RealTime", "False"));
  }
  else
    type_ = TIME_PLAY;
}

void TimeEvent::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void TimeEvent::populateFrame(QWidget*) const
{
}

void TimeEvent::updateFromFrame(QWidget*)
{
}

bool TimeEvent::isGuiValid(QWidget*) const
{
  return true;
}

int TimeEvent::priorityOrder() const
{
  switch (type_)
  {
  case TIME_REAL_TIME:
    return 10;
  case TIME_PAUSE:
    return 50;
  case TIME_JUMP_TO:
    return 60;
  default:
    return 30;
  }
}

void TimeEvent::document(DocumentationFormatter& formatter)
{
  struct Record
  {
    const char* suffix;
    const char* description;
    std::vector<std::pair<const char*, const char*>> arguments;
    std::vector<const char*> examples;
  };
  // Each kind gets an entry of its own, as the arguments differ: the suffix ": Pause" makes the
  // title "Time: Pause", while the serialized category is the same in all six. The word that opens
  // an example must be one that stringToTimeType_ finds.
  const Record records[] = {
    {": Change Rate", "Change the step-time or real-time rate multiplier.",
      {{"Rate:", "Use the string \"Rate:\" here to indicate the change rate sub-function."},
        {"Value", "Time step or real-time rate to set."}},
      {"Rate: 5.5", "Rate: 1.0"}},
    {": Jump To", "Jump to the specified scenario time.",
      {{"Jump To:", "Use the string \"Jump To:\" here to indicate the jump to sub-function."},
        {"JDay", "Julian day for the scenario time."}, {"Year", "Year of validity for the Julian day."},
        {"Time", "Scenario time string in format HH:MM:SS.sss"}},
      {"Jump To: 001 2000 00:00:00", "Jump To: 001 2000 00:00:05"}},
    {": Pause", "Stop playing at the current time.",
      {{"Pause:", "Use the string \"Pause:\" here to indicate the pause sub-function."},
        {"Seconds", "Positive whole-number seconds to pause playback before resuming."}},
      {"Pause: 2", "Pause: 5"}},
    {": Play", "Start playing at the current time.",
      {{"Play", "Use the string \"Play\" here to indicate the play sub-function."}}, {"Play"}},
    {": Real-Time", "Toggle the real-time vs step-time flag.",
      {{"Real Time:", "Use the string \"Real Time:\" here to indicate the real-time sub-function."},
        {"Flag", "If \"True\", then set to real-time; if \"False\" then set to step-time."}},
      {"Real Time: True", "Real Time: False"}},
    {": Stop", "Stop playing at the current time.",
      {{"Stop", "Use the string \"Stop\" here to indicate the stop sub-function."}}, {"Stop"}},
  };
  for (const Record& record : records)
  {
    EventDocumentation documentation(userCategoryString() + record.suffix, serializeCategory());
    documentation.description = record.description;
    for (const auto& [name, description] : record.arguments)
      documentation.addArgument(name, description, true);
    for (const char* example : record.examples)
      documentation.addExample(example);
    formatter.write(documentation);
  }
}

std::string TimeEvent::timeTypeToUserString_(TimeBookmarkType type) const
{
  // Only the step type differs: users read "Rate", files hold "Step".
  return type == TIME_STEP ? "Rate" : timeTypeToFileString_(type);
}

std::string TimeEvent::timeTypeToFileString_(TimeBookmarkType type) const
{
  switch (type)
  {
  case TIME_PLAY:
    return "Play";
  case TIME_PAUSE:
    return "Pause";
  case TIME_STOP:
    return "Stop";
  case TIME_REAL_TIME:
    return "Real Time";
  case TIME_STEP:
    return "Step";
  case TIME_JUMP_TO:
    return "Jump To";
  }
  return "Unknown";
}

TimeBookmarkType TimeEvent::stringToTimeType_(const std::string& text) const
{
  // "Rate", the word the reference documentation shows, comes last, so that
  // every text read before keeps its kind.
  const std::pair<const char*, TimeBookmarkType> words[] = {{"Play", TIME_PLAY}, {"Pause", TIME_PAUSE},
    {"Stop", TIME_STOP}, {"Jump To", TIME_JUMP_TO}, {"Real Time", TIME_REAL_TIME}, {"Step", TIME_STEP},
    {"Rate", TIME_STEP}};
  // This is a substring match, so blanks around the word do no harm; where a text holds several of
  // the words, the earliest in the list wins.
  for (const auto& [word, type] : words)
  {
    if (text.find(word) != std::string::npos)
      return type;
  }
  return TIME_PLAY;
}

bool TimeEvent::isMutuallyExcludable_() const
{
  return type_ == TIME_PLAY || type_ == TIME_PAUSE || type_ == TIME_STOP;
}

std::string TimeEvent::jumpToText_() const
{
  const int year = time_.referenceYear();
  // For an event in 2000, a target five seconds into that year comes out in ordinal form, and one
  // a minute before it as -60 seconds. The latter holds no colon, so setText takes its seconds
  // route.
  const double seconds = jumpToTime_.secondsSinceRefYear(year).toDouble();
  // A time before the event time's year has no ordinal text under that year;
  // its seconds, to the same five decimals, read back through both forms.
  if (seconds < 0)
    return UTILS::stringConvertToString(seconds, 5, false);
  return UTILS::printTimeString(seconds, year, kelCore::TIMEFORMAT_ORDINAL, 5, false, false, UTILS::NumericBase_t(0));
}

// Both callers catch the TimeException of a text that cannot be parsed and so keep the former
// target; a new caller has to handle it too.
kelCore::TimeStamp TimeEvent::parsedTime_(const std::string& text) const
{
  const int year = time_.referenceYear();
  return kelCore::TimeStamp(year, kelCore::Seconds(UTILS::parseTimeString(text, year, 0)));
}

}
}
