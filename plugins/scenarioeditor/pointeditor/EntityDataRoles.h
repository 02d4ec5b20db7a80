#pragma once

#include <Qt>

namespace QtSep
{

/// The item roles of the point editor's table, beside Qt's own: a row's time as a double, a cell's
/// raw value, and whether the cell is dirty.
enum EntityDataRole : int
{
  TIME_ROLE = Qt::UserRole,
  RAW_ROLE = Qt::UserRole + 1,
  CELL_DIRTY_ROLE = Qt::UserRole + 2
};

}
