#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

/// setCellValueT for a column id at or below the row's last one.
template <class T>
void replaceCellValueT(std::vector<std::pair<unsigned long, DataTableCell*>>& cells, const unsigned long& columnId, const T& value)
{
  const auto entry = std::lower_bound(cells.begin(), cells.end(), columnId,
    [](const std::pair<unsigned long, DataTableCell*>& e, const unsigned long& id) { return e.first < id; });
  if (entry->first == columnId && entry->second != nullptr && typeid(*entry->second) == typeid(DataTableCellTyped<T>))
    static_cast<DataTableCellTyped<T>*>(entry->second)->assignValue(value);
  else
    insertRowCell(cells, columnId, new DataTableCellTyped<T>(value));
}

/// Puts `value` into a row's cells (sorted by column id, owning their cells)
/// under the column id: a cell of T already there takes a copy of the value,
/// unchanged (texts are not unescaped); otherwise a new DataTableCellTyped<T>
/// is filed there, replacing a cell of another type or a null entry. A row
/// filled column by column appends each cell (kept short so that it is inlined).
template <class T>
inline void setCellValueT(std::vector<std::pair<unsigned long, DataTableCell*>>& cells, const unsigned long& columnId, const T& value)
{
  if (cells.empty() || cells.back().first < columnId)
    cells.emplace_back(columnId, new DataTableCellTyped<T>(value));
  else
    replaceCellValueT(cells, columnId, value);
}
