/*
 * Counts rows holding a cell for one column; rows without it do not stop the walk.
 */
#include "plugins/filereader/scenario/stores/CounterFunctor.h"

bool CounterFunctor::operator()(const DataTableRowT& row)
{
  if (columnId_ == static_cast<uint64_t>(-1))
    return false;
  const auto entry = row.findCell(columnId_);
  if (entry != row.cells.end() && entry->first == columnId_)
    ++count_;
  return true;
}
