/*
 * Keeps a beam's body-relative states in a time-ordered map and answers queries from it, either as
 * stored or turned into earth-relative directions. The turn needs the beam found through the owner
 * and that beam's host platform, so GetState fails without them. Save goes through GetState for
 * its first line and then through the stored states, writing body-relative values throughout.
 */
#include "plugins/filereader/scenario/BodyBeamMotionUD.h"

#include <algorithm>
#include <ostream>
#include "core/geodesy/CalculateRelAng.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/StateLookupUD.h"

BodyBeamMotionUD& BodyBeamMotionUD::operator=(const BodyBeamMotionUD& other)
{
  // Without this check, self-assignment would flush the states before they could be copied.
  if (this == &other)
    return *this;
  flush_();
  // Copied explicitly because adding states leaves it unchanged.
  lastAddedTime_ = other.lastAddedTime_;
  copyStatesUD(states_, other.states_);
  return *this;
}

void BodyBeamMotionUD::flush_()
{
  states_.clear();
}

double BodyBeamMotionUD::StartTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.begin()->second->time;
}

double BodyBeamMotionUD::EndTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.rbegin()->second->time;
}

bool BodyBeamMotionUD::Valid(const DataFormatUD* format) const
{
  // Testing for emptiness first keeps the bogus time out of the comparison. A track that ends
  // before the save window still passes: states at 5 to 10 with a window of 20 to 30 give 5 <= 30.
  return format && !states_.empty() && StartTime() <= format->saveEnd;
}

void BodyBeamMotionUD::Save(std::ostream& stream, const DataFormatUD* format) const
{
  const auto* beam = dynamic_cast<const BeamUD*>(owner_);
  if (!beam || !Valid(format))
    return;
  stream << beamDataCommentUD(format->degreeAngles);
  const PlatformUD* host = beam->hostPlatform();
  double windowStart = format->saveBgn;
  double windowEnd = format->saveEnd;
  // With a save window of 0 to 100 and a moving host tracked from 20 to 60, only 20 to 60 is
  // written.
  if (host && !host->isStatic())
  {
    windowStart = std::max(windowStart, host->StartTime());
    windowEnd = std::min(windowEnd, host->EndTime());
  }
  ScenarioUD* scenario = beam->scenario();
  const double eciTime = host ? host->GetReferenceTimeECI() : 0.0;
  const auto write = [&](const BeamStateUD& state) {
    state.Save(stream, format, scenario, beam->UniqueID(), eciTime, 0);
  };
  // Asks for the state at the window start itself: with states stored at 0 and 10 and a window
  // opening at 5, output need not wait for 10.
  BeamStateUD first(0.0, 0.0, 0.0, 0.0);
  if (GetState(windowStart, &first, false))
    write(first);
  writeWindowUD(states_, windowStart, windowEnd, false, write);
  stream << "\n";
}

// A null state is ignored. The key must equal the state's own time, since StartTime and EndTime
// read the time from the first and last entries.
void BodyBeamMotionUD::AddState(std::unique_ptr<BeamStateUD> state)
{
  if (state)
  {
    const double time = state->time;
    states_[time] = std::move(state);
  }
}

bool BodyBeamMotionUD::GetState(double time, BeamStateUD* state, bool earthRelative) const
{
  const auto* beam = dynamic_cast<const BeamUD*>(owner_);
  const PlatformUD* host = beam ? beam->hostPlatform() : nullptr;
  // A non-null host implies a non-null owner, so the order of these tests protects the
  // getInterpolate call.
  if (!host || !state || !lookupStateUD(states_, time, *state, owner_->getInterpolate(), InterpolateBeamStateUD))
    return false;
  if (state->time > time)
    return false;
  if (!earthRelative)
    return true;
  MotionStateUD platformState(time, nullptr, nullptr);
  if (!host->GetState(time, &platformState, true, nullptr))
    return false;
  const double* ori = platformState.orientation();
  double azimuth = ori[0];
  double elevation = ori[1];
  // With both offsets zero the beam follows the body's forward axis, which roll does not move, so
  // the host's yaw and pitch serve directly: yaw 1.0, pitch 0.1, roll 0.5 give azimuth 1.0,
  // elevation 0.1. Otherwise roll matters and the full rotation is needed.
  if (state->azimuth() != 0.0 || state->elevation() != 0.0)
  {
    kelCore::Vec3 direction;
    kelCore::calculateGeodeticOriFromRelOri(kelCore::Vec3(ori[0], ori[1], ori[2]),
      kelCore::Vec3(state->azimuth(), state->elevation(), 0.0), direction);
    azimuth = direction[0];
    elevation = direction[1];
  }
  state->SetRAE(state->range(), azimuth, elevation);
  return true;
}
