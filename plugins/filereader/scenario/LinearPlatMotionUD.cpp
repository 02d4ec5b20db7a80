/*
 * Keeps a platform's states in a map ordered by time, writes them for the save window and derives
 * missing data from them. Velocities come from neighbouring positions and orientations from
 * velocities, so CalculateFlightPathAnglePitch runs CalculateVelocities first when the platform
 * says it has none. Both record on the platform what is now given, and Save reads the velocity
 * flag to decide whether velocities go out. A static platform is written as its first state alone,
 * at time -1.
 */
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/StateLookupUD.h"

namespace
{

kelCore::Vec3 position(const MotionStateUD& state)
{
  return kelCore::Vec3(state.lla()[0], state.lla()[1], state.lla()[2]);
}

// Earth-centred coordinates, so that an angle between two such vectors is the angle seen from the
// Earth's centre.
kelCore::Vec3 ecef(const MotionStateUD& state)
{
  kelCore::Vec3 result;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(position(state), result, kelCore::WGS_A, kelCore::WGS_E2);
  return result;
}

/// An angle wrapped into [-pi, pi] and made non-negative.
double magnitude(double angle)
{
  return std::fabs(kelCore::angFix(angle, kelCore::EXTENTS_MINUS_PI_TO_PI));
}

}

LinearPlatMotionUD& LinearPlatMotionUD::operator=(const LinearPlatMotionUD& other)
{
  if (this == &other)
    return *this;
  lastAddedTime_ = states_.empty() ? other.lastAddedTime_ : UD_BOGUS_TIME;
  copyStatesUD(states_, other.states_);
  return *this;
}

double LinearPlatMotionUD::StartTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.begin()->second->time;
}

double LinearPlatMotionUD::EndTime() const
{
  const MotionStateUD* last = EndPoint();
  return last ? last->time : UD_BOGUS_TIME;
}

bool LinearPlatMotionUD::Valid(const DataFormatUD* format) const
{
  if (states_.empty())
    return false;
  const PlatformUD* platform = platform_();
  // A static platform passes whatever the window is; a moving one needs its span to touch it.
  // States from 10 to 20 pass for a window from 20 to 30, but not for one from 21 to 30.
  if (platform && platform->isStatic())
    return true;
  return format->saveEnd >= StartTime() && EndTime() >= format->saveBgn;
}

void LinearPlatMotionUD::Save(std::ostream& stream, const DataFormatUD* format) const
{
  Save(stream, format, 0, false);
}

void LinearPlatMotionUD::Save(std::ostream& stream, const DataFormatUD* format, int positionOnly, bool isStatic) const
{
  if (!format || states_.empty())
    return;
  const char* unit = format->degreeAngles ? "(deg), " : "(rad), ";
  const bool lla = format->coordSystem == UTILS::CS_LLA;
  stream << "#Keyword, PlatformID, Time(sec), "
         << (lla ? std::string("Lat") + unit + "Lon" + unit + "Alt(m)" : std::string("X(m), Y(m), Z(m)"));
  if (!positionOnly)
    stream << ", Yaw" << unit << "Pitch" << unit << "Roll" << unit << "Vx(m/sec), Vy(m/sec), Vz(m/sec)";
  stream << "\n";

  const PlatformUD* platform = platform_();
  ScenarioUD* scenario = platform ? platform->scenario() : nullptr;
  const uint64_t id = platform ? platform->UniqueID() : 0;
  const double eciTime = platform ? platform->GetReferenceTimeECI() : 0.0;
  // The states of a platform read without velocities, and a state read without one among states
  // with, go without them, marked as the model marks a state without velocity, so that the reader
  // derives them again instead of taking zeros.
  const bool withoutVelocity = platform && !platform->velocityGiven();
  const auto write = [&](const MotionStateUD& state) {
    // The copy takes the marking, so saving leaves the stored state as it is.
    MotionStateUD written = state;
    if (withoutVelocity || !state.velocityGiven())
      written.setVelocity(-1.0, -1.0, -1.0);
    written.Save(stream, format, scenario, id, eciTime, positionOnly);
  };
  if ((platform && platform->isStatic()) || isStatic)
  {
    MotionStateUD first = *states_.begin()->second;
    first.time = -1.0;
    write(first);
    stream << "\n";
    return;
  }
  const bool interpolate = owner_ && owner_->getInterpolate();
  const double windowStart = std::max(format->saveBgn, StartTime());
  const double windowEnd = std::min(format->saveEnd, EndTime());
  double lastWritten = 0.0;
  // The iterator serves the start test and then the loop, which skips a time equal to windowStart
  // because that state is already out.
  auto entry = states_.lower_bound(windowStart);
  MotionStateUD edge(0.0, nullptr, nullptr);
  // The state in force at the window start comes first: the one stored there, else the lookup's,
  // interpolated or, with interpolation off, the earlier state held with its own time.
  if (entry != states_.end() && entry->second->time == windowStart)
  {
    write(*entry->second);
    lastWritten = windowStart;
  }
  else if (GetState(windowStart, &edge))
  {
    write(edge);
    lastWritten = edge.time;
  }
  for (; entry != states_.end() && entry->first <= windowEnd; ++entry)
    if (entry->first > windowStart)
    {
      write(*entry->second);
      lastWritten = entry->first;
    }
  if (format->saveEnd != lastWritten && EndTime() >= format->saveEnd && interpolate)
  {
    GetState(format->saveEnd, &edge);
    write(edge);
  }
  stream << "\n";
}

