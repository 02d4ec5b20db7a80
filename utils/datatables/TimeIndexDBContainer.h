#pragma once

#include <iostream>
#include <iterator>
#include <limits>
#include <utility>

#include "utils/datatables/SubTableTimeContainer.h"
#include "utils/datatables/TimeIndexDBIter.h"
#include "utils/datatables/TimeIndexTraits.h"

/// The row times of a double-buffered sub-table, in two bins: bin 1, the new
/// bin, receives every added time; bin 0, the old bin, holds the previous
/// generation. Each entry pairs a time with the position of the row's values
/// in the same bin of every column (a new entry gets its bin's former entry
/// count). A time is held by one bin at most; iterators walk both bins as one
/// sequence in ascending time. When the owning sub-table's limit is reached
/// it swaps the bins: the old rows are dropped as a whole and the emptied
/// buffer becomes the new bin. `Form` is TimeIndexDequeForm (storage mode 1)
/// or TimeIndexMapForm (mode 2). Appending a later time costs no search;
/// other times one search per bin.
template <class Form>
class TimeIndexDBContainer : public SubTableTimeContainer
{
public:
  using Buffer = typename Form::Buffer;
  using Position = typename Form::Position;
  using Iter = TimeIndexDBIter<Form>;

  std::unique_ptr<SubTableTimeContainer> createCopy() const override
  {
    return std::make_unique<TimeIndexDBContainer>(*this);
  }
  unsigned long size() const override { return buffers_[0].size() + buffers_[1].size(); }
  /// The entries of bin 0 or 1; 0 for any other bin.
  virtual unsigned long size(const signed char& bin) const
  {
    return bin == 0 || bin == 1 ? binBuffer_(bin).size() : 0;
  }
  bool empty() const override { return buffers_[0].empty() && buffers_[1].empty(); }

  SubTableRowIter begin() const override
  {
    Buffer& oldBin = binBuffer_(0);
    Buffer& newBin = binBuffer_(1);
    signed char bin = 3;
    if (!oldBin.empty() || !newBin.empty())
      bin = newBin.empty() || (!oldBin.empty() && Form::time(oldBin.begin()) < Form::time(newBin.begin())) ? 0 : 1;
    SubTableRowIter row;
    row.emplace<Iter>(this, bin, oldBin.begin(), newBin.begin());
    return row;
  }

  SubTableRowIter end() const override
  {
    SubTableRowIter row;
    row.emplace<Iter>(this, 1, binBuffer_(0).end(), binBuffer_(1).end());
    return row;
  }

  void lowerBound(const double& time, SubTableRowIter& row) const override
  {
    nearest_(Form::lowerBound(buffers_[0], time), Form::lowerBound(buffers_[1], time), row);
  }

  void upperBound(const double& time, SubTableRowIter& row) const override
  {
    nearest_(Form::upperBound(buffers_[0], time), Form::upperBound(buffers_[1], time), row);
  }

