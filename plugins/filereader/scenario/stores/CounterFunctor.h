#pragma once

#include <cstdint>

#include "utils/datatables/PerDataTableRowFunctor.h"

/// Counts the rows of a table walk that carry a cell entry for one column. A column id of -1 (no
/// such column) stops the walk at once with a count of 0.
class CounterFunctor : public PerDataTableRowFunctor
{
public:
  explicit CounterFunctor(uint64_t columnId) : columnId_(columnId) {}

  bool operator()(const DataTableRowT& row) override;

  /// The number of rows counted so far.
  int32_t count() const { return count_; }

private:
  uint64_t columnId_;
  int32_t count_ = 0;
};
