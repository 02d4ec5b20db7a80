#pragma once

#include <iterator>
#include <map>
#include <memory>

/**
 * The state lookup that the beam and gate containers share, over states by time: false before
 * the first state (output untouched); after the last state, at a stored time and at the first
 * state, a copy carrying the requested time; between two states the interpolation of the two, or
 * (interpolation off) the earlier state with its own time. Fills `state` and returns whether it
 * was filled.
 */
template <typename State>
bool lookupStateUD(const std::map<double, std::unique_ptr<State>>& states, double time, State& state,
  bool interpolate, void (*interpolation)(const State*, const State*, double, State&))
{
  if (states.empty() || time < states.begin()->first)
    return false;
  auto entry = states.lower_bound(time);
  if (entry == states.end() || entry->second->time == time || entry == states.begin())
  {
    state = entry == states.end() ? *states.rbegin()->second : *entry->second;
    state.time = time;
  }
  else if (interpolate)
    interpolation(std::prev(entry)->second.get(), entry->second.get(), time, state);
  else
    state = *std::prev(entry)->second;
  return true;
}

/// Copies the other's states into `states` by time, each copy replacing a state stored at its time.
template <typename State>
void copyStatesUD(std::map<double, std::unique_ptr<State>>& states,
  const std::map<double, std::unique_ptr<State>>& other)
{
  for (const auto& entry : other)
    states[entry.first] = std::make_unique<State>(*entry.second);
}

/// The comment line over the data lines of a beam, in degrees or radians.
inline const char* beamDataCommentUD(bool degrees)
{
  return degrees ? "#Keyword, BeamID, Time(sec), Azimuth(deg), Elevation(deg), Range(m)\n"
                 : "#Keyword, BeamID, Time(sec), Azimuth(rad), Elevation(rad), Range(m)\n";
}

/**
 * The window writer that the beam and gate containers share: from the first state with a key not
 * below `windowStart` (or above it, without `includeStart`) up to `windowEnd`, every state is
 * handed to `write`, which remembers its time in `lastWritten`.
 */
template <typename State, typename Write>
void writeWindowUD(const std::map<double, std::unique_ptr<State>>& states, double windowStart, double windowEnd,
  bool includeStart, Write write)
{
  for (auto entry = states.lower_bound(windowStart); entry != states.end() && entry->first <= windowEnd; ++entry)
    if (includeStart || entry->first > windowStart)
      write(*entry->second);
}
