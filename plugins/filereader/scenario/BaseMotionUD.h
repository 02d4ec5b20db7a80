#pragma once

#include <cstdint>
#include <iosfwd>
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"

class DataFormatUD;
class ObjectLAUD;

/// The common base of the motion containers: time-ordered states of one entity, its owner.
class BaseMotionUD
{
public:
  BaseMotionUD() = default;
  virtual ~BaseMotionUD() = default;

  /// The time of the first state, or the bogus time when there is none.
  virtual double StartTime() const = 0;
  /// The time of the last state, or the bogus time when there is none.
  virtual double EndTime() const = 0;
  /// The number of states.
  virtual uint64_t Size() const = 0;
  /// True when the states are worth writing in the format's save window.
  virtual bool Valid(const DataFormatUD* format) const = 0;
  /// Writes the states as ASI text.
  virtual void Save(std::ostream& stream, const DataFormatUD* format) const = 0;

  /// The entity whose motion this is (not owned); null until attached.
  ObjectLAUD* owner() const { return owner_; }
  void setOwner(ObjectLAUD* owner) { owner_ = owner; }
  /// The time of the state added last, or the bogus time.
  double lastAddedTime() const { return lastAddedTime_; }

protected:
  BaseMotionUD(const BaseMotionUD&) = default;
  BaseMotionUD& operator=(const BaseMotionUD&) = default;

  ObjectLAUD* owner_ = nullptr;
  double lastAddedTime_ = UD_BOGUS_TIME;
};
