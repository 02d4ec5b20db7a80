/*
 * Keeps bearings in a deque sorted by time and answers time queries from that order. addState
 * inserts at the right place, while StartTime, EndTime and getState read the ends or use a binary
 * search, so changing the time of a stored bearing from outside would break them. getState hands
 * out plain pointers, which last until the bearing is deleted, flushed or replaced by an
 * assignment.
 */
#include "plugins/filereader/scenario/LOBMotionUD.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"

LOBMotionUD& LOBMotionUD::operator=(const LOBMotionUD& other)
{
  // Without this test a self-assignment would clear the bearings it is about to copy.
  if (this == &other)
    return *this;
  states_.clear();
  lastAddedTime_ = other.lastAddedTime_;
  for (const auto& state : other.states_)
    states_.push_back(std::make_unique<LOBStateUD>(*state));
  return *this;
}

double LOBMotionUD::StartTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.front()->time;
}

double LOBMotionUD::EndTime() const
{
  return states_.empty() ? UD_BOGUS_TIME : states_.back()->time;
}

bool LOBMotionUD::Valid(const DataFormatUD* format) const
{
  return format && !states_.empty() && StartTime() <= format->saveEnd;
}

void LOBMotionUD::Save(std::ostream& stream, const DataFormatUD* format) const
{
  // The group id and the scenario passed along with the bearings come from the owner, so nothing
  // is written without one.
  if (!format || !owner_)
    return;
  stream << (format->degreeAngles ? "#Keyword, LOBGroupID, Time(sec), Azimuth(deg), Elevation(deg), Range(m)\n"
                                  : "#Keyword, LOBGroupID, Time(sec), Azimuth(rad), Elevation(rad), Range(m)\n");
  for (const auto& state : states_)
    if (state->time >= format->saveBgn && state->time <= format->saveEnd)
      state->Save(stream, format, owner_->scenario(), owner_->UniqueID(), 0.0, 0);
}

void LOBMotionUD::addState(std::unique_ptr<LOBStateUD> state)
{
  if (!state)
    return;
  // Adding time 2 to 1, 2, 2, 3 finds the 3 and inserts before it, after both equal times.
  auto after = std::upper_bound(states_.begin(), states_.end(), state->time,
    [](double time, const std::unique_ptr<LOBStateUD>& stored) { return time < stored->time; });
  states_.insert(after, std::move(state));
}

void LOBMotionUD::deleteState(double time, double range, double azimuth, double elevation)
{
  const auto close = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  auto found = std::find_if(states_.begin(), states_.end(), [&](const std::unique_ptr<LOBStateUD>& state) {
    return close(state->time, time) && close(state->range(), range) && close(state->azimuth(), azimuth) &&
      close(state->elevation(), elevation);
  });
  if (found != states_.end())
    states_.erase(found);
}

void LOBMotionUD::flush()
{
  states_.clear();
}

int LOBMotionUD::getState(double time, double window, uint64_t count, std::vector<LOBStateUD*>& states) const
{
  states.clear();
  if (states_.empty())
    return 0;
  if (count == 0 || time < 0.0)
    return 1;
  if (time < states_.front()->time || time - window > states_.back()->time)
    return 0;
  auto newest = std::upper_bound(states_.begin(), states_.end(), time,
    [](double t, const std::unique_ptr<LOBStateUD>& stored) { return t < stored->time; });
  auto oldest = newest;
  uint64_t times = 0;
  // Steps back one distinct time per round, taking all its bearings. For times 1, 2, 2, 3 with
  // time 3, window 5 and count 2, it takes the 3, then both 2s, and stops at 1 because a third
  // time exceeds the count.
  while (oldest != states_.begin())
  {
    const double stamp = (*std::prev(oldest))->time;
    if (stamp < time - window || ++times > count)
      break;
    while (oldest != states_.begin() && (*std::prev(oldest))->time == stamp)
      --oldest;
  }
  for (auto state = oldest; state != newest; ++state)
    states.push_back(state->get());
  return 0;
}
