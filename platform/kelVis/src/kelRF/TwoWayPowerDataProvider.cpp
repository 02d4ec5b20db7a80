/*
 * Turns a propagation factor from the source profile into received power through the radar
 * equation. The factor is looked up by ground range, while the power itself falls with slant
 * range; a no-data factor ends the calculation early.
 */
#include "kelRF/TwoWayPowerDataProvider.h"

namespace kelRF
{

TwoWayPowerDataProvider::TwoWayPowerDataProvider(std::shared_ptr<const ProfileDataProvider> ppfProvider,
  const kelCore::RadarParameters& radar)
  : ComputedProfileDataProvider(TWO_WAY_POWER, std::move(ppfProvider)), radar_(radar)
{
}

double TwoWayPowerDataProvider::receivedPower(double height, double groundRange, double slantRange, double xmtGain,
  double rcvGain, double rcs) const
{
  const double ppf = source_().interpolateValue(height, groundRange);
  return isNoData_(ppf) ? noDataValue() : power_(ppf, slantRange, xmtGain, rcvGain, rcs);
}

// Profile values assume the radar's own antenna gain both ways and a cross section of 1.0, with
// the profile's range standing in for slant range.
double TwoWayPowerDataProvider::compute_(double ppf, double range) const
{
  return power_(ppf, range, radar_.antennaGain, radar_.antennaGain, 1.0);
}

double TwoWayPowerDataProvider::power_(double ppf, double slantRange, double xmtGain, double rcvGain,
  double rcs) const
{
  return kelCore::getRcvdPowerBlake(slantRange, radar_.frequency, radar_.transmitPower, xmtGain, rcvGain, rcs, ppf,
    radar_.systemLoss, false);
}

}
