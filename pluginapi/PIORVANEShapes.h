#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEValueTypes.h"
#include "pluginapi/PIPoint.h"

/**
 * Shapes drawn into the main program's scene: animated (stippled, moving)
 * lines between two geodetic points, circles around a geodetic centre, and
 * 3-D landmarks (a position with an icon, a volume, a label and a time span)
 * with their override colours and preference fields. Lines and circles are
 * named by the int their create call returns, landmarks by the whichMarker
 * that createSim3dLandmark returns.
 */
namespace PIORVANE
{

/// The id of a line, circle or landmark that was not created; unanswered line and circle calls return it.
inline constexpr int PI_SHAPE_NOT_CREATED = INT_MAX;

/// The description of one landmark, owned by the caller.
struct PISim3dLandmark
{
  DOVeri::PIPoint position{0.0, 0.0, 0.0};
  DOVeri::PIPoint orientation{0.0, 0.0, 0.0};
  DOVeri::PICoordReferenceFrame referenceFrame{DOVeri::PI_COORDSYS_LLA};
  std::string iconName = "x";
  bool alphaVolume = false;
  DOVeri::PIPoint scaleVolume{1.0, 1.0, 1.0};
  double beginTime = -1.0;
  double endTime = -1.0;
  std::string labelString = "Landmark";
  PISimTextSettings textSettings;
};

/// Removes an animated line.
void removeAnimatedLine(int animatedId);
/// Draws an animated line between two geodetic points (radians, metres); its id, or PI_SHAPE_NOT_CREATED.
int createAnimatedLine(double latBeginRad, double lonBeginRad, double altBeginMet, double latEndRad, double lonEndRad,
                       double altEndMet, uint32_t stipple1 = 0xFF00, uint32_t stipple2 = 0x00FF,
                       PIColor_t color1 = PIRGBA(0xFF, 0x73, 0, 0xFF), PIColor_t color2 = PIRGBA(0, 0x47, 0xFF, 0xFF),
                       double lineWidth = 1.0, int arcSegments = 50, double shiftsPerSecond = 0.0,
                       double beginTime = 0.0, double endTime = -1.0, bool disableDepth = false);
/// Draws a circle around a geodetic centre (radians, metres); its id, or PI_SHAPE_NOT_CREATED.
int createCircle(double latCenterRad, double lonCenterRad, double altCenterMeters, double radiusMeters,
                 PIColor_t color = PIRGBA(0, 0xFF, 0x10, 0xFF), double lineWidth = 1.0, double beginTime = 0.0,
                 double endTime = -1.0, bool disableDepth = false);

/// Creates a landmark from the description; its whichMarker (1 when unanswered).
int createSim3dLandmark(const PISim3dLandmark* markerData);
/// Updates a landmark from the description; the host's status.
int updateSim3dLandmark(int whichMarker, const PISim3dLandmark* markerData);
/// Fills markerData with the landmark's description; untouched when unanswered.
int getSim3dLandmark(int whichMarker, PISim3dLandmark* markerData);
/// Removes a landmark; the host's status.
int removeSim3dLandmark(int whichMarker);
/// Draws a landmark in the colour instead of its own, or stops doing so; the host's status.
int setSim3dLandmarkColor(int whichMarker, bool useOverride, PIColor_t color);
/// Whether a landmark is drawn in its override colour.
bool getSim3dLandmarkUsingOverrideColor(int whichMarker);
/// A landmark's override colour.
PIColor_t getSim3dLandmarkOverrideColor(int whichMarker);
/// Sets a preference field of a landmark from text.
int setLandmarkPreference(int whichMarker, const std::string& fieldPath, const std::string& value);
/// Writes a preference field of a landmark to value; untouched when unanswered.
int getLandmarkPreference(int whichMarker, const std::string& fieldPath, std::string* value);

}
