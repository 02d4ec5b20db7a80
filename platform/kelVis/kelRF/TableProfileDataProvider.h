#pragma once

#include "kelRF/ProfileDataProvider.h"

namespace kelRF
{

/// A provider over a table of fixed-point values: a stored value s reads as s x scale, except
/// that a value at or below -32766 marks a sample without data and reads as itself, unscaled.
/// Interpolation touching a marked sample gives the marker.
class TableProfileDataProvider : public ProfileDataProvider
{
public:
  /// Stored values at or below this are markers.
  static constexpr short MARKER_LIMIT = -32766;

  double value(unsigned int heightIndex, unsigned int rangeIndex) const override;
  double interpolateValue(double height, double range) const override;

protected:
  TableProfileDataProvider(ThresholdType type, double scale, const kelCore::LUT::LUTAxis& heights,
    const kelCore::LUT::LUTAxis& ranges);

  /// The stored value at a sample of each axis.
  virtual short stored_(unsigned int heightIndex, unsigned int rangeIndex) const = 0;

private:
  double scale_;
};

}
