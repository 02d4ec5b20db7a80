#pragma once

#include <vector>
#include "kelRF/ComputedProfileDataProvider.h"

namespace kelRF
{

/// Probability of detection (percent) from a loss provider and a table of 100 loss thresholds:
/// threshold i is the greatest loss (dB) at which the probability reaches i percent, so the
/// thresholds fall as i grows. The probability at a loss is the greatest i whose threshold the
/// loss does not exceed, and 0 when it exceeds them all or there is no loss data.
class PODProfileDataProvider : public ComputedProfileDataProvider
{
public:
  PODProfileDataProvider(std::shared_ptr<const ProfileDataProvider> lossProvider, const std::vector<float>& podLossThreshold);

  double noDataValue() const override { return 0.0; }

private:
  double compute_(double loss, double range) const override;

  std::vector<float> podLossThreshold_;
};

}
