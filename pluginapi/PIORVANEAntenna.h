#pragma once

#include <string>
#include "pluginapi/DOVeriTypes.h"

/**
 * The antenna model of a beam and the radar cross section settings of a
 * platform in the main program. Beams and platforms are named by their
 * identifiers; angles are radians. Unanswered setters return 1 and unanswered
 * getters 0, 0.0 or an empty text.
 */
namespace PIORVANE
{

/// The kind of antenna pattern.
enum PIAntennaName_t : int
{
  PI_ANTNAME_NONE = 0,
  PI_ANTNAME_ALGORITHM = 1,
  PI_ANTNAME_MONOPULSE = 2,
  PI_ANTNAME_CRUISE = 3,
  PI_ANTNAME_RELATIVE = 4,
  PI_ANTNAME_TABLE = 5,
  PI_ANTNAME_BILINEAR = 6,
  PI_ANTNAME_NSMA = 7,
  PI_ANTNAME_EZNEC = 8,
  PI_ANTNAME_XFDTD = 9
};

/// The analytic antenna pattern.
enum PIAntennaAlgorithm_t : int
{
  PI_ANTALGO_NONE = 0,
  PI_ANTALGO_PEDESTAL = 1,
  PI_ANTALGO_GAUSS = 2,
  PI_ANTALGO_CSC_SQUARED = 3,
  PI_ANTALGO_SINXX = 4,
  PI_ANTALGO_OMNI = 5
};

/// The polarity of an antenna or of a radar cross section.
enum PIAntennaPolarity_t : int
{
  PI_POLARITY_UNKNOWN = 0,
  PI_POLARITY_HORIZONTAL = 1,
  PI_POLARITY_VERTICAL = 2,
  PI_POLARITY_CIRCULAR = 3,
  PI_POLARITY_HORZVERT = 4,
  PI_POLARITY_VERTHORZ = 5,
  PI_POLARITY_LEFTCIRC = 6,
  PI_POLARITY_RIGHTCIRC = 7,
  PI_POLARITY_LINEAR = 8
};

/// Sets the beam's whole antenna model; the host's status.
int setAntennaInfo(DOVeri::UniqueID_t beamId, PIAntennaName_t name, PIAntennaAlgorithm_t algo,
                   PIAntennaPolarity_t polarity, const std::string& filename, double gain, double power, double freq);
/// Removes the beam's antenna model.
void clearAntennaInfo(DOVeri::UniqueID_t beamId);
/// Sets the beam's antenna gain; the host's status.
int setAntennaGain(DOVeri::UniqueID_t beamId, double gain);
/// Sets the beam's antenna power; the host's status.
int setAntennaPower(DOVeri::UniqueID_t beamId, double power);
/// Sets the beam's antenna frequency; the host's status.
int setAntennaFrequency(DOVeri::UniqueID_t beamId, double freq);
/// The kind of the beam's antenna pattern.
PIAntennaName_t getAntennaName(DOVeri::UniqueID_t beamId);
/// The analytic pattern of the beam's antenna.
PIAntennaAlgorithm_t getAntennaAlgorithm(DOVeri::UniqueID_t beamId);
/// The pattern file of the beam's antenna.
std::string getAntennaFilename(DOVeri::UniqueID_t beamId);
/// The beam's antenna gain.
double getAntennaGain(DOVeri::UniqueID_t beamId);
/// The beam's antenna power.
double getAntennaPower(DOVeri::UniqueID_t beamId);
/// The beam's antenna frequency.
double getAntennaFrequency(DOVeri::UniqueID_t beamId);
/// The pattern gain in the direction; azRad itself when the host does not answer.
double getAntennaPatternGain(DOVeri::UniqueID_t beamId, double azRad, double elRad);
/// Sets the polarity of the beam's antenna; the host's status.
int setAntennaPolarity(DOVeri::UniqueID_t beamId, PIAntennaPolarity_t polarity);
/// The polarity of the beam's antenna.
PIAntennaPolarity_t getAntennaPolarity(DOVeri::UniqueID_t beamId);

/// The polarization of the platform's radar cross section.
PIAntennaPolarity_t getRCSPolarization(DOVeri::UniqueID_t platformId);
/// Sets the polarization of the platform's radar cross section.
void setRCSPolarization(DOVeri::UniqueID_t platformId, PIAntennaPolarity_t polarity);
/// The frequency of the platform's radar cross section, MHz.
float getRCSFrequency(DOVeri::UniqueID_t platformId);
/// Sets the frequency of the platform's radar cross section, MHz.
void setRCSFrequency(DOVeri::UniqueID_t platformId, float freqMHz);
/// The platform's radar cross section in dB for the frequency, relative aspect and polarity.
double getRCSdB(DOVeri::UniqueID_t platformId, double freqMHz, double relAzRad, double relElRad,
                PIAntennaPolarity_t polarity);

}