  using SubTableTimeContainer::findTimeAtOrBeforeGivenTime;
  bool findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter* row, double& rowTime, unsigned long& index,
    signed char& bin) const override
  {
    Position positions[2];
    bool found[2];
    for (int k = 0; k < 2; ++k)
      found[k] = atOrBefore_(k, time, positions[k]);
    bin = 3;
    if (found[0] || found[1])
    {
      const int k = found[0] && found[1] ? (Form::time(positions[0]) > Form::time(positions[1]) ? 0 : 1)
                                         : (found[0] ? 0 : 1);
      bin = binOfBuffer_(k);
      rowTime = Form::time(positions[k]);
      index = positions[k]->second;
    }
    if (row != nullptr)
      fromBuffers_(bin, positions[0], positions[1], *row);
    return bin != 3;
  }

  bool findTime(const double& time, SubTableRowIter& row) const override
  {
    const Position first = Form::lowerBound(buffers_[0], time);
    const Position second = Form::lowerBound(buffers_[1], time);
    signed char bin = 3;
    if (first != buffers_[0].end() && Form::time(first) == time)
      bin = binOfBuffer_(0);
    else if (second != buffers_[1].end() && Form::time(second) == time)
      bin = binOfBuffer_(1);
    fromBuffers_(bin, first, second, row);
    return bin != 3;
  }

  using SubTableTimeContainer::findOrAddTime;
  bool findOrAddTime(const double& time, SubTableRowIter* row, unsigned long& index, signed char& bin) override
  {
    Buffer& oldBin = binBuffer_(0);
    Buffer& newBin = binBuffer_(1);
    // A time after the old bin's last one, as rows added in time order have, needs no search there.
    const Position oldPosition = afterLast_(oldBin, time) ? oldBin.end() : Form::lowerBound(oldBin, time);
    if (oldPosition != oldBin.end() && Form::time(oldPosition) == time)
    {
      if (row != nullptr)
        row->emplace<Iter>(this, 0, oldPosition, Form::lowerBound(newBin, time));
      bin = 0;
      index = oldPosition->second;
      return false;
    }
    bin = 1;
    Position place;
    if (afterLast_(newBin, time))
      place = newBin.end();
    else if (time < Form::time(newBin.begin()))
      place = newBin.begin();
    else
    {
      place = Form::lowerBound(newBin, time);
      if (Form::time(place) == time)
      {
        if (row != nullptr)
          row->emplace<Iter>(this, 1, oldPosition, place);
        index = place->second;
        return false;
      }
    }
    index = newBin.size();
    const Position added = Form::insert(newBin, place, time, index);
    if (row != nullptr)
      row->emplace<Iter>(this, 1, oldPosition, added);
    return true;
  }

  /// Removes the current entry of a valid iterator of this index; other indices are not changed.
  void erase(const SubTableRowIter& row) override
  {
    const Iter* iter = dynamic_cast<const Iter*>(row.iter());
    if (iter == nullptr || iter->container() != this || !iter->isValid())
      return;
    buffers_[iter->bufferOfBin(iter->getBin())].erase(iter->getIter(iter->getBin()));
  }

  void eraseRange(const SubTableRowIter&, const unsigned long&) override
  {
    std::cerr << "ERROR:  eraseRange not implemented for double buffer time container.\n";
  }

  void flush() override
  {
    buffers_[0].clear();
    buffers_[1].clear();
  }

  int setLimitingEnabled(const bool& enabled) override
  {
    limitingEnabled_ = enabled;
    return 0;
  }
  int setLimitType(const UTILS::EDataLimitType& type) override
  {
    limitType_ = type;
    return 0;
  }
  int setLimitNumPoints(const unsigned long& points) override
  {
    limitPoints_ = points == 0 ? 1 : points;
    return 0;
  }
  int setLimitSeconds(const double& seconds) override
  {
    limitSeconds_ = seconds < 1.0 ? 1.0 : seconds;
    nextSwapTime_ = windowStart_ < 0.0 ? -1.0 : windowStart_ + limitSeconds_;
    return 0;
  }

  bool limitingEnabled() const { return limitingEnabled_; }
  UTILS::EDataLimitType limitType() const { return limitType_; }
  unsigned long limitNumPoints() const { return limitPoints_; }
  double limitSeconds() const { return limitSeconds_; }
  /// The time at which the current new bin began; minus infinity until set.
  double windowStart() const { return windowStart_; }
  /// The time at which a seconds limit swaps the bins.
  double nextSwapTime() const { return nextSwapTime_; }
  /// Starts a new window at `time`: the next swap time becomes `time` plus the limit seconds.
  void startWindow(const double& time)
  {
    windowStart_ = time;
    nextSwapTime_ = time + limitSeconds_;
  }

  /// The former new bin becomes the old bin; the former old bin's buffer is emptied and becomes the new bin.
  void swapBins()
  {
    std::swap(binBuffers_[0], binBuffers_[1]);
    binBuffer_(1).clear();
  }

  /// After a row's values were deleted at `index` of `bin`, every later entry of that bin moves down one index.
  void decrementIndicesAbove(const signed char& bin, const unsigned long& index)
  {
    for (auto& entry : binBuffer_(bin))
      if (entry.second > index)
        --entry.second;
  }

  /// The buffer (0 or 1) that holds bin 0 or 1.
  int bufferOfBin(const signed char& bin) const { return binBuffers_[bin]; }
  /// One of the two buffers.
  Buffer& buffer(int index) const { return buffers_[index]; }

