#pragma once

#include "core/extras/LUTAxis.h"

namespace kelRF
{

/// What a profile's values measure; the numbers up to 5 are those of the threshold types.
enum ThresholdType : int
{
  THRESHOLD_POD = 0,   ///< probability of detection, percent
  THRESHOLD_LOSS = 1,  ///< propagation loss, dB
  THRESHOLD_PPF = 2,   ///< pattern propagation factor, dB
  THRESHOLD_SNR = 3,   ///< signal-to-noise ratio, dB
  THRESHOLD_CNR = 4,   ///< clutter-to-noise ratio, dB
  THRESHOLD_OSPL = 5,  ///< one-way received power, dBW
  TWO_WAY_POWER = 6    ///< power received back from a target, dBW; not a threshold type
};

/// Value returned where a profile holds no data (dB).
constexpr double NO_DATA_DB = -300.0;

/// Values of one kind over the heights and ranges (metres) of an azimuth slot. Heights are the
/// first axis, ranges the second.
class ProfileDataProvider
{
public:
  virtual ~ProfileDataProvider() = default;

  ThresholdType type() const { return type_; }
  const kelCore::LUT::LUTAxis& heights() const { return heights_; }
  const kelCore::LUT::LUTAxis& ranges() const { return ranges_; }
  unsigned int numHeights() const { return heights_.count; }
  double minHeight() const { return heights_.min; }
  double maxHeight() const { return heights_.max; }
  unsigned int numRanges() const { return ranges_.count; }
  double minRange() const { return ranges_.min; }
  double maxRange() const { return ranges_.max; }

  /// The value at a sample of each axis.
  virtual double value(unsigned int heightIndex, unsigned int rangeIndex) const = 0;
  /// The value at a height and range, interpolated bilinearly between the samples around them;
  /// the no-data value of the kind outside the axes or next to a no-data sample.
  virtual double interpolateValue(double height, double range) const = 0;
  /// What value() and interpolateValue() give where there is no data.
  virtual double noDataValue() const { return NO_DATA_DB; }

protected:
  ProfileDataProvider(ThresholdType type, const kelCore::LUT::LUTAxis& heights, const kelCore::LUT::LUTAxis& ranges)
    : type_(type), heights_(heights), ranges_(ranges)
  {
  }

private:
  ThresholdType type_;
  kelCore::LUT::LUTAxis heights_;
  kelCore::LUT::LUTAxis ranges_;
};

}
