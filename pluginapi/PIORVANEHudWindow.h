#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Named windows on the host's head-up display (code 446): positions in
 * percent of the display, sizes as the pixel coordinates of the left, bottom,
 * right and top edges. Unanswered, the calls return 1 and leave their
 * out-parameters untouched.
 */
namespace PIORVANE
{

/// Registers the window at its default position until removeHudWindow.
int registerHudWindow(const std::string& name, double defaultPositionPctX, double defaultPositionPctY);
/// Removes the window.
int removeHudWindow(const std::string& name);
/// Fills names with the names of every window.
int getAllHudWindows(std::vector<std::string>* names);
/// Fills the window's position.
int getHudWindowPosition(const std::string& name, double* positionPctX, double* positionPctY);
/// Moves the window.
int setHudWindowPosition(const std::string& name, double positionPctX, double positionPctY);
/// Moves the window back to its default position.
int resetHudWindowPosition(const std::string& name);
/// Moves every window back to its default position.
int resetAllHudWindowPositions();
/// Fills the window's edges.
int getHudWindowSize(const std::string& name, double* leftPx, double* bottomPx, double* rightPx, double* topPx);
/// Sets the window's edges.
int setHudWindowSize(const std::string& name, double leftPx, double bottomPx, double rightPx, double topPx);

}
