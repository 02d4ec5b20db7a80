#pragma once

#include <string>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * The calls that ask the main program about its scene and the user's
 * pointer, and drive its range tool: overhead mode, the last cursor position
 * on the earth, the selected entity, magnetic variance, the position under a
 * window point, the screen position of a geodetic point, the terrain
 * altitude, the entity under the cursor, and the range tool's measurements
 * and configuration. getOverheadMode and getMostRecentCursorLatLon answer
 * false without asking when the host is not the main program.
 */
namespace PIORVANE
{

/// The earth model of range calculations.
enum EEarthModelCalculations_t : int32_t
{
  eWGS84 = 0,
  eFlatEarth = 1,
  eTangentPlaneWGS84 = 2,
  ePerfectSphere = 3
};

/// The outcome of geodeticToScreenXY.
enum GTSXYReturnCode : int32_t
{
  GTSXY_SUCCESS = 0,
  GTSXY_INVALID_INPUT = 1,
  GTSXY_BEHIND_CAMERA = 2,
  GTSXY_OFF_SCREEN = 3
};

/// Whether the focused view looks straight down; false when unanswered or outside the main program.
bool getOverheadMode();
/**
 * Fills the last cursor position on the earth (radians); false outside the
 * main program, and when an output the caller gave holds the unset marker
 * afterwards (the host writes it when it has no position). An unanswered call
 * leaves the outputs as the caller set them.
 */
bool getMostRecentCursorLatLon(double* lat, double* lon);
/// The selected entity; 0 when none or unanswered.
DOVeri::UniqueID_t getCurrentSelection();
/// Selects the entity.
void setCurrentSelection(DOVeri::UniqueID_t id);
/// The magnetic variance at the position (time -1 for the current time); the latitude itself when unanswered.
double getMagneticVariance(double latInRadians, double lonInRadians, double altInMeters, double time = -1.0);
/// The magnetic variance at the entity; PI_INVALID_DOUBLE when unanswered.
double getMagneticVariance(DOVeri::UniqueID_t whichID, double time = -1.0);
/// Clears the range tool's measurements.
void rangeRemoveAll();
/// Sends an association option and earth model for a pair of entities; the main program does not implement it.
void rangeAssociationOptions(DOVeri::UniqueID_t firstId, DOVeri::UniqueID_t secondId, bool option,
                             EEarthModelCalculations_t earthModel);
/// Fills the position under the mouse cursor; the host's status, 2 and the outputs untouched when unanswered.
int getMouseCursorLLA(double* lat, double* lon, double* alt = nullptr,
                      DOVeri::PIVerticalDatum_t vd = DOVeri::PI_VERTDATA_WGS84);
/// Fills the position under a main-window point; the host's status, 2 and the outputs untouched when unanswered.
int getMouseCursorLLA(int mainWindowX, int mainWindowY, double* lat, double* lon, double* alt = nullptr,
                      DOVeri::PIVerticalDatum_t vd = DOVeri::PI_VERTDATA_WGS84);
/// The terrain altitude at the position; 0.0 when unanswered.
double getAltitudeForLL(double lat, double lon, DOVeri::PIVerticalDatum_t vd = DOVeri::PI_VERTDATA_WGS84);
/// The entity under the mouse cursor; 0 when none or unanswered.
DOVeri::UniqueID_t getMouseCursorEntity();
/// The platform under the mouse cursor; 0 when none or unanswered.
DOVeri::UniqueID_t getMouseCursorPlatform();
/// Fills the screen position of the point in the view; GTSXY_INVALID_INPUT and outputs untouched when unanswered.
GTSXYReturnCode geodeticToScreenXY(double lat, double lon, double alt, double* x, double* y,
                                   const std::string& view = "MainView");
/// Loads (or appends) a range tool configuration; the host's status, 1 when unanswered.
int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& filename = "");
/// The range tool's configuration; "" when unanswered.
std::string getRangeConfiguration();

}
