/*
 * Draws lines and circles and manages landmarks by packing arguments into host requests. Lines and
 * circles have a function code each and receive their id through a pointer, while all landmark
 * calls share one code, start with a selector and read their answer from an ints slot. Position in
 * the lists is the only thing that gives a value its meaning, so the order of each list must not
 * change.
 */
#include "pluginapi/PIORVANEShapes.h"

#include <utility>
#include "pluginapi/PlainRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// Selector 0 is not used.
enum LandmarkSelector : int32_t
{
  LANDMARK_CREATE = 1,
  LANDMARK_UPDATE = 2,
  LANDMARK_GET = 3,
  LANDMARK_REMOVE = 4,
  LANDMARK_SET_COLOR = 5,
  LANDMARK_GET_USING_OVERRIDE_COLOR = 6,
  LANDMARK_GET_OVERRIDE_COLOR = 7,
  LANDMARK_SET_PREFERENCE = 8,
  LANDMARK_GET_PREFERENCE = 9
};

/// A shape request of a code without selector: the new id comes back through the single pointer.
int createShape(PIServerFunctions_t code, std::vector<double> doubles, std::vector<int32_t> ints)
{
  // The preset survives an unanswered call, so the caller can tell a missing shape from a real id.
  int id = PI_SHAPE_NOT_CREATED;
  CatchAllRequest(code).doubles(std::move(doubles)).ints(std::move(ints)).pointers({&id}).send();
  return id;
}

/// A landmark request whose answer comes back in ints[resultIndex].
int32_t landmark(std::vector<int32_t> ints, size_t resultIndex, std::vector<std::string> strings = {},
                 std::vector<void*> pointers = {})
{
  // The caller must place a preset at resultIndex itself, since the same slot carries the fallback
  // out and the answer back. The index is not checked against the length of the list.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_LANDMARK)
    .ints(std::move(ints))
    .strings(std::move(strings))
    .pointers(std::move(pointers))
    .send()
    .ints[resultIndex];
}

}

void removeAnimatedLine(int animatedId)
{
  PIBase::plainRequest(PI_SERVERFUNC_ORVANE_REMOVEANIMATEDLINE, animatedId);
}

int createAnimatedLine(double latBeginRad, double lonBeginRad, double altBeginMet, double latEndRad, double lonEndRad,
                       double altEndMet, uint32_t stipple1, uint32_t stipple2, PIColor_t color1, PIColor_t color2,
                       double lineWidth, int arcSegments, double shiftsPerSecond, double beginTime, double endTime,
                       bool disableDepth)
{
  // The doubles do not follow the parameter order: lineWidth and shiftsPerSecond come after both
  // end points, then the time span. Stipples and colours pass through toInt because the list holds
  // signed values.
  return createShape(PI_SERVERFUNC_ORVANE_ANIMATEDLINE,
                     {latBeginRad, lonBeginRad, altBeginMet, latEndRad, lonEndRad, altEndMet, lineWidth,
                      shiftsPerSecond, beginTime, endTime},
                     {toInt(stipple1), toInt(stipple2), toInt(color1), toInt(color2), arcSegments, disableDepth ? 1 : 0});
}

int createCircle(double latCenterRad, double lonCenterRad, double altCenterMeters, double radiusMeters,
                 PIColor_t color, double lineWidth, double beginTime, double endTime, bool disableDepth)
{
  return createShape(PI_SERVERFUNC_ORVANE_CIRCLE,
                     {latCenterRad, lonCenterRad, altCenterMeters, radiusMeters, lineWidth, beginTime, endTime},
                     {toInt(color), disableDepth ? 1 : 0});
}

int createSim3dLandmark(const PISim3dLandmark* markerData)
{
  // The cast is needed because the pointer list takes void pointers without const. The preset is
  // 1, so PI_SHAPE_NOT_CREATED does not signal an unanswered call here.
  return landmark({LANDMARK_CREATE, 1}, 1, {}, {const_cast<PISim3dLandmark*>(markerData)});
}

int updateSim3dLandmark(int whichMarker, const PISim3dLandmark* markerData)
{
  // The marker occupies ints[1], which moves the answer to ints[2]: updating marker 7 sends {2, 7,
  // 1} and reads the last entry.
  return landmark({LANDMARK_UPDATE, whichMarker, 1}, 2, {}, {const_cast<PISim3dLandmark*>(markerData)});
}

int getSim3dLandmark(int whichMarker, PISim3dLandmark* markerData)
{
  return landmark({LANDMARK_GET, whichMarker, 1}, 2, {}, {markerData});
}

int removeSim3dLandmark(int whichMarker)
{
  return landmark({LANDMARK_REMOVE, whichMarker, 1}, 2);
}

int setSim3dLandmarkColor(int whichMarker, bool useOverride, PIColor_t color)
{
  // Here the answer slot comes before the marker, unlike in update, get and remove. Overriding
  // marker 7 sends {5, 1, 7, 1, colour} and reads ints[1].
  return landmark({LANDMARK_SET_COLOR, 1, whichMarker, useOverride ? 1 : 0, toInt(color)}, 1);
}

bool getSim3dLandmarkUsingOverrideColor(int whichMarker)
{
  // The preset 0 makes an unanswered call read as false; any other number counts as true.
  return landmark({LANDMARK_GET_USING_OVERRIDE_COLOR, 0, whichMarker}, 1) != 0;
}

PIColor_t getSim3dLandmarkOverrideColor(int whichMarker)
{
  // Unanswered, this yields fromInt(0), which cannot be told apart from a real override colour of
  // that value.
  return fromInt(landmark({LANDMARK_GET_OVERRIDE_COLOR, 0, whichMarker}, 1));
}

int setLandmarkPreference(int whichMarker, const std::string& fieldPath, const std::string& value)
{
  // The preset is 0 here, not the 1 of the status calls above, so an unanswered call returns 0.
  return landmark({LANDMARK_SET_PREFERENCE, 0, whichMarker}, 1, {fieldPath, value});
}

int getLandmarkPreference(int whichMarker, const std::string& fieldPath, std::string* value)
{
  // The text arrives through the pointer, not in the strings list, which carries only the field
  // path.
  return landmark({LANDMARK_GET_PREFERENCE, 0, whichMarker}, 1, {fieldPath}, {value});
}

}
