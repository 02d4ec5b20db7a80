#pragma once

#include <map>
#include <string>

#include "utils/datatables/DataLimitType.h"

class DataTable;

/// The tables of one owner by name (not owned: the manager deletes them),
/// with limit settings that apply to all of them and that each table entered
/// receives. Time updates, limiting and flushing pass on to every table in
/// name order.
class DataTableList
{
public:
  explicit DataTableList(const unsigned long& ownerId);
  virtual ~DataTableList() = default;

  /// Enters a table, which first receives the list's settings: code 12 for an empty name, 2 for a null
  /// table, 13 for a name in use.
  int addTable_(const std::string& name, DataTable* table);
  /// Removes the name's entry (the table stays): code 12 or 14.
  int removeTable_(const std::string& name);
  /// The table of that exact name: code 12, 2 for a null out-pointer, 14.
  int getTable(const std::string& name, DataTable** table) const;

  /// Store the value unchanged and pass it to every table; 0.
  int setLimitingEnabled(const bool& enabled);
  int setLimitType(const UTILS::EDataLimitType& type);
  int setLimitNumPoints(const unsigned long& points);
  int setLimitSeconds(const double& seconds);

  /// Every table's update at the time, with limiting.
  virtual void update(const double& time);
  virtual void limitData(double time);
  virtual void flush();

  unsigned long ownerId() const { return ownerId_; }
  const std::map<std::string, DataTable*>& tables() const { return tables_; }
  bool limitingEnabled() const { return limitingEnabled_; }
  UTILS::EDataLimitType limitType() const { return limitType_; }
  unsigned long limitNumPoints() const { return limitPoints_; }
  double limitSeconds() const { return limitSeconds_; }

private:
  unsigned long ownerId_;
  std::map<std::string, DataTable*> tables_;
  bool limitingEnabled_ = false;
  UTILS::EDataLimitType limitType_ = UTILS::DATA_LIMIT_NONE;
  unsigned long limitPoints_ = 1000;
  double limitSeconds_ = 60.0;
};
