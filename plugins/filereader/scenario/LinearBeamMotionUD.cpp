#include "plugins/filereader/scenario/LinearBeamMotionUD.h"

#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"
#include "plugins/filereader/scenario/StateLookupUD.h"

LinearBeamMotionUD& LinearBeamMotionUD::operator=(const LinearBeamMotionUD& other)
{
  if (this == &other)
    return *this;
  lastAddedTime_ = states_.empty() ? other.lastAddedTime_ : UD_BOGUS_TIME;
  copyStatesUD(states_, other.states_);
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
  if (!state ||
    !lookupStateUD(states_, time, *state, owner_ && owner_->getInterpolate(), InterpolateBeamStateUD))
    return false;
  return time >= state->time;
}
