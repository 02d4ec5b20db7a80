#include "pluginapi/DOVeriScenario.h"

#include <cstring>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PlainRequest.h"

using PIBase::CatchAllRequest;
using PIBase::plainRequest;

namespace DOVeri
{

namespace
{

enum OriginSelector : int32_t
{
  ORIGIN_GET_ALTITUDE = 0,
  ORIGIN_SET_ALTITUDE = 1,
  ORIGIN_SET_LLA = 2,
  ORIGIN_SET_TANGENT_PLANE = 3,
  ORIGIN_GET_TP_X = 4,
  ORIGIN_GET_TP_Y = 5,
  ORIGIN_GET_TP_ANGLE = 6
};

enum ScenarioPropertySelector : int32_t
{
  PROPERTY_GET_FILE_NAME = 0,
  PROPERTY_SET_FILE_NAME = 1
};

constexpr int32_t FILE_OPERATION_LOAD_DATA_FILE = 0;
/// The preset of loadDataFile's result slot, a value the host never answers.
constexpr int32_t LOAD_NOT_ANSWERED = -100;

/// The host's answers without scenario data, used as presets of the two getters without one of their own.
constexpr PIColor_t CLASSIFICATION_COLOR_PRESET = 0;
constexpr int REFERENCE_YEAR_PRESET = 1970;

/// A text the host answers as the address of its own 512-byte buffer (at most 511 characters and a zero byte),
/// copied at once, before another request can overwrite it; empty when the address is null. The copy never reads
/// past the buffer, even when the zero byte is missing.
std::string hostText(PIServerFunctions_t code)
{
  const auto* text = static_cast<const char*>(handle(code, nullptr));
  return text ? std::string(text, strnlen(text, 511)) : std::string();
}

/// A setter whose record is the address of a copy of its value.
template <typename Value>
void setPlain(PIServerFunctions_t code, Value value)
{
  handle(code, &value);
}

/// A setter whose record is the address of the caller's string.
void setText(PIServerFunctions_t code, const std::string& text)
{
  handle(code, const_cast<std::string*>(&text));
}

/// An origin getter (code 252): doubles[0] preset 0.0, answered in place.
double getOrigin(OriginSelector selector)
{
  return CatchAllRequest(PI_SERVERFUNC_DATA_ORIGINALT).ints({selector}).doubles({0.0}).send().doubles[0];
}

/// An origin setter (code 252) with its doubles.
void setOrigin(OriginSelector selector, std::vector<double> values)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_ORIGINALT).ints({selector}).doubles(std::move(values)).send();
}

}

void initializeScenario(const std::string& filenameOrServer, uint16_t portNum, PINetworkProtocol_t protocol,
                        bool liveMode)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_INITIALIZESCENARIO)
    .ints({portNum, protocol, liveMode ? 1 : 0})
    .strings({filenameOrServer})
    .send();
}

bool isScenarioInitialized()
{
  return CatchAllRequest(PI_SERVERFUNC_DATA_INITIALIZESCENARIO).ints({0}).send().ints[0] != 0;
}

void deleteScenario()
{
  handle(PI_SERVERFUNC_DATA_DELETESCENARIO, nullptr);
}

std::string getDescription()
{
  return hostText(PI_SERVERFUNC_DATA_GETDESCRIPTION);
}

void setDescription(const std::string& newDesc)
{
  setText(PI_SERVERFUNC_DATA_SETDESCRIPTION, newDesc);
}

std::string getClassification()
{
  return hostText(PI_SERVERFUNC_DATA_GETCLASSIFICATION);
}

void setClassification(const std::string& newClass)
{
  setText(PI_SERVERFUNC_DATA_SETCLASSIFICATION, newClass);
}

PIColor_t getClassificationColor()
{
  return plainRequest<uint32_t>(PI_SERVERFUNC_DATA_GETCLASSIFICATIONCOLOR, CLASSIFICATION_COLOR_PRESET);
}

void setClassificationColor(PIColor_t newColor)
{
  setPlain<uint32_t>(PI_SERVERFUNC_DATA_SETCLASSIFICATIONCOLOR, newColor);
}

int getReferenceYear()
{
  return plainRequest<int32_t>(PI_SERVERFUNC_DATA_GETREFYEAR, REFERENCE_YEAR_PRESET);
}

void setReferenceYear(int refYear)
{
  setPlain<int32_t>(PI_SERVERFUNC_DATA_SETREFYEAR, refYear);
}

double getLatitudeOrigin()
{
  return plainRequest(PI_SERVERFUNC_DATA_GETORIGINLAT, PI_INVALID_DOUBLE);
}

void setLatitudeOrigin(double newLat)
{
  setPlain(PI_SERVERFUNC_DATA_SETORIGINLAT, newLat);
}

double getLongitudeOrigin()
{
  return plainRequest(PI_SERVERFUNC_DATA_GETORIGINLON, PI_INVALID_DOUBLE);
}

void setLongitudeOrigin(double newLon)
{
  setPlain(PI_SERVERFUNC_DATA_SETORIGINLON, newLon);
}

double getAltitudeOrigin()
{
  return getOrigin(ORIGIN_GET_ALTITUDE);
}

void setAltitudeOrigin(double newAlt)
{
  setOrigin(ORIGIN_SET_ALTITUDE, {newAlt});
}

void setOriginLLA(double latInRad, double lonInRad, double altInMeters)
{
  setOrigin(ORIGIN_SET_LLA, {latInRad, lonInRad, altInMeters});
}

void setTangentPlaneOffsets(double tpXOffset, double tpYOffset, double tpAngle)
{
  setOrigin(ORIGIN_SET_TANGENT_PLANE, {tpXOffset, tpYOffset, tpAngle});
}

double getTangentPlaneOffsetX()
{
  return getOrigin(ORIGIN_GET_TP_X);
}

double getTangentPlaneOffsetY()
{
  return getOrigin(ORIGIN_GET_TP_Y);
}

double getTangentPlaneAngle()
{
  return getOrigin(ORIGIN_GET_TP_ANGLE);
}

double getWindSpeed()
{
  return plainRequest(PI_SERVERFUNC_DATA_GETWINDSPEED, PI_INVALID_DOUBLE);
}

void setWindSpeed(double newSpeed)
{
  setPlain(PI_SERVERFUNC_DATA_SETWINDSPEED, newSpeed);
}

double getWindDirection()
{
  return plainRequest(PI_SERVERFUNC_DATA_GETWINDDIR, PI_INVALID_DOUBLE);
}

void setWindDirection(double newDirect)
{
  setPlain(PI_SERVERFUNC_DATA_SETWINDDIR, newDirect);
}

std::string getScenarioFileName()
{
  return CatchAllRequest(PI_SERVERFUNC_DATA_SCENARIOPROPS)
    .ints({PROPERTY_GET_FILE_NAME})
    .strings({std::string()})
    .send()
    .strings[0];
}

void setScenarioFileName(const std::string& filename)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_SCENARIOPROPS).ints({PROPERTY_SET_FILE_NAME}).strings({filename}).send();
}

int loadDataFile(const std::string& filename)
{
  const int32_t answer = CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
                           .ints({FILE_OPERATION_LOAD_DATA_FILE, LOAD_NOT_ANSWERED})
                           .strings({filename})
                           .send()
                           .ints[1];
  return answer == LOAD_NOT_ANSWERED ? 0 : answer;
}

}