private:
  Buffer& binBuffer_(const signed char& bin) const { return buffers_[binBuffers_[bin]]; }
  /// True when the buffer holds no time at or after `time`.
  static bool afterLast_(Buffer& buffer, const double& time)
  {
    return buffer.empty() || time > Form::time(std::prev(buffer.end()));
  }
  signed char binOfBuffer_(int index) const { return binBuffers_[0] == index ? 0 : 1; }

  /// Puts an iterator at the buffers' positions `first` and `second`, current bin `bin`, into the row.
  void fromBuffers_(signed char bin, const Position& first, const Position& second, SubTableRowIter& row) const
  {
    row.emplace<Iter>(this, bin, binBuffers_[0] == 0 ? first : second, binBuffers_[0] == 0 ? second : first);
  }

  /// Puts the iterator whose current row is the earlier of the two buffers' entries (buffer 2 on equal
  /// times) into the row.
  void nearest_(const Position& first, const Position& second, SubTableRowIter& row) const
  {
    const bool hasFirst = first != buffers_[0].end();
    const bool hasSecond = second != buffers_[1].end();
    signed char bin = 3;
    if (hasFirst && hasSecond)
      bin = binOfBuffer_(Form::time(first) < Form::time(second) ? 0 : 1);
    else if (hasFirst || hasSecond)
      bin = binOfBuffer_(hasFirst ? 0 : 1);
    fromBuffers_(bin, first, second, row);
  }

  /// The latest entry of buffer k at or before `time`; false (with the first entry or the end) when
  /// there is none. Reads at advancing times, as in playing the data, find their entry where the
  /// previous read of the buffer ended or at the entry after it; other times are searched for.
  bool atOrBefore_(int k, const double& time, Position& position) const
  {
    Buffer& buffer = buffers_[k];
    position = buffer.end();
    if (buffer.empty())
      return false;
    bool found = false;
    Position hinted;
    if (Form::atHint(buffer, hints_[k], hinted) && Form::time(hinted) <= time)
      for (int step = 0; step < 2 && !found; ++step)
      {
        // The entry at the hint or the one after it, each known to be at or before the time.
        const Position next = std::next(hinted);
        found = next == buffer.end() || Form::time(next) > time;
        if (found)
          position = hinted;
        else
          hinted = next;
      }
    if (!found && !searchAtOrBefore_(buffer, time, position))
      return false;
    hints_[k] = Form::hintOf(buffer, position);
    return true;
  }

  /// atOrBefore_ by a search of the buffer.
  static bool searchAtOrBefore_(Buffer& buffer, const double& time, Position& position)
  {
    const Position bound = Form::lowerBound(buffer, time);
    if (bound == buffer.end())
    {
      position = std::prev(buffer.end());
      return true;
    }
    if (Form::time(bound) == time)
    {
      position = bound;
      return true;
    }
    if (bound == buffer.begin())
    {
      position = bound;
      return false;
    }
    position = std::prev(bound);
    return true;
  }

  mutable Buffer buffers_[2];
  /// Where the last read of each buffer ended; checked against the times before it is used.
  mutable typename Form::Hint hints_[2] = {};
  int binBuffers_[2] = {1, 0};  // bin 0 (old) is buffer 2, bin 1 (new) buffer 1
  bool limitingEnabled_ = false;
  UTILS::EDataLimitType limitType_ = UTILS::DATA_LIMIT_POINTS;
  unsigned long limitPoints_ = 6000;
  double limitSeconds_ = 600.0;
  double windowStart_ = -std::numeric_limits<double>::infinity();
  double nextSwapTime_ = -std::numeric_limits<double>::infinity();
};

/// The index of storage mode 1.
using TimeIndexDBDeque = TimeIndexDBContainer<TimeIndexDequeForm>;
/// The index of storage mode 2.
using TimeIndexDBMap = TimeIndexDBContainer<TimeIndexMapForm>;
