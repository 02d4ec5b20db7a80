#include "plugins/filereader/scenario/ObjectLAUD.h"

#include "plugins/filereader/scenario/BodyBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"

namespace
{

/// A new container of the source's own class holding copies of its states, or null for a class
/// that is not copied this way.
template <typename Motion, typename... Others>
BaseMotionUD* copyMotion(const BaseMotionUD* source)
{
  if (const auto* typed = dynamic_cast<const Motion*>(source))
  {
    auto* copy = new Motion;
    *copy = *typed;
    return copy;
  }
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
  if (this == &other)
    return *this;
  ObjectUD::operator=(other);
  uniqueID_ = other.uniqueID_;
  originalID_ = other.originalID_;
  active_ = other.active_;
  interpolate_ = other.interpolate_;
  currentColor_ = other.currentColor_;
  onOffCmds_ = other.onOffCmds_;
  colorCmds_ = other.colorCmds_;
  motion_.reset();
  if (other.motion_)
  {
    BaseMotionUD* copy = copyMotion<BodyBeamMotionUD, LinearBeamMotionUD, LinearGateMotionUD, LinearPlatMotionUD,
      TargetBeamMotionUD>(other.motion_.get());
    if (copy)
      SetMotion(copy);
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

void ObjectLAUD::SetMotion(BaseMotionUD* motion)
{
  motion_.reset(motion);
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
  if (!colorCmds_.empty() && color == inForce)
    return;
  colorCmds_.emplace(time, ColorCmd{time, color});
}
