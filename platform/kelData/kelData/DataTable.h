#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/time/ObserverList.h"
#include "kelData/ObjectType.h"
#include "kelData/TableColumn.h"
#include "kelData/TableRow.h"
#include "kelData/TableStatus.h"
#include "kelData/VariableType.h"

namespace kelData {

/// Identifier of a data table, unique within its store; 1, 2, 3 ... in the
/// order in which tables are added.
typedef int64_t TableId;

/// A time-indexed table of typed values, owned by an entity or by the scenario
/// (owner 0): named columns of one storage type and one unit each, numbered
/// 0, 1, 2 ... in the order they were added, and rows in time order (rows of
/// equal time in the order they were added). Tables are made and deleted by
/// the DataTableManager.
///
/// Visitors and observers may read and change the table from inside their
/// calls, and may delete it through the manager: a walk goes on over the rows
/// and columns it started with.
class DataTable : public std::enable_shared_from_this<DataTable>
{
public:
  /// Visits the columns of a table.
  class ColumnVisitor
  {
  public:
    virtual ~ColumnVisitor() = default;
    /// Called once per column, in column order.
    virtual void visit(TableColumn* column) = 0;
  };

  /// Visits the rows of a table.
  class RowVisitor
  {
  public:
    virtual ~RowVisitor() = default;
    /// Called once per row in time order; return 1 to go on to the next row, 0 to stop the walk.
    virtual int visit(const TableRow& row) = 0;
  };

  /// Hears of the changes of one table. Registered as a shared pointer.
  class TableObserver
  {
  public:
    virtual ~TableObserver() = default;
    /// A column was added.
    virtual void onAddColumn(DataTable* table, TableColumn* column) = 0;
    /// A row was added; `row` holds the values as stored.
    virtual void onAddRow(DataTable* table, const TableRow& row) = 0;
    /// A column is about to be removed, as its table is deleted.
    virtual void onPreRemoveColumn(DataTable* table, TableColumn* column) = 0;
    /// The row at `time` is about to be removed, as its table is deleted.
    virtual void onPreRemoveRow(DataTable* table, double time) = 0;
  };
  typedef std::shared_ptr<TableObserver> TableObserverPtr;

  /// The table's id.
  TableId tableId() const { return id_; }
  /// The table's name, unique among the tables of its owner.
  const std::string& tableName() const { return name_; }
  /// The entity that owns the table; 0 for the scenario.
  ObjectId ownerId() const { return owner_; }

  /// The number of columns.
  size_t columnCount() const { return columns_.size(); }
  /// The column of that id, or null.
  TableColumn* column(ColumnId id) const;
  /// The column of that name, or null.
  TableColumn* findColumn(const std::string& name) const;
  /// Adds a column of storage type `type` and unit `unitType`, with the next
  /// column id; `column` (may be null) receives it, or null on failure. Fails
  /// for a name already in use and for a type outside 0 to 10.
  TableStatus addColumn(const std::string& name, VariableType type, int unitType, TableColumn** column);
  /// Calls the visitor once per column, in column order.
  void acceptColumns(ColumnVisitor& visitor) const;

  /// Adds a row, converting each value to its column's type (TableValue.h).
  /// Fails, storing nothing, for a row without values, a time that is NaN, a
  /// value for a column that does not exist, or a value that does not convert.
  TableStatus addRow(const TableRow& row);
  /// Calls the visitor for the rows from `beginTime` to `endTime` (both
  /// included) in time order, until a visit returns 0.
  void acceptRows(RowVisitor& visitor, double beginTime, double endTime) const;
  /// The number of rows.
  size_t rowCount() const { return rows_->size(); }

  /// Registers an observer; one already registered is not added again.
  void addObserver(TableObserverPtr observer) { observers_.add(observer); }
  /// Removes an observer.
  void removeObserver(TableObserverPtr observer) { observers_.remove(observer); }

private:
  friend class DataTableManager;
  typedef std::vector<std::shared_ptr<const TableRow>> Rows;

  DataTable(TableId id, ObjectId owner, std::string name);
  /// Tells the observers that every row, then every column, is about to go.
  void announceRemoval_();
  /// The stored form of `row`: its values converted to the column types.
  TableStatus convertRow_(const TableRow& row, TableRow& converted) const;

  TableId id_;
  ObjectId owner_;
  std::string name_;
  std::vector<std::unique_ptr<TableColumn>> columns_;
  // Shared with walks under way; a change during a walk first copies the list.
  std::shared_ptr<Rows> rows_;
  kelCore::ObserverList<TableObserver> observers_;
  bool removing_ = false;
};

}
