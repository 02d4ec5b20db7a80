#pragma once

#include <cstdint>

/// Told before a column is removed from a table. The caller implements it and registers it
/// by pointer; it is never owned, and callerInvalidate tells it that the
/// object holding it is being destroyed.
class DTRemoveColumnCallback
{
public:
  virtual ~DTRemoveColumnCallback() = default;
  /// The id of the column about to go.
  virtual void operator()(const unsigned long& columnId) = 0;
  /// The holder is being destroyed; nothing by default.
  virtual void callerInvalidate() {}
};
