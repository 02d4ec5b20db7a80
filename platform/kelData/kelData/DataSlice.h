#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>

namespace kelData {

/// The time-ordered records of one kind of one entity (updates or commands),
/// as the store hands them out read-only. Records are sorted by their time;
/// records of equal time stay in the order in which they were committed.
///
/// Iterators are light values (a slice and a cursor position). The cursor
/// stands between two records, like a text cursor; next() and previous()
/// return the record they pass over, or null past the end. An iterator stays
/// usable while the slice is not changed; after a change it must be made anew.
///
/// A static entity has a single record at time -1; that record is in force at
/// every time.
template <class T>
class DataSlice
{
public:
  /// A cursor over the records of a slice.
  class Iterator
  {
  public:
    /// An iterator over no records.
    Iterator() = default;
    /// An iterator over the whole slice, its cursor before the first record.
    explicit Iterator(const DataSlice<T>& slice) : slice_(&slice) {}

    /// Puts the cursor before the first record.
    void toFront() { pos_ = 0; }
    /// Puts the cursor after the last record.
    void toBack() { pos_ = size_(); }
    /// Whether a record follows the cursor.
    bool hasNext() const { return pos_ < size_(); }
    /// Whether a record precedes the cursor.
    bool hasPrevious() const { return pos_ > 0; }
    /// The record after the cursor, moving the cursor past it; null at the end.
    const T* next() { return hasNext() ? slice_->at_(pos_++) : nullptr; }
    /// The record after the cursor, or null at the end; the cursor stays.
    const T* peekNext() const { return hasNext() ? slice_->at_(pos_) : nullptr; }
    /// The record before the cursor, moving the cursor back over it; null at the front.
    const T* previous() { return hasPrevious() ? slice_->at_(--pos_) : nullptr; }
    /// The record before the cursor, or null at the front; the cursor stays.
    const T* peekPrevious() const { return hasPrevious() ? slice_->at_(pos_ - 1) : nullptr; }

  private:
    friend class DataSlice<T>;
    Iterator(const DataSlice<T>* slice, size_t pos) : slice_(slice), pos_(pos) {}
    size_t size_() const { return slice_ ? slice_->numItems() : 0; }

    const DataSlice<T>* slice_ = nullptr;
    size_t pos_ = 0;
  };

  virtual ~DataSlice() = default;

  /// The number of records.
  virtual size_t numItems() const = 0;
  /// The record in force at the store's time (possibly an interpolated one owned
  /// by the slice), or null when none is: before the first record, or when empty.
  virtual const T* current() const = 0;
  /// Whether records were added or removed since the last time update, so that
  /// current() may not reflect them yet.
  virtual bool isDirty() const = 0;
  /// A stamp of the records held: it changes whenever records are added, removed or changed, and
  /// no two slices ever hold the same one (never 0). A reader that finds the stamp it saw before
  /// is looking at the same slice with the same records, so its iterators are still good.
  virtual std::uint64_t revision() const = 0;

  /// The time of the first record; DBL_MAX when there is none (-1 for a static entity).
  double firstTime() const { return numItems() == 0 ? DBL_MAX : timeAt_(0); }
  /// The time of the last record; -DBL_MAX when there is none.
  double lastTime() const { return numItems() == 0 ? -DBL_MAX : timeAt_(numItems() - 1); }
  /// How late the data are at `time`: `time` minus the time of the last record at
  /// or before it; 0 for a static entity, -1 when no record is at or before `time`.
  double deltaTime(double time) const;

  /// The number of records from `start` to `end`, both included; 0 when `end` is before `start`.
  size_t numItemsBetween(double start, double end) const
  {
    const size_t first = firstIndexAfter_(start, false);
    const size_t after = firstIndexAfter_(end, true);
    return after > first ? after - first : 0;
  }
  /// An iterator whose cursor stands just before the first record not before `time`
  /// (next() gives it, previous() the last record before `time`).
  Iterator lower_bound(double time) const { return Iterator(this, firstIndexAfter_(time, false)); }
  /// An iterator whose cursor stands just after the last record not after `time`
  /// (previous() gives it, next() the first record after `time`).
  Iterator upper_bound(double time) const { return Iterator(this, firstIndexAfter_(time, true)); }

protected:
  /// The record at `index` (0 <= index < numItems()), in time order.
  virtual const T* at_(size_t index) const = 0;
  /// The time of the record at `index`.
  virtual double timeAt_(size_t index) const = 0;

  /// The index of the first record whose time is after `time` (strict) or not
  /// before it (!strict); numItems() when there is none. Binary search.
  size_t firstIndexAfter_(double time, bool strict) const
  {
    size_t low = 0;
    size_t high = numItems();
    while (low < high)
    {
      const size_t mid = low + (high - low) / 2;
      const double midTime = timeAt_(mid);
      if (strict ? midTime <= time : midTime < time)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }
};

template <class T>
double DataSlice<T>::deltaTime(double time) const
{
  const size_t after = firstIndexAfter_(time, true);
  if (after == 0)
    return -1.0;
  if (numItems() == 1 && timeAt_(0) == -1.0)
    return 0.0;
  return time - timeAt_(after - 1);
}

}
