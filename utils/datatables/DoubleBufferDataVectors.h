#pragma once

#include <utility>

#include "utils/datatables/ResultCodes.h"
#include "utils/datatables/TimeIndexDBIter.h"
#include "utils/datatables/TypedColumnDataContainer.h"

/// The values of a column of a double-buffered sub-table (storage modes 1 and
/// 2): two value buffers that mirror the two bins of the sub-table's
/// TimeIndexDBContainer, a row of bin b and index i having its value at
/// position i of bin b's buffer, and a byte count per bin. At the sub-table's
/// limit the old bin is emptied and the bins exchange roles in step with the
/// time index; values are never copied between bins. `Iter` is the
/// TimeIndexDBIter of the index form the storage accepts.
template <class T, class Iter>
class DoubleBufferDataVectors : public TypedColumnDataContainer<DoubleBufferDataVectors<T, Iter>, T>
{
  using Base = TypedColumnDataContainer<DoubleBufferDataVectors<T, Iter>, T>;
  friend Base;

public:
  DoubleBufferDataVectors() = default;
  DoubleBufferDataVectors(const DoubleBufferDataVectors&) = delete;
  DoubleBufferDataVectors& operator=(const DoubleBufferDataVectors&) = delete;

  unsigned long size() const override { return firstQueue_.size() + secondQueue_.size(); }
  bool empty() const override { return firstQueue_.empty() && secondQueue_.empty(); }
  /// Empties both bins; the bins keep their buffers.
  void flush() override
  {
    for (signed char bin = 0; bin < 2; ++bin)
      doubleBufferFlush(bin);
  }
  unsigned long getNumberOfBytesDueToData() const override { return binBytes_[0] + binBytes_[1]; }

  /// Empties bin 0 or 1 and zeroes its byte count; any other bin changes nothing.
  void doubleBufferFlush(const signed char& bin) override
  {
    if (static_cast<unsigned char>(bin) > 1)
      return;
    binQueues_[bin]->clear();
    binBytes_[bin] = 0;
  }

  /// Exchanges the two bins together with their byte counts.
  void doubleBufferSwapOldNew() override
  {
    std::swap(binQueues_[0], binQueues_[1]);
    std::swap(binBytes_[0], binBytes_[1]);
  }

  /// The row's index iterator (owned by the row), index and bin: 0, or code 23, 20 or 24.
  int getIterAndIndices_(const SubTableRowIter& row, Iter** iter, unsigned long& index, signed char& bin) const
  {
    if (row.iter() == nullptr)
      return DT_UNEXPECTED_NULL;
    *iter = Base::template iterOf_<Iter>(row);
    if (*iter == nullptr)
      return DT_ITERATOR_TYPE_MISMATCH;
    if (!(*iter)->isValid())
      return DT_INVALID_ITERATOR;
    index = (*iter)->getIndex();
    bin = (*iter)->getBin();
    return 0;
  }

  /// As getIterAndIndices_, then code 21 for a bin other than 0 or 1 and code 8 when the bin holds no
  /// value at the index.
  int getIterAndCheckIndices_(const SubTableRowIter& row, Iter** iter, unsigned long& index, signed char& bin) const
  {
    const int code = getIterAndIndices_(row, iter, index, bin);
    if (code != 0)
      return code;
    Position position;
    position.index = index;
    position.bin = bin;
    return checkPosition_(position);
  }

private:
  using Position = typename Base::Position;

  int checkPosition_(const Position& position) const
  {
    if (static_cast<unsigned char>(position.bin) > 1)
      return DT_INVALID_BIN_INDEX;
    return position.index < binQueues_[position.bin]->size() ? 0 : DT_ROW_INDEX_NOT_FOUND;
  }
  int locate_(const SubTableRowIter& row, bool checked, Position& position) const
  {
    Iter* iter = nullptr;
    return checked ? getIterAndCheckIndices_(row, &iter, position.index, position.bin)
                   : getIterAndIndices_(row, &iter, position.index, position.bin);
  }
  ColumnValues<T>& valuesOfBin_(signed char bin) { return *binQueues_[bin]; }
  const ColumnValues<T>& valuesOfBin_(signed char bin) const { return *binQueues_[bin]; }
  unsigned long& bytesOfBin_(signed char bin) { return binBytes_[bin]; }

  ColumnValues<T> firstQueue_;
  ColumnValues<T> secondQueue_;
  ColumnValues<T>* binQueues_[2] = {&firstQueue_, &secondQueue_};
  unsigned long binBytes_[2] = {0, 0};
};
