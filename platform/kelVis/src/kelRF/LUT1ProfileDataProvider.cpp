/*
 * Serves a table over range alone through the two-dimensional base class, by giving it a height
 * axis with a single entry and ignoring the height asked for.
 */
#include "kelRF/LUT1ProfileDataProvider.h"

namespace kelRF
{

LUT1ProfileDataProvider::LUT1ProfileDataProvider(std::unique_ptr<kelCore::LUT::LUT1<short>> table,
  ThresholdType type, double scale)
  : TableProfileDataProvider(type, scale, kelCore::LUT::LUTAxis{0.0, 0.0, 0.0, 1}, table->x()),
    table_(std::move(table))
{
}

double LUT1ProfileDataProvider::interpolateValue(double, double range) const
{
  return TableProfileDataProvider::interpolateValue(minHeight(), range);
}

short LUT1ProfileDataProvider::stored_(unsigned int, unsigned int rangeIndex) const
{
  return (*table_)(rangeIndex);
}

}
