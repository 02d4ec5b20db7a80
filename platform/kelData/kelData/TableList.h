#pragma once

#include <map>
#include <memory>
#include "kelData/DataTable.h"
#include "kelData/ObjectType.h"

namespace kelData {

/// The data tables of one owner, in the order they were added. The
/// DataTableManager keeps one list per owner that has tables.
class TableList : public std::enable_shared_from_this<TableList>
{
public:
  /// Visits the tables of a list.
  class Visitor
  {
  public:
    virtual ~Visitor() = default;
    /// Called once per table.
    virtual void visit(DataTable* table) = 0;
  };

  /// The owner of the tables; 0 for the scenario.
  ObjectId ownerId() const { return owner_; }
  /// The number of tables.
  size_t size() const { return tables_.size(); }
  /// Calls the visitor once per table, in the order the tables were added. A
  /// visitor may add and delete tables: the walk visits the tables it started
  /// with that are still there.
  void acceptTables(Visitor& visitor) const;

private:
  friend class DataTableManager;

  explicit TableList(ObjectId owner) : owner_(owner) {}
  /// The table of that name, or null.
  DataTable* find_(const std::string& name) const;

  ObjectId owner_;
  std::map<TableId, DataTable*> tables_;
};

}
