#pragma once

#include "core/geodesy/RadarCalculations.h"
#include "kelRF/ComputedProfileDataProvider.h"

namespace kelRF
{

/// Power (dBW) received back from a target, from a pattern-propagation-factor provider and the
/// radar's frequency, transmit power (W) and system loss, by the two-way Blake form. The
/// tabulated values take the sample's ground range as the slant range, the antenna gain for
/// transmitting and receiving and a cross section of 1 square metre.
class TwoWayPowerDataProvider : public ComputedProfileDataProvider
{
public:
  TwoWayPowerDataProvider(std::shared_ptr<const ProfileDataProvider> ppfProvider, const kelCore::RadarParameters& radar);

  /// The power at a height and ground range, for this slant range, gains (dB) and cross section (square metres).
  double receivedPower(double height, double groundRange, double slantRange, double xmtGain, double rcvGain,
    double rcs) const;

private:
  double compute_(double ppf, double range) const override;
  double power_(double ppf, double slantRange, double xmtGain, double rcvGain, double rcs) const;

  kelCore::RadarParameters radar_;
};

}
