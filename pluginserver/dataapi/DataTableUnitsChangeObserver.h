#pragma once

namespace PIServer
{

/**
 * Hears of the data-table columns whose unit a plug-in changed, one call per
 * changed column, after the change. GUI thread only.
 */
class DataTableUnitsChangeObserver
{
public:
  virtual ~DataTableUnitsChangeObserver() = default;
  /// The unit of the column of the table changed.
  virtual void onUnitsChange(long tableId, long columnId) = 0;
};

}
