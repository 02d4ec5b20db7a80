#pragma once

#include <string>

class DataTable;

/// Told after the manager added a table. The caller implements it and
/// registers it by pointer; it is never owned, and callerInvalidate tells it
/// that the manager is being destroyed.
class DTAddTableCallback
{
public:
  virtual ~DTAddTableCallback() = default;
  /// The owner, the owner's name (empty without a name mapping) and the new table.
  virtual void operator()(const unsigned long& ownerId, const std::string& ownerName, DataTable* table) = 0;
  /// The manager is being destroyed; nothing by default.
  virtual void callerInvalidate() {}
};
