/*
 * Keeps an entity's identity, its on/off and colour commands and its motion container, and answers
 * which command is in force at a time. Commands sit in maps ordered by time, so a lookup finds the
 * first command after the time and steps back one. Lines read from a file enter through the same
 * add methods other callers use, and saving replays the commands for the format's window. Update
 * caches the colour found for the current time.
 */
#include "plugins/filereader/scenario/ObjectLAUD.h"

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"
#include "utils/color/ColorHelpers.h"

namespace
{

/// A new container of the source's own class holding copies of its states, or null for a class
/// that is not copied this way.
template <typename Motion, typename... Others>
std::unique_ptr<BaseMotionUD> copyMotion(const BaseMotionUD* source)
{
  // The cast also matches classes derived from Motion, so a derived class must be listed before
  // its base. A null source matches nothing and ends as null.
  if (const auto* typed = dynamic_cast<const Motion*>(source))
  {
    auto copy = std::make_unique<Motion>();
    *copy = *typed;
    return copy;
  }
  // Decided at compile time, so the recursion is never instantiated with an empty list.
  if constexpr (sizeof...(Others) > 0)
    return copyMotion<Others...>(source);
  else
    return nullptr;
}

}

ObjectLAUD::ObjectLAUD(ScenarioUD* scenario, ObjectTypeUD type) : ObjectUD(scenario, type) {}

ObjectLAUD::ObjectLAUD(const ObjectLAUD& other) : ObjectUD(other)
{
  *this = other;
}

ObjectLAUD::~ObjectLAUD() = default;

ObjectLAUD& ObjectLAUD::operator=(const ObjectLAUD& other)
{
  // Without this check, self-assignment would destroy the motion container below before copying
  // it.
  if (this == &other)
    return *this;
  ObjectUD::operator=(other);
  // The ids are copied too, so both entities report the same unique id until one is given another.
  uniqueID_ = other.uniqueID_;
  originalID_ = other.originalID_;
  active_ = other.active_;
  interpolate_ = other.interpolate_;
  currentColor_ = other.currentColor_;
  onOffCmds_ = other.onOffCmds_;
  colorCmds_ = other.colorCmds_;
  // Dropped first, so a source without motion, or with a class that is not copied, leaves this
  // entity with none.
  motion_.reset();
  if (other.motion_)
  {
    std::unique_ptr<BaseMotionUD> copy = copyMotion<BodyBeamMotionUD, LinearBeamMotionUD, LinearGateMotionUD,
      LinearPlatMotionUD, TargetBeamMotionUD>(other.motion_.get());
    // SetMotion makes this entity the copy's owner; it dereferences its argument, so null must not
    // reach it.
    if (copy)
      SetMotion(std::move(copy));
  }
  return *this;
}

void ObjectLAUD::Update(const double& time)
{
  ObjectUD::Update(time);
  ColorAtTime(time, &currentColor_);
}

bool ObjectLAUD::ActiveAtTime(const double& time, bool& active) const
{
  if (onOffCmds_.empty())
    return false;
  // upper_bound lets a command at exactly the requested time count. With on at 10 and off at 20,
  // time 15 is on, time 20 is off and time 5 precedes them all.
  auto after = onOffCmds_.upper_bound(time);
  if (after == onOffCmds_.begin())
  {
    active = false;
    return false;
  }
  active = std::prev(after)->second.on;
  return true;
}

void ObjectLAUD::AddOnOffCmd(double time, bool on)
{
  onOffCmds_[time] = OnOffCmd{time, on};
}

// The pointer must not be null, because the owner is set through it right away.
void ObjectLAUD::SetMotion(std::unique_ptr<BaseMotionUD> motion)
{
  motion_ = std::move(motion);
  motion_->setOwner(this);
}

bool ObjectLAUD::ColorAtTime(const double& time, uint32_t* color) const
{
  if (colorCmds_.empty() || !color)
    return false;
  auto after = colorCmds_.upper_bound(time);
  if (after == colorCmds_.begin())
  {
    *color = 0;
    return false;
  }
  *color = std::prev(after)->second.color;
  return true;
}

