#pragma once

#include <memory>
#include "kelRF/ProfileDataProvider.h"

namespace kelRF
{

/// A provider whose values are computed from another provider's value at the same height and
/// range, over the same axes. Where the source holds no data (a value at or below -300, which
/// includes the table markers) the result is this provider's no-data value.
class ComputedProfileDataProvider : public ProfileDataProvider
{
public:
  double value(unsigned int heightIndex, unsigned int rangeIndex) const override;
  double interpolateValue(double height, double range) const override;

protected:
  ComputedProfileDataProvider(ThresholdType type, std::shared_ptr<const ProfileDataProvider> source);

  /// True for a source value that stands for no data.
  static bool isNoData_(double sourceValue) { return sourceValue <= NO_DATA_DB; }
  const ProfileDataProvider& source_() const { return *source_ptr_; }
  /// This provider's value from the source's value at a ground range (metres).
  virtual double compute_(double sourceValue, double range) const = 0;

private:
  double computeOrNoData_(double sourceValue, double range) const;

  std::shared_ptr<const ProfileDataProvider> source_ptr_;
};

}
