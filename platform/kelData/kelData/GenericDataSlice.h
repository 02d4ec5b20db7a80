#pragma once

#include <memory>
#include <string>
#include "kelData/MemoryDataSlice.h"
#include "kelData/kelData.pb.h"

namespace kelData {

template <class Record> class KeyedValues;

/// The generic data of one entity (or of the scenario): its GenericData records
/// in time order, and the record of the values in force at the store's time.
///
/// An entry holds from its record's time on, until a later record gives its key
/// another value, or until its lifetime ends: a record's expireTime, when not
/// negative, is the number of seconds after the record's time during which its
/// entries stay in force. Among records of one time, the first committed gives
/// the value. current() is one record holding every key in force, in ascending
/// key order, with the time of the newest record among them and no expiry.
/// The values in force follow time incrementally while it moves forward; moving
/// back, or a change of the records, rebuilds them from the records up to the time.
class GenericDataSlice : public MemoryDataSlice<GenericData>
{
public:
  GenericDataSlice();
  ~GenericDataSlice() override;

  /// The values in force at the store's time, as one record; null when no key is in force.
  const GenericData* current() const override;
  /// Moves the values in force to `time`.
  void update(double time);
  /// Removes every entry with key `tag`, and records left without entries; 0 when something was removed, 1 otherwise.
  int removeTag(const std::string& tag);

private:
  std::unique_ptr<KeyedValues<GenericData>> inForce_;
  /// The values in force as one record.
  GenericData current_;
};

}
