#pragma once

#include "utils/datatables/DataTableRow.h"

/// Told after a row was stored in a table. The caller implements it and registers it
/// by pointer; it is never owned, and callerInvalidate tells it that the
/// object holding it is being destroyed.
class DTAddRowCallback
{
public:
  virtual ~DTAddRowCallback() = default;
  /// The row given to addRow.
  virtual void operator()(const DataTableRowT* row) = 0;
  /// The holder is being destroyed; nothing by default.
  virtual void callerInvalidate() {}
};