MotionStateUD* LinearPlatMotionUD::EndPoint() const
{
  return states_.empty() ? nullptr : states_.rbegin()->second.get();
}

void LinearPlatMotionUD::_AddPoint(std::unique_ptr<MotionStateUD> state)
{
  if (state)
  {
    const double time = state->time;
    states_[time] = std::move(state);
  }
}

void LinearPlatMotionUD::AddState(std::unique_ptr<MotionStateUD> state)
{
  if (!state)
    return;
  lastAddedTime_ = state->time;
  _AddPoint(std::move(state));
}

void LinearPlatMotionUD::AddEndPoint(double time)
{
  if (states_.empty())
  {
    writeErrorStreamUD("empty motion list!\n");
    return;
  }
  // A lone state gets a twin at the given time, so that the platform stays in place between the
  // two. Time -1 marks a static state, which gets none. Going through _AddPoint leaves
  // lastAddedTime_ alone.
  const MotionStateUD& only = *states_.begin()->second;
  if (states_.size() > 1 || only.time == -1.0)
    return;
  auto end = std::make_unique<MotionStateUD>(time, nullptr, nullptr);
  end->SetLLA(only.lla()[0], only.lla()[1], only.lla()[2]);
  end->SetOrientation(only.orientation()[0], only.orientation()[1], only.orientation()[2]);
  end->SetSpeed(only.Speed());
  _AddPoint(std::move(end));
}

bool LinearPlatMotionUD::DeleteItem(double time, MotionStateUD* state)
{
  // Time and pointer must both match, so a state that has since replaced the caller's at that time
  // is not deleted. The erase destroys the state, and the caller's pointer is no longer usable.
  auto entry = states_.find(time);
  if (entry == states_.end() || entry->second.get() != state)
    return false;
  states_.erase(entry);
  return true;
}

// Past the end the last state comes back with its own time: with states at 0 and 10, a request for
// 12 gives the state of 10. Held states keep their time as well, so a caller cannot take
// state->time for the requested time.
bool LinearPlatMotionUD::GetState(double time, MotionStateUD* state) const
{
  if (states_.empty() || !state || time < states_.begin()->first)
    return false;
  auto entry = states_.lower_bound(time);
  if (entry == states_.end())
    *state = *states_.rbegin()->second;
  else if (entry->second->time == time || entry == states_.begin())
    *state = *entry->second;
  else
  {
    const MotionStateUD& earlier = *std::prev(entry)->second;
    if (owner_ && owner_->getInterpolate())
      InterpolateMotionStateUD(&earlier, entry->second.get(), time, *state);
    else
      *state = earlier;
  }
  return time >= state->time;
}

bool LinearPlatMotionUD::GetPointAfter(const double& time, MotionStateUD* state) const
{
  if (!state)
    return false;
  // Strictly after: with states at 0, 10 and 20, a request for 10 gives 20 here and 0 in
  // GetPointBefore.
  auto entry = states_.upper_bound(time);
  if (entry == states_.end())
    return false;
  *state = *entry->second;
  return true;
}

