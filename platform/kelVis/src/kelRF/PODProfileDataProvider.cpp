/*
 * Turns a loss into the index of the last threshold that is not below it, or 0 if there is none.
 */
#include "kelRF/PODProfileDataProvider.h"

namespace kelRF
{

PODProfileDataProvider::PODProfileDataProvider(std::shared_ptr<const ProfileDataProvider> lossProvider,
  const std::vector<float>& podLossThreshold)
  : ComputedProfileDataProvider(THRESHOLD_POD, std::move(lossProvider)), podLossThreshold_(podLossThreshold)
{
}

double PODProfileDataProvider::compute_(double loss, double) const
{
  // With thresholds 150, 140, 130 a loss of 135 fails 130, passes 140 and gives 1.
  for (size_t i = podLossThreshold_.size(); i > 0; --i)
  {
    if (loss <= podLossThreshold_[i - 1])
      return static_cast<double>(i - 1);
  }
  return 0.0;
}

}
