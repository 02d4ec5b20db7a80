/*
 * Keeps row times in a sorted deque and turns searches into indices, which are handed out as
 * TimeDequeIter positions inside row iterators. Insertion keeps the times strictly increasing,
 * which the binary searches and the hinted lookup rely on. An iterator stores the container's
 * address and an index, so after an insertion or erasure before it, the same index names a
 * different time.
 */
#include "utils/datatables/TimeDeque.h"

#include <algorithm>

TimeDequeIter::TimeDequeIter(const TimeDeque* container, const unsigned long& index)
  : container_(container), index_(index)
{
}

void TimeDequeIter::operator++()
{
  if (isValid())
    ++index_;
}

void TimeDequeIter::operator--()
{
  // An index beyond the size, as after rows were erased, stays put. With three rows, repeated
  // steps go 0, 3 (the end), 2.
  if (container_ == nullptr || index_ > container_->size())
    return;
  if (index_ > 0)
    --index_;
  else
    index_ = container_->size();
}

bool TimeDequeIter::equals(const BaseTimeContainerIter* other) const
{
  const TimeDequeIter* iter = dynamic_cast<const TimeDequeIter*>(other);
  return iter != nullptr && iter->container_ == container_ && iter->index_ == index_;
}

bool TimeDequeIter::less(const BaseTimeContainerIter* other) const
{
  const TimeDequeIter* iter = dynamic_cast<const TimeDequeIter*>(other);
  return iter != nullptr && iter->container_ == container_ && index_ < iter->index_;
}

std::unique_ptr<SubTableTimeContainer> TimeDeque::createCopy() const
{
  return std::make_unique<TimeDeque>(*this);
}

SubTableRowIter TimeDeque::begin() const
{
  return at_(0);
}

SubTableRowIter TimeDeque::end() const
{
  return at_(times_.size());
}

void TimeDeque::lowerBound(const double& time, SubTableRowIter& row) const
{
  row.emplace<TimeDequeIter>(this, lowerIndex_(time));
}

void TimeDeque::upperBound(const double& time, SubTableRowIter& row) const
{
  const unsigned long index = std::upper_bound(times_.begin(), times_.end(), time) - times_.begin();
  row.emplace<TimeDequeIter>(this, index);
}

bool TimeDeque::findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter* row, double& rowTime,
  unsigned long& index, signed char& bin) const
{
  if (!atOrBeforeIndex_(time, index))
    return false;
  if (row != nullptr)
    row->emplace<TimeDequeIter>(this, index);
  rowTime = times_[index];
  bin = 0;
  return true;
}

bool TimeDeque::atOrBeforeIndex_(const double& time, unsigned long& index) const
{
  const unsigned long size = times_.size();
  // Tries the hinted row and the one after it before searching. With times 1, 2, 4 and hint 1,
  // time 2.5 gives index 1 and time 5 gives index 2. The bound on size covers a hint left over
  // from a longer deque.
  for (unsigned long at = hint_; at < size && at <= hint_ + 1 && times_[at] <= time; ++at)
    if (at + 1 == size || times_[at + 1] > time)
    {
      index = hint_ = at;
      return true;
    }
  // The search gives the first time not before the request, so without an exact match the answer
  // is one lower: for 3 in 1, 2, 4 the bound is 2 and the result 1. Bound 0 without a match means
  // all times are later or there are none; index and hint_ then stay unchanged.
  const unsigned long bound = lowerIndex_(time);
  if (bound < size && times_[bound] == time)
    index = bound;
  else if (bound == 0)
    return false;
  else
    index = bound - 1;
  hint_ = index;
  return true;
}

bool TimeDeque::findTime(const double& time, SubTableRowIter& row) const
{
  const unsigned long index = lowerIndex_(time);
  if (index >= times_.size() || times_[index] != time)
    return false;
  row.emplace<TimeDequeIter>(this, index);
  return true;
}

bool TimeDeque::findOrAddTime(const double& time, SubTableRowIter* row, unsigned long& index, signed char& bin)
{
  bin = 0;
  bool added = true;
  if (times_.empty() || time > times_.back())
  {
    index = times_.size();
    times_.push_back(time);
  }
  else if (time < times_.front())
  {
    index = 0;
    times_.push_front(time);
  }
  else
  {
    // Here the time lies between the first and last entries, so the lower bound is an existing
    // element and can be read without an end check.
    index = lowerIndex_(time);
    added = times_[index] != time;
    if (added)
      times_.insert(times_.begin() + index, time);
  }
  if (row != nullptr)
    row->emplace<TimeDequeIter>(this, index);
  return added;
}

void TimeDeque::erase(const SubTableRowIter& row)
{
  eraseRange(row, 1);
}

void TimeDeque::eraseRange(const SubTableRowIter& first, const unsigned long& count)
{
  const TimeDequeIter* iter = dynamic_cast<const TimeDequeIter*>(first.iter());
  if (iter == nullptr || !iter->isValid())
    return;
  const unsigned long index = iter->getIndex();
  // isValid asked the iterator's own container, which may be another one, so the index is checked
  // against this deque too.
  if (index >= times_.size())
    return;
  // Clamping the count to the remaining rows avoids overflow in the sum: five rows, index 3 and
  // count 10 give last 5.
  const unsigned long last = index + std::min(count, static_cast<unsigned long>(times_.size()) - index);
  times_.erase(times_.begin() + index, times_.begin() + last);
}

unsigned long TimeDeque::getIndex(const SubTableRowIter& row) const
{
  const TimeDequeIter* iter = dynamic_cast<const TimeDequeIter*>(row.iter());
  return iter != nullptr ? iter->getIndex() : 0;
}

unsigned long TimeDeque::lowerIndex_(const double& time) const
{
  return std::lower_bound(times_.begin(), times_.end(), time) - times_.begin();
}

SubTableRowIter TimeDeque::at_(const unsigned long& index) const
{
  SubTableRowIter row;
  row.emplace<TimeDequeIter>(this, index);
  return row;
}
