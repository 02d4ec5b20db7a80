#pragma once

#include "utils/datatables/DataTableRow.h"

/// Receives the rows of a walk over a table; the row is valid only during the call.
class PerDataTableRowFunctor
{
public:
  virtual ~PerDataTableRowFunctor() = default;
  /// True to go on with the next row, false to stop.
  virtual bool operator()(const DataTableRowT& row) = 0;
};
