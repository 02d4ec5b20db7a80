#pragma once

#include <vector>
#include "utils/datatables/DataTableRow.h"

/// Receives the column ids of a row's cells, one call per cell.
class PerColumnFunctor
{
public:
  virtual ~PerColumnFunctor() = default;
  /// Called with the row and the id of one of its cells.
  virtual void handle(DataTableRowT* row, unsigned int columnId) = 0;
};

/// Calls the functor once per cell of the row, in ascending column id. The ids are taken before the
/// first call, so a functor that adds or removes cells of the row leaves the walk sound: it goes on
/// over the ids the row had at its start.
inline void forEachColumnId(DataTableRowT& row, PerColumnFunctor& functor)
{
  std::vector<unsigned int> columnIds;
  columnIds.reserve(row.cells.size());
  for (const DataTableRowT::Entry& entry : row.cells)
    columnIds.push_back(static_cast<unsigned int>(entry.first));
  for (const unsigned int columnId : columnIds)
    functor.handle(&row, columnId);
}
