#include "plugins/filereader/scenario/LinearBeamMotionUD.h"

#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"

LinearBeamMotionUD& LinearBeamMotionUD::operator=(const LinearBeamMotionUD& other)
{
  if (this == &other)
    return *this;
  lastAddedTime_ = states_.empty() ? other.lastAddedTime_ : UD_BOGUS_TIME;
  for (const auto& [time, state] : other.states_)
    states_[time] = std::make_unique<BeamStateUD>(*state);
  return *this;
}

double LinearBeamMotionUD::StartTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.begin()->second->time;
}

double LinearBeamMotionUD::EndTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.rbegin()->second->time;
}

bool LinearBeamMotionUD::Valid(const DataFormatUD* format) const
{
  return format && !states_.empty() && StartTime() <= format->saveEnd;
}

BeamStateUD* LinearBeamMotionUD::EndPoint() const
{
  return states_.empty() ? nullptr : states_.rbegin()->second.get();
}

void LinearBeamMotionUD::_AddPoint(BeamStateUD* state)
{
  if (state)
    states_[state->time].reset(state);
}

void LinearBeamMotionUD::AddState(BeamStateUD* state)
{
  if (!state)
    return;
  _AddPoint(state);
  lastAddedTime_ = state->time;
}

bool LinearBeamMotionUD::GetState(double time, BeamStateUD* state) const
{
  if (states_.empty() || !state || time < states_.begin()->first)
    return false;
  auto entry = states_.lower_bound(time);
  if (entry == states_.end())
  {
    *state = *states_.rbegin()->second;
    state->time = time;
  }
  else if (entry->second->time == time || entry == states_.begin())
  {
    *state = *entry->second;
    state->time = time;
  }
  else
  {
    const BeamStateUD& earlier = *std::prev(entry)->second;
    if (owner_ && owner_->getInterpolate())
      InterpolateBeamStateUD(&earlier, entry->second.get(), time, *state);
    else
      *state = earlier;
  }
  return time >= state->time;
}
