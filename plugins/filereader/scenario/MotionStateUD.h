#pragma once

#include <cstdint>
#include <iosfwd>

class DataFormatUD;
class ScenarioUD;

/// The common base of the time-tagged states a motion container holds. The time is seconds
/// since the start of the scenario's reference year; -1 marks a static state.
class BaseMotionStateUD
{
public:
  explicit BaseMotionStateUD(double time) : time(time) {}
  virtual ~BaseMotionStateUD() = default;

  /// Writes the state as one ASI data line of the entity.
  virtual void Save(std::ostream& stream, const DataFormatUD* format, ScenarioUD* scenario, uint64_t entityId,
    double eciReferenceTime, int positionOnly) const = 0;

  double time;
};
