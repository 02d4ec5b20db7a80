/*
 * Keeps a beam's target as a platform pointer, an id or a call sign, and turns the latter two into
 * the pointer on request. Each setter replaces all three fields, so no part of an earlier target
 * survives.
 */
#include "plugins/filereader/scenario/TargetCmdUD.h"

#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{
constexpr char NO_PLATFORM[] = "NULL";
}

TargetCmdUD::TargetCmdUD(double time, PlatformUD* target) : time_(time)
{
  setTarget(target);
}

TargetCmdUD::TargetCmdUD(double time, uint64_t targetId) : time_(time)
{
  setId(targetId);
}

TargetCmdUD::TargetCmdUD(double time, const std::string& callsign) : time_(time)
{
  setCallsign(callsign);
}

void TargetCmdUD::setTarget(PlatformUD* target)
{
  target_ = target;
  targetId_ = target ? target->UniqueID() : 0;
  callsign_ = target ? target->Desc() : NO_PLATFORM;
}

void TargetCmdUD::setId(uint64_t id)
{
  targetId_ = id;
  callsign_.clear();
  target_ = nullptr;
}

void TargetCmdUD::setCallsign(const std::string& callsign)
{
  callsign_ = callsign;
  target_ = nullptr;
  targetId_ = 0;
}

// A found platform is remembered, so later calls skip the search. A failed search is repeated at
// the next call.
PlatformUD* TargetCmdUD::resolveTarget(const ScenarioUD* scenario)
{
  if (target_ || !scenario || callsign_ == NO_PLATFORM)
    return target_;
  if (targetId_ != 0)
    target_ = scenario->findPlatform(targetId_);
  if (!target_ && !callsign_.empty())
    target_ = scenario->findPlatform(callsign_);
  return target_;
}

uint64_t TargetCmdUD::getId() const
{
  return target_ ? target_->UniqueID() : targetId_;
}

std::string TargetCmdUD::getCallsign() const
{
  return target_ ? target_->Desc() : callsign_;
}

// Compares the stored fields, so a resolved command differs from an unresolved one for the same
// platform.
bool TargetCmdUD::operator==(const TargetCmdUD& other) const
{
  return targetId_ == other.targetId_ && target_ == other.target_ && callsign_ == other.callsign_ &&
    time_ == other.time_;
}
