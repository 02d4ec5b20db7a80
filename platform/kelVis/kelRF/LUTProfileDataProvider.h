#pragma once

#include <memory>
#include "core/extras/LUT2.h"
#include "kelRF/TableProfileDataProvider.h"

namespace kelRF
{

/// Values by height and range from a two-axis table, heights first.
class LUTProfileDataProvider : public TableProfileDataProvider
{
public:
  /// Owns `table` from then on.
  LUTProfileDataProvider(std::unique_ptr<kelCore::LUT::LUT2<short>> table, ThresholdType type, double scale);

private:
  short stored_(unsigned int heightIndex, unsigned int rangeIndex) const override;

  std::unique_ptr<kelCore::LUT::LUT2<short>> table_;
};

}
