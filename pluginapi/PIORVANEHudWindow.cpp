/*
 * Manages named head-up display windows by sending requests under one function code through a
 * shared helper. Windows are identified by name in strings[0]; values to set travel as doubles,
 * and values to fetch are written by the host through the caller's pointers. The status comes back
 * in ints[1].
 */
#include "pluginapi/PIORVANEHudWindow.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// These values go to the host in ints[0], so renumbering one would request a different operation.
enum HudWindowSelector : int32_t
{
  HUD_REGISTER = 0,
  HUD_REMOVE = 1,
  HUD_GET_ALL = 2,
  HUD_GET_POSITION = 3,
  HUD_SET_POSITION = 4,
  HUD_RESET_POSITION = 5,
  HUD_RESET_ALL_POSITIONS = 6,
  HUD_GET_SIZE = 7,
  HUD_SET_SIZE = 8
};

/// A HUD request: ints [selector, preset 1], the other lists as given, answered in ints[1].
int32_t hudRequest(HudWindowSelector selector, std::vector<std::string> strings, std::vector<double> doubles = {},
  std::vector<void*> pointers = {})
{
  // The preset 1 stays in place when nobody answers, so such a call does not look like a status of
  // 0.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_HUDWINDOW)
    .ints({selector, 1})
    .doubles(std::move(doubles))
    .strings(std::move(strings))
    .pointers(std::move(pointers))
    .send()
    .ints[1];
}

}

int registerHudWindow(const std::string& name, double defaultPositionPctX, double defaultPositionPctY)
{
  return hudRequest(HUD_REGISTER, {name}, {defaultPositionPctX, defaultPositionPctY});
}

int removeHudWindow(const std::string& name)
{
  return hudRequest(HUD_REMOVE, {name});
}

int getAllHudWindows(std::vector<std::string>* names)
{
  // Both empty lists are needed to reach the pointer parameter; no window name is sent.
  return hudRequest(HUD_GET_ALL, {}, {}, {names});
}

int getHudWindowPosition(const std::string& name, double* positionPctX, double* positionPctY)
{
  return hudRequest(HUD_GET_POSITION, {name}, {}, {positionPctX, positionPctY});
}

int setHudWindowPosition(const std::string& name, double positionPctX, double positionPctY)
{
  return hudRequest(HUD_SET_POSITION, {name}, {positionPctX, positionPctY});
}

int resetHudWindowPosition(const std::string& name)
{
  return hudRequest(HUD_RESET_POSITION, {name});
}

int resetAllHudWindowPositions()
{
  return hudRequest(HUD_RESET_ALL_POSITIONS, {});
}

int getHudWindowSize(const std::string& name, double* leftPx, double* bottomPx, double* rightPx, double* topPx)
{
  // The pointers follow the order left, bottom, right, top, the same as the doubles in
  // setHudWindowSize.
  return hudRequest(HUD_GET_SIZE, {name}, {}, {leftPx, bottomPx, rightPx, topPx});
}

int setHudWindowSize(const std::string& name, double leftPx, double bottomPx, double rightPx, double topPx)
{
  return hudRequest(HUD_SET_SIZE, {name}, {leftPx, bottomPx, rightPx, topPx});
}

}
