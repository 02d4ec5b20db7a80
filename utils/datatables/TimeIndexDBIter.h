#pragma once

#include <limits>

#include "utils/datatables/BaseTimeContainerIter.h"

template <class Form>
class TimeIndexDBContainer;

/// A position in a double-buffered row-time index: it walks both bins as one
/// sequence in ascending time. It keeps a position in each of the index's two
/// buffers and the bin whose entry is the current row (0 old, 1 new, 3 none).
/// The buffers that bins 0 and 1 named when the iterator was made stay its
/// own: after a bin swap or an insertion the iterator is no longer usable.
template <class Form>
class TimeIndexDBIter final : public BaseTimeContainerIter
{
public:
  using Container = TimeIndexDBContainer<Form>;
  using Position = typename Form::Position;

  /// No index, no current row.
  TimeIndexDBIter() = default;
  /// An iterator over `container` at the bins' positions `oldPosition` and `newPosition`, current bin `bin`.
  TimeIndexDBIter(const Container* container, signed char bin, const Position& oldPosition, const Position& newPosition)
    : container_(container), bin_(bin)
  {
    bufferOfBin_[0] = container->bufferOfBin(0);
    bufferOfBin_[1] = container->bufferOfBin(1);
    position_[bufferOfBin_[0]] = oldPosition;
    position_[bufferOfBin_[1]] = newPosition;
  }

  /// The next row in time over both bins; nothing when invalid.
  void operator++() override
  {
    if (!isValid())
      return;
    const signed char current = bin_;
    const signed char other = 1 - current;
    const double left = time_(current);
    ++pos_(current);
    if (atEnd_(current))
    {
      bin_ = other;
      skipUpTo_(other, left);
      return;
    }
    if (atEnd_(other))
      return;
    skipUpTo_(other, left);
    if (atEnd_(other))
      return;
    if (time_(other) < time_(current))
      bin_ = other;
  }

  /// The previous row in time; from the end, the last row. Passing the first row leaves bin 3,
  /// where the iterator stays.
  void operator--() override
  {
    if (container_ == nullptr || bin_ == 3)
      return;
    const signed char current = bin_;
    const signed char other = 1 - current;
    if (atEnd_(current))
    {
      pos_(0) = buffer_(0).end();
      pos_(1) = buffer_(1).end();
      bothAtEndDecrementAndDiscernCurrent_();
      return;
    }
    const double leaving = time_(current);
    if (pos_(current) == buffer_(current).begin())
    {
      if (!atEnd_(other) && time_(other) < leaving)
      {
        bin_ = other;
        return;
      }
      Position& position = pos_(other);
      while (position != buffer_(other).begin())
      {
        --position;
        if (Form::time(position) < leaving)
        {
          bin_ = other;
          return;
        }
      }
      bin_ = 3;
      return;
    }
    --pos_(current);
    if (buffer_(other).empty())
      return;
    Position& position = pos_(other);
    if (position == buffer_(other).end())
      --position;
    while (Form::time(position) >= leaving)
    {
      if (position == buffer_(other).begin())
        return;
      --position;
    }
    if (Form::time(position) > time_(current))
      bin_ = other;
  }

  /// Both invalid, or the same index, current bin and positions.
  bool equals(const BaseTimeContainerIter* other) const override
  {
    const TimeIndexDBIter* iter = dynamic_cast<const TimeIndexDBIter*>(other);
    if (iter == nullptr)
      return false;
    if (!isValid() && !iter->isValid())
      return true;
    return container_ == iter->container_ && bin_ == iter->bin_ && position_[0] == iter->position_[0] &&
      position_[1] == iter->position_[1];
  }

  /// Ordered by time over the same index; an invalid iterator counts as -1.0 against a valid one and
  /// as later than every row when it is the other.
  bool less(const BaseTimeContainerIter* other) const override
  {
    const TimeIndexDBIter* iter = dynamic_cast<const TimeIndexDBIter*>(other);
    if (iter == nullptr || iter->container_ != container_)
      return false;
    if (!isValid() && !iter->isValid())
      return false;
    if (isValid() && !iter->isValid())
      return true;
    return getTime() < iter->getTime();
  }

  /// The current row's time, -1.0 when invalid.
  double getTime() const override { return isValid() ? time_(bin_) : -1.0; }

  /// An index is set, the current bin is 0 or 1 and its position is not at its end.
  bool isValid() const override { return container_ != nullptr && (bin_ == 0 || bin_ == 1) && !atEnd_(bin_); }

  /// Steps both positions back from their ends to the last row.
  void bothAtEndDecrementAndDiscernCurrent_()
  {
    const bool oldHasRows = !buffer_(0).empty();
    const bool newHasRows = !buffer_(1).empty();
    if (oldHasRows)
      --pos_(0);
    if (newHasRows)
      --pos_(1);
    if (oldHasRows && newHasRows)
      bin_ = time_(0) > time_(1) ? 0 : 1;
    else
      bin_ = oldHasRows ? 0 : 1;
  }

  /// The current bin: 0, 1, or 3 for no current row.
  signed char getBin() const { return bin_; }
  /// The position kept for bin 0 or 1; for any other bin the end of bin 1's buffer (a default position
  /// without index).
  Position getIter(const signed char& bin) const
  {
    if (bin == 0 || bin == 1)
      return position_[bufferOfBin_[bin]];
    return container_ != nullptr ? buffer_(1).end() : Position();
  }
  /// The current entry's index, or the all-ones value when invalid.
  unsigned long getIndex() const
  {
    return isValid() ? getIter(bin_)->second : std::numeric_limits<unsigned long>::max();
  }
  /// The index the iterator walks; null for a default iterator.
  const Container* container() const { return container_; }
  /// The buffer (0 or 1) that the bin named when the iterator was made.
  int bufferOfBin(const signed char& bin) const { return bufferOfBin_[bin]; }

private:
  Position& pos_(signed char bin) { return position_[bufferOfBin_[bin]]; }
  typename Form::Buffer& buffer_(signed char bin) const { return container_->buffer(bufferOfBin_[bin]); }
  bool atEnd_(signed char bin) const { return position_[bufferOfBin_[bin]] == buffer_(bin).end(); }
  double time_(signed char bin) const { return Form::time(position_[bufferOfBin_[bin]]); }
  void skipUpTo_(signed char bin, double time)
  {
    Position& position = pos_(bin);
    while (position != buffer_(bin).end() && Form::time(position) <= time)
      ++position;
  }

  const Container* container_ = nullptr;
  signed char bin_ = 3;
  Position position_[2] = {};
  int bufferOfBin_[2] = {1, 0};
};
