#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/ResultCodes.h"

/// addRowCell for a column id at or below the row's last one: an insertion at its place, and a cell
/// that held the id before is deleted and its entry removed.
template <typename Cells>
void insertRowCell(Cells& cells, const unsigned long& columnId, DataTableCell* cell)
{
  using Entry = typename Cells::value_type;
  auto entry = std::lower_bound(cells.begin(), cells.end(), columnId,
    [](const Entry& e, const unsigned long& id) { return e.first < id; });
  entry = cells.insert(entry, Entry(columnId, cell));
  ++entry;
  if (entry != cells.end() && entry->first == columnId)
  {
    delete entry->second;
    cells.erase(entry);
  }
}

/// Files `cell` under the column id in entries sorted by ascending id: an
/// append when the id is above the last one, as rows are built column by
/// column (kept short so that it is inlined where rows are built), else
/// insertRowCell.
template <typename Cells>
inline void addRowCell(Cells& cells, const unsigned long& columnId, DataTableCell* cell)
{
  if (cells.empty() || cells.back().first < columnId)
    cells.emplace_back(columnId, cell);
  else
    insertRowCell(cells, columnId, cell);
}

/// A row of a data table: a row time in seconds and its cells, each filed
/// under its column id. The entries stay sorted by ascending column id with
/// each id once, and the row owns every cell it points to (an entry may hold
/// a null cell; every operation tolerates one). Code that builds rows reads
/// and writes `time` and `cells` directly and adds cells with addCell.
template <typename Cells>
class DataTableRow
{
public:
  using Entry = typename Cells::value_type;

  DataTableRow() = default;
  /// A deep copy: the other row's time and a copy of each of its non-null cells.
  DataTableRow(const DataTableRow& other) { copyFrom_(other); }
  /// Deletes this row's cells, then copies as the copy constructor does; nothing on self-assignment.
  DataTableRow& operator=(const DataTableRow& other)
  {
    if (&other != this)
    {
      clear();
      copyFrom_(other);
    }
    return *this;
  }
  virtual ~DataTableRow() { clear(); }

  /// The value of the cell of column `columnId`, converted to T: 0, code 22 (no such
  /// cell) or code 23 (a null cell); `value` is untouched on failure.
  template <class T>
  int getCell(const unsigned long& columnId, T& value) const
  {
    const auto entry = findCell(columnId);
    if (entry == cells.end() || entry->first != columnId)
      return DT_COLUMN_NOT_IN_ROW;
    if (entry->second == nullptr)
      return DT_UNEXPECTED_NULL;
    return entry->second->getValue(value);
  }

  /// Deletes the cell of the column and removes its entry; nothing when there is none.
  void removeCell(const unsigned long& columnId)
  {
    const auto entry = findCell(columnId);
    if (entry == cells.end() || entry->first != columnId)
      return;
    delete entry->second;
    cells.erase(entry);
  }

  /// Files `cell` (owned from now on) under the column id, deleting a cell that held the id before.
  void addCell(const unsigned long& columnId, DataTableCell* cell) { addRowCell(cells, columnId, cell); }

  /// The first entry whose column id is not below `columnId` (binary search).
  typename Cells::const_iterator findCell(const unsigned long& columnId) const
  {
    return std::lower_bound(cells.begin(), cells.end(), columnId,
      [](const Entry& entry, const unsigned long& id) { return entry.first < id; });
  }
  typename Cells::iterator findCell(const unsigned long& columnId)
  {
    return std::lower_bound(cells.begin(), cells.end(), columnId,
      [](const Entry& entry, const unsigned long& id) { return entry.first < id; });
  }

  /// The cell of the column, or null when the row has none.
  DataTableCell* cellOf(const unsigned long& columnId) const
  {
    const auto entry = findCell(columnId);
    return entry == cells.end() || entry->first != columnId ? nullptr : entry->second;
  }

  /// Deletes every cell and empties the entries; the time stays.
  void clear()
  {
    for (Entry& entry : cells)
      delete entry.second;
    cells.clear();
  }

  double time = 0.0;  ///< the row time, seconds
  Cells cells;        ///< (column id, owned cell) entries by ascending id

private:
  void copyFrom_(const DataTableRow& other)
  {
    time = other.time;
    for (const Entry& entry : other.cells)
      if (entry.second != nullptr)
        addCell(entry.first, entry.second->createCopy());
  }
};

/// The row type of the data tables.
typedef DataTableRow<std::vector<std::pair<uint64_t, DataTableCell*>>> DataTableRowT;
