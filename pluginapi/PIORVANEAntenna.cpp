/*
 * Turns calls about a beam's antenna and a platform's radar cross section into catch-all requests
 * and, where a call has a result, returns the slot set aside for it. One request code serves beams
 * and another serves platforms; the selector in ints[0] picks the operation within the code. Plain
 * getters and setters share three helpers, while calls with more arguments or another slot order
 * build their request themselves. No state is kept between calls: the identifier travels as the
 * address of a by-value parameter, which lives until the call returns.
 */
#include "pluginapi/PIORVANEAntenna.h"

#include <cstdint>
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// These numbers go to the host as ints[0], so renumbering or reordering an entry makes the same
// call ask for another operation.
enum AntennaSelector : int32_t
{
  ANTENNA_SET_INFO = 0,
  ANTENNA_CLEAR_INFO = 1,
  ANTENNA_SET_GAIN = 2,
  ANTENNA_SET_POWER = 3,
  ANTENNA_SET_FREQUENCY = 4,
  ANTENNA_GET_NAME = 5,
  ANTENNA_GET_ALGORITHM = 6,
  ANTENNA_GET_FILENAME = 7,
  ANTENNA_GET_GAIN = 8,
  ANTENNA_GET_POWER = 9,
  ANTENNA_GET_FREQUENCY = 10,
  ANTENNA_GET_PATTERN_GAIN = 11,
  ANTENNA_SET_POLARITY = 12,
  ANTENNA_GET_POLARITY = 13
};

// Selectors 0 and 1 of the platform cross section code are the data API's pattern-file calls.
enum CrossSectionSelector : int32_t
{
  // The same number means something else under the antenna code, where 2 sets the gain, so a
  // selector must stay paired with its own request code.
  RCS_GET_POLARIZATION = 2,
  RCS_SET_POLARIZATION = 3,
  RCS_GET_FREQUENCY = 4,
  RCS_SET_FREQUENCY = 5,
  RCS_GET_DB = 6
};

/// Sets one double of the beam: ints [selector, preset 1], answered in ints[1].
int setBeamDouble(AntennaSelector selector, DOVeri::UniqueID_t beamId, double value)
{
  // The value goes in doubles and the status comes back in ints, so the preset 1 survives as the
  // result when nothing writes ints[1].
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA)
    .ints({selector, 1})
    .pointers({&beamId})
    .doubles({value})
    .send()
    .ints[1];
}

/// Reads one enumeration of the entity: ints [selector, preset 0], answered in ints[1].
int32_t getEntityInt(PIServerFunctions_t code, int32_t selector, DOVeri::UniqueID_t entityId)
{
  return CatchAllRequest(code).ints({selector, 0}).pointers({&entityId}).send().ints[1];
}

/// Reads one double of the entity: ints [selector], doubles [preset 0.0], answered in doubles[0].
double getEntityDouble(PIServerFunctions_t code, int32_t selector, DOVeri::UniqueID_t entityId)
{
  // No status slot is needed in ints here, because the answer overwrites the 0.0 in the doubles
  // list.
  return CatchAllRequest(code).ints({selector}).pointers({&entityId}).doubles({0.0}).send().doubles[0];
}

}

int setAntennaInfo(DOVeri::UniqueID_t beamId, PIAntennaName_t name, PIAntennaAlgorithm_t algo,
                   PIAntennaPolarity_t polarity, const std::string& filename, double gain, double power, double freq)
{
  // The status slot sits at ints[1], ahead of the arguments, so name, algo and polarity occupy
  // ints[2] to ints[4]. The doubles must stay in the order gain, power, freq, since position alone
  // tells them apart.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA)
    .ints({ANTENNA_SET_INFO, 1, name, algo, polarity})
    .pointers({&beamId})
    .strings({filename})
    .doubles({gain, power, freq})
    .send()
    .ints[1];
}

void clearAntennaInfo(DOVeri::UniqueID_t beamId)
{
  // There is no result slot, so the caller cannot learn whether the model was removed.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA).ints({ANTENNA_CLEAR_INFO}).pointers({&beamId}).send();
}

int setAntennaGain(DOVeri::UniqueID_t beamId, double gain)
{
  return setBeamDouble(ANTENNA_SET_GAIN, beamId, gain);
}

int setAntennaPower(DOVeri::UniqueID_t beamId, double power)
{
  return setBeamDouble(ANTENNA_SET_POWER, beamId, power);
}

