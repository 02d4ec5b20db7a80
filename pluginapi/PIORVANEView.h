#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * The calls that drive the main program's views: saved eye positions (views)
 * cycled, created, switched to and deleted, camera motion to a view over a
 * number of frames or seconds, camera placement by position or by range,
 * azimuth and elevation, tethering to entities, camera queries, a viewport's
 * field of view, and view files. Every call is one catch-all request of code
 * 418. Viewports are named by strings; "MainView" is the main view. Angles
 * are in radians and distances in metres unless a parameter says degrees.
 */
namespace PIORVANE
{

/// Moves to the next (or previous) saved view.
void cycleEyeView(bool forwardCycle = true);
/// Creates a view from its whole description.
void createView(const std::string& eyePositionString);
/// Switches the viewport to the named view.
void changeView(const std::string& eyePositionName, const std::string& viewport);
/// Deletes the named view.
void deleteView(const std::string& eyePositionName);
/// Sends four frustum values and a flag for the viewport; the main program does not support it.
void changeFrustum(double value1, double value2, double value3, double value4, const std::string& viewport, bool flag);
/// Moves the viewport's camera to the view over the given number of frames.
void motionFrame(const std::string& newView, unsigned int frames = 20, const std::string& viewPort = "MainView");
/// Moves the viewport's camera to the view over the given seconds.
void motionTime(const std::string& newView, double duration = 5, const std::string& viewPort = "MainView");
/// Stops the viewport's camera motion.
void motionStop(const std::string& viewPort);
/// The name of the current viewport; "MainView" when unanswered.
std::string getCurrentViewport();
/// The same as getCurrentViewport.
std::string getCurrentViewPort();
/// The viewport's view as a string; the viewport argument itself when unanswered.
std::string getViewString(const std::string& viewport = "");
/// Tethers the viewport's camera to the entity; the host's status, 1 when unanswered.
int tetherCamera(const std::string& viewport, DOVeri::UniqueID_t entityId);
/// Loads a view file.
void loadViewFile(const std::string& viewFile);
/// Centres the camera on the position (radians, metres).
void setCameraCenterPos(double latInRadians, double lonInRadians, double altMeters);
/// Places the camera at a range, and an azimuth and elevation that stay as they are when left unset.
void setCameraRAE(double rangeMeters, double azimuthRad = DOVeri::PI_INVALID_DOUBLE,
                  double elevationRad = DOVeri::PI_INVALID_DOUBLE);
/// Fills the camera's centre position; 2 and the outputs untouched when unanswered.
int getCameraCenterPos(double* lat, double* lon, double* alt);
/// Fills the camera's range, azimuth and elevation; 2 and the outputs untouched when unanswered.
int getCameraRAE(double* range, double* azimuth, double* elevation);
/// Fills the eye position; 2 and the outputs untouched when unanswered.
int getEyePosition(double* lat, double* lon, double* alt);
/// Saves the views to a file; the host's status, -1 when unanswered.
int saveViewFile(const std::string& viewFile);
/// The entity the viewport's camera is tethered to; 0 when none or unanswered.
DOVeri::UniqueID_t getCameraTetherId(const std::string& viewport = "MainView");
/// Sets the viewport's vertical (and optionally horizontal) field of view in degrees; -1 when unanswered.
int setViewportFov(const std::string& viewport, double fovYDeg, bool enableFovX = false, double fovXDeg = 60.0);
/// Tethers the viewport's camera to the entities; the host's status, 1 when unanswered.
int tetherCamera(const std::string& viewport, const std::vector<DOVeri::UniqueID_t>& ids);
/// Fills ids with the entities the viewport's camera is tethered to; 1 and ids untouched when unanswered.
int getCameraTetherIds(std::vector<DOVeri::UniqueID_t>& ids, const std::string& viewport = "MainView");

}
