#include "core/geodesy/RadarCalculations.h"

#include <cmath>

namespace kelCore
{

namespace
{

/// Speed of light (m/s) in air of refractive index 1.0003: 299792458 / 1.0003.
constexpr double SPEED_OF_LIGHT_IN_AIR = 299702547.23582923;
/// Speed of light in vacuum (m/s).
constexpr double SPEED_OF_LIGHT = 299792458.0;
/// 4 pi and (4 pi) cubed of the radar equation.
constexpr double FOUR_PI = 12.566370614359172;
constexpr double FOUR_PI_CUBED = 1984.4017075391882;
/// 2 pi times 1e6: angular frequency per MHz.
constexpr double TWO_PI_MEGA = 6283185.307179586;
/// The floor of the dB results.
constexpr double DB_FLOOR = -300.0;

/// Lower and upper bound (MHz) of a band; the lower bound belongs to the band.
struct BandRange
{
  double lower;
  double upper;
};

/// US ECM bands A to M, index = band value - 1.
constexpr BandRange US_ECM_BANDS[] = {
  {0.0, 250.0}, {250.0, 500.0}, {500.0, 1000.0}, {1000.0, 2000.0}, {2000.0, 3000.0},
  {3000.0, 4000.0}, {4000.0, 6000.0}, {6000.0, 8000.0}, {8000.0, 10000.0}, {10000.0, 20000.0},
  {20000.0, 40000.0}, {40000.0, 60000.0}, {60000.0, 100000.0}};

/// IEEE bands HF to mm and the whole millimetre-wave range, index = band value - 1.
constexpr BandRange IEEE_BANDS[] = {
  {3.0, 30.0}, {30.0, 300.0}, {300.0, 1000.0}, {1000.0, 2000.0}, {2000.0, 4000.0},
  {4000.0, 8000.0}, {8000.0, 12000.0}, {12000.0, 18000.0}, {18000.0, 27000.0},
  {27000.0, 40000.0}, {40000.0, 75000.0}, {75000.0, 110000.0}, {110000.0, 300000.0},
  {30000.0, 300000.0}};

constexpr int US_ECM_BAND_COUNT = sizeof(US_ECM_BANDS) / sizeof(US_ECM_BANDS[0]);
constexpr int IEEE_BAND_COUNT = sizeof(IEEE_BANDS) / sizeof(IEEE_BANDS[0]);

/// The first band of bands[first..last) whose upper bound is above the frequency, as a band value, or 0.
int firstBandBelowUpper(const BandRange* bands, int first, int last, double freqMhz)
{
  for (int i = first; i < last; ++i)
  {
    if (freqMhz < bands[i].upper)
      return i + 1;
  }
  return 0;
}

/// Writes the bounds of band value `band` through the non-null pointers, or 0 and 0 when it is not in 1..count.
void writeRange(const BandRange* bands, int count, int band, double* lower, double* upper)
{
  const bool valid = band >= 1 && band <= count;
  if (lower)
    *lower = valid ? bands[band - 1].lower : 0.0;
  if (upper)
    *upper = valid ? bands[band - 1].upper : 0.0;
}

}

double getRcvdPowerFreeSpace(double range, double freqMhz, double xmtPower, double xmtGain, double rcvGain,
  double rcs, double systemLoss, bool oneWay)
{
  if (range == 0.0 || freqMhz == 0.0)
    return 0.0;
  const double lambda = SPEED_OF_LIGHT_IN_AIR / (freqMhz * 1e6);
  const double gains = xmtGain + rcvGain - systemLoss;
  double x;
  if (oneWay)
  {
    const double spread = FOUR_PI * range;
    x = xmtPower * lambda * lambda / (spread * spread);
  }
  else
    x = xmtPower * rcs * lambda * lambda / (FOUR_PI_CUBED * range * range * range * range);
  return x > 0.0 ? 10.0 * std::log10(x) + gains : DB_FLOOR + gains;
}

double getRcvdPowerBlake(double range, double freqMhz, double xmtPower, double xmtGain, double rcvGain,
  double rcs, double ppf, double systemLoss, bool oneWay)
{
  const double freeSpace = getRcvdPowerFreeSpace(range, freqMhz, xmtPower, xmtGain, rcvGain, rcs, systemLoss, oneWay);
  return freeSpace + (oneWay ? 2.0 : 4.0) * ppf;
}

double getOneWayFreeSpaceRangeAndLoss(double gain, double freqMhz, double xmtPower, double sensitivity, double* loss)
{
  const double f = (freqMhz == 0.0) ? 1.0 : freqMhz;
  const double p = (xmtPower == 0.0) ? 1.0 : xmtPower;
  const double km = std::pow(10.0, (10.0 * std::log10(0.001 * p / (f * f)) + gain - sensitivity + 27.5517) / 20.0);
  if (loss)
    *loss = 32.45 + 20.0 * std::log10(f * km);
  return 1000.0 * km;
}

double lossToPpf(double range, double freqMhz, double loss)
{
  if (!std::isfinite(loss) || loss <= DB_FLOOR || range <= 0.0 || freqMhz <= 0.0)
    return DB_FLOOR;
  return 20.0 * std::log10(2.0 * (TWO_PI_MEGA * freqMhz / SPEED_OF_LIGHT) * range) - loss;
}

FrequencyBandUsEcm toUsEcm(double freqMhz)
{
  if (freqMhz < 0.0)
    return ECM_BAND_UNKNOWN;
  return static_cast<FrequencyBandUsEcm>(firstBandBelowUpper(US_ECM_BANDS, 0, US_ECM_BAND_COUNT, freqMhz));
}

void getFreqMhzRange(FrequencyBandUsEcm band, double* minFreqMhz, double* maxFreqMhz)
{
  writeRange(US_ECM_BANDS, US_ECM_BAND_COUNT, band, minFreqMhz, maxFreqMhz);
}

FrequencyBandIEEE toIeeeBand(double freqMhz, bool millimeterWave)
{
  if (freqMhz < IEEE_BANDS[0].lower)
    return IEEE_BAND_UNKNOWN;
  // HF up to K are found by their upper bounds before the millimetre-wave range is considered,
  // so that 27000 to 30000 MHz stays Ka with the flag set.
  const int belowKa = firstBandBelowUpper(IEEE_BANDS, 0, IEEE_BAND_KA - 1, freqMhz);
  if (belowKa != 0)
    return static_cast<FrequencyBandIEEE>(belowKa);
  const BandRange& millimeter = IEEE_BANDS[IEEE_BAND_MILLIMETER - 1];
  if (millimeterWave && freqMhz >= millimeter.lower && freqMhz < millimeter.upper)
    return IEEE_BAND_MILLIMETER;
  return static_cast<FrequencyBandIEEE>(firstBandBelowUpper(IEEE_BANDS, IEEE_BAND_KA - 1, IEEE_BAND_MM, freqMhz));
}

void getFreqMhzRange(FrequencyBandIEEE band, double* minFreqMhz, double* maxFreqMhz)
{
  writeRange(IEEE_BANDS, IEEE_BAND_COUNT, band, minFreqMhz, maxFreqMhz);
}

}
