/*
 * Turns received power into signal-to-noise ratio by subtracting, in dB, a noise power worked out
 * once at construction. No-data power stays no data, and without a positive pulse width there is
 * no noise power, so the result is NO_DATA_DB.
 */
#include <cmath>
#include "kelRF/SNRDataProvider.h"

namespace kelRF
{

namespace
{
/// Boltzmann's constant (J/K) times the reference temperature of 290 K.
constexpr double K_T0 = 1.380649e-23 * 290.0;
}

SNRDataProvider::SNRDataProvider(std::shared_ptr<const TwoWayPowerDataProvider> twoWayProvider,
  const kelCore::RadarParameters& radar)
  : ComputedProfileDataProvider(THRESHOLD_SNR, twoWayProvider),
    twoWay_(std::move(twoWayProvider)),
    noisePower_(NO_DATA_DB),
    hasNoise_(radar.pulseWidth > 0.0)
{
  // The guard keeps zero out of the division. A pulse width of 1 gives 10 log10(4.004e-15), about
  // -144 dB, to which the noise figure is added.
  if (hasNoise_)
    noisePower_ = 10.0 * std::log10(K_T0 * 1e6 / radar.pulseWidth) + radar.noiseFigure;
}

double SNRDataProvider::snr(double height, double groundRange, double slantRange, double xmtGain, double rcvGain,
  double rcs) const
{
  const double power = twoWay_->receivedPower(height, groundRange, slantRange, xmtGain, rcvGain, rcs);
  return isNoData_(power) ? noDataValue() : compute_(power, groundRange);
}

double SNRDataProvider::compute_(double power, double) const
{
  return hasNoise_ ? power - noisePower_ : NO_DATA_DB;
}

}
