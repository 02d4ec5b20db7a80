/*
 * Holds a table of typed columns and rows kept in time order, each row shared between the row list
 * and the columns it has cells for. A new row is converted to the column types in full before
 * anything is stored, and observers hear of it afterwards. Walks over rows hold on to the list
 * they started with, and adding a row meanwhile switches the table to a copy.
 */
#include "kelData/DataTable.h"

#include <algorithm>
#include <cmath>

namespace kelData {

namespace {

// std::upper_bound passes the time first and std::lower_bound passes it second, hence two
// comparisons with opposite parameter orders.
bool rowTimeBefore(double time, const std::shared_ptr<const TableRow>& row)
{
  return time < row->time();
}

bool rowTimeAfter(const std::shared_ptr<const TableRow>& row, double time)
{
  return row->time() < time;
}

}

DataTable::DataTable(TableId id, ObjectId owner, std::string name)
  : id_(id),
    owner_(owner),
    name_(std::move(name)),
    rows_(std::make_shared<Rows>())
{
}

TableColumn* DataTable::column(ColumnId id) const
{
  // Ids index the list directly: with 3 columns, 0 to 2 are valid and anything else gives null.
  if (id < 0 || static_cast<size_t>(id) >= columns_.size())
    return nullptr;
  return columns_[static_cast<size_t>(id)].get();
}

TableColumn* DataTable::findColumn(const std::string& name) const
{
  for (const auto& column : columns_)
  {
    if (column->columnName() == name)
      return column.get();
  }
  return nullptr;
}

TableStatus DataTable::addColumn(const std::string& name, VariableType type, int unitType, TableColumn** column)
{
  if (column)
    *column = nullptr;
  if (!isValidVariableType(type))
    return TableStatus::error("Invalid variable type " + std::to_string(static_cast<int>(type)));
  if (findColumn(name))
    return TableStatus::error("Column " + name + " already exists");
  // Column ids are positions: columns are never removed one by one.
  columns_.push_back(std::unique_ptr<TableColumn>(
    new TableColumn(static_cast<ColumnId>(columns_.size()), name, type, unitType)));
  TableColumn* added = columns_.back().get();
  if (column)
    *column = added;
  observers_.forEach([this, added](TableObserver& observer) { observer.onAddColumn(this, added); });
  return TableStatus::success();
}

void DataTable::acceptColumns(ColumnVisitor& visitor) const
{
  // Keeps the table alive if the visitor has it deleted. This requires the table to be owned by a
  // shared_ptr, as the manager does.
  const auto keepAlive = shared_from_this();
  // The count is fixed up front, so columns added by the visitor are not visited; indexing stays
  // valid when such an addition reallocates the list.
  const size_t count = columns_.size();
  for (size_t i = 0; i < count; ++i)
    visitor.visit(columns_[i].get());
}

TableStatus DataTable::convertRow_(const TableRow& row, TableRow& converted) const
{
  // NaN compares false with every time, so such a row would break the order the binary searches
  // rely on.
  if (std::isnan(row.time()))
    return TableStatus::error("Row time is not a number");
  if (row.empty())
    return TableStatus::error("Row has no values");
  converted.setTime(row.time());
  converted.reserve(row.cells().size());
  for (const TableRow::Cell& cell : row.cells())
  {
    const TableColumn* target = column(cell.first);
    if (!target)
      return TableStatus::error("No column with id " + std::to_string(cell.first));
    TableValue value;
    const TableStatus status = convertTableValue(cell.second, target->variableType(), value);
    if (status.isError())
      return TableStatus::error("Column " + target->columnName() + ": " + status.what());
    converted.setValue(cell.first, std::move(value));
  }
  return TableStatus::success();
}

TableStatus DataTable::addRow(const TableRow& row)
{
  auto converted = std::make_shared<TableRow>();
  const TableStatus status = convertRow_(row, *converted);
  if (status.isError())
    return status;
  const std::shared_ptr<const TableRow> stored = converted;
  // A second owner means a walk further up the stack is still reading this list. The copy
  // duplicates only the pointers, not the rows.
  if (rows_.use_count() > 1)
    rows_ = std::make_shared<Rows>(*rows_);
  // Equal times keep their order of arrival: adding a row at 2 to times 1, 2, 2, 3 puts it just
  // before the 3.
  rows_->insert(std::upper_bound(rows_->begin(), rows_->end(), stored->time(), rowTimeBefore), stored);
  // convertRow_ has already matched each cell's id to a column, so indexing needs no further
  // check.
  for (const TableRow::Cell& cell : stored->cells())
    columns_[static_cast<size_t>(cell.first)]->insert_(stored);
  observers_.forEach([this, &stored](TableObserver& observer) { observer.onAddRow(this, *stored); });
  return TableStatus::success();
}

void DataTable::acceptRows(RowVisitor& visitor, double beginTime, double endTime) const
{
  // Written as a negation so that a NaN bound is turned away along with a reversed range.
  if (!(beginTime <= endTime))
    return;
  const auto keepAlive = shared_from_this();
  const std::shared_ptr<const Rows> rows = rows_;
  // Both ends are included: over times 1, 2, 2, 3, the range 2 to 3 visits three rows. A visitor
  // returning 0 stops the walk.
  for (auto it = std::lower_bound(rows->begin(), rows->end(), beginTime, rowTimeAfter);
       it != rows->end() && (*it)->time() <= endTime; ++it)
  {
    if (visitor.visit(**it) == 0)
      return;
  }
}

void DataTable::announceRemoval_()
{
  // Only announces, rows first and then columns; nothing is removed here, so observers can still
  // read the data.
  const std::shared_ptr<const Rows> rows = rows_;
  for (const auto& row : *rows)
    observers_.forEach([this, &row](TableObserver& observer) { observer.onPreRemoveRow(this, row->time()); });
  const size_t count = columns_.size();
  for (size_t i = 0; i < count; ++i)
  {
    TableColumn* column = columns_[i].get();
    observers_.forEach([this, column](TableObserver& observer) { observer.onPreRemoveColumn(this, column); });
  }
}

}
