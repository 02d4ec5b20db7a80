#pragma once

#include <cstdint>
#include <string>
#include <vector>

/**
 * Recomputes the orientation and/or velocity stored in a platform's track points, between the scenario
 * clock's begin and end, from its positions, and writes the track back. The delta method takes
 * velocities from the differences of consecutive points and the orientation from the direction of
 * motion; the Lagrangian method takes smoothed velocities and a full attitude with the bank of the turn.
 * Both derive over the points the host draws, one a time (PUDrawnPoints), and every point of a time takes what was
 * derived there.
 * Single-platform forms return 0 on success, -1 when refused and a positive code when a step failed,
 * leaving the reason in message; list forms stop at the first positive code (result 1).
 */
namespace PUCalculation
{

int deltaOriVel(uint64_t id, bool orientation, bool velocity, std::string& message);
int deltaOriVel(const std::vector<uint64_t>& ids, bool orientation, bool velocity, std::string& message);
/// window: the number of samples of the moving average, which the track's times must exceed.
int lagrangianOriVel(uint64_t id, bool orientation, bool velocity, unsigned int window, std::string& message);
int lagrangianOriVel(const std::vector<uint64_t>& ids, bool orientation, bool velocity, unsigned int window,
  std::string& message);

}
