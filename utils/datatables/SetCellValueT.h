#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

/// Puts `value` into a row's cells (sorted by column id, owning their cells)
/// under the column id: a cell of T already there takes a copy of the value,
/// unchanged (texts are not unescaped); otherwise a new DataTableCellTyped<T>
/// is filed there, replacing a cell of another type or a null entry.
template <class T>
void setCellValueT(std::vector<std::pair<unsigned long, DataTableCell*>>& cells, const unsigned long& columnId, const T& value)
{
  if (!cells.empty() && columnId <= cells.back().first)
  {
    const auto entry = std::lower_bound(cells.begin(), cells.end(), columnId,
      [](const std::pair<unsigned long, DataTableCell*>& e, const unsigned long& id) { return e.first < id; });
    if (entry->first == columnId && entry->second != nullptr && typeid(*entry->second) == typeid(DataTableCellTyped<T>))
    {
      static_cast<DataTableCellTyped<T>*>(entry->second)->assignValue(value);
      return;
    }
  }
  addRowCell(cells, columnId, new DataTableCellTyped<T>(value));
}
