#include "kelData/TableRow.h"

#include <algorithm>

namespace kelData {

namespace {

bool columnBefore(const TableRow::Cell& cell, ColumnId column)
{
  return cell.first < column;
}

}

void TableRow::setValue(ColumnId column, TableValue value)
{
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), column, columnBefore);
  if (it != cells_.end() && it->first == column)
    it->second = std::move(value);
  else
    cells_.emplace(it, column, std::move(value));
}

void TableRow::accept(CellVisitor& visitor) const
{
  for (const Cell& cell : cells_)
    std::visit([&visitor, &cell](const auto& value) { visitor.visit(cell.first, value); }, cell.second);
}

const TableValue* TableRow::find_(ColumnId column) const
{
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), column, columnBefore);
  return it != cells_.end() && it->first == column ? &it->second : nullptr;
}

TableStatus TableRow::noValue_(ColumnId column)
{
  return TableStatus::error("No value for column " + std::to_string(column));
}

}