int setAntennaFrequency(DOVeri::UniqueID_t beamId, double freq)
{
  return setBeamDouble(ANTENNA_SET_FREQUENCY, beamId, freq);
}

PIAntennaName_t getAntennaName(DOVeri::UniqueID_t beamId)
{
  return PIAntennaName_t(getEntityInt(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_NAME, beamId));
}

PIAntennaAlgorithm_t getAntennaAlgorithm(DOVeri::UniqueID_t beamId)
{
  return PIAntennaAlgorithm_t(getEntityInt(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_ALGORITHM, beamId));
}

std::string getAntennaFilename(DOVeri::UniqueID_t beamId)
{
  // The empty string reserves strings[0] for the answer; without it there would be no element to
  // read back.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA)
    .ints({ANTENNA_GET_FILENAME})
    .pointers({&beamId})
    .strings({std::string()})
    .send()
    .strings[0];
}

double getAntennaGain(DOVeri::UniqueID_t beamId)
{
  return getEntityDouble(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_GAIN, beamId);
}

double getAntennaPower(DOVeri::UniqueID_t beamId)
{
  return getEntityDouble(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_POWER, beamId);
}

double getAntennaFrequency(DOVeri::UniqueID_t beamId)
{
  return getEntityDouble(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_FREQUENCY, beamId);
}

double getAntennaPatternGain(DOVeri::UniqueID_t beamId, double azRad, double elRad)
{
  // The host writes the gain over the azimuth: there is no separate slot.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA)
    .ints({ANTENNA_GET_PATTERN_GAIN})
    .pointers({&beamId})
    .doubles({azRad, elRad})
    .send()
    .doubles[0];
}

int setAntennaPolarity(DOVeri::UniqueID_t beamId, PIAntennaPolarity_t polarity)
{
  // The polarity follows the status slot, giving for vertical the ints [12, 1, 2]; reading any
  // index but 1 would return the selector or the argument.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ANTENNA)
    .ints({ANTENNA_SET_POLARITY, 1, polarity})
    .pointers({&beamId})
    .send()
    .ints[1];
}

PIAntennaPolarity_t getAntennaPolarity(DOVeri::UniqueID_t beamId)
{
  return PIAntennaPolarity_t(getEntityInt(PI_SERVERFUNC_ORVANE_ANTENNA, ANTENNA_GET_POLARITY, beamId));
}

PIAntennaPolarity_t getRCSPolarization(DOVeri::UniqueID_t platformId)
{
  return PIAntennaPolarity_t(getEntityInt(PI_SERVERFUNC_DATA_PLATFORMRCS, RCS_GET_POLARIZATION, platformId));
}

void setRCSPolarization(DOVeri::UniqueID_t platformId, PIAntennaPolarity_t polarity)
{
  // With no status slot the polarity moves up to ints[1], unlike in setAntennaPolarity, where it
  // is ints[2].
  CatchAllRequest(PI_SERVERFUNC_DATA_PLATFORMRCS).ints({RCS_SET_POLARIZATION, polarity}).pointers({&platformId}).send();
}

float getRCSFrequency(DOVeri::UniqueID_t platformId)
{
  // The request carries doubles, so the answer is narrowed to float and may lose digits.
  return float(getEntityDouble(PI_SERVERFUNC_DATA_PLATFORMRCS, RCS_GET_FREQUENCY, platformId));
}

void setRCSFrequency(DOVeri::UniqueID_t platformId, float freqMHz)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_PLATFORMRCS)
    .ints({RCS_SET_FREQUENCY})
    .pointers({&platformId})
    .doubles({double(freqMHz)})
    .send();
}

double getRCSdB(DOVeri::UniqueID_t platformId, double freqMHz, double relAzRad, double relElRad,
                PIAntennaPolarity_t polarity)
{
  // Here the result slot comes before the arguments: doubles[0] is preset to 0.0 and the
  // frequency, azimuth and elevation follow at 1 to 3. This differs from getAntennaPatternGain,
  // whose doubles[0] holds an argument on the way in.
  return CatchAllRequest(PI_SERVERFUNC_DATA_PLATFORMRCS)
    .ints({RCS_GET_DB, polarity})
    .pointers({&platformId})
    .doubles({0.0, freqMHz, relAzRad, relElRad})
    .send()
    .doubles[0];
}

}
