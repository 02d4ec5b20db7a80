#pragma once

#include <deque>

#include "utils/datatables/SubTableTimeContainer.h"
#include "utils/datatables/TimeDequeIter.h"

/// The row times of a sequential sub-table: one deque of strictly increasing
/// times. A row's index is its position, which is also the position of its
/// value in every column of the sub-table. Appending a later time and
/// prepending an earlier one cost one comparison; other times a binary
/// search and a deque insertion. The limit settings are ignored.
class TimeDeque : public SubTableTimeContainer
{
public:
  TimeDeque() = default;
  TimeDeque(const TimeDeque& other) = default;

  std::unique_ptr<SubTableTimeContainer> createCopy() const override;
  unsigned long size() const override { return times_.size(); }
  bool empty() const override { return times_.empty(); }
  SubTableRowIter begin() const override;
  SubTableRowIter end() const override;
  void lowerBound(const double& time, SubTableRowIter& row) const override;
  void upperBound(const double& time, SubTableRowIter& row) const override;
  using SubTableTimeContainer::findTimeAtOrBeforeGivenTime;
  bool findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter* row, double& rowTime, unsigned long& index,
    signed char& bin) const override;
  bool findTime(const double& time, SubTableRowIter& row) const override;
  using SubTableTimeContainer::findOrAddTime;
  bool findOrAddTime(const double& time, SubTableRowIter* row, unsigned long& index, signed char& bin) override;
  /// Removes the time at the row's index; a row without a TimeDequeIter is ignored.
  void erase(const SubTableRowIter& row) override;
  /// Removes `count` times from the row's index on (as many as there are).
  void eraseRange(const SubTableRowIter& first, const unsigned long& count) override;
  void flush() override { times_.clear(); }

  /// The row's index when it holds a valid TimeDequeIter, else 0.
  unsigned long getIndex(const SubTableRowIter& row) const;
  /// The time at a valid index.
  double timeAt(const unsigned long& index) const { return times_[index]; }

private:
  unsigned long lowerIndex_(const double& time) const;
  /// The index of the latest time at or before `time`; false when every time is later. Reads at
  /// advancing times, as in playing the data, find it where the previous read ended or just after.
  bool atOrBeforeIndex_(const double& time, unsigned long& index) const;
  SubTableRowIter at_(const unsigned long& index) const;

  std::deque<double> times_;
  /// Where the last read ended; checked against the times before it is used.
  mutable unsigned long hint_ = 0;
};

// The iterator's reads, here where the container is complete, so that the column storages' row
// lookups inline them.
inline double TimeDequeIter::getTime() const
{
  return isValid() ? container_->timeAt(index_) : 0.0;
}

inline bool TimeDequeIter::isValid() const
{
  return container_ != nullptr && index_ < container_->size();
}

inline unsigned long TimeDequeIter::getIndex() const
{
  return isValid() ? index_ : 0;
}
