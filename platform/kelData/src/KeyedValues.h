#pragma once

#include <algorithm>
#include <cfloat>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include "kelData/MemoryDataSlice.h"

namespace kelData {

/// The values in force at a time of records that carry time-tagged key and
/// value entries (generic and category data), shared by their slices.
///
/// Per key, the entry of the newest record at or before the time holds; among
/// records of one time the first one stored holds. An entry whose record has a
/// lifetime (see lifetimeOf) stops holding after it; no older value comes back.
/// Moving forward applies only the records passed over (from a cursor after the
/// last one applied), and sweeps the values only when the earliest end of a
/// lifetime is passed, so a frame costs O(1); moving back, or a change of the
/// records, rebuilds from the first record.
template <class Record>
class KeyedValues
{
public:
  /// One value in force.
  struct Value
  {
    double time;     ///< time of the record that gave it
    double endTime;  ///< last time at which it holds
    std::string value;
  };
  typedef std::map<std::string, Value> Values;

  /// Moves the values to `time` over `records`; `recordsChanged` when records were
  /// added or removed since the last call. True when the values changed.
  bool update(const MemoryDataSlice<Record>& records, double time, bool recordsChanged)
  {
    if (recordsChanged || time < updateTime_)
    {
      // A rebuild changed the values only where they now differ from before.
      Values before;
      before.swap(values_);
      nextEnd_ = DBL_MAX;
      cursor_ = typename MemoryDataSlice<Record>::Iterator(records);
      advance_(time);
      return !sameValues_(before, values_);
    }
    return advance_(time);
  }

  /// The values in force, by key.
  const Values& values() const { return values_; }
  /// The time of the newest record among the values in force; -DBL_MAX when there are none.
  double newestTime() const
  {
    double newest = -DBL_MAX;
    for (const auto& entry : values_)
      newest = std::max(newest, entry.second.time);
    return newest;
  }

private:
  /// Applies the records up to `time` after the cursor and drops ended lifetimes; true when a value changed.
  bool advance_(double time)
  {
    bool changed = false;
    while (cursor_.hasNext() && cursor_.peekNext()->time() <= time)
      changed = apply_(*cursor_.next()) || changed;
    updateTime_ = time;
    return sweep_(time) || changed;
  }

  /// Whether both hold the same keys with the same value texts from records of the same times.
  static bool sameValues_(const Values& a, const Values& b)
  {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
      return x.first == y.first && x.second.value == y.second.value && x.second.time == y.second.time;
    });
  }

  /// Applies one record's entries; true when a value changed.
  bool apply_(const Record& record)
  {
    const double time = record.time();
    const double endTime = lifetimeEnd_(record);
    bool changed = false;
    for (const auto& entry : record.entry())
    {
      auto found = values_.find(entry.key());
      if (found != values_.end() && found->second.time >= time)
        continue;  // a record of the same time came first
      values_[entry.key()] = Value{ time, endTime, entry.value() };
      nextEnd_ = std::min(nextEnd_, endTime);
      changed = true;
    }
    return changed;
  }

  /// Drops the values whose lifetime ended before `time`; true when one was dropped.
  bool sweep_(double time)
  {
    if (time <= nextEnd_)
      return false;
    bool changed = false;
    nextEnd_ = DBL_MAX;
    for (auto it = values_.begin(); it != values_.end();)
    {
      if (it->second.endTime < time)
      {
        it = values_.erase(it);
        changed = true;
        continue;
      }
      nextEnd_ = std::min(nextEnd_, it->second.endTime);
      ++it;
    }
    return changed;
  }

  /// The last time at which the record's entries hold.
  static double lifetimeEnd_(const Record& record)
  {
    if constexpr (std::is_same<Record, GenericData>::value)
    {
      if (record.expiretime() >= 0.0)
        return record.time() + record.expiretime();
    }
    return DBL_MAX;
  }

  Values values_;
  /// Stands after the last record applied; valid while the records do not change.
  typename MemoryDataSlice<Record>::Iterator cursor_;
  /// The earliest end of a lifetime among the values.
  double nextEnd_ = DBL_MAX;
  /// The time of the last update; DBL_MAX before the first, so that it rebuilds.
  double updateTime_ = DBL_MAX;
};

/// Removes from stored records the entries a predicate selects; records left
/// without entries are dropped.
template <class Record>
class EntryRemover : public VisitableDataSlice<Record>::Modifier
{
public:
  typedef std::function<bool(const Record&, const typename Record::Entry&)> Predicate;

  explicit EntryRemover(Predicate removes) : removes_(std::move(removes)) {}

  int modify(google::protobuf::Message& message) override
  {
    Record* record = dynamic_cast<Record*>(&message);
    if (record == nullptr)
      return 1;
    auto* entries = record->mutable_entry();
    const int before = entries->size();
    for (int i = before - 1; i >= 0; --i)
    {
      if (removes_(*record, entries->Get(i)))
        entries->DeleteSubrange(i, 1);
    }
    removed_ = removed_ || entries->size() != before;
    return entries->empty() ? -1 : 0;
  }

  /// 0 when an entry was removed, 1 otherwise.
  int result() const { return removed_ ? 0 : 1; }

private:
  Predicate removes_;
  bool removed_ = false;
};

}
