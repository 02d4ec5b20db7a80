#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "kelData/TableValue.h"

namespace kelData {

/// Identifier of a column within its table: 0, 1, 2 ... in the order in which
/// the columns were added.
typedef int64_t ColumnId;

/// One row of a data table: a time (seconds since the start of the store's
/// reference year) and at most one value per column. A row that a caller
/// builds holds values of any type; DataTable::addRow converts each to its
/// column's type. The rows a table hands out hold the converted values.
class TableRow
{
public:
  /// One value of a row.
  typedef std::pair<ColumnId, TableValue> Cell;

  /// Receives each value of a row as its own type.
  class CellVisitor
  {
  public:
    virtual ~CellVisitor() = default;
    virtual void visit(ColumnId column, uint8_t value) = 0;
    virtual void visit(ColumnId column, int8_t value) = 0;
    virtual void visit(ColumnId column, uint16_t value) = 0;
    virtual void visit(ColumnId column, int16_t value) = 0;
    virtual void visit(ColumnId column, uint32_t value) = 0;
    virtual void visit(ColumnId column, int32_t value) = 0;
    virtual void visit(ColumnId column, uint64_t value) = 0;
    virtual void visit(ColumnId column, int64_t value) = 0;
    virtual void visit(ColumnId column, float value) = 0;
    virtual void visit(ColumnId column, double value) = 0;
    virtual void visit(ColumnId column, const std::string& value) = 0;
  };

  /// An empty row at time 0.
  TableRow() = default;
  /// An empty row at `time`.
  explicit TableRow(double time) : time_(time) {}

  /// The row's time.
  double time() const { return time_; }
  /// Sets the row's time.
  void setTime(double time) { time_ = time; }

  /// Sets the value of a column, replacing one the row already holds for it;
  /// the value keeps the type it is given (5u a uint32_t, "x" a text).
  void setValue(ColumnId column, TableValue value);
  /// Reads the value of a column as T (one of the eleven value types, converted
  /// as TableValue.h says); an error when the row holds no value for the column.
  template <class T>
  TableStatus value(ColumnId column, T& out) const;

  /// Calls the visitor once per value, in ascending column order.
  void accept(CellVisitor& visitor) const;
  /// The values, in ascending column order.
  const std::vector<Cell>& cells() const { return cells_; }
  /// Makes room for `count` values.
  void reserve(size_t count) { cells_.reserve(count); }
  /// Whether the row holds no value.
  bool empty() const { return cells_.empty(); }
  /// Removes every value; the time stays.
  void clear() { cells_.clear(); }

private:
  /// The value of a column, or null.
  const TableValue* find_(ColumnId column) const;
  /// The status of a read for a column the row holds no value for.
  static TableStatus noValue_(ColumnId column);

  double time_ = 0.0;
  std::vector<Cell> cells_;
};

template <class T>
TableStatus TableRow::value(ColumnId column, T& out) const
{
  const TableValue* cell = find_(column);
  return cell ? readTableValue(*cell, out) : noValue_(column);
}

}
