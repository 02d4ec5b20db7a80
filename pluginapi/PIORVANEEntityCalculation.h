#pragma once

#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Values that the host derives for an entity (code 443) and the track
 * drawing mode of a platform (code 441). Unanswered, both return 1 and
 * calculateEntityValue leaves its values untouched.
 */
namespace PIORVANE
{

/// Which value calculateEntityValue computes.
enum PIEntityCalculation : int32_t
{
  CALC_SUN_POSITION = 0,
  CALC_SUN_ILLUMINANCE = 1,
  CALC_MOON_POSITION = 2,
  CALC_MOON_ILLUMINANCE = 3,
  CALC_MACH = 4,
  CALC_AOA = 5,
  CALC_TOTAL_AOA = 6,
  CALC_SIDE_SLIP = 7,
  CALC_FPA = 8,
  CALC_COURSE = 9
};

/// Has the host fill values with the calculation for the entity at the scenario time in seconds.
int calculateEntityValue(PIEntityCalculation calculation, DOVeri::UniqueID_t id, double seconds,
  std::vector<double>& values);
/// Sets how the platform's track is drawn.
int setPlatformTrackDrawMode(DOVeri::UniqueID_t platformId, DOVeri::PITrackStyle_t style);

}