// The comparison sees only commands already stored, so the order of calls matters. With red at 10,
// red at 20 is dropped; adding blue at 15 afterwards leaves blue in force at 20 as well.
void ObjectLAUD::AddColorCmd(double time, uint32_t color, bool replace)
{
  uint32_t inForce = 0;
  ColorAtTime(time, &inForce);
  auto existing = colorCmds_.find(time);
  if (existing != colorCmds_.end())
  {
    if (replace)
      existing->second.color = color;
    return;
  }
  // The first command is kept even when its colour is 0, because 0 in force then only means that
  // there is no command yet.
  if (!colorCmds_.empty() && color == inForce)
    return;
  colorCmds_.emplace(time, ColorCmd{time, color});
}

double ObjectLAUD::switchedStartTime() const
{
  if (!motion())
    return UD_BOGUS_TIME;
  for (const auto& entry : onOffCmds_)
    if (entry.second.on)
      return entry.first;
  return UD_BOGUS_TIME;
}

// On at 5 and off at 40 gives 40; with only the on command, a track ending at 90 gives 90.
double ObjectLAUD::switchedEndTime() const
{
  if (!motion() || onOffCmds_.empty())
    return UD_BOGUS_TIME;
  const OnOffCmd& last = onOffCmds_.rbegin()->second;
  return last.on ? motion()->EndTime() : last.time;
}

void ObjectLAUD::saveSwitchCommands(std::ostream& stream, const DataFormatUD& format, const char* idColumn,
  OnOffLineWriter onOffLine, ColorLineWriter colorLine) const
{
  const uint64_t id = UniqueID();
  const std::string& sep = format.separator;
  const kelCore::TimeFormat timeFormat = format.timeFormat;
  const int year = format.referenceYear;
  const double begin = format.saveBgn;
  const double end = format.saveEnd;
  stream << "\n#Keyword, " << idColumn << ", Time(sec), State(0:off,1:on)\n";
  bool on = false;
  // The state in force is written with the window's start time: a command at 5 with a window from
  // 10 to 20 appears at 10. The loop below excludes the start itself, so a command at exactly 10
  // is not written twice.
  if (ActiveAtTime(begin, on))
    onOffLine(stream, id, begin, on, timeFormat, year, sep);
  for (const auto& entry : onOffCmds_)
    if (entry.first > begin && entry.first <= end)
      onOffLine(stream, id, entry.first, entry.second.on, timeFormat, year, sep);
  stream << "\n#Keyword, " << idColumn << ", Time(sec), Color(AABBGGRR)\n";
  uint32_t color = 0;
  if (ColorAtTime(begin, &color))
    colorLine(stream, id, begin, color, timeFormat, year, sep);
  for (const auto& entry : colorCmds_)
    if (entry.first > begin && entry.first <= end)
      colorLine(stream, id, entry.first, entry.second.color, timeFormat, year, sep);
  stream << "\n";
}

bool ObjectLAUD::loadSwitchLine(const std::vector<std::string>& tokens, const std::string& kind,
  const ScenarioUD& scenario, uint64_t lineNumber, ErrorCodesUD& code)
{
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  const size_t n = tokens.size();
  const auto takes = [&](const char* suffix, uint64_t minimum, uint64_t maximum) {
    // The keyword is compared first, ignoring case, so the token count is checked only for a line
    // of this kind.
    return kelCore::caseCompare(keyword, kind + suffix) == 0 &&
      !udCheckNumTokens(scenario.filename, n, minimum, maximum, lineNumber);
  };
  if (takes("InterpolatePos", 2, 3) || takes("Interpolate", 2, 3))
  {
    // The value is optional, and a line without it switches interpolation on.
    int32_t value = 1;
    if (n == 3 && !kelCore::isValidNumber(tokens[2], value, true))
      code = UD_BAD_NUMBER;
    else
    {
      setInterpolate(value != 0);
      code = UD_NO_ERROR;
    }
    return true;
  }
  const bool onOff = takes("OnOffCmd", 4, 4);
  if (!onOff && !takes("ColorCmd", 4, 4))
    return false;
  double time = 0.0;
  // A time that fails to parse adds no command, yet the line still counts as recognised and the
  // caller gets the error through `code`.
  code = udParseTimeString(tokens[2], scenario.dataFormat.referenceYear, lineNumber, false, time);
  if (code == UD_NO_ERROR)
  {
    // Colours are added with replacement, so of two lines for the same time the later one wins, as
    // it does for on/off commands.
    if (onOff)
      AddOnOffCmd(time, udOnOffToken(tokens[3]));
    else
      AddColorCmd(time, UTILS::colorGetColorInt(tokens[3].c_str(), true), true);
  }
  return true;
}
