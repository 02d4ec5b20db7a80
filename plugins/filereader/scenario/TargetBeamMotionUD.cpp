/*
 * Computes where a target platform lies as seen from a beam's origin, without storing any states.
 * The owning beam supplies the target commands that set the time range, and its host platform
 * supplies the coordinate system and converter for the geometry. Each query therefore reflects the
 * beam, host and target as they are at the call.
 */
#include "plugins/filereader/scenario/TargetBeamMotionUD.h"

#include "core/geodesy/CalculateRelAng.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/TargetCmdUD.h"

// Only the last added time is copied. The owner stays, so the motion goes on answering for its own
// beam.
TargetBeamMotionUD& TargetBeamMotionUD::operator=(const TargetBeamMotionUD& other)
{
  lastAddedTime_ = other.lastAddedTime_;
  return *this;
}

// Null when there is no owner or the owner is not a beam; callers test for both with one check.
const BeamUD* TargetBeamMotionUD::beam_() const
{
  return dynamic_cast<const BeamUD*>(owner_);
}

double TargetBeamMotionUD::StartTime() const
{
  const BeamUD* beam = beam_();
  return beam && !beam->targetCmds().empty() ? beam->targetCmds().begin()->first : UD_BOGUS_TIME;
}

double TargetBeamMotionUD::EndTime() const
{
  const BeamUD* beam = beam_();
  return beam && !beam->targetCmds().empty() ? beam->targetCmds().rbegin()->first : UD_BOGUS_TIME;
}

bool TargetBeamMotionUD::Valid(const DataFormatUD* format) const
{
  const BeamUD* beam = beam_();
  return format && beam && !beam->targetCmds().empty() && beam->targetCmds().begin()->first <= format->saveEnd;
}

void TargetBeamMotionUD::AddState(std::unique_ptr<BeamStateUD>) {}

bool TargetBeamMotionUD::GetState(double time, const double* origin, const PlatformUD* target,
  BeamStateUD* state) const
{
  if (!state)
    return false;
  const BeamUD* beam = beam_();
  const PlatformUD* host = beam ? beam->hostPlatform() : nullptr;
  const PlatformHeaderUD* header = host ? host->header() : nullptr;
  // The tangent plane is the default; the three flat systems below replace it, and an unlisted
  // system makes the request fail.
  kelCore::EarthModelCalculations model = kelCore::TANGENT_PLANE;
  bool known = header && target && origin;
  if (known)
  {
    switch (header->coordSystem())
    {
    case UTILS::CS_NED:
    case UTILS::CS_NWU:
    case UTILS::CS_ENU:
      model = kelCore::FLAT_EARTH;
      break;
    case UTILS::CS_LLA:
    case UTILS::CS_ECEF:
    case UTILS::CS_XEAST:
    case UTILS::CS_GTP:
    case UTILS::CS_ECI:
      break;
    default:
      known = false;
    }
  }
  if (!known)
  {
    state->time = UD_BOGUS_TIME;
    return false;
  }
  MotionStateUD targetState(time, nullptr, nullptr);
  target->GetState(time, &targetState, true, nullptr);
  const kelCore::Vec3 from(origin[0], origin[1], origin[2]);
  const kelCore::Vec3 to(targetState.lla()[0], targetState.lla()[1], targetState.lla()[2]);
  double azimuth = 0.0;
  double elevation = 0.0;
  // Angles and slant range must use the same model and converter, or they would describe different
  // points.
  kelCore::calculateAbsAzEl(from, to, &azimuth, &elevation, nullptr, model, &header->converter());
  const double range = kelCore::calculateSlant(from, to, model, &header->converter());
  state->time = time;
  state->SetRAE(range, azimuth, elevation);
  return true;
}
