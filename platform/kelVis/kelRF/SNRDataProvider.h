#pragma once

#include "core/geodesy/RadarCalculations.h"
#include "kelRF/ComputedProfileDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"

namespace kelRF
{

/// Signal-to-noise ratio (dB) from a two-way power provider: the received power less the
/// receiver noise k T0 B with T0 = 290 K, the bandwidth B = 1 / pulse width (microseconds) and
/// the noise figure (dB) added. Without a positive pulse width there is no ratio (-300).
class SNRDataProvider : public ComputedProfileDataProvider
{
public:
  SNRDataProvider(std::shared_ptr<const TwoWayPowerDataProvider> twoWayProvider, const kelCore::RadarParameters& radar);

  /// The ratio at a height and ground range, for this slant range, gains (dB) and cross section (square metres).
  double snr(double height, double groundRange, double slantRange, double xmtGain, double rcvGain, double rcs) const;
  /// The receiver noise (dBW).
  double noisePower() const { return noisePower_; }

private:
  double compute_(double power, double range) const override;

  std::shared_ptr<const TwoWayPowerDataProvider> twoWay_;
  double noisePower_;
  bool hasNoise_;
};

}
