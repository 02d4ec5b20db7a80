/*
 * Keeps a beam's states in a map ordered by time and writes those of the save window. AddState
 * stores through _AddPoint; lookups and computed edge lines go through GetState, which
 * interpolates only if the owner asks for it. StartTime and EndTime read the time inside the state
 * while the map searches by key, so the time of a stored state, reachable through EndPoint, must
 * not be changed.
 */
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"

#include <algorithm>
#include <ostream>
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/StateLookupUD.h"


LinearBeamMotionUD& LinearBeamMotionUD::operator=(const LinearBeamMotionUD& other)
{
  if (this == &other)
    return *this;
  // Tested before the states are copied: a container that was empty takes the other's last-added
  // time, one that held states goes to UD_BOGUS_TIME.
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

void LinearBeamMotionUD::Save(std::ostream& stream, const DataFormatUD* format) const
{
  if (!Valid(format))
    return;
  stream << beamDataCommentUD(format->degreeAngles);
  const auto* beam = dynamic_cast<const BeamUD*>(owner_);
  ScenarioUD* scenario = owner_ ? owner_->scenario() : nullptr;
  const uint64_t id = owner_ ? owner_->UniqueID() : 0;
  const double eciTime = beam && beam->hostPlatform() ? beam->hostPlatform()->GetReferenceTimeECI() : 0.0;
  double lastWritten = 0.0;
  const auto write = [&](const BeamStateUD& state) {
    state.Save(stream, format, scenario, id, eciTime, 0);
    lastWritten = state.time;
  };
  const bool interpolate = owner_ && owner_->getInterpolate();
  // The start is never earlier than the first state: with states at 8 and 20 and saveBgn 5 it
  // becomes 8.
  const double windowStart = std::max(format->saveBgn, StartTime());
  const double windowEnd = std::min(format->saveEnd, EndTime());
  BeamStateUD edge(0.0, 0.0, 0.0, 0.0);
  // The state in force at the window start comes first: the one stored there, else the lookup's,
  // interpolated or, with interpolation off, the earlier state held with its own time, so that the
  // states before the window still give the beam its value at the start.
  auto exact = states_.find(windowStart);
  if (exact != states_.end())
    write(*exact->second);
  else if (windowStart >= StartTime() && GetState(windowStart, &edge))
    write(edge);
  writeWindowUD(states_, windowStart, windowEnd, false, write);
  // The comparison with lastWritten avoids a second line when a state is stored exactly at
  // saveEnd. With states at 0, 10 and 20, a window from 5 to 15 and interpolation on, the lines
  // are at 5, 10 and 15.
  if (format->saveEnd != lastWritten && EndTime() >= format->saveEnd && interpolate)
  {
    GetState(format->saveEnd, &edge);
    write(edge);
  }
  stream << "\n";
}

BeamStateUD* LinearBeamMotionUD::EndPoint() const
{
  return states_.empty() ? nullptr : states_.rbegin()->second.get();
}

void LinearBeamMotionUD::_AddPoint(std::unique_ptr<BeamStateUD> state)
{
  if (state)
  {
    const double time = state->time;
    states_[time] = std::move(state);
  }
}

void LinearBeamMotionUD::AddState(std::unique_ptr<BeamStateUD> state)
{
  if (!state)
    return;
  // The time is read first because the move leaves `state` null.
  lastAddedTime_ = state->time;
  _AddPoint(std::move(state));
}

bool LinearBeamMotionUD::GetState(double time, BeamStateUD* state) const
{
  if (!state ||
    !lookupStateUD(states_, time, *state, owner_ && owner_->getInterpolate(), InterpolateBeamStateUD))
    return false;
  return time >= state->time;
}
