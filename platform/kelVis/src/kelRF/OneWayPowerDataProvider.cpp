/*
 * Turns the ppf values of a source provider into received power, either for gains given by the
 * caller or, through the base class, for the radar's own.
 */
#include "kelRF/OneWayPowerDataProvider.h"

namespace kelRF
{

OneWayPowerDataProvider::OneWayPowerDataProvider(std::shared_ptr<const ProfileDataProvider> ppfProvider,
  const kelCore::RadarParameters& radar)
  : ComputedProfileDataProvider(THRESHOLD_OSPL, std::move(ppfProvider)), radar_(radar)
{
}

double OneWayPowerDataProvider::oneWayPower(double height, double groundRange, double slantRange, double xmtGain,
  double rcvGain) const
{
  // The factor is looked up at the ground range, while the power is computed over the slant range.
  const double ppf = source_().interpolateValue(height, groundRange);
  return isNoData_(ppf) ? noDataValue() : power_(ppf, slantRange, xmtGain, rcvGain);
}

double OneWayPowerDataProvider::compute_(double ppf, double range) const
{
  // Plain profile lookups know one range only, which serves as the slant range here, with a
  // receive gain of 0.
  return power_(ppf, range, radar_.antennaGain, 0.0);
}

double OneWayPowerDataProvider::power_(double ppf, double slantRange, double xmtGain, double rcvGain) const
{
  return kelCore::getRcvdPowerBlake(slantRange, radar_.frequency, radar_.transmitPower, xmtGain, rcvGain, 1.0, ppf,
    radar_.systemLoss, true);
}

}
