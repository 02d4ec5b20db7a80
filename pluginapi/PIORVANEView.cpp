/*
 * Turns each view call into a request whose first integer selects the operation, with strings,
 * doubles and addresses added as that operation needs. Calls that return nothing drop the record
 * that send gives back. The others take their result from a status in ints[1], a text in
 * strings[0] or a value written through an address they passed. Result slots are filled before
 * sending, and that preset is what the caller sees when no host answers.
 */
#include "pluginapi/PIORVANEView.h"

#include <utility>

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// These values go to the host in ints[0], so each number must keep its meaning.
enum ViewSelector : int32_t
{
  CYCLE_EYE_VIEW = 0,
  CREATE_VIEW = 1,
  CHANGE_VIEW = 2,
  DELETE_VIEW = 3,
  CHANGE_FRUSTUM = 4,
  MOTION_FRAME = 5,
  MOTION_TIME = 6,
  MOTION_STOP = 7,
  GET_CURRENT_VIEWPORT = 8,
  GET_VIEW_STRING = 9,
  TETHER_CAMERA = 10,
  LOAD_VIEW_FILE = 11,
  SET_CAMERA_CENTER_POS = 12,
  SET_CAMERA_RAE = 13,
  GET_CAMERA_CENTER_POS = 14,
  GET_CAMERA_RAE = 15,
  GET_EYE_POSITION = 16,
  SAVE_VIEW_FILE = 17,
  GET_CAMERA_TETHER_ID = 18,
  SET_VIEWPORT_FOV = 19,
  TETHER_CAMERA_TO_LIST = 20,
  GET_CAMERA_TETHER_IDS = 21
};

/// A request of code 418.
CatchAllRequest viewRequest()
{
  // Builds a fresh request for each call, so no arguments carry over from an earlier one.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SCRIPTVIEWS);
}

/// Sends a selector with the strings and nothing else.
void sendStrings(ViewSelector selector, std::vector<std::string> strings)
{
  // There is no status slot here, so calls made this way cannot report whether the host acted.
  viewRequest().ints({selector}).strings(std::move(strings)).send();
}

/// A camera query: fills three outputs, returns the host's status, 2 when unanswered.
int cameraQuery(ViewSelector selector, double* first, double* second, double* third)
{
  // The order of the addresses gives the outputs their meaning: getCameraRAE, for instance, passes
  // range, azimuth, elevation.
  return viewRequest().ints({selector, 2}).pointers({first, second, third}).send().ints[1];
}

}

void cycleEyeView(bool forwardCycle)
{
  // The flag travels as an integer: forward sends {0, 1}, backward {0, 0}.
  viewRequest().ints({CYCLE_EYE_VIEW, forwardCycle}).send();
}

void createView(const std::string& eyePositionString)
{
  sendStrings(CREATE_VIEW, {eyePositionString});
}

void changeView(const std::string& eyePositionName, const std::string& viewport)
{
  // The view name goes first and the viewport second, as in motionFrame and motionTime.
  sendStrings(CHANGE_VIEW, {eyePositionName, viewport});
}

void deleteView(const std::string& eyePositionName)
{
  sendStrings(DELETE_VIEW, {eyePositionName});
}

void changeFrustum(double value1, double value2, double value3, double value4, const std::string& viewport, bool flag)
{
  // Here ints[1] carries the flag, not a status, and nothing is read back.
  viewRequest().ints({CHANGE_FRUSTUM, flag}).doubles({value1, value2, value3, value4}).strings({viewport}).send();
}

void motionFrame(const std::string& newView, unsigned int frames, const std::string& viewPort)
{
  viewRequest().ints({MOTION_FRAME, toInt(frames)}).strings({newView, viewPort}).send();
}

void motionTime(const std::string& newView, double duration, const std::string& viewPort)
{
  // The duration travels as a double, so fractions such as 2.5 seconds are kept.
  viewRequest().ints({MOTION_TIME}).doubles({duration}).strings({newView, viewPort}).send();
}

