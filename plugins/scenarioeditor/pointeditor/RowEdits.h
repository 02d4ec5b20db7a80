#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace QtSep
{

/**
 * The row operations that every source's table shares, over its sequence of rows. Rows are listed by
 * index; a row is whatever the source keeps for one loaded and edited line.
 */
namespace RowEdits
{

/// Loaded and edited times of a row closer than this are the same time.
inline constexpr double TIME_TOLERANCE = 1e-6;

/// Erases the listed rows, walking from the last index to the first: an index is erased when it lies in
/// the table and below the last erased one, so negative, too large and out-of-order indexes are skipped.
/// Each row is handed to beforeErase just before it goes. True when a row was erased.
template <class Rows, class BeforeErase>
bool eraseListed(Rows& rows, const std::vector<int>& listed, BeforeErase beforeErase)
{
  bool erased = false;
  int erasedLast = std::numeric_limits<int>::max();
  for (auto it = listed.rbegin(); it != listed.rend(); ++it)
  {
    const int row = *it;
    if (row < 0 || row >= static_cast<int>(rows.size()) || row >= erasedLast)
      continue;
    beforeErase(rows[row]);
    rows.erase(rows.begin() + row);
    erasedLast = row;
    erased = true;
  }
  return erased;
}

template <class Rows>
bool eraseListed(Rows& rows, const std::vector<int>& listed)
{
  return eraseListed(rows, listed, [](const auto&) {});
}

/// Moves the row at from so that it stands before the row that was at index to; 1 when from equals to.
template <class Rows>
int move(Rows& rows, int from, int to)
{
  if (from == to)
    return 1;
  auto moved = std::move(rows[from]);
  rows.erase(rows.begin() + from);
  rows.insert(rows.begin() + (from < to ? to - 1 : to), std::move(moved));
  return 0;
}

/// The index that a copy of the row takes: after the row, or at the end for a row outside the table.
inline int copyDestination(int rowCount, int row)
{
  if (rowCount == 0)
    return 0;
  return row >= 0 && row < rowCount ? row + 1 : rowCount;
}

/// The row that a copy is made from: the given one, or the last for an index outside the table.
inline int copySource(int rowCount, int from)
{
  return from >= 0 && from < rowCount ? from : rowCount - 1;
}

/// Inserts a row at index to; an index outside the table places it at the nearer end.
template <class Rows, class Row>
void insertAt(Rows& rows, int to, Row&& row)
{
  rows.insert(rows.begin() + std::clamp(to, 0, static_cast<int>(rows.size())), std::forward<Row>(row));
}

}

}
