/*
 * Asks the host for the cell's time on each query, caching nothing between calls.
 */
#include "pluginapi/TableColumnIterator.h"

#include <limits>
#include "pluginapi/DOVeriDataTables.h"

namespace DOVeri
{

TableColumnIterator::~TableColumnIterator()
{
  if (iteratorHandle)
    deleteDataTableIterator(iteratorHandle);
}

double TableColumnIterator::getTime() const
{
  // This preset is what the caller gets when the host writes no time.
  double time = std::numeric_limits<double>::max();
  getDataTableCellTime(this, &time);
  return time;
}

bool TableColumnIterator::isValid() const
{
  double time = 0.0;
  return iteratorHandle && getDataTableCellTime(this, &time) != 0;
}

}