void motionStop(const std::string& viewPort)
{
  sendStrings(MOTION_STOP, {viewPort});
}

std::string getCurrentViewport()
{
  // strings[0] is both the preset and the slot that the answer replaces.
  return viewRequest().ints({GET_CURRENT_VIEWPORT}).strings({"MainView"}).send().strings[0];
}

std::string getCurrentViewPort()
{
  return getCurrentViewport();
}

std::string getViewString(const std::string& viewport)
{
  return viewRequest().ints({GET_VIEW_STRING}).strings({viewport}).send().strings[0];
}

int tetherCamera(const std::string& viewport, DOVeri::UniqueID_t entityId)
{
  return viewRequest().ints({TETHER_CAMERA, 1}).pointers({&entityId}).strings({viewport}).send().ints[1];
}

void loadViewFile(const std::string& viewFile)
{
  sendStrings(LOAD_VIEW_FILE, {viewFile});
}

void setCameraCenterPos(double latInRadians, double lonInRadians, double altMeters)
{
  viewRequest().ints({SET_CAMERA_CENTER_POS}).doubles({latInRadians, lonInRadians, altMeters}).send();
}

void setCameraRAE(double rangeMeters, double azimuthRad, double elevationRad)
{
  // Angles left at their default are sent as PI_INVALID_DOUBLE; leaving them unchanged is up to
  // the host.
  viewRequest().ints({SET_CAMERA_RAE}).doubles({rangeMeters, azimuthRad, elevationRad}).send();
}

int getCameraCenterPos(double* lat, double* lon, double* alt)
{
  return cameraQuery(GET_CAMERA_CENTER_POS, lat, lon, alt);
}

int getCameraRAE(double* range, double* azimuth, double* elevation)
{
  return cameraQuery(GET_CAMERA_RAE, range, azimuth, elevation);
}

int getEyePosition(double* lat, double* lon, double* alt)
{
  return cameraQuery(GET_EYE_POSITION, lat, lon, alt);
}

int saveViewFile(const std::string& viewFile)
{
  return viewRequest().ints({SAVE_VIEW_FILE, -1}).strings({viewFile}).send().ints[1];
}

DOVeri::UniqueID_t getCameraTetherId(const std::string& viewport)
{
  DOVeri::UniqueID_t tetherId = 0;
  // The id comes back through the pointer, not the integers, so tetherId must start at 0 to give a
  // defined result without an answer.
  viewRequest().ints({GET_CAMERA_TETHER_ID}).pointers({&tetherId}).strings({viewport}).send();
  return tetherId;
}

int setViewportFov(const std::string& viewport, double fovYDeg, bool enableFovX, double fovXDeg)
{
  // The status slot pushes enableFovX to ints[2]. With fovYDeg 45 and the defaults, the request
  // holds {19, -1, 0} and {45, 60}; the horizontal value is sent even when it is not enabled.
  return viewRequest()
    .ints({SET_VIEWPORT_FOV, -1, enableFovX})
    .doubles({fovYDeg, fovXDeg})
    .strings({viewport})
    .send()
    .ints[1];
}

int tetherCamera(const std::string& viewport, const std::vector<DOVeri::UniqueID_t>& ids)
{
  // The host only reads the list; the record's pointers are untyped.
  auto* list = const_cast<std::vector<DOVeri::UniqueID_t>*>(&ids);
  // The address of the vector itself is sent, not its elements, so host and plug-in must agree on
  // the vector's layout.
  return viewRequest().ints({TETHER_CAMERA_TO_LIST, 1}).pointers({list}).strings({viewport}).send().ints[1];
}

int getCameraTetherIds(std::vector<DOVeri::UniqueID_t>& ids, const std::string& viewport)
{
  return viewRequest().ints({GET_CAMERA_TETHER_IDS, 1}).pointers({&ids}).strings({viewport}).send().ints[1];
}

}
