#include "plugins/filereader/scenario/LinearGateMotionUD.h"

#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/StateLookupUD.h"

LinearGateMotionUD& LinearGateMotionUD::operator=(const LinearGateMotionUD& other)
{
  if (this == &other)
    return *this;
  if (!states_.empty())
    lastAddedTime_ = UD_BOGUS_TIME;
  targetGate_ = other.targetGate_;
  bodyGate_ = other.bodyGate_;
  copyStatesUD(states_, other.states_);
  return *this;
}

double LinearGateMotionUD::StartTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.begin()->second->time;
}

double LinearGateMotionUD::EndTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.rbegin()->second->time;
}

bool LinearGateMotionUD::Valid(const DataFormatUD* format) const
{
  return format && !states_.empty() && StartTime() <= format->saveEnd;
}

GateStateUD* LinearGateMotionUD::EndPoint() const
{
  return states_.empty() ? nullptr : states_.rbegin()->second.get();
}

void LinearGateMotionUD::_AddPoint(GateStateUD* state)
{
  if (state)
    states_[state->time].reset(state);
}

void LinearGateMotionUD::AddState(GateStateUD* state)
{
  if (!state)
    return;
  const auto* gate = dynamic_cast<const GateUD*>(owner_);
  const GateHeaderUD* header = gate ? gate->header() : nullptr;
  targetGate_ = header && header->gateType == UTILS::GT_TARGET;
  bodyGate_ = header && header->gateType == UTILS::GT_BODY;
  _AddPoint(state);
  lastAddedTime_ = state->time;
}

bool LinearGateMotionUD::GetState(double time, GateStateUD* state) const
{
  if (!state ||
    !lookupStateUD(states_, time, *state, owner_ && owner_->getInterpolate(), InterpolateGateStateUD))
    return false;
  return time >= state->time;
}
