#pragma once

#include "core/geodesy/RadarCalculations.h"
#include "kelRF/ComputedProfileDataProvider.h"

namespace kelRF
{

/// One-way received power (dBW) from a pattern-propagation-factor provider and the radar's
/// frequency, transmit power (W) and system loss, by the Blake form. The tabulated values take
/// the sample's ground range as the slant range, the antenna gain as the transmit gain and no
/// receive gain.
class OneWayPowerDataProvider : public ComputedProfileDataProvider
{
public:
  OneWayPowerDataProvider(std::shared_ptr<const ProfileDataProvider> ppfProvider, const kelCore::RadarParameters& radar);

  /// The power at a height and ground range, for this slant range and these gains (dB).
  double oneWayPower(double height, double groundRange, double slantRange, double xmtGain, double rcvGain) const;

private:
  double compute_(double ppf, double range) const override;
  double power_(double ppf, double slantRange, double xmtGain, double rcvGain) const;

  kelCore::RadarParameters radar_;
};

}
