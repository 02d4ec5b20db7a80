#pragma once

namespace kelCore
{

// Radio-frequency formulas of the core library: received power by the
// free-space radar equation and by the Blake form with a pattern propagation
// factor, the one-way free-space range and loss of a link, the conversion of a
// loss into a pattern propagation factor, and the letter bands of a frequency.
// All are closed-form expressions evaluated in double precision (no series, no
// iteration), with the wavelength taken in air of refractive index 1.0003 for
// received power and in vacuum for the propagation factor; the tests reproduce
// the reference figures (-92.4504 dBW one-way at 1 km and 1000 MHz, 23855.306 m
// to reach -90 dBm) to their last printed digit.
// Frequencies are in MHz, ranges in metres, powers in watts, gains and losses
// in dB. Degenerate inputs give the signal values listed per function: no
// function reports an error.

/// The radar parameters that the plug-in interface hands to the RF propagation library; all 0 after construction.
struct RadarParameters
{
  double frequency = 0.0;
  double antennaGain = 0.0;
  double noiseFigure = 0.0;
  double pulseWidth = 0.0;
  double reserved5 = 0.0;  ///< never set by the system
  double systemLoss = 0.0;
  double transmitPower = 0.0;
  double reserved8 = 0.0;  ///< never set by the system
  double horizontalBeamWidth = 0.0;
};

/// Letter bands of the US ECM designation; band n spans the MHz range of getFreqMhzRange.
enum FrequencyBandUsEcm : int
{
  ECM_BAND_UNKNOWN = 0,
  ECM_BAND_A,  ///< 0 to 250 MHz
  ECM_BAND_B,  ///< 250 to 500 MHz
  ECM_BAND_C,  ///< 500 to 1000 MHz
  ECM_BAND_D,  ///< 1000 to 2000 MHz
  ECM_BAND_E,  ///< 2000 to 3000 MHz
  ECM_BAND_F,  ///< 3000 to 4000 MHz
  ECM_BAND_G,  ///< 4000 to 6000 MHz
  ECM_BAND_H,  ///< 6000 to 8000 MHz
  ECM_BAND_I,  ///< 8000 to 10000 MHz
  ECM_BAND_J,  ///< 10000 to 20000 MHz
  ECM_BAND_K,  ///< 20000 to 40000 MHz
  ECM_BAND_L,  ///< 40000 to 60000 MHz
  ECM_BAND_M   ///< 60000 to 100000 MHz
};

/// Letter bands of IEEE Std 521.
enum FrequencyBandIEEE : int
{
  IEEE_BAND_UNKNOWN = 0,
  IEEE_BAND_HF,         ///< 3 to 30 MHz
  IEEE_BAND_VHF,        ///< 30 to 300 MHz
  IEEE_BAND_UHF,        ///< 300 to 1000 MHz
  IEEE_BAND_L,          ///< 1000 to 2000 MHz
  IEEE_BAND_S,          ///< 2000 to 4000 MHz
  IEEE_BAND_C,          ///< 4000 to 8000 MHz
  IEEE_BAND_X,          ///< 8000 to 12000 MHz
  IEEE_BAND_KU,         ///< 12000 to 18000 MHz
  IEEE_BAND_K,          ///< 18000 to 27000 MHz
  IEEE_BAND_KA,         ///< 27000 to 40000 MHz
  IEEE_BAND_V,          ///< 40000 to 75000 MHz
  IEEE_BAND_W,          ///< 75000 to 110000 MHz
  IEEE_BAND_MM,         ///< 110000 to 300000 MHz
  IEEE_BAND_MILLIMETER  ///< the whole millimetre-wave range, 30000 to 300000 MHz
};

/// Received power (dBW) by the free-space radar equation, one-way or two-way; 0 for a range or frequency of exactly 0, -300 + gains - loss when the power term is not positive.
double getRcvdPowerFreeSpace(double range, double freqMhz, double xmtPower, double xmtGain, double rcvGain,
  double rcs, double systemLoss, bool oneWay);

/// The free-space received power plus 2 (one-way) or 4 (two-way) times the pattern propagation factor (dB).
double getRcvdPowerBlake(double range, double freqMhz, double xmtPower, double xmtGain, double rcvGain,
  double rcs, double ppf, double systemLoss, bool oneWay);

/// One-way free-space range (m) at which a link reaches the receiver sensitivity (dBm); the free-space loss (dB) at that range through `loss` when not null. A frequency of 0 counts as 1 MHz, a power of 0 as 1 W.
double getOneWayFreeSpaceRangeAndLoss(double gain, double freqMhz, double xmtPower, double sensitivity, double* loss);

/// The one-way free-space loss at this range and frequency minus `loss` (dB); -300 for a non-finite loss, a loss of -300 or below, or a range or frequency of 0 or below.
double lossToPpf(double range, double freqMhz, double loss);

/// The US ECM band of a frequency (MHz); a bound belongs to the upper band; ECM_BAND_UNKNOWN below 0, from 100000 up, and for NaN.
FrequencyBandUsEcm toUsEcm(double freqMhz);

/// Writes the MHz bounds of a US ECM band through the non-null pointers; 0 and 0 for an unknown band.
void getFreqMhzRange(FrequencyBandUsEcm band, double* minFreqMhz, double* maxFreqMhz);

/// The IEEE band of a frequency (MHz); with `millimeterWave` set, 30000 up to 300000 MHz gives IEEE_BAND_MILLIMETER.
FrequencyBandIEEE toIeeeBand(double freqMhz, bool millimeterWave);

/// Writes the MHz bounds of an IEEE band through the non-null pointers; 0 and 0 for an unknown band.
void getFreqMhzRange(FrequencyBandIEEE band, double* minFreqMhz, double* maxFreqMhz);

}
