#pragma once

#include <memory>
#include <string>
#include <vector>
#include "kelData/GenericIterator.h"
#include "kelData/TableRow.h"
#include "kelData/VariableType.h"

namespace kelData {

class DataTable;

/// One named column of a data table: a storage type, a unit, and the values
/// that the table's rows hold for it, in time order (values of equal time in
/// the order their rows were added). Columns are made by DataTable::addColumn
/// and live as long as their table.
class TableColumn
{
public:
  /// One value of the column with its time, as a column iterator yields it.
  class IteratorData
  {
  public:
    /// The value that `row` (a stored row) holds for `column`.
    IteratorData(std::shared_ptr<const TableRow> row, ColumnId column) : row_(std::move(row)), column_(column) {}

    /// The time of the value.
    double time() const { return row_->time(); }
    /// Reads the value as T (one of the eleven value types, converted as TableValue.h says).
    template <class T>
    TableStatus value(T& out) const { return row_->value(column_, out); }

  private:
    std::shared_ptr<const TableRow> row_;
    ColumnId column_;
  };

  /// An iterator over the column's values. It sees the column as it was when
  /// it was made, and stays usable after later rows, or after its table is deleted.
  typedef GenericIterator<std::shared_ptr<IteratorData>> Iterator;

  /// The column's id within its table.
  ColumnId columnId() const { return id_; }
  /// The column's name.
  const std::string& columnName() const { return name_; }
  /// The storage type of the column's values.
  VariableType variableType() const { return type_; }
  /// The column's unit: a number of the units registry, stored unchanged; 0 for none.
  int unitType() const { return unit_; }
  /// Sets the column's unit.
  void setUnitType(int unitType) { unit_ = unitType; }

  /// An iterator whose next value is the last one at or before `time` (the
  /// latest added of several at that time), so that next() walks on in time
  /// order from there. Empty (no next value) when no value lies at or before `time`.
  Iterator iteratorAt(double time) const;
  /// Whether the column holds no value.
  bool empty() const { return values_->empty(); }
  /// The number of values.
  size_t size() const { return values_->size(); }
  /// The time of the first value; DBL_MAX when empty.
  double firstTime() const;
  /// The time of the last value; -DBL_MAX when empty.
  double lastTime() const;

private:
  friend class DataTable;
  typedef std::vector<std::shared_ptr<IteratorData>> Values;

  TableColumn(ColumnId id, std::string name, VariableType type, int unit);
  /// Enters the value that the stored `row` holds for this column, after those of equal time.
  void insert_(const std::shared_ptr<const TableRow>& row);

  ColumnId id_;
  std::string name_;
  VariableType type_;
  int unit_;
  // Shared with the iterators made from it; a change while an iterator holds
  // the list first copies it, so that iterators keep the list they were made on.
  std::shared_ptr<Values> values_;
};

}
