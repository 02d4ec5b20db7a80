/*
 * Serves a two-dimensional table of shorts, with the table's x axis as height and its y axis as
 * range.
 */
#include "kelRF/LUTProfileDataProvider.h"

namespace kelRF
{

LUTProfileDataProvider::LUTProfileDataProvider(std::unique_ptr<kelCore::LUT::LUT2<short>> table,
  ThresholdType type, double scale)
  : TableProfileDataProvider(type, scale, table->x(), table->y()), table_(std::move(table))
{
}

short LUTProfileDataProvider::stored_(unsigned int heightIndex, unsigned int rangeIndex) const
{
  return (*table_)(heightIndex, rangeIndex);
}

}
