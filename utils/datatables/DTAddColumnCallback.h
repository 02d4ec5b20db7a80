#pragma once

class DataColumn;

/// Told after a column was added to a table. The caller implements it and registers it
/// by pointer; it is never owned, and callerInvalidate tells it that the
/// object holding it is being destroyed.
class DTAddColumnCallback
{
public:
  virtual ~DTAddColumnCallback() = default;
  /// The new column.
  virtual void operator()(DataColumn* column) = 0;
  /// The holder is being destroyed; nothing by default.
  virtual void callerInvalidate() {}
};
