#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>
#include "kelData/VisitableDataSlice.h"

namespace kelData {

class InterpolationState;
class Interpolator;

/// The in-memory slice of one entity's records of one kind, sorted by time.
///
/// Storage: each record is one heap-allocated protobuf message owned through a
/// std::deque of plain pointers, so a stored platform update costs the message (80
/// bytes) with its allocation header and one 8-byte pointer, about 104 bytes.
/// Appending in time order and dropping the oldest records are O(1); a record
/// that arrives out of time order is placed after the records of its time and
/// before later ones (O(n) pointer moves). A batch of records is merged in
/// one pass: the records after its last time move once, by the batch's length,
/// and only those between its first and last times are compared, so records
/// added inside a track cost O(n + k) per batch rather than per record.
/// Pointers to records stay valid until the record is removed.
///
/// Time update: update(time) finds the record in force by an exponential then
/// binary search that starts at the position of the previous update, so a frame
/// costs O(1) while time moves to a nearby record and O(log n) for a jump; an
/// update to the same time of a slice that did not change costs nothing.
///
/// Instantiated for the update and command messages of every entity kind.
template <class T>
class MemoryDataSlice : public VisitableDataSlice<T>
{
public:
  typedef typename DataSlice<T>::Iterator Iterator;
  typedef typename VisitableDataSlice<T>::Visitor Visitor;
  typedef typename VisitableDataSlice<T>::Modifier Modifier;

  /// Records within this many seconds after a record's time count as at that time
  /// and are not interpolated.
  static constexpr double TIME_TOLERANCE = 1e-6;

  MemoryDataSlice();
  ~MemoryDataSlice() override;
  MemoryDataSlice(const MemoryDataSlice&) = delete;
  MemoryDataSlice& operator=(const MemoryDataSlice&) = delete;

  size_t numItems() const override;
  const T* current() const override;
  bool isDirty() const override;
  std::uint64_t revision() const override;
  void visit(Visitor* visitor) const override;
  void modify(Modifier* modifier) override;

  /// Stores a record and takes it over; it goes after every record of its time
  /// (so equal times keep their insertion order) and before later ones. Null is ignored.
  void insert(T* record);
  /// Stores the records and takes them over, with the same result as inserting them one after the other
  /// in their order: sorted by time, equal times after the stored records of that time and in the
  /// batch's order. The batch need not be sorted; null entries are ignored.
  void insert(std::vector<std::unique_ptr<T>> records);
  /// Moves the slice to `time`. The current record is the last record at or before
  /// `time`; when `time` lies TIME_TOLERANCE or more after it and a later record
  /// exists, it is the record the interpolator makes between the two (update kinds
  /// only; without an interpolator, or when it declines, the record before).
  /// Null before the first record.
  void update(double time, Interpolator* interpolator = nullptr);
  /// Removes every record.
  void flush();
  /// Keeps only the newest `points` records; 0 keeps all.
  void limitByPoints(uint32_t points);
  /// Removes the records more than `seconds` older than the newest record; a negative value keeps all.
  void limitByTime(double seconds);

protected:
  const T* at_(size_t index) const override;
  double timeAt_(size_t index) const override;

private:
  /// The index of the first record after `time`, searched outward from the last update's position;
  /// the position (the hint) moves there.
  size_t upperIndexFromHint_(double time);
  /// After records were added, removed or changed: they need a time update and get a new revision.
  void changed_();
  /// After records were removed: the current record becomes the plain record in force at the
  /// last update time (no interpolation), so that it never refers to a removed record.
  void afterRemoval_();
  /// Deletes the records in [first, last) and removes them; the position after them.
  typename std::deque<T*>::iterator erase_(typename std::deque<T*>::iterator first,
    typename std::deque<T*>::iterator last);

  // What every time update and its readers look at lies together, in the order read: whether the
  // records changed and how many there are (all a slice without records is asked), then the rest.
  /// Whether an update has run at all.
  bool updated_ = false;
  bool dirty_ = false;
  /// The records, owned here (deleted as they are removed). Plain pointers, so that moving them in the
  /// deque, as a batch merged inside a long track moves the records after it, is a plain memory move.
  std::deque<T*> records_;
  const T* current_ = nullptr;
  double updateTime_ = -DBL_MAX;
  /// The interpolator of the last update, compared only (never used between updates).
  const Interpolator* lastInterpolator_ = nullptr;
  /// The index found by the last update; only a starting point for the next search.
  size_t hint_ = 0;
  /// The times of the records before the hint and at it, known (`hintTimesKnown_`) from the last
  /// search while no record changed since: time moving on reads only the records it passes.
  double timeBeforeHint_ = 0.0;
  double timeAtHint_ = 0.0;
  bool hintTimesKnown_ = false;
  std::uint64_t revision_;
  /// The result of the last interpolation; allocated at its first use.
  std::unique_ptr<T> interpolated_;
  /// What the last update's interpolator kept for its pair of records; emptied when a record changes or
  /// the interpolator does.
  std::unique_ptr<InterpolationState> kept_;
};

}
