/*
 * Packs each scene question or range tool command into a request, hands it to the host and reads
 * the answer once the call returns. Answers arrive in the slots of the returned request, or
 * through pointers to the caller's variables or to locals here, so those pointers need to stay
 * valid only for the call. Slots and locals are preset first, and the preset is what the caller
 * sees when nothing answers. Calls that share a function code are told apart by the selector in
 * ints[0].
 */
#include "pluginapi/PIORVANESceneQuery.h"

#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// The selector also fixes the layout behind it: ints[1] is a preset status for the point
// conversions, but the vertical datum for ALTITUDE_FOR_LL.
enum CursorSelector : int32_t
{
  CURSOR_LLA = 0,
  WINDOW_POINT_LLA = 1,
  ALTITUDE_FOR_LL = 2,
  CURSOR_ENTITY = 3,
  CURSOR_PLATFORM = 4,
  GEODETIC_TO_SCREEN = 5
};

enum RangeConfigurationSelector : int32_t
{
  LOAD_CONFIGURATION = 0,
  GET_CONFIGURATION = 1
};

/// Whether the host is one of the main programs that serve the gated calls.
bool runningInMainProgram()
{
  return runningInORVANE() || runningInORVANE10();
}

/// Sends the pointer pair of code 401 or 402.
void sendPointerPair(PIServerFunctions_t code, void* first, void* second)
{
  PI_DATA_POINTER_AND_POINTER record;
  record.pointer = first;
  record.pointer2 = second;
  handle(code, &record);
}

/// An entity under the cursor: the identifier the host writes into the local whose address travels.
DOVeri::UniqueID_t cursorEntity(CursorSelector selector)
{
  DOVeri::UniqueID_t id = 0;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_CURSORLLA).ints({selector}).pointers({&id}).send();
  return id;
}

/// True unless the output was given and holds the unset marker.
bool isSetOrAbsent(const double* value)
{
  // The null test must come first, because callers may pass null for a coordinate they do not
  // want. Null passes as set, so only a given output can fail the check.
  return !value || *value != DOVeri::PI_INVALID_DOUBLE;
}

}

bool getOverheadMode()
{
  if (!runningInMainProgram())
    return false;
  // No record is sent; the returned pointer is itself the answer, and non-null means yes.
  return handle(PI_SERVERFUNC_ORVANE_QUERYOVERHEAD, nullptr) != nullptr;
}

bool getMostRecentCursorLatLon(double* lat, double* lon)
{
  if (!runningInMainProgram())
    return false;
  sendPointerPair(PI_SERVERFUNC_ORVANE_OVERHEADRECENTLATLON, lat, lon);
  return isSetOrAbsent(lat) && isSetOrAbsent(lon);
}

DOVeri::UniqueID_t getCurrentSelection()
{
  DOVeri::UniqueID_t id = 0;
  // A filled first pointer with a null second one reads the selection; setCurrentSelection swaps
  // the two to write it.
  sendPointerPair(PI_SERVERFUNC_ORVANE_CURRENTSELECTION, &id, nullptr);
  return id;
}

void setCurrentSelection(DOVeri::UniqueID_t id)
{
  sendPointerPair(PI_SERVERFUNC_ORVANE_CURRENTSELECTION, nullptr, &id);
}

double getMagneticVariance(double latInRadians, double lonInRadians, double altInMeters, double time)
{
  // The host writes the variance over the latitude.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_MAGNETICVARIANCE)
    .doubles({latInRadians, lonInRadians, altInMeters, time})
    .send()
    .doubles[0];
}

double getMagneticVariance(DOVeri::UniqueID_t whichID, double time)
{
  // The unset marker takes the latitude's slot, where the answer is also read, and time moves up
  // to doubles[1]. With the default time the list is {marker, -1.0}, against {lat, lon, alt, -1.0}
  // for a position.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_MAGNETICVARIANCE)
    .doubles({DOVeri::PI_INVALID_DOUBLE, time})
    .pointers({&whichID})
    .send()
    .doubles[0];
}

void rangeRemoveAll()
{
  handle(PI_SERVERFUNC_ORVANE_RANGEREMOVEALL, nullptr);
}

void rangeAssociationOptions(DOVeri::UniqueID_t firstId, DOVeri::UniqueID_t secondId, bool option,
                             EEarthModelCalculations_t earthModel)
{
  // The ids go by address because ints holds 32-bit values. No answer is read.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_RANGEASSOCIATIONOPTS)
    .ints({option, earthModel})
    .pointers({&firstId, &secondId})
    .send();
}

int getMouseCursorLLA(double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t vd)
{
  // The 2 is the preset status in ints[1]. A null alt still takes its place in the pointer list,
  // so lat and lon keep their positions.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CURSORLLA).ints({CURSOR_LLA, 2, vd}).pointers({lat, lon, alt}).send().ints[1];
}

int getMouseCursorLLA(int mainWindowX, int mainWindowY, double* lat, double* lon, double* alt,
                      DOVeri::PIVerticalDatum_t vd)
{
  // The window coordinates come before the datum, which therefore sits in ints[4] here and in
  // ints[2] in the overload above.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CURSORLLA)
    .ints({WINDOW_POINT_LLA, 2, mainWindowX, mainWindowY, vd})
    .pointers({lat, lon, alt})
    .send()
    .ints[1];
}

double getAltitudeForLL(double lat, double lon, DOVeri::PIVerticalDatum_t vd)
{
  // doubles[0] is the answer slot, so the position starts at doubles[1].
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CURSORLLA).ints({ALTITUDE_FOR_LL, vd}).doubles({0.0, lat, lon}).send().doubles[0];
}

DOVeri::UniqueID_t getMouseCursorEntity()
{
  return cursorEntity(CURSOR_ENTITY);
}

DOVeri::UniqueID_t getMouseCursorPlatform()
{
  return cursorEntity(CURSOR_PLATFORM);
}

GTSXYReturnCode geodeticToScreenXY(double lat, double lon, double alt, double* x, double* y, const std::string& view)
{
  return GTSXYReturnCode(CatchAllRequest(PI_SERVERFUNC_ORVANE_CURSORLLA)
                           .ints({GEODETIC_TO_SCREEN, GTSXY_INVALID_INPUT})
                           .pointers({x, y})
                           .doubles({lat, lon, alt})
                           .strings({view})
                           .send()
                           .ints[1]);
}

int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& filename)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_RANGECONFIGURATION)
    .ints({LOAD_CONFIGURATION, 1, append})
    .strings({configuration, filename})
    .send()
    .ints[1];
}

std::string getRangeConfiguration()
{
  // The host fills this string object through its address, so both sides must agree on the layout
  // of std::string.
  std::string configuration;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_RANGECONFIGURATION).ints({GET_CONFIGURATION}).pointers({&configuration}).send();
  return configuration;
}

}