bool LinearPlatMotionUD::GetPointBefore(const double& time, MotionStateUD* state) const
{
  if (!state)
    return false;
  auto entry = states_.lower_bound(time);
  if (entry == states_.begin())
    return false;
  *state = *std::prev(entry)->second;
  return true;
}

void LinearPlatMotionUD::_FindSpeed(MotionStateUD* state)
{
  // The state is looked up by its time, so it must be stored already; a lone or unstored one gets
  // speed 0.
  auto entry = states_.find(state->time);
  kelCore::Vec3 velocity;
  if (entry == states_.end() || states_.size() == 1)
  {
    state->SetSpeed(0.0);
    return;
  }
  if (entry != states_.begin())
  {
    const MotionStateUD& previous = *std::prev(entry)->second;
    // The earlier position and time come first in both branches, so the time difference is
    // negative. Positions and times have to be swapped together, or the velocity would point
    // backwards.
    kelCore::calculateVelFromGeodeticPos(position(previous), position(*state), previous.time - state->time, velocity);
  }
  else
  {
    const MotionStateUD& next = *std::next(entry)->second;
    kelCore::calculateVelFromGeodeticPos(position(*state), position(next), state->time - next.time, velocity);
  }
  state->setVelocity(velocity[0], velocity[1], velocity[2]);
}

void LinearPlatMotionUD::CalculateVelocities()
{
  for (auto& entry : states_)
    _FindSpeed(entry.second.get());
  if (PlatformUD* platform = platform_())
    platform->setVelocityGiven(true);
}

void LinearPlatMotionUD::CalculateFlightPathAnglePitch()
{
  PlatformUD* platform = platform_();
  if (platform && !platform->velocityGiven())
    CalculateVelocities();
  if (states_.size() >= 2)
  {
    MotionStateUD& first = *states_.begin()->second;
    // The first state may have no speed while the next one moves; it borrows that velocity so that
    // its angles follow the motion instead of coming from a zero vector.
    if (!(first.Speed() > 0.0))
    {
      const double* v = std::next(states_.begin())->second->velocity();
      first.setVelocity(v[0], v[1], v[2]);
    }
  }
  for (auto& entry : states_)
  {
    const double* v = entry.second->velocity();
    kelCore::Vec3 angles;
    kelCore::calculateFlightPathAngles(kelCore::Vec3(v[0], v[1], v[2]), angles);
    entry.second->SetOrientation(angles[0], angles[1], angles[2]);
  }
  if (platform)
    platform->setOrientationGiven(true);
}

bool LinearPlatMotionUD::cull(float toleranceDegrees)
{
  if (states_.size() < 3)
    return false;
  const double tolerance = magnitude(toleranceDegrees * kelCore::DEG2RAD);
  std::vector<double> removed;
  // The anchor is the last state kept. A state goes when both it and its successor lie within the
  // tolerance of the anchor. With 1 degree and states at 0, 0.4, 0.8, 1.5 and 3 degrees along one
  // arc, 0.4 goes; 0.8 stays because 1.5 is too far from 0, and becomes the anchor. The first and
  // last states are never candidates.
  kelCore::Vec3 anchor = ecef(*states_.begin()->second);
  auto last = std::prev(states_.end());
  for (auto middle = std::next(states_.begin()); middle != last; ++middle)
  {
    const kelCore::Vec3 middlePosition = ecef(*middle->second);
    const double a1 = magnitude(kelCore::v3Angle(anchor, middlePosition));
    const double a2 = magnitude(kelCore::v3Angle(anchor, ecef(*std::next(middle)->second)));
    if (tolerance >= a1 && tolerance >= a2)
      removed.push_back(middle->first);
    else
      anchor = middlePosition;
  }
  // Erasing waits until the walk is over, so that its iterators stay valid.
  for (double time : removed)
    states_.erase(time);
  return !removed.empty();
}

PlatformUD* LinearPlatMotionUD::platform_() const
{
  // Null without an owner or with one of another type; the callers test for it.
  return dynamic_cast<PlatformUD*>(owner_);
}
