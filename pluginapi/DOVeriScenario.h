#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"

/**
 * The host's scenario as a whole: opening and deleting it, its description,
 * classification, reference year, reference origin, tangent plane, wind and
 * file name, and loading a data file through the host. A scenario time is
 * seconds since 1 January 00:00 UTC of the reference year. Getters answer
 * their preset when the host does not process the request.
 */
namespace DOVeri
{

/// Opens the host's scenario in file mode, or in live mode from a server; refused while one is open.
void initializeScenario(const std::string& filenameOrServer, uint16_t portNum = 0,
                        PINetworkProtocol_t protocol = PI_NETWORK_PROTOCOL_MULTICAST, bool liveMode = false);
/// Whether the host's scenario is open; false when not processed.
bool isScenarioInitialized();
/// Deletes the scenario with all its entities and data.
void deleteScenario();

/// The scenario description (its first 511 characters); empty when not processed.
std::string getDescription();
/// Sets the scenario description.
void setDescription(const std::string& newDesc);
/// The classification text (its first 511 characters); empty when not processed.
std::string getClassification();
/// Sets the classification text; the host refuses it while no scenario is open.
void setClassification(const std::string& newClass);
/// The classification colour; 0 when not processed.
PIColor_t getClassificationColor();
/// Sets the classification colour; the host refuses it while no scenario is open.
void setClassificationColor(PIColor_t newColor);
/// The scenario's reference year; 1970 when not processed.
int getReferenceYear();
/// Changes the reference year and moves the clock to its start.
void setReferenceYear(int refYear);

/// Latitude of the reference origin, radians; the unset marker when not processed.
double getLatitudeOrigin();
/// Sets that latitude and re-centres the main view on the origin.
void setLatitudeOrigin(double newLat);
/// Longitude of the reference origin, radians; the unset marker when not processed.
double getLongitudeOrigin();
/// Sets that longitude and re-centres the main view on the origin.
void setLongitudeOrigin(double newLon);
/// Altitude of the reference origin, metres; 0 when not processed.
double getAltitudeOrigin();
/// Sets that altitude and re-centres the main view on the origin.
void setAltitudeOrigin(double newAlt);
/// Sets the whole reference origin and re-centres the main view on it.
void setOriginLLA(double latInRad, double lonInRad, double altInMeters = 0.0);
/// Sets the tangent-plane x and y offsets (metres) and rotation (radians).
void setTangentPlaneOffsets(double tpXOffset, double tpYOffset, double tpAngle);
/// The tangent-plane x offset, metres; 0 when not processed.
double getTangentPlaneOffsetX();
/// The tangent-plane y offset, metres; 0 when not processed.
double getTangentPlaneOffsetY();
/// The tangent-plane rotation, radians; 0 when not processed.
double getTangentPlaneAngle();

/// Wind speed, metres per second; the unset marker when not processed.
double getWindSpeed();
/// Stores the wind speed.
void setWindSpeed(double newSpeed);
/// Wind direction, radians; the unset marker when not processed.
double getWindDirection();
/// Stores the wind direction.
void setWindDirection(double newDirect);

/// The scenario's file name; empty for a live scenario or when not processed.
std::string getScenarioFileName();
/// Sets the scenario's file name.
void setScenarioFileName(const std::string& filename);
/// Has the host open the file with its registered handler: 0 handed over (also when not processed), 1 refused.
int loadDataFile(const std::string& filename);

}
