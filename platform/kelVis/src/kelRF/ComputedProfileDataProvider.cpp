/*
 * Derives values from a source provider: exact and interpolated lookups both pass the source's
 * number to compute_, and a source without data gives no data.
 */
#include "kelRF/ComputedProfileDataProvider.h"

namespace kelRF
{

// The source must not be null. Its axes are read for the base class before the pointer is moved
// into the member.
ComputedProfileDataProvider::ComputedProfileDataProvider(ThresholdType type,
  std::shared_ptr<const ProfileDataProvider> source)
  : ProfileDataProvider(type, source->heights(), source->ranges()), source_ptr_(std::move(source))
{
}

double ComputedProfileDataProvider::value(unsigned int heightIndex, unsigned int rangeIndex) const
{
  return computeOrNoData_(source_ptr_->value(heightIndex, rangeIndex), ranges().valueAt(rangeIndex));
}

double ComputedProfileDataProvider::interpolateValue(double height, double range) const
{
  return computeOrNoData_(source_ptr_->interpolateValue(height, range), range);
}

double ComputedProfileDataProvider::computeOrNoData_(double sourceValue, double range) const
{
  return isNoData_(sourceValue) ? noDataValue() : compute_(sourceValue, range);
}

}
