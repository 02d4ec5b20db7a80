/*
 * Keeps a gate's states in a map ordered by time, together with flags for the target and body gate
 * types, and writes the states of the save window. Adding a state refreshes the flags from the
 * owner's header before storing it. Saving goes from the owning gate to its beam and platform for
 * the reference time, and takes the computed lines at the window's edges from GetState, which asks
 * the owner whether to interpolate.
 */
#include "plugins/filereader/scenario/LinearGateMotionUD.h"

#include <algorithm>
#include <ostream>
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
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

void LinearGateMotionUD::Save(std::ostream& stream, const DataFormatUD* format) const
{
  if (!Valid(format))
    return;
  stream << (format->degreeAngles ? "#Keyword, GateID, Time(sec), Azimuth(deg), Elevation(deg), Width(deg), "
                                    "Height(deg), MinRange(m), MaxRange(m), CentroidRange(m)\n"
                                  : "#Keyword, GateID, Time(sec), Azimuth(rad), Elevation(rad), Width(rad), "
                                    "Height(rad), MinRange(m), MaxRange(m), CentroidRange(m)\n");
  const auto* gate = dynamic_cast<const GateUD*>(owner_);
  // A missing link leaves the later ones null, and the reference time is then 0.
  const BeamUD* beam = gate ? gate->hostBeam() : nullptr;
  const PlatformUD* host = beam ? beam->hostPlatform() : nullptr;
  ScenarioUD* scenario = owner_ ? owner_->scenario() : nullptr;
  const uint64_t id = owner_ ? owner_->UniqueID() : 0;
  const double eciTime = host ? host->GetReferenceTimeECI() : 0.0;
  double lastWritten = 0.0;
  const auto write = [&](const GateStateUD& state) {
    state.Save(stream, format, scenario, id, eciTime, 0);
    lastWritten = state.time;
  };
  const bool interpolate = owner_ && owner_->getInterpolate();
  const double windowStart = std::max(format->saveBgn, StartTime());
  const double windowEnd = std::min(format->saveEnd, EndTime());
  // Receives the looked-up states. With states at 0 and 10 and a window from 4 to 8, interpolation
  // gives lines at 4 and 8; without it the state of time 0 is written once, with time 0.
  GateStateUD edge(0.0, 0, 0, 0, 0, 0, 0, 0);
  // The state in force at the window start comes first when none is stored there: the lookup's,
  // interpolated or, with interpolation off, the earlier state held with its own time, so that the
  // states before the window still give the gate its value at the start.
  if (!states_.count(windowStart) && windowStart >= StartTime() && GetState(windowStart, &edge))
    write(edge);
  writeWindowUD(states_, windowStart, windowEnd, true, write);
  // Without interpolation no end line is needed, as the last state written still holds at saveEnd.
  if (format->saveEnd != lastWritten && EndTime() >= format->saveEnd && interpolate)
  {
    GetState(format->saveEnd, &edge);
    write(edge);
  }
  stream << "\n";
}

GateStateUD* LinearGateMotionUD::EndPoint() const
{
  return states_.empty() ? nullptr : states_.rbegin()->second.get();
}

void LinearGateMotionUD::_AddPoint(std::unique_ptr<GateStateUD> state)
{
  if (state)
  {
    const double time = state->time;
    // A state already stored at this time is destroyed, so a pointer to it from EndPoint goes
    // stale.
    states_[time] = std::move(state);
  }
}

void LinearGateMotionUD::AddState(std::unique_ptr<GateStateUD> state)
{
  if (!state)
    return;
  const auto* gate = dynamic_cast<const GateUD*>(owner_);
  const GateHeaderUD* header = gate ? gate->header() : nullptr;
  // Both flags are set anew on each add, so values from setTargetGate or setBodyGate last only
  // until the next one; without a header both become false.
  targetGate_ = header && header->gateType == UTILS::GT_TARGET;
  bodyGate_ = header && header->gateType == UTILS::GT_BODY;
  lastAddedTime_ = state->time;
  _AddPoint(std::move(state));
}

bool LinearGateMotionUD::GetState(double time, GateStateUD* state) const
{
  if (!state ||
    !lookupStateUD(states_, time, *state, owner_ && owner_->getInterpolate(), InterpolateGateStateUD))
    return false;
  return time >= state->time;
}
