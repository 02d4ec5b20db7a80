#pragma once

#include <algorithm>

#include "utils/datatables/ResultCodes.h"
#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TypedColumnDataContainer.h"

/// The values of a column of a sequential sub-table (storage mode 0): one
/// ColumnValues beside the sub-table's TimeDeque, the value at position i belonging
/// to the row time at position i, and an exact count of the values' bytes.
/// Appending at the end and dropping at the front take constant time.
template <class T>
class SequentialDataDeque : public TypedColumnDataContainer<SequentialDataDeque<T>, T>
{
  using Base = TypedColumnDataContainer<SequentialDataDeque<T>, T>;
  friend Base;

public:
  unsigned long size() const override { return values_.size(); }
  bool empty() const override { return values_.empty(); }
  void flush() override
  {
    values_.clear();
    numBytes_ = 0;
  }
  unsigned long getNumberOfBytesDueToData() const override { return numBytes_; }

  /// Removes up to `count` values from the front.
  void timeSequentialLimitData(unsigned long count) override
  {
    const unsigned long removed = std::min<unsigned long>(count, values_.size());
    for (unsigned long i = 0; i < removed; ++i)
    {
      numBytes_ -= countedSize(values_.front());
      values_.pop_front();
    }
  }

  /// The row's TimeDequeIter (owned by the row) and its index: 0, or code 23, 20 or 24.
  int getIterAndIndex_(const SubTableRowIter& row, TimeDequeIter** iter, unsigned long& index) const
  {
    if (row.iter() == nullptr)
      return DT_UNEXPECTED_NULL;
    *iter = Base::template iterOf_<TimeDequeIter>(row);
    if (*iter == nullptr)
      return DT_ITERATOR_TYPE_MISMATCH;
    if (!(*iter)->isValid())
      return DT_INVALID_ITERATOR;
    index = (*iter)->getIndex();
    return 0;
  }

  /// As getIterAndIndex_, and code 8 when no value is stored at the index.
  int getIterAndCheckIndex_(const SubTableRowIter& row, TimeDequeIter** iter, unsigned long& index) const
  {
    const int code = getIterAndIndex_(row, iter, index);
    if (code != 0)
      return code;
    Position position;
    position.index = index;
    return checkPosition_(position);
  }

private:
  using Position = typename Base::Position;

  int checkPosition_(const Position& position) const
  {
    return position.index < values_.size() ? 0 : DT_ROW_INDEX_NOT_FOUND;
  }
  int locate_(const SubTableRowIter& row, bool checked, Position& position) const
  {
    TimeDequeIter* iter = nullptr;
    return checked ? getIterAndCheckIndex_(row, &iter, position.index) : getIterAndIndex_(row, &iter, position.index);
  }
  ColumnValues<T>& valuesOfBin_(signed char) { return values_; }
  const ColumnValues<T>& valuesOfBin_(signed char) const { return values_; }
  unsigned long& bytesOfBin_(signed char) { return numBytes_; }

  ColumnValues<T> values_;
  unsigned long numBytes_ = 0;
};
