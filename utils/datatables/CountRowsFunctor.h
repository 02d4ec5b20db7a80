#pragma once

#include "utils/datatables/PerDataTableRowFunctor.h"

class DataTable;

/// Counts the rows of a walk.
class CountRowsFunctor : public PerDataTableRowFunctor
{
public:
  explicit CountRowsFunctor(const DataTable* table) : table_(table) {}
  bool operator()(const DataTableRowT&) override
  {
    ++rowCount_;
    return true;
  }
  /// The rows seen so far.
  unsigned long rowCount() const { return rowCount_; }
  /// The table counted.
  const DataTable* table() const { return table_; }

private:
  const DataTable* table_;
  unsigned long rowCount_ = 0;
};
