#pragma once

#include <memory>
#include "core/extras/LUT1.h"
#include "kelRF/TableProfileDataProvider.h"

namespace kelRF
{

/// Values by range only, from a one-axis table along the range axis: one height sample at 0,
/// and every height reads the same value.
class LUT1ProfileDataProvider : public TableProfileDataProvider
{
public:
  /// Owns `table` from then on.
  LUT1ProfileDataProvider(std::unique_ptr<kelCore::LUT::LUT1<short>> table, ThresholdType type, double scale);

  double interpolateValue(double height, double range) const override;

private:
  short stored_(unsigned int heightIndex, unsigned int rangeIndex) const override;

  std::unique_ptr<kelCore::LUT::LUT1<short>> table_;
};

}
