#pragma once

#include <cstdint>

/// Told before the manager deletes a table. The caller implements it and registers it
/// by pointer; it is never owned, and callerInvalidate tells it that the
/// object holding it is being destroyed.
class DTRemoveTableCallback
{
public:
  virtual ~DTRemoveTableCallback() = default;
  /// The id of the table about to go.
  virtual void operator()(const long& tableId) = 0;
  /// The holder is being destroyed; nothing by default.
  virtual void callerInvalidate() {}
};
